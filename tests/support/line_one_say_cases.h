#pragma once
// The user's say over line 1 against each reading of it: a record the judgement finds, read as
// the names; names read as a record; and each left to the judgement or said as judged. One table
// for both roads: W3's box "Line 1 holds the column names" ticked or unticked (W3, W4 and W56
// saying the same), and the make-cube tool's --header and --no-header.

#include <string>
#include <vector>

#include "import/line_one.h"

struct LineOneSayCase {
  const char* name;
  std::vector<std::string> lines;
  LineOneChoice choice;        // the box clicked to it, the option given; Judged: neither
  bool judgedNames;            // how the box shows the file before any click
  int records;                 // of the cube built
  std::vector<std::string> dimensions;
  std::vector<std::string> measures;
  std::string note;            // said of line 1 by W4's tip, W56's and the tool; "" for nothing
  std::string bar;             // W4's bar, and the start of W56's
  std::string boxTip;          // W3's box's tip
};

// A text over a column of texts beside numbers: line 1 reads as a record.
inline const std::vector<std::string> kLineOneRecordFile{"a,2,5,4", "b,6,7,8", "c,10,11,12"};
// Words over a text column and a number column: line 1 reads as the names.
inline const std::vector<std::string> kLineOneNamesFile{"town,rain", "A,1", "B,2", "C,3"};

inline const std::string kRecordJudged =
    R"x(Line 1 ("a", "2", "5", ...) reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 4"; if it holds the names, tick "Line 1 holds the column names" (--header))x";

inline const LineOneSayCase kLineOneSayCases[] = {
    {"ARecordLeftToTheJudgement", kLineOneRecordFile, LineOneChoice::Judged, false, 3, {"Column 1"},
     {"Column 2", "Column 3", "Column 4"}, kRecordJudged, " Line 1, a record: no line of names",
     R"x(Line 1 is read as the file's first record, as its fields read against the columns below them: tick "Line 1 holds the column names" (--header) to read it as the column names)x"},
    {"ARecordForcedToNames", kLineOneRecordFile, LineOneChoice::Names, false, 2, {"a"}, {"2", "5", "4"},
     R"x(Line 1 is read as the column names, as "Line 1 holds the column names" is ticked (--header), though its fields read as a record: untick it (--no-header) to read it as the file's first record)x",
     " Line 1, names: box ticked",
     R"x(Line 1 is read as the column names, as "Line 1 holds the column names" is ticked (--header), though its fields read as a record: untick it (--no-header) to read it as the file's first record)x"},
    {"ARecordSaidToBeOne", kLineOneRecordFile, LineOneChoice::Record, false, 3, {"Column 1"},
     {"Column 2", "Column 3", "Column 4"},
     R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header): tick it (--header) to read it as the column names)x",
     " Line 1, a record: box unticked",
     R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header): tick it (--header) to read it as the column names)x"},
    {"NamesLeftToTheJudgement", kLineOneNamesFile, LineOneChoice::Judged, true, 3, {"town"}, {"rain"}, "", "",
     R"x(Line 1 is read as the column names, as its fields read against the columns below them: untick "Line 1 holds the column names" (--no-header) to read it as the file's first record)x"},
    {"NamesForcedToARecord", kLineOneNamesFile, LineOneChoice::Record, true, 4, {"Column 1"}, {"Column 2"},
     R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header), though its fields read as names: tick it (--header) to read it as the column names)x",
     " Line 1, a record: box unticked",
     R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header), though its fields read as names: tick it (--header) to read it as the column names)x"},
    {"NamesSaidToBeNames", kLineOneNamesFile, LineOneChoice::Names, true, 3, {"town"}, {"rain"},
     R"x(Line 1 is read as the column names, as "Line 1 holds the column names" is ticked (--header): untick it (--no-header) to read it as the file's first record)x",
     " Line 1, names: box ticked",
     R"x(Line 1 is read as the column names, as "Line 1 holds the column names" is ticked (--header): untick it (--no-header) to read it as the file's first record)x"},
};
