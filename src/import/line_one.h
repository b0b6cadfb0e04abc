#pragma once
// Line 1 of a text file: the names of its columns, or its first record. Every road asks this one
// judgement (the sample, the reading of the whole file, the build, the windows and the make-cube
// tool), and only this file words what it found: the signs that line 1 is the names or a record,
// what the lines below it note for them, the table that weighs them, and the sentences that say
// the reading in force.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

struct FileReading;

// The user's say over line 1: left to the judgement of its fields against their columns, or taken
// as the column names, or as the file's first record, whatever it holds (W3's box "Line 1 holds
// the column names", the make-cube tool's --header and --no-header). It is kept for the file
// chosen, as Remove Quotes is, and travels to every reading as a value.
enum class LineOneChoice : uint8_t {
  Judged,  // as the judgement of line 1 reads it
  Names,   // the column names: ticked, --header
  Record,  // the first record, the columns named "Column 1" on: unticked, --no-header
};
// W3's box, named so in every note that tells the user how to change the reading of line 1.
constexpr const char* kLineOneCheckCaption = "Line 1 holds the column names";

// What the lines below a line 1 of numbers that may head their columns write under them: a
// line whose numbers rise strictly across three columns or more after texts or empty fields
// (the id columns of a wide table: "Chick,Diet,0,2,4") or across the whole line, or pandas'
// header of a frame of one or two unnamed columns over its index (",0" or ",0,1"), or pandas'
// numbered columns before the texts it names ("0,1,2,3,label"), judged by the sample's lines. Each
// column's least and greatest number, how many records rise across the columns as line 1 does
// (a tie among them rising too: a quantile row whose minimum is its first quartile), and (for
// the index) whether the first column counts 0, 1, 2, ... And the columns under line 1's empty
// fields: whether they are empty on other lines too, which makes an empty field how the file
// writes a missing value there (a column of an export without names whose first value is
// missing) and not a column left unnamed (pandas' index). Where line 1 holds a number: the
// columns under its numbers in double quotes, and how many of their fields below are quoted (R's
// write.csv quotes every name and never a number); and beside rising numbers, the columns under
// its texts, whether a field below writes the same text and whether the first 1,000 records
// repeat their texts; so too beside numbered columns. Where line 1 has an empty field, whether
// the sample's lines write its texts again (a text its column writes again is a value, "apple"
// beside a number missing), looked at in those lines alone: a pandas header over its index is
// common, and the lines after the sample are spared a look at its every name. Noted on every line of the file alike, on every road: the sample's, its
// blocks read side by side, and the build's lines after the sample.
struct LineOneEvidence {
  enum class Shape : uint8_t { None, Rising, UnnamedFrame, NumberedFirst };
  Shape shape = Shape::None;
  std::vector<int16_t> columns;  // 0-based: the rising numbers' columns, or the index's alone
  std::vector<double> heads;     // line 1's number over each of them
  bool decimalComma = false;     // the file may write "0,5" for a half: read so where "." reads none
  struct Column {
    int32_t numbers = 0;  // its fields that read as numbers
    double lowest = 0;
    double highest = 0;
    double sum = 0;     // of whole numbers, the index's
    bool whole = true;  // every number a whole one
  };
  std::vector<Column> noted;  // one per column
  std::vector<int16_t> emptyColumns;  // 0-based: those under line 1's empty fields
  std::vector<int32_t> empties;       // per one of them, its empty fields below
  std::vector<int16_t> quotedColumns;  // 0-based: those under line 1's numbers in double quotes
  std::vector<int32_t> quotedBelow;    // per one of them, its fields below in double quotes
  // A column under a text of line 1 beside its rising numbers: whether a field below writes that
  // text, and the distinct texts of its first records, up to half of them (more are not
  // repeated enough to tell).
  struct TextColumn {
    int16_t column = 0;  // 0-based
    std::string text;    // line 1's, its quotes and blanks aside
    bool below = false;  // a field below writes it
    bool counting = true;   // its first records' texts are still being counted
    bool repeated = false;  // they came to half their number or fewer
    int32_t counted = 0;    // records counted, each with a text there
    std::vector<std::string> distinct;
  };
  std::vector<TextColumn> textColumns;
  // Beside an empty field of line 1, the columns under its texts, whether a line of the sample
  // writes them.
  struct SampleText {
    int16_t column = 0;  // 0-based
    std::string text;    // line 1's, its quotes and blanks aside
    bool below = false;
  };
  std::vector<SampleText> sampleTexts;
  // Each field of line 1 against its column, in the sample's lines alone, which every road reads
  // first: whether a line writes it again; whether the column's texts are written as it is (its
  // letters' cases and its digits in the same places: "s2" under "s1", "B" under "A") and each
  // once, and the first of them; whether its numbers are ever written with a zero before their
  // digits ("0123"), and their least and greatest; whether it counts 0, 1, 2, ... or 1, 2, 3, ...
  // down the lines, as an index or R's row names do.
  struct SampleColumn {
    std::string text;   // line 1's, its quotes and blanks aside
    std::string shape;  // of line 1's text (fieldShape)
    bool below = false;
    int32_t texts = 0;  // its fields below that are no number, empty ones aside
    int32_t empties = 0;
    bool alike = true;      // every one of those texts has line 1's shape
    bool anyAlike = false;  // one of them has
    bool distinct = true;   // none of them written twice
    std::string example;    // the first of them
    std::unordered_set<std::string> seen;  // while they are distinct
    int32_t numbers = 0;
    double lowest = 0;
    double highest = 0;
    bool zeroLed = false;  // a number of it written with a zero before its digits
    bool countsFrom0 = true;
    bool countsFrom1 = true;
  };
  std::vector<SampleColumn> sampleColumns;  // one per field of line 1
  int32_t sampleRecords = 0;                // the sample's lines noted for them
  const SampleColumn* sampleColumn(size_t column) const {
    return column < sampleColumns.size() ? &sampleColumns[column] : nullptr;
  }
  int32_t records = 0;        // the lines noted
  int32_t rising = 0;         // records whose numbers under the columns rise strictly, as line 1's do
  int32_t notRising = 0;      // records with a number under each column that do not
  // Of those that do not, records that rise but for a tie or more: rising too, where the
  // judgement asks whether the records rise as line 1 does.
  int32_t risingWithTies = 0;
  // Of the rising ones, those that step as line 1 steps from one column to the next (s1,1,2,3
  // under s0,0,1,2): records made alike, which line 1 is one of.
  int32_t steppingAlike = 0;
  bool active() const {
    return shape != Shape::None || !emptyColumns.empty() || !quotedColumns.empty() || !textColumns.empty() ||
           !sampleColumns.empty();
  }
  // Column `column` (0-based) is empty on a line below line 1.
  bool emptyBelow(size_t column) const;
  // Column `column` (0-based) is under a text of line 1 that a field below writes.
  bool textBelow(size_t column) const;
  // Column `column` (0-based) is under a number of line 1 in double quotes, and no field below it is.
  bool quotedOverBare(size_t column) const;
  // Column `column` (0-based) is under a text of line 1 that no field below writes, and its texts
  // repeat.
  bool textForeignToRepeats(size_t column) const;
  // A record's fields, trimmed or not; `quoted` one flag a field, 1 where it is written in double
  // quotes (null or shorter: a field keeps its quotes where they are not removed).
  void note(const std::string_view* fields, size_t count, const std::vector<uint8_t>* quoted = nullptr);
  // The notes of the lines after those noted here.
  void add(const LineOneEvidence& later);
  // The same columns, no line noted: for a part of the lines read apart, after the sample's.
  LineOneEvidence noneNoted() const;
};
// A field's letters as their kinds and each run of digits as one ("s12" "a9", "LAL5" "AAA9",
// "1007_s_at" "9_a_aa"), its other characters as they are: a record's id is written as the ids
// below it are, a name seldom.
std::string fieldShape(std::string_view text);
// The columns to note for line 1's fields (its names or its record, as read); Shape::None for a
// line of numbers of another kind. `quoted`: one flag a field, 1 where written in double quotes
// (a field that keeps its quotes is seen so without it).
LineOneEvidence lineOneEvidenceOf(const std::vector<std::string>& fields, bool decimalComma,
                                  const std::vector<uint8_t>& quoted = {});

