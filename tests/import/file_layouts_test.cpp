// Files laid out as real writers leave them, through every reader of the text file: the sample's
// variables (the names W3 heads its columns with and W4 lists), the build the windows run, and
// the make-cube tool as a user runs it. R's write.table heads its row names with nothing, so each
// data line holds one field more than the header; a file without a header line has its first
// line read as its first record, under names made; a header that writes one name twice, and a
// file that gives no measure.

#include <algorithm>
#include <cstring>
#include <sstream>

#include <gtest/gtest.h>

#include "cube/cube_file.h"
#include "cube/cube_state.h"
#include "import/default_import.h"
#include "import/file_reading.h"
#include "import_test_support.h"
#include "platform/runtime/number_text.h"
#include "records/record_file.h"
#include "../support/make_cube_run.h"
#include "../support/utf16_bytes.h"

namespace {

using namespace std::string_literals;

// Texts of a table's row. A braced list of literals put straight into a std::vector<std::string>
// made and unmade each of its strings in the start-up code itself (half a megabyte of code for
// these tables, half of this file's compile time); a list of literals is made by one function here.
struct Texts : std::vector<std::string> {
  Texts() = default;
  Texts(std::initializer_list<const char*> literals);
  // A list with texts the row makes (a note joined to a name), and lines a function returns.
  Texts(std::initializer_list<std::string> texts) : std::vector<std::string>(texts) {}
  Texts(std::vector<std::string> texts) : std::vector<std::string>(std::move(texts)) {}
};

Texts::Texts(std::initializer_list<const char*> literals)
    : std::vector<std::string>(literals.begin(), literals.end()) {}

struct LayoutCase {
  const char* name;
  Texts lines;
  bool removeQuotes;
  Texts dimensions;     // named as the tool's --dimension does
  Texts variables;      // their names, one per column of the data lines
  Texts cube;           // as cubeOf describes it
  Texts said;           // the notes of the build, and of the tool
  std::string summary;  // W56's bar
};

// R's write.table(df, sep=","): the header names the columns of data, the lines begin with the
// row name.
const std::vector<std::string> kRTable{R"x("w","f","pig")x", R"x("1",26.5,NA,4601)x", R"x("2",30,1.5,4602)x"};

const std::string kRowNamesSaid =
    R"x(Column 1 is not in the header line: the data lines have one field more than its 3, as R writes row names; their first field is read as a column of its own, named "Column 1", and each name of the header stays on its own column)x";

// A series that begins below 450 lines without it, under 600 comment lines: the sample's 1,001
// lines hold 400 of the data lines.
std::vector<std::string> aLateSeriesBelowComments() {
  std::vector<std::string> lines;
  for (int k = 0; k < 600; ++k) lines.push_back("# note " + std::to_string(k));
  lines.push_back("Town,Late");
  lines.insert(lines.end(), 450, "A,");
  for (int k = 1; k <= 50; ++k) lines.push_back("B," + std::to_string(k));
  return lines;
}

// A series that begins after the sample's 1,000 data lines: 1,100 lines without it, then 400.
std::vector<std::string> aLateSeries() {
  std::vector<std::string> lines{"Town,Late"};
  lines.insert(lines.end(), 1100, "A,");
  for (int k = 1; k <= 400; ++k) lines.push_back("B," + std::to_string(k));
  return lines;
}

// A line 1 of numbers rising beyond the values of the sample's records, which rise too, and
// among the values of records after the sample: a record, as the whole file shows.
std::vector<std::string> aRisingLine1AmongLaterValues() {
  std::vector<std::string> lines{"x,10,20,40"};
  lines.insert(lines.end(), 1100, "a,11,12,13");
  lines.insert(lines.end(), 5, "b,5,25,50");
  return lines;
}

// A line 1 of a text and rising numbers among the values below, the text none of the sample's
// repeated texts of its column, but written again after the sample: a record, as the whole
// file shows.
std::vector<std::string> anIdTextWrittenAgainAfterTheSample() {
  std::vector<std::string> lines{"Ontario,chilled,5,10,20,40"};
  const char* const records[] = {"Quebec,nonchilled,2,30,22,41", "Mississippi,chilled,14,25,31,18",
                                 "Quebec,chilled,8,9,11,50"};
  for (int k = 0; k < 1100; ++k) lines.push_back(records[k % 3]);
  lines.push_back("Ontario,nonchilled,6,12,15,30");
  return lines;
}

// Numbers in quotes on line 1 over columns whose numbers are bare in the sample and quoted once
// after it: no sign of names, the whole file read.
std::vector<std::string> numbersQuotedAgainAfterTheSample() {
  std::vector<std::string> lines{R"x("x","5","7")x"};
  for (int k = 0; k < 1100; ++k) lines.push_back(k % 2 == 0 ? R"x("a",1,9)x" : R"x("b",8,2)x");
  lines.push_back(R"x("c","3","4")x");
  return lines;
}

// A tab in a field past the 65,536th of a line, where no column lies: no column holds it.
std::vector<std::string> aTabFarPastTheColumns() {
  std::string far = "c,d,2";
  for (int k = 0; k < 65534; ++k) far += ",z";
  return {"k,w,v", "a,b,1", far + ",\tq"};
}

// 26 numbers among 202 of R's NA.
std::vector<std::string> mostlyRsNA() {
  std::vector<std::string> lines{"Town,Rain"};
  for (int i = 0; i < 228; ++i) lines.push_back(i % 8 == 0 && i / 8 < 26 ? "B," + std::to_string(i) + ".5" : "A,NA");
  return lines;
}

// A table of results without a header line, as a statistics package writes it: 20 records, the
// first holding NaN among its numbers.
std::vector<std::string> statisticsResults() {
  std::vector<std::string> lines{"1,NaN,0.0453,1.02"};
  for (int k = 2; k <= 20; ++k)
    lines.push_back(std::to_string(k) + "," + std::to_string(k) + ".5,0." + std::to_string(k % 10 == 0 ? 1 : k % 10) +
                    ",-" + std::to_string(k));
  return lines;
}

const LayoutCase kLayoutCases[] = {
    {"RowNamesOfRWriteTable",
     kRTable,
     false,
     {"pig"},
     {"Column 1", R"x("w")x", R"x("f")x", R"x("pig")x"},
     {R"x(dimension Column 1: "1" "2")x", R"x(dimension "pig": 4601 4602)x", R"x(measure "w": 26.5..30)x",
      R"x(measure "f": 1.5..1.5)x", R"x(measure "pig": 4601..4602)x"},
     {kRowNamesSaid, quotesKeptSaid(1, 2, R"x("w")x"),
      R"x(1 value of "f" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 2, column 3, "NA"): stored as invalid)x",
      R"x("Column 1" (column 1): "1" (line 2) is a number or date in double quotes: most texts of the column are numbers or dates, and it is read as text; tick Remove Quotes (--remove-quotes) to read them)x"},
     R"x( Row names read as "Column 1"; 1 NA text in a Numeric field; "Column 1" read as text, not numbers; Quotes kept: tick Remove Quotes)x"},
    {"RowNamesOfRWriteTableQuotesRemoved",
     kRTable,
     true,
     {"pig"},
     {"Column 1", "w", "f", "pig"},
     {"dimension pig: 4601 4602", "measure Column 1: 1..2", "measure w: 26.5..30", "measure f: 1.5..1.5",
      "measure pig: 4601..4602"},
     {kRowNamesSaid, R"x(1 value of "f" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 2, column 3, "NA"): stored as invalid)x"},
     R"x( Row names read as "Column 1"; 1 NA text in a Numeric field)x"},
    {"RowNamesWithAShortLine",
     {"Rain,Wind", "a,1,2", "b", "c,5,6"},
     false,
     {},
     {"Column 1", "Rain", "Wind"},
     {"dimension Column 1: a b c", "measure Rain: 1..5", "measure Wind: 2..6"},
     {R"x(Column 1 is not in the header line: the data lines have one field more than its 2, as R writes row names; their first field is read as a column of its own, named "Column 1", and each name of the header stays on its own column)x",
      "1 line has fewer fields than the 3 columns, the row names' and the header's (first: line 3): the missing "
      "fields are read as empty"},
     R"x( Row names read as "Column 1"; 1 short line)x"},
    {"RowNamesBesideAColumnOfThatName",
     {"Column 1,Rain", "a,x,1", "b,y,2"},
     false,
     {},
     {"Column 1 (2)", "Column 1", "Rain"},
     {"dimension Column 1 (2): a b", "dimension Column 1: x y", "measure Rain: 1..2"},
     {R"x(Column 1 is not in the header line: the data lines have one field more than its 2, as R writes row names; their first field is read as a column of its own, named "Column 1 (2)", and each name of the header stays on its own column)x"},
     R"x( Row names read as "Column 1 (2)")x"},
    // A line that fits the header: not every line holds one more, so the file is read as it stands.
    {"SomeLinesLongerThanTheHeader",
     {"Town,Rain", "A,1", "B,2,3"},
     false,
     {},
     {"Town", "Rain"},
     {"dimension Town: A B", "measure Rain: 1..2"},
     {"1 line has more fields than the header's 2 (first: line 3): the extra fields are ignored"},
     " 1 long line"},
    // Every data line ends with a delimiter more: an empty field after the last, no row name.
    {"ADelimiterEndingEveryDataLine",
     {"Town,Rain", "A,1,", "B,2, "},
     false,
     {},
     {"Town", "Rain"},
     {"dimension Town: A B", "measure Rain: 1..2"},
     {"2 lines have more fields than the header's 2 (first: line 2): the extra fields are ignored"},
     " 2 long lines"},
    // A spreadsheet user's "sep=;" above the header: the names are those of line 2.
    {"ASepLineAboveTheHeader",
     {"sep=;", "Town;Rain", "A;1,5", "B;2"},
     false,
     {},
     {"Town", "Rain"},
     {"dimension Town: A B", "measure Rain: 1.5..2"},
     {R"x(Line 1, "sep=;", names the delimiter ";" (Semicolon) for spreadsheets: it is no header, the names are read from line 2, and the fields split at it)x",
      R"x(Column 2 ("Rain") writes its numbers with "," as the decimal mark: "1,5" read as 1.5)x"},
     R"x( Line 1 "sep=;": names on line 2; "1,5" read as 1.5)x"},
    // A comment cell over two lines, and a name over two: one field each, the break a blank.
    {"AQuotedFieldOverTwoLines",
     {"Town,\"Com\nment\",Rain", "A,\"two\nlines\",1", "B,one,2", "C,three,x"},
     true,
     {},
     {"Town", "Com ment", "Rain"},
     {"dimension Town: A B C", "dimension Com ment: two lines one three", "measure Rain: 1..2"},
     {"1 line break inside quoted fields was read as a blank (first: line 3, column 2), as a label keeps no line "
      "break: such a field's record is one record, numbered by its first line",
      R"x(1 value of "Rain" is no number a cube can hold (first: line 6, column 3, "x"): stored as invalid)x"},
     R"x( 1 line break read as a blank; 1 invalid number "x" on line 6)x"},
    {"NoHeaderLine",
     {R"x(0.950300,2,1.5)x", R"x(0.8,3,2.5)x", R"x(0.7,4,2.5)x"},
     false,
     {R"x(Column 2)x"},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 2: 2 3 4)x", R"x(measure Column 1: 0.7..0.9503)x", R"x(measure Column 2: 2..4)x", R"x(measure Column 3: 1.5..2.5)x"},
     {R"x(Line 1 holds numbers alone ("0.950300", "2", "1.5"), so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    {"NoHeaderLineQuoted",
     {R"x("1","5","3")x", R"x("4","2","6")x"},
     true,
     {R"x(Column 3)x"},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 3: 3 6)x", R"x(measure Column 1: 1..4)x", R"x(measure Column 2: 2..5)x", R"x(measure Column 3: 3..6)x"},
     {R"x(Line 1 holds numbers alone ("1", "5", "3"), so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    // Not numbers alone, but a record still: its fields over the Numeric columns are numbers.
    {"AFirstLineWithAWord",
     {R"x(1,2,3,4,x)x", R"x(5,6,7,8,y)x"},
     false,
     {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x", R"x(Column 4)x", R"x(Column 5)x"},
     {R"x(dimension Column 5: x y)x", R"x(measure Column 1: 1..5)x", R"x(measure Column 2: 2..6)x", R"x(measure Column 3: 3..7)x", R"x(measure Column 4: 4..8)x"},
     {R"x(Line 1 ("1", "2", "3", ...) reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 5"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    // Numbers alone that do not count up by one step.
    {"NoHeaderLineOfNumbersAlone",
     {R"x(7,2,3,4)x", R"x(5,6,7,8)x"},
     false,
     {R"x(Column 4)x"},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x", R"x(Column 4)x"},
     {R"x(dimension Column 4: 4 8)x", R"x(measure Column 1: 5..7)x", R"x(measure Column 2: 2..6)x", R"x(measure Column 3: 3..7)x", R"x(measure Column 4: 4..8)x"},
     {R"x(Line 1 holds numbers alone ("7", "2", "3", ...), so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 4"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    // Years over the Numeric columns head a wide table as often as they begin a record: the line
    // is read as the names, and that is said with its fields.
    {"AHeaderOfYears", {"Town,2020,2021", "A,1,2", "B,3,4"}, false, {}, {"Town", "2020", "2021"},
     {"dimension Town: A B", "measure 2020: 1..3", "measure 2021: 2..4"},
     {R"x(Line 1 ("Town", "2020", "2021") was read as the column names, its fields over the Numeric columns being years, as a wide table heads its columns; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     " Line 1, years, read as names"},
    // Years alone head a wide table too: the names still, though every field is a number.
    {"AHeaderOfYearsAlone", {"2020,2021", "1,2", "3,4"}, false, {"2020"}, {"2020", "2021"},
     {"dimension 2020: 1 3", "measure 2020: 1..3", "measure 2021: 2..4"},
     {R"x(Line 1 ("2020", "2021") was read as the column names, its fields over the Numeric columns being years, as a wide table heads its columns; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     " Line 1, years, read as names"},
    // Numbers alone that count up by one step head the columns of a table without names (pandas
    // labels them 0, 1, 2, after its index's name or nothing) or a spectrum (its wavelengths):
    // the names still, and said.
    {"PandasLabelsOfAFrameWithoutNames", {"0,1,2", "Lyon,1.5,3", "Nice,2.5,4"}, false, {}, {"0", "1", "2"},
     {"dimension 0: Lyon Nice", "measure 1: 1.5..2.5", "measure 2: 3..4"},
     {R"x(Line 1 ("0", "1", "2") was read as the column names, its numbers counting up by one step, as the columns of a table without names are numbered or a spectrum's are headed by their wavelengths; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     " Line 1, numbers counting up, read as names"},
    {"PandasLabelsAfterItsIndex", {",0,1,2", "0,Lyon,1.5,3", "1,Nice,2.5,4"}, false, {}, {"Column 1", "0", "1", "2"},
     {"dimension 0: Lyon Nice", "measure Column 1: 0..1", "measure 1: 1.5..2.5", "measure 2: 3..4"},
     {R"x(Line 1 ("", "0", "1", ...) was read as the column names, its numbers counting up by one step, as the columns of a table without names are numbered or a spectrum's are headed by their wavelengths; if it is a record, untick "Line 1 holds the column names" (--no-header))x",
      R"x(Column 1 has no name in the header line: named "Column 1")x"},
     R"x( Line 1, numbers counting up, read as names; 1 column named "Column 1")x"},
    {"PandasLabelsAfterItsNamedIndex", {"city,0,1,2", "Lyon,1.5,2.5,3", "Nice,2.5,3.5,4"}, false, {}, {"city", "0", "1", "2"},
     {"dimension city: Lyon Nice", "measure 0: 1.5..2.5", "measure 1: 2.5..3.5", "measure 2: 3..4"},
     {R"x(Line 1 ("city", "0", "1", ...) was read as the column names, its numbers counting up by one step, as the columns of a table without names are numbered or a spectrum's are headed by their wavelengths; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     " Line 1, numbers counting up, read as names"},
    {"ASpectrumHeadedByItsWavelengths", {"400,410,420", "0.12,0.15,0.2", "0.11,0.16,0.25"}, false, {"400"},
     {"400", "410", "420"},
     {"dimension 400: 0.12 0.11", "measure 400: 0.11..0.12", "measure 410: 0.15..0.16", "measure 420: 0.2..0.25"},
     {R"x(Line 1 ("400", "410", "420") was read as the column names, its numbers counting up by one step, as the columns of a table without names are numbered or a spectrum's are headed by their wavelengths; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     " Line 1, numbers counting up, read as names"},
    // A name over a column of numbers makes the line the names, whatever else it holds: NA's kin
    // count neither way, and a year beside a name says nothing.
    {"AHeaderWithANameBesideNAAndAYear", {"Town,NA,2020,Rain", "A,1,2,3", "B,4,5,6"}, false, {},
     {"Town", "NA", "2020", "Rain"},
     {"dimension Town: A B", "measure NA: 1..4", "measure 2020: 2..5", "measure Rain: 3..6"}, {R"x(Line 1 ("Town", "NA", "2020", ...) was read as the column names, its fields over the Numeric columns being years, as a wide table heads its columns; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( Line 1, years, read as names)x"},
    {"AHeaderWithAWordOverADateColumn", {"when,2", "2019-01-02,1", "2019-01-03,5"}, false, {}, {"when", "2"},
     {"dimension when: 20190102 20190103", "measure when: 0.002739726..0.005479452", "measure 2: 1..5"}, {R"x(Line 1 ("when", "2") was read as the column names, its words over the Numeric and Date columns ("when") being as many as the values beside them ("2") or more; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( Line 1, words beside values, read as names)x"},
    // A file without names whose first value is missing: line 1's missing value is no name, as
    // the file writes it on line 3 ("NA", "?", empty where the column is empty elsewhere too),
    // in a text over lines too. A word beside a missing value is still the names: a header naming
    // a region "NA".
    {"AFirstRecordWhoseNumberIsNA", {"North,NA", "South,386.3", "gamma,718.41", "delta,2.5"}, false, {}, {R"x(Column 1)x", R"x(Column 2)x"},
     {R"x(dimension Column 1: North South gamma delta)x", R"x(measure Column 2: 2.5..718.41)x"},
     {R"x(Line 1 ("North", "NA") reads as a record, "NA" over a Numeric column being a missing value, not a name, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 2"; if it holds the names, tick "Line 1 holds the column names" (--header))x", R"x(1 value of "Column 2" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 1, column 2, "NA"): stored as invalid)x"},
     R"x( Line 1, a record: no line of names; 1 NA text in a Numeric field)x"},
    {"AFirstRecordWhoseNumberIsAQuestionMark", {"North,?", "South,386.3", "gamma,718.41", "delta,2.5"}, false, {}, {R"x(Column 1)x", R"x(Column 2)x"},
     {R"x(dimension Column 1: North South gamma delta)x", R"x(measure Column 2: 2.5..718.41)x"},
     {R"x(Line 1 ("North", "?") reads as a record, "?" over a Numeric column being a value written otherwise, not a name, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 2"; if it holds the names, tick "Line 1 holds the column names" (--header))x", R"x(1 value of "Column 2" is no number a cube can hold (first: line 1, column 2, "?"): stored as invalid)x"},
     R"x( Line 1, a record: no line of names; 1 invalid number "?" on line 1)x"},
    {"AFirstRecordOverLinesWhoseNumberIsMissing", {"\"North", "red\",?", "South,386.3", "gamma,718.41"}, true, {}, {R"x(Column 1)x", R"x(Column 2)x"},
     {R"x(dimension Column 1: North red South gamma)x", R"x(measure Column 2: 386.3..718.41)x"},
     {R"x(Line 1 ("North red", "?") reads as a record, "?" over a Numeric column being a value written otherwise, not a name, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 2"; if it holds the names, tick "Line 1 holds the column names" (--header))x", R"x(1 line break inside quoted fields was read as a blank (first: line 1, column 1), as a label keeps no line break: such a field's record is one record, numbered by its first line)x", R"x(1 value of "Column 2" is no number a cube can hold (first: line 1, column 2, "?"): stored as invalid)x"},
     R"x( Line 1, a record: no line of names; 1 line break read as a blank; 1 invalid number "?" on line 1)x"},
    {"AFirstRecordWhoseNumbersAreEmptyAsBelow", {"North,,", "South,386.3,1", "gamma,,2", "delta,2.5,"}, false, {}, {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 1: North South gamma delta)x", R"x(measure Column 2: 2.5..386.3)x", R"x(measure Column 3: 1..2)x"},
     {R"x(Line 1 ("North", "", "") reads as a record, an empty field over a Numeric column being a missing value as on other lines of it, not a name, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    {"AHeaderOverAnIndexEmptyOnLine1Alone", {",name", "0,Lyon", "1,Nice"}, false, {}, {R"x(Column 1)x", R"x(name)x"},
     {R"x(dimension name: Lyon Nice)x", R"x(measure Column 1: 0..1)x"},
     {R"x(Column 1 has no name in the header line: named "Column 1")x"},
     R"x( 1 column named "Column 1")x"},
    {"AHeaderNamingARegionNA", {"Region,EU,NA", "x,3,4", "y,5,6"}, false, {}, {R"x(Region)x", R"x(EU)x", R"x(NA)x"},
     {R"x(dimension Region: x y)x", R"x(measure EU: 3..5)x", R"x(measure NA: 4..6)x"},
     {},
     R"x()x"},
    // A word and a number over two Numeric columns: record 1, its word a value of it ("none" as
    // Python writes None); a word beside as many numbers is still the names, said.
    {"AFirstRecordOfAWordAndANumber", {"A,none,3.5", "B,12,4.5", "C,13,5.5"}, false, {}, {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 1: A B C)x", R"x(measure Column 2: 12..13)x", R"x(measure Column 3: 3.5..5.5)x"},
     {R"x(Line 1 ("A", "none", "3.5") reads as a record, its fields over the Numeric columns being numbers, and "none" a value written otherwise, not a name, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x", R"x(1 value of "Column 2" is no number a cube can hold (first: line 1, column 2, "none"): stored as invalid)x"},
     R"x( Line 1, a record: no line of names; 1 invalid number "none" on line 1)x"},
    {"AFirstRecordOfMoreNumbersThanWords", {"A,x,3.5,7", "B,12,4.5,8", "C,13,5.5,9"}, false, {}, {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x", R"x(Column 4)x"},
     {R"x(dimension Column 1: A B C)x", R"x(measure Column 2: 12..13)x", R"x(measure Column 3: 3.5..5.5)x", R"x(measure Column 4: 7..9)x"},
     {R"x(Line 1 ("A", "x", "3.5", ...) reads as a record, its fields over the Numeric columns being numbers, and "x" a value of it, not a name, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 4"; if it holds the names, tick "Line 1 holds the column names" (--header))x", R"x(1 value of "Column 2" is no number a cube can hold (first: line 1, column 2, "x"): stored as invalid)x"},
     R"x( Line 1, a record: no line of names; 1 invalid number "x" on line 1)x"},
    // Numbers rising across three columns or more that the lines below prove to be names: an
    // audiogram's frequencies, a time course's hours, doses, percentiles over values that rise
    // too; and the header pandas writes over a frame of two unnamed columns and its index.
    {"AnAudiogramHeadedByItsFrequencies",
     {"id,125,250,500,1000,2000,4000,8000", "P01,10,15,10,20,30,25,60", "P02,5,10,10,20,35,50,70",
      "P03,0,5,15,10,25,40,55"}, false, {}, {R"x(id)x", R"x(125)x", R"x(250)x", R"x(500)x", R"x(1000)x", R"x(2000)x", R"x(4000)x", R"x(8000)x"},
     {R"x(dimension id: P01 P02 P03)x", R"x(measure 125: 0..10)x", R"x(measure 250: 5..15)x", R"x(measure 500: 10..15)x", R"x(measure 1000: 10..20)x", R"x(measure 2000: 25..35)x", R"x(measure 4000: 25..50)x", R"x(measure 8000: 55..70)x"},
     {R"x(Line 1 ("id", "125", "250", ...) was read as the column names, its numbers rising as frequencies, times, doses or percentiles head columns, "125" lying outside the values of column 2 and the records below not rising so; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( Line 1, numbers rising, read as names)x"},
    {"ATimeCourseHeadedByItsHours",
     {"gene,0,0.5,1,2,4,8", "TP53,5.2,6.1,5.8,7.4,6.9,8.2", "MYC,9.1,8.7,8.8,7.5,6.2,5.9", "EGFR,6.6,6.4,7.7,7.1,7.9,8.8"},
     false, {}, {R"x(gene)x", R"x(0)x", R"x(0.5)x", R"x(1)x", R"x(2)x", R"x(4)x", R"x(8)x"},
     {R"x(dimension gene: TP53 MYC EGFR)x", R"x(measure 0: 5.2..9.1)x", R"x(measure 0.5: 6.1..8.7)x", R"x(measure 1: 5.8..8.8)x", R"x(measure 2: 7.1..7.5)x", R"x(measure 4: 6.2..7.9)x", R"x(measure 8: 5.9..8.8)x"},
     {R"x(Line 1 ("gene", "0", "0.5", ...) was read as the column names, its numbers rising as frequencies, times, doses or percentiles head columns, "0" lying outside the values of column 2 and the records below not rising so; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( Line 1, numbers rising, read as names)x"},
    {"ADoseSeries", {"dose,0.1,1,10,100", "A,98.2,95.1,60.3,12.5", "B,99,90.4,55.2,8.1"}, false, {}, {R"x(dose)x", R"x(0.1)x", R"x(1)x", R"x(10)x", R"x(100)x"},
     {R"x(dimension dose: A B)x", R"x(measure 0.1: 98.2..99)x", R"x(measure 1: 90.4..95.1)x", R"x(measure 10: 55.2..60.3)x", R"x(measure 100: 8.1..12.5)x"},
     {R"x(Line 1 ("dose", "0.1", "1", ...) was read as the column names, its numbers rising as frequencies, times, doses or percentiles head columns, "0.1" lying outside the values of column 2 and the records below not rising so; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( Line 1, numbers rising, read as names)x"},
    {"PercentilesOverValuesThatRise",
     {"5,25,50,75,95", "150.2,160.1,170.3,180.4,190.5", "148,158.5,169,179.5,188", "151,161,171.5,182,192"},
     false, {"5"}, {R"x(5)x", R"x(25)x", R"x(50)x", R"x(75)x", R"x(95)x"},
     {R"x(dimension 5: 150.2 148 151)x", R"x(measure 5: 148..151)x", R"x(measure 25: 158.5..161)x", R"x(measure 50: 169..171.5)x", R"x(measure 75: 179.5..182)x", R"x(measure 95: 188..192)x"},
     {R"x(Line 1 ("5", "25", "50", ...) was read as the column names, its numbers rising as frequencies, times, doses or percentiles head columns, every one of them outside the values below them, whose records rise too; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( Line 1, numbers rising, read as names)x"},
    {"PandasTwoColumnsWithoutNames", {",0,1", "0,1.5,2.5", "1,3.5,0.5", "2,2.25,1.75"}, false, {"Column 1"}, {R"x(Column 1)x", R"x(0)x", R"x(1)x"},
     {R"x(dimension Column 1: 0 1 2)x", R"x(measure Column 1: 0..2)x", R"x(measure 0: 1.5..3.5)x", R"x(measure 1: 0.5..2.5)x"},
     {R"x(Line 1 ("", "0", "1") was read as the column names, as pandas heads the numbered columns of a frame without names over its index, column 1 counting 0, 1, 2, ...; if it is a record, untick "Line 1 holds the column names" (--no-header))x", R"x(Column 1 has no name in the header line: named "Column 1")x"},
     R"x( Line 1, a frame's numbered columns, read as names; 1 column named "Column 1")x"},
    // Records of numbers that rise as line 1 does, or a line 1 that lies among its columns'
    // values: a file without names, read from its line 1.
    {"RecordsThatRiseAsLine1Does", {"10,20,35", "11,22,36", "12,24,40"}, false, {"Column 1"}, {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 1: 10 11 12)x", R"x(measure Column 1: 10..12)x", R"x(measure Column 2: 20..24)x", R"x(measure Column 3: 35..40)x"},
     {R"x(Line 1 holds numbers alone ("10", "20", "35"), so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    {"ALine1RisingAmongItsColumnsValues", {"Lyon,1.2,3.4,5.9", "Nice,3.1,2,0.5", "Metz,0.8,4.4,7.1"}, false, {}, {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x", R"x(Column 4)x"},
     {R"x(dimension Column 1: Lyon Nice Metz)x", R"x(measure Column 2: 0.8..3.1)x", R"x(measure Column 3: 2..4.4)x", R"x(measure Column 4: 0.5..7.1)x"},
     {R"x(Line 1 ("Lyon", "1.2", "3.4", ...) reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 4"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    {"PandasTwoColumnsOverAnotherFirstColumn", {",0,1", "3,1.5,2.5", "1,3.5,0.5", "2,2.25,1.75"}, false, {"Column 1"}, {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 1: 3 1 2)x", R"x(measure Column 1: 1..3)x", R"x(measure Column 2: 0..3.5)x", R"x(measure Column 3: 0.5..2.5)x"},
     {R"x(Line 1 ("", "0", "1") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    // Line 1's numbers rise beyond the sample's values, among the values after it: the whole file
    // makes it a record, on every road.
    {"ARisingLine1AmongTheValuesAfterTheSample", aRisingLine1AmongLaterValues(), false, {},
     {"Column 1", "Column 2", "Column 3", "Column 4"},
     {"dimension Column 1: x a b", "measure Column 2: 5..11", "measure Column 3: 12..25", "measure Column 4: 13..50"},
     {R"x(Line 1 ("x", "10", "20", ...) reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 4"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    {"ASeriesThatBeginsAfterTheSample",
     aLateSeries(),
     false,
     {},
     {"Town", "Late"},
     {"dimension Town: A B", "measure Late: 1..400"},
     {R"x(Column 2 ("Late") has no value in the first 1,000 data lines: its type, Numeric, was guessed from line 1,102 on, where its values begin)x"},
     R"x( Empty in the sample, typed from later lines: "Late")x"},
    {"AColumnWithoutAValueInTheFile",
     {"Town,Note,Rain", "A,,1", "B, ,2"},
     false,
     {},
     {"Town", "Note", "Rain"},
     {"dimension Town: A B", "measure Note: 3.4E+38..-3.4E+38", "measure Rain: 1..2"},
     {R"x(Column 2 ("Note") has no value in the file: read as Numeric)x"},
     R"x( No value in the file: "Note")x"},
    // R's NA counts neither way in the guess, and is stored as any text that is no number.
    {"MostlyRsNA",
     mostlyRsNA(),
     false,
     {},
     {"Town", "Rain"},
     {"dimension Town: B A", "measure Rain: 0.5..200.5"},
     {R"x(202 values of "Rain" are NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 3, column 2, "NA"): stored as invalid)x"},
     " 202 NA texts in Numeric fields"},
    // R's write.csv2: ";" between fields, "," as the decimal mark.
    {"DecimalCommasOfRsWriteCsv2",
     {R"x("";"Town";"Rain")x", R"x("1";"A";3,26)x", R"x("2";"B";0,5)x", R"x("3";"C";-12)x"},
     true,
     {},
     {"Column 1", "Town", "Rain"},
     {"dimension Town: A B C", "measure Column 1: 1..3", "measure Rain: -12..3.26"},
     {R"x(Column 1 has no name in the header line: named "Column 1")x",
      R"x(Column 3 ("Rain") writes its numbers with "," as the decimal mark: "3,26" read as 3.26)x"},
     R"x( 1 column named "Column 1"; "3,26" read as 3.26)x"},
    {"DecimalCommasOfATabFile",
     {"Town\tRain\tWind", "A\t3,26\tNA", "B\t1,5\t2"},
     false,
     {"Rain"},
     {"Town", "Rain", "Wind"},
     {"dimension Town: A B", "dimension Rain: 3.26 1.5", "measure Rain: 1.5..3.26", "measure Wind: 2..2"},
     {R"x(Column 2 ("Rain") writes its numbers with "," as the decimal mark: "3,26" read as 3.26)x",
      R"x(1 value of "Wind" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 2, column 3, "NA"): stored as invalid)x"},
     R"x( "3,26" read as 3.26; 1 NA text in a Numeric field)x"},
    // A point beside a comma is a thousands mark: the column is read with both.
    {"AThousandsPointBesideTheComma",
     {"Town;Price;Qty", "A;1.234,5;1", "B;2,5;2"},
     false,
     {},
     {"Town", "Price", "Qty"},
     {"dimension Town: A B", "measure Price: 2.5..1234.5", "measure Qty: 1..2"},
     {R"x(Column 2 ("Price") writes its numbers with "." between groups of three digits and "," as the decimal mark: "1.234,5" read as 1234.5)x"},
     R"x( "1.234,5" read as 1234.5)x"},
    {"CommasInQuotesOfACommaFile",
     {"Town,Price,Qty", R"x(A,"3,26",1)x", R"x(B,"1,5",2)x"},
     true,
     {},
     {"Town", "Price", "Qty"},
     {"dimension Town: A B", "measure Price: 1.5..3.26", "measure Qty: 1..2"},
     {R"x(Column 2 ("Price") writes its numbers with "," as the decimal mark: "3,26" read as 3.26)x"},
     R"x( "3,26" read as 3.26)x"},
    // Names with a "|" in a tab file: the line splits at its tabs alone, no value moves.
    {"BarsInsideTheFieldsOfATabFile",
     {"name\tx\ty", "A|B\t1\t2", "D|E|F\t5\t6", "G\t7\t8"},
     false,
     {},
     {"name", "x", "y"},
     {"dimension name: A|B D|E|F G", "measure x: 1..7", "measure y: 2..8"},
     {},
     ""},
    {"TabsInsideTheFieldsOfABarFile",
     {"Town|Rain|Wind", "North\tEast|1|2", "\tSouth |3|4"},
     false,
     {},
     {"Town", "Rain", "Wind"},
     {"dimension Town: North East South", "measure Rain: 1..3", "measure Wind: 2..4"},
     {R"x(2 values of "Town" hold a tab (first: line 2, column 1, read as "North East"): a tab in a text is read as a blank, the program's lists parting their cells by tabs, so that texts that differ only in a tab and a blank are one value)x"},
     R"x( 2 texts of "Town" with tabs read as blanks)x"},
    // R's write.csv(coef(summary(fit))): a "|" inside a quoted name never counts as a delimiter.
    {"CoefficientsOfR",
     {R"x("","Estimate","Std. Error","t value","Pr(>|t|)")x", R"x("(Intercept)",1.5,0.25,6,0.001)x",
      R"x("x",0.5,0.1,5,0.002)x"},
     false,
     {},
     {"Column 1", R"x("Estimate")x", R"x("Std. Error")x", R"x("t value")x", R"x("Pr(>|t|)")x"},
     {R"x(dimension Column 1: "(Intercept)" "x")x", R"x(measure "Estimate": 0.5..1.5)x",
      R"x(measure "Std. Error": 0.1..0.25)x", R"x(measure "t value": 5..6)x", R"x(measure "Pr(>|t|)": 0.001..0.002)x"},
     {R"x(Column 1 has no name in the header line: named "Column 1")x", quotesKeptSaid(1, 2, R"x("Estimate")x")},
     R"x( 1 column named "Column 1"; Quotes kept: tick Remove Quotes)x"},
    // statsmodels' summary table: a "|" in the header alone splits no data line, and is not
    // named as a delimiter the lines hold.
    {"CoefficientsOfStatsmodels",
     {",Coef.,Std.Err.,z,P>|z|,[0.025,0.975]", "const,1.5,0.25,6.0,0.000,1.0,2.0", "x1,0.5,0.1,5.0,0.000,0.3,0.7"},
     false,
     {},
     {"Column 1", "Coef.", "Std.Err.", "z", "P>|z|", "[0.025", "0.975]"},
     {"dimension Column 1: const x1", "measure Coef.: 0.5..1.5", "measure Std.Err.: 0.1..0.25", "measure z: 5..6",
      "measure P>|z|: 0..0", "measure [0.025: 0.3..1", "measure 0.975]: 0.7..2"},
     {R"x(Column 1 has no name in the header line: named "Column 1")x"},
     R"x( 1 column named "Column 1")x"},
    // A ";" in a name of the header alone: no data line holds it, nothing to say.
    {"ASemicolonInsideAName",
     {"Name,Share (a;b),V", "x,0.5,1", "y,0.25,2"},
     false,
     {},
     {"Name", "Share (a;b)", "V"},
     {"dimension Name: x y", "measure Share (a;b): 0.25..0.5", "measure V: 1..2"},
     {},
     ""},
    // One data line holding it too: the delimiter taken is named beside it.
    {"ASemicolonInANameAndALine",
     {"Name,Share (a;b),V", "x;z,0.5,1", "y,0.25,2"},
     false,
     {},
     {"Name", "Share (a;b)", "V"},
     {"dimension Name: x;z y", "measure Share (a;b): 0.25..0.5", "measure V: 1..2"},
     {R"x(Fields split at "," (Comma); the lines hold ";" (Semicolon) too, not taken as the delimiter)x"},
     " Split at Comma, not Semicolon"},
    // A spreadsheet's "as shown" save: thousands points beside decimal commas.
    {"ThousandsPointsBesideDecimalCommas",
     {"Town;a;b", "A;1.234;0,5", "B;12.345;1,5"},
     false,
     {},
     {"Town", "a", "b"},
     {"dimension Town: A B", "measure a: 1234..12345", "measure b: 0.5..1.5"},
     {R"x(Column 2 ("a") writes its numbers with "." between groups of three digits and "," as the decimal mark: "1.234" read as 1234, its "." followed by three digits being either mark, read as the file groups (the file's other columns and its delimiter decide))x",
      R"x(Column 3 ("b") writes its numbers with "," as the decimal mark: "0,5" read as 0.5)x"},
     R"x( "1.234" read as 1234, ...)x"},
    {"ThousandsCommasOfATabFile",
     {"Town\tPop", "A\t1,000", "B\t12,500"},
     false,
     {},
     {"Town", "Pop"},
     {"dimension Town: A B", "measure Pop: 1000..12500"},
     {R"x(Column 2 ("Pop") writes its numbers with "," between groups of three digits: "1,000" read as 1000, its "," followed by three digits being either mark, read as the file groups (the file's other columns and its delimiter decide))x"},
     R"x( "1,000" read as 1000)x"},
    // Beside a column of decimal commas, a comma before three digits is a decimal comma too.
    {"ThousandsOrDecimalsBesideDecimalCommas",
     {"Town\tPop\tRain", "A\t1,000\t0,5", "B\t12,500\t1,5"},
     false,
     {},
     {"Town", "Pop", "Rain"},
     {"dimension Town: A B", "measure Pop: 1..12.5", "measure Rain: 0.5..1.5"},
     {R"x(Column 2 ("Pop") writes its numbers with "," as the decimal mark: "1,000" read as 1, its "," followed by three digits being either mark, read as the file's decimal mark (the file's other columns and its delimiter decide))x",
      R"x(Column 3 ("Rain") writes its numbers with "," as the decimal mark: "0,5" read as 0.5)x"},
     R"x( "1,000" read as 1, ...)x"},
    {"GroupedNumbersWithDecimals",
     {"Town;Price;Big", "A;1.234,5;1,234,567", "B;2,5;7,000,001"},
     false,
     {},
     {"Town", "Price", "Big"},
     {"dimension Town: A B", "measure Price: 2.5..1234.5", "measure Big: 1234567..7000001"},
     {R"x(Column 2 ("Price") writes its numbers with "." between groups of three digits and "," as the decimal mark: "1.234,5" read as 1234.5)x",
      R"x(Column 3 ("Big") writes its numbers with "," between groups of three digits: "1,234,567" read as 1234567)x"},
     R"x( "1.234,5" read as 1234.5, ...)x"},
    // R's write.csv quotes every text and writes a missing one as a bare NA, a logical column
    // TRUE, FALSE and a bare NA: missing values, said; its quoted "NA" is the value "NA", and so is
    // NA among country codes, said.
    {"RsBareNABesideQuotedTexts",
     {R"x("town","rain")x", R"x("Lyon",0.5)x", "NA,1.5", R"x("NA",2.5)x", R"x("Paris",3.5)x"},
     true,
     {},
     {"town", "rain"},
     {"dimension town: Lyon NA Paris", "measure rain: 0.5..3.5"},
     {R"x(1 value of "town" is NA written without quotes in a column whose texts are all quoted, as R writes a missing text (first: line 3, column 1, "NA"): stored as missing; a quoted "NA" stays a value)x"},
     R"x( 1 NA of "town" missing)x"},
    {"RsBareNAInALogicalColumn",
     {R"x("ok","rain")x", "TRUE,0.5", "NA,1.5", "FALSE,2.5"},
     true,
     {},
     {"ok", "rain"},
     {"dimension ok: TRUE FALSE", "measure rain: 0.5..2.5"},
     {R"x(1 value of "ok" is NA in a column of TRUE and FALSE, as R writes a missing logical (first: line 3, column 1, "NA"): stored as missing)x"},
     R"x( 1 NA of "ok" missing)x"},
    {"NAAValueOfAPlainTextColumn", {"code,pop", "NA,2.5", "FR,67"}, false, {}, {"code", "pop"},
     {"dimension code: NA FR", "measure pop: 2.5..67"},
     {R"x(1 value of "code" is NA in a column whose other texts are all two capital letters, as country codes write Namibia (first: line 2, column 1, "NA"): kept as the value "NA"; where it stands for a missing text, write it as an empty field)x"},
     R"x( 1 NA of "code" kept as a value)x"},
    // A code among the numbers of a column made a dimension is a value as written; the measure of
    // the column counts it invalid.
    {"ACodeAmongNumbersOfADimension",
     {R"x("station","dist")x", R"x("117",12.5)x", R"x("1008",15)x", R"x("c168",9)x"},
     true,
     {"station"},
     {"station", "dist"},
     {"dimension station: 117 1008 c168", "measure station: 117..1008", "measure dist: 9..15"},
     {R"x(1 value of "station" is no number a cube can hold (first: line 4, column 1, "c168"): stored as invalid)x"},
     R"x( 1 invalid number "c168" on line 4)x"},
    // Notes that say only what was read: a series beginning with NA is no header of years; a file
    // of one record has a value in its first data line; the lines below many comments are fewer
    // than 1,000; a file without names has no header to count fields by; one record below rising
    // numbers, or two of three rising; the commas of a file of decimal commas are no delimiter.
    {"ASeriesBeginningWithNA", {"1945,NA", "1946,12.5", "1947,13"}, false, {"Column 1"}, {"Column 1", "Column 2"},
     {"dimension Column 1: 1945 1946 1947", "measure Column 1: 1945..1947", "measure Column 2: 12.5..13"},
     {R"x(Line 1 ("1945", "NA") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 2"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
      R"x(1 value of "Column 2" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 1, column 2, "NA"): stored as invalid)x"},
     R"x( Line 1, a record: no line of names; 1 NA text in a Numeric field)x"},
    {"ARecordAlone", {"a,1.5,2.5"}, false, {}, {"Column 1", "Column 2", "Column 3"},
     {"dimension Column 1: a", "measure Column 2: 1.5..1.5", "measure Column 3: 2.5..2.5"},
     {R"x(Line 1 ("a", "1.5", "2.5") reads as a record, its fields over the Numeric columns being numbers, and "a" a value of it, not a name, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    {"ALateSeriesBelowManyComments", aLateSeriesBelowComments(), false, {}, {"Town", "Late"},
     {"dimension Town: A B", "measure Late: 1..50"},
     {R"x(Lines 1 to 600 are comments above the names (first: "# note 0"), not split by the delimiter as the data lines are: skipped, the names read from line 601)x",
      R"x(Column 2 ("Late") has no value in the first 400 data lines: its type, Numeric, was guessed from line 1,052 on, where its values begin)x"},
     R"x( 600 comment lines skipped: names on line 601; Empty in the sample, typed from later lines: "Late")x"},
    {"AShortLineWithoutNames", {"a,1.5,7.5,3.5", "b,2.5,3.5,4.5", "c,3.5"}, false, {}, {"Column 1", "Column 2", "Column 3", "Column 4"},
     {"dimension Column 1: a b c", "measure Column 2: 1.5..3.5", "measure Column 3: 3.5..7.5", "measure Column 4: 3.5..4.5"},
     {R"x(Line 1 ("a", "1.5", "7.5", ...) reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 4"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
      "1 line has fewer fields than the first record's 4 (first: line 3): the missing fields are read as empty"},
     R"x( Line 1, a record: no line of names; 1 short line)x"},
    {"RisingNumbersOverOneRecord", {"id,125,250,500", "P01,10,15,5"}, false, {}, {"id", "125", "250", "500"},
     {"dimension id: P01", "measure 125: 10..10", "measure 250: 15..15", "measure 500: 5..5"},
     {R"x(Line 1 ("id", "125", "250", ...) was read as the column names, its numbers rising as frequencies, times, doses or percentiles head columns, "125" lying outside the values of column 2 and the one record below not rising so; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( Line 1, numbers rising, read as names)x"},
    {"RisingNumbersOverTwoOfThreeRising", {"id,125,250,500", "P01,10,15,20", "P02,5,10,15", "P03,30,20,10"}, false, {},
     {"id", "125", "250", "500"},
     {"dimension id: P01 P02 P03", "measure 125: 5..30", "measure 250: 10..20", "measure 500: 10..20"},
     {R"x(Line 1 ("id", "125", "250", ...) was read as the column names, its numbers rising as frequencies, times, doses or percentiles head columns, "125" lying outside the values of column 2 and only 2 of the 3 records below rising so; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( Line 1, numbers rising, read as names)x"},
    {"DecimalCommasWithoutNames", {"A;1,5;2,25", "B;2,5;3,75", "C;3,5;4,125"}, false, {}, {"Column 1", "Column 2", "Column 3"},
     {"dimension Column 1: A B C", "measure Column 2: 1.5..3.5", "measure Column 3: 2.25..4.125"},
     {R"x(Line 1 ("A", "1,5", "2,25") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
      R"x(Column 2 ("Column 2") writes its numbers with "," as the decimal mark: "1,5" read as 1.5)x",
      R"x(Column 3 ("Column 3") writes its numbers with "," as the decimal mark: "2,25" read as 2.25)x"},
     R"x( Line 1, a record: no line of names; "1,5" read as 1.5, ...)x"},
    // "sep=;" in capitals, or padded with its mark to the columns, names the delimiter too.
    {"ASepLineInCapitals", {"SEP=;", "Town;Rain", "A;1,5", "B;2,5"}, false, {}, {"Town", "Rain"},
     {"dimension Town: A B", "measure Rain: 1.5..2.5"},
     {R"x(Line 1, "sep=;", names the delimiter ";" (Semicolon) for spreadsheets: it is no header, the names are read from line 2, and the fields split at it)x",
      R"x(Column 2 ("Rain") writes its numbers with "," as the decimal mark: "1,5" read as 1.5)x"},
     R"x( Line 1 "sep=;": names on line 2; "1,5" read as 1.5)x"},
    {"ASepLinePaddedWithItsMark", {"sep=;;", "Town;Rain", "A;1,5", "B;2,5"}, false, {}, {"Town", "Rain"},
     {"dimension Town: A B", "measure Rain: 1.5..2.5"},
     {R"x(Line 1, "sep=;", names the delimiter ";" (Semicolon) for spreadsheets: it is no header, the names are read from line 2, and the fields split at it)x",
      R"x(Column 2 ("Rain") writes its numbers with "," as the decimal mark: "1,5" read as 1.5)x"},
     R"x( Line 1 "sep=;": names on line 2; "1,5" read as 1.5)x"},
    // Names that are numbers below counts or a note of the source, and numpy's header of numbers:
    // the names; rows that count up as line 1 does: records.
    {"CountsOverNumberedColumns", {"3,4,,", "0,1,2,3", "5.1,3.5,1.4,0.2", "4.9,3,1.4,0.2", "6.2,2.9,4.3,1.3"}, false,
     {"0"}, {"0", "1", "2", "3"},
     {"dimension 0: 5.1 4.9 6.2", "measure 0: 4.9..6.2", "measure 1: 2.9..3.5", "measure 2: 1.4..4.3", "measure 3: 0.2..1.3"},
     {R"x(Line 1, "3,4,,", is a line of counts above the names, line 2 naming the columns below it (numbers heading them, as said below): skipped, the names read from line 2)x",
      R"x(Line 2 ("0", "1", "2", ...) was read as the column names, its numbers counting up by one step, as the columns of a table without names are numbered or a spectrum's are headed by their wavelengths; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( 1 line of counts skipped: names on line 2; Line 2, numbers counting up, read as names)x"},
    {"ASourceNoteOverPercentiles",
     {"# Source: CDC, boys, 2000", "5,25,50", "100.2,104.5,108.1", "110.3,114.2,118.9", "120.5,125.1,129.8"}, false,
     {"5"}, {"5", "25", "50"},
     {"dimension 5: 100.2 110.3 120.5", "measure 5: 100.2..120.5", "measure 25: 104.5..125.1", "measure 50: 108.1..129.8"},
     {R"x(Line 1, "# Source: CDC, boys, 2000", is a comment above the names, line 2 naming the columns below it (numbers heading them, as said below): skipped, the names read from line 2)x",
      R"x(Line 2 ("5", "25", "50") was read as the column names, its numbers rising as frequencies, times, doses or percentiles head columns, every one of them outside the values below them, whose records rise too; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( 1 comment line skipped: names on line 2; Line 2, numbers rising, read as names)x"},
    {"NumpysHeaderOfNumbers",
     {"# 2,5,6", "1.000000000000000000e+00,2.500000000000000000e+00,3.000000000000000000e+00",
      "4.000000000000000000e+00,5.500000000000000000e+00,6.000000000000000000e+00"},
     false, {"2"}, {"2", "5", "6"},
     {"dimension 2: 1 4", "measure 2: 1..4", "measure 5: 2.5..5.5", "measure 6: 3..6"},
     {R"x(Line 1 writes "#" and a blank before its first name, as numpy's savetxt writes its header: no part of the name, read as "2"; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( "# " left out of the name "2")x"},
    {"RowsCountingUpAsLine1", {"s0,0,1,2", "s1,1,2,3", "s2,2,3,4", "s3,3,4,5"}, false, {},
     {"Column 1", "Column 2", "Column 3", "Column 4"},
     {"dimension Column 1: s0 s1 s2 s3", "measure Column 2: 0..3", "measure Column 3: 1..4", "measure Column 4: 2..5"},
     {R"x(Line 1 ("s0", "0", "1", ...) reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 4"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    // Wide tables and cross tables head their columns with numbers (times, concentrations,
    // levels), as R's write.csv, data.table's fwrite and a table of counts write them: the names,
    // said. R's write.csv quotes every name and never a number; id columns, one or several,
    // stand before the rising numbers; a text of line 1 that its column's repeated texts never
    // write is a name. A quantile table without names whose row holds a tie (min = Q1) stays
    // records.
    {"RsWriteCsvOfAWideTableOfCO2",
     {R"x("Plant","Type","Treatment","95","175","250","350","500","675","1000")x",
      R"x("Qn1","Quebec","nonchilled",16,30.4,34.8,37.2,35.3,39.2,39.7)x",
      R"x("Qn2","Quebec","nonchilled",13.6,27.3,37.1,41.8,40.6,41.4,44.3)x",
      R"x("Qc1","Quebec","chilled",14.2,24.1,30.3,34.6,32.5,35.4,38.7)x",
      R"x("Mn3","Mississippi","nonchilled",11.3,19.4,25.8,27.9,28.5,28.1,27.8)x",
      R"x("Mc2","Mississippi","chilled",7.7,11.4,12.3,13,12.5,13.7,14.4)x",
      R"x("Mc3","Mississippi","chilled",10.6,18,17.9,17.9,17.9,18.9,19.9)x"},
     false, {},
     {R"x("Plant")x", R"x("Type")x", R"x("Treatment")x", R"x("95")x", R"x("175")x", R"x("250")x", R"x("350")x", R"x("500")x", R"x("675")x", R"x("1000")x"},
     {R"x(dimension "Plant": "Qn1" "Qn2" "Qc1" "Mn3" "Mc2" "Mc3")x", R"x(dimension "Type": "Quebec" "Mississippi")x", R"x(dimension "Treatment": "nonchilled" "chilled")x", R"x(measure "95": 7.7..16)x", R"x(measure "175": 11.4..30.4)x", R"x(measure "250": 12.3..37.1)x", R"x(measure "350": 13..41.8)x", R"x(measure "500": 12.5..40.6)x", R"x(measure "675": 13.7..41.4)x", R"x(measure "1000": 14.4..44.3)x"},
     {R"x(Line 1 ("Plant", "Type", "Treatment", ...) was read as the column names, its numbers rising as frequencies, times, doses or percentiles head columns, "95" lying outside the values of column 4 and the records below not rising so; if it is a record, untick "Line 1 holds the column names" (--no-header))x",
      quotesKeptSaid(1, 1, R"x("Plant")x")},
     R"x( Line 1, numbers rising, read as names; Quotes kept: tick Remove Quotes)x"},
    {"RsWriteCsvOfAWideTableWithRowNames",
     {R"x("","Tree","118","484","664","1004","1231","1372","1582")x", R"x("1","3",30,51,75,108,115,139,140)x",
      R"x("2","1",30,58,87,115,120,142,145)x", R"x("3","5",30,49,81,125,142,174,177)x",
      R"x("4","2",33,69,111,156,172,203,203)x", R"x("5","4",32,62,112,167,179,209,214)x"},
     false, {},
     {R"x(Column 1)x", R"x("Tree")x", R"x("118")x", R"x("484")x", R"x("664")x", R"x("1004")x", R"x("1231")x", R"x("1372")x", R"x("1582")x"},
     {R"x(dimension Column 1: "1" "2" "3" "4" "5")x", R"x(dimension "Tree": "3" "1" "5" "2" "4")x", R"x(measure "118": 30..33)x", R"x(measure "484": 49..69)x", R"x(measure "664": 75..112)x", R"x(measure "1004": 108..167)x", R"x(measure "1231": 115..179)x", R"x(measure "1372": 139..209)x", R"x(measure "1582": 140..214)x"},
     {R"x(Line 1 ("", "Tree", "118", ...) was read as the column names, its numbers being in double quotes over columns whose numbers are written without them, as R's write.csv quotes every name and never a number; if it is a record, untick "Line 1 holds the column names" (--no-header))x", R"x(Column 1 has no name in the header line: named "Column 1")x",
      quotesKeptSaid(1, 2, R"x("Tree")x"), R"x("Column 1" (column 1): "1" (line 2) is a number or date in double quotes: most texts of the column are numbers or dates, and it is read as text; tick Remove Quotes (--remove-quotes) to read them)x", R"x("Tree" (column 2): "3" (line 2) is a number or date in double quotes: most texts of the column are numbers or dates, and it is read as text; tick Remove Quotes (--remove-quotes) to read them)x"},
     R"x( Line 1, numbers in quotes, read as names; 1 column named "Column 1"; "Column 1" read as text, not numbers; "Tree" read as text, not numbers; Quotes kept: tick Remove Quotes)x"},
    {"RsWriteCsvOfAWideTableWithRowNamesQuotesRemoved",
     {R"x("","Tree","118","484","664","1004","1231","1372","1582")x", R"x("1","3",30,51,75,108,115,139,140)x",
      R"x("2","1",30,58,87,115,120,142,145)x", R"x("3","5",30,49,81,125,142,174,177)x",
      R"x("4","2",33,69,111,156,172,203,203)x", R"x("5","4",32,62,112,167,179,209,214)x"},
     true, {"Tree"},
     {R"x(Column 1)x", R"x(Tree)x", R"x(118)x", R"x(484)x", R"x(664)x", R"x(1004)x", R"x(1231)x", R"x(1372)x", R"x(1582)x"},
     {R"x(dimension Tree: 3 1 5 2 4)x", R"x(measure Column 1: 1..5)x", R"x(measure Tree: 1..5)x", R"x(measure 118: 30..33)x", R"x(measure 484: 49..69)x", R"x(measure 664: 75..112)x", R"x(measure 1004: 108..167)x", R"x(measure 1231: 115..179)x", R"x(measure 1372: 139..209)x", R"x(measure 1582: 140..214)x"},
     {R"x(Line 1 ("", "Tree", "118", ...) was read as the column names, its numbers being in double quotes over columns whose numbers are written without them, as R's write.csv quotes every name and never a number; if it is a record, untick "Line 1 holds the column names" (--no-header))x", R"x(Column 1 has no name in the header line: named "Column 1")x"},
     R"x( Line 1, numbers in quotes, read as names; 1 column named "Column 1")x"},
    {"RsWriteCsvOfACrossTable",
     {R"x("","3","4","5","6","8","rotary")x", R"x("Compact",0,15,0,1,0,0)x", R"x("Large",0,0,0,7,4,0)x",
      R"x("Midsize",0,4,1,17,0,0)x", R"x("Small",3,18,0,0,0,0)x", R"x("Sporty",0,8,0,4,1,1)x", R"x("Van",0,1,0,8,0,0)x"},
     false, {},
     {R"x(Column 1)x", R"x("3")x", R"x("4")x", R"x("5")x", R"x("6")x", R"x("8")x", R"x("rotary")x"},
     {R"x(dimension Column 1: "Compact" "Large" "Midsize" "Small" "Sporty" "Van")x", R"x(measure "3": 0..3)x", R"x(measure "4": 0..18)x", R"x(measure "5": 0..1)x", R"x(measure "6": 0..17)x", R"x(measure "8": 0..4)x", R"x(measure "rotary": 0..1)x"},
     {R"x(Line 1 ("", "3", "4", ...) was read as the column names, its numbers being in double quotes over columns whose numbers are written without them, as R's write.csv quotes every name and never a number; if it is a record, untick "Line 1 holds the column names" (--no-header))x", R"x(Column 1 has no name in the header line: named "Column 1")x",
      quotesKeptSaid(1, 2, R"x("3")x")},
     R"x( Line 1, numbers in quotes, read as names; 1 column named "Column 1"; Quotes kept: tick Remove Quotes)x"},
    {"RsWriteCsvOfACrossTableQuotesRemoved",
     {R"x("","3","4","5","6","8","rotary")x", R"x("Compact",0,15,0,1,0,0)x", R"x("Large",0,0,0,7,4,0)x",
      R"x("Midsize",0,4,1,17,0,0)x", R"x("Small",3,18,0,0,0,0)x", R"x("Sporty",0,8,0,4,1,1)x", R"x("Van",0,1,0,8,0,0)x"},
     true, {},
     {R"x(Column 1)x", R"x(3)x", R"x(4)x", R"x(5)x", R"x(6)x", R"x(8)x", R"x(rotary)x"},
     {R"x(dimension Column 1: Compact Large Midsize Small Sporty Van)x", R"x(measure 3: 0..3)x", R"x(measure 4: 0..18)x", R"x(measure 5: 0..1)x", R"x(measure 6: 0..17)x", R"x(measure 8: 0..4)x", R"x(measure rotary: 0..1)x"},
     {R"x(Line 1 ("", "3", "4", ...) was read as the column names, its numbers being in double quotes over columns whose numbers are written without them, as R's write.csv quotes every name and never a number; if it is a record, untick "Line 1 holds the column names" (--no-header))x", R"x(Column 1 has no name in the header line: named "Column 1")x"},
     R"x( Line 1, numbers in quotes, read as names; 1 column named "Column 1")x"},
    {"FwriteOfAWideTableOfChickWeight",
     {"Chick,Diet,0,2,4,6,8,10,12,14,16,18,20,21", "18,1,39,35,,,,,,,,,,", "16,1,41,45,49,51,57,51,54,,,,,",
      "15,1,41,49,56,64,68,68,67,68,,,,", "13,1,41,48,53,60,65,67,71,70,71,81,91,96",
      "9,1,42,51,59,68,85,96,90,92,93,100,100,98", "20,1,41,47,54,58,65,73,77,89,98,107,115,117"},
     false, {"Chick"},
     {R"x(Chick)x", R"x(Diet)x", R"x(0)x", R"x(2)x", R"x(4)x", R"x(6)x", R"x(8)x", R"x(10)x", R"x(12)x", R"x(14)x", R"x(16)x", R"x(18)x", R"x(20)x", R"x(21)x"},
     {R"x(dimension Chick: 18 16 15 13 9 20)x", R"x(measure Chick: 9..20)x", R"x(measure Diet: 1..1)x", R"x(measure 0: 39..42)x", R"x(measure 2: 35..51)x", R"x(measure 4: 49..59)x", R"x(measure 6: 51..68)x", R"x(measure 8: 57..85)x", R"x(measure 10: 51..96)x", R"x(measure 12: 54..90)x", R"x(measure 14: 68..92)x", R"x(measure 16: 71..98)x", R"x(measure 18: 81..107)x", R"x(measure 20: 91..115)x", R"x(measure 21: 96..117)x"},
     {R"x(Line 1 ("Chick", "Diet", "0", ...) was read as the column names, its numbers rising as frequencies, times, doses or percentiles head columns, "0" lying outside the values of column 3 and only 1 of the 3 records below rising so; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( Line 1, numbers rising, read as names)x"},
    // The same wide tables as readr and data.table write them, nothing quoted: the ids written
    // bare under a word ("Tree" over trees 1 to 5), their rows rising as the ages do, and the
    // ages among the values; percentiles and a cross table's classes under a key of texts. The
    // dimension the tool is sent to by line 1's name is taken.
    {"ReadrWriteCsvOfAWideTableOfOrange",
     {"Tree,118,484,664,1004,1231,1372,1582", "1,30,58,87,115,120,142,145", "2,33,69,111,156,172,203,203",
      "3,30,51,75,108,115,139,140", "4,32,62,112,167,179,209,214", "5,30,49,81,125,142,174,177"},
     false, {"Tree"}, 
     {R"x(Tree)x", R"x(118)x", R"x(484)x", R"x(664)x", R"x(1004)x", R"x(1231)x", R"x(1372)x", R"x(1582)x"},
     {R"x(dimension Tree: 1 2 3 4 5)x", R"x(measure Tree: 1..5)x", R"x(measure 118: 30..33)x", R"x(measure 484: 49..69)x", R"x(measure 664: 75..112)x", R"x(measure 1004: 108..167)x", R"x(measure 1231: 115..179)x", R"x(measure 1372: 139..209)x", R"x(measure 1582: 140..214)x"},
     {R"x(Line 1 ("Tree", "118", "484", ...) was read as the column names, "Tree" lying over column 1, whose fields below are numbers, before numbers rising as the ages, times or doses of a wide table head its columns; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( Line 1, a word over numbers, read as names)x"},
    {"FwriteOfAWideTableOfDNase",
     {"Run,0.04882812,0.1953125,0.390625,0.78125,1.5625,3.125,6.25,12.5",
      "1,0.0175,0.1215,0.2065,0.3755,0.6175,1.0355,1.5855,2.0185",
      "2,0.0485,0.1335,0.2075,0.3695,0.6065,1.0035,1.5105,1.9435",
      "3,0.0155,0.1205,0.1915,0.3385,0.5865,0.9725,1.4585,1.8925",
      "4,0.0285,0.1195,0.2015,0.3715,0.6185,1.0295,1.5005,1.9545"},
     false, {"Run"}, 
     {R"x(Run)x", R"x(0.04882812)x", R"x(0.1953125)x", R"x(0.390625)x", R"x(0.78125)x", R"x(1.5625)x", R"x(3.125)x", R"x(6.25)x", R"x(12.5)x"},
     {R"x(dimension Run: 1 2 3 4)x", R"x(measure Run: 1..4)x", R"x(measure 0.04882812: 0.0155..0.0485)x", R"x(measure 0.1953125: 0.1195..0.1335)x", R"x(measure 0.390625: 0.1915..0.2075)x", R"x(measure 0.78125: 0.3385..0.3755)x", R"x(measure 1.5625: 0.5865..0.6185)x", R"x(measure 3.125: 0.9725..1.0355)x", R"x(measure 6.25: 1.4585..1.5855)x", R"x(measure 12.5: 1.8925..2.0185)x"},
     {R"x(Line 1 ("Run", "0.04882812", "0.1953125", ...) was read as the column names, "Run" lying over column 1, whose fields below are numbers, before numbers rising as the ages, times or doses of a wide table head its columns; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( Line 1, a word over numbers, read as names)x"},
    {"ReadrWriteTsvOfAWideTableOfLoblolly",
     {"Seed\t3\t5\t10\t15\t20\t25", "301\t4.51\t10.89\t28.72\t41.74\t52.7\t60.92",
      "303\t4.79\t11.37\t30.21\t44.4\t55.26\t63.2", "305\t3.96\t9.96\t27.4\t40.28\t51.42\t58.5",
      "307\t3.91\t9.52\t26.64\t37.39\t48.37\t55.56"},
     false, {"Seed"}, 
     {R"x(Seed)x", R"x(3)x", R"x(5)x", R"x(10)x", R"x(15)x", R"x(20)x", R"x(25)x"},
     {R"x(dimension Seed: 301 303 305 307)x", R"x(measure Seed: 301..307)x", R"x(measure 3: 3.91..4.79)x", R"x(measure 5: 9.52..11.37)x", R"x(measure 10: 26.64..30.21)x", R"x(measure 15: 37.39..44.4)x", R"x(measure 20: 48.37..55.26)x", R"x(measure 25: 55.56..63.2)x"},
     {R"x(Line 1 ("Seed", "3", "5", ...) was read as the column names, "Seed" lying over column 1, whose fields below are numbers, before numbers rising as the ages, times or doses of a wide table head its columns; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( Line 1, a word over numbers, read as names)x"},
    // readr's write_excel_csv2: a byte-order mark, ";" between the fields, decimal commas in the
    // names as in the values.
    {"ReadrWriteExcelCsv2OfAWideTableOfDNase",
     {"\xEF\xBB\xBFRun;0,04882812;0,1953125;0,390625;0,78125;1,5625;3,125;6,25;12,5",
      "1;0,0175;0,1215;0,2065;0,3755;0,6175;1,0355;1,5855;2,0185",
      "2;0,0485;0,1335;0,2075;0,3695;0,6065;1,0035;1,5105;1,9435",
      "3;0,0155;0,1205;0,1915;0,3385;0,5865;0,9725;1,4585;1,8925"},
     false, {"Run"}, 
     {R"x(Run)x", R"x(0,04882812)x", R"x(0,1953125)x", R"x(0,390625)x", R"x(0,78125)x", R"x(1,5625)x", R"x(3,125)x", R"x(6,25)x", R"x(12,5)x"},
     {R"x(dimension Run: 1 2 3)x", R"x(measure Run: 1..3)x", R"x(measure 0,04882812: 0.0155..0.0485)x", R"x(measure 0,1953125: 0.1205..0.1335)x", R"x(measure 0,390625: 0.1915..0.2075)x", R"x(measure 0,78125: 0.3385..0.3755)x", R"x(measure 1,5625: 0.5865..0.6175)x", R"x(measure 3,125: 0.9725..1.0355)x", R"x(measure 6,25: 1.4585..1.5855)x", R"x(measure 12,5: 1.8925..2.0185)x"},
     {R"x(Fields split at ";" (Semicolon); the lines hold "," (Comma) too, not taken as the delimiter)x", R"x(Line 1 ("Run", "0,04882812", "0,1953125", ...) was read as the column names, "Run" lying over column 1, whose fields below are numbers, before numbers rising as the ages, times or doses of a wide table head its columns; if it is a record, untick "Line 1 holds the column names" (--no-header))x", R"x(Column 2 ("0,04882812") writes its numbers with "," as the decimal mark: "0,0175" read as 0.0175)x", R"x(Column 3 ("0,1953125") writes its numbers with "," as the decimal mark: "0,1215" read as 0.1215)x", R"x(Column 4 ("0,390625") writes its numbers with "," as the decimal mark: "0,2065" read as 0.2065)x", R"x(Column 5 ("0,78125") writes its numbers with "," as the decimal mark: "0,3755" read as 0.3755)x", R"x(Column 6 ("1,5625") writes its numbers with "," as the decimal mark: "0,6175" read as 0.6175)x", R"x(Column 7 ("3,125") writes its numbers with "," as the decimal mark: "1,0355" read as 1.0355)x", R"x(Column 8 ("6,25") writes its numbers with "," as the decimal mark: "1,5855" read as 1.5855)x", R"x(Column 9 ("12,5") writes its numbers with "," as the decimal mark: "2,0185" read as 2.0185)x"},
     R"x( Split at Semicolon, not Comma; Line 1, a word over numbers, read as names; "0,0175" read as 0.0175, ...)x"},
    {"ReadrWriteCsvOfAQuantileTable",
     {"Species,5,25,50,75,95", "setosa,4.4,4.8,5,5.2,5.6", "versicolor,5.1,5.6,5.9,6.3,6.8",
      "virginica,5.6,6.2,6.5,6.9,7.7"},
     false, {}, 
     {R"x(Species)x", R"x(5)x", R"x(25)x", R"x(50)x", R"x(75)x", R"x(95)x"},
     {R"x(dimension Species: setosa versicolor virginica)x", R"x(measure 5: 4.4..5.6)x", R"x(measure 25: 4.8..6.2)x", R"x(measure 50: 5..6.5)x", R"x(measure 75: 5.2..6.9)x", R"x(measure 95: 5.6..7.7)x"},
     {R"x(Line 1 ("Species", "5", "25", ...) was read as the column names, its numbers rising from 0 to 100 evenly about 50, as percentiles head the columns of a quantile table; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( Line 1, percentiles, read as names)x"},
    {"FwriteOfACrossTable",
     {"clinic,1,2,3,4,5,6,7,8,24", "north,0,3,12,25,9,14,2,11,31", "south,2,7,1,6,18,4,10,3,17",
      "west,5,0,8,2,3,22,15,6,40"},
     false, {}, 
     {R"x(clinic)x", R"x(1)x", R"x(2)x", R"x(3)x", R"x(4)x", R"x(5)x", R"x(6)x", R"x(7)x", R"x(8)x", R"x(24)x"},
     {R"x(dimension clinic: north south west)x", R"x(measure 1: 0..5)x", R"x(measure 2: 0..7)x", R"x(measure 3: 1..12)x", R"x(measure 4: 2..25)x", R"x(measure 5: 3..18)x", R"x(measure 6: 4..22)x", R"x(measure 7: 2..15)x", R"x(measure 8: 3..11)x", R"x(measure 24: 17..40)x"},
     {R"x(Line 1 ("clinic", "1", "2", ...) was read as the column names, its whole numbers rising across 9 columns, as the classes of a cross table head them, and no record below rising so; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( Line 1, numbers rising, read as names)x"},
    // pandas' frame of numbered columns: before the label it is given (index=False), with its
    // index before them, and a word over a column of numbers after its index.
    {"PandasNumberedColumnsBeforeALabel",
     {"0,1,2,3,label", "5.1,3.5,1.4,0.2,setosa", "7.0,3.2,4.7,1.4,versicolor", "6.3,3.3,6.0,2.5,virginica",
      "4.9,3.0,1.4,0.2,setosa"},
     false, {}, 
     {R"x(0)x", R"x(1)x", R"x(2)x", R"x(3)x", R"x(label)x"},
     {R"x(dimension label: setosa versicolor virginica)x", R"x(measure 0: 4.9..7)x", R"x(measure 1: 3..3.5)x", R"x(measure 2: 1.4..6)x", R"x(measure 3: 0.2..2.5)x"},
     {R"x(Line 1 ("0", "1", "2", ...) was read as the column names, as pandas numbers the columns of a frame 0, 1, 2, ... before the columns it names, whose texts no field below writes; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( Line 1, a frame's numbered columns, read as names)x"},
    {"PandasIndexBeforeNumberedColumnsAndALabel",
     {",0,1,2,3,label", "0,5.1,3.5,1.4,0.2,setosa", "1,7.0,3.2,4.7,1.4,versicolor", "2,6.3,3.3,6.0,2.5,virginica"},
     false, {}, 
     {R"x(Column 1)x", R"x(0)x", R"x(1)x", R"x(2)x", R"x(3)x", R"x(label)x"},
     {R"x(dimension label: setosa versicolor virginica)x", R"x(measure Column 1: 0..2)x", R"x(measure 0: 5.1..7)x", R"x(measure 1: 3.2..3.5)x", R"x(measure 2: 1.4..6)x", R"x(measure 3: 0.2..2.5)x"},
     {R"x(Line 1 ("", "0", "1", ...) was read as the column names, as pandas numbers the columns of a frame 0, 1, 2, ... before the columns it names, whose texts no field below writes; if it is a record, untick "Line 1 holds the column names" (--no-header))x", R"x(Column 1 has no name in the header line: named "Column 1")x"},
     R"x( Line 1, a frame's numbered columns, read as names; 1 column named "Column 1")x"},
    {"PandasIndexBeforeAGroupOverNumbers",
     {",g,1,2,3,4", "0,1,5,3,3,3", "1,2,1,4,2,5", "2,1,2,2,4,1", "3,2,4,5,1,2"},
     false, {"g"}, 
     {R"x(Column 1)x", R"x(g)x", R"x(1)x", R"x(2)x", R"x(3)x", R"x(4)x"},
     {R"x(dimension g: 1 2)x", R"x(measure Column 1: 0..3)x", R"x(measure g: 1..2)x", R"x(measure 1: 1..5)x", R"x(measure 2: 2..5)x", R"x(measure 3: 1..4)x", R"x(measure 4: 1..5)x"},
     {R"x(Line 1 ("", "g", "1", ...) was read as the column names, "g" lying over column 2, whose fields below are numbers, before numbers rising as the ages, times or doses of a wide table head its columns; if it is a record, untick "Line 1 holds the column names" (--no-header))x", R"x(Column 1 has no name in the header line: named "Column 1")x"},
     R"x( Line 1, a word over numbers, read as names; 1 column named "Column 1")x"},
    // Records still: numbered as line 1 is and counting up alike below it; a record of growth
    // without names.
    {"RowsNumberedAsLine1BeforeALabel", {"0,1,2,3,x", "1,2,3,4,y", "2,3,4,5,z", "3,4,5,6,x"}, false, {}, 
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x", R"x(Column 4)x", R"x(Column 5)x"},
     {R"x(dimension Column 5: x y z)x", R"x(measure Column 1: 0..3)x", R"x(measure Column 2: 1..4)x", R"x(measure Column 3: 2..5)x", R"x(measure Column 4: 3..6)x"},
     {R"x(Line 1 ("0", "1", "2", ...) reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 5"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    {"AWideTableOfGrowthWithoutNames",
     {"1,30,58,87,115,120,142,145", "2,33,69,111,156,172,203,203", "3,30,51,75,108,115,139,140"},
     false, {"Column 1"}, 
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x", R"x(Column 4)x", R"x(Column 5)x", R"x(Column 6)x", R"x(Column 7)x", R"x(Column 8)x"},
     {R"x(dimension Column 1: 1 2 3)x", R"x(measure Column 1: 1..3)x", R"x(measure Column 2: 30..33)x", R"x(measure Column 3: 51..69)x", R"x(measure Column 4: 75..111)x", R"x(measure Column 5: 108..156)x", R"x(measure Column 6: 115..172)x", R"x(measure Column 7: 139..203)x", R"x(measure Column 8: 140..203)x"},
     {R"x(Line 1 holds numbers alone ("1", "30", "58", ...), so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 8"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    // A file without names whose first record's number is missing beside a text its column
    // writes again (pandas' header=False, Python's csv writer, sqlite's .headers off).
    {"AFirstRecordOfAMissingNumberBesideARepeatedText", {",apple", "1.5,pear", "2.5,apple", "3.5,fig"}, false, {}, 
     {R"x(Column 1)x", R"x(Column 2)x"},
     {R"x(dimension Column 2: apple pear fig)x", R"x(measure Column 1: 1.5..3.5)x"},
     {R"x(Line 1 ("", "apple") reads as a record, "apple" over a Character column being a value written again on other lines of it, not a name, and an empty field a missing value, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 2"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    {"SqliteHeadersOffOfAMissingNumberBesideRepeatedTexts",
     {"|apple|red", "1.5|pear|green", "2.5|apple|red", "0.5|fig|red"}, false, {}, 
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 2: apple pear fig)x", R"x(dimension Column 3: red green)x", R"x(measure Column 1: 0.5..2.5)x"},
     {R"x(Line 1 ("", "apple", "red") reads as a record, "apple" over a Character column being a value written again on other lines of it, not a name, and an empty field a missing value, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    {"CountsUnderIdColumnsWhoseTextsRepeat",
     {"Type,Treatment,5,10,20,40", "Quebec,nonchilled,12,30,22,41", "Quebec,chilled,8,25,31,18",
      "Mississippi,nonchilled,14,9,27,35", "Mississippi,chilled,6,19,11,24", "Quebec,nonchilled,10,28,24,38",
      "Mississippi,chilled,7,16,13,21"},
     false, {},
     {R"x(Type)x", R"x(Treatment)x", R"x(5)x", R"x(10)x", R"x(20)x", R"x(40)x"},
     {R"x(dimension Type: Quebec Mississippi)x", R"x(dimension Treatment: nonchilled chilled)x", R"x(measure 5: 6..14)x", R"x(measure 10: 9..30)x", R"x(measure 20: 11..31)x", R"x(measure 40: 18..41)x"},
     {R"x(Line 1 ("Type", "Treatment", "5", ...) was read as the column names, "Type" lying over column 1, whose texts repeat and never write it, though its fields over the Numeric columns read as numbers; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( Line 1, a text its column never writes, read as names)x"},
    {"QuantilesWithoutNamesATieInARow",
     {"6.5,7.2,7.6,8.1,8.8", "5.6,5.6,5.7,6,6.4", "4.3,4.8,5,5.2,5.8", "4.9,5.6,5.9,6.3,7", "4.9,6.225,6.5,6.9,7.9",
      "4.4,4.7,5.1,5.3,5.7", "5.2,5.8,6.1,6.5,7.2"},
     false, {"Column 1"},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x", R"x(Column 4)x", R"x(Column 5)x"},
     {R"x(dimension Column 1: 6.5 5.6 4.3 4.9 4.4 5.2)x", R"x(measure Column 1: 4.3..6.5)x", R"x(measure Column 2: 4.7..7.2)x", R"x(measure Column 3: 5..7.6)x", R"x(measure Column 4: 5.2..8.1)x", R"x(measure Column 5: 5.7..8.8)x"},
     {R"x(Line 1 holds numbers alone ("6.5", "7.2", "7.6", ...), so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 5"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    // A line of counts over a wide table's names: the id columns' names are words, the numbers
    // after them names as on line 1.
    {"ALineOfCountsOverAWideTable",
     {"31,5,,,,", "Plant,Type,95,175,250,350", "Qn1,Quebec,16,30.4,34.8,33.3", "Mc2,Mississippi,10,17.5,43.8,40",
      "Qn3,Quebec,13.7,23.9,24.9,18.8"},
     false, {}, {"Plant", "Type", "95", "175", "250", "350"},
     {"dimension Plant: Qn1 Mc2 Qn3", "dimension Type: Quebec Mississippi", "measure 95: 10..16", "measure 175: 17.5..30.4",
      "measure 250: 24.9..43.8", "measure 350: 18.8..40"},
     {R"x(Line 1, "31,5,,,,", is a line of counts above the names, line 2 naming the columns below it (numbers heading them, as said below): skipped, the names read from line 2)x",
      R"x(Line 2 ("Plant", "Type", "95", ...) was read as the column names, its numbers rising as frequencies, times, doses or percentiles head columns, "95" lying outside the values of column 3 and the records below not rising so; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( 1 line of counts skipped: names on line 2; Line 2, numbers rising, read as names)x"},
    // The signs weigh the whole file: a text written again after the sample, numbers quoted there.
    {"AnIdTextWrittenAgainAfterTheSample", anIdTextWrittenAgainAfterTheSample(), false, {},
     {"Column 1", "Column 2", "Column 3", "Column 4", "Column 5", "Column 6"},
     {"dimension Column 1: Ontario Quebec Mississippi", "dimension Column 2: chilled nonchilled", "measure Column 3: 2..14",
      "measure Column 4: 9..30", "measure Column 5: 11..31", "measure Column 6: 18..50"},
     {R"x(Line 1 ("Ontario", "chilled", "5", ...) reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 6"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    {"NumbersQuotedAgainAfterTheSample", numbersQuotedAgainAfterTheSample(), true, {}, {"Column 1", "Column 2", "Column 3"},
     {"dimension Column 1: x a b c", "measure Column 2: 1..8", "measure Column 3: 2..9"},
     {R"x(Line 1 ("x", "5", "7") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    // Miller writes a blank line and a new line of names where its records' keys change: each
    // block is read by its own names, a column it lacks missing, a name line 1 lacks a column of
    // its own; a blank line before a record is no block.
    {"BlocksOfNamesAsMillerWritesThem",
     {"Site,x,y", "Lyon,1,2.5", "", "Paris,3,4.5", "", "y,Site,x", "6.5,Nice,5", "", "Site,x,w", "Caen,7,zz"},
     false,
     {},
     {"Site", "x", "y", "w"},
     {"dimension Site: Lyon Paris Nice Caen", "dimension w: zz", "measure x: 1..7", "measure y: 2.5..6.5"},
     {R"x(2 lines after a blank line hold names of line 1 (first: line 6, "y", "Site", "x"), as a writer of several blocks of names writes one where its records' keys change: each starts a block, whose lines are read by its own names, no record)x",
      R"x(The block of names on line 9 lacks "y" of line 1 (the first block that lacks one): its lines' fields of it are missing)x",
      R"x(The block of names on line 9 names "w", which line 1 does not: a column of its own after line 1's, missing on the lines above its block)x"},
     " 2 lines of names start blocks"},
    // Miller's blocks that bring names line 1 lacks: each a column of its own, missing above.
    {"BlocksOfNamesThatBringNewNames",
     {"id,x,y", "a,1,2.5", "b,3,4.5", "", "id,p,q", "c,7,8.5", "d,9,10.5"},
     false,
     {},
     {"id", "x", "y", "p", "q"},
     {"dimension id: a b c d", "measure x: 1..3", "measure y: 2.5..4.5", "measure p: 7..9", "measure q: 8.5..10.5"},
     {R"x(1 line after a blank line holds names of line 1 (first: line 5, "id", "p", "q"), as a writer of several blocks of names writes one where its records' keys change: each starts a block, whose lines are read by its own names, no record)x",
      R"x(The block of names on line 5 lacks "x" of line 1 (the first block that lacks one): its lines' fields of it are missing)x",
      R"x(The block of names on line 5 names "p", which line 1 does not (the first of 2 such names): each is a column of its own after line 1's, missing on the lines above its block)x"},
     " 1 line of names starts a block"},
    // Names that are numbers (years), in another order, and a block lacking one of them.
    {"BlocksOfNamesThatAreNumbers",
     {"site,2021,2022,2023", "A,1,2,3", "B,4,5,6", "", "site,2023,2021,2022", "C,30,10,20", "", "site,2021,2023",
      "D,100,300"},
     false,
     {},
     {"site", "2021", "2022", "2023"},
     {"dimension site: A B C D", "measure 2021: 1..100", "measure 2022: 2..20", "measure 2023: 3..300"},
     {R"x(Line 1 ("site", "2021", "2022", ...) was read as the column names, its fields over the Numeric columns being years, as a wide table heads its columns; if it is a record, untick "Line 1 holds the column names" (--no-header))x",
      R"x(2 lines after a blank line hold names of line 1 (first: line 5, "site", "2023", "2021", "2022"), as a writer of several blocks of names writes one where its records' keys change: each starts a block, whose lines are read by its own names, no record)x",
      R"x(The block of names on line 8 lacks "2022" of line 1 (the first block that lacks one): its lines' fields of it are missing)x"},
     " 2 lines of names start blocks; Line 1, years, read as names"},
    // A block whose names are all new is read by them, not by place into line 1's columns.
    {"BlocksOfNamesAllNew",
     {"name,city,n", "Bob,Paris,3", "Ann,Rome,4", "", "product,color,qty", "pen,red,10", "cup,blue,20"},
     false,
     {},
     {"name", "city", "n", "product", "color", "qty"},
     {"dimension name: Bob Ann", "dimension city: Paris Rome", "dimension product: pen cup", "dimension color: red blue",
      "measure n: 3..4", "measure qty: 10..20"},
     {R"x(1 line after a blank line holds names (of line 1, or words alone that line 1 does not hold) (first: line 5, "product", "color", "qty"), as a writer of several blocks of names writes one where its records' keys change: each starts a block, whose lines are read by its own names, no record)x",
      R"x(The block of names on line 5 holds none of line 1's names, its fields all words (the first such block): its lines are read by them, not by their places under line 1's names)x",
      R"x(The block of names on line 5 names "product", which line 1 does not (the first of 3 such names): each is a column of its own after line 1's, missing on the lines above its block)x"},
     " 1 line of names starts a block"},
    // A block of new names after the sample's lines: its columns on every road.
    {"BlocksOfNewNamesAfterTheSample",
     [] {
       std::vector<std::string> lines{"Site,x"};
       for (int k = 0; k < 1200; ++k) lines.push_back("Lyon," + std::to_string(k % 7));
       lines.push_back("");
       lines.push_back("Site,w,x");
       for (int k = 0; k < 300; ++k) lines.push_back("Nice,2.5," + std::to_string(10 + k % 3));
       return lines;
     }(),
     false,
     {},
     {"Site", "x", "w"},
     {"dimension Site: Lyon Nice", "measure x: 0..12", "measure w: 2.5..2.5"},
     {R"x(1 line after a blank line holds names of line 1 (first: line 1,203, "Site", "w", "x"), as a writer of several blocks of names writes one where its records' keys change: each starts a block, whose lines are read by its own names, no record)x",
      R"x(The block of names on line 1,203 names "w", which line 1 does not: a column of its own after line 1's, missing on the lines above its block)x"},
     " 1 line of names starts a block"},
    // A block of names after the sample's lines, read side by side with the lines around it.
    {"BlocksOfNamesAfterTheSample",
     [] {
       std::vector<std::string> lines{"Site,x,y"};
       for (int k = 0; k < 1200; ++k) lines.push_back("Lyon," + std::to_string(k % 7) + ",1.5");
       lines.push_back("");
       lines.push_back("y,x,Site");
       for (int k = 0; k < 300; ++k) lines.push_back("2.5," + std::to_string(10 + k % 3) + ",Nice");
       return lines;
     }(),
     false,
     {},
     {"Site", "x", "y"},
     {"dimension Site: Lyon Nice", "measure x: 0..12", "measure y: 1.5..2.5"},
     {R"x(1 line after a blank line holds names of line 1 (first: line 1,203, "y", "x", "Site"), as a writer of several blocks of names writes one where its records' keys change: each starts a block, whose lines are read by its own names, no record)x"},
     " 1 line of names starts a block"},
    // sqlite3's -csv (its .headers off) and pandas' header=False of a table whose first record's
    // numbers are missing: an id written as the ids below it beside empty fields is that record.
    {"SqliteCsvOfAFirstRecordWithoutItsNumbers", {"s1,,", "s2,1.5,2.0", "s3,2.5,3.0", "s4,3.5,1.0"}, false, {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 1: s1 s2 s3 s4)x", R"x(measure Column 2: 1.5..3.5)x", R"x(measure Column 3: 1..3)x"},
     {R"x(Line 1 ("s1", "", "") reads as a record, "s1" over a Character column being written as its other texts are ("s2"), each once, as a record's id is, and its empty fields over columns of values missing values, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    {"PandasHeaderFalseSplitByTabsOfAFirstRecordWithoutItsNumbers", {"s1\t\t", "s2\t1.5\t2.0", "s3\t2.5\t3.0", "s4\t3.5\t1.0"}, false, {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 1: s1 s2 s3 s4)x", R"x(measure Column 2: 1.5..3.5)x", R"x(measure Column 3: 1..3)x"},
     {R"x(Line 1 ("s1", "", "") reads as a record, "s1" over a Character column being written as its other texts are ("s2"), each once, as a record's id is, and its empty fields over columns of values missing values, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    {"SemicolonsOfAFirstRecordWithoutItsNumbers", {"s1;;", "s2;1,5;2,0", "s3;2,5;3,0", "s4;3,5;1,0"}, false, {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 1: s1 s2 s3 s4)x", R"x(measure Column 2: 1.5..3.5)x", R"x(measure Column 3: 1..3)x"},
     {R"x(Line 1 ("s1", "", "") reads as a record, "s1" over a Character column being written as its other texts are ("s2"), each once, as a record's id is, and its empty fields over columns of values missing values, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
      R"x(Column 2 ("Column 2") writes its numbers with "," as the decimal mark: "1,5" read as 1.5)x",
      R"x(Column 3 ("Column 3") writes its numbers with "," as the decimal mark: "2,0" read as 2)x"},
     R"x( Line 1, a record: no line of names; "1,5" read as 1.5, ...)x"},
    {"EveryFieldQuotedOfAFirstRecordWithoutItsNumbers", {"\"s1\",\"\",\"\"", "\"s2\",\"1.5\",\"2.0\"", "\"s3\",\"2.5\",\"3.0\"", "\"s4\",\"3.5\",\"1.0\""}, true, {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 1: s1 s2 s3 s4)x", R"x(measure Column 2: 1.5..3.5)x", R"x(measure Column 3: 1..3)x"},
     {R"x(Line 1 ("s1", "", "") reads as a record, "s1" over a Character column being written as its other texts are ("s2"), each once, as a record's id is, and its empty fields over columns of values missing values, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    // Names without a value beside them, a field of which may be a value of its column: said.
    {"NamesOverIdsWrittenAsTheirFirstField", {"A,unknown", "B,12", "C,13", "D,14"}, false, {},
     {R"x(A)x", R"x(unknown)x"},
     {R"x(dimension A: B C D)x", R"x(measure unknown: 12..14)x"},
     {R"x(Line 1 ("A", "unknown") was read as the column names, though "A" over column 1 is written as its texts below are ("B"), each once, as a record's value would be; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( Line 1, names that may be a record)x"},
    {"NamesOneOfWhichItsColumnWritesAgain", {"Lyon,red,big", "Nice,blue,5", "Paris,red,7", "Rome,blue,8"}, false, {},
     {R"x(Lyon)x", R"x(red)x", R"x(big)x"},
     {R"x(dimension Lyon: Nice Paris Rome)x", R"x(dimension red: blue red)x", R"x(measure big: 5..8)x"},
     {R"x(Line 1 ("Lyon", "red", "big") was read as the column names, though "red" over column 2 is a value that column writes again on other lines, as a record would; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( Line 1, names that may be a record)x"},
    {"NamesEmptyOverColumnsOfValues", {"id,,", "s2,1.5,2.0", "s3,2.5,3.0"}, false, {},
     {R"x(id)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension id: s2 s3)x", R"x(measure Column 2: 1.5..2.5)x", R"x(measure Column 3: 2..3)x"},
     {R"x(Line 1 ("id", "", "") was read as the column names, though its field over column 2 is empty over values, as a record writes a missing one; if it is a record, untick "Line 1 holds the column names" (--no-header))x",
      R"x(Column 2 has no name in the header line: named "Column 2")x",
      R"x(Column 3 has no name in the header line: named "Column 3")x"},
     R"x( Line 1, names that may be a record; 2 columns named "Column 2", "Column 3")x"},
    // pandas' label index: a Series and a frame over their labels, pivot's reset_index over its
    // index, and R's write.csv(quote = FALSE) over its row numbers.
    {"PandasSeriesOfMeansOverItsLabels", {",0", "bill_length_mm,43.92", "bill_depth_mm,17.15", "flipper_length_mm,200.9"}, false, {},
     {R"x(Column 1)x", R"x(0)x"},
     {R"x(dimension Column 1: bill_length_mm bill_depth_mm flipper_length_mm)x", R"x(measure 0: 17.15..200.9)x"},
     {R"x(Line 1 ("", "0") was read as the column names, its empty first field lying over column 1's labels, each written once ("bill_length_mm" first), before numbers counting up from 0, as pandas heads a frame or a Series over its index or labels, and R's write.csv over its row names; if it is a record, untick "Line 1 holds the column names" (--no-header))x",
      R"x(Column 1 has no name in the header line: named "Column 1")x"},
     R"x( Line 1, a frame's numbered columns, read as names; 1 column named "Column 1")x"},
    {"PandasFrameOverGeneLabels", {",0,1", "geneA,0.25,1.75", "geneB,0.5,1.25", "geneC,0.75,2.5"}, false, {},
     {R"x(Column 1)x", R"x(0)x", R"x(1)x"},
     {R"x(dimension Column 1: geneA geneB geneC)x", R"x(measure 0: 0.25..0.75)x", R"x(measure 1: 1.25..2.5)x"},
     {R"x(Line 1 ("", "0", "1") was read as the column names, its empty first field lying over column 1's labels, each written once ("geneA" first), before numbers counting up from 0, as pandas heads a frame or a Series over its index or labels, and R's write.csv over its row names; if it is a record, untick "Line 1 holds the column names" (--no-header))x",
      R"x(Column 1 has no name in the header line: named "Column 1")x"},
     R"x( Line 1, a frame's numbered columns, read as names; 1 column named "Column 1")x"},
    {"PandasPivotResetIndexBeforeAColumnOfTexts", {",g,1,2,3,4", "0,a,5,3,3,3", "1,b,2,4,1,6", "2,c,7,1,2,2"}, false, {},
     {R"x(Column 1)x", R"x(g)x", R"x(1)x", R"x(2)x", R"x(3)x", R"x(4)x"},
     {R"x(dimension g: a b c)x", R"x(measure Column 1: 0..2)x", R"x(measure 1: 2..7)x", R"x(measure 2: 1..4)x", R"x(measure 3: 1..3)x", R"x(measure 4: 2..6)x"},
     {R"x(Line 1 ("", "g", "1", ...) was read as the column names, its empty first field lying over column 1 counting 0, 1, 2, ... before numbers counting up from 1, as pandas heads a frame or a Series over its index or labels, and R's write.csv over its row names; if it is a record, untick "Line 1 holds the column names" (--no-header))x",
      R"x(Column 1 has no name in the header line: named "Column 1")x"},
     R"x( Line 1, a frame's numbered columns, read as names; 1 column named "Column 1")x"},
    {"RWriteCsvUnquotedOverRowNumbers", {",g,1,2,3,4", "1,a,5,3,3,3", "2,b,2,4,1,6", "3,c,7,1,2,2"}, false, {},
     {R"x(Column 1)x", R"x(g)x", R"x(1)x", R"x(2)x", R"x(3)x", R"x(4)x"},
     {R"x(dimension g: a b c)x", R"x(measure Column 1: 1..3)x", R"x(measure 1: 2..7)x", R"x(measure 2: 1..4)x", R"x(measure 3: 1..3)x", R"x(measure 4: 2..6)x"},
     {R"x(Line 1 ("", "g", "1", ...) was read as the column names, its empty first field lying over column 1 counting 1, 2, 3, ... before numbers counting up from 1, as pandas heads a frame or a Series over its index or labels, and R's write.csv over its row names; if it is a record, untick "Line 1 holds the column names" (--no-header))x",
      R"x(Column 1 has no name in the header line: named "Column 1")x"},
     R"x( Line 1, a frame's numbered columns, read as names; 1 column named "Column 1")x"},
    // An expression matrix as readr and fwrite write it: samples named by numbers led by zeros
    // (and words), or by ids that do not rise.
    {"ExpressionMatrixOfZeroLedSampleNames", {"probe,01005,01010,LAL5", "1000_at,5.3,6.1,7.2", "1001_at,4.1,3.2,5.5", "1002_f_at,8.2,7.7,6.6"}, false, {},
     {R"x(probe)x", R"x(01005)x", R"x(01010)x", R"x(LAL5)x"},
     {R"x(dimension probe: 1000_at 1001_at 1002_f_at)x", R"x(measure 01005: 4.1..8.2)x", R"x(measure 01010: 3.2..7.7)x", R"x(measure LAL5: 5.5..7.2)x"},
     {R"x(Line 1 ("probe", "01005", "01010", ...) was read as the column names, "01005" over column 2 being written with a zero before its digits, as no number below it is and as samples and codes are named; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( Line 1, numbers led by zeros, read as names)x"},
    {"ExpressionMatrixOfSampleIdsThatDoNotRise", {"probe,2034,1011,5023,3307", "1000_at,5.3,6.1,7.2,4.4", "1001_at,4.1,3.2,5.5,6.6", "1002_f_at,8.2,7.7,6.6,5.1"}, false, {},
     {R"x(probe)x", R"x(2034)x", R"x(1011)x", R"x(5023)x", R"x(3307)x"},
     {R"x(dimension probe: 1000_at 1001_at 1002_f_at)x", R"x(measure 2034: 4.1..8.2)x", R"x(measure 1011: 3.2..7.7)x", R"x(measure 5023: 5.5..7.2)x", R"x(measure 3307: 4.4..6.6)x"},
     {R"x(Line 1 ("probe", "2034", "1011", ...) was read as the column names, "probe" over column 1 being written as none of its texts below are, and each of its whole numbers lying outside its column's values, as the ids of samples head their columns; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
     R"x( Line 1, ids over values, read as names)x"},
    // Whole numbers of 1000 to 2999 among their columns' values: counts and years of a record.
    {"CountsInTheRangeOfYearsAmongTheirValues", {"North,1500,1800", "South,1200,1650", "East,900,1300"}, false, {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 1: North South East)x", R"x(measure Column 2: 900..1500)x", R"x(measure Column 3: 1300..1800)x"},
     {R"x(Line 1 ("North", "1500", "1800") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    {"YearsAsValuesAmongTheirValues", {"Lyon,2019,2021", "Nice,2015,2018", "Paris,2011,2012"}, false, {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 1: Lyon Nice Paris)x", R"x(measure Column 2: 2011..2019)x", R"x(measure Column 3: 2012..2021)x"},
     {R"x(Line 1 ("Lyon", "2019", "2021") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    {"AnIdBesideATextOnceAndMissingNumbers", {"s1,Lyon,,", "s2,Nice,1.5,2.0", "s3,Paris,2.5,3.0", "s4,Rome,3.5,1.0"}, false, {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x", R"x(Column 4)x"},
     {R"x(dimension Column 1: s1 s2 s3 s4)x", R"x(dimension Column 2: Lyon Nice Paris Rome)x", R"x(measure Column 3: 1.5..3.5)x", R"x(measure Column 4: 1..3)x"},
     {R"x(Line 1 ("s1", "Lyon", "", ...) reads as a record, "s1" over a Character column being written as its other texts are ("s2"), each once, as a record's id is, and its empty fields over columns of values missing values, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 4"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    {"ANumberOfTheRangeOfYearsAmongItsColumnsValues", {"2434,9", "1200,a", "3300,b", "1800,c"}, false, {},
     {R"x(Column 1)x", R"x(Column 2)x"},
     {R"x(dimension Column 2: 9 a b c)x", R"x(measure Column 1: 1200..3300)x"},
     {R"x(Line 1 holds numbers alone ("2434", "9"), so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 2"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
};

// Dates as real files write them. Each date is checked through its label, the date as the cube
// holds it (a text that gave no date is no label, it is missing). The forms read are said
// wherever a text was not read as a date.
const std::string kFormsRead =
    "the dates read are yyyy-mm-dd, yyyy/mm/dd, yyyy.mm.dd, yyyymmdd, m/d/yyyy and m/d/yy (d/m/yyyy and d/m/yy "
    "in a column that needs the day first, yy/m/d and yy-m-d in one that needs the year first), a two-digit year "
    "being one of 1930 to 2029, each with or without a time of day";

// 1,099 data lines of a date column (the sample's 1,000 and more) beside "rain": the dates
// cycle through `dates`, and the lines in `odd` hold their own text instead.
std::vector<std::string> datesBeyondTheSample(const std::vector<std::string>& dates,
                                              const std::vector<std::pair<int, std::string>>& odd) {
  std::vector<std::string> lines{"when,rain"};
  for (int line = 2; line <= 1100; ++line) {
    std::string when = dates[size_t(line) % dates.size()];
    for (const auto& [at, text] : odd)
      if (at == line) when = text;
    lines.push_back(when + "," + std::to_string(line % 2 + 1));
  }
  return lines;
}

const LayoutCase kDateCases[] = {
    // A year first writes four digits of it, whatever follows it.
    {"YearFirstWithSlashesWritesNoTwoDigitYear",
     {"when,rain", "2019/03/14,1", "2019/12/01,2"},
     false,
     {},
     {"when", "rain"},
     {"dimension when: 20190314 20191201", "measure when: 0.2022831..0.9166667", "measure rain: 1..2"},
     {},
     ""},
    // 1/2/2019 is the 1st of February: 20/3/2019 reads only day first, and every text reads so.
    {"DayFirstDates",
     {"when,rain", "1/2/2019,1", "20/3/2019,2", "1/1/2019,3", "12/1/2019,4"},
     false,
     {},
     {"when", "rain"},
     {"dimension when: 20190201 20190320 20190101 20190112", "measure when: 0..0.2187215",
      "measure rain: 1..4"},
     {R"x("when" (column 1): "20/3/2019" (line 3) reads only as day, month, year, and no date of the column reads only month first: the column is read day first (d/m/yyyy); if its dates are written otherwise, choose "year, month, day" or "month, day, year" for it in the Variables window (--date-order when=ymd or when=mdy))x"},
     R"x( "when" read day first)x"},
    {"DayFirstTwoDigitYears",
     {"when;rain", "13/1/19;1", "1/2/19;2"},
     false,
     {},
     {"when", "rain"},
     {"dimension when: 20190113 20190201", "measure when: 0.03287671..0.08333334", "measure rain: 1..2"},
     {R"x("when" (column 1): "13/1/19" (line 2) reads as day, month, year and not month first (13 January 2019 day first, 19 January 2013 year first), and no date of the column reads only month first: the column is read day first (d/m/yyyy); if its dates are written otherwise, choose "year, month, day" or "month, day, year" for it in the Variables window (--date-order when=ymd or when=mdy))x",
      R"x(2 dates of "when" write their year in two digits (first: "13/1/19", line 2, read as 2019): a two-digit year is one of 1930 to 2029)x"},
     R"x( "when" read day first; two-digit years)x"},
    // 2/28/2019 reads only month first: the column stays month first, and the text that reads
    // only day first is no date, said with its line.
    {"MonthFirstKeptWhenATextReadsOnlySo",
     {"when,rain", "1/2/2019,1", "20/3/2019,2", "2/28/2019,3", "1/1/2019,4", "13/13/2019,5"},
     false,
     {},
     {"when", "rain"},
     {"dimension when: 20190102 20190228 20190101", "measure when: 0..0.1573059", "measure rain: 1..5"},
     {R"x(2 values of "when" are no date (first: line 3, column 1, "20/3/2019"): stored as missing; )x" + kFormsRead},
     " 2 texts no date"},
    {"TwoDigitYearsFrom1930To2029",
     {"when,rain", "1/1/85,1", "12/31/29,2", "6/15/30,3", "2/29/00,4"},
     false,
     {},
     {"when", "rain"},
     {"dimension when: 19850101 20291231 19300615 20000229", "measure when: 0.4550228..99.99886", "measure rain: 1..4"},
     {R"x(4 dates of "when" write their year in two digits (first: "1/1/85", line 2), read as 1930 to 2029, the latest after this year: a two-digit year is one of 1930 to 2029)x"},
     " two-digit years"},
    {"DatesWithATimeOfDay",
     {"when,rain", "2019-01-01 10:00:00,1", "2019-01-02,2", "2019-01-03T23:59:59.5Z,3", "1/4/2019 9:30 PM,4"},
     false,
     {},
     {"when", "rain"},
     {"dimension when: 20190101 20190102 20190103 20190104", "measure when: 0..0.008219178",
      "measure rain: 1..4"},
     {R"x(3 values of "when" give a time of day other than midnight after the date (first: line 2, column 1, "2019-01-01 10:00:00"): each is read as its date, the time dropped)x"},
     " times of day dropped"},
    // ISO 8601's basic date and time, as a house-sales table writes it: read as dates, the time
    // dropped as of any date and said where it is not midnight (line 3 alone); one that is no day
    // (31 February) is no date, said.
    {"BasicDateTimes",
     {"id,date,price", "1,20141013T000000,221900", "2,20141209T103000,538000", "3,20150225T000000,180000",
      "4,20150231T000000,1"},
     false,
     {},
     {"id", "date", "price"},
     {"dimension date: 20141013 20141209 20150225", "measure id: 1..4", "measure date: 0.7828767..1.149087",
      "measure price: 1..538000"},
     {R"x(1 value of "date" is no date (first: line 5, column 2, "20150231T000000"): stored as missing; )x" + kFormsRead,
      R"x(1 value of "date" gives a time of day other than midnight after the date (first: line 3, column 2, "20141209T103000"): each is read as its date, the time dropped)x"},
     " 1 text no date; times of day dropped"},
    // Day, month and year joined by dots are no form read: the column is text, and says why.
    {"DatesOfAFormNotRead",
     {"when,rain", "31.12.2019,1", "1.1.2020,2", "2.1.2020,3"},
     false,
     {},
     {"when", "rain"},
     {"dimension when: 31.12.2019 1.1.2020 2.1.2020", "measure rain: 1..3"},
     {R"x("when" (column 1): "31.12.2019" (line 2) looks like a date but is read as text: )x" + kFormsRead},
     R"x( "when" read as text, not dates)x"},
    // NA counts neither way: 13/3/2019 still decides, and 1/4/2019 is the 1st of April.
    {"DayFirstBesideNA",
     {"when,rain", "13/3/2019,1", "NA,2", "1/4/2019,3"},
     false,
     {},
     {"when", "rain"},
     {"dimension when: 20190313 20190401", "measure when: 0.1995434..0.25", "measure rain: 1..3"},
     // NA writes a missing date: said as NA's kin, not as a text that is no date.
     {R"x(1 value of "when" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 3, column 1, "NA"): stored as missing)x",
      R"x("when" (column 1): "13/3/2019" (line 2) reads only as day, month, year, and no date of the column reads only month first: the column is read day first (d/m/yyyy); if its dates are written otherwise, choose "year, month, day" or "month, day, year" for it in the Variables window (--date-order when=ymd or when=mdy))x"},
     R"x( 1 NA text in a Date field; "when" read day first)x"},
    // A monthly series dated the 1st: every date reads either way, and is read month first.
    {"MonthlyDatesThatReadEitherWay",
     {"date,v", "1/1/1959,1", "1/2/1959,2", "1/3/1959,3"},
     false,
     {},
     {"date", "v"},
     {"dimension date: 19590101 19590102 19590103", "measure date: 0..0.005479452", "measure v: 1..3"},
     {R"x(every date of "date" reads either way: read month first, 1/2/1959 as 2 January 1959; if its dates are written day first, choose "day, month, year" for it in the Variables window (--date-order date=dmy))x"},
     R"x( "date" read month first)x"},
    {"TwoDigitYearsSaid",
     {"when,rain", "3/14/25,1", "3/15/25,2"},
     false,
     {},
     {"when", "rain"},
     {"dimension when: 20250314 20250315", "measure when: 0.2022831..0.2050228", "measure rain: 1..2"},
     {R"x(2 dates of "when" write their year in two digits (first: "3/14/25", line 2, read as 2025): a two-digit year is one of 1930 to 2029)x"},
     " two-digit years"},
    // LibreOffice Calc's Japanese short date writes the two-digit year first (19/1/31 is 31
    // January 2019), its Canadian French one with dashes: 85/3/14 and 13/1/5 read only so, and
    // every date reads so, which decides the column.
    {"ShortDatesYearFirst",
     {"when;rain", "19/1/31;1", "20/10/29;2", "85/3/14;3", "13/1/5;4"},
     false,
     {},
     {"when", "rain"},
     {"dimension when: 20190131 20201029 19850314 20130105", "measure when: 0.2022831..35.82671", "measure rain: 1..4"},
     {R"x("when" (column 1): "85/3/14" (line 4) reads only as year, month, day, and every date of the column reads so: the column is read year first (yy/m/d); if its dates are written otherwise, choose "day, month, year" or "month, day, year" for it in the Variables window (--date-order when=dmy or when=mdy))x",
      R"x(4 dates of "when" write their year in two digits (first: "19/1/31", line 2, read as 2019): a two-digit year is one of 1930 to 2029)x"},
     R"x( "when" read year first; two-digit years)x"},
    {"ShortDatesYearFirstWithDashes",
     {"when;rain", "19-1-31;1", "20-10-29;2", "21-3-14;3"},
     false,
     {},
     {"when", "rain"},
     {"dimension when: 20190131 20201029 20210314", "measure when: 0.08219178..2.202283", "measure rain: 1..3"},
     {R"x("when" (column 1): "19-1-31" (line 2) reads only as year, month, day, and every date of the column reads so: the column is read year first (yy-m-d); if its dates are written otherwise, choose "day, month, year" or "month, day, year" for it in the Variables window (--date-order when=dmy or when=mdy))x",
      R"x(3 dates of "when" write their year in two digits (first: "19-1-31", line 2, read as 2019): a two-digit year is one of 1930 to 2029)x"},
     R"x( "when" read year first; two-digit years)x"},
    // Short dates that read year first and day first alike, none only year first, whose first
    // numbers take as many values as their last: nothing proves the year first, so the column is
    // read day first, said with what the other reading makes of the first, never as the only one.
    {"ShortDatesYearFirstNotProven",
     {"when;rain", "19/1/31;1", "20/10/29;2", "21/3/14;3"},
     false,
     {},
     {"when", "rain"},
     {"dimension when: 19310119 20291020 20140321", "measure when: 0.04931507..98.80206", "measure rain: 1..3"},
     {R"x("when" (column 1): every date reads as year, month, day and as day, month, year, none only one way (first: "19/1/31", line 2: 31 January 2019 year first, 19 January 1931 day first); its first and its last numbers take 3 values each, which tells neither: the column is read day first (d/m/yy); where the year comes first, write it with four digits; if its dates are written otherwise, choose "year, month, day" or "month, day, year" for it in the Variables window (--date-order when=ymd or when=mdy))x",
      R"x(3 dates of "when" write their year in two digits (first: "19/1/31", line 2), read as 1931 to 2029, the latest after this year: a two-digit year is one of 1930 to 2029)x"},
     R"x( "when" read day first; two-digit years)x"},
    // A year first that a date beside it does not read so (1/2/2019) decides nothing: the column
    // stays month first, and the date that reads only year first is no date, said.
    {"ShortDateYearFirstBesideMonthFirst",
     {"when,rain", "85/3/14,1", "1/13/2019,2", "3/14/2019,3"},
     false,
     {},
     {"when", "rain"},
     {"dimension when: 20190113 20190314", "measure when: 0.03287671..0.2022831", "measure rain: 1..3"},
     {R"x(1 value of "when" is no date (first: line 2, column 1, "85/3/14"): stored as missing; )x" + kFormsRead},
     " 1 text no date"},
    // Two-digit years read as years after this one (birth dates of 13 to 27): the note names the
    // latest, not a harmless first.
    {"TwoDigitYearsAfterThisYear",
     {"born,n", "3/25/13,1", "4/16/27,2", "12/31/20,3"},
     false,
     {},
     {"born", "n"},
     {"dimension born: 20130325 20270416 20201231", "measure born: 0.2324201..14.2911", "measure n: 1..3"},
     {R"x(3 dates of "born" write their year in two digits (first: "3/25/13", line 2), read as 2013 to 2027, the latest after this year: a two-digit year is one of 1930 to 2029)x"},
     " two-digit years"},
    // sqlite3 quotes a text that holds a blank: one date-time among bare days is the day its
    // twins are, its time dropped and said, with Remove Quotes off as on.
    {"AQuotedDateTimeAmongBareDays",
     {"id,when,x", "1,2021-12-30,2", R"x(2,"2021-12-31 10:30:00",3)x", "3,2021-12-29,4"},
     false,
     {},
     {"id", "when", "x"},
     {"dimension when: 20211230 20211231 20211229", "measure id: 1..3", "measure when: 0.993379..0.9988585",
      "measure x: 2..4"},
     {R"x(1 value of "when" gives a time of day other than midnight after the date (first: line 3, column 2, "2021-12-31 10:30:00"): each is read as its date, the time dropped)x"},
     " times of day dropped"},
    // SAS's DATETIME writes its time straight after the day's colon: a form not read, said as its
    // DATE form is.
    {"SasDateTimesSaid",
     {"id,when,x", "1,01JAN2020:00:00:00,2", "2,15MAR2021:10:30:00,3"},
     false,
     {},
     {"id", "when", "x"},
     {"dimension when: 01JAN2020:00:00:00 15MAR2021:10:30:00", "measure id: 1..2", "measure x: 2..3"},
     {R"x("when" (column 2): "01JAN2020:00:00:00" (line 2) looks like a date but is read as text: )x" + kFormsRead},
     R"x( "when" read as text, not dates)x"},
    {"AYearOfOneDigit",
     {"when,rain", "2019-01-01,1", "2019-01-02,2", "1/1/0,3"},
     false,
     {},
     {"when", "rain"},
     {"dimension when: 20190101 20190102", "measure when: 0..0.002739726", "measure rain: 1..3"},
     {R"x(1 value of "when" is no date (first: line 4, column 1, "1/1/0"): stored as missing; )x" + kFormsRead},
     " 1 text no date"},
    // A text that is no date and an NA after the sample's lines: counted apart, each with its
    // line and text, by W4 as by the build.
    {"NoDateAndNAAfterTheSample",
     datesBeyondTheSample({"2019-01-01", "2019-01-02", "2019-01-03"}, {{1050, "soon"}, {1060, "NA"}}),
     false,
     {},
     {"when", "rain"},
     {"dimension when: 20190103 20190101 20190102", "measure when: 0..0.005479452", "measure rain: 1..2"},
     {R"x(1 value of "when" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 1,060, column 1, "NA"): stored as missing)x",
      R"x(1 value of "when" is no date (first: line 1,050, column 1, "soon"): stored as missing; )x" + kFormsRead},
     R"x( 1 NA text in a Date field; 1 text no date)x"},
    // Day-first dates and one typed month first after the sample: the column is read day first,
    // and the typo is no date, said with its line and text.
    {"DayFirstWithAMonthFirstTypoAfterTheSample",
     datesBeyondTheSample({"13/1/2019", "14/1/2019", "1/2/2019"}, {{1050, "2/13/2019"}}),
     false,
     {},
     {"when", "rain"},
     {"dimension when: 20190201 20190113 20190114", "measure when: 0.03287671..0.08333334", "measure rain: 1..2"},
     {R"x("when" (column 1): 731 dates read only as day, month, year (first: "13/1/2019", line 3) and 1 reads only month first (first: "2/13/2019", line 1,050): the column is read day first (d/m/yyyy), as most of its dates prove, and that date is no date, stored as missing; if its dates are written otherwise, choose "year, month, day" or "month, day, year" for it in the Variables window (--date-order when=ymd or when=mdy))x",
      R"x(1 value of "when" is no date (first: line 1,050, column 1, "2/13/2019"): stored as missing; )x" + kFormsRead},
     R"x( "when" read day first; 1 text no date)x"},
    // Too few dates to make a Date column: the text that looks like one is said.
    {"AYearOfOneDigitInAColumnOfText",
     {"when,rain", "2019-01-01,1", "1/1/0,2"},
     false,
     {},
     {"when", "rain"},
     {"dimension when: 2019-01-01 1/1/0", "measure rain: 1..2"},
     {R"x("when" (column 1): "1/1/0" (line 3) looks like a date but is read as text: )x" + kFormsRead},
     R"x( "when" read as text, not dates)x"},
    // polars' dateFormat "%y/%m/%d" and Calc's short dates in Japanese, Chinese or Korean: every
    // date reads day first too, none only one way; its first numbers (the years) take two values
    // and its last (the days) five, as a column's years and days do: read year first, said with
    // the other reading.
    {"ShortDatesYearFirstBySpread",
     {"when,rain", "19/01/31,1", "19/02/14,2", "19/03/07,3", "20/02/29,4", "20/06/18,5"},
     false,
     {},
     {"when", "rain"},
     {"dimension when: 20190131 20190214 20190307 20200229 20200618", "measure when: 0.08219178..1.463242", "measure rain: 1..5"},
     {R"x("when" (column 1): every date reads as year, month, day and as day, month, year, none only one way (first: "19/01/31", line 2: 31 January 2019 year first, 19 January 1931 day first); its first numbers take 2 values and its last 5, as a column's years and its days do: the column is read year first (yy/m/d); if its dates are written otherwise, choose "day, month, year" or "month, day, year" for it in the Variables window (--date-order when=dmy or when=mdy))x",
      R"x(5 dates of "when" write their year in two digits (first: "19/01/31", line 2, read as 2019): a two-digit year is one of 1930 to 2029)x"},
     R"x( "when" read year first; two-digit years)x"},
    // d/m/yy dates whose years are few and days many, every one reading year first too: read day
    // first, said with what the year first would make of the first.
    {"ShortDatesDayFirstBySpread",
     {"when,rain", "14/03/19,1", "28/03/19,2", "05/04/19,3", "19/04/20,4"},
     false,
     {},
     {"when", "rain"},
     {"dimension when: 20190314 20190328 20190405 20200419", "measure when: 0.2022831..1.299315", "measure rain: 1..4"},
     {R"x("when" (column 1): every date reads as year, month, day and as day, month, year, none only one way (first: "14/03/19", line 2: 19 March 2014 year first, 14 March 2019 day first); its first numbers take 4 values and its last 2, as a column's days and its years do: the column is read day first (d/m/yy); where the year comes first, write it with four digits; if its dates are written otherwise, choose "year, month, day" or "month, day, year" for it in the Variables window (--date-order when=ymd or when=mdy))x",
      R"x(4 dates of "when" write their year in two digits (first: "14/03/19", line 2, read as 2019): a two-digit year is one of 1930 to 2029)x"},
     R"x( "when" read day first; two-digit years)x"},
    // A series on the first of each month written d/m/yy: its first numbers take one value and
    // its last two, fewer than its months, which year first would make two days of each month of
    // one year: not read year first.
    {"ShortDatesOnTheFirstOfEachMonth",
     {"when,rain", "01/01/19,1", "01/02/19,2", "01/03/19,3", "01/01/20,4", "01/02/20,5", "01/03/20,6"},
     false,
     {},
     {"when", "rain"},
     {"dimension when: 20190101 20190102 20190103 20200101 20200102 20200103", "measure when: 0..1.005479",
      "measure rain: 1..6"},
     {R"x(every date of "when" reads either way: read month first, 01/02/19 as 2 January 2019; if its dates are written day first, choose "day, month, year" for it in the Variables window (--date-order when=dmy))x",
      R"x(6 dates of "when" write their year in two digits (first: "01/01/19", line 2, read as 2019): a two-digit year is one of 1930 to 2029)x"},
     R"x( "when" read month first; two-digit years)x"},
    // So on the 25th: read day first as its days prove, said with the year-first reading.
    {"ShortDatesOnThe25thOfEachMonth",
     {"when,rain", "25/01/19,1", "25/02/19,2", "25/03/19,3", "25/01/20,4", "25/02/20,5", "25/03/20,6"},
     false,
     {},
     {"when", "rain"},
     {"dimension when: 20190125 20190225 20190325 20200125 20200225 20200325", "measure when: 0.06575342..1.23242",
      "measure rain: 1..6"},
     {R"x("when" (column 1): every date reads as year, month, day and as day, month, year, none only one way (first: "25/01/19", line 2: 19 January 2025 year first, 25 January 2019 day first); its first numbers take 1 value and its last 2, fewer than the 3 of its months, as a series on one day of each month writes its days and its years: the column is read day first (d/m/yy); where the year comes first, write it with four digits; if its dates are written otherwise, choose "year, month, day" or "month, day, year" for it in the Variables window (--date-order when=ymd or when=mdy))x",
      R"x(6 dates of "when" write their year in two digits (first: "25/01/19", line 2, read as 2019): a two-digit year is one of 1930 to 2029)x"},
     R"x( "when" read day first; two-digit years)x"},
    // Unpadded short dates year first whose first date of one digit comes after the sample's
    // lines: the first lines decide as the whole file does.
    {"ShortDatesYearFirstProvenAfterTheSample",
     datesBeyondTheSample({"18/10/12", "18/11/25", "19/2/14"}, {{1050, "19/3/5"}}),
     false,
     {},
     {"when", "rain"},
     {"dimension when: 20190214 20181012 20181125 20190305", "measure when: 0.780137..1.177626", "measure rain: 1..2"},
     {R"x("when" (column 1): "19/3/5" (line 1,050) reads only as year, month, day, and every date of the column reads so: the column is read year first (yy/m/d); if its dates are written otherwise, choose "day, month, year" or "month, day, year" for it in the Variables window (--date-order when=dmy or when=mdy))x",
      R"x(1,099 dates of "when" write their year in two digits (first: "19/2/14", line 2, read as 2019): a two-digit year is one of 1930 to 2029)x"},
     R"x( "when" read year first; two-digit years)x"},
};


// Numbers and dates in a notation not read: the column is text, and the build says which text
// and why, with Remove Quotes where that reads it.
std::string readAsText(const char* column, const char* text, const char* why) {
  return std::string(column) + ": " + text + " " + why +
         ": most texts of the column are numbers or dates, and it is read as text";
}

// A file whose column `name` holds `before` on the sample's 1,000 data lines and `after` on the
// 1,500 lines after them: what is said of the column is the whole file's answer, not the sample's.
std::vector<std::string> aColumnThatChangesAfterTheSample(const std::string& name, const std::string& before,
                                                          const std::string& after) {
  std::vector<std::string> lines{"Town," + name + ",Rain"};
  lines.insert(lines.end(), 1000, "A," + before + ",1");
  lines.insert(lines.end(), 1500, "B," + after + ",2");
  return lines;
}

std::vector<std::string> joinedLines(std::vector<std::string> a, const std::vector<std::string>& b,
                                     const std::vector<std::string>& c) {
  a.insert(a.end(), b.begin(), b.end());
  a.insert(a.end(), c.begin(), c.end());
  return a;
}

// The ids of a table, longer than a double's digits: each one a value of its own.
const LayoutCase kValueCases[] = {
    // Ids of 17 digits made a dimension are labelled as written, not in exponent form.
    {"SeventeenDigitIdsAsWritten",
     {"id,v", "12345678901234567,1", "12345678901234568,2"},
     false,
     {"id"},
     {"id", "v"},
     {"dimension id: 12345678901234567 12345678901234568", "measure id: 1.234568E+16..1.234568E+16",
      "measure v: 1..2"},
     {R"x(2 values of "id" have more digits than single precision holds (first: line 2, column 1, "12345678901234567"): stored rounded in the measure, where numbers that differ only in those digits (long ids) become one value; a dimension of the column keeps each number as written)x"},
     " 2 numbers rounded to single precision"},
    // Numbers that differ only past single precision's digits become one value of the measure.
    {"ValuesMadeOneInSinglePrecision",
     {"Group,y", "A,1000000000000.4", "A,1000000000000.3", "B,1000000000000.5", "B,1000000000000.6"},
     false,
     {},
     {"Group", "y"},
     {"dimension Group: A B", "measure y: 1E+12..1E+12"},
     {R"x("y" (column 2): its numbers differ only in digits single precision does not hold (1000000000000.4 and 1000000000000.3 are two of them): all are stored as one value, 999999995904)x"},
     R"x( "y" all one value in single precision)x"},
    // The same number on every line of the file's first blocks, the one that differs in a later
    // block: the blocks' parts tell it as one read would.
    {"ValuesMadeOneAcrossBlocks",
     joinedLines({"Group,y"}, std::vector<std::string>(40, "A,1000000000000.4"), {"B,1000000000000.6"}),
     false,
     {},
     {"Group", "y"},
     {"dimension Group: A B", "measure y: 1E+12..1E+12"},
     {R"x("y" (column 2): its numbers differ only in digits single precision does not hold (1000000000000.4 and 1000000000000.6 are two of them): all are stored as one value, 999999995904)x"},
     R"x( "y" all one value in single precision)x"},
    // Blanks at the ends of a text are cut, in quotes too: where that makes two written texts
    // one label, the build says it with the first pair; a trailing blank outside quotes too.
    {"BlanksCutMakeTwoTextsOne",
     {"name,v", R"x(" lead",1)x", R"x("lead",2)x", R"x("b",3)x", "b ,4", "c,5"},
     true,
     {},
     {"name", "v"},
     {"dimension name: lead b c", "measure v: 1..5"},
     {R"x(2 values of "name" were written with blanks at the start or end and became one with a text written otherwise (first: line 2, column 1, " lead" and "lead", both read as "lead"): blanks at the start and end of a text are removed, in quotes too, so that texts that differ only in them are one value)x"},
     R"x( 2 texts of "name" made one by blanks cut)x"},
    // The text without blanks in the file's first blocks, the one with them in a later one; two
    // texts with blanks that differ, and no text without them.
    {"BlanksCutAcrossBlocks",
     joinedLines({"name,v"}, std::vector<std::string>(40, "lead,1"), {R"x(" lead",2)x", R"x("b ",3)x", R"x(" b",4)x"}),
     true,
     {},
     {"name", "v"},
     {"dimension name: lead b", "measure v: 1..4"},
     {R"x(3 values of "name" were written with blanks at the start or end and became one with a text written otherwise (first: line 42, column 1, " lead" and "lead", both read as "lead"): blanks at the start and end of a text are removed, in quotes too, so that texts that differ only in them are one value)x"},
     R"x( 3 texts of "name" made one by blanks cut)x"},
    // The text with blanks in the sample, the one without them 1,100 lines further: the read of
    // the whole file finds it after the sample as the build does.
    {"BlanksCutPastTheSample",
     joinedLines({"name,v", R"x(" lead",1)x"}, std::vector<std::string>(1100, "b,2"), {"lead,3"}),
     true,
     {},
     {"name", "v"},
     {"dimension name: lead b", "measure v: 1..3"},
     {R"x(1 value of "name" was written with blanks at the start or end and became one with a text written otherwise (first: line 2, column 1, " lead" and "lead", both read as "lead"): blanks at the start and end of a text are removed, in quotes too, so that texts that differ only in them are one value)x"},
     R"x( 1 text of "name" made one by blanks cut)x"},
    // Every text written with the same blanks (", " between fields), or quotes kept: no two
    // written texts are one label, nothing to say.
    {"BlanksCutAlikeSayNothing",
     {"k, name, q", "1, a, \" a\"", "2, b, \"a\"", "3, a, \"a\""},
     false,
     {},
     {"k", "name", "q"},
     {"dimension name: a b", R"x(dimension q: " a" "a")x", "measure k: 1..3"},
     {textsQuotesKeptSaid(2, 3, R"x(" a")x")},
     " Quotes kept: tick Remove Quotes"},
    // A "|" in a name of the header alone ("P>|t|") is no delimiter a line holds: not named.
    {"APipeInAHeaderNameAlone",
     {"term,coef,P>|t|", "x,1.5,0.01", "y,2.5,0.02"},
     false,
     {},
     {"term", "coef", "P>|t|"},
     {"dimension term: x y", "measure coef: 1.5..2.5", "measure P>|t|: 0.01..0.02"},
     {},
     ""},
    // A number beyond single precision in a file of decimal commas: the range is why it is no
    // value, not its point.
    {"ANumberBeyondSinglesAmongDecimalCommas",
     {"k;v", "a;3.4e38", "b;1,5", "c;2,5"},
     false,
     {},
     {"k", "v"},
     {"dimension k: a b c", "measure v: 1.5..2.5"},
     {R"x(Column 2 ("v") writes its numbers with "," as the decimal mark: "1,5" read as 1.5)x",
      R"x(1 value of "v" is no number a cube can hold (first: line 2, column 2, "3.4e38"): stored as invalid)x"},
     R"x( "1,5" read as 1.5; 1 invalid number "3.4e38" on line 2)x"},
    // Numbers that one double holds alike are one number: nothing to say.
    {"OneNumberWrittenTwoWays",
     {"Group,y", "A,1000000000000.5", "B,1000000000000.50"},
     false,
     {},
     {"Group", "y"},
     {"dimension Group: A B", "measure y: 1E+12..1E+12"},
     {R"x(2 values of "y" have more digits than single precision holds (first: line 2, column 2, "1000000000000.5"): stored rounded in the measure, where numbers that differ only in those digits (long ids) become one value; a dimension of the column keeps each number as written)x"},
     " 2 numbers rounded to single precision"},
    {"LongIdsStayApart",
     {"id,v", "1234567890123456789,1", "1234567890123456788,2", "1.50,3", "01.5,4", "1.5,5", "100000001,6",
      "100000002,7", "1e-5,8"},
     false,
     {"id"},
     {"id", "v"},
     {"dimension id: 1234567890123456789 1234567890123456788 1.5 100000001 100000002 1E-05",
      "measure id: 1E-05..1.234568E+18", "measure v: 1..8"},
     {R"x(4 values of "id" have more digits than single precision holds (first: line 2, column 1, "1234567890123456789"): stored rounded in the measure, where numbers that differ only in those digits (long ids) become one value; a dimension of the column keeps each number as written)x"},
     " 4 numbers rounded to single precision"},
    // NA and its kin are counted apart from texts that are no number, each with its first line;
    // Inf counts as a number in the guess and is stored invalid.
    {"NAsKinApartFromTextsThatAreNoNumber",
     {"Town,Rain", "A,NA", "B,12abc", "C,.", "D,-", "E,1.5", "F,2", "G,3", "H,1e39", "I,Inf", "J,-Inf"},
     false,
     {},
     {"Town", "Rain"},
     {"dimension Town: A B C D E F G H I J", "measure Rain: 1.5..3"},
     {R"x(2 values of "Rain" are no number a cube can hold (first: line 3, column 2, "12abc"): stored as invalid)x",
      R"x(3 values of "Rain" are )x" "NA or its kin (NA, NaN, N/A, NULL, #N/A, \\N, \".\", \"-\")" R"x( (first: line 2, column 2, "NA"): stored as invalid)x",
      R"x(2 values of "Rain" are infinite (first: line 10, column 2, "Inf"): a cube holds no infinity, stored as invalid)x"},
     R"x( 2 invalid numbers, first "12abc" on line 3; 3 NA texts in Numeric fields; 2 infinities)x"},
    // Stata's dots in most lines: a measure still.
    {"StataDotsInMostLines",
     {"Town,Rain", "A,.", "B,.", "C,.", "D,2.5"},
     false,
     {},
     {"Town", "Rain"},
     {"dimension Town: A B C D", "measure Rain: 2.5..2.5"},
     {R"x(3 values of "Rain" are )x" "NA or its kin (NA, NaN, N/A, NULL, #N/A, \\N, \".\", \"-\")" R"x( (first: line 2, column 2, "."): stored as invalid)x"},
     " 3 NA texts in Numeric fields"},
    {"AColumnOfNAAlone",
     {"Town,Note,Rain", "A,NA,1", "B,,2"},
     false,
     {},
     {"Town", "Note", "Rain"},
     {"dimension Town: A B", "measure Note: 3.4E+38..-3.4E+38", "measure Rain: 1..2"},
     {R"x(Column 2 ("Note") holds no value but NA and its kin (first: line 2, "NA"): read as Numeric)x",
      R"x(1 value of "Note" is )x" "NA or its kin (NA, NaN, N/A, NULL, #N/A, \\N, \".\", \"-\")" R"x( (first: line 2, column 2, "NA"): stored as invalid)x"},
     R"x( No value in the file: "Note"; 1 NA text in a Numeric field)x"},
    {"RecordsWithoutAValue",
     {"Town;Rain;Wind", "A;1;2", ";;", "B;3;4", " ; ; "},
     false,
     {},
     {"Town", "Rain", "Wind"},
     {"dimension Town: A B", "measure Rain: 1..3", "measure Wind: 2..4"},
     {"2 lines have no value in any field (first: line 3): each is a record whose every value is missing"},
     " 2 records without values"},
    {"NumbersTooNearZeroForASingle",
     {"Town,x", "A,1e-46", "B,1e-300", "C,1e-40", "D,2", "E,1e-400"},
     false,
     {},
     {"Town", "x"},
     {"dimension Town: A B C D E", "measure x: 0..2"},
     {R"x(4 values of "x" are nearer to zero than single precision holds (first: line 2, column 2, "1e-46"): stored as 0, or rounded to fewer digits)x"},
     " 4 numbers too near 0"},
    {"AFirstLineThatReadsAsARecord",
     {R"x(Paris,2.5,3)x", R"x(Lyon,1.5,4)x", R"x(Nice,0.5,5)x"},
     false,
     {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 1: Paris Lyon Nice)x", R"x(measure Column 2: 0.5..2.5)x", R"x(measure Column 3: 3..5)x"},
     {R"x(Line 1 ("Paris", "2.5", "3") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    // Files without a header line whose first record holds what no name does: NA's kin and
    // empty fields count neither way, a repeated value is still a value, and four-digit numbers
    // beside others are numbers.
    {"AFirstRecordWithNA",
     {R"x(Paris,NA,3)x", R"x(Lyon,1.5,4)x", R"x(Nice,0.5,5)x"},
     false,
     {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 1: Paris Lyon Nice)x", R"x(measure Column 2: 0.5..1.5)x", R"x(measure Column 3: 3..5)x"},
     {R"x(Line 1 ("Paris", "NA", "3") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x", R"x(1 value of "Column 2" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 1, column 2, "NA"): stored as invalid)x"},
     R"x( Line 1, a record: no line of names; 1 NA text in a Numeric field)x"},
    // 20 records of results, the first with NaN among its numbers: said with its first fields,
    // and the cube holds all 20.
    {"AFirstRecordWithNaNAmongNumbers",
     statisticsResults(),
     false,
     {R"x(Column 1)x"},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x", R"x(Column 4)x"},
     {R"x(dimension Column 1: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20)x", R"x(measure Column 1: 1..20)x", R"x(measure Column 2: 2.5..20.5)x", R"x(measure Column 3: 0.0453..0.9)x", R"x(measure Column 4: -20..1.02)x"},
     {R"x(Line 1 ("1", "NaN", "0.0453", ...) reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 4"; if it holds the names, tick "Line 1 holds the column names" (--header))x", R"x(1 value of "Column 2" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 1, column 2, "NaN"): stored as invalid)x"},
     R"x( Line 1, a record: no line of names; 1 NA text in a Numeric field)x"},
    // A date over a column of dates counts for a record as a number over numbers does.
    {"AFirstRecordOfADateAndNA",
     {R"x(2019-01-02,NA)x", R"x(2019-01-03,5)x", R"x(2019-01-04,6)x"},
     false,
     {},
     {R"x(Column 1)x", R"x(Column 2)x"},
     {R"x(dimension Column 1: 20190102 20190103 20190104)x", R"x(measure Column 1: 0.002739726..0.008219178)x", R"x(measure Column 2: 5..6)x"},
     {R"x(Line 1 ("2019-01-02", "NA") reads as a record, its fields over the Date columns being dates, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 2"; if it holds the names, tick "Line 1 holds the column names" (--header))x", R"x(1 value of "Column 2" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 1, column 2, "NA"): stored as invalid)x"},
     R"x( Line 1, a record: no line of names; 1 NA text in a Numeric field)x"},
    // A ";" save whose numbers write decimal commas: "0,5" over such a column is a number.
    {"AFirstRecordWithADecimalComma",
     {R"x(Lyon;0,5;3)x", R"x(Paris;1,5;4)x", R"x(Nice;2,5;5)x"},
     false,
     {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 1: Lyon Paris Nice)x", R"x(measure Column 2: 0.5..2.5)x", R"x(measure Column 3: 3..5)x"},
     {R"x(Line 1 ("Lyon", "0,5", "3") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x", R"x(Column 2 ("Column 2") writes its numbers with "," as the decimal mark: "0,5" read as 0.5)x"},
     R"x( Line 1, a record: no line of names; "0,5" read as 0.5)x"},
    {"AFirstRecordWithAnEmptyFieldAndADot",
     {R"x(Paris,,.,3)x", R"x(Lyon,1.5,2,4)x", R"x(Nice,0.5,.,5)x"},
     false,
     {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x", R"x(Column 4)x"},
     {R"x(dimension Column 1: Paris Lyon Nice)x", R"x(measure Column 2: 0.5..1.5)x", R"x(measure Column 3: 2..2)x", R"x(measure Column 4: 3..5)x"},
     {R"x(Line 1 ("Paris", "", ".", ...) reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 4"; if it holds the names, tick "Line 1 holds the column names" (--header))x", R"x(2 values of "Column 3" are NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 1, column 3, "."): stored as invalid)x"},
     R"x( Line 1, a record: no line of names; 2 NA texts in Numeric fields)x"},
    {"AFirstRecordThatRepeatsAValue",
     {R"x(A,1,1,127,0)x", R"x(B,2,0,130,1)x", R"x(C,3,1,125,0)x"},
     false,
     {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x", R"x(Column 4)x", R"x(Column 5)x"},
     {R"x(dimension Column 1: A B C)x", R"x(measure Column 2: 1..3)x", R"x(measure Column 3: 0..1)x", R"x(measure Column 4: 125..130)x", R"x(measure Column 5: 0..1)x"},
     {R"x(Line 1 ("A", "1", "1", ...) reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 5"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    {"AFirstRecordOfFourDigitNumbers",
     {R"x(Lyon,2019,4312)x", R"x(Paris,2020,21000)x", R"x(Nice,2021,3400)x"},
     false,
     {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 1: Lyon Paris Nice)x", R"x(measure Column 2: 2019..2021)x", R"x(measure Column 3: 3400..21000)x"},
     {R"x(Line 1 ("Lyon", "2019", "4312") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    // Line 1 judged by the reading the rest of the file decides for each column: the column's own
    // mark for a missing number ("?", as UCI's files write it) counts neither way, Inf over
    // numbers is a number, and so is a number grouped in the file's marks that no other line of
    // its column groups.
    {"AFirstRecordWithTheColumnsMissingMark",
     {R"x(1,?,a)x", R"x(2,5,b)x", R"x(3,?,c)x", R"x(4,?,d)x", R"x(5,7,e)x"},
     false,
     {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 3: a b c d e)x", R"x(measure Column 1: 1..5)x", R"x(measure Column 2: 5..7)x"},
     {R"x(Line 1 ("1", "?", "a") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x", R"x(3 values of "Column 2" are "?", the column's one mark beside its numbers, read as its mark for a missing number (first: line 1, column 2): stored as missing)x"},
     R"x( Line 1, a record: no line of names; 3 "?" marks missing)x"},
    {"AFirstRecordWithMinusInf",
     {R"x(1,-Inf,a)x", R"x(2,5,b)x", R"x(3,6,c)x", R"x(4,7,d)x"},
     false,
     {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 3: a b c d)x", R"x(measure Column 1: 1..4)x", R"x(measure Column 2: 5..7)x"},
     {R"x(Line 1 ("1", "-Inf", "a") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x", R"x(1 value of "Column 2" is infinite (first: line 1, column 2, "-Inf"): a cube holds no infinity, stored as invalid)x"},
     R"x( Line 1, a record: no line of names; 1 infinity)x"},
    {"AFirstRecordWithAGroupedDecimalComma",
     {R"x(a;1.234,5)x", R"x(b;2,5)x", R"x(c;3,75)x"},
     false,
     {},
     {R"x(Column 1)x", R"x(Column 2)x"},
     {R"x(dimension Column 1: a b c)x", R"x(measure Column 2: 2.5..1234.5)x"},
     {R"x(Line 1 ("a", "1.234,5") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 2"; if it holds the names, tick "Line 1 holds the column names" (--header))x", R"x(Column 2 ("Column 2") writes its numbers with "." between groups of three digits and "," as the decimal mark: "1.234,5" read as 1234.5)x"},
     R"x( Line 1, a record: no line of names; "1.234,5" read as 1234.5)x"},
    {"AFirstRecordGroupedInTheFilesMarks",
     {R"x(a;1.234,5;0,5)x", R"x(b;7;1,5)x", R"x(c;12;2,5)x"},
     false,
     {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 1: a b c)x", R"x(measure Column 2: 7..1234.5)x", R"x(measure Column 3: 0.5..2.5)x"},
     {R"x(Line 1 ("a", "1.234,5", "0,5") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x", R"x(Column 2 ("Column 2") writes its numbers with "." between groups of three digits and "," as the decimal mark: "1.234,5" read as 1234.5)x", R"x(Column 3 ("Column 3") writes its numbers with "," as the decimal mark: "0,5" read as 0.5)x"},
     R"x( Line 1, a record: no line of names; "1.234,5" read as 1234.5, ...)x"},
    // pandas quotes its na_rep where it quotes every field that is no number: "?" in quotes is
    // the column's mark as well.
    {"AFirstRecordWithAQuotedMissingMark",
     {R"x("a","?",1)x", R"x("b",2.5,2)x", R"x("c","?",3)x", R"x("d","?",4)x"},
     false,
     {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 1: "a" "b" "c" "d")x", R"x(measure Column 2: 2.5..2.5)x", R"x(measure Column 3: 1..4)x"},
     {R"x(Line 1 ("a", "?", "1") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x", textsQuotesKeptNoNamesSaid(1, 1, R"x("a")x"), R"x(3 values of "Column 2" are "?", the column's one mark beside its numbers, read as its mark for a missing number (first: line 1, column 2): stored as missing)x"},
     R"x( Line 1, a record: no line of names; 3 "?" marks missing; Quotes kept: tick Remove Quotes)x"},
    // A Swiss save groups by an apostrophe, which the import reads in no column: no name is so.
    {"AFirstRecordGroupedByAnApostrophe",
     {R"x(a;1'234.50;1)x", R"x(b;12.50;2)x", R"x(c;3.75;3)x"},
     false,
     {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 1: a b c)x", R"x(measure Column 2: 3.75..12.5)x", R"x(measure Column 3: 1..3)x"},
     {R"x(Line 1 ("a", "1'234.50", "1") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x", R"x(1 value of "Column 2" is no number a cube can hold (first: line 1, column 2, "1'234.50"): stored as invalid; it is a number with "'" between groups of its digits, which is not read)x"},
     R"x( Line 1, a record: no line of names; 1 invalid number "1'234.50" on line 1)x"},
    // Line 1 judged as any other line: a field over a Numeric or Date column that is a value
    // written otherwise, as no name is ("?", "*", "n.a.", a number as accounts write it, "?" for
    // a date), counts neither way, and the line is record 1; the build names the field as it
    // names it on line 3. A "?" written once more below it is then the column's missing mark.
    {"AFirstRecordWithAMarkTheColumnWritesOnceMore",
     {"1,?,a", "2,5,b", "3,?,c", "4,6,d"},
     false,
     {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 3: a b c d)x", R"x(measure Column 1: 1..4)x", R"x(measure Column 2: 5..6)x"},
     {R"x(Line 1 ("1", "?", "a") reads as a record, its fields over the Numeric columns being numbers, and "?" a value written otherwise, not a name, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x", R"x(2 values of "Column 2" are "?", the column's one mark beside its numbers, read as its mark for a missing number (first: line 1, column 2): stored as missing)x"},
     R"x( Line 1, a record: no line of names; 2 "?" marks missing)x"},
    {"AFirstRecordWithTheColumnsOnlyQuestionMark",
     {"1,?,5.1,a", "2,3,4.2,b", "3,4,2.2,c", "4,5,1.1,d", "5,6,0.5,e"},
     false,
     {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x", R"x(Column 4)x"},
     {R"x(dimension Column 4: a b c d e)x", R"x(measure Column 1: 1..5)x", R"x(measure Column 2: 3..6)x", R"x(measure Column 3: 0.5..5.1)x"},
     {R"x(Line 1 ("1", "?", "5.1", ...) reads as a record, its fields over the Numeric columns being numbers, and "?" a value written otherwise, not a name, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 4"; if it holds the names, tick "Line 1 holds the column names" (--header))x", R"x(1 value of "Column 2" is no number a cube can hold (first: line 1, column 2, "?"): stored as invalid)x"},
     R"x( Line 1, a record: no line of names; 1 invalid number "?" on line 1)x"},
    {"AFirstRecordWithAStar",
     {"a,*,1", "b,2.5,2", "c,3.5,3"},
     false,
     {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 1: a b c)x", R"x(measure Column 2: 2.5..3.5)x", R"x(measure Column 3: 1..3)x"},
     {R"x(Line 1 ("a", "*", "1") reads as a record, its fields over the Numeric columns being numbers, and "*" a value written otherwise, not a name, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x", R"x(1 value of "Column 2" is no number a cube can hold (first: line 1, column 2, "*"): stored as invalid)x"},
     R"x( Line 1, a record: no line of names; 1 invalid number "*" on line 1)x"},
    {"AFirstRecordWithNotAvailableDotted",
     {"a;n.a.;1,5", "b;2,5;2,5", "c;3,5;3,5"},
     false,
     {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 1: a b c)x", R"x(measure Column 2: 2.5..3.5)x", R"x(measure Column 3: 1.5..3.5)x"},
     {R"x(Line 1 ("a", "n.a.", "1,5") reads as a record, its fields over the Numeric columns being numbers, and "n.a." a value written otherwise, not a name, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x", R"x(Column 2 ("Column 2") writes its numbers with "," as the decimal mark: "2,5" read as 2.5)x", R"x(Column 3 ("Column 3") writes its numbers with "," as the decimal mark: "1,5" read as 1.5)x", R"x(1 value of "Column 2" is no number a cube can hold (first: line 1, column 2, "n.a."): stored as invalid)x"},
     R"x( Line 1, a record: no line of names; "2,5" read as 2.5, ...; 1 invalid number "n.a." on line 1)x"},
    {"AFirstRecordWithANegativeInParentheses",
     {"a\t(1234)\t1", "b\t56\t2", "c\t7.5\t3"},
     false,
     {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 1: a b c)x", R"x(measure Column 2: 7.5..56)x", R"x(measure Column 3: 1..3)x"},
     {R"x(Line 1 ("a", "(1234)", "1") reads as a record, its fields over the Numeric columns being numbers, and "(1234)" a value written otherwise, not a name, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x", R"x(1 value of "Column 2" is no number a cube can hold (first: line 1, column 2, "(1234)"): stored as invalid; it is a number in parentheses, as accounts write a negative one, which is not read)x"},
     R"x( Line 1, a record: no line of names; 1 invalid number "(1234)" on line 1)x"},
    {"AFirstRecordWithItsMinusAfterIt",
     {"a;1.234,50-;1", "b;12,50;2", "c;3,75;3"},
     false,
     {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 1: a b c)x", R"x(measure Column 2: 3.75..12.5)x", R"x(measure Column 3: 1..3)x"},
     {R"x(Line 1 ("a", "1.234,50-", "1") reads as a record, its fields over the Numeric columns being numbers, and "1.234,50-" a value written otherwise, not a name, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x", R"x(Column 2 ("Column 2") writes its numbers with "," as the decimal mark: "12,50" read as 12.5)x", R"x(1 value of "Column 2" is no number a cube can hold (first: line 1, column 2, "1.234,50-"): stored as invalid; it is a number with its minus sign after it, which is not read)x"},
     R"x( Line 1, a record: no line of names; "12,50" read as 12.5; 1 invalid number "1.234,50-" on line 1)x"},
    {"AFirstRecordWithAMissingDate",
     {"?,1.5", "2019-03-01,2.5", "2019-03-02,3.5"},
     false,
     {},
     {R"x(Column 1)x", R"x(Column 2)x"},
     {R"x(dimension Column 1: 20190301 20190302)x", R"x(measure Column 1: 0.1666667..0.1694064)x", R"x(measure Column 2: 1.5..3.5)x"},
     {R"x(Line 1 ("?", "1.5") reads as a record, its fields over the Numeric columns being numbers, and "?" a value written otherwise, not a name, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 2"; if it holds the names, tick "Line 1 holds the column names" (--header))x", R"x(1 value of "Column 1" is no date (first: line 1, column 1, "?"): stored as missing; the dates read are yyyy-mm-dd, yyyy/mm/dd, yyyy.mm.dd, yyyymmdd, m/d/yyyy and m/d/yy (d/m/yyyy and d/m/yy in a column that needs the day first, yy/m/d and yy-m-d in one that needs the year first), a two-digit year being one of 1930 to 2029, each with or without a time of day)x"},
     R"x( Line 1, a record: no line of names; 1 text no date)x"},
    // Words over the columns of numbers are names, a mark beside them changing nothing; so are
    // two numbers beside a text, as often a record ("Lyon,0,1") as a count.
    {"AHeaderOfWordsBesideAMark", {"Town,%,Rain", "A,1,2", "B,3,4"}, false, {}, {"Town", "%", "Rain"},
     {"dimension Town: A B", "measure %: 1..3", "measure Rain: 2..4"}, {}, ""},
    {"ARecordOfTwoNumbersCountingUp",
     {"Lyon,0,1", "Nice,2,5", "Metz,4,9"},
     false,
     {},
     {R"x(Column 1)x", R"x(Column 2)x", R"x(Column 3)x"},
     {R"x(dimension Column 1: Lyon Nice Metz)x", R"x(measure Column 2: 0..4)x", R"x(measure Column 3: 1..9)x"},
     {R"x(Line 1 ("Lyon", "0", "1") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    // One column: named "Column 1" alone.
    {"AFirstRecordOfOneColumn",
     {"1", "5", "9"},
     false,
     {"Column 1"},
     {R"x(Column 1)x"},
     {R"x(dimension Column 1: 1 5 9)x", R"x(measure Column 1: 1..9)x"},
     {R"x(Line 1 holds numbers alone ("1"), so the file is read as having no line of names: line 1 is its first record, and its column is named "Column 1"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Line 1, a record: no line of names)x"},
    {"PercentsReadAsText",
     {"Town,Share,Rain", "A,12.5%,1", "B,3%,2", "C,40 %,3"},
     false,
     {},
     {"Town", "Share", "Rain"},
     {"dimension Town: A B C", "dimension Share: 12.5% 3% 40 %", "measure Rain: 1..3"},
     {readAsText(R"x("Share" (column 2))x", R"x("12.5%" (line 2))x", "is a number with a percent sign, which is not read")},
     R"x( "Share" read as text, not numbers)x"},
    {"CurrencyReadAsText",
     {"Town;Price;Rain", "A;$1,234.50;1", "B;$1.50;2", "C;-$3;3"},
     false,
     {},
     {"Town", "Price", "Rain"},
     {"dimension Town: A B C", "dimension Price: $1,234.50 $1.50 -$3", "measure Rain: 1..3"},
     {readAsText(R"x("Price" (column 2))x", R"x("$1,234.50" (line 2))x", "is a number with a currency sign, which is not read")},
     R"x( "Price" read as text, not numbers)x"},
    {"NegativesInParenthesesReadAsText",
     {"Item\tNet\tRain", "A\t(1234)\t1", "B\t56\t2", "C\t(7.5)\t3"},
     false,
     {},
     {"Item", "Net", "Rain"},
     {"dimension Item: A B C", "dimension Net: (1234) 56 (7.5)", "measure Rain: 1..3"},
     {readAsText(R"x("Net" (column 2))x", R"x("(1234)" (line 2))x", "is a number in parentheses, as accounts write a negative one, which is not read")},
     R"x( "Net" read as text, not numbers)x"},
    {"AnEnDashAsMinusReadAsText",
     {"Item,Net,Rain", "A,\u20133.5,1", "B,\u20132,2", "C,4,3"},
     false,
     {},
     {"Item", "Net", "Rain"},
     {"dimension Item: A B C", "dimension Net: \u20133.5 \u20132 4", "measure Rain: 1..3"},
     {readAsText(R"x("Net" (column 2))x", "\"\u20133.5\" (line 2)", "is a number after a dash in place of the minus sign, which is not read")},
     R"x( "Net" read as text, not numbers)x"},
    // Numbers with whatever stands around or between their digits set aside (a sign after them,
    // a minus sign, blanks or apostrophes between groups, a currency code, groups of two, a
    // Fortran exponent): the column stays text and is said with its first such value and line.
    {"SwissApostrophesReadAsText",
     {"Town,Price,Rain", "A,1'234.50,1", "B,2'000.00,2", "C,999.00,3"},
     false,
     {},
     {"Town", "Price", "Rain"},
     {"dimension Town: A B C", "dimension Price: 1'234.50 2'000.00 999.00", "measure Rain: 1..3"},
     {readAsText(R"x("Price" (column 2))x", R"x("1'234.50" (line 2))x", R"x(is a number with "'" between groups of its digits, which is not read)x")},
     R"x( "Price" read as text, not numbers)x"},
    // A French save groups by blanks beside its decimal comma: read as numbers in a ";" file,
    // said with the first so grouped, whatever value comes first (a small one is written
    // without a blank).
    {"FrenchBlanksReadAsNumbers",
     {"Town;Price;Rain", "A;1 234,50;1", "B;2 000,00;2", "C;12,5;3"},
     false,
     {},
     {"Town", "Price", "Rain"},
     {"dimension Town: A B C", "measure Price: 12.5..2000", "measure Rain: 1..3"},
     {R"x(Column 2 ("Price") writes its numbers with blanks (spaces, no-break or narrow no-break spaces) between groups of three digits and "," as the decimal mark: "1 234,50" read as 1234.5)x"},
     R"x( "1 234,50" read as 1234.5)x"},
    {"FrenchNoBreakSpacesReadAsNumbers",
     {"Town;Price;Rain", "A;1\u00A0234,50;1", "B;2\u202F000,00;2", "C;12,5;3"},
     false,
     {},
     {"Town", "Price", "Rain"},
     {"dimension Town: A B C", "measure Price: 12.5..2000", "measure Rain: 1..3"},
     {"Column 2 (\"Price\") writes its numbers with blanks (spaces, no-break or narrow no-break spaces) between groups of three digits and \",\" as the decimal mark: \"1\u00A0234,50\" read as 1234.5"},
     " \"1\u00A0234,50\" read as 1234.5"},
    {"FrenchThousandsFirstSmallNoBreakSpace",
     {"Item;Amount", "a;965,09", "b;-32\u00A0204,65", "c;18\u00A0061,58", "d;1\u00A0500,00"},
     false,
     {},
     {"Item", "Amount"},
     {"dimension Item: a b c d", "measure Amount: -32204.65..18061.58"},
     {"Column 2 (\"Amount\") writes its numbers with blanks (spaces, no-break or narrow no-break spaces) between groups of three digits and \",\" as the decimal mark: \"-32\u00A0204,65\" read as -32204.65"},
     " \"-32\u00A0204,65\" read as -32204.65"},
    {"FrenchThousandsFirstSmallNarrowNoBreakSpace",
     {"Item;Amount", "a;965,09", "b;-32\u202F204,65", "c;18\u202F061,58", "d;1\u202F500,00"},
     false,
     {},
     {"Item", "Amount"},
     {"dimension Item: a b c d", "measure Amount: -32204.65..18061.58"},
     {"Column 2 (\"Amount\") writes its numbers with blanks (spaces, no-break or narrow no-break spaces) between groups of three digits and \",\" as the decimal mark: \"-32<U+202F>204,65\" read as -32204.65"},
     " \"-32<U+202F>204,65\" read as -32204.65"},
    {"FrenchThousandsFirstSmallBlank",
     {"Item\tAmount", "a\t965,09", "b\t-32 204,65", "c\t18 061,58", "d\t1 500,00"},
     false,
     {},
     {"Item", "Amount"},
     {"dimension Item: a b c d", "measure Amount: -32204.65..18061.58"},
     {R"x(Column 2 ("Amount") writes its numbers with blanks (spaces, no-break or narrow no-break spaces) between groups of three digits and "," as the decimal mark: "-32 204,65" read as -32204.65)x"},
     R"x( "-32 204,65" read as -32204.65)x"},
    // Made a dimension, each number is labelled by its value, its blanks gone.
    {"FrenchThousandsAsADimension",
     {"Item;Amount", "a;965,09", "b;-32\u00A0204,65", "c;18\u202F061,58", "d;1 500,00", "e;1500"},
     false,
     {"Amount"},
     {"Item", "Amount"},
     {"dimension Item: a b c d e", "dimension Amount: 965.09 -32204.65 18061.58 1500",
      "measure Amount: -32204.65..18061.58"},
     {"Column 2 (\"Amount\") writes its numbers with blanks (spaces, no-break or narrow no-break spaces) between groups of three digits and \",\" as the decimal mark: \"-32\u00A0204,65\" read as -32204.65"},
     " \"-32\u00A0204,65\" read as -32204.65"},
    // The same saved in Windows-1252, its no-break space the byte 0xA0.
    {"FrenchThousandsFirstSmallWindows1252",
     {"Item;Amount", "a;965,09", "b;-32\xA0" "204,65", "c;18\xA0" "061,58", "d;1\xA0" "500,00"},
     false,
     {},
     {"Item", "Amount"},
     {"dimension Item: a b c d", "measure Amount: -32204.65..18061.58"},
     {"Column 2 (\"Amount\") writes its numbers with blanks (spaces, no-break or narrow no-break spaces) between groups of three digits and \",\" as the decimal mark: \"-32\u00A0204,65\" read as -32204.65",
      "The file is read as Windows-1252, the code page of Western Windows: its letters beyond ASCII are not UTF-8 "
      "(first: line 3, \"-32\u00A0204,65\"); a file saved in another code page, as DOS programs save, reads with "
      "other letters: save it as UTF-8"},
     " \"-32\u00A0204,65\" read as -32204.65; file read as Windows-1252"},
    // Grouped by blanks where the file's decimal mark is the point: not read, said whatever
    // value comes first.
    {"BlankGroupsBesideDecimalPointsReadAsText",
     {"Item|Amount|Rain", "a|965.09|1", "b|32 204.65|2", "c|18 061.58|3", "d|1 500.00|4"},
     false,
     {},
     {"Item", "Amount", "Rain"},
     {"dimension Item: a b c d", "dimension Amount: 965.09 32 204.65 18 061.58 1 500.00", "measure Rain: 1..4"},
     {readAsText(R"x("Amount" (column 2))x", R"x("32 204.65" (line 3))x", "is a number with blanks between groups of its digits, which is not read")},
     R"x( "Amount" read as text, not numbers)x"},
    // Values below a laboratory's limit and units typed into cells: text, said with the first
    // and why.
    {"ComparisonMarksReadAsText",
     {"Site,Lead,Rain", "a,<0.5,1", "b,>100,2", "c,<0.5,3", "d,~5,4", "e,12,5"},
     false,
     {},
     {"Site", "Lead", "Rain"},
     {"dimension Site: a b c d e", "dimension Lead: <0.5 >100 ~5 12", "measure Rain: 1..5"},
     {readAsText(R"x("Lead" (column 2))x", R"x("<0.5" (line 2))x", R"x(is a number after the comparison mark "<", which is not read)x")},
     R"x( "Lead" read as text, not numbers)x"},
    {"UnitsReadAsText",
     {"Site;Dose;Rain", "a;5 mg;1", "b;2,5 mg;2", "c;10mg;3", "d;0,5 mg/kg;4"},
     false,
     {},
     {"Site", "Dose", "Rain"},
     {"dimension Site: a b c d", "dimension Dose: 5 mg 2,5 mg 10mg 0,5 mg/kg", "measure Rain: 1..4"},
     {readAsText(R"x("Dose" (column 2))x", R"x("5 mg" (line 2))x", R"x(is a number with the unit "mg", which is not read)x")},
     R"x( "Dose" read as text, not numbers)x"},
    // A few such values among numbers: stored as invalid, said with the reason.
    {"ComparisonMarkAmongNumbers",
     {"Site,Lead", "a,0.7", "b,<0.5", "c,1.2", "d,<=0.5", "e,2.5"},
     false,
     {},
     {"Site", "Lead"},
     {"dimension Site: a b c d e", "measure Lead: 0.7..2.5"},
     {R"x(2 values of "Lead" are no number a cube can hold (first: line 3, column 2, "<0.5"): stored as invalid; it is a number after the comparison mark "<", which is not read)x"},
     R"x( 2 invalid numbers, first "<0.5" on line 3)x"},
    {"TrailingMinusReadAsText",
     {"Town,Net,Rain", "A,1234.00-,1", "B,56.00,2", "C,7.50-,3"},
     false,
     {},
     {"Town", "Net", "Rain"},
     {"dimension Town: A B C", "dimension Net: 1234.00- 56.00 7.50-", "measure Rain: 1..3"},
     {readAsText(R"x("Net" (column 2))x", R"x("1234.00-" (line 2))x", R"x(is a number with its minus sign after it, which is not read)x")},
     R"x( "Net" read as text, not numbers)x"},
    {"UnicodeMinusReadAsText",
     {"Town,Net,Rain", "A,\u22123.5,1", "B,2,2", "C,\u22121,3"},
     false,
     {},
     {"Town", "Net", "Rain"},
     {"dimension Town: A B C", "dimension Net: <U+2212>3.5 2 <U+2212>1", "measure Rain: 1..3"},
     {"2 values of \"Net\" hold characters a cube has no byte for (first: line 2, column 2, \"\u22123.5\"): each such character is kept as its code (\"<U+2212>3.5\"), so that texts that differ stay apart",
      readAsText(R"x("Net" (column 2))x", R"x("<U+2212>3.5" (line 2))x", R"x(is a number after a dash in place of the minus sign, which is not read)x")},
     R"x( 2 texts of "Net" with characters kept as codes; "Net" read as text, not numbers)x"},
    {"CurrencyCodeReadAsText",
     {"Town;Price;Rain", "A;EUR 12,50;1", "B;EUR 3,00;2", "C;12,5 EUR;3"},
     false,
     {},
     {"Town", "Price", "Rain"},
     {"dimension Town: A B C", "dimension Price: EUR 12,50 EUR 3,00 12,5 EUR", "measure Rain: 1..3"},
     {readAsText(R"x("Price" (column 2))x", R"x("EUR 12,50" (line 2))x", R"x(is a number with the currency code "EUR", which is not read)x")},
     R"x( "Price" read as text, not numbers)x"},
    {"FortranExponentsReadAsText",
     {"Town,x,Rain", "A,1.5D+03,1", "B,2.0D-01,2", "C,3,3"},
     false,
     {},
     {"Town", "x", "Rain"},
     {"dimension Town: A B C", "dimension x: 1.5D+03 2.0D-01 3", "measure Rain: 1..3"},
     {readAsText(R"x("x" (column 2))x", R"x("1.5D+03" (line 2))x", R"x(is a number with "D" before its exponent, as Fortran writes it, which is not read)x")},
     R"x( "x" read as text, not numbers)x"},
    // A guess that changes every value is said: numbers of eight digits that are all days are
    // read as dates, codes written with zeros before their digits lose them in a dimension of
    // numbers, and a tab in a text becomes a blank.
    {"EightDigitNumbersThatAreDays",
     {"id,day,v", "a,20190131,1", "b,20200215,2", "c,20211231,3"},
     false,
     {},
     {"id", "day", "v"},
     {"dimension id: a b c", "dimension day: 20190131 20200215 20211231", "measure day: 0.08219178..2.998858", "measure v: 1..3"},
     {R"x(3 values of "day" are numbers of eight digits that read as a day written yyyymmdd (first: line 2, column 2, "20190131", read as 31 January 2019): the column is read as dates, not as numbers; where they are numbers or codes, choose Numeric or Character for it in the Variables window)x"},
     R"x( "day" numbers read as dates)x"},
    // As many days as other numbers: a measure, said; one day fewer is a measure of numbers, one
    // more a column of dates.
    {"AsManyDaysAsOtherNumbers",
     {"x,d", "a,20190131", "b,20190201", "c,5", "e,7"},
     false,
     {},
     {"x", "d"},
     {"dimension x: a b c e", "measure d: 5..2.01902E+07"},
     {R"x(2 values of "d" are numbers of eight digits that read as a day written yyyymmdd (first: line 2, column 2, "20190131", 31 January 2019), as many as its other values: a column is read as dates only where such days are most of its values, so it is read as numbers; where they are dates, choose Date for it in the Variables window)x",
      R"x(2 values of "d" have more digits than single precision holds (first: line 2, column 2, "20190131"): stored rounded in the measure, where numbers that differ only in those digits (long ids) become one value; a dimension of the column keeps each number as written)x"},
     R"x( "d" days read as numbers; 2 numbers rounded to single precision)x"},
    {"AsManyDaysAsOtherEightDigitNumbers",
     {"x,d", "a,20190131", "b,20190201", "c,20190202", "d,12345678", "e,23456789", "f,34567890"},
     false,
     {},
     {"x", "d"},
     {"dimension x: a b c d e f", "measure d: 1.234568E+07..3.456789E+07"},
     {R"x(3 values of "d" are numbers of eight digits that read as a day written yyyymmdd (first: line 2, column 2, "20190131", 31 January 2019), as many as its other values: a column is read as dates only where such days are most of its values, so it is read as numbers; where they are dates, choose Date for it in the Variables window)x",
      R"x(4 values of "d" have more digits than single precision holds (first: line 2, column 2, "20190131"): stored rounded in the measure, where numbers that differ only in those digits (long ids) become one value; a dimension of the column keeps each number as written)x"},
     R"x( "d" days read as numbers; 4 numbers rounded to single precision)x"},
    {"OneDayFewerThanOtherNumbers",
     {"x,d", "a,20190131", "c,5", "e,7"},
     false,
     {},
     {"x", "d"},
     {"dimension x: a c e", "measure d: 5..2.019013E+07"},
     {R"x(1 value of "d" has more digits than single precision holds (first: line 2, column 2, "20190131"): stored rounded in the measure, where numbers that differ only in those digits (long ids) become one value; a dimension of the column keeps each number as written)x"},
     " 1 number rounded to single precision"},
    {"OneDayMoreThanOtherNumbers",
     {"x,d", "a,20190131", "b,20190201", "c,20190202", "e,7"},
     false,
     {},
     {"x", "d"},
     {"dimension x: a b c e", "dimension d: 20190131 20190201 20190202", "measure d: 0.08219178..0.08607306"},
     {R"x(3 values of "d" are numbers of eight digits that read as a day written yyyymmdd (first: line 2, column 2, "20190131", read as 31 January 2019): the column is read as dates, not as numbers; where they are numbers or codes, choose Numeric or Character for it in the Variables window)x",
      R"x(1 value of "d" is no date (first: line 5, column 2, "7"): stored as missing; the dates read are yyyy-mm-dd, yyyy/mm/dd, yyyy.mm.dd, yyyymmdd, m/d/yyyy and m/d/yy (d/m/yyyy and d/m/yy in a column that needs the day first, yy/m/d and yy-m-d in one that needs the year first), a two-digit year being one of 1930 to 2029, each with or without a time of day)x"},
     R"x( "d" numbers read as dates; 1 text no date)x"},
    {"CodesWithZerosBeforeTheirDigits",
     {"code,v", "0012,1", "012,2", "12,3", "7,4", "-007,5", "0,6", "0.5,7"},
     false,
     {"code"},
     {"code", "v"},
     {"dimension code: 12 7 -7 0 0.5", "measure code: -7..12", "measure v: 1..7"},
     {R"x(3 values of "code" write zeros before their digits (first: line 2, column 1, "0012"): a Numeric dimension labels each number by its value, so that "0012" and "12" are one value; where they are codes, choose Character for the column in the Variables window to keep them as written)x"},
     R"x( 3 numbers of "code" without leading zeros)x"},
    {"ATabInAQuotedText",
     {"k,v", "\"a\tb\",1", "a b,2", "\"c\",3"},
     true,
     {},
     {"k", "v"},
     {"dimension k: a b c", "measure v: 1..3"},
     {R"x(1 value of "k" holds a tab (first: line 2, column 1, read as "a b"): a tab in a text is read as a blank, the program's lists parting their cells by tabs, so that texts that differ only in a tab and a blank are one value)x"},
     R"x( 1 text of "k" with tabs read as blanks)x"},
    {"ATabFarPastTheColumns",
     aTabFarPastTheColumns(),
     false,
     {},
     {"k", "w", "v"},
     {"dimension k: a c", "dimension w: b d", "measure v: 1..2"},
     {"1 line has more fields than the header's 3 (first: line 3): the extra fields are ignored"},
     " 1 long line"},
    // A text of a column of numbers that is no number says why, where a notation not read is why.
    {"ASignAfterANumberInAColumnOfNumbers",
     {"Town,Net", "A,1.5-", "B,2", "C,3", "D,4"},
     false,
     {},
     {"Town", "Net"},
     {"dimension Town: A B C D", "measure Net: 2..4"},
     {R"x(1 value of "Net" is no number a cube can hold (first: line 2, column 2, "1.5-"): stored as invalid; it is a number with its minus sign after it, which is not read)x"},
     R"x( 1 invalid number "1.5-" on line 2)x"},
    {"AMinusSignInAColumnOfNumbers",
     {"Town,Net", "A,\u22121.5", "B,2", "C,3", "D,4"},
     false,
     {},
     {"Town", "Net"},
     {"dimension Town: A B C D", "measure Net: 2..4"},
     {R"x(1 value of "Net" is no number a cube can hold (first: line 2, column 2, "<U+2212>1.5"): stored as invalid; it is a number after a dash in place of the minus sign, which is not read)x"},
     R"x( 1 invalid number "<U+2212>1.5" on line 2)x"},
    // What is read without doubt is read: one mark written for most missing numbers makes them
    // missing values of a measure, and Inf is a number no cube holds, stored as invalid.
    {"QuestionMarksForMostMissingNumbers",
     {"Town,bare,Rain", "A,?,1", "B,?,2", "C,3,3", "D,?,4"},
     false,
     {},
     {"Town", "bare", "Rain"},
     {"dimension Town: A B C D", "measure bare: 3..3", "measure Rain: 1..4"},
     {R"x(3 values of "bare" are "?", the column's one mark beside its numbers, read as its mark for a missing number (first: line 2, column 2): stored as missing)x"},
     R"x( 3 "?" marks missing)x"},
    {"MostlyInfinities",
     {"Town,x", "A,Inf", "B,-Inf", "C,Inf", "D,2.5"},
     false,
     {},
     {"Town", "x"},
     {"dimension Town: A B C D", "measure x: 2.5..2.5"},
     {R"x(3 values of "x" are infinite (first: line 2, column 2, "Inf"): a cube holds no infinity, stored as invalid)x"},
     R"x( 3 infinities)x"},
    // The column keeps the marks most of its numbers are written with; the one written otherwise
    // is no number of it, said with its own line.
    {"DecimalCommasBesidePoints",
     {"Town;Rain;Wind", "A;1,5;1", "B;1.5;2", "C;2,25;3"},
     false,
     {},
     {"Town", "Rain", "Wind"},
     {"dimension Town: A B C", "measure Rain: 1.5..2.25", "measure Wind: 1..3"},
     {R"x(Column 2 ("Rain") writes its numbers with "," as the decimal mark: "1,5" read as 1.5)x",
      R"x(1 value of "Rain" is no number a cube can hold (first: line 3, column 2, "1.5"): stored as invalid; it is a number written with other marks than its column's, which writes its numbers with "," as the decimal mark)x"},
     R"x( "1,5" read as 1.5; 1 invalid number "1.5" on line 3)x"},
    {"QuotedNumbersWithQuotesKept",
     {"Town,Rain,Wind", R"x(A,"1.5",1)x", R"x(B,"2",2)x"},
     false,
     {},
     {"Town", "Rain", "Wind"},
     {"dimension Town: A B", R"x(dimension Rain: "1.5" "2")x", "measure Wind: 1..2"},
     {readAsText(R"x("Rain" (column 2))x", R"x("1.5" (line 2))x", "is a number or date in double quotes") +
      "; tick Remove Quotes (--remove-quotes) to read them"},
     R"x( "Rain" read as text, not numbers)x"},
    {"DatesWithAUtcOffset",
     {"when,rain", "2019-01-01T10:00:00+01:00,1", "2019-01-02 08:00-0500,2"},
     false,
     {},
     {"when", "rain"},
     {"dimension when: 2019-01-01T10:00:00+01:00 2019-01-02 08:00-0500", "measure rain: 1..2"},
     {readAsText(R"x("when" (column 1))x", R"x("2019-01-01T10:00:00+01:00" (line 2))x", "is a date and time with a UTC offset after the time, which is not read")},
     R"x( "when" read as text, not dates)x"},
    // Words in the sample, percents on most lines of the file: said, with the first line that has one.
    {"PercentsAfterTheSampleReadAsText",
     aColumnThatChangesAfterTheSample("Share", "w", "12.5%"),
     false,
     {},
     {"Town", "Share", "Rain"},
     {"dimension Town: A B", "dimension Share: w 12.5%", "measure Rain: 1..2"},
     {readAsText(R"x("Share" (column 2))x", R"x("12.5%" (line 1,002))x", "is a number with a percent sign, which is not read")},
     R"x( "Share" read as text, not numbers)x"},
    // Percents fill the sample, but most of the column is words: nothing to say.
    {"PercentsOfTheSampleAmongMoreWords",
     aColumnThatChangesAfterTheSample("Share", "12.5%", "w"),
     false,
     {},
     {"Town", "Share", "Rain"},
     {"dimension Town: A B", "dimension Share: 12.5% w", "measure Rain: 1..2"},
     {},
     ""},
    {"DatesOfAFormNotReadAfterTheSample",
     aColumnThatChangesAfterTheSample("when", "w", "31.12.2019"),
     false,
     {},
     {"Town", "when", "Rain"},
     {"dimension Town: A B", "dimension when: w 31.12.2019", "measure Rain: 1..2"},
     {R"x("when" (column 2): "31.12.2019" (line 1,002) looks like a date but is read as text: )x" + kFormsRead},
     R"x( "when" read as text, not dates)x"},
    {"DatesOfAFormNotReadInTheSampleAmongMoreWords",
     aColumnThatChangesAfterTheSample("when", "31.12.2019", "w"),
     false,
     {},
     {"Town", "when", "Rain"},
     {"dimension Town: A B", "dimension when: 31.12.2019 w", "measure Rain: 1..2"},
     {},
     ""},
    // ZIP codes made a measure: the zeros before their digits are dropped, said with what keeps them.
    {"ZipCodesWithZerosBeforeTheirDigitsMadeAMeasure",
     {"zip,name", "00123,a", "02139,b", "10001,c", "-0.5,d"},
     false,
     {},
     {"zip", "name"},
     {"dimension name: a b c d", "measure zip: -0.5..10001"},
     {R"x(2 values of "zip" write zeros before their digits (first: line 2, column 1, "00123"): the measure stores each as its number, "00123" as 123, the zeros dropped; where they are codes (ids, ZIP codes), choose Character for the column in the Variables window to keep them as written, which a Numeric dimension (--dimension) does not, labelling each by its value)x"},
     R"x( 2 numbers of "zip" without leading zeros)x"},
};

// 3,000 decimal commas on ";" lines and one "1.5" on line 1,502, after the sample.
std::vector<std::string> oneStrayPointAmongDecimalCommas() {
  std::vector<std::string> lines{"Town;Value"};
  for (int i = 0; i < 3000; ++i)
    lines.push_back(std::string(i % 2 ? "B" : "A") + ";" + std::to_string(i % 50) + ",25");
  lines[1501] = "A;1.5";
  return lines;
}

const std::string kEitherMark = " (the file's other columns and its delimiter decide)";
const std::string kDatesRead =
    "the dates read are yyyy-mm-dd, yyyy/mm/dd, yyyy.mm.dd, yyyymmdd, m/d/yyyy and m/d/yy (d/m/yyyy and d/m/yy in a "
    "column that needs the day first, yy/m/d and yy-m-d in one that needs the year first), a two-digit year being one "
    "of 1930 to 2029, each with or without a time of day";
const std::string kNoNumber = " no number a cube can hold (first: line ";

// How numbers are read: the file's marks decided once for the whole file, a column departing
// from them only where its own numbers read more another way; a number written otherwise, or in
// quotes, is no number of its column and is said with its text and line.
const LayoutCase kMarksCases[] = {
    // A group never begins with a lone 0: "0,500" is half, in a ";" file and a tab file alike.
    {"ALoneZeroBeforeThreeDigitsIsADecimalComma",
     {"Town;Price", "A;0,500", "B;1,250", "C;2,000"},
     false,
     {},
     {"Town", "Price"},
     {"dimension Town: A B C", "measure Price: 0.5..2"},
     {R"x(Column 2 ("Price") writes its numbers with "," as the decimal mark: "0,500" read as 0.5)x"},
     R"x( "0,500" read as 0.5)x"},
    {"ALoneZeroBeforeThreeDigitsInATabFile",
     {"Town\tPrice", "A\t0,500", "B\t1,250"},
     false,
     {},
     {"Town", "Price"},
     {"dimension Town: A B", "measure Price: 0.5..1.25"},
     {R"x(Column 2 ("Price") writes its numbers with "," as the decimal mark: "0,500" read as 0.5)x"},
     R"x( "0,500" read as 0.5)x"},
    // One "0,750" leaves the decimal commas of a ";" column as they are.
    {"OneLoneZeroTurnsNoDecimalCommasIntoGrouping",
     {"Town;Price", "A;1,000", "B;2,500", "C;0,750", "D;3,000"},
     false,
     {},
     {"Town", "Price"},
     {"dimension Town: A B C D", "measure Price: 0.75..3"},
     {R"x(Column 2 ("Price") writes its numbers with "," as the decimal mark: "1,000" read as 1)x"},
     R"x( "1,000" read as 1)x"},
    // A ";" file groups by points: a price of 1,500 beside 990, said with its first value.
    {"ThousandsPointsOfASemicolonFile",
     {"Town;Price", "A;1.500", "B;990", "C;2.000"},
     false,
     {},
     {"Town", "Price"},
     {"dimension Town: A B C", "measure Price: 990..2000"},
     {R"x(Column 2 ("Price") writes its numbers with "." between groups of three digits and "," as the decimal mark: "1.500" read as 1500, its "." followed by three digits being either mark, read as the file groups)x" +
      kEitherMark},
     R"x( "1.500" read as 1500)x"},
    // A tab file reads the same points as decimal points, and says so just as well.
    {"PointsThatCouldGroupInATabFile",
     {"Town\tPrice", "A\t1.500", "B\t990"},
     false,
     {},
     {"Town", "Price"},
     {"dimension Town: A B", "measure Price: 1.5..990"},
     {R"x(Column 2 ("Price") writes its numbers with "." as the decimal mark: "1.500" read as 1.5, its "." followed by three digits being either mark, read as the file's decimal mark)x" +
      kEitherMark},
     R"x( "1.500" read as 1.5)x"},
    // Decimal points proved by another column decide a ";" file.
    {"DecimalPointsOfAnotherColumnDecideTheFile",
     {"Town;Price;Rate", "A;1.500;0.25", "B;990;1.5"},
     false,
     {},
     {"Town", "Price", "Rate"},
     {"dimension Town: A B", "measure Price: 1.5..990", "measure Rate: 0.25..1.5"},
     {R"x(Column 2 ("Price") writes its numbers with "." as the decimal mark: "1.500" read as 1.5, its "." followed by three digits being either mark, read as the file's decimal mark)x" +
      kEitherMark},
     R"x( "1.500" read as 1.5)x"},
    // One "1.5" among 3,000 decimal commas: the column stays a measure read with commas, and the
    // stray number is said on its own line.
    {"OneStrayPointAmongDecimalCommas",
     oneStrayPointAmongDecimalCommas(),
     false,
     {},
     {"Town", "Value"},
     {"dimension Town: A B", "measure Value: 0.25..49.25"},
     {R"x(Column 2 ("Value") writes its numbers with "," as the decimal mark: "0,25" read as 0.25)x",
      R"x(1 value of "Value" is)x" + kNoNumber +
          R"x(1,502, column 2, "1.5"): stored as invalid; it is a number written with other marks than its column's, which writes its numbers with "," as the decimal mark)x"},
     R"x( "0,25" read as 0.25; 1 invalid number "1.5" on line 1,502)x"},
    // A spreadsheet's CSV quotes the grouped numbers alone: they are said with the quotes as the
    // reason, and read once the quotes go.
    {"QuotedGroupedNumbersBesidePlainOnes",
     {"Town,Price", R"x(A,"1,234")x", "B,999", "C,45", R"x(D,"12,500")x", "E,7"},
     false,
     {},
     {"Town", "Price"},
     {"dimension Town: A B C D E", "measure Price: 7..999"},
     {R"x(2 values of "Price" are)x" + kNoNumber +
      R"x(2, column 2, "1,234"): stored as invalid; it is a number in double quotes: tick Remove Quotes (--remove-quotes) to read it)x"},
     R"x( 2 invalid numbers, first "1,234" on line 2)x"},
    {"QuotedGroupedNumbersQuotesRemoved",
     {"Town,Price", R"x(A,"1,234")x", "B,999", "C,45", R"x(D,"12,500")x", "E,7"},
     true,
     {},
     {"Town", "Price"},
     {"dimension Town: A B C D E", "measure Price: 7..12500"},
     {R"x(Column 2 ("Price") writes its numbers with "," between groups of three digits: "1,234" read as 1234, its "," followed by three digits being either mark, read as the file groups (the file's other columns and its delimiter decide))x"},
     R"x( "1,234" read as 1234)x"},
    // Every number quoted: the column is text, and the quotes are the reason given, not a mark.
    {"EveryGroupedNumberQuoted",
     {"Town,Price,Qty", R"x(A,"1,234",1)x", R"x(B,"999",2)x", R"x(C,"12,500",3)x"},
     false,
     {},
     {"Town", "Price", "Qty"},
     {"dimension Town: A B C", R"x(dimension Price: "1,234" "999" "12,500")x", "measure Qty: 1..3"},
     {readAsText(R"x("Price" (column 2))x", R"x("1,234" (line 2))x", "is a number or date in double quotes") +
      "; tick Remove Quotes (--remove-quotes) to read them"},
     R"x( "Price" read as text, not numbers)x"},
    // A spreadsheet in German saved split by ",": its numbers with a comma in quotes. "1,993" is
    // either mark alone; "11,9144596780783" beside it proves the decimal comma.
    {"GermanCommaSaveQuotesRemoved",
     {"Name,Wert,Betrag,N", R"x(A,"1,993","1.234,50",1)x", R"x(B,"11,9144596780783","12,00",2)x", R"x(C,5,"3,5",3)x"},
     true,
     {},
     {"Name", "Wert", "Betrag", "N"},
     {"dimension Name: A B C", "measure Wert: 1.993..11.91446", "measure Betrag: 3.5..1234.5", "measure N: 1..3"},
     {R"x(Column 2 ("Wert") writes its numbers with "," as the decimal mark: "1,993" read as 1.993)x",
      R"x(Column 3 ("Betrag") writes its numbers with "." between groups of three digits and "," as the decimal mark: "1.234,50" read as 1234.5)x"},
     R"x( "1,993" read as 1.993, ...)x"},
    {"GermanCommaSaveQuotesKept",
     {"Name,Wert,Betrag,N", R"x(A,"1,993","1.234,50",1)x", R"x(B,"11,9144596780783","12,00",2)x", R"x(C,5,"3,5",3)x"},
     false,
     {},
     {"Name", "Wert", "Betrag", "N"},
     {"dimension Name: A B C", R"x(dimension Wert: "1,993" "11,9144596780783" 5)x",
      R"x(dimension Betrag: "1.234,50" "12,00" "3,5")x", "measure N: 1..3"},
     {readAsText(R"x("Wert" (column 2))x", R"x("1,993" (line 2))x", "is a number or date in double quotes") +
          "; tick Remove Quotes (--remove-quotes) to read them",
      readAsText(R"x("Betrag" (column 3))x", R"x("1.234,50" (line 2))x", "is a number or date in double quotes") +
          "; tick Remove Quotes (--remove-quotes) to read them"},
     R"x( "Wert" read as text, not numbers; "Betrag" read as text, not numbers)x"},
    // Quoted numbers of two kinds of marks: Remove Quotes would not read them all, and is not
    // offered.
    {"QuotedNumbersOfTwoMarks",
     {"Town,Price,Qty", R"x(A,"1,5",1)x", R"x(B,"2.5",2)x", R"x(C,"3.25",3)x"},
     false,
     {},
     {"Town", "Price", "Qty"},
     {"dimension Town: A B C", R"x(dimension Price: "1,5" "2.5" "3.25")x", "measure Qty: 1..3"},
     {readAsText(R"x("Price" (column 2))x", R"x("1,5" (line 2))x", "is a number or date in double quotes") +
      "; its numbers in quotes write their marks in more than one way, so that Remove Quotes would not read them all"},
     R"x( "Price" read as text, not numbers)x"},
    // One decimal comma in quotes among decimal points: Remove Quotes would not read it either.
    {"AQuotedDecimalCommaAmongPoints",
     {"Town,Price", "A,1.5", "B,2.25", R"x(C,"3,5")x", "D,4.75"},
     false,
     {},
     {"Town", "Price"},
     {"dimension Town: A B C D", "measure Price: 1.5..4.75"},
     {R"x(1 value of "Price" is)x" + kNoNumber +
      R"x(4, column 2, "3,5"): stored as invalid; it is a number in double quotes written with other marks than its column's, which writes its numbers with "." as the decimal mark)x"},
     R"x( 1 invalid number "3,5" on line 4)x"},
    // pandas' QUOTE_NONNUMERIC and QUOTE_ALL write a missing value as "": an empty field.
    {"PandasQuoteNonnumericMissing",
     {R"x("id","x","name")x", R"x(1,1.5,"a")x", R"x(2,"","b")x", R"x(3,2.5,"")x"},
     false,
     {},
     {R"x("id")x", R"x("x")x", R"x("name")x"},
     {R"x(dimension "name": "a" "b")x", R"x(measure "id": 1..3)x", R"x(measure "x": 1.5..2.5)x"},
     {quotesKeptSaid(1, 1, R"x("id")x")},
     " Quotes kept: tick Remove Quotes"},
    {"PandasQuoteAllMissing",
     {R"x("id","x","name")x", R"x("1","1.5","a")x", R"x("2","","b")x", R"x("3","2.5","")x"},
     true,
     {},
     {"id", "x", "name"},
     {"dimension name: a b", "measure id: 1..3", "measure x: 1.5..2.5"},
     {},
     ""},
    // R's write.csv quotes its texts: dates of a form not read are said as without quotes.
    {"QuotedDatesOfAFormNotRead",
     {R"x("","d","e","v")x", R"x("1","31.12.2019","9-Oct-87",1.5)x", R"x("2","01.01.2020","10-Nov-88",2)x"},
     false,
     {},
     {"Column 1", R"x("d")x", R"x("e")x", R"x("v")x"},
     {R"x(dimension Column 1: "1" "2")x", R"x(dimension "d": "31.12.2019" "01.01.2020")x",
      R"x(dimension "e": "9-Oct-87" "10-Nov-88")x", R"x(measure "v": 1.5..2)x"},
     {R"x(Column 1 has no name in the header line: named "Column 1")x", quotesKeptSaid(1, 2, R"x("d")x"),
      readAsText(R"x("Column 1" (column 1))x", R"x("1" (line 2))x", "is a number or date in double quotes") +
          "; tick Remove Quotes (--remove-quotes) to read them",
      R"x("d" (column 2): "31.12.2019" (line 2) looks like a date but is read as text: )x" + kDatesRead,
      R"x("e" (column 3): "9-Oct-87" (line 2) looks like a date but is read as text: )x" + kDatesRead},
     R"x( 1 column named "Column 1"; "Column 1" read as text, not numbers; "d" read as text, not dates; "e" read as text, not dates; Quotes kept: tick Remove Quotes)x"},
    // LibreOffice Calc's comma CSV from a sheet in Spanish or Dutch, Remove Quotes off: its decimal
    // commas in quotes prove the file's marks, so that its bare grouped whole numbers are
    // thousands.
    {"CalcCommaSaveQuotesKept",
     {"species,bill_length_mm,body_mass_g,year", R"x(Adelie,"39,1",3.750,2.007)x", R"x(Adelie,"39,5",3.800,2.007)x",
      R"x(Gentoo,"46,1",4.500,2.008)x", "Chinstrap,46,3.500,2.009"},
     false,
     {},
     {"species", "bill_length_mm", "body_mass_g", "year"},
     {"dimension species: Adelie Gentoo Chinstrap", R"x(dimension bill_length_mm: "39,1" "39,5" "46,1" 46)x",
      "measure body_mass_g: 3500..4500", "measure year: 2007..2009"},
     {R"x(Column 3 ("body_mass_g") writes its numbers with "." between groups of three digits and "," as the decimal mark: "3.750" read as 3750, its "." followed by three digits being either mark, read as the file groups)x" +
          kEitherMark,
      R"x(Column 4 ("year") writes its numbers with "." between groups of three digits and "," as the decimal mark: "2.007" read as 2007, its "." followed by three digits being either mark, read as the file groups)x" +
          kEitherMark,
      readAsText(R"x("bill_length_mm" (column 2))x", R"x("39,1" (line 2))x", "is a number or date in double quotes") +
          "; tick Remove Quotes (--remove-quotes) to read them"},
     R"x( "3.750" read as 3750, ...; "bill_length_mm" read as text, not numbers)x"},
    // Gnumeric's ";" save quotes its decimal commas among bare whole numbers: the note names the
    // comma, and that Remove Quotes reads them.
    {"GnumericDecimalCommaInQuotesAmongWholes",
     {"name;age;n", "a;26;1", R"x(b;"26,5";2)x", "c;30;3", "d;31;4", "e;40;5"},
     false,
     {},
     {"name", "age", "n"},
     {"dimension name: a b c d e", "measure age: 26..40", "measure n: 1..5"},
     {R"x(1 value of "age" is)x" + kNoNumber +
      R"x(3, column 2, "26,5"): stored as invalid; it is a number in double quotes written with "," as the decimal mark: tick Remove Quotes (--remove-quotes) to read it)x"},
     R"x( 1 invalid number "26,5" on line 3)x"},
    // A column read as text for its first number's notation (an account's negative number),
    // its other numbers in quotes: Remove Quotes reads those.
    {"AccountsNumberFirstAmongQuotedDecimalCommas",
     {"Site,Level,N", R"x(A,"(614.499,09)",1)x", R"x(B,"306,29",2)x", R"x(C,"0,31",3)x", R"x(D,"12,5",4)x"},
     false,
     {},
     {"Site", "Level", "N"},
     {"dimension Site: A B C D", R"x(dimension Level: "(614.499,09)" "306,29" "0,31" "12,5")x", "measure N: 1..4"},
     {R"x("Level" (column 2): "(614.499,09)" (line 2) is a number in parentheses, as accounts write a negative one, which is not read: most texts of the column are numbers or dates, and it is read as text; tick Remove Quotes (--remove-quotes) to read its other numbers, which are in double quotes)x"},
     R"x( "Level" read as text, not numbers)x"},
    // One column of decimal commas under one name, as fwrite(dec = ","), readr's write_csv2 (its
    // name bare) and write.csv2 (its name quoted, its NA bare) write a single column: no ";" to
    // split, each "," a decimal mark, said with the column's marks. fwrite's NA, an empty line, is
    // a record whose value is missing, said.
    {"OneColumnOfDecimalCommasByFwrite",
     {"weight", "7,4", "9,20212765957447", "12", "", "-0,5"},
     false,
     {"weight"},
     {"weight"},
     {"dimension weight: 7.4 9.20212765957447 12 -0.5", "measure weight: -0.5..12"},
     {R"x(Column 1 ("weight") writes its numbers with "," as the decimal mark: "7,4" read as 7.4; line 1 names one column and no line holds a delimiter, so each "," is a decimal mark, not a field's end)x",
      "1 line has no value in any field (first: line 5): each is a record whose every value is missing"},
     R"x( "7,4" read as 7.4; 1 record without values)x"},
    // An empty line of a file of two columns or more is no record.
    {"EmptyLineOfTwoColumnsNoRecord",
     {"a;b", "1;2,5", "", "3;4,5"},
     false,
     {"a"},
     {"a", "b"},
     {"dimension a: 1 3", "measure a: 1..3", "measure b: 2.5..4.5"},
     {R"x(Column 2 ("b") writes its numbers with "," as the decimal mark: "2,5" read as 2.5)x"},
     R"x( "2,5" read as 2.5)x"},
    {"OneColumnOfDecimalCommasByWriteCsv2",
     {R"x("weight")x", "7,4", "NA", "9,25"},
     true,
     {"weight"},
     {"weight"},
     {"dimension weight: 7.4 9.25", "measure weight: 7.4..9.25"},
     {R"x(Column 1 ("weight") writes its numbers with "," as the decimal mark: "7,4" read as 7.4; line 1 names one column and no line holds a delimiter, so each "," is a decimal mark, not a field's end)x",
      R"x(1 value of "weight" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 3, column 1, "NA"): stored as invalid)x"},
     R"x( "7,4" read as 7.4; 1 NA text in a Numeric field)x"},
    // R's row names 1, 2, 3 before a whole number on every line are a column of their own.
    {"OneNameOverRowNamesAndWholeNumbers",
     {"x", "1,7", "2,9", "3,12"},
     false,
     {"x"},
     {"Column 1", "x"},
     {"dimension x: 7 9 12", "measure Column 1: 1..3", "measure x: 7..12"},
     {R"x(Column 1 is not in the header line: the data lines have one field more than its 1, as R writes row names; their first field is read as a column of its own, named "Column 1", and each name of the header stays on its own column)x"},
     R"x( Row names read as "Column 1")x"},
    // India's grouping: twos before the last three, as Calc's English (India) writes its
    // numbers, read by the file's marks and said; groups of two and three mixed are none.
    {"IndianGroupingByTabs",
     {"Town\tPop\tRain", "A\t12,34,567.00\t1", "B\t1,234.00\t2", "C\t5,00,000\t3"},
     false,
     {},
     {"Town", "Pop", "Rain"},
     {"dimension Town: A B C", "measure Pop: 1234..1234567", "measure Rain: 1..3"},
     {R"x(Column 2 ("Pop") writes its numbers with "," between groups of digits as India groups them, in twos before the last three: "12,34,567.00" read as 1234567)x"},
     R"x( "12,34,567.00" read as 1234567)x"},
    {"IndianGroupingInQuotesOfACommaFile",
     {"Region,Pop,Debt", R"x(A,"1,39,60,000","-1,23,45,678.9")x", R"x(B,"2,500",12.5)x", R"x(C,"98,765","-3,00,000.25")x"},
     true,
     {},
     {"Region", "Pop", "Debt"},
     {"dimension Region: A B C", "measure Pop: 2500..1.396E+07", "measure Debt: -1.234568E+07..12.5"},
     {R"x(Column 2 ("Pop") writes its numbers with "," between groups of digits as India groups them, in twos before the last three: "1,39,60,000" read as 13960000)x",
      R"x(Column 3 ("Debt") writes its numbers with "," between groups of digits as India groups them, in twos before the last three: "-1,23,45,678.9" read as -12345678.9)x"},
     R"x( "1,39,60,000" read as 13960000, ...)x"},
    {"GroupsOfTwoAndThreeMixedReadAsText",
     {"Town\tPop\tRain", "A\t1,234,56,789.00\t1", "B\t1,234.00\t2", "C\t12,345,67,890\t3"},
     false,
     {},
     {"Town", "Pop", "Rain"},
     {"dimension Town: A B C", "dimension Pop: 1,234,56,789.00 1,234.00 12,345,67,890", "measure Rain: 1..3"},
     {readAsText(R"x("Pop" (column 2))x", R"x("1,234,56,789.00" (line 2))x", R"x(is a number with groups of its digits that are not all of three, which is not read)x")},
     R"x( "Pop" read as text, not numbers)x"},
};

// What a cube holds, by name: each dimension's labels, each measure's range.
std::vector<std::string> cubeOf(const CubeRecord& cube) {
  std::vector<std::string> lines;
  for (int16_t d = 1; d <= cube.Header.DimensionCount; ++d) {
    std::string line = "dimension " + cube.DimensionNames(d) + ":";
    for (int32_t v = 1; v <= cube.DimensionValueCounts(d); ++v) line += " " + cube.ValueLabels(v, d);
    lines.push_back(line);
  }
  for (int16_t m = 1; m <= cube.Header.MeasureCount; ++m)
    lines.push_back("measure " + cube.MeasureNames(m) + ": " + singleToText(cube.MeasureMinimums(m)) + ".." +
                    singleToText(cube.MeasureMaximums(m)));
  return lines;
}

class FileLayouts : public ImportFolder, public testing::WithParamInterface<LayoutCase> {};

TEST_P(FileLayouts, TheSampleNamesEachColumnOfTheLines) {
  const LayoutCase& c = GetParam();
  gRemoveQuotes = c.removeQuotes ? 1 : 0;
  readVariables(writeFile("layout.csv", c.lines));
  std::vector<std::string> variables;
  for (int16_t v = 1; v <= gVariableCount; ++v) variables.push_back(gVariableNames(v));
  EXPECT_EQ(variables, c.variables);
  EXPECT_EQ(sampleVariableNaming().names, c.variables) << "W3's column headers";
  // W4 says of each Character column what the build says: numbers or dates read as text, with
  // the same first text and line.
  // Its texts with characters kept as codes are counted over the whole file, field by field, as
  // the build counts them, and so are its bare NA read as missing (R's missing texts and logicals).
  const auto saysBareNa = [](const std::string& line) {
    return line.find(" NA written without quotes in a column whose texts are all quoted") != std::string::npos ||
           line.find(" NA in a column of TRUE and FALSE") != std::string::npos ||
           line.find(" NA written without quotes, as R's readr") != std::string::npos ||
           line.find(" NA in a column whose other texts are all two capital letters") != std::string::npos ||
           line.find(" NA in a column that writes its missing texts otherwise") != std::string::npos ||
           line.find(" NULL written without quotes, as a database's") != std::string::npos ||
           line.find(" NULL in a column that writes NA or \\N for its missing texts") != std::string::npos ||
           line.find(", as PostgreSQL's COPY and MariaDB's exports write a missing value") != std::string::npos ||
           line.find(" \"NA\" in double quotes in a file whose number columns ") != std::string::npos ||
           line.find(" as the file's number or date columns write a missing value, as a writer ") != std::string::npos ||
           line.find(" among the column's few symbols, as a strand") != std::string::npos ||
           line.find(", the mark the file's number columns write for a missing value and never NA") != std::string::npos ||
           line.find(" NA in a file whose number columns write their missing values otherwise") != std::string::npos ||
           line.find(" written without quotes in a column whose texts are all quoted, as a writer") != std::string::npos ||
           line.find(" beside true and false alone") != std::string::npos ||
           line.find(" where no number column writes it") != std::string::npos;
  };
  std::vector<std::string> w4;
  for (int16_t v = 1; v <= gVariableCount; ++v) {
    if (gVariableTypes(v) != kCharacterType) continue;
    std::istringstream tip(checkSampleCharacter(v).tip);
    for (std::string line; std::getline(tip, line);)
      w4.push_back(line.find(" characters a cube has no byte for ") != std::string::npos ||
                           line.find(" became one with a text written otherwise ") != std::string::npos ||
                           saysBareNa(line)
                       ? line
                       : " (column " + std::to_string(v) + "): " + line);
  }
  std::vector<std::string> build;
  for (const std::string& line : c.said)
    if (line.find(": most texts of the column are numbers or dates") != std::string::npos ||
        line.find("looks like a date but is read as text") != std::string::npos)
      build.push_back(line.substr(line.find(" (column ")));
    else if (line.find(" characters a cube has no byte for ") != std::string::npos ||
             line.find(" became one with a text written otherwise ") != std::string::npos || saysBareNa(line))
      build.push_back(line);
  std::sort(w4.begin(), w4.end());
  std::sort(build.begin(), build.end());
  EXPECT_EQ(w4, build) << "W4's tips";
  // W4 says of the first line what the build says, from the same rule.
  const std::string firstLine = firstLineNoteLine(sampleFirstLineReading());
  // The note of the line judged: "Line N (" and its fields, N being 1, or the line of names below
  // a line "sep=;" or comments.
  const auto saidOfLine1 = std::find_if(c.said.begin(), c.said.end(), [](const std::string& line) {
    if (line.starts_with("Line 1 "))
      return line.find(" writes \"#\" and a blank ") == std::string::npos &&
             line.find(" ends inside a quote opened there") == std::string::npos;
    const size_t after = line.starts_with("Line ") ? line.find_first_not_of("0123456789,", 5) : std::string::npos;
    return after != std::string::npos && after > 5 && line.compare(after, 2, " (") == 0;
  });
  EXPECT_EQ(firstLine, saidOfLine1 == c.said.end() ? std::string() : *saidOfLine1) << "W4's first line";
  // W4 says the marks of each Numeric column as the build says them, the first value with what
  // it became.
  std::vector<std::string> w4Marks;
  for (int16_t v = 1; v <= gVariableCount; ++v) {
    if (gVariableTypes(v) != kNumericType) continue;
    const std::string tip = checkSampleNumeric(v).tip;
    if (!tip.starts_with("This column writes its numbers ")) continue;
    const std::string name = gVariableNames(v).starts_with('"') ? gVariableNames(v) : "\"" + gVariableNames(v) + "\"";
    w4Marks.push_back("Column " + std::to_string(v) + " (" + name + ") " + tip.substr(12, tip.find('\n') - 12));
  }
  std::vector<std::string> buildMarks;
  for (const std::string& line : c.said)
    if (line.starts_with("Column ") && line.find(") writes its numbers ") != std::string::npos) buildMarks.push_back(line);
  EXPECT_EQ(w4Marks, buildMarks) << "W4's tips of the marks";
  // W4 says of each Date column what the build says of it, counted over the whole file: the
  // order its dates are read in, two-digit years, the texts that are no date and NA's kin, each
  // with its first line and text.
  std::vector<std::string> w4Dates;
  for (int16_t v = 1; v <= gVariableCount; ++v) {
    if (gVariableTypes(v) != kDateType) continue;
    std::istringstream tip(checkSampleDate(v).tip);
    for (std::string line; std::getline(tip, line);) w4Dates.push_back(line);
  }
  // A Numeric column's days, as many as its other numbers, are said at the column as the build
  // says them.
  for (int16_t v = 1; v <= gVariableCount; ++v) {
    if (gVariableTypes(v) != kNumericType) continue;
    std::istringstream tip(checkSampleNumeric(v).tip);
    for (std::string line; std::getline(tip, line);)
      if (line.find(" read as a day written yyyymmdd ") != std::string::npos) w4Dates.push_back(line);
  }
  std::vector<std::string> buildDates;
  for (const std::string& line : c.said) {
    const auto has = [&](const char* words) { return line.find(words) != std::string::npos; };
    if (has("only as day, month, year") || has("only as year, month, day") || has(", none only one way (first: ") ||
        has("as day, month, year and not month first") || has("written in the same form, reads only"))
      buildDates.push_back(line.substr(line.find("): ") + 3));  // without the column, which W4 has selected
    else if (has("reads either way: read month first") || has("year in two digits") || has(" no date (first: line ") ||
             has(" reads as year, month, day too, none only so ") ||
             has(" read as a day written yyyymmdd ") ||
             (has("NA or its kin") && line.ends_with("stored as missing")))
      buildDates.push_back(line);
  }
  std::sort(w4Dates.begin(), w4Dates.end());
  std::sort(buildDates.begin(), buildDates.end());
  EXPECT_EQ(w4Dates, buildDates) << "W4's tips of the dates";
  // W4 gives the reason a text of a Numeric column is no number as the build gives it.
  const auto reasonOf = [](const std::string& line) {
    const size_t at = line.find(": stored as invalid");
    return line.substr(at, line.find('\n', at) - at);
  };
  // A column the build also makes a dimension keeps its codes there, which W4, before the choice
  // of dimensions, cannot say.
  const auto madeDimension = [&](const std::string& name) {
    return std::find(c.dimensions.begin(), c.dimensions.end(), name) != c.dimensions.end();
  };
  std::vector<std::string> w4Invalid;
  for (int16_t v = 1; v <= gVariableCount; ++v)
    if (gVariableTypes(v) == kNumericType && !madeDimension(gVariableNames(v)))
      if (const std::string tip = checkSampleNumeric(v).tip; tip.find(" no number a cube can hold") != std::string::npos)
        w4Invalid.push_back(reasonOf(tip.substr(tip.find(" no number a cube can hold"))));
  std::vector<std::string> buildInvalid;
  for (const std::string& line : c.said)
    if (line.find(" no number a cube can hold") != std::string::npos &&
        std::none_of(c.dimensions.begin(), c.dimensions.end(),
                     [&](const std::string& d) { return line.find(" of \"" + d + "\" ") != std::string::npos; }))
      buildInvalid.push_back(reasonOf(line));
  std::sort(w4Invalid.begin(), w4Invalid.end());
  std::sort(buildInvalid.begin(), buildInvalid.end());
  EXPECT_EQ(w4Invalid, buildInvalid) << "W4's reasons of texts that are no number";
  // W4 says a Numeric column's NA and its kin in the build's own sentence, the column's number
  // with the line.
  std::vector<std::string> w4Na;
  for (int16_t v = 1; v <= gVariableCount; ++v) {
    if (gVariableTypes(v) != kNumericType) continue;
    std::istringstream tip(checkSampleNumeric(v).tip);
    for (std::string line; std::getline(tip, line);)
      if (line.find(" NA or its kin ") != std::string::npos) w4Na.push_back(line);
  }
  std::vector<std::string> buildNa;
  for (const std::string& line : c.said)
    if (line.find(" NA or its kin ") != std::string::npos && line.ends_with(": stored as invalid")) buildNa.push_back(line);
  std::sort(w4Na.begin(), w4Na.end());
  std::sort(buildNa.begin(), buildNa.end());
  EXPECT_EQ(w4Na, buildNa) << "W4's NA of number columns";
}

TEST_P(FileLayouts, TheBuildReadsEachColumnUnderItsNameAndSaysSo) {
  const LayoutCase& c = GetParam();
  std::string message;
  ASSERT_EQ(buildCubeWithDefaults(writeFile("layout.csv", c.lines), message, c.dimensions, c.removeQuotes), 0)
      << message;
  EXPECT_EQ(cubeOf(gCube), c.cube);
  EXPECT_EQ(importReadNoteLines(importReadNotes(), gVariableCount), c.said);
  EXPECT_EQ(importReadNotesSummary(importReadNotes()), c.summary);
}

TEST_P(FileLayouts, TheMakeCubeToolReadsThemSoAndSaysSo) {
  const LayoutCase& c = GetParam();
  const std::string cube = (m_folder / "Layout.CUBE").string();
  std::vector<std::string> arguments;
  if (c.removeQuotes) arguments.push_back("--remove-quotes");
  for (const std::string& d : c.dimensions) arguments.insert(arguments.end(), {"--dimension", d});
  arguments.push_back(writeFile("layout.csv", c.lines));
  arguments.push_back(cube);
  const ToolRun run = runMakeCube(m_folder, arguments);
  ASSERT_EQ(run.status, 0);
  std::vector<std::string> said;
  for (const std::string& note : c.said) said.push_back("morvane-make-cube: " + note);
  EXPECT_EQ(run.said, said);
  EXPECT_EQ(cubeOf(readCubeBack(cube)), c.cube);
}

// Notes that say what happened to the values: a few ids written with letters among numeric ids,
// as carData's Blackmore writes "207a" (a Character column or a dimension keeps them); NA and its
// kin counted by the type of the fields that hold them.
const LayoutCase kSaidAsItHappenedCases[] = {
    {"LetteredIdsAmongNumericIds",
     {"subject,age,exercise,group", "100,8,2.5,patient", "100,10,1.5,patient", "101,8,3,patient",
      "207a,12,4,control", "207a,14,5,control"},
     false,
     {},
     {"subject", "age", "exercise", "group"},
     {"dimension group: patient control", "measure subject: 100..101", "measure age: 8..14", "measure exercise: 1.5..5"},
     {R"x(2 values of "subject" are no number a cube can hold (first: line 5, column 1, "207a"): stored as invalid; where the column holds ids, some written with letters, make it Character in W4 (--dimension "subject") to keep each as written)x"},
     R"x( 2 invalid numbers, first "207a" on line 5)x"},
    {"LetteredIdsBeforeTheirDigits",
     {"id,v", "1,0.5", "2,1.5", "P3,2.5"},
     false,
     {"v"},
     {"id", "v"},
     {"dimension v: 0.5 1.5 2.5", "measure id: 1..2", "measure v: 0.5..2.5"},
     {R"x(1 value of "id" is no number a cube can hold (first: line 4, column 1, "P3"): stored as invalid; where the column holds ids, some written with letters, make it Character in W4 (--dimension "id") to keep each as written)x"},
     R"x( 1 invalid number "P3" on line 4)x"},
    // The dimension keeps them: nothing to advise.
    {"LetteredIdsKeptByTheirDimension",
     {"subject,age,group", "100,8,patient", "101,10,patient", "207a,12,control"},
     false,
     {"subject"},
     {"subject", "age", "group"},
     {"dimension subject: 100 101 207a", "dimension group: patient control", "measure subject: 100..101",
      "measure age: 8..12"},
     {R"x(1 value of "subject" is no number a cube can hold (first: line 4, column 1, "207a"): stored as invalid)x"},
     R"x( 1 invalid number "207a" on line 4)x"},
    // A word with a number in it is no id; nor is a number with a unit.
    {"AWordWithDigitsIsNoLetteredId",
     {"id,v,group", "1,0.5,a", "2,1.5,a", "Room12b,2.5,b"},
     false,
     {},
     {"id", "v", "group"},
     {"dimension group: a b", "measure id: 1..2", "measure v: 0.5..2.5"},
     {R"x(1 value of "id" is no number a cube can hold (first: line 4, column 1, "Room12b"): stored as invalid)x"},
     R"x( 1 invalid number "Room12b" on line 4)x"},
    // A survey's labels of its missing codes among its answers' numbers, as PSPP or haven write
    // them: the note says they are words, and keeps the way to them as ids have it.
    {"WordsAmongNumbersOfASurvey",
     {"id,q1,q2,group", "1,3,5,a", "2,Dont know,4,a", "3,5,Don\xE2\x80\x99t know,b", "4,Refused,2,b", "5,1,1,a", "6,2,3,b"},
     false,
     {},
     {"id", "q1", "q2", "group"},
     {"dimension group: a b", "measure id: 1..6", "measure q1: 1..5", "measure q2: 1..5"},
     {R"x(2 values of "q1" are no number a cube can hold (first: line 3, column 2, "Dont know"): stored as invalid; it is a word, not a number: where the column writes words beside its numbers (the labels of a survey's missing codes), make it Character in W4 (--dimension "q1") to keep each as written)x",
      "1 value of \"q2\" is no number a cube can hold (first: line 4, column 3, \"Don\u2019t know\"): stored as invalid; it is a word, not a number: where the column writes words beside its numbers (the labels of a survey's missing codes), make it Character in W4 (--dimension \"q2\") to keep each as written"},
     R"x( 3 invalid numbers, first "Dont know" on line 3)x"},
    // Its dimension keeps the words as written: the note names them, and advises nothing.
    {"WordsAmongNumbersKeptByTheirDimension",
     {"id,q1", "1,3", "2,Refused", "3,5"},
     false,
     {"q1"},
     {"id", "q1"},
     {"dimension q1: 3 Refused 5", "measure id: 1..3", "measure q1: 3..5"},
     {R"x(1 value of "q1" is no number a cube can hold (first: line 3, column 2, "Refused"): stored as invalid; it is a word, not a number)x"},
     R"x( 1 invalid number "Refused" on line 3)x"},
    {"NACountedByTheTypeOfItsFields",
     {"when,rain,town", "2019-01-01,NA,A", "NA,2.5,B", "2019-01-03,NaN,C", "2019-01-04,1.5,D"},
     false,
     {},
     {"when", "rain", "town"},
     {"dimension when: 20190101 20190103 20190104", "dimension town: A B C D", "measure when: 0..0.008219178",
      "measure rain: 1.5..2.5"},
     {R"x(2 values of "rain" are NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 2, column 2, "NA"): stored as invalid)x",
      R"x(1 value of "when" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 3, column 1, "NA"): stored as missing)x"},
     " 2 NA texts in Numeric fields; 1 NA text in a Date field"},
    // A category's few texts with units or comparison marks, each written again and again, are
    // read right as text: no number with a unit to say; a measure's numbers with a unit are said.
    {"ACategoryOfTextsWithUnits",
     {"town,duration,v", "A,12 yrs,1", "B,>6m,2", "C,12 yrs,3", "D,>6m,4", "E,3 yrs,5", "F,12 yrs,6"},
     false,
     {},
     {"town", "duration", "v"},
     {"dimension town: A B C D E F", "dimension duration: 12 yrs >6m 3 yrs", "measure v: 1..6"},
     {},
     ""},
    {"NumbersWithAUnitEachWrittenOnce",
     {"town,dose,v", "A,5 mg,1", "B,12.5 mg,2", "C,3 mg,3", "D,5 mg,4"},
     false,
     {},
     {"town", "dose", "v"},
     {"dimension town: A B C D", "dimension dose: 5 mg 12.5 mg 3 mg", "measure v: 1..4"},
     {R"x("dose" (column 2): "5 mg" (line 2) is a number with the unit "mg", which is not read: most texts of the column are numbers or dates, and it is read as text)x"},
     R"x( "dose" read as text, not numbers)x"},
    // sqlite3's .mode markdown: the rule under the names is read as a record, and named.
    {"SqliteMarkdownRuleUnderTheNames",
     {"| town | v   |", "|------|-----|", "| A    | 1.5 |", "| B    | 2.5 |"},
     false,
     {},
     {"Column 1", "town", "v", "Column 4"},
     {"dimension town: ------ A B", "measure Column 1: 3.4E+38..-3.4E+38", "measure v: 1.5..2.5",
      "measure Column 4: 3.4E+38..-3.4E+38"},
     {R"x(Column 1 has no name in the header line: named "Column 1")x",
      R"x(Column 4 has no name in the header line: named "Column 4")x",
      R"x(Column 1 ("Column 1") has no value in the file: read as Numeric)x",
      R"x(Column 4 ("Column 4") has no value in the file: read as Numeric)x",
      R"x(Line 2, "|------|-----|", is the rule a Markdown table writes under its names, as sqlite3's .mode markdown does: read as a record, its dashes as values; delete the line, or save the table with .mode csv)x",
      R"x(1 value of "v" is no number a cube can hold (first: line 2, column 3, "-----"): stored as invalid)x"},
     R"x( 2 columns named "Column 1", "Column 4"; No value in the file: "Column 1", "Column 4"; Line 2, a Markdown rule, read as a record; 1 invalid number "-----" on line 2)x"},
    // sqlite3's .mode quote with .headers on: names and texts in single quotes, kept; NULL bare.
    {"SqliteQuoteModeSingleQuotes",
     {"'town','v'", "'A',1.5", "'B',NULL", "'C',3"},
     false,
     {},
     {"'town'", "'v'"},
     {"dimension 'town': 'A' 'B' 'C'", "measure 'v': 1.5..3"},
     {R"x(The texts of "'town'" are in single quotes (first: line 2, column 1, "'A'"), as sqlite3's .mode quote writes them: kept with their quotes, since Remove Quotes takes double quotes alone; save the table with .mode csv)x",
      R"x(1 value of "'v'" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 3, column 2, "NULL"): stored as invalid)x"},
     R"x( Texts in single quotes: "'A'"; 1 NA text in a Numeric field)x"},
    // A few laboratory values beside their limit of detection, the limit written again and again:
    // numbers read as text, said however few, as a category written wholly so is not.
    {"LabValuesBesideTheirLimitOfDetection",
     {"sample,lead,n", "S1,0.8,1", "S2,<0.5,2", "S3,<0.5,3", "S4,<0.5,4", "S5,2.4,5"},
     false,
     {},
     {"sample", "lead", "n"},
     {"dimension sample: S1 S2 S3 S4 S5", "dimension lead: 0.8 <0.5 2.4", "measure n: 1..5"},
     {R"x("lead" (column 2): "<0.5" (line 3) is a number after the comparison mark "<", which is not read: most texts of the column are numbers or dates, and it is read as text)x"},
     R"x( "lead" read as text, not numbers)x"},
    // One column of decimal commas without a name: split at its commas, each between digits, and
    // said with the way to read each line whole.
    {"DecimalCommasWithoutANameSplitAtTheirCommas",
     {"7,4", "9,2021", "6,1", "8,35"},
     false,
     {"Column 1"},
     {"Column 1", "Column 2"},
     {"dimension Column 1: 7 9 6 8", "measure Column 1: 6..9", "measure Column 2: 1..2021"},
     {R"x(Every line holds one "," and it stands between digits (first: line 1, "7,4"), as a decimal mark writes it: the lines were split at it into two columns of whole numbers; if each line is one number written with a decimal comma, choose Semicolon (--delimiter semicolon) to read each line whole, its comma the decimal mark)x",
      R"x(Line 1 holds numbers alone ("7", "4"), so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 2"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
     R"x( Split at the "," of "7,4": Semicolon reads it whole; Line 1, a record: no line of names)x"},
    // R's write.csv quotes every name and text, its row numbers too: with Remove Quotes off, as
    // by default, they keep their quotes, said with the way to drop them; ticked, nothing of it.
    {"RsWriteCsvNamesAndTextsKeepTheirQuotes",
     {R"x("","rank","discipline","salary")x", R"x("1","Prof","B",139750)x", R"x("2","AsstProf","A",79750)x",
      R"x("3","Prof","A",101000)x"},
     false,
     {},
     {"Column 1", R"x("rank")x", R"x("discipline")x", R"x("salary")x"},
     {R"x(dimension Column 1: "1" "2" "3")x", R"x(dimension "rank": "Prof" "AsstProf")x",
      R"x(dimension "discipline": "B" "A")x", R"x(measure "salary": 79750..139750)x"},
     {R"x(Column 1 has no name in the header line: named "Column 1")x",
      R"x(The names and texts in double quotes keep them (first: line 1, column 2, "rank"), as Remove Quotes is off: tick Remove Quotes (--remove-quotes) to drop them, as R's write.csv quotes every name and text)x",
      R"x("Column 1" (column 1): "1" (line 2) is a number or date in double quotes: most texts of the column are numbers or dates, and it is read as text; tick Remove Quotes (--remove-quotes) to read them)x"},
     R"x( 1 column named "Column 1"; "Column 1" read as text, not numbers; Quotes kept: tick Remove Quotes)x"},
    {"RsWriteCsvReadWithoutItsQuotes",
     {R"x("","rank","discipline","salary")x", R"x("1","Prof","B",139750)x", R"x("2","AsstProf","A",79750)x",
      R"x("3","Prof","A",101000)x"},
     true,
     {},
     {"Column 1", "rank", "discipline", "salary"},
     {"dimension rank: Prof AsstProf", "dimension discipline: B A", "measure Column 1: 1..3",
      "measure salary: 79750..139750"},
     {R"x(Column 1 has no name in the header line: named "Column 1")x"},
     R"x( 1 column named "Column 1")x"},
    // pandas' to_csv, Python's csv module and a spreadsheet's save quote a text only where it
    // holds the delimiter, a quote or a line break, the names bare: read with Remove Quotes off,
    // those texts keep their quotes, said with the first; ticked, they lose them, nothing said.
    {"TextsQuotedForTheirCommaBesideBareNames",
     {"Country,Code,Pop", R"x("Korea, Rep.",KOR,51.7)x", "France,FRA,67.4", R"x("Congo, Dem. Rep.",COD,99.0)x"},
     false,
     {},
     {"Country", "Code", "Pop"},
     {R"x(dimension Country: "Korea, Rep." France "Congo, Dem. Rep.")x", "dimension Code: KOR FRA COD",
      "measure Pop: 51.7..99"},
     {textsQuotesKeptSaid(2, 1, R"x("Korea, Rep.")x")},
     " Quotes kept: tick Remove Quotes"},
    {"TextsQuotedForTheirCommaReadWithoutTheirQuotes",
     {"Country,Code,Pop", R"x("Korea, Rep.",KOR,51.7)x", "France,FRA,67.4", R"x("Congo, Dem. Rep.",COD,99.0)x"},
     true,
     {},
     {"Country", "Code", "Pop"},
     {"dimension Country: Korea, Rep. France Congo, Dem. Rep.", "dimension Code: KOR FRA COD", "measure Pop: 51.7..99"},
     {},
     ""},
    {"TextsQuotedForTheirQuotesAndBreaks",
     {"id,note,v", "1,plain,1.5", R"x(2,"said ""hi"" twice",2.5)x", "3,\"two\nlines\",3.5"},
     false,
     {},
     {"id", "note", "v"},
     {R"x(dimension note: plain "said "hi" twice" "two lines")x", "measure id: 1..3", "measure v: 1.5..3.5"},
     {textsQuotesKeptSaid(3, 2, R"x("said "hi" twice")x"),
      "1 line break inside quoted fields was read as a blank (first: line 4, column 2), as a label keeps no line break: "
      "such a field's record is one record, numbered by its first line"},
     " 1 line break read as a blank; Quotes kept: tick Remove Quotes"},
    // Without a line of names, as Python's csv module writes rows alone: said without the names.
    {"TextsQuotedForTheirCommaWithoutNames",
     {"France,FRA,67.4", R"x("Korea, Rep.",KOR,51.7)x", R"x("Congo, Dem. Rep.",COD,99.0)x"},
     false,
     {},
     {"Column 1", "Column 2", "Column 3"},
     {R"x(dimension Column 1: France "Korea, Rep." "Congo, Dem. Rep.")x", "dimension Column 2: FRA KOR COD",
      "measure Column 3: 51.7..99"},
     {R"x(Line 1 ("France", "FRA", "67.4") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
      textsQuotesKeptNoNamesSaid(2, 1, R"x("Korea, Rep.")x")},
     " Line 1, a record: no line of names; Quotes kept: tick Remove Quotes"},
};

INSTANTIATE_TEST_SUITE_P(SaidAsItHappened, FileLayouts, testing::ValuesIn(kSaidAsItHappenedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A text column of NA on its first 1,100 data lines, MALE and FEMALE after them, as readr writes a
// column whose values begin late.
std::vector<std::string> aLateTextColumnOfNA() {
  std::vector<std::string> lines{"town,sex,v"};
  for (int k = 0; k < 1100; ++k) lines.push_back("A,NA," + std::to_string(k % 7));
  lines.insert(lines.end(), {"B,MALE,8", "C,FEMALE,9"});
  return lines;
}

// A column of country codes whose first 1,100 data lines are NA (Namibia), FR and DE after them;
// a column empty on its first 1,100 data lines, then NA and yes.
std::vector<std::string> aLateColumnOfCodesAfterNA() {
  std::vector<std::string> lines{"iso2,v"};
  for (int k = 0; k < 1100; ++k) lines.push_back("NA," + std::to_string(k % 7));
  // More codes than NA: an NA that is most of its column is no country's.
  for (int k = 0; k < 600; ++k) lines.insert(lines.end(), {"FR,8", "DE,9"});
  return lines;
}
std::vector<std::string> aLateNAAfterEmptyFields() {
  std::vector<std::string> lines{"town,answer,v"};
  for (int k = 0; k < 1100; ++k) lines.push_back("A,," + std::to_string(k % 7));
  lines.insert(lines.end(), {"B,NA,8", "C,yes,9"});
  return lines;
}

const std::string kReadrNa =
    " NA written without quotes, as R's readr and write.table and a spreadsheet's save write a missing text (first: ";

// Missing texts as their writers write them: readr, write.table(quote=FALSE) and a spreadsheet's
// re-save write a bare NA among bare texts, mariadb -B writes NULL, PostgreSQL's COPY and
// MariaDB's exports \N (in number columns too). Each is stored as missing and said once per
// column, with how many and the first; a quoted "NA", NA among codes of two capital letters, NA
// beside a column's other mark for a missing text, and NULL beside NA, are values, said.
// The words of a text column's fields written as the file's number columns write a missing value.
const std::string kFilesMark =
    " written without quotes as the file's number or date columns write a missing value, as a writer that puts its "
    "one mark in every missing cell writes it ";
const LayoutCase kMissingTextCases[] = {
    {"ReadrsBareNABesideBareTexts",
     {"species,sex,mass", "Adelie,MALE,3750", "Adelie,NA,3800", "Gentoo,FEMALE,4500"},
     false,
     {},
     {"species", "sex", "mass"},
     {"dimension species: Adelie Gentoo", "dimension sex: MALE FEMALE", "measure mass: 3750..4500"},
     {R"x(1 value of "sex" is)x" + kReadrNa + R"x(line 3, column 2, "NA"): stored as missing; a quoted "NA" stays a value)x"},
     R"x( 1 NA of "sex" missing)x"},
    // write.table(quote=FALSE, sep="\t"): one-letter answers are no codes of two.
    {"WriteTableUnquotedTabNA",
     {"town\tvote\tage", "Lyon\tY\t30", "Paris\tNA\t41", "Nice\tN\t25", "Lille\tNA\t52"},
     false,
     {},
     {"town", "vote", "age"},
     {"dimension town: Lyon Paris Nice Lille", "dimension vote: Y N", "measure age: 25..52"},
     {R"x(2 values of "vote" are)x" + kReadrNa + R"x(line 3, column 2, "NA"): stored as missing; a quoted "NA" stays a value)x"},
     R"x( 2 NAs of "vote" missing)x"},
    // readr quotes a text that reads as its missing mark: "NA" is Namibia, the bare NA missing,
    // among codes too.
    {"ReadrQuotesNamibia",
     {"code,pop", "FR,67", R"x("NA",2.6)x", "NA,1.5"},
     true,
     {},
     {"code", "pop"},
     {"dimension code: FR NA", "measure pop: 1.5..67"},
     {R"x(1 value of "code" is)x" + kReadrNa + R"x(line 4, column 1, "NA"): stored as missing; a quoted "NA" stays a value)x"},
     R"x( 1 NA of "code" missing)x"},
    // A spreadsheet's re-save quoting every text cell (pandas' QUOTE_NONNUMERIC with na_rep="NA"
    // alike) writes a missing number as "NA" in quotes, and a missing text the same way: missing
    // in the text column too, said, with Remove Quotes off as on.
    {"QuotedNAOfAQuoteAllResave",
     {R"x("region","pop","area")x", R"x("Africa","NA",4)x", R"x("NA",3,"NA")x", R"x("Asia",5,7)x",
      R"x("NA","NA",2)x", R"x("Europe",2,1)x"},
     true,
     {},
     {"region", "pop", "area"},
     {"dimension region: Africa Asia Europe", "measure pop: 2..5", "measure area: 1..7"},
     {R"x(2 values of "pop" are NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 2, column 2, "NA"): stored as invalid)x",
      R"x(1 value of "area" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 3, column 3, "NA"): stored as invalid)x",
      R"x(2 values of "region" are "NA" in double quotes in a file whose number columns write their missing values so, as a spreadsheet's save quoting every text cell and pandas' QUOTE_NONNUMERIC write a missing value (first: line 3, column 1, "NA"): stored as missing)x"},
     R"x( 3 NA texts in Numeric fields; 2 "NA" of "region" missing)x"},
    {"QuotedNAOfAQuoteAllResaveQuotesKept",
     {R"x("region","pop","area")x", R"x("Africa","NA",4)x", R"x("NA",3,"NA")x", R"x("Asia",5,7)x",
      R"x("NA","NA",2)x", R"x("Europe",2,1)x"},
     false,
     {},
     {R"x("region")x", R"x("pop")x", R"x("area")x"},
     {R"x(dimension "region": "Africa" "Asia" "Europe")x", R"x(measure "pop": 2..5)x", R"x(measure "area": 1..7)x"},
     {quotesKeptSaid(1, 1, R"x("region")x"),
      R"x(2 values of "pop" are no number a cube can hold (first: line 2, column 2, "NA"): stored as invalid)x",
      R"x(1 value of "area" is no number a cube can hold (first: line 3, column 3, "NA"): stored as invalid)x",
      R"x(2 values of "region" are "NA" in double quotes in a file whose number columns write their missing values so, as a spreadsheet's save quoting every text cell and pandas' QUOTE_NONNUMERIC write a missing value (first: line 3, column 1, "NA"): stored as missing)x"},
     R"x( 3 invalid numbers, first "NA" on line 2; 2 "NA" of "region" missing; Quotes kept: tick Remove Quotes)x"},
    // R's write.csv writes Namibia's code "NA" in quotes: where no number column writes a quoted
    // "NA", it stays the value, and is said.
    {"RsQuotedNamibiaKeptAndSaid",
     {R"x("region","pop")x", R"x("NA",2)x", R"x("FR",3)x"},
     true,
     {},
     {"region", "pop"},
     {"dimension region: NA FR", "measure pop: 2..3"},
     {R"x(1 value of "region" is "NA" in double quotes in a file whose number columns write no "NA" in quotes, as R writes Namibia's code (first: line 2, column 1, "NA"): kept as the value "NA"; where it stands for a missing text, write it as an empty field)x"},
     R"x( 1 "NA" of "region" kept as a value)x"},
    // Codes of two capital letters whose NA is most of the column (survival's mgus, pcdx): no
    // Namibia, a missing text.
    {"NAMostOfAColumnOfCodes",
     {"pcdx,futime", "NA,10", "LP,30", "NA,12", "NA,5"},
     false,
     {},
     {"pcdx", "futime"},
     {"dimension pcdx: LP", "measure futime: 5..30"},
     {R"x(3 values of "pcdx" are)x" + kReadrNa + R"x(line 2, column 1, "NA"): stored as missing; a quoted "NA" stays a value)x"},
     R"x( 3 NAs of "pcdx" missing)x"},
    // NA among codes that stands on lines whose numbers are NA too (a diagnosis and its time,
    // missing together): the writer's missing value, not Namibia.
    {"NAOfCodesOnLinesWhoseNumbersAreNA",
     {"pcdx,pctime,futime", "NA,NA,10", "LP,30,30", "MA,12,14", "NA,NA,5", "AM,3,8", "MM,2,9"},
     false,
     {},
     {"pcdx", "pctime", "futime"},
     {"dimension pcdx: LP MA AM MM", "measure pctime: 2..30", "measure futime: 5..30"},
     {R"x(2 values of "pctime" are NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 2, column 2, "NA"): stored as invalid)x",
      R"x(2 values of "pcdx" are)x" + kReadrNa + R"x(line 2, column 1, "NA"): stored as missing; a quoted "NA" stays a value)x"},
     R"x( 2 NA texts in Numeric fields; 2 NAs of "pcdx" missing)x"},
    // A spreadsheet's "NA" (not applicable) beside its blank cells, the column's missing texts.
    {"NABesideEmptyFieldsKept",
     {"town,answer,v", "A,,1", "B,NA,2", "C,yes,3"},
     false,
     {},
     {"town", "answer", "v"},
     {"dimension town: A B C", "dimension answer: NA yes", "measure v: 1..3"},
     {R"x(1 value of "answer" is NA in a column that writes its missing texts otherwise, as empty fields, "." or \N (first: line 3, column 2, "NA"): kept as the value "NA")x"},
     R"x( 1 NA of "answer" kept as a value)x"},
    // mariadb -B: tab-split, nothing quoted, a missing value NULL.
    {"MariadbBatchNull",
     {"id\tComments\tmass", "1\tNULL\t3750", "2\tNot enough blood for isotopes.\t3800", "3\tNULL\tNULL"},
     false,
     {},
     {"id", "Comments", "mass"},
     {"dimension Comments: Not enough blood for isotopes.", "measure id: 1..3", "measure mass: 3750..3800"},
     {R"x(1 value of "mass" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 4, column 3, "NULL"): stored as invalid)x",
      R"x(2 values of "Comments" are NULL written without quotes, as a database's batch output writes a missing value (first: line 2, column 2, "NULL"): stored as missing, the column writing no NA or \N for its missing texts; a quoted "NULL" stays a value)x"},
     R"x( 1 NA text in a Numeric field; 2 NULLs of "Comments" missing)x"},
    // A column that writes NA for its missing texts holds the word NULL as a text.
    {"NullKeptBesideNA",
     {"id\tword\tn", "1\tNULL\t1", "2\tNA\t2", "3\tvoid\t3"},
     false,
     {},
     {"id", "word", "n"},
     {"dimension word: NULL void", "measure id: 1..3", "measure n: 1..3"},
     {R"x(1 value of "word" is)x" + kReadrNa + R"x(line 3, column 2, "NA"): stored as missing; a quoted "NA" stays a value)x",
      R"x(1 value of "word" is NULL in a column that writes NA or \N for its missing texts (first: line 2, column 2, "NULL"): kept as the value "NULL")x"},
     R"x( 1 NA of "word" missing; 1 NULL of "word" kept as a value)x"},
    // PostgreSQL's COPY text format: \N in a text column and in a number column, NA's kin there.
    {"PostgresCopyBackslashN",
     {"id\tname\tmass", "1\tAnna\t\\N", "2\t\\N\t3.5", "3\tBob\t4"},
     false,
     {},
     {"id", "name", "mass"},
     {"dimension name: Anna Bob", "measure id: 1..3", "measure mass: 3.5..4"},
     {R"x(1 value of "mass" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 2, column 3, "\N"): stored as invalid)x",
      R"x(1 value of "name" is \N, as PostgreSQL's COPY and MariaDB's exports write a missing value (first: line 3, column 2, "\N"): stored as missing)x"},
     R"x( 1 NA text in a Numeric field; 1 \N of "name" missing)x"},
    // Beside \N, the column's mark for a missing text, NA is a text.
    {"NABesideBackslashNKept",
     {"id\tcode\tv", "1\tNA\t1", "2\t\\N\t2", "3\tLyon\t3"},
     false,
     {},
     {"id", "code", "v"},
     {"dimension code: NA Lyon", "measure id: 1..3", "measure v: 1..3"},
     {R"x(1 value of "code" is NA in a column that writes its missing texts otherwise, as empty fields, "." or \N (first: line 2, column 2, "NA"): kept as the value "NA")x",
      R"x(1 value of "code" is \N, as PostgreSQL's COPY and MariaDB's exports write a missing value (first: line 3, column 2, "\N"): stored as missing)x"},
     R"x( 1 NA of "code" kept as a value; 1 \N of "code" missing)x"},
    // The column has no value in the sample, as it holds no label NA.
    {"ALateTextColumnOfNA",
     aLateTextColumnOfNA(),
     false,
     {},
     {"town", "sex", "v"},
     {"dimension town: A B C", "dimension sex: MALE FEMALE", "measure v: 0..9"},
     {R"x(Column 2 ("sex") has no value in the first 1,000 data lines: its type, Character, was guessed from line 1,102 on, where its values begin)x",
      R"x(1,100 values of "sex" are)x" + kReadrNa + R"x(line 2, column 2, "NA"): stored as missing; a quoted "NA" stays a value)x"},
     R"x( Empty in the sample, typed from later lines: "sex"; 1,100 NAs of "sex" missing)x"},
    // Where NA is kept as a value, the late note says the column holds it before its other values.
    {"ALateColumnOfCodesAfterNA",
     aLateColumnOfCodesAfterNA(),
     false,
     {},
     {"iso2", "v"},
     {"dimension iso2: NA FR DE", "measure v: 0..9"},
     {R"x(Column 1 ("iso2") has no value but NA in the first 1,000 data lines: its type, Character, was guessed from line 1,102 on, where its values other than NA begin)x",
      R"x(1,100 values of "iso2" are NA in a column whose other texts are all two capital letters, as country codes write Namibia (first: line 2, column 1, "NA"): kept as the value "NA"; where it stands for a missing text, write it as an empty field)x"},
     R"x( Empty in the sample, typed from later lines: "iso2"; 1,100 NAs of "iso2" kept as a value)x"},
    {"ALateNAAfterEmptyFields",
     aLateNAAfterEmptyFields(),
     false,
     {},
     {"town", "answer", "v"},
     {"dimension town: A B C", "dimension answer: NA yes", "measure v: 0..9"},
     {R"x(Column 2 ("answer") has no value in the first 1,000 data lines: its type, Character, was guessed from line 1,103 on, where its values other than NA begin)x",
      R"x(1 value of "answer" is NA in a column that writes its missing texts otherwise, as empty fields, "." or \N (first: line 1,102, column 2, "NA"): kept as the value "NA")x"},
     R"x( Empty in the sample, typed from later lines: "answer"; 1 NA of "answer" kept as a value)x"},
    // A writer's one mark in every missing cell (a JSON null through a converter): missing in the
    // text and true/false columns too, where a number column writes it; NULL by its own rule.
    {"TheFilesNullMissingInItsTextColumns",
     {"id,sex,alive,mass,city", "1,MALE,true,3.5,Lyon", "2,null,null,null,Paris", "3,FEMALE,false,4.1,null",
      "4,null,true,2.2,Lyon", "5,NULL,false,null,Paris"},
     false,
     {},
     {"id", "sex", "alive", "mass", "city"},
     {"dimension sex: MALE FEMALE", "dimension alive: true false", "dimension city: Lyon Paris", "measure id: 1..5",
      "measure mass: 2.2..4.1"},
     {R"x(2 values of "mass" are NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 3, column 4, "null"): stored as invalid)x",
      R"x(1 value of "sex" is NULL written without quotes, as a database's batch output writes a missing value (first: line 6, column 2, "NULL"): stored as missing, the column writing no NA or \N for its missing texts; a quoted "NULL" stays a value)x",
      R"x(2 values of "sex" are)x" + kFilesMark + R"x((first: line 3, column 2, "null"): stored as missing, as in those columns; to keep it as a value, empty "Missing marks" (--missing ""))x",
      R"x(1 value of "alive" is)x" + kFilesMark + R"x((first: line 3, column 3, "null"): stored as missing, as in those columns; to keep it as a value, empty "Missing marks" (--missing ""))x",
      R"x(1 value of "city" is)x" + kFilesMark + R"x((first: line 4, column 5, "null"): stored as missing, as in those columns; to keep it as a value, empty "Missing marks" (--missing ""))x"},
     R"x( 2 NA texts in Numeric fields; 1 NULL of "sex" missing; 2 "null" of "sex" missing; 1 "null" of "alive" missing; 1 "null" of "city" missing)x"},
    // NA beside the file's mark is a text of its own, as beside empty fields, and said.
    {"NABesideTheFilesNullKept",
     {"code,v", "NA,1", "null,null", "FR,3"},
     false,
     {},
     {"code", "v"},
     {"dimension code: NA FR", "measure v: 1..3"},
     {R"x(1 value of "v" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 3, column 2, "null"): stored as invalid)x",
      R"x(1 value of "code" is NA in a column that writes its missing texts otherwise, as empty fields, "." or \N (first: line 2, column 1, "NA"): kept as the value "NA")x",
      R"x(1 value of "code" is)x" + kFilesMark + R"x((first: line 3, column 1, "null"): stored as missing, as in those columns; to keep it as a value, empty "Missing marks" (--missing ""))x"},
     R"x( 1 NA text in a Numeric field; 1 NA of "code" kept as a value; 1 "null" of "code" missing)x"},
    // pandas' na_rep="NaN": its NaN among the cities is missing beside the numbers' NaN; a mark
    // no number column writes stays a text, said with the way to read it as missing.
    {"PandasNaRepMissingInItsTextColumns",
     {"city,pop,note", "Lyon,3,n/a", "NaN,NaN,ok", "Paris,NaN,n/a", "Metz,2,ok"},
     false,
     {},
     {"city", "pop", "note"},
     {"dimension city: Lyon Paris Metz", "dimension note: n/a ok", "measure pop: 2..3"},
     {R"x(2 values of "pop" are NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 3, column 2, "NaN"): stored as invalid)x",
      R"x(2 values of "note" are n/a, as pandas' na_rep, polars' nullValue and Miller write a missing value, where no number column writes it (first: line 2, column 3, "n/a"): kept as the value "n/a"; to read it as missing, set "Missing marks" to "NaN, n/a" (--missing NaN,n/a))x",
      R"x(1 value of "city" is)x" + kFilesMark + R"x((first: line 3, column 1, "NaN"): stored as missing, as in those columns; to keep it as a value, empty "Missing marks" (--missing ""))x"},
     R"x( 2 NA texts in Numeric fields; 2 "n/a" of "note" kept as a value; 1 "NaN" of "city" missing)x"},
};

// The marks a writer puts in every missing cell, read as the file tells: mariadb -B's and a
// database's NULLSTR 'NULL', PostgreSQL's \N, where the number columns never write NA (NA is then
// a text, North America); DuckDB's bare null among quoted texts; pandas' na_rep and Miller's
// null where only text columns write them (kept, said), beside true and false (missing), and
// beside a null number (missing); a strand's "-" beside "-" for a missing number.
const LayoutCase kMissingMarkCases[] = {
    {"MariadbNullBesideARealNA",
     {"id\tcontinent\tsales", "s1\tNA\t1.5", "s2\tNULL\tNULL", "s3\tEurope\t2.5", "s4\tNA\t3", "s5\tAsia\t4"},
     false, {}, {"id", "continent", "sales"},
     {"dimension id: s1 s2 s3 s4 s5", "dimension continent: NA Europe Asia", "measure sales: 1.5..4"},
     {"1 value of \"sales\" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \\N, \".\", \"-\") (first: line 3, column 3, \"NULL\"): stored as invalid",
      "2 values of \"continent\" are NA in a file whose number columns write their missing values otherwise and never NA, as a database's export writes NULL or \\N (first: line 2, column 2, \"NA\"): kept as the value \"NA\" (North America, Namibia); to read it as missing, set \"Missing marks\" to \"NULL, NA\" (--missing NULL,NA)",
      "1 value of \"continent\" is NULL, the mark the file's number columns write for a missing value and never NA, as a database's export writes one mark in every missing cell (first: line 3, column 2, \"NULL\"): stored as missing, and a text NA a value; to read NA as missing too, set \"Missing marks\" to \"NULL, NA\" (--missing NULL,NA)"},
     " 1 NA text in a Numeric field; 2 NAs of \"continent\" kept as a value; 1 NULL of \"continent\" missing"},
    {"PostgresBackslashNBesideNA",
     {"id\tcontinent\tsales", "s1\tNA\t1.5", "s2\tEurope\t\\N", "s3\tNA\t2.5", "s4\tAsia\t3"},
     false, {}, {"id", "continent", "sales"},
     {"dimension id: s1 s2 s3 s4", "dimension continent: NA Europe Asia", "measure sales: 1.5..3"},
     {"1 value of \"sales\" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \\N, \".\", \"-\") (first: line 3, column 3, \"\\N\"): stored as invalid",
      "2 values of \"continent\" are NA in a file whose number columns write their missing values otherwise and never NA, as a database's export writes NULL or \\N (first: line 2, column 2, \"NA\"): kept as the value \"NA\" (North America, Namibia); to read it as missing, set \"Missing marks\" to \"\\N, NA\" (--missing \"\\N,NA\")"},
     " 1 NA text in a Numeric field; 2 NAs of \"continent\" kept as a value"},
    {"DuckdbBareNullAmongQuotes",
     {R"x("id","color","x")x", R"x("s1","red","1.5")x", R"x("s2",null,"2.5")x", R"x("s3","blue","3.5")x"},
     true, {}, {"id", "color", "x"},
     {"dimension id: s1 s2 s3", "dimension color: red blue", "measure x: 1.5..3.5"},
     {"1 value of \"color\" is null written without quotes in a column whose texts are all quoted, as a writer quoting every value writes its missing mark (first: line 3, column 2, \"null\"): stored as missing; to keep it as a value, empty \"Missing marks\" (--missing \"\")"},
     " 1 \"null\" of \"color\" missing"},
    {"PandasNaRepInTextColumnsOnly",
     {"id,color,flag,x", "a,red,True,1.5", "b,NaN,NaN,2.5", "c,blue,False,3.5"},
     false, {}, {"id", "color", "flag", "x"},
     {"dimension id: a b c", "dimension color: red NaN blue", "dimension flag: True False", "measure x: 1.5..3.5"},
     {"1 value of \"color\" is NaN, as pandas' na_rep, polars' nullValue and Miller write a missing value, where no number column writes it (first: line 3, column 2, \"NaN\"): kept as the value \"NaN\"; to read it as missing, set \"Missing marks\" to \"NaN\" (--missing NaN)",
      "1 value of \"flag\" is NaN beside true and false alone, as a writer's missing mark in a column of logicals (first: line 3, column 3, \"NaN\"): stored as missing; to keep it as a value, empty \"Missing marks\" (--missing \"\")"},
     " 1 \"NaN\" of \"color\" kept as a value; 1 \"NaN\" of \"flag\" missing"},
    {"MillerNullWithoutANullNumber",
     {"id,color,x", "s1,red,1.5", "s2,null,2.5", "s3,blue,3.5"},
     false, {}, {"id", "color", "x"},
     {"dimension id: s1 s2 s3", "dimension color: red null blue", "measure x: 1.5..3.5"},
     {"1 value of \"color\" is null, as pandas' na_rep, polars' nullValue and Miller write a missing value, where no number column writes it (first: line 3, column 2, \"null\"): kept as the value \"null\"; to read it as missing, set \"Missing marks\" to \"null\" (--missing null)"},
     " 1 \"null\" of \"color\" kept as a value"},
    {"MillerNullBesideANullNumber",
     {"id,color,x", "s1,red,1.5", "s2,null,null", "s3,blue,3.5"},
     false, {}, {"id", "color", "x"},
     {"dimension id: s1 s2 s3", "dimension color: red blue", "measure x: 1.5..3.5"},
     {"1 value of \"x\" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \\N, \".\", \"-\") (first: line 3, column 3, \"null\"): stored as invalid",
      "1 value of \"color\" is written without quotes as the file's number or date columns write a missing value, as a writer that puts its one mark in every missing cell writes it (first: line 3, column 2, \"null\"): stored as missing, as in those columns; to keep it as a value, empty \"Missing marks\" (--missing \"\")"},
     " 1 NA text in a Numeric field; 1 \"null\" of \"color\" missing"},
    {"StrandBesideDashForMissing",
     {"id,strand,x", "s1,+,1.5", "s2,-,-", "s3,+,3.5", "s4,-,4"},
     false, {}, {"id", "strand", "x"},
     {"dimension id: s1 s2 s3 s4", "dimension strand: + -", "measure x: 1.5..4"},
     {"1 value of \"x\" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \\N, \".\", \"-\") (first: line 3, column 3, \"-\"): stored as invalid",
      "2 values of \"strand\" are \"-\" among the column's few symbols, as a strand or a test result writes + and -, though the file's number columns write it for a missing value (first: line 3, column 2, \"-\"): kept as the value \"-\"; to read it as missing, set \"Missing marks\" to \"-\" (--missing -)"},
     " 1 NA text in a Numeric field; 2 \"-\" of \"strand\" kept as a value"},
};

INSTANTIATE_TEST_SUITE_P(Files, FileLayouts, testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Dates, FileLayouts, testing::ValuesIn(kDateCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Values, FileLayouts, testing::ValuesIn(kValueCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Marks, FileLayouts, testing::ValuesIn(kMarksCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(MissingMarks, FileLayouts, testing::ValuesIn(kMissingMarkCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(MissingTexts, FileLayouts, testing::ValuesIn(kMissingTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Files as writers leave them that were misread or missaid: each read as its writer meant, or
// its reading said as it is.

// Comment lines that fill the sample: its 1,001 lines hold no data line, and the columns' values
// begin on the first line below the names, where nothing begins late.
std::vector<std::string> namesBelowASampleOfComments() {
  std::vector<std::string> lines;
  for (int k = 0; k < 1000; ++k) lines.push_back("# note " + std::to_string(k));
  lines.push_back("town,rain");
  for (int k = 0; k < 20; ++k) lines.push_back("T" + std::to_string(k % 3) + "," + std::to_string(k) + ".5");
  return lines;
}

// A table whose quoted texts write a quote as "" on line 2 and as \" on line 1,503, as a table
// joined from two writers' files does.
std::vector<std::string> quotesDoubledEarlyAndEscapedLate() {
  std::vector<std::string> lines{"id,name,v", R"x(1,"say ""hi""",1.5)x"};
  for (int k = 2; k <= 1501; ++k) lines.push_back(std::to_string(k) + ",a,2.5");
  lines.push_back(R"x(1502,"say \"yo\"",3.5)x");
  return lines;
}

const LayoutCase kLayoutsAsWrittenCases[] = {
    // R's write.table(sep = "\t") of one column with its row names (a named vector, a gene
    // list): one name over two fields a line, read as R's read.delim reads it.
    {"OneColumnWithRowNamesSplitByTabs",
     {"score", "A1BG\t1.5", "A2M\t2.5", "NAT1\t3.5"},
     false,
     {},
     {"Column 1", "score"},
     {"dimension Column 1: A1BG A2M NAT1", "measure score: 1.5..3.5"},
     {R"x(Column 1 is not in the header line: the data lines have one field more than its 1, as R writes row names; their first field is read as a column of its own, named "Column 1", and each name of the header stays on its own column)x"},
     R"x( Row names read as "Column 1")x"},
    {"OneQuotedColumnWithRowNamesSplitByTabs",
     {R"x("score")x", "\"A1BG\"\t1.5", "\"A2M\"\t2.5", "\"NAT1\"\t3.5"},
     true,
     {},
     {"Column 1", "score"},
     {"dimension Column 1: A1BG A2M NAT1", "measure score: 1.5..3.5"},
     {R"x(Column 1 is not in the header line: the data lines have one field more than its 1, as R writes row names; their first field is read as a column of its own, named "Column 1", and each name of the header stays on its own column)x"},
     R"x( Row names read as "Column 1")x"},
    // Numbers a double rounds onto a single: BIGINT's greatest, as databases write it for "none",
    // and 2^64 - 1, each counted with the numbers only a single rounds, the first of them named.
    {"LongIdsThatADoubleRoundsOntoASingle",
     {"id,v", "1,0.5", "2,9223372036854775807", "3,18446744073709551615", "4,16777217", "5,-9223372036854775808"},
     false,
     {"id"},
     {"id", "v"},
     {"dimension id: 1 2 3 4 5", "measure id: 1..5", "measure v: -9.223372E+18..1.844674E+19"},
     {R"x(3 values of "v" have more digits than single precision holds (first: line 3, column 2, "9223372036854775807"): stored rounded in the measure, where numbers that differ only in those digits (long ids) become one value; a dimension of the column keeps each number as written)x"},
     " 3 numbers rounded to single precision"},
    // write.csv(quote = FALSE) of a text holding a comma: every data line one field longer than
    // the header, its first field repeating, so no row names; the lines are long lines.
    {"TextsHoldingTheDelimiterWrittenWithoutQuotes",
     {"species,mass,note", "Adelie,3750,big, calm", "Adelie,3800,small, shy", "Gentoo,4500,big, loud"},
     false,
     {},
     {"species", "mass", "note"},
     {"dimension species: Adelie Gentoo", "dimension note: big small", "measure mass: 3750..4500"},
     {"3 lines have more fields than the header's 3 (first: line 2): the extra fields are ignored",
      R"x(The data lines have one field more than the header's 3, and their first field is no row names, since its values repeat ("Adelie" on lines 2 and 3): a text holding the delimiter, written without quotes? save the file with its texts in quotes)x"},
     " 3 long lines"},
    // A quote on line 1 that nothing closes takes the rest of the line into one name: its lines
    // are long lines, not lines of row names, and the quote is named.
    {"AQuoteOnLine1NeverClosed",
     {R"x(id,"name,v)x", "1,a,2.5", "2,b,3.5"},
     false,
     {"id"},
     {"id", R"x("name,v)x"},
     {"dimension id: 1 2", R"x(dimension "name,v: a b)x", "measure id: 1..2"},
     {"2 lines have more fields than the header's 2 (first: line 2): the extra fields are ignored",
      "Line 1 ends inside a quote opened there, in field 2: the rest of the line was read as that one field"},
     " 2 long lines"},
    {"NamesBelowASampleOfComments",
     namesBelowASampleOfComments(),
     false,
     {},
     {"town", "rain"},
     {"dimension town: T0 T1 T2", "measure rain: 0.5..19.5"},
     {R"x(Lines 1 to 1,000 are comments above the names (first: "# note 0"), not split by the delimiter as the data lines are: skipped, the names read from line 1,001)x"},
     " 1,000 comment lines skipped: names on line 1,001"},
    {"QuotesDoubledEarlyAndEscapedLate",
     quotesDoubledEarlyAndEscapedLate(),
     false,
     {},
     {"id", "name", "v"},
     {R"x(dimension name: "say "hi"" a "say "yo"")x", "measure id: 1..1502", "measure v: 1.5..3.5"},
     {R"x(Quoted fields write a quote inside them as \" (first: line 1,503, "say \"yo\""), as R's write.table does, and as "" too (first: line 2): each \" and each "" was read as a quote)x",
      textsQuotesKeptSaid(2, 2, R"x("say "hi"")x")},
     R"x( \" read as a quote: "say \"yo\""; Quotes kept: tick Remove Quotes)x"},
};

INSTANTIATE_TEST_SUITE_P(AsWritten, FileLayouts, testing::ValuesIn(kLayoutsAsWrittenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A series that begins after the sample is missing on every record before its first value, and
// holds its numbers from there, in the cube of either road.
class LateSeries : public ImportFolder {};

TEST_F(LateSeries, IsMissingUntilItsValuesBegin) {
  const std::string path = writeFile("late.csv", aLateSeries());
  const std::string tool = (m_folder / "Late.CUBE").string();
  ASSERT_EQ(runMakeCube(m_folder, {path, tool}).status, 0);
  std::string message;
  ASSERT_EQ(buildCubeWithDefaults(path, message), 0) << message;
  auto expectLate = [](const CubeRecord& cube, const char* road) {
    SCOPED_TRACE(road);
    ASSERT_EQ(cube.Header.RecordCount, 1500);
    ASSERT_EQ(cube.Header.MeasureCount, 1);
    int32_t first = 0;
    for (int32_t r = 1; r <= cube.Header.RecordCount && first == 0; ++r)
      if (cube.MeasureValues(r, 1) != kMissingValue) first = r;
    EXPECT_EQ(first, 1101);
    EXPECT_EQ(cube.MeasureValues(1101, 1), 1.0f);
    EXPECT_EQ(cube.MeasureValues(1500, 1), 400.0f);
  };
  expectLate(gCube, "the build of the windows");
  expectLate(readCubeBack(tool), "the make-cube tool");
}

// Guesses decided on the whole file: what proves a column's date order may stand on any line, and
// a column may begin after the sample. A record's date is checked on both roads, and what the
// build says of it.
struct WholeFileCase {
  const char* name;
  Texts lines;
  int32_t record;     // whose date is checked
  std::string label;  // the date as the cube holds it
  std::string said;   // one of the notes, on both roads
};

std::vector<std::string> dayFirstProvedOnLine1002() {
  std::vector<std::string> lines{"date,v", "2/1/2000,0"};
  for (int k = 0; k < 999; ++k) lines.push_back(std::to_string(1 + k % 12) + "/" + std::to_string(1 + k / 12 % 12) + "/2000,1");
  lines.push_back("13/2/2011,2");
  return lines;
}

std::vector<std::string> aLateColumnOfDayFirstDates() {
  std::vector<std::string> lines{"id,date,v"};
  lines.insert(lines.end(), 1100, "a,,1");
  lines.insert(lines.end(), {"b,13/2/2011,2", "c,2/1/2000,3"});
  return lines;
}

// 1,000 dates day first and one typed month first (2/13/2011) at `typoLine`, whose record is
// `typoLine` - 1: most dates prove the day first, and the typo is no date.
std::vector<std::string> aMonthFirstTypoAmongDayFirstDates(int32_t typoLine) {
  std::vector<std::string> lines{"date,v"};
  for (int k = 0; k < 1000; ++k)
    lines.push_back(std::to_string(1 + k % 28) + "/" + std::to_string(1 + k / 28 % 12) + "/2010," + std::to_string(k));
  lines.insert(lines.begin() + (typoLine - 1), "2/13/2011,7");
  return lines;
}

const WholeFileCase kWholeFileCases[] = {
    {"DayFirstProvedOnLine1002", dayFirstProvedOnLine1002(), 1, "20000102",
     R"x("date" (column 1): "13/2/2011" (line 1,002) reads only as day, month, year, and no date of the column reads only month first: the column is read day first (d/m/yyyy); if its dates are written otherwise, choose "year, month, day" or "month, day, year" for it in the Variables window (--date-order date=ymd or date=mdy))x"},
    {"ALateColumnOfDayFirstDates", aLateColumnOfDayFirstDates(), 1102, "20000102",
     R"x("date" (column 2): "13/2/2011" (line 1,102) reads only as day, month, year, and no date of the column reads only month first: the column is read day first (d/m/yyyy); if its dates are written otherwise, choose "year, month, day" or "month, day, year" for it in the Variables window (--date-order date=ymd or date=mdy))x"},
    {"AMonthFirstTypoInTheSample", aMonthFirstTypoAmongDayFirstDates(502), 501, "no value",
     R"x("date" (column 1): 568 dates read only as day, month, year (first: "13/1/2010", line 14) and 1 reads only month first (first: "2/13/2011", line 502): the column is read day first (d/m/yyyy), as most of its dates prove, and that date is no date, stored as missing; if its dates are written otherwise, choose "year, month, day" or "month, day, year" for it in the Variables window (--date-order date=ymd or date=mdy))x"},
    {"AMonthFirstTypoAfterTheSample", aMonthFirstTypoAmongDayFirstDates(1002), 1001, "no value",
     R"x("date" (column 1): 568 dates read only as day, month, year (first: "13/1/2010", line 14) and 1 reads only month first (first: "2/13/2011", line 1,002): the column is read day first (d/m/yyyy), as most of its dates prove, and that date is no date, stored as missing; if its dates are written otherwise, choose "year, month, day" or "month, day, year" for it in the Variables window (--date-order date=ymd or date=mdy))x"},
    {"ADayFirstDateBesideTheTypo", aMonthFirstTypoAmongDayFirstDates(1002), 13, "20100113",
     R"x("date" (column 1): 568 dates read only as day, month, year (first: "13/1/2010", line 14) and 1 reads only month first (first: "2/13/2011", line 1,002): the column is read day first (d/m/yyyy), as most of its dates prove, and that date is no date, stored as missing; if its dates are written otherwise, choose "year, month, day" or "month, day, year" for it in the Variables window (--date-order date=ymd or date=mdy))x"},
};

std::string dateOfRecord(const CubeRecord& cube, int32_t record) {
  for (int16_t d = 1; d <= cube.Header.DimensionCount; ++d)
    if (cube.DimensionNames(d) == "date") {
      const int32_t value = cube.RecordValueNumbers(record, d);
      return value > 0 ? cube.ValueLabels(value, d) : std::string("no value");
    }
  return "no date dimension";
}

class WholeFile : public ImportFolder, public testing::WithParamInterface<WholeFileCase> {};

TEST_P(WholeFile, EveryLineDecidesOnBothRoads) {
  const WholeFileCase& c = GetParam();
  const std::string path = writeFile("whole.csv", c.lines);
  const std::string tool = (m_folder / "Whole.CUBE").string();
  const ToolRun run = runMakeCube(m_folder, {path, tool});
  ASSERT_EQ(run.status, 0);
  EXPECT_NE(std::find(run.said.begin(), run.said.end(), "morvane-make-cube: " + c.said), run.said.end());
  EXPECT_EQ(dateOfRecord(readCubeBack(tool), c.record), c.label) << "the make-cube tool";
  std::string message;
  ASSERT_EQ(buildCubeWithDefaults(path, message), 0) << message;
  const std::vector<std::string> said = importReadNoteLines(importReadNotes(), gVariableCount);
  EXPECT_NE(std::find(said.begin(), said.end(), c.said), said.end());
  EXPECT_EQ(dateOfRecord(gCube, c.record), c.label) << "the build of the windows";
}

INSTANTIATE_TEST_SUITE_P(Files, WholeFile, testing::ValuesIn(kWholeFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A column of words in the sample whose later lines are mostly numbers is a measure over the
// whole file: the make-cube road, which reads the lines after the sample as it builds, makes the
// cube the windows' road makes rather than refusing it for want of a measure.
TEST_F(WholeFile, AMeasureMadeByTheLinesAfterTheSampleIsBuiltOnBothRoads) {
  std::vector<std::string> lines{"name,code"};
  lines.insert(lines.end(), 1000, "a,x");
  for (int k = 1; k <= 1500; ++k) lines.push_back("b," + std::to_string(k));
  const std::string path = writeFile("late.csv", lines);
  const std::string tool = (m_folder / "Late.CUBE").string();
  const ToolRun run = runMakeCube(m_folder, {path, tool});
  ASSERT_EQ(run.status, 0);
  const CubeRecord cube = readCubeBack(tool);
  EXPECT_EQ(cube.Header.RecordCount, 2500);
  ASSERT_EQ(cube.Header.MeasureCount, 1);
  EXPECT_EQ(cube.MeasureNames(1), "code");
  EXPECT_EQ(cube.MeasureValues(2500, 1), 1500.0f);
  readVariables(path);  // the windows' road: the whole file read first
  EXPECT_EQ(gVariableTypes(2), kNumericType);
}

// Columns that begin after the sample of a ";" file whose numbers write decimal commas: a point
// that could group in every text of a column groups; one that cannot (0.123) is a decimal point.
// The tool counts the later lines' plain decimals as it reads them, the windows' road as it reads
// the file: both decide alike.
TEST_F(WholeFile, LaterPointsThatCouldGroupAreReadByTheFileOnBothRoads) {
  std::vector<std::string> lines{"name;rate;grouped;decimal"};
  lines.insert(lines.end(), 1000, "a;0,5;;");
  const std::vector<std::string> grouped{"7", "12.345", "1.234"};
  const std::vector<std::string> decimal{"1.234", "0.123"};
  for (size_t k = 0; k < 600; ++k) lines.push_back("b;0,5;" + grouped[k % 3] + ";" + decimal[k % 2]);
  const std::string path = writeFile("later-points.csv", lines);
  const std::string tool = (m_folder / "LaterPoints.CUBE").string();
  const ToolRun run = runMakeCube(m_folder, {path, tool});
  ASSERT_EQ(run.status, 0);
  // The first text with a point is the one shown, whichever way each road counted it.
  EXPECT_TRUE(std::any_of(run.said.begin(), run.said.end(), [](const std::string& line) {
    return line.find("\"12.345\" read as 12345") != std::string::npos;
  })) << ::testing::PrintToString(run.said);
  EXPECT_EQ(cubeOf(readCubeBack(tool)), (std::vector<std::string>{"dimension name: a b"s, "measure rate: 0.5..0.5"s,
                                                                   "measure grouped: 7..12345"s,
                                                                   "measure decimal: 0.123..1.234"s}));
  const FileReading whole = readWholeFile(path, 1, false, LineOneChoice::Judged, 4);
  EXPECT_EQ(whole.column(3).marks.grouping, '.');
  EXPECT_EQ(whole.column(3).marksText, "12.345");
  EXPECT_EQ(whole.column(3).marksLine, 1003);
  EXPECT_EQ(whole.column(4).marks.grouping, 0);
  EXPECT_EQ(whole.column(4).marks.decimal, '.');
}

// The tool's --delimiter takes the delimiter W3's buttons would: a file split otherwise than
// the guess.
TEST_F(WholeFile, TheToolTakesTheDelimiterNamed) {
  const std::string path = writeFile("named.csv", {"Town;Rain,Wind", "A;1,5", "B;2,6"});
  const std::string cube = (m_folder / "Named.CUBE").string();
  // Both split every line in two: the tie goes to the semicolon.
  ASSERT_EQ(runMakeCube(m_folder, {path, cube}).status, 0);
  EXPECT_EQ(cubeOf(readCubeBack(cube)), (std::vector<std::string>{"dimension Town: A B"s, "measure Rain,Wind: 1.5..2.6"s}));
  ASSERT_EQ(runMakeCube(m_folder, {"--delimiter", "comma", path, cube}).status, 0);
  EXPECT_EQ(cubeOf(readCubeBack(cube)), (std::vector<std::string>{"dimension Town;Rain: A;1 B;2"s, "measure Wind: 5..6"s}));
  EXPECT_EQ(runMakeCube(m_folder, {"--delimiter", "colon", path, cube}).status, 2);
}

// Stopped (Esc in its window), the reading is of the lines read: a date that proves the day first
// after them decides nothing.
TEST_F(WholeFile, AStoppedReadingDecidesOnTheLinesRead) {
  std::vector<std::string> lines{"date,v"};
  // The reading may stop between batches, the first after the sample's thousand lines.
  lines.insert(lines.end(), 1100, "1/2/2000,1");
  lines.push_back("13/2/2011,2");
  const std::string path = writeFile("stopped.csv", lines);
  const FileReading whole = readWholeFile(path, 0, false, LineOneChoice::Judged, 2);
  EXPECT_FALSE(whole.stopped);
  EXPECT_EQ(whole.lines, 1102);
  EXPECT_EQ(whole.column(1).dateOrder, DateOrder::DayFirst);
  const FileReading stopped = readWholeFile(path, 0, false, LineOneChoice::Judged, 2, [](uint64_t, uint64_t) { return true; });
  EXPECT_TRUE(stopped.stopped);
  EXPECT_LT(stopped.lines, 1102);
  EXPECT_EQ(stopped.column(1).dateOrder, DateOrder::MonthFirst);
  EXPECT_TRUE(stopped.column(1).everyDateEitherWay);
}

// Each delimiter and quote choice is read once per file: a click back to one read before reads
// nothing, while a file chosen afresh is read again.
TEST_F(WholeFile, ADelimiterReadBeforeIsNotReadAgain) {
  const std::string path = writeFile("again.csv", {"a;b,c", "x;1,5", "y;2,5"});
  EXPECT_EQ(fileReadingFor(path, 0, false, LineOneChoice::Judged, 2).column(2).type, kNumericType);
  EXPECT_EQ(fileReadingFor(path, 1, false, LineOneChoice::Judged, 2).column(2).type, kNumericType);
  // Other texts of the same length and time: only a new read would see them.
  const auto time = std::filesystem::last_write_time(path);
  writeFile("again.csv", {"a;b,c", "x;1,x", "y;2,y"});
  std::filesystem::last_write_time(path, time);
  EXPECT_EQ(fileReadingFor(path, 0, false, LineOneChoice::Judged, 2).column(2).type, kNumericType);
  forgetFileReadings();
  EXPECT_EQ(fileReadingFor(path, 0, false, LineOneChoice::Judged, 2).column(2).type, kCharacterType);
}

// A build without a measure is refused with what the columns were, and the line where a quote was
// left open, which can turn a column of numbers into texts. A file of columns aligned by blanks
// is refused for its want of a delimiter alone: the columns chosen are its lines, none a column.
struct NoMeasuresCase {
  const char* name;
  Texts lines;
  Texts said;             // after " NO measures: a cube cannot be built"
  Texts dimensions = {};  // named as the tool's --dimension does
};

// A title line above a table split by "|", as an econometrics program writes its results: the
// title's "," splits it and one line of the table's notes.
const std::vector<std::string> kTitleAboveAPipeTable{"*** Mon, 25 Jul 2016 16:43:41 ***", "term|Dp|R",
                                                     "x|1.5|2", "R-sq 0.5, adj 0.4", "y|2.5|3", "z|3.5|4"};

// Words on the sample's 1,000 data lines, numbers in quotes on the 1,500 after them: no column
// of numbers read.
std::vector<std::string> textsQuotedAfterTheSample() {
  std::vector<std::string> lines{"Town,Rain"};
  lines.insert(lines.end(), 1000, "A,w");
  lines.insert(lines.end(), 1500, R"x(B,"1.5")x");
  return lines;
}

// Columns aligned by blanks under a comment block that describes them, as some econometrics
// programs write their data files: the description holds `mark` on its three lines, the data
// (108 lines) none, and "*/" closes the block on a line of its own when `closedAlone`.
std::vector<std::string> describedColumnsAlignedByBlanks(const std::string& mark, bool closedAlone) {
  std::vector<std::string> lines{"/* Quarterly fixed investment" + mark + " disposable income" + mark + " consumption",
                                 "   in billions" + mark + " 1960Q1-1982Q4",
                                 "   source" + mark + " a textbook of time series" + (closedAlone ? "" : " */")};
  if (closedAlone) lines.push_back("*/");
  lines.push_back("   invest   income   cons");
  for (int k = 0; k < 108; ++k)
    lines.push_back("   " + std::to_string(180 + k) + "   " + std::to_string(451 + 2 * k) + "   " + std::to_string(415 + k));
  return lines;
}

// A forecast table as an econometrics program writes it: a dated title whose "," splits it in two,
// a reference whose "," splits it in six, titles of one word, and blocks of columns aligned by
// blanks.
std::vector<std::string> aForecastTableAlignedByBlanks() {
  std::vector<std::string> lines{"*** Sat, 3 Sep 2016 22:36:29 ***", "FORECASTING",
                                 "Reference: L\u00FCtkepohl (1993), IMTSA, 2ed, ch. 5.2.6, ch. 10.5",
                                 "CI coverage:              0.95     ", ""};
  for (const char* variable : {"realcons", "realgdp"}) {
    lines.push_back(std::string("            ") + variable);
    lines.push_back("time        forecast     lower CI     upper CI     +/-");
    for (int q = 1; q <= 4; ++q)
      lines.push_back("2010 Q" + std::to_string(q) + "     93" + std::to_string(q) + "0.6496    9248.1947    9353.1045    52.4549");
    lines.push_back("");
  }
  return lines;
}

// NA alone on the sample's 1,000 data lines, numbers with a currency sign after them: the sample
// makes the column a measure, the whole file text.
std::vector<std::string> currencyAfterASampleOfNA() {
  std::vector<std::string> lines{"Town,Rain"};
  lines.insert(lines.end(), 1100, "A,NA");
  lines.insert(lines.end(), 2, "B,$5");
  return lines;
}

const std::string kEveryFieldQuotedNote =
    "Every field of the file is in double quotes, which stay with Remove Quotes off, so that no number or date is "
    "read: tick Remove Quotes (--remove-quotes) to read the fields without them";

const NoMeasuresCase kNoMeasuresCases[] = {
    {"TextsAlone",
     {"Town,Region,Note,Owner", "A,North,x,p", "B,South,y,q"},
     {R"x(Columns chosen: 4 Character ("Town", "Region", "Note", ...); a measure needs a Numeric or Date column)x"}},
    {"AQuoteLeftOpen",
     {"Town,Rain", "A,\"1", "B,\"2", "C,\"3"},
     {R"x(Columns chosen: 2 Character ("Town", "Rain"); a measure needs a Numeric or Date column)x",
      "Line 2 ends inside a quote opened there, in field 2: the rest of the line was read as that one field"}},
    {"EveryFieldQuoted",
     {R"x("Town","Rain")x", R"x("A","1.5")x", R"x("B","2")x"},
     {R"x(Columns chosen: 2 Character ("Town", "Rain"); a measure needs a Numeric or Date column)x",
      R"x("Rain" (column 2): "1.5" (line 2) is a number or date in double quotes: most texts of the column are numbers or dates, and it is read as text; tick Remove Quotes (--remove-quotes) to read them)x",
      kEveryFieldQuotedNote}},
    // Texts alone, every field quoted (a missing one as "" among them): the quotes are said too.
    {"EveryTextQuoted",
     {R"x("Town","Region")x", R"x("A","North")x", R"x("B","")x", R"x("C","South")x"},
     {R"x(Columns chosen: 2 Character ("Town", "Region"); a measure needs a Numeric or Date column)x",
      kEveryFieldQuotedNote}},
    // One name without quotes: not every field is quoted.
    {"EveryTextQuotedButAName",
     {R"x("Town",Region)x", R"x("A","North")x", R"x("B","South")x"},
     {R"x(Columns chosen: 2 Character ("Town", "Region"); a measure needs a Numeric or Date column)x"}},
    // The sample's lines quote words; most lines of the file quote numbers.
    {"NumbersQuotedAfterTheSample",
     textsQuotedAfterTheSample(),
     {R"x(Columns chosen: 2 Character ("Town", "Rain"); a measure needs a Numeric or Date column)x",
      R"x("Rain" (column 2): "1.5" (line 1,002) is a number or date in double quotes: most texts of the column are numbers or dates, and it is read as text; tick Remove Quotes (--remove-quotes) to read them)x"}},
    // The delimiter taken, and the other the lines hold, are said before what the columns were.
    {"AHeaderSplitAtAPipeWhoseLinesHoldCommas",
     {"id,name|x,value", "1,a|7,1", "2,b|8,2"},
     {R"x(Fields split at "|" (Pipe); the lines hold "," (Comma) too, not taken as the delimiter)x",
      R"x(Columns chosen: 2 Character ("id,name", "x,value"); a measure needs a Numeric or Date column)x",
      R"x("x,value" (column 2): "7,1" (line 2) writes "," as the decimal mark, which is read only in a file split by ";", tab or "," whose column writes every number so: most texts of the column are numbers or dates, and it is read as text)x"}},
    // A zero byte makes the numbers of its column texts: named as the build names it.
    {"ZeroBytesInAColumnOfNumbers",
     {"Town,Rain", std::string("A,1\0" "5", 5), std::string("B,2\0", 4), "C,3"},
     {R"x(2 values of "Rain" hold a zero byte (first: line 2, column 2): read as "?")x",
      R"x(Columns chosen: 2 Character ("Town", "Rain"); a measure needs a Numeric or Date column)x"}},
    // The build the sample's reading made is made again by the whole file's, and refused: no note
    // of the first is said beside the refusal ("no value but NA", then "read as text").
    {"ACurrencyColumnAfterASampleOfNA",
     currencyAfterASampleOfNA(),
     {R"x(Columns chosen: 2 Character ("Town", "Rain"); a measure needs a Numeric or Date column)x",
      R"x("Rain" (column 2): "$5" (line 1,102) is a number with a currency sign, which is not read: most texts of the column are numbers or dates, and it is read as text)x"}},
    {"ColumnsAlignedByBlanks",
     {"  year   value  rate", "  1990    12.5     3", "  1991     3.25   4"},
     {kNoDelimiterNoteLine}},
    // The "," of the description splits 3 of the 112 lines: no delimiter, whatever the header.
    {"CommasInACommentBlockAboveColumnsAlignedByBlanks",
     describedColumnsAlignedByBlanks(",", false),
     {R"x(No delimiter (comma, semicolon, tab or "|") splits most lines: "," splits only 3 of the 112 lines (first: line 1, in the comment block /* ... */ of lines 1 to 3), so each line was read as one text column: columns aligned by blanks are not read; save the file with a delimiter between its columns)x"}},
    {"SemicolonsInACommentBlockAboveColumnsAlignedByBlanks",
     describedColumnsAlignedByBlanks(";", false),
     {R"x(No delimiter (comma, semicolon, tab or "|") splits most lines: ";" splits only 3 of the 112 lines (first: line 1, in the comment block /* ... */ of lines 1 to 3), so each line was read as one text column: columns aligned by blanks are not read; save the file with a delimiter between its columns)x"}},
    // A "," in the header alone: no delimiter, although the header reads as two columns.
    {"AHeaderSplitAloneAboveColumnsAlignedByBlanks",
     {"a,b", " 1.0   2.0", " 3.0   4.0", " 5.0   6.0"},
     {R"x(No delimiter (comma, semicolon, tab or "|") splits most lines: "," splits only 1 of the 4 lines (first: line 1), so each line was read as one text column: columns aligned by blanks are not read; save the file with a delimiter between its columns)x"}},
    {"AForecastTableAlignedByBlanks",
     aForecastTableAlignedByBlanks(),
     {R"x(No delimiter (comma, semicolon, tab or "|") splits most lines: "," splits only 2 of the 16 lines (first: line 1), so each line was read as one text column: columns aligned by blanks are not read; save the file with a delimiter between its columns)x"}},
    // The table without its first line: a title of one word is line 1, and is named.
    {"AOneWordTitleAboveColumnsAlignedByBlanks",
     [] {
       std::vector<std::string> lines = aForecastTableAlignedByBlanks();
       lines.erase(lines.begin());
       return lines;
     }(),
     {R"x(No delimiter (comma, semicolon, tab or "|") splits most lines: "," splits only 1 of the 15 lines (first: line 2, below the title "FORECASTING" of line 1), so each line was read as one text column: columns aligned by blanks are not read; save the file with a delimiter between its columns)x"}},
    {"AOneWordTitleAboveColumnsWithoutAMark",
     {"FORECASTING", "  1999   2.5   3.5", "  2000   2.6   3.6", "  2001   2.7   3.7"},
     {R"x(No delimiter (comma, semicolon, tab or "|") in the lines below the title "FORECASTING" of line 1, so each line was read as one text column: columns aligned by blanks are not read; save the file with a delimiter between its columns)x"}},
    // A table split by "|" whose header holds its names apart by blanks: the header is why.
    {"APipeTableWhoseHeaderThePipeDoesNotSplit",
     {"name value rate", "a | 1 | 2", "b | 3 | 4", "c | 5 | 6", "d | 7 | 8"},
     {R"x(No delimiter (comma, semicolon, tab or "|") splits the header line and most lines: "|" splits 4 of the 4 data lines (first: line 2) but not the header line (line 1), so each line was read as one text column; save the file with "|" between the names of its header line too)x"}},
    // The counts are of the sample's lines, said as the first of the file's.
    {"AHeaderSplitAloneAboveMoreLinesThanTheSample",
     [] {
       std::vector<std::string> lines{"a|b"};
       lines.insert(lines.end(), 1500, "1,2");
       return lines;
     }(),
     {R"x(No delimiter (comma, semicolon, tab or "|") splits both the header line and the data lines: "|" splits the header line alone, and "," splits 1,000 of the first 1,000 data lines but not the header (first: line 2); save the file with one delimiter between the columns of every line)x"}},
    // A mark that splits the header alone is no delimiter over lines split by another mark, or
    // by none: read by it, each line would be one text under the first name.
    {"AHeaderSplitByCommasOverLinesSplitByTabs",
     {"name,value", "alpha\t1.5", "beta\t2.5", "gamma\t3.5"},
     {R"x(No delimiter (comma, semicolon, tab or "|") splits both the header line and the data lines: "," splits the header line alone, and tab splits 3 of the 3 data lines but not the header (first: line 2); save the file with one delimiter between the columns of every line)x"}},
    {"AHeaderSplitBySemicolonsOverLinesSplitByCommas",
     {"a;b", "1,2", "3,4"},
     {R"x(No delimiter (comma, semicolon, tab or "|") splits both the header line and the data lines: ";" splits the header line alone, and "," splits 2 of the 2 data lines but not the header (first: line 2); save the file with one delimiter between the columns of every line)x"}},
    {"AHeaderSplitOverOneWordALine",
     {"a,b", "x", "y", "z"},
     {R"x(No delimiter (comma, semicolon, tab or "|") splits the data lines: "," splits the header line alone, so each line was read as one text column; save the file with a delimiter between its columns)x"}},
    // A header split alone over lines whose first field holds a blank, which another mark splits:
    // both marks are the reason, not columns aligned by blanks.
    {"AHeaderSplitByCommasOverTabLinesWithBlanks",
     {"time,forecast,lower", "1999 Q1\t1\t2", "1999 Q2\t3\t4", "1999 Q3\t5\t6"},
     {R"x(No delimiter (comma, semicolon, tab or "|") splits both the header line and the data lines: "," splits the header line alone, and tab splits 3 of the 3 data lines but not the header (first: line 2); save the file with one delimiter between the columns of every line)x"}},
    {"ATitleLineAboveAPipeTable",
     kTitleAboveAPipeTable,
     {R"x(No delimiter (comma, semicolon, tab or "|") splits both the header line and the data lines: "," splits the header line and only 1 of the 5 data lines, and "|" splits 4 of the 5 data lines but not the header, beginning at line 2: a title above a table that begins there? save the file with the table's header as its line 1 and one delimiter between the columns of every line)x"}},
    // One line of numbers apart by blanks (a vector saved so): columns aligned by blanks, not a
    // header without records.
    {"OneLineOfNumbersApartByBlanks", {"0.1 0.2 0.3 0.4 0.5"}, {kNoDelimiterNoteLine}},
    // A --dimension of a file no delimiter splits: the delimiter is the reason, not the name.
    {"ADimensionNamedInColumnsAlignedByBlanks",
     {"a b c", "1 2 3", "4 5 6"},
     {kNoDelimiterNoteLine},
     {"a"}},
    // No mark at all, the block closed on a line of its own, which holds no blank.
    {"ACommentBlockClosedAloneAboveColumnsAlignedByBlanks",
     describedColumnsAlignedByBlanks("", true),
     {kNoDelimiterNoteLine}},
};

class NoMeasures : public ImportFolder, public testing::WithParamInterface<NoMeasuresCase> {};

TEST_P(NoMeasures, TheRefusalSaysWhatTheColumnsWere) {
  const NoMeasuresCase& c = GetParam();
  const std::string path = writeFile("texts.csv", c.lines);
  std::string message;
  ASSERT_EQ(buildCubeWithDefaults(path, message, c.dimensions), 1);
  EXPECT_EQ(message, kNoMeasuresMessage);
  EXPECT_EQ(noMeasuresNoteLines(), c.said);

  std::vector<std::string> arguments;
  for (const std::string& d : c.dimensions) arguments.insert(arguments.end(), {"--dimension", d});
  arguments.insert(arguments.end(), {path, (m_folder / "Texts.CUBE").string()});
  const ToolRun run = runMakeCube(m_folder, arguments);
  EXPECT_EQ(run.status, 1);
  std::vector<std::string> said{"morvane-make-cube: NO measures: a cube cannot be built"};
  for (const std::string& line : c.said) said.push_back("morvane-make-cube: " + line);
  EXPECT_EQ(run.said, said);
}

INSTANTIATE_TEST_SUITE_P(Files, NoMeasures, testing::ValuesIn(kNoMeasuresCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Refusals of files as writers leave them, each said as it is.
const NoMeasuresCase kNoMeasuresAsWrittenCases[] = {
    // R's write.table as it writes by default: fields apart by one blank, texts and names in
    // quotes, row names before the header's first: no columns aligned by blanks.
    {"RsWriteTableSplitByOneBlank",
     {R"x("town" "rain" "note")x", R"x("1" "A" 1.5 "dry spell")x", R"x("2" "B" 2.25 "say \"wet\"")x"},
     {kFieldsSplitByOneBlankNoteLine}},
    {"RsWriteTableOfNumbersSplitByOneBlank",
     {R"x("x" "y")x", "1 2.5", "3 4.5"},
     {kFieldsSplitByOneBlankNoteLine}},
    // A quote on line 1 that nothing closes: the rest of the line is one name, and the data lines
    // one field longer are no row names.
    {"AQuoteOnLine1NeverClosed",
     {R"x("Town,Rain)x", "A,1.5", "B,2.5", "C,3"},
     {R"x(Columns chosen: 1 Character (""Town,Rain"); a measure needs a Numeric or Date column)x",
      "Line 1 ends inside a quote opened there, in field 1: the rest of the line was read as that one field"}},
    // write.csv(quote = FALSE) of texts holding commas: the numbers move a column on.
    {"TextsHoldingTheDelimiterWrittenWithoutQuotes",
     {"species,place,mass", "Adelie,Torgersen, Norway,3750", "Adelie,Biscoe, Chile,3800", "Gentoo,Dream, Chile,4500"},
     {R"x(Columns chosen: 3 Character ("species", "place", "mass"); a measure needs a Numeric or Date column)x",
      R"x(The data lines have one field more than the header's 3, and their first field is no row names, since its values repeat ("Adelie" on lines 2 and 3): a text holding the delimiter, written without quotes? save the file with its texts in quotes)x"}},
};

// A query's result as sqlite3 prints it drawn with rules, .mode table and .mode box: no column.
const NoMeasuresCase kDrawnTablesCases[] = {
    {"SqliteTableMode",
     {"+------+-----+", "| town | v   |", "+------+-----+", "| A    | 1.5 |", "| B    | 2.5 |", "+------+-----+"},
     {R"x(No delimiter (comma, semicolon, tab or "|") splits the header line and most lines: line 1, "+------+-----+", is the rule above the names of a table drawn with "+", "-" and "|", as sqlite3's .mode table prints it, so each line was read as one text column; save the table with .mode csv (or .mode tabs), its names on line 1)x"}},
    {"SqliteBoxMode",
     {"\u250C\u2500\u2500\u2500\u2500\u2500\u2500\u252C\u2500\u2500\u2500\u2500\u2500\u2510",
      "\u2502 town \u2502  v  \u2502",
      "\u251C\u2500\u2500\u2500\u2500\u2500\u2500\u253C\u2500\u2500\u2500\u2500\u2500\u2524",
      "\u2502 A    \u2502 1.5 \u2502", "\u2514\u2500\u2500\u2500\u2500\u2500\u2500\u2534\u2500\u2500\u2500\u2500\u2500\u2518"},
     {R"x(No delimiter (comma, semicolon, tab or "|") splits the header line and most lines: line 1 is the rule above the names of a table drawn with box-drawing lines, as sqlite3's .mode box prints it, so each line was read as one text column; save the table with .mode csv (or .mode tabs), its names on line 1)x"}},
    // A rule of dashes and "+" below the names is no drawn table's top.
    {"ADashedTitleIsNoDrawnTable",
     {"+-+", "A;1", "B;2"},
     {R"x(Columns chosen: 1 Character ("+-+"); a measure needs a Numeric or Date column)x"}},
};

INSTANTIATE_TEST_SUITE_P(DrawnTables, NoMeasures, testing::ValuesIn(kDrawnTablesCases),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(AsWritten, NoMeasures, testing::ValuesIn(kNoMeasuresAsWrittenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Whichever delimiter W3's buttons or --delimiter choose, a file that none splits is refused, and
// the reason names the mark that splits most lines, with how few and where.
TEST_F(NoMeasures, TheReasonNamesTheMarkWhateverDelimiterIsChosen) {
  const std::string path = writeFile("described.dat", describedColumnsAlignedByBlanks(",", false));
  for (int16_t choice = 0; choice < 4; ++choice) {
    SCOPED_TRACE(delimiterNameOfChoice(choice));
    std::string message;
    ASSERT_EQ(buildCubeWithDefaults(path, message, {}, false, choice), 1);
    EXPECT_EQ(message, kNoMeasuresMessage);
    ASSERT_FALSE(noMeasuresNoteLines().empty());
    EXPECT_EQ(noMeasuresNoteLines().front(),
              R"x(No delimiter (comma, semicolon, tab or "|") splits most lines: "," splits only 3 of the 112 lines (first: line 1, in the comment block /* ... */ of lines 1 to 3), so each line was read as one text column: columns aligned by blanks are not read; save the file with a delimiter between its columns)x");
  }
}

// Files whose text is not one byte a character, read alike on both roads: UTF-16 with its
// byte-order mark, in either order, is the same text saved as UTF-8 (a spreadsheet saves its
// "Unicode text" so, tab-delimited); without its mark it is refused, naming UTF-16. A zero byte
// inside a field is no character, and no message or label ends at it. Each line is UTF-8 where
// its bytes are, wherever in the file it lies. A file that is no text (raw numbers, compressed,
// archived, unformatted records, UTF-16 cut short) is refused, naming its first byte no text holds.
struct FileBytesCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> cube;  // as cubeOf describes it; none for a file refused
  std::vector<std::string> said;  // the notes, as the tool says them; for a refusal its reason
};

const char* const kOneQuotedBreakOnLine2 =
    "1 line break inside quoted fields was read as a blank (first: line 2, column 2), as a label keeps no line break: "
    "such a field's record is one record, numbered by its first line";

const std::vector<std::u16string> kUnicodeText{u"Town\tRain", u"Zo\u00EB|A\t1.5", u"\u00C5re\t2"};

// "Town,Rain" and 1,100 lines "A,1" (11 bytes, then 5 a line: line 1,102 begins at offset 5,511),
// then `more`.
std::string plainLinesThen(const std::string& more) {
  std::string bytes = "Town,Rain\r\n";
  for (int k = 0; k < 1100; ++k) bytes += "A,1\r\n";
  return bytes + more;
}

// R's write.table: "Label" and "N" (or no header), 1,200 lines "A" and 1, then `more`.
std::string rLinesThen(char delimiter, bool header, const std::string& more) {
  const std::string d(1, delimiter);
  std::string bytes = header ? "\"Label\"" + d + "\"N\"\n" : "";
  for (int k = 0; k < 1200; ++k) bytes += "\"A\"" + d + "1\n";
  return bytes + more;
}

// Line 1 "1,?,a" over 1,100 lines of numbers, and the column's "?" written twice after them:
// only the whole file makes "?" the column's missing mark, and line 1 a record.
std::string aMissingMarkAfterTheSample() {
  std::string bytes = "1,?,a\r\n";
  for (int k = 0; k < 1100; ++k) bytes += "2,5,b\r\n";
  return bytes + "3,?,c\r\n3,?,c\r\n";
}

// Raw single-precision samples, as a recorder writes them: 1.1, 2.2, 3.3 and 0.5 in the byte order
// of this processor (CD CC 8C 3F, CD CC 0C 40, 33 33 53 40, 00 00 00 3F where it is little-endian).
std::string floatSamples() {
  const float samples[] = {1.1f, 2.2f, 3.3f, 0.5f};
  std::string bytes(sizeof samples, '\0');
  std::memcpy(bytes.data(), samples, sizeof samples);
  return bytes;
}

const FileBytesCase kFileBytesCases[] = {
    {"Utf16LittleEndianWithItsMark",
     utf16Lines(kUnicodeText, Utf16Order::LittleEndian),
     {"dimension Town: Zo\u00EB|A \u00C5re", "measure Rain: 1.5..2"},
     {}},
    {"Utf16BigEndianWithItsMark",
     utf16Lines(kUnicodeText, Utf16Order::BigEndian),
     {"dimension Town: Zo\u00EB|A \u00C5re", "measure Rain: 1.5..2"},
     {}},
    // A character beyond the cube's code page is kept as its code, however many units it takes.
    {"Utf16CharactersACubeCannotHold",
     utf16Lines({u"Town,Rain", u"\U0001D11Ex,1", u"\u03A9,2"}, Utf16Order::LittleEndian),
     {"dimension Town: <U+1D11E>x <U+03A9>", "measure Rain: 1..2"},
     {"2 values of \"Town\" hold characters a cube has no byte for (first: line 2, column 1, \"\U0001D11Ex\"): each such "
      "character is kept as its code (\"<U+1D11E>x\"), so that texts that differ stay apart"}},
    // Three cities in letters the cube's code page lacks stay three values, said with the column
    // and the first of them.
    {"NonLatinCitiesStayApart",
     "City,Rain\r\n\u6771\u4EAC,1\r\n\u5927\u962A,2\r\n\u4EAC\u90FD,3\r\n\u6771\u4EAC,4\r\n",
     {"dimension City: <U+6771><U+4EAC> <U+5927><U+962A> <U+4EAC><U+90FD>", "measure Rain: 1..4"},
     {"4 values of \"City\" hold characters a cube has no byte for (first: line 2, column 1, \"\u6771\u4EAC\"): each such "
      "character is kept as its code (\"<U+6771><U+4EAC>\"), so that texts that differ stay apart"}},
    // A file saved in a DOS code page: its bytes are no UTF-8, read as Windows-1252 and said.
    {"ADosCodePage",
     "Town,Rain\r\nK\x94ln,1\r\nParis,2\r\nZ\x81rich,3\r\n"s,
     {"dimension Town: K\u201Dln Paris Z\u0081rich", "measure Rain: 1..3"},
     {"The file is read as Windows-1252, the code page of Western Windows: its letters beyond ASCII are not UTF-8 "
      "(first: line 2, \"K\u201Dln\"); a file saved in another code page, as DOS programs save, reads with other letters: "
      "save it as UTF-8"}},
    // Windows-1252 letters whose bytes happen to be UTF-8 too (an accented capital before a sign or
    // a no-break space, as French writes it) are read as the rest of the file is: the file decides.
    {"Windows1252LettersThatLookLikeUtf8",
     "Brand,Sales\r\nNESTL\xC9\xAE,1\r\nCAF\xC9\x99,2\r\nGru\xDF\x93,3\r\nK\xF6ln,4\r\nCaf\xE9,5\r\n"
     "\xC9T\xC9\xA0:,6\r\nZ\xFCrich,7\r\nSe\xF1or,8\r\n"s,
     {"dimension Brand: NESTL\u00C9\u00AE CAF\u00C9\u2122 Gru\u00DF\u201C K\u00F6ln Caf\u00E9 \u00C9T\u00C9\u00A0: "
      "Z\u00FCrich Se\u00F1or",
      "measure Sales: 1..8"},
     {"The file is read as Windows-1252, the code page of Western Windows: most of its letters beyond ASCII are not UTF-8 "
      "(first: line 5, \"K\u00F6ln\"), so every line is read so, those whose bytes happen to be UTF-8 too (first: line 2, "
      "\"NESTL\u00C9\u00AE\"); a file saved in another code page, as DOS programs save, reads with other letters: save it as "
      "UTF-8"}},
    // Text that a Windows-1252 file writes as UTF-8 read by mistake stays as it is written, in a
    // Windows-1252 file and in a UTF-8 one.
    {"MojibakeInAWindows1252File",
     "Name,Score\r\nM\xC3\xA9lanie,1\r\nK\xF6ln,2\r\nCaf\xE9,3\r\n"s,
     {"dimension Name: M\u00C3\u00A9lanie K\u00F6ln Caf\u00E9", "measure Score: 1..3"},
     {"The file is read as Windows-1252, the code page of Western Windows: most of its letters beyond ASCII are not UTF-8 "
      "(first: line 3, \"K\u00F6ln\"), so every line is read so, those whose bytes happen to be UTF-8 too (first: line 2, "
      "\"M\u00C3\u00A9lanie\"); a file saved in another code page, as DOS programs save, reads with other letters: save it "
      "as UTF-8"}},
    {"MojibakeInAUtf8File",
     "Name,Score\r\nM\u00C3\u00A9lanie,1\r\nZ\u00FCrich,2\r\n",
     {"dimension Name: M\u00C3\u00A9lanie Z\u00FCrich", "measure Score: 1..2"},
     {}},
    // A UTF-8 file with one stray byte of another program: that line alone is Windows-1252, said.
    {"AUtf8FileWithOneStrayByte",
     "Town,Rain\r\nZ\u00FCrich,1\r\nK\u00F6ln,2\r\nM\u00FCnchen,3\r\nCaf\xE9 Noir,4\r\n"s,
     {"dimension Town: Z\u00FCrich K\u00F6ln M\u00FCnchen Caf\u00E9 Noir", "measure Rain: 1..4"},
     {"1 line holds bytes that are not UTF-8 (first: line 5, \"Caf\u00E9 Noir\"): read as Windows-1252, the code page of "
      "Western Windows; a file saved in another code page, as DOS programs save, reads with other letters: save it as UTF-8"}},
    // The sample's lines tell otherwise than the whole file: a letter that looks like UTF-8 in the
    // sample, and the letters after it that are not; the whole file decides, on both roads.
    {"Windows1252LettersAfterALookAlikeInTheSample",
     "Brand,Sales\r\nNESTL\xC9\xAE,1\r\n"s + plainLinesThen("K\xF6ln,2\r\nCaf\xE9,3\r\n"s).substr(11),
     {"dimension Brand: NESTL\u00C9\u00AE A K\u00F6ln Caf\u00E9", "measure Sales: 1..3"},
     {"The file is read as Windows-1252, the code page of Western Windows: most of its letters beyond ASCII are not UTF-8 "
      "(first: line 1,103, \"K\u00F6ln\"), so every line is read so, those whose bytes happen to be UTF-8 too (first: line 2, "
      "\"NESTL\u00C9\u00AE\"); a file saved in another code page, as DOS programs save, reads with other letters: save it as "
      "UTF-8"}},
    // A name that looks like UTF-8 over a sample of plain lines: the letters after them decide.
    {"AHeaderThatLooksLikeUtf8OverWindows1252Lines",
     "CAF\xC9\x99,Rain\r\n"s + plainLinesThen("K\xF6ln,2\r\nCaf\xE9,3\r\n"s).substr(11),
     {"dimension CAF\u00C9\u2122: A K\u00F6ln Caf\u00E9", "measure Rain: 1..3"},
     {"The file is read as Windows-1252, the code page of Western Windows: most of its letters beyond ASCII are not UTF-8 "
      "(first: line 1,102, \"K\u00F6ln\"), so every line is read so, those whose bytes happen to be UTF-8 too (first: line 1, "
      "\"CAF\u00C9\u2122\"); a file saved in another code page, as DOS programs save, reads with other letters: save it as "
      "UTF-8"}},
    // Windows-1252 letters after a sample of plain lines, none of them like UTF-8: said once.
    {"Windows1252LettersAfterThePlainSample",
     plainLinesThen("K\xF6ln,2\r\nCaf\xE9,3\r\n"s),
     {"dimension Town: A K\u00F6ln Caf\u00E9", "measure Rain: 1..3"},
     {"The file is read as Windows-1252, the code page of Western Windows: its letters beyond ASCII are not UTF-8 "
      "(first: line 1,102, \"K\u00F6ln\"); a file saved in another code page, as DOS programs save, reads with other "
      "letters: save it as UTF-8"}},
    // A stray byte in the sample, and the UTF-8 letters after it: a UTF-8 file with one stray line.
    {"Utf8LettersAfterAStrayByteInTheSample",
     "Town,Rain\r\nCaf\xE9,1\r\n"s + plainLinesThen("Z\u00FCrich,2\r\nK\u00F6ln,3\r\n").substr(11),
     {"dimension Town: Caf\u00E9 A Z\u00FCrich K\u00F6ln", "measure Rain: 1..3"},
     {"1 line holds bytes that are not UTF-8 (first: line 2, \"Caf\u00E9\"): read as Windows-1252, the code page of "
      "Western Windows; a file saved in another code page, as DOS programs save, reads with other letters: save it as UTF-8"}},
    {"Utf16WithoutItsMark",
     utf16Bytes(u"Town,Rain\r\nA,1\r\n", Utf16Order::LittleEndian, false),
     {},
     {"Line 1 holds zero bytes (UTF-16 without its mark?): save it as UTF-8"}},
    // Letters that first appear after the sample's 1,001 lines are read as the UTF-8 they are.
    {"LettersFirstMetAfterLine1001",
     plainLinesThen("caf\u00E9,2\r\n\u6771\u4EAC,3\r\n"),
     {"dimension Town: A caf\u00E9 <U+6771><U+4EAC>", "measure Rain: 1..3"},
     {"1 value of \"Town\" holds characters a cube has no byte for (first: line 1,103, column 1, \"\u6771\u4EAC\"): each such "
      "character is kept as its code (\"<U+6771><U+4EAC>\"), so that texts that differ stay apart"}},
    // Each line is read as what its bytes are: a Windows-1252 line among UTF-8 ones is said alone.
    {"AWindows1252LineAmongUtf8Lines",
     "Town,Rain\r\nZ\u00FCrich,1\r\nK\xF6ln,2\r\n"s,
     {"dimension Town: Z\u00FCrich K\u00F6ln", "measure Rain: 1..2"},
     {"1 line holds bytes that are not UTF-8 (first: line 3, \"K\u00F6ln\"): read as Windows-1252, the code page of "
      "Western Windows; a file saved in another code page, as DOS programs save, reads with other letters: save it as UTF-8"}},
    // Files without a header line as their writers leave them, line 1 holding what its column
    // reads as a value, every record in the cube: pandas' to_csv(header=False, index=False, na_rep='?'), R's write.table
    // with col.names=FALSE and row.names=FALSE, and a German spreadsheet's ";" save that groups
    // its one number of 1,000 and more. And a tie of days and numbers.
    {"PandasQuestionMarksWithoutAHeader",
     "1,?,a\n2,5.0,b\n3,?,c\n4,?,d\n5,7.0,e\n",
     {"dimension Column 3: a b c d e", "measure Column 1: 1..5", "measure Column 2: 5..7"},
     {R"x(Line 1 ("1", "?", "a") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
      R"x(3 values of "Column 2" are "?", the column's one mark beside its numbers, read as its mark for a missing number (first: line 1, column 2): stored as missing)x"}},
    {"RMinusInfWithoutAHeader",
     "1,-Inf,\"a\"\n2,5,\"b\"\n3,6,\"c\"\n4,7,\"d\"\n",
     {"dimension Column 3: \"a\" \"b\" \"c\" \"d\"", "measure Column 1: 1..4", "measure Column 2: 5..7"},
     {R"x(Line 1 ("1", "-Inf", "a") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
      textsQuotesKeptNoNamesSaid(1, 3, R"x("a")x"),
      R"x(1 value of "Column 2" is infinite (first: line 1, column 2, "-Inf"): a cube holds no infinity, stored as invalid)x"}},
    {"SpreadsheetGroupedFirstLine",
     "a;1.234,50\r\nb;2,50\r\nc;3,75\r\n",
     {"dimension Column 1: a b c", "measure Column 2: 2.5..1234.5"},
     {R"x(Line 1 ("a", "1.234,50") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 2"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
      R"x(Column 2 ("Column 2") writes its numbers with "." between groups of three digits and "," as the decimal mark: "1.234,50" read as 1234.5)x"}},
    {"AMissingMarkOnlyAfterTheSample",
     aMissingMarkAfterTheSample(),
     {"dimension Column 3: a b c", "measure Column 1: 1..3", "measure Column 2: 5..5"},
     {R"x(Line 1 ("1", "?", "a") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
      R"x(3 values of "Column 2" are "?", the column's one mark beside its numbers, read as its mark for a missing number (first: line 1, column 2): stored as missing)x"}},
    // Below a line "sep=;" line 2 is judged, and keeps its number; a byte-order mark is no part of
    // a first record's first field.
    {"ASepLineAboveARecord",
     "sep=;\r\n1;-Inf;a\r\n2;5;b\r\n3;6;c\r\n"s,
     {"dimension Column 3: a b c", "measure Column 1: 1..3", "measure Column 2: 5..6"},
     {R"x(Line 1, "sep=;", names the delimiter ";" (Semicolon) for spreadsheets: it is no header, line 2 being the first record, and the fields split at it)x",
      R"x(Line 2 ("1", "-Inf", "a") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 2 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
      R"x(1 value of "Column 2" is infinite (first: line 2, column 2, "-Inf"): a cube holds no infinity, stored as invalid)x"}},
    {"AByteOrderMarkBeforeARecord",
     "\xEF\xBB\xBF" "7,?,a\n2,5,b\n3,?,c\n"s,
     {"dimension Column 3: a b c", "measure Column 1: 2..7", "measure Column 2: 5..5"},
     {R"x(Line 1 ("7", "?", "a") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
      R"x(2 values of "Column 2" are "?", the column's one mark beside its numbers, read as its mark for a missing number (first: line 1, column 2): stored as missing)x"}},
    // UCI's one missing value of a column in record 1, and pandas' missing date written
    // na_rep='?': record 1 still, the field said as on any line. pandas' labels of a frame made
    // without names, after its index: the names, said.
    {"UciMissingValueOnlyInRecord1",
     "1,?,5.1,a\n2,3,4.2,b\n3,4,2.2,c\n4,5,1.1,d\n5,6,0.5,e\n",
     {"dimension Column 4: a b c d e", "measure Column 1: 1..5", "measure Column 2: 3..6", "measure Column 3: 0.5..5.1"},
     {R"x(Line 1 ("1", "?", "5.1", ...) reads as a record, its fields over the Numeric columns being numbers, and "?" a value written otherwise, not a name, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 4"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
      R"x(1 value of "Column 2" is no number a cube can hold (first: line 1, column 2, "?"): stored as invalid)x"}},
    {"PandasMissingDateWithoutAHeader",
     "a,?,1.5\nb,2019-03-01,2.5\nc,2019-03-02,3.5\nd,2019-03-04,4.5\n",
     {"dimension Column 1: a b c d", "dimension Column 2: 20190301 20190302 20190304", "measure Column 2: 0.1666667..0.1748859", "measure Column 3: 1.5..4.5"},
     {R"x(Line 1 ("a", "?", "1.5") reads as a record, its fields over the Numeric columns being numbers, and "?" a value written otherwise, not a name, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
      R"x(1 value of "Column 2" is no date (first: line 1, column 2, "?"): stored as missing; the dates read are yyyy-mm-dd, yyyy/mm/dd, yyyy.mm.dd, yyyymmdd, m/d/yyyy and m/d/yy (d/m/yyyy and d/m/yy in a column that needs the day first, yy/m/d and yy-m-d in one that needs the year first), a two-digit year being one of 1930 to 2029, each with or without a time of day)x"}},
    {"PandasFrameWithoutNamesAndItsIndex",
     ",0,1,2\n0,Lyon,1.5,3\n1,Nice,2.5,4\n2,Metz,3.5,5\n",
     {"dimension 0: Lyon Nice Metz", "measure Column 1: 0..2", "measure 1: 1.5..3.5", "measure 2: 3..5"},
     {R"x(Line 1 ("", "0", "1", ...) was read as the column names, its numbers counting up by one step, as the columns of a table without names are numbered or a spectrum's are headed by their wavelengths; if it is a record, untick "Line 1 holds the column names" (--no-header))x",
      R"x(Column 1 has no name in the header line: named "Column 1")x"}},
    {"DaysAsManyAsNumbers",
     "x,d\r\na,20190131\r\nb,20190201\r\nc,5\r\ne,7\r\n",
     {"dimension x: a b c e", "measure d: 5..2.01902E+07"},
     {R"x(2 values of "d" are numbers of eight digits that read as a day written yyyymmdd (first: line 2, column 2, "20190131", 31 January 2019), as many as its other values: a column is read as dates only where such days are most of its values, so it is read as numbers; where they are dates, choose Date for it in the Variables window)x",
      R"x(2 values of "d" have more digits than single precision holds (first: line 2, column 2, "20190131"): stored rounded in the measure, where numbers that differ only in those digits (long ids) become one value; a dimension of the column keeps each number as written)x"}},
    // A line "sep=;" above the header, as Calc and Excel users write it so that a spreadsheet
    // opens the file split at ";": it names the delimiter, and the names are on line 2.
    {"ASepLineAboveASemicolonHeader",
     "sep=;\r\nTown;Rain;Wind\r\nA;1,5;3\r\nB;2;4\r\n"s,
     {"dimension Town: A B", "measure Rain: 1.5..2", "measure Wind: 3..4"},
     {R"x(Line 1, "sep=;", names the delimiter ";" (Semicolon) for spreadsheets: it is no header, the names are read from line 2, and the fields split at it)x",
      R"x(Column 2 ("Rain") writes its numbers with "," as the decimal mark: "1,5" read as 1.5)x"}},
    // Excel's "CSV UTF-8" with the line: the byte-order mark comes before it.
    {"ASepLineAfterAByteOrderMark",
     "\xEF\xBB\xBFsep=,\r\nTown,Rain\r\nZ\xC3\xBCrich,1\r\nB,2\r\n"s,
     {"dimension Town: Z\u00FCrich B", "measure Rain: 1..2"},
     {R"x(Line 1, "sep=,", names the delimiter "," (Comma) for spreadsheets: it is no header, the names are read from line 2, and the fields split at it)x"}},
    {"ASepLineNamingATab",
     "sep=\t\nTown\tRain\tWind\nA,1\t1.5\t2\nB\t2\t3\n"s,
     {"dimension Town: A,1 B", "measure Rain: 1.5..2", "measure Wind: 2..3"},
     {R"x(Line 1, "sep=<tab>", names the delimiter "tab" (Tab) for spreadsheets: it is no header, the names are read from line 2, and the fields split at it)x"}},
    // Only the very line names a delimiter: anything else on it is a header.
    {"ALineLikeSepIsAHeader",
     "sep=;x,Rain\r\nA,1\r\nB,2\r\n"s,
     {"dimension sep=;x: A B", "measure Rain: 1..2"},
     {}},
    // A comment field holding a line break, as a spreadsheet saves it (LF inside the cell, CR LF
    // ending the records) and as R's write.csv, pandas and csvkit write it: one field of one
    // record, the break read as a blank, the lines after it numbered as the file numbers them.
    {"AQuotedLineBreakOfASpreadsheet",
     "Town,Comment,Rain\r\nA,\"two\nlines\",2.5\r\nB,one,3\r\nC,\"x\",abc\r\n"s,
     {"dimension Town: A B C", "dimension Comment: \"two lines\" one \"x\"", "measure Rain: 2.5..3"},
     {textsQuotesKeptSaid(2, 2, R"x("two lines")x"), kOneQuotedBreakOnLine2,
      R"x(1 value of "Rain" is no number a cube can hold (first: line 5, column 3, "abc"): stored as invalid; it is a word, not a number: where the column writes words beside its numbers (the labels of a survey's missing codes), make it Character in W4 (--dimension "Rain") to keep each as written)x"}},
    {"AQuotedLineBreakOfRWriteCsv",
     "\"\",\"Comment\",\"Rain\"\n\"1\",\"two\nlines\",2.5\n\"2\",\"one\",3\n"s,
     {R"x(dimension Column 1: "1" "2")x", R"x(dimension "Comment": "two lines" "one")x", R"x(measure "Rain": 2.5..3)x"},
     {R"x(Column 1 has no name in the header line: named "Column 1")x", quotesKeptSaid(1, 2, R"x("Comment")x"),
      kOneQuotedBreakOnLine2,
      R"x("Column 1" (column 1): "1" (line 2) is a number or date in double quotes: most texts of the column are numbers or dates, and it is read as text; tick Remove Quotes (--remove-quotes) to read them)x"}},
    {"AQuotedCrLfOfCsvkit",
     "Town,Comment,Rain\r\nA,\"first\r\n\r\nthird \"\"line\"\"\",2.5\r\nB,one,3\r\n"s,
     {"dimension Town: A B", R"x(dimension Comment: "first  third "line"" one)x", "measure Rain: 2.5..3"},
     {textsQuotesKeptSaid(2, 2, R"x("first  third "line"")x"),
      "2 line breaks inside quoted fields were read as blanks (first: line 2, column 2), as a label keeps no line break: such a field's record is one record, numbered by its first line"}},
    // A record whose field spans lines after the sample's 1,001 lines, and one across its end.
    {"AQuotedLineBreakAfterTheSample",
     plainLinesThen("\"B\r\nC\",2\r\nD,x\r\n"),
     {R"x(dimension Town: A "B C" D)x", "measure Rain: 1..2"},
     {textsQuotesKeptSaid(1102, 1, R"x("B C")x"),
      "1 line break inside quoted fields was read as a blank (first: line 1,102, column 1), as a label keeps no line break: such a field's record is one record, numbered by its first line",
      R"x(1 value of "Rain" is no number a cube can hold (first: line 1,104, column 2, "x"): stored as invalid)x"}},
    {"AQuotedLineBreakAcrossTheSamplesEnd",
     [] {
       std::string bytes = "Town,Rain\r\n";
       for (int k = 0; k < 999; ++k) bytes += "A,1\r\n";
       return bytes + "\"B\r\nC\",2\r\nD,x\r\n";
     }(),
     {R"x(dimension Town: A "B C" D)x", "measure Rain: 1..2"},
     {textsQuotesKeptSaid(1001, 1, R"x("B C")x"),
      "1 line break inside quoted fields was read as a blank (first: line 1,001, column 1), as a label keeps no line break: such a field's record is one record, numbered by its first line",
      R"x(1 value of "Rain" is no number a cube can hold (first: line 1,003, column 2, "x"): stored as invalid)x"}},
    // A quote never closed, or closed before other text than a delimiter (inch marks): each line
    // is a record of its own, as it always was, and said.
    {"AQuoteNeverClosed",
     "Town,Rain\r\nA,1\r\n\"B,2\r\nC,3\r\n"s,
     {R"x(dimension Town: A "B,2 C)x", "measure Rain: 1..3"},
     {"1 line has fewer fields than the header's 2 (first: line 3): the missing fields are read as empty",
      "1 line ends inside a quoted field (first: line 3): the field ends with the line, as no quote closes it within 100 lines before a delimiter or a line's end"}},
    {"InchMarksOpeningFields",
     "Name,Size\r\n\"12 inch,3\r\n\"14 inch,4\r\nx,5\r\n"s,
     {R"x(dimension Name: "12 inch,3 "14 inch,4 x)x", "measure Size: 5..5"},
     {"2 lines have fewer fields than the header's 2 (first: line 2): the missing fields are read as empty",
      "2 lines end inside a quoted field (first: line 2): the field ends with the line, as no quote closes it within 100 lines before a delimiter or a line's end"}},
    // A DOS program ends a text with the byte 0x1A (Ctrl-Z): at the file's end it is no byte of
    // the text, after a line end or a last line without one, in the sample or after it. Anywhere
    // else it is a byte no text holds, a second one at the end too.
    {"ADosEndMark", "Town,Rain\r\nA,1\r\nB,2\r\n\x1A"s, {"dimension Town: A B", "measure Rain: 1..2"}, {}},
    {"ADosEndMarkAfterALastLineWithoutEnd", "Town,Rain\r\nA,1\r\nB,2\x1A"s, {"dimension Town: A B", "measure Rain: 1..2"}, {}},
    {"ADosEndMarkAfterTheSample", plainLinesThen("B,2\r\n\x1A"), {"dimension Town: A B", "measure Rain: 1..2"}, {}},
    {"ADosEndMarkInTheMiddle", "Town,Rain\r\nA,1\r\n\x1A\r\nB,2\r\n"s, {}, {"Not a text file (byte 0x1A at offset 16)"}},
    {"TwoDosEndMarks", "Town,Rain\r\nA,1\r\n\x1A\x1A"s, {}, {"Not a text file (byte 0x1A at offset 16)"}},
    // R's write.table quotes a quote inside a text as \", never "": read as a quote, said once;
    // a field that spans lines holds it too.
    {"RWriteTableEscapes",
     "\"Town\",\"Rain\"\n\"say \\\"hi\\\"\",1\n\"two \\\"x\\\"\nlines\",2\n\"B\",3\n"s,
     {R"x(dimension "Town": "say "hi"" "two "x" lines" "B")x", "measure \"Rain\": 1..3"},
     {R"x(Quoted fields write a quote inside them as \" (first: line 2, "say \"hi\""), as R's write.table does, and never as "": each \" was read as a quote)x",
      quotesKeptSaid(1, 1, R"x("Town")x"),
      "1 line break inside quoted fields was read as a blank (first: line 3, column 1), as a label keeps no line break: "
      "such a field's record is one record, numbered by its first line"}},
    // R's write.table whose first \" comes far past the sample: the whole file decides, tab or
    // comma, with a header or without, and a comma inside the R text stays in it.
    {"RWriteTableTabFirstEscapeAfterTheSample",
     rLinesThen('\t', true, "\"size 12\\\" screen\"\t7.5\n\"B\"\t3\n"),
     {R"x(dimension "Label": "A" "size 12" screen" "B")x", "measure \"N\": 1..7.5"},
     {R"x(Quoted fields write a quote inside them as \" (first: line 1,202, "size 12\" screen"), as R's write.table does, and never as "": each \" was read as a quote)x",
      quotesKeptSaid(1, 1, R"x("Label")x")}},
    {"RWriteTableCommaFirstEscapeAfterTheSample",
     rLinesThen(',', true, "\"said \\\"red, blue\\\" now\",7.5\n\"B\",3\n"),
     {R"x(dimension "Label": "A" "said "red, blue" now" "B")x", "measure \"N\": 1..7.5"},
     {R"x(Quoted fields write a quote inside them as \" (first: line 1,202, "said \"red, blue\" now"), as R's write.table does, and never as "": each \" was read as a quote)x",
      quotesKeptSaid(1, 1, R"x("Label")x")}},
    {"RWriteTableNoHeaderFirstEscapeAfterTheSample",
     rLinesThen(',', false, "\"said \\\"red, blue\\\" now\",7.5\n\"B\",3\n"),
     {R"x(dimension Column 1: "A" "said "red, blue" now" "B")x", "measure Column 2: 1..7.5"},
     {R"x(Quoted fields write a quote inside them as \" (first: line 1,201, "said \"red, blue\" now"), as R's write.table does, and never as "": each \" was read as a quote)x",
      R"x(Line 1 ("A", "1") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 2"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
      textsQuotesKeptNoNamesSaid(1, 1, R"x("A")x")}},
    // A file that writes "" too reads \" as no quote: the field goes on after its quote, said.
    {"AFieldGoesOnAfterItsQuote",
     "\"Town\",\"Rain\"\n\"a \\\"\"b\\\"\" c\",1\n\"12\\\" screen\",2\n"s,
     {R"x(dimension "Town": "a \"b\" c" "12\" screen")x", "measure \"Rain\": 1..2"},
     {quotesKeptSaid(1, 1, R"x("Town")x"),
      R"x(1 field of "Town" goes on after its closing quote (first: line 3, column 1, written "12\" screen"): read on to the delimiter, the text after the quote kept; a quote inside a quoted text is one where it is written "", or \" in a file that writes no "")x"}},
    // Files that are no text, picked by mistake: refused at their first byte that no text holds.
    {"RawFloatSamples", floatSamples(), {}, {"Not a text file (zero bytes at offset 12)"}},
    {"AGzippedCsv", "\x1F\x8B\x08\x00\x00\x00\x00\x00\x00\x03KL,\xCA\x01"s, {}, {"Not a text file (byte 0x1F at offset 0)"}},
    {"AZipArchive", "PK\x03\x04\x14\x00\x00\x00\x08\x00" "data.csv"s, {}, {"Not a text file (byte 0x03 at offset 2)"}},
    {"ANumpyArchive",
     "PK\x03\x04\x14\x00\x00\x00\x00\x00x.npy\x93NUMPY\x01\x00v\x00{'descr': '<f8', 'fortran_order': False}"s,
     {},
     {"Not a text file (byte 0x03 at offset 2)"}},
    // Unformatted Fortran records: a length of 44 bytes (",", then three zero bytes) before and after each.
    {"FortranRecords", ",\x00\x00\x00"s + std::string(44, 'x') + ",\x00\x00\x00"s, {}, {"Not a text file (zero bytes at offset 1)"}},
    {"AControlByteAfterTheSample", plainLinesThen("B\x1B,2\r\nC,3\r\n"), {}, {"Not a text file (byte 0x1B at offset 5,512)"}},
    {"Utf16CutAtAnOddByte",
     [] {
       std::string bytes = utf16Lines({u"Town,Rain", u"A,1", u"B,2"}, Utf16Order::LittleEndian);
       bytes.pop_back();
       return bytes;
     }(),
     {},
     {"UTF-16 cut at an odd byte (offset 42)"}},
    {"Utf16WithAControlCharacter",
     utf16Lines({u"Town,Rain", u"A\u0007,1"}, Utf16Order::BigEndian),
     {},
     {"Not a text file (U+0007 at offset 26)"}},
    {"AZeroByteInAField",
     "Town,Rain\r\nA\0B,1\r\nC,2\r\n"s,
     {"dimension Town: A?B C", "measure Rain: 1..2"},
     {R"x(1 value of "Town" holds a zero byte (first: line 2, column 1): read as "?")x"}},
    // A unit of a surrogate pair without its other half, in a name and in a field.
    {"BrokenUtf16",
     utf16Lines({u"Town,R"s + char16_t(0xD800), u"A"s + char16_t(0xDC00) + u",1", u"B,2"}, Utf16Order::LittleEndian),
     {"dimension Town: A? B", "measure R?: 1..2"},
     {R"x(The name of column 2 ("R?") holds a broken UTF-16 character: read as "?")x",
      R"x(1 value of "Town" holds a broken UTF-16 character (first: line 2, column 1): read as "?")x"}},
    // A note of the data's source above the names, as matplotlib's sample data and numpy's savetxt
    // write it: skipped and said, every column read under its name.
    {"ACommentLineAboveTheNames",
     "# Data source: https://example.org/quotes?symbols=IBM,AAPL&range=max\nName,Open,Close\n"
     "IBM,1.5,2.5\nAAPL,1.625,2.75\n"s,
     {"dimension Name: IBM AAPL", "measure Open: 1.5..1.625", "measure Close: 2.5..2.75"},
     {R"x(Line 1, "# Data source: https://example.org/quotes?symbols=IBM,AAPL&r...", is a comment above the names, not split by the delimiter as the data lines are: skipped, the names read from line 2)x"}},
    // Below "sep=;": two comments with a blank line between them, the second split once by ";"
    // where the data lines split twice.
    {"CommentLinesBelowASepLine",
     "sep=;\r\n# exported 2020-01-02\r\n\r\n# rain; wind\r\nTown;Rain;Wind\r\nA;1,5;3\r\nB;2;4\r\n"s,
     {"dimension Town: A B", "measure Rain: 1.5..2", "measure Wind: 3..4"},
     {R"x(Line 1, "sep=;", names the delimiter ";" (Semicolon) for spreadsheets: it is no header, the names are read from line 5, and the fields split at it)x",
      R"x(Lines 2 to 4 are comments above the names (first: "# exported 2020-01-02"), not split by the delimiter as the data lines are: skipped, the names read from line 5)x",
      R"x(Column 2 ("Rain") writes its numbers with "," as the decimal mark: "1,5" read as 1.5)x"}},
    // UCI's title line above records without names: skipped, line 2 the first record.
    {"ATitleLineAboveRecords",
     "|1x3 Cross validator\n25, Private, 226802\n38, Private, 89814\n28, Local-gov, 336951\n"s,
     {"dimension Column 2: Private Local-gov", "measure Column 1: 25..38", "measure Column 3: 89814..336951"},
     {R"x(Line 1, "|1x3 Cross validator", is a comment above the names, not split by the delimiter as the data lines are: skipped, line 2 being the first record)x",
      R"x(Line 2 ("25", "Private", "226802") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 2 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x"}},
    // A line of names that begins with "#" and splits as the data lines do is the names.
    {"NamesThatBeginWithAHash",
     "#id,name,value\n1,a,2.5\n2,b,3.5\n"s,
     {"dimension name: a b", "measure #id: 1..2", "measure value: 2.5..3.5"},
     {}},
    // A comment the delimiter splits as it splits the names below it: no line of names.
    {"ACommentHoldingTheDelimiterAboveTheNames",
     "# Data source: Yahoo, adjusted close\nSymbol,Close\nIBM,1.5\nAAPL,1.6\n"s,
     {"dimension Symbol: IBM AAPL", "measure Close: 1.5..1.6"},
     {R"x(Line 1, "# Data source: Yahoo, adjusted close", is a comment above the names, line 2 naming the columns below it (a word over each column of numbers or dates): skipped, the names read from line 2)x"}},
    // sklearn's data files: their counts of records and columns above the names, the rest of the
    // line empty or the class names.
    {"CountsAboveTheNames",
     "3,3,,\n\"CRIM\",\"TOWN\",\"CHAS\",\"MEDV\"\n0.00632,Nahant,0,24\n0.02731,Swampscott,0,21.6\n"s,
     {R"x(dimension "TOWN": Nahant Swampscott)x", R"x(measure "CRIM": 0.00632..0.02731)x", R"x(measure "CHAS": 0..0)x", R"x(measure "MEDV": 21.6..24)x"},
     {R"x(Line 1, "3,3,,", is a line of counts above the names, line 2 naming the columns below it (a word over each column of numbers or dates): skipped, the names read from line 2)x",
      quotesKeptSaid(2, 1, R"x("CRIM")x")}},
    {"CountsAndClassesAboveTheNames",
     "2,3,setosa,versicolor\nsepal length (cm),sepal width (cm),target,species\n5.1,3.5,0,setosa\n4.9,3,1,versicolor\n"s,
     {"dimension species: setosa versicolor", "measure sepal length (cm): 4.9..5.1", "measure sepal width (cm): 3..3.5", "measure target: 0..1"},
     {R"x(Line 1, "2,3,setosa,versicolor", is a line of counts above the names, line 2 naming the columns below it (a word over each column of numbers or dates): skipped, the names read from line 2)x"}},
    // A headerless export whose records begin with "!" (a sorted list of names, a negated flag),
    // the first over two lines: no comment, every record read.
    {"RecordsThatBeginWithABang", "!Kung,\"a\nb\",3\n!Xoo,c,7\nHadza,d,4\nSan,e,5\n"s,
     {"dimension Column 1: !Kung !Xoo Hadza San", "dimension Column 2: \"a b\" c d e", "measure Column 3: 3..7"},
     {R"x(Line 1 ("!Kung", "a b", "3") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
      textsQuotesKeptNoNamesSaid(1, 2, R"x("a b")x"),
      "1 line break inside quoted fields was read as a blank (first: line 1, column 2), as a label keeps no line break: "
      "such a field's record is one record, numbered by its first line"}},
    // scikit-learn's data files: a line of counts over the records, no names, every column read.
    {"ScikitLearnsCountsOverItsRecords",
     "4,4,setosa,versicolor,virginica\n5.1,3.5,1.4,0.2,setosa\n4.9,3.0,1.4,0.2,setosa\n6.4,3.2,4.5,1.5,versicolor\n"
     "6.3,3.3,6.0,2.5,virginica\n"s,
     {"dimension Column 5: setosa versicolor virginica", "measure Column 1: 4.9..6.4", "measure Column 2: 3..3.5",
      "measure Column 3: 1.4..6", "measure Column 4: 0.2..2.5"},
     {R"x(Line 1, "4,4,setosa,versicolor,virginica", is a line of counts of the records below it and of their columns, as scikit-learn's data files and some programs write them first: skipped, line 2 being the first record)x",
      R"x(Line 2 ("5.1", "3.5", "1.4", ...) reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 2 is its first record, and its columns are named "Column 1" to "Column 5"; if it holds the names, tick "Line 1 holds the column names" (--header))x"}},
    // Names shorter than every record below them: the records make the columns.
    {"NamesShorterThanEveryRecord", "id,value\n1,0.5,0.7,a\n2,0.6,0.8,b\n3,0.4,0.9,a\n"s,
     {"dimension Column 4: a b", "measure id: 1..3", "measure value: 0.4..0.6", "measure Column 3: 0.7..0.9"},
     {R"x(Line 1 has 2 fields and every record below it 4: the records make the columns, line 1 naming the first 2 and the rest named "Column 3" to "Column 4")x"}},
    // A bank's statement: its account, its period and a row of empty cells above the table.
    {"ABankStatementAboveItsTable",
     "Account,12345678\nPeriod,01/01/2024 - 31/01/2024\n,,\nDescription,Date,Amount,Balance\nCoffee,2024-01-02,-3.50,100.00\n"
     "Salary,2024-01-03,2000.00,2100.00\nRent,2024-01-05,-900.00,1200.00\n"s,
     {"dimension Description: Coffee Salary Rent", "dimension Date: 20240102 20240103 20240105",
      "measure Date: 0.002739726..0.0109589", "measure Amount: -900..2000", "measure Balance: 100..2100"},
     {R"x(Lines 1 to 3 are titles or comments above the names (first: "Account,12345678"), line 4 naming the columns below it (a word over each column of numbers or dates): skipped, the names read from line 4)x"}},
    // numpy's header line has "# " before it, and so has a record whose first field begins so:
    // read as the names, the box named.
    {"ARecordThatBeginsWithAHashAndABlank", "# 1,b,1.5\n# 2,b,2.5\n# 3,c,3.5\n"s,
     {"dimension 1: # 2 # 3", "dimension b: b c", "measure 1.5: 2.5..3.5"},
     {R"x(Line 1 writes "#" and a blank before its first name, as numpy's savetxt writes its header: no part of the name, read as "1"; if it is a record, untick "Line 1 holds the column names" (--no-header))x"}},
    // numpy's savetxt(header="c0,c1,c2"): "# c0,c1,c2", and below a note of its own that splits alike.
    {"NumpysNamesAfterTheirHash", "# c0,c1,c2\n1.5,a,3\n2.5,b,4\n"s, {"dimension c1: a b", "measure c0: 1.5..2.5", "measure c2: 3..4"},
     {R"x(Line 1 writes "#" and a blank before its first name, as numpy's savetxt writes its header: no part of the name, read as "c0"; if it is a record, untick "Line 1 holds the column names" (--no-header))x"}},
    {"NumpysNamesBelowANoteThatSplitsAlike", "# Data source: Yahoo, close\n# c0,c1\nA,1.5\nB,2.5\n"s, {"dimension c0: A B", "measure c1: 1.5..2.5"},
     {R"x(Line 1, "# Data source: Yahoo, close", is a comment above the names, line 2 naming the columns below it (a word over each column of numbers or dates): skipped, the names read from line 2)x",
      R"x(Line 2 writes "#" and a blank before its first name, as numpy's savetxt writes its header: no part of the name, read as "c0"; if it is a record, untick "Line 1 holds the column names" (--no-header))x"}},
    // A file without names whose first field spans two lines, numbers with decimal commas: split at
    // ";", every number as written.
    {"AFirstFieldOverTwoLinesWithoutNames",
     "\"two\nlines\";1,5\nplain;2,25\n\"three\nmore\";3,5\n"s,
     {"dimension Column 1: \"two lines\" plain \"three more\"", "measure Column 2: 1.5..3.5"},
     {R"x(Line 1 ("two lines", "1,5") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 2"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
      R"x(Column 2 ("Column 2") writes its numbers with "," as the decimal mark: "1,5" read as 1.5)x",
      textsQuotesKeptNoNamesSaid(1, 1, R"x("two lines")x"),
      R"x(2 line breaks inside quoted fields were read as blanks (first: line 1, column 1), as a label keeps no line break: such a field's record is one record, numbered by its first line)x"}},
    // The same split at tabs, and at "|".
    {"AFirstFieldOverTwoLinesSplitByTabs",
     "\"two\nlines\"\t1.5\nplain\t2.25\n\"three\nmore\"\t3.5\n"s,
     {"dimension Column 1: \"two lines\" plain \"three more\"", "measure Column 2: 1.5..3.5"},
     {R"x(Line 1 ("two lines", "1.5") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 2"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
      textsQuotesKeptNoNamesSaid(1, 1, R"x("two lines")x"),
      R"x(2 line breaks inside quoted fields were read as blanks (first: line 1, column 1), as a label keeps no line break: such a field's record is one record, numbered by its first line)x"}},
    {"AFirstFieldOverTwoLinesSplitByBars",
     "\"two\nlines\"|1.5\nplain|2.25\n\"three\nmore\"|3.5\n"s,
     {"dimension Column 1: \"two lines\" plain \"three more\"", "measure Column 2: 1.5..3.5"},
     {R"x(Line 1 ("two lines", "1.5") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 2"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
      textsQuotesKeptNoNamesSaid(1, 1, R"x("two lines")x"),
      R"x(2 line breaks inside quoted fields were read as blanks (first: line 1, column 1), as a label keeps no line break: such a field's record is one record, numbered by its first line)x"}},
    // R's write.table writes a text that ends in a backslash as it stands: "end\" ends its field,
    // before a delimiter or the line's end, while the file's other \" are quotes, one before a
    // comma of its text too.
    {"RWriteTableTextEndingInABackslash",
     "\"Town\",\"Note\",\"Rain\"\n\"end\\\",\"say \\\"hi\\\", then\",1\n\"be\\\"ta\",\"dir\\\",2\n\"B\",\"x\",3\n"s,
     {R"x(dimension "Town": "end\" "be"ta" "B")x", R"x(dimension "Note": "say "hi", then" "dir\" "x")x", "measure \"Rain\": 1..3"},
     {R"x(Quoted fields write a quote inside them as \" (first: line 2, "say \"hi\", then"), as R's write.table does, and never as "": each \" was read as a quote)x",
      quotesKeptSaid(1, 1, R"x("Town")x"),
      R"x(1 field of "Town" ends in a backslash, as R writes a text that does (first: line 2, column 1, written "end\"): the \" after it is the closing quote, a delimiter or the line's end following it where the field read on would not close)x",
      R"x(1 field of "Note" ends in a backslash, as R writes a text that does (first: line 3, column 2, written "dir\"): the \" after it is the closing quote, a delimiter or the line's end following it where the field read on would not close)x"}},
    {"RWriteTableTextEndingInABackslashLast",
     "\"Rain\",\"Note\"\n1,\"end\\\"\n2,\"be\\\"ta\"\n3,\"x\"\n"s,
     {R"x(dimension "Note": "end\" "be"ta" "x")x", "measure \"Rain\": 1..3"},
     {R"x(Quoted fields write a quote inside them as \" (first: line 3, "be\"ta"), as R's write.table does, and never as "": each \" was read as a quote)x",
      quotesKeptSaid(1, 1, R"x("Rain")x"),
      R"x(1 field of "Note" ends in a backslash, as R writes a text that does (first: line 2, column 2, written "end\"): the \" after it is the closing quote, a delimiter or the line's end following it where the field read on would not close)x"}},
    // A \" before a comma of a text over two lines is a quote: the record goes on over the line.
    {"RWriteTableQuoteBeforeACommaOfATextOverLines",
     "\"Note\",\"Rain\"\n\"say \\\"hi\\\", then\nmore\",1\n\"end\\\",2\n\"x\",3\n"s,
     {R"x(dimension "Note": "say "hi", then more" "end\" "x")x", "measure \"Rain\": 1..3"},
     {R"x(Quoted fields write a quote inside them as \" (first: line 2, ""say \"hi\", then"), as R's write.table does, and never as "": each \" was read as a quote)x",
      quotesKeptSaid(1, 1, R"x("Note")x"),
      "1 line break inside quoted fields was read as a blank (first: line 2, column 1), as a label keeps no line break: "
      "such a field's record is one record, numbered by its first line",
      R"x(1 field of "Note" ends in a backslash, as R writes a text that does (first: line 4, column 1, written "end\"): the \" after it is the closing quote, a delimiter or the line's end following it where the field read on would not close)x"}},
    // R's write.table writes a text that ends in a backslash as it stands: after a text over two
    // lines, its \" before the last field is the closing quote, as R's read.table reads it.
    {"RWriteTableLineBreakBeforeABackslash",
     "\"id\",\"note\",\"path\",\"v\"\n\"a\",\"one line\",\"C:\\Users\\y\",1.5\n"
     "\"b\",\"plain text\nsecond line\",\"C:\\Users\\x\\\",2.5\n\"c\",\"say \\\"hi\\\"\",\"D:\\z\",3.5\n"s,
     {R"x(dimension "id": "a" "b" "c")x", R"x(dimension "note": "one line" "plain text second line" "say "hi"")x",
      R"x(dimension "path": "C:\Users\y" "C:\Users\x\" "D:\z")x", R"x(measure "v": 1.5..3.5)x"},
     {R"x(Quoted fields write a quote inside them as \" (first: line 5, "say \"hi\""), as R's write.table does, and never as "": each \" was read as a quote)x",
      quotesKeptSaid(1, 1, R"x("id")x"),
      "1 line break inside quoted fields was read as a blank (first: line 3, column 2), as a label keeps no line break: "
      "such a field's record is one record, numbered by its first line",
      R"x(1 field of "path" ends in a backslash, as R writes a text that does (first: line 3, column 3, written "C:\Users\x\"): the \" after it is the closing quote, a delimiter or the line's end following it where the field read on would not close)x"}},
    // Miller's blocks of years after the sample's lines, one in another order bringing a year
    // line 1 lacks: read alike by W3, W4, W56 and the tool.
    {"BlocksOfYearsAfterTheSample",
     [] {
       std::string bytes = "Site,2021,2022\n";
       for (int k = 0; k < 1100; ++k) bytes += "A," + std::to_string(k % 5) + ",7\n";
       return bytes + "\nSite,2023,2021\nB,30,10\nB,31,11\n";
     }(),
     {"dimension Site: A B", "measure 2021: 0..11", "measure 2022: 7..7", "measure 2023: 30..31"},
     {R"x(1 line after a blank line holds names of line 1 (first: line 1,103, "Site", "2023", "2021"), as a writer of several blocks of names writes one where its records' keys change: each starts a block, whose lines are read by its own names, no record)x",
      R"x(The block of names on line 1,103 lacks "2022" of line 1 (the first block that lacks one): its lines' fields of it are missing)x",
      R"x(The block of names on line 1,103 names "2023", which line 1 does not: a column of its own after line 1's, missing on the lines above its block)x"}},
    // DuckDB's COPY with ESCAPE '\' where no text holds a quote: every backslash inside quotes
    // stands in a pair, each pair one backslash.
    {"EscapedBackslashesWithoutAQuote",
     "\"path\",\"n\"\n\"C:\\\\Users\\\\x\",1\n\"\\\\\\\\server\\\\share\",2\n\"\\\\N\",3\n"s,
     {R"x(dimension "path": "C:\Users\x" "\\server\share" "\N")x", R"x(measure "n": 1..3)x"},
     {R"x(Every backslash inside quotes stands in a pair (first: line 2, "C:\\Users\\x"), as a database's export escaping by a backslash writes a backslash: each \\ was read as one backslash)x",
      quotesKeptSaid(1, 1, R"x("path")x")}},
    // DuckDB's COPY with ESCAPE '\' writes a backslash inside quotes as \\ and a quote as \": each
    // \\ is one backslash, a text \N written "\\N" is that text, and both are said once.
    {"EscapedBackslashesOfADatabaseExport",
     "\"path\",\"n\"\n\"C:\\\\data\\\\\",1\n\"\\\\N\",2\n\"say \\\"hi\\\"\",3\n"s,
     {R"x(dimension "path": "C:\data\" "\N" "say "hi"")x", R"x(measure "n": 1..3)x"},
     {R"x(Quoted fields write a quote inside them as \" (first: line 4, "say \"hi\"") and a backslash as \\ (first: line 2, "C:\\data\\"), as a database's export escaping by a backslash writes them: each \" was read as a quote and each \\ as one backslash)x",
      quotesKeptSaid(1, 1, R"x("path")x")}},
    // The table below a title: a spreadsheet's title row saved with its empty cells, the row of
    // empty cells above a table that begins at B2, a genome browser's lines above a BED table, a
    // title no mark splits above a tab table, GEO's series matrix (its table's end passed over,
    // in the sample and after it), and counts apart by a blank above a comma table.
    {"ATitleRowSavedWithItsEmptyCells",
     "Sales report 2023,,,\r\nRegion,Q1,Q2,Q3\r\nNorth,1.5,2,3\r\nSouth,2.5,3,4\r\n"s,
     {"dimension Region: North South", "measure Q1: 1.5..2.5", "measure Q2: 2..3", "measure Q3: 3..4"},
     {R"x(Line 1, "Sales report 2023,,,", is a title above the names, line 2 naming the columns below it (a word over each column of numbers or dates): skipped, the names read from line 2)x"}},
    {"ARowOfEmptyCellsAboveATableFromB2",
     ",,,\r\n,Region,Q1,Q2\r\n,North,1.5,2\r\n,South,2.5,3\r\n"s,
     {"dimension Region: North South", "measure Column 1: 3.4E+38..-3.4E+38", "measure Q1: 1.5..2.5", "measure Q2: 2..3"},
     {R"x(Line 1, ",,,", is a line of empty cells above the names, line 2 naming the columns below it (a word over each column of numbers or dates): skipped, the names read from line 2)x",
      R"x(Column 1 has no name in the header line: named "Column 1")x", R"x(Column 1 ("Column 1") has no value in the file: read as Numeric)x"}},
    {"GenomeBrowserLinesAboveABedTable",
     "browser position chr1:1-1000\ntrack name=peaks description=\"My peaks\" visibility=2\nchr1\t100\t200\tpeak1\t5\n"
     "chr1\t300\t400\tpeak2\t7\nchr2\t50\t90\tpeak3\t9\n"s,
     {"dimension Column 1: chr1 chr2", "dimension Column 4: peak1 peak2 peak3", "measure Column 2: 50..300",
      "measure Column 3: 90..400", "measure Column 5: 5..9"},
     {R"x(Lines 1 to 2 are comments above the names (first: "browser position chr1:1-1000"), not split by the delimiter as the data lines are: skipped, line 3 being the first record)x",
      R"x(Line 3 ("chr1", "100", "200", ...) reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 3 is its first record, and its columns are named "Column 1" to "Column 5"; if it holds the names, tick "Line 1 holds the column names" (--header))x"}},
    {"ATitleNoMarkSplitsAboveATabTable",
     "Gene expression results\ngene\tsample1\tsample2\nA1BG\t1.5\t2.5\nA2M\t3.5\t4.5\n"s,
     {"dimension gene: A1BG A2M", "measure sample1: 1.5..3.5", "measure sample2: 2.5..4.5"},
     {R"x(Line 1, "Gene expression results", is a title above the names, line 2 naming the columns below it (a word over each column of numbers or dates): skipped, the names read from line 2)x"}},
    {"GeoSeriesMatrix",
     "!Series_title\t\"A study\"\n!Series_geo_accession\t\"GSE1\"\n\n!Sample_title\t\"s1\"\t\"s2\"\n"
     "!series_matrix_table_begin\n\"ID_REF\"\t\"GSM1\"\t\"GSM2\"\n\"1007_s_at\"\t1.5\t2.5\n\"1053_at\"\t3.5\t4.5\n"
     "!series_matrix_table_end\n"s,
     {R"x(dimension "ID_REF": "1007_s_at" "1053_at")x", R"x(measure "GSM1": 1.5..3.5)x", R"x(measure "GSM2": 2.5..4.5)x"},
     {"Lines 1 to 5 are comments above the names (first: \"!Series_title\t\"A study\"\"), line 6 naming the columns below it (a word over each column of numbers or dates): skipped, the names read from line 6",
      quotesKeptSaid(6, 1, R"x("ID_REF")x"),
      R"x(1 line among the records begins with "!" as the lines above them do (first: line 9, "!series_matrix_table_end"), as GEO's series matrix ends its table: passed over, no record)x"}},
    {"GeoSeriesMatrixEndingAfterTheSample",
     [] {
       std::string bytes = "!Series_title\t\"A study\"\n\"ID_REF\"\t\"GSM1\"\n";
       for (int k = 0; k < 1100; ++k) bytes += "\"p\"\t1\n";
       return bytes + "!series_matrix_table_end\n";
     }(),
     {R"x(dimension "ID_REF": "p")x", R"x(measure "GSM1": 1..1)x"},
     {"Line 1, \"!Series_title\t\"A study\"\", is a comment above the names, line 2 naming the columns below it (a word over each column of numbers or dates): skipped, the names read from line 2",
      quotesKeptSaid(2, 1, R"x("ID_REF")x"),
      R"x(1 line among the records begins with "!" as the lines above them do (first: line 1,103, "!series_matrix_table_end"), as GEO's series matrix ends its table: passed over, no record)x"}},
    {"CountsApartByABlankAboveACommaTable",
     "3 2\n\nname,x\na,1.5\nb,2.5\nc,3.5\n"s,
     {"dimension name: a b c", "measure x: 1.5..3.5"},
     {R"x(Lines 1 to 2 are comments or counts above the names (first: "3 2"), line 3 naming the columns below it (a word over each column of numbers or dates): skipped, the names read from line 3)x"}},
    // pandas' columns of two levels (a groupby's agg(["mean", "std"])), its index named or not.
    {"PandasColumnsOfTwoLevels",
     ",a,a,b,b\n,mean,std,mean,std\ngroup,,,,\nx,1.5,0.5,2.5,0.1\ny,2.5,0.7,3.5,0.2\n"s,
     {"dimension group: x y", "measure a mean: 1.5..2.5", "measure a std: 0.5..0.7", "measure b mean: 2.5..3.5",
      "measure b std: 0.1..0.2"},
     {R"x(Lines 1 to 2 hold names of the columns above the names of line 3, as pandas writes a frame's columns of two levels: each column's names joined, top down ("group", "a mean", "a std", ...))x"}},
    {"PandasColumnsOfTwoLevelsUnnamedIndex",
     ",a,a,b\n,mean,std,mean\nx,1.5,0.5,2.5\ny,2.5,0.7,3.5\n"s,
     {"dimension Column 1: x y", "measure a mean: 1.5..2.5", "measure a std: 0.5..0.7", "measure b mean: 2.5..3.5"},
     {R"x(Line 1 holds names of the columns above the names of line 2, as pandas writes a frame's columns of two levels: each column's names joined, top down ("a mean", "a std", "b mean"))x",
      R"x(Column 1 has no name in the header line: named "Column 1")x"}},
    // MATLAB's and Octave's comment mark "%" above the names, as "#" is: skipped and said, split
    // otherwise than the data lines or split alike above a line naming the columns below it.
    {"APercentCommentLineAboveTheNames",
     "% Octave data lab 3\nx,y\nA,2\nB,4\n"s,
     {"dimension x: A B", "measure y: 2..4"},
     {R"x(Line 1, "% Octave data lab 3", is a comment above the names, not split by the delimiter as the data lines are: skipped, the names read from line 2)x"}},
    {"APercentCommentHoldingTheDelimiterAboveTheNames",
     "% source: lab, 2020\nSymbol,Close\nIBM,1.5\nAAPL,1.6\n"s,
     {"dimension Symbol: IBM AAPL", "measure Close: 1.5..1.6"},
     {R"x(Line 1, "% source: lab, 2020", is a comment above the names, line 2 naming the columns below it (a word over each column of numbers or dates): skipped, the names read from line 2)x"}},
};

class FileBytes : public ImportFolder, public testing::WithParamInterface<FileBytesCase> {
protected:
  std::string writeBytes(const std::string& bytes) {
    const std::string path = (m_folder / "bytes.txt").string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
};

TEST_P(FileBytes, TheBuildReadsTheTextTheBytesHold) {
  const FileBytesCase& c = GetParam();
  const std::string path = writeBytes(c.bytes);
  std::string message;
  const int16_t status = buildCubeWithDefaults(path, message);
  if (c.cube.empty()) {
    ASSERT_EQ(status, 1);
    EXPECT_EQ(message, namingTextFile(" " + c.said.front(), path));
    return;
  }
  ASSERT_EQ(status, 0) << message;
  EXPECT_EQ(cubeOf(gCube), c.cube);
  EXPECT_EQ(importReadNoteLines(importReadNotes(), gVariableCount), c.said);
}

TEST_P(FileBytes, TheMakeCubeToolReadsItSoAndSaysSo) {
  const FileBytesCase& c = GetParam();
  const std::string path = writeBytes(c.bytes);
  const std::string cube = (m_folder / "Bytes.CUBE").string();
  const ToolRun run = runMakeCube(m_folder, {path, cube});
  std::vector<std::string> said;
  for (const std::string& note : c.said)
    said.push_back("morvane-make-cube: " + (c.cube.empty() ? namingTextFile(note, path) : note));
  EXPECT_EQ(run.said, said);
  ASSERT_EQ(run.status, c.cube.empty() ? 1 : 0);
  if (!c.cube.empty()) {
    EXPECT_EQ(cubeOf(readCubeBack(cube)), c.cube);
  }
}

// The windows' road reads the file as W3, W4 and W56 do: the sample, the whole file, the build. It
// refuses a file that is no text where the first of them meets its byte, with the same words,
// and builds the cube of any other byte for byte as the make-cube tool does.
TEST_P(FileBytes, TheWindowsRoadReadsItAlike) {
  const FileBytesCase& c = GetParam();
  const std::string path = writeBytes(c.bytes);
  const std::string refusal = c.cube.empty() ? namingTextFile(" " + c.said.front(), path) : std::string();
  gTextFilePath = path;
  int16_t status = -1;
  std::string message;
  m002ReadTextRecords(path, status, message);
  if (status != 0) {
    EXPECT_EQ(message, refusal) << "W3";
    return;
  }
  m002ParseSample();
  m002BuildVariableNameArray();
  m002BuildVariableTypeArray();
  if (const FileReading& reading = currentFileReading(); reading.notText) {
    EXPECT_EQ(namingTextFile(textFaultReason(*reading.notText), path), refusal) << "W4";
    return;
  }
  // W3 and W4 show the sample and the names as the whole file reads them, and the cube holds.
  // The cube's first dimension, found among the variables by its name: in a file without a
  // header line it need not be the first column.
  const std::string& first = c.cube.front();
  const std::string named = first.substr(0, first.find(": ")).substr(std::string("dimension ").size());
  int16_t v = 1;
  while (v < gVariableCount && gVariableNames(v) != named) ++v;
  const std::string shown = "dimension " + gVariableNames(v) + ": " + gSampleFields(v, 2);
  EXPECT_EQ(first.substr(0, shown.size()), shown) << "W3";
  chooseAllVariables();
  m006InitDimenMeasChoice();
  const BuildReadResult read = m006ConstructCube();
  if (c.cube.empty()) {
    EXPECT_EQ(read, BuildReadResult::NotText);
    EXPECT_EQ(notTextBuildMessage(), refusal) << "W56";
    return;
  }
  ASSERT_EQ(read, BuildReadResult::Complete);
  EXPECT_EQ(importReadNoteLines(importReadNotes(), gVariableCount), c.said) << "W56";
  m006BuildCube(status, message);
  ASSERT_EQ(status, 0) << message;
  const std::string tool = (m_folder / "Tool.CUBE").string();
  ASSERT_EQ(runMakeCube(m_folder, {path, tool}).status, 0);
  // Built a moment apart: the stamps of the moment are the tool's (its notes say the date).
  const CubeRecord toolCube = readCubeBack(tool);
  gCube.Header.CreationDate = toolCube.Header.CreationDate;
  gCube.Header.CreationTime = toolCube.Header.CreationTime;
  gCube.Notes = toolCube.Notes;
  const std::string windows = (m_folder / "Windows.CUBE").string();
  saveFileAtomic(windows, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
  const auto bytesOf = [](const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(bytesOf(windows), bytesOf(tool));
}

INSTANTIATE_TEST_SUITE_P(Files, FileBytes, testing::ValuesIn(kFileBytesCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
