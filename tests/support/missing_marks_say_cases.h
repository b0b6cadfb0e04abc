#pragma once
// The user's say over the missing marks against the judgement of a file: each file left to the
// judgement and given a list. One table for both roads: W3's box "Missing marks" (what it shows
// of the file as judged, a list typed into it and taken by Enter, W56 saying the marks in force)
// and the make-cube tool's --missing; both give the records and the words of a row.

#include <optional>
#include <string>
#include <vector>

#include "cube/cube_record.h"
#include "platform/runtime/number_text.h"

struct MissingMarksSayCase {
  const char* name;
  std::vector<std::string> lines;
  std::string judged;                // W3's box as the file is chosen
  std::optional<std::string> given;  // typed into the box and given to --missing; none: judged
  std::vector<std::string> records;  // of the cube built (recordsOf)
  std::vector<std::string> said;     // among the notes of W56's tip and of the tool
};

// The cube's records, one line each: every dimension's label ("~" missing, "!" invalid), then
// every measure's value ("~" missing, "!" invalid).
inline std::vector<std::string> recordsOf(const CubeRecord& cube) {
  std::vector<std::string> lines;
  for (int32_t r = 1; r <= cube.Header.RecordCount; ++r) {
    std::string line;
    for (int16_t d = 1; d <= cube.Header.DimensionCount; ++d) {
      const int32_t n = cube.RecordValueNumbers(r, d);
      line += (line.empty() ? "" : " ") + (n == 0 ? std::string("~") : n < 0 ? std::string("!") : cube.ValueLabels(n, d));
    }
    for (int16_t m = 1; m <= cube.Header.MeasureCount; ++m) {
      const float v = cube.MeasureValues(r, m);
      line += " " + (v <= -3.4e38f ? std::string("~") : v >= 3.4e38f ? std::string("!") : singleToText(v));
    }
    lines.push_back(line);
  }
  return lines;
}

// mariadb -B's NULL beside a real NA: the file's mark decides, NA a text; given both, NA is
// missing too.
inline const std::vector<std::string> kNullBesideNaFile{"id\tcontinent\tsales", "s1\tNA\t1.5", "s2\tNULL\tNULL",
                                                         "s3\tEurope\t2.5"};
// NA among a column's texts beside an empty field, NA for a missing number.
inline const std::vector<std::string> kNaBesideEmptyFile{"id,town,rain", "a,NA,1.5", "b,Lyon,NA", "c,,2.5"};
// UCI's "?" for missing numbers, written in a text column too.
inline const std::vector<std::string> kQuestionMarkFile{"id,town,rain", "a,?,1.5", "b,Lyon,?", "c,Nice,?"};
// A strand's + and - beside "-" for a missing number.
inline const std::vector<std::string> kStrandFile{"id,strand,x", "s1,+,1.5", "s2,-,-", "s3,+,3.5"};

inline const MissingMarksSayCase kMissingMarksSayCases[] = {
    {"TheFilesNullJudged", kNullBesideNaFile, "NULL", std::nullopt, {"s1 NA 1.5", "s2 ~ !", "s3 Europe 2.5"},
     {R"x(1 value of "continent" is NULL, the mark the file's number columns write for a missing value and never NA, as a database's export writes one mark in every missing cell (first: line 3, column 2, "NULL"): stored as missing, and a text NA a value; to read NA as missing too, set "Missing marks" to "NULL, NA" (--missing NULL,NA))x"}},
    {"NaAndNullGiven", kNullBesideNaFile, "NULL", "NA, NULL", {"s1 ~ 1.5", "s2 ~ ~", "s3 Europe 2.5"},
     {R"x(The missing marks are "NA, NULL", as "Missing marks" gives them (--missing NA,NULL): a field written so is missing in every column, any other text a value; choose the file again (or leave out --missing) for the marks judged from it)x",
      R"x(2 values of "continent" are written as a missing mark given (first: line 2, column 2, "NA"): stored as missing)x"}},
    {"NaJudgedBesideEmpty", kNaBesideEmptyFile, "NA", std::nullopt, {"a NA 1.5", "b Lyon !", "c ~ 2.5"},
     {R"x(1 value of "town" is NA in a column that writes its missing texts otherwise, as empty fields, "." or \N (first: line 2, column 2, "NA"): kept as the value "NA")x"}},
    {"NoneButTheEmptyFieldGiven", kNaBesideEmptyFile, "NA", "", {"a NA 1.5", "b Lyon !", "c ~ 2.5"},
     {R"x(No text marks a missing value but the empty field, as "Missing marks" is empty (--missing ""): a field written so is missing in every column, any other text a value; choose the file again (or leave out --missing) for the marks judged from it)x",
      R"x(1 value of "rain" is no number a cube can hold (first: line 3, column 3, "NA"): stored as invalid; it is a word, not a number: where the column writes words beside its numbers (the labels of a survey's missing codes), make it Character in W4 (--dimension "rain") to keep each as written)x"}},
    {"AMarkOfPunctuationJudged", kQuestionMarkFile, "?", std::nullopt, {"a ~ 1.5", "b Lyon ~", "c Nice ~"},
     {R"x(2 values of "rain" are "?", the column's one mark beside its numbers, read as its mark for a missing number (first: line 3, column 3): stored as missing)x"}},
    {"AMarkOfPunctuationGiven", kQuestionMarkFile, "?", "?", {"a ~ 1.5", "b Lyon ~", "c Nice ~"},
     {R"x(1 value of "town" is written as a missing mark given (first: line 2, column 2, "?"): stored as missing)x",
      R"x(2 values of "rain" are written as a missing mark given (first: line 3, column 3, "?"): stored as missing)x"}},
    {"AStrandsDashJudged", kStrandFile, "-", std::nullopt, {"s1 + 1.5", "s2 - !", "s3 + 3.5"},
     {R"x(1 value of "strand" is "-" among the column's few symbols, as a strand or a test result writes + and -, though the file's number columns write it for a missing value (first: line 3, column 2, "-"): kept as the value "-"; to read it as missing, set "Missing marks" to "-" (--missing -))x"}},
    {"AStrandsDashGiven", kStrandFile, "-", "-", {"s1 + 1.5", "s2 ~ ~", "s3 + 3.5"},
     {R"x(1 value of "strand" is written as a missing mark given (first: line 3, column 2, "-"): stored as missing)x"}},
};