// A file without a header line has a record for its first line, which read as the names would be
// lost. One rule over its fields as the file writes them (not the names made of them, so a
// repeated value changes nothing), each against its column as the rest of the file reads it.
// Over a Numeric or Date column a field is a value (a number as the column's values would read
// as one: in its marks or the file's, a grouped "1.234,5" among decimal commas that no other line
// groups, "1'234.50" or "1 234,50" as Swiss and French saves group, with the plain point, or Inf
// and -Inf; a date over a Date column), a missing value (NA, NaN, N/A, NULL and #N/A as writers
// spell them, Python's None, "." and "-", the column's own mark for a missing number, a mark of
// "?", "*", "-", "." or "_" alone, a dotted abbreviation "n.a."), a word (any other text, which counts for
// names), or nothing (an empty field; "%" or "#", which may name a column of numbers; a number in
// a notation not read over a Numeric column, "(1234)", "5 mg", "<5", as age bands head columns);
// over a Character column nothing counts. Line 1 is judged as any other line is: its values and
// its missing values are stored as on line 3, and said. Names where no field is a value and none
// a missing value, or where a word stands beside missing values alone (a header naming a region
// "NA" beside "EU"). A record where its fields are missing values alone ("North,NA": the first
// value of a two-column export missing). Where values stand among them, numbers that name
// columns are still the names, said: years alone (1000 to 2999, as a wide table heads its
// columns), numbers counting up by one step beside an empty or a text first field (the labels of
// an unnamed table's columns, "0,1,2" or ",0,1,2", or a spectrum's wavelengths, "400,410,420"),
// numbers rising strictly (an audiogram's frequencies, a time course's hours, doses,
// percentiles) after one id column or several, where the records below do not rise so and one
// of those numbers lies outside its column's values, or where the records rise so too (a tie
// rising too) and every one of those numbers lies outside all their values (percentiles over the
// values they head), and pandas' ",0" or ",0,1" over a first column counting 0, 1, 2, ... So is
// a word over a Numeric column before rising numbers (the ids of a wide table written bare:
// "Tree" over 1, 2, 3 beside ages, whose records rise as growth curves do, so that records
// rising too tell nothing against names); so are percentiles, rising from 0 to 100 evenly about
// 50 ("5,25,50,75,95"), whatever the records below do; whole numbers rising strictly across five
// columns or more over records that hardly ever rise so (the classes of a cross table,
// "1,2,...,8,24"); and pandas' columns numbered 0, 1, 2, ... before texts that no field below
// writes ("0,1,2,3,label"), its records not counting up alike. So are
// numbers in double quotes over columns whose numbers are written without them, every number of
// the line so (R's write.csv quotes every name and never a number), and numbers rising after id
// columns over records that do not rise so, one of those columns a Character one whose texts
// repeat and never write line 1's ("Type" over Quebec and Mississippi): files with names are far
// more common than files without, and where such a sign stands beside values, line 1 is the
// names, said. A line of texts beside an empty field (no value, no missing value) is a record
// where its texts over Character columns are written again below as often as not (",apple"
// over "1.5,pear" and "2.5,apple": the first number missing). Else words as many as the values or more are the names, said ("when,2" over a
// date and a number); more values than words make a record, its words
// values that are no number, as on line 3. A record is the file's first: it has no line of names
// (FileReading::noNames), on every road alike.
enum class FirstLineKind : uint8_t {
  Names,
  NumbersAlone,
  Years,
  Record,
  CountingUp,
  Rising,        // numbers rising that the lines below prove to be names
  UnnamedFrame,  // pandas' ",0,1" over its index
  NamesBesideValues,  // words over Numeric or Date columns as many as the values beside them or more
  QuotedNumbers,      // numbers in quotes over columns whose numbers are written without them
  // rising numbers beside a text over a Character column whose texts repeat and never write it
  TextNotBelow,
  WordOverNumbers,     // a word over a Numeric column before rising numbers
  Percentiles,         // numbers rising from 0 to 100 evenly about 50
  RisingAlone,         // whole numbers rising across five columns or more, the records below hardly ever so
  NumberedBeforeTexts, // pandas' "0,1,2,3,label"
  // names by no sign of a record beside them, one field of which may be a value of its column
  NamesLikeValues,
  IndexBeforeCounting,  // an empty first name over an index or labels before numbers counting from 0 or 1
  ZeroLedNumbers,       // numbers with zeros before their digits over columns that never write so
  IdsOverValues,        // a name over ids, written as none of them, beside numbers outside their columns
};
// Why a field of line 1 read as names may be a value of its column (NamesLikeValues), or why a
// text of it is a record's id (Record).
enum class LineOneDoubt : uint8_t {
  None,
  WrittenAgain,  // its column writes it again below ("red" over blue, red)
  Alike,         // its column's texts are written as it is, each once ("A" over B, C)
  Empty,         // empty over a column that has values
};
struct FirstLineReading {
  FirstLineKind kind = FirstLineKind::Names;
  std::vector<std::string> fields;  // the line's fields, unless read as names without a doubt
  bool numbers = false;             // numbers over Numeric columns, dates over Date columns among them
  bool dates = false;
  std::string stray;                // the first field of a record that is a value no name is written as ("?")
  std::string word;                 // the first word over a Numeric or Date column beside the values
  std::string value;                // the first value beside words read as names ("3.5")
  // A record of missing values alone: the first of them ("" an empty field), whether it is stored
  // as missing (NA; the column's mark; else invalid, as "?" once), and its column's type.
  std::string missing;
  bool missingStored = false;
  int16_t missingType = 0;
  bool recordsRise = false;         // Rising: the records rise across those columns too
  // Rising: the records below with a number under each of line 1's numbers, and of them those
  // that rise across them, as the note counts them.
  int32_t recordsCompared = 0;
  int32_t recordsRising = 0;
  std::string outside;              // Rising: the first of line 1's numbers outside its column's values
  int16_t outsideColumn = 0;        // and its column, 1-based
  std::string foreign;              // TextNotBelow: the first such text
  int16_t foreignColumn = 0;        // and its column, 1-based
  std::string idWord;               // WordOverNumbers: the first such word
  int16_t idColumn = 0;             // and its column, 1-based
  std::string repeated;             // Record of texts: the first text written again below
  int32_t columnsRising = 0;        // RisingAlone: the columns its numbers rise across
  // NamesLikeValues, and a Record of an id beside empty fields: the field that may be a value, its
  // column (1-based), why, and the first text below it. ZeroLedNumbers, IdsOverValues and
  // IndexBeforeCounting: the field that shows the sign and its column.
  std::string doubt;
  int16_t doubtColumn = 0;
  LineOneDoubt doubtReason = LineOneDoubt::None;
  std::string example;
  bool countsFromOne = false;  // IndexBeforeCounting: line 1's numbers count from 1, not 0
  bool indexBelow = false;     // IndexBeforeCounting: column 1 counts down the lines, no labels
  int32_t line = 1;                 // its line in the file: 2 below a line "sep=;"
  // The user's say over line 1, and what the judgement alone made of it: `kind` is Names where
  // the user said names and Record where the user said a record, whatever the judgement.
  LineOneChoice choice = LineOneChoice::Judged;
  FirstLineKind judged = FirstLineKind::Names;
};
// Whether line 1's reading is said at all: read as a record, as names that may be one, or as
// the user said.
inline bool firstLineNoted(const FirstLineReading& first) {
  return first.kind != FirstLineKind::Names || first.choice != LineOneChoice::Judged;
}
// A first line of that kind is names that are numbers, read so by the rule above.
inline bool firstLineNumbersAsNames(FirstLineKind kind) {
  return kind == FirstLineKind::Years || kind == FirstLineKind::CountingUp || kind == FirstLineKind::Rising ||
         kind == FirstLineKind::UnnamedFrame || kind == FirstLineKind::QuotedNumbers ||
         kind == FirstLineKind::TextNotBelow || kind == FirstLineKind::WordOverNumbers ||
         kind == FirstLineKind::Percentiles || kind == FirstLineKind::RisingAlone ||
         kind == FirstLineKind::NumberedBeforeTexts || kind == FirstLineKind::IndexBeforeCounting ||
         kind == FirstLineKind::ZeroLedNumbers || kind == FirstLineKind::IdsOverValues;
}
// A first line of that kind is the file's first record.
inline bool firstLineIsRecord(FirstLineKind kind) {
  return kind == FirstLineKind::NumbersAlone || kind == FirstLineKind::Record;
}
// The column under a field: its type and the marks its numbers are read with, so that "0,5" over
// a column of decimal commas is a number.
struct FirstLineColumn {
  int16_t type = 2;  // kCharacterType
  char decimal = '.';
  char grouping = 0;
  char fileDecimal = '.';   // the file's decimal mark (FileReading::decimal)
  std::string missingMark;  // the column's mark for a missing number, "" none
};
// `columns` gives the column under each field (a Character one past them); `below` what the lines
// below write under a line of numbers that may head them (lineOneEvidenceOf), null for nothing.
FirstLineReading firstLineReading(const std::vector<std::string>& fields, const std::vector<FirstLineColumn>& columns,
                                  const LineOneEvidence* below = nullptr);
