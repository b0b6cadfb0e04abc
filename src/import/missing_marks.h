#pragma once
// Which texts of a file mark a missing value. Every road asks this one judgement (the reading of
// the file for W3 and W4, the build, the make-cube tool), and only this file words what it found:
// the signs a file gives of its missing marks, the table that weighs them in order, the user's
// list that outweighs them all, and the sentences that say the marks in force.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The texts R, Stata and pandas write for a number that is missing ("NA", "NaN", "N/A", "NULL",
// "#N/A", in any letter case, a lone "." or "-" as Stata, SAS and spreadsheets write it, and
// the "\N" of a database's text export, blanks aside). The type guess passes over them as over an empty
// field, so that a column of numbers with many of them stays a column of numbers; the build
// stores them as any other text that is no number.
bool isMissingNumberText(std::string_view text);

// The user's say over the missing marks: left to the judgement of the file, or a list of texts
// (W3's box "Missing marks", the make-cube tool's --missing). A field written as a listed mark
// (blanks at its ends aside; in double quotes where Remove Quotes takes them) is missing in every
// column, and any other text is a value; an empty field is missing either way. It is kept for the
// file chosen with the file's readings, as the delimiter is, and travels to every reading and to
// the build as a value.
struct MissingMarksChoice {
  bool given = false;              // false: as judged from the file
  std::vector<std::string> marks;  // given: the texts written for a missing value; none is ""
  bool operator==(const MissingMarksChoice&) const = default;
  // Whether `field` (trimmed) is one of the marks given; false while the marks are judged.
  bool lists(std::string_view field) const;
};
// W3's box, named so in every note that tells the user how to change the missing marks.
constexpr const char* kMissingMarksCaption = "Missing marks";

// Whether `field` is written as a missing value of a number or date column whose own mark for a
// missing number is `columnMark` ("?"; "" for none): with the user's list given, one of its
// marks, NA's kin and the column's mark then texts; left to the judgement, NA or its kin or the
// column's mark. The one test of a field's mark that every reading of a field asks.
bool fieldIsMissingMark(std::string_view field, const MissingMarksChoice& choice, std::string_view columnMark);

// The marks of a list as the user types them: texts between commas, the blanks around each cut;
// an empty list (or blanks alone) gives none but the empty field. A mark written twice counts once.
MissingMarksChoice missingMarksChoiceOf(std::string_view list);
// The marks as W3's box shows them ("NA, null"); "" for none.
std::string missingMarksListText(const std::vector<std::string>& marks);
// The make-cube option that gives the marks: --missing NA,null, or --missing "" for none.
std::string missingMarksOption(const std::vector<std::string>& marks);

// The signs a text column gives of a field written as a writer's mark for a missing value, in
// the order they are weighed: the first that holds decides. The user's list outweighs them all.
enum class MissingSign : uint8_t {
  None,
  UserList,          // the user's list: listed, missing; else a value
  OneOfFewSymbols,   // "-" among "+" and "-" (a strand, a test result): a value of the column
  FileMark,          // the mark the file's number columns write and never NA (NULL, \N): missing
  BareAmongQuoted,   // written bare where every other text of the column is quoted: missing
  BesideTrueFalse,   // a third value beside true and false: missing
  NumbersWriteIt,    // the file's number or date columns write it for a missing value: missing
  TextsAlone,        // only text columns write it, no number column: kept as a value
};
// Whether a sign makes the field missing.
bool missingBySign(MissingSign sign);

// The writers' own spellings of a missing value that text and true/false columns write where
// their number columns write none: pandas' na_rep ("NaN", "nan"), polars' nullValue and
// Miller's JSON null ("null"), Python's None, "n/a" as people type it. Inline: the build asks it
// of a few short texts.
inline bool isWriterMissingSpelling(std::string_view t) {
  return t == "null" || t == "NaN" || t == "nan" || t == "None" || t == "n/a" || t == "N/A" || t == "NULL" ||
         t == "#N/A";
}

// The mark the file's number and date columns write for a missing value where they never write
// NA: "NULL" (mariadb -B, a database's NULLSTR), "\N" (PostgreSQL's COPY), "" for none or where
// they write NA too, or both. There it is missing in the text columns too, and a text NA
// (North America, Namibia) a value.
std::string fileMarkOfNumbers(const std::vector<std::string>& numberMissingTexts);

// What a text column shows of its fields written as a writer's mark, counted by the reading and
// the build alike.
struct TextColumnMarks {
  std::string mark;             // the first such mark written bare
  int32_t count = 0;            // its fields
  bool quotedTexts = false;     // texts written in double quotes
  bool bareTexts = false;       // texts written without them, the mark aside
  int32_t labels = 0;           // distinct texts beside the mark (counted up to a few)
  bool logicalsAlone = false;   // those are true and false alone, in any letter case
  bool symbolsAlone = false;    // those are marks of punctuation alone ("+", "-"), the mark among them
  bool fileMark = false;        // the mark is the file's own (fileMarkOfNumbers)
  bool numbersWriteIt = false;  // the file's number or date columns write the mark for a missing value
};
// The sign that decides such a column's mark, weighed in the order of MissingSign.
MissingSign missingSignOf(const TextColumnMarks& column, const MissingMarksChoice& choice);
// Whether `labels`, a text column's distinct texts, are few marks of punctuation alone with
// `mark` among them ("+" and "-").
bool isOneOfFewSymbols(const std::vector<std::string>& labels, std::string_view mark);
// Whether `labels` beside a mark are true and false alone (TRUE, True, true ...).
bool areTrueAndFalse(const std::vector<std::string>& labels);

// The sentence of a text column's fields decided by `sign`, as the build and W4 say it: how many,
// the first with its line and column, what they were taken for, and the way to the other
// reading through W3's box and --missing, naming the list `judged` that the file's marks are
// judged to be. `quotedName` is the column's name in quotes.
std::string missingSignNoteLine(MissingSign sign, const std::string& quotedName, int32_t count, int32_t firstLine,
                                int16_t column, const std::string& first, const std::vector<std::string>& judged);

// The way to read `mark` as missing too, beside the marks `judged`: W3's box set so, and the
// tool's option ("set "Missing marks" to "NA, NULL" (--missing NA,NULL)").
std::string missingWayWith(const std::vector<std::string>& judged, const std::string& mark);

// The note of the marks in force, as the build, W56 and the tool say it where the user gave
// them: the list, and the way back to the judgement.
std::string missingMarksChoiceLine(const MissingMarksChoice& choice);
// The tip of W3's box: the marks in force, judged or given, and how to change them.
std::string missingMarksTip(const MissingMarksChoice& choice, const std::vector<std::string>& judged);