// The judgement of the file's reading in use (FileReading::firstLine): what W4, W56 and the
// make-cube tool say of line 1.
FirstLineReading sampleFirstLineReading();
// The numbers of a line that count up by one step: three at least, all of its fields but a first
// that is empty or no number ("", "0", "1", "2"; "400", "410", "420"). Two numbers are no count:
// "Lyon,0,1" is as often a record.
bool fieldsCountUp(const std::vector<std::string>& fields);
// Whether a line of numbers (`fields`, with `below` noted from the records under it) names the
// columns as line 1's rule reads them: numbers counting up, unless the records rise so too and
// line 1 lies among their values, numbers rising that the records prove names, percentiles, or
// whole numbers rising across five columns or more over records that hardly ever do. The judgement
// of a line under comment or count lines, which would else be taken as the names.
bool numbersNameColumns(const std::vector<std::string>& fields, const LineOneEvidence& below);
// The note of a first line read as a record, or read as names that may be one, or as the user
// said ("" for names without a doubt), and its few words for a bar (" Line 1, a record: no line
// of names"). Each note ends with the way to read line 1 the other way: the box of W3 and the
// tool's option.
std::string firstLineNoteLine(const FirstLineReading& first);
std::string firstLineNoteShort(const FirstLineReading& first);

// ---- The one judgement ------------------------------------------------------------------------

// What line 1 is judged by: its fields, trimmed, the column under each as the other lines read it,
// and what the lines below noted for it. `namesByShape`: a header of one field fewer than the
// lines (R's row names) or numpy's "# " before its first name, which are the names whatever they
// hold.
struct LineOneQuestion {
  const std::vector<std::string>& fields;
  std::vector<FirstLineColumn> columns;
  const LineOneEvidence* below = nullptr;
  int32_t line = 1;  // line 1's place in the file: 2 below a line "sep=;"
  bool namesByShape = false;
  LineOneChoice choice = LineOneChoice::Judged;  // the user's say, which outweighs every sign
};
// The reading of line 1: the only place that decides whether it is the names or a record.
FirstLineReading lineOneReading(const LineOneQuestion& question);

// A file split by ";" or a tab may write a number of line 1, and those below it, with a decimal
// comma ("0,5"); a comma file only in quotes, which a header of numbers never is.
bool lineOneDecimalComma(int16_t delimiterChoice);
// What the lines after the sample note for line 1's judgement: its numbers' columns, where they
// may head them (LineOneEvidence).
LineOneEvidence lineOneEvidenceOfReading(const FileReading& reading);

// A line of numbers above records, below comments or counts, as its fields are (`names`): whether
// it names the columns of the records below it as line 1's rule reads them (pandas' "0,1,2,3";
// percentiles "5,25,50"), written as names are: no exponent, few places (numpy's
// "1.000000000000000000e+00" is a record). `noteBelow(evidence)` notes the records below it.
bool numbersWrittenAsNames(const std::vector<std::string_view>& names);
template <class NoteBelow>
bool numbersHeadRecordsBelow(const std::vector<std::string_view>& names, NoteBelow&& noteBelow) {
  const std::vector<std::string> fields(names.begin(), names.end());
  LineOneEvidence below = lineOneEvidenceOf(fields, false);
  if (!numbersWrittenAsNames(names) || below.shape != LineOneEvidence::Shape::Rising) return false;
  noteBelow(below);
  return numbersNameColumns(fields, below);
}

// The refusal of a dimension named by what line 1 holds where that line reads as a record (" No
// variable named "Tree": line 1 reads as a record, ..."), "" where it reads as the names. Where
// the name is one of line 1's fields, it says the option that reads line 1 as the names, with
// which the tool takes the name.
std::string lineOneRecordRefusal(const std::string& name, const FirstLineReading& firstLine);

// The way out of a refusal of a dimension named "Column N" where line 1 reads as the names of
// `columns` columns: --no-header reads it as a record, its columns then so named; "" for another
// name, or where line 1 reads as a record.
std::string lineOneNamesWayOut(const std::string& name, const FirstLineReading& firstLine, size_t columns);

// The reading of line 1 in force, judged or said by the user, and how to change it, in one
// sentence: the tip of W3's box.
std::string lineOneChoiceLine(const FirstLineReading& first);
// The tool's way out of a build whose every column is Numeric: --dimension NAME, and where line 1
// reads as a record, the names its columns have then and the --header that reads line 1's fields
// as the names, with a --dimension it then takes.
std::string numericColumnsWayOut(const FirstLineReading& first);
