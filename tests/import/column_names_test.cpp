// Column names as real writers leave them: a first column without a name (R's write.csv heads
// its row names ""), blank names, names repeated, in other letter case, in quotes. One table of
// headers runs through the naming function, through the build, and through the make-cube tool as
// a user runs it; every column of the table's files is a Date, so that it becomes a dimension and
// a measure of one name, as the import makes every Date column.

#include <gtest/gtest.h>

#include "cube/cube_file.h"
#include "cube/cube_state.h"
#include "import/default_import.h"
#include "import_test_support.h"
#include "records/record_file.h"
#include "../support/make_cube_run.h"

namespace {

struct NameCase {
  const char* name;
  std::string header;
  bool removeQuotes;
  std::vector<std::string> names;  // of the variables, the dimensions and the measures
  std::vector<std::string> said;   // the notes of the names made, by the build and by the tool
  // The build's and the tool's notes after those: the quotes that names and texts keep.
  std::vector<std::string> thenSaid = {};
};

const NameCase kNameCases[] = {
    {"RowNamesOfR", R"x("","height","weight")x", true, {"Column 1", "height", "weight"},
     {R"x(Column 1 has no name in the header line: named "Column 1")x"}},
    // The name made for R's "" is the program's own: no quotes, whichever the header keeps.
    {"RowNamesOfRQuotesKept", R"x("","height","weight")x", false, {"Column 1", R"x("height")x", R"x("weight")x"},
     {R"x(Column 1 has no name in the header line: named "Column 1")x"},
     {quotesKeptSaid(1, 2, R"x("height")x")}},
    // "" among bare names is an empty field, named bare.
    {"QuotedEmptyAmongBareNames", R"x(a,"",b)x", false, {"a", "Column 2", "b"},
     {R"x(Column 2 has no name in the header line: named "Column 2")x"}},
    {"EmptyFirstField", ",a,b", false, {"Column 1", "a", "b"},
     {R"x(Column 1 has no name in the header line: named "Column 1")x"}},
    {"BlankField", "a,   ,b", false, {"a", "Column 2", "b"},
     {R"x(Column 2 has no name in the header line: named "Column 2")x"}},
    {"QuotedBlankQuotesKept", R"x(a,"  ",b)x", false, {"a", "Column 2", "b"},
     {R"x(Column 2 has no name in the header line: named "Column 2")x"}},
    {"TwoWithoutNames", ",,x", false, {"Column 1", "Column 2", "x"},
     {R"x(Column 1 has no name in the header line: named "Column 1")x",
      R"x(Column 2 has no name in the header line: named "Column 2")x"}},
    {"RepeatedTwice", "Rain,Wind,Rain", false, {"Rain", "Wind", "Rain (2)"},
     {R"x(Column 3 ("Rain") repeats the name of column 1: named "Rain (2)")x"}},
    {"RepeatedThrice", "Rain,Rain,Wind,Rain", false, {"Rain", "Rain (2)", "Wind", "Rain (3)"},
     {R"x(Column 2 ("Rain") repeats the name of column 1: named "Rain (2)")x",
      R"x(Column 4 ("Rain") repeats the name of column 1: named "Rain (3)")x"}},
    {"MadeNamesTakenByLaterColumns", ",Rain,Rain,Column 1,Rain (2)", false,
     {"Column 1 (2)", "Rain", "Rain (3)", "Column 1", "Rain (2)"},
     {R"x(Column 1 has no name in the header line: named "Column 1 (2)")x",
      R"x(Column 3 ("Rain") repeats the name of column 2: named "Rain (3)")x"}},
    {"NamesDifferingOnlyInCase", "Rain,RAIN,rain", false, {"Rain", "RAIN (2)", "rain (3)"},
     {R"x(Column 2 ("RAIN") repeats the name of column 1: named "RAIN (2)")x",
      R"x(Column 3 ("rain") repeats the name of column 1: named "rain (3)")x"}},
    {"QuotedAndBareAlike", R"x("Rain",Rain)x", false, {R"x("Rain")x", "Rain (2)"},
     {R"x(Column 2 ("Rain") repeats the name of column 1: named "Rain (2)")x"},
     {quotesKeptSaid(1, 1, R"x("Rain")x")}},
    {"QuotedRepeatKeepsItsQuotes", R"x("Rain","Rain")x", false, {R"x("Rain")x", R"x("Rain (2)")x"},
     {R"x(Column 2 ("Rain") repeats the name of column 1: named "Rain (2)")x"},
     {quotesKeptSaid(1, 1, R"x("Rain")x")}},
    {"QuotedRepeatQuotesRemoved", R"x("Rain","Rain")x", true, {"Rain", "Rain (2)"},
     {R"x(Column 2 ("Rain") repeats the name of column 1: named "Rain (2)")x"}},
    {"EveryNameItsOwn", "Rain,Wind", false, {"Rain", "Wind"}, {}},
};

std::vector<std::string> dataLineOf(size_t columns) {
  std::string a;
  std::string b;
  for (size_t c = 0; c < columns; ++c) {
    a += (c ? "," : "") + std::string("2024-01-01");
    b += (c ? "," : "") + std::string("2024-03-15");
  }
  return {a, b};
}

class ColumnNames : public ImportFolder, public testing::WithParamInterface<NameCase> {
protected:
  std::string writeCase(const NameCase& c) {
    std::vector<std::string> lines{c.header};
    for (const std::string& line : dataLineOf(c.names.size())) lines.push_back(line);
    return writeFile("names.csv", lines);
  }
};

TEST_P(ColumnNames, TheNamingFunctionGivesEachColumnANameOfItsOwn) {
  const NameCase& c = GetParam();
  std::string line = c.header;
  std::vector<std::string_view> views;
  splitDelimitedLine(line, ',', c.removeQuotes, QuoteEscape::Doubled, views);
  std::vector<std::string> fields;
  for (std::string_view v : views) fields.emplace_back(trimBlanks(v));
  const VariableNaming naming = nameVariables(fields);
  EXPECT_EQ(naming.names, c.names);
  ASSERT_EQ(naming.made.size(), c.said.size());
  for (const MadeVariableName& made : naming.made) {
    EXPECT_EQ(made.name, c.names[size_t(made.column - 1)]);
    EXPECT_EQ(made.headerText, fields[size_t(made.column - 1)]);
    if (made.sameNameAs != 0) {
      EXPECT_LT(made.sameNameAs, made.column);
      EXPECT_TRUE(sameVariableName(fields[size_t(made.sameNameAs - 1)], made.headerText));
    }
  }
}

TEST_P(ColumnNames, TheBuildNamesDimensionsAndMeasuresSoAndSaysSo) {
  const NameCase& c = GetParam();
  const std::string path = writeCase(c);
  std::string message;
  ASSERT_EQ(buildCubeWithDefaults(path, message, {}, c.removeQuotes), 0) << message;
  std::vector<std::string> variables;
  for (int16_t v = 1; v <= gVariableCount; ++v) variables.push_back(gVariableNames(v));
  EXPECT_EQ(variables, c.names);
  std::vector<std::string> dimensions;
  for (int16_t d = 1; d <= gCube.Header.DimensionCount; ++d) dimensions.push_back(gCube.DimensionNames(d));
  std::vector<std::string> measures;
  for (int16_t m = 1; m <= gCube.Header.MeasureCount; ++m) measures.push_back(gCube.MeasureNames(m));
  EXPECT_EQ(dimensions, c.names);
  EXPECT_EQ(measures, c.names);
  std::vector<std::string> said = c.said;
  said.insert(said.end(), c.thenSaid.begin(), c.thenSaid.end());
  EXPECT_EQ(importReadNoteLines(importReadNotes(), gVariableCount), said);
}

TEST_P(ColumnNames, TheMakeCubeToolNamesThemSoAndSaysSo) {
  const NameCase& c = GetParam();
  const std::string path = writeCase(c);
  const std::string cube = (m_folder / "Names.CUBE").string();
  std::vector<std::string> arguments;
  if (c.removeQuotes) arguments.push_back("--remove-quotes");
  arguments.push_back(path);
  arguments.push_back(cube);
  const ToolRun run = runMakeCube(m_folder, arguments);
  ASSERT_EQ(run.status, 0);
  std::vector<std::string> said;
  for (const std::string& note : c.said) said.push_back("morvane-make-cube: " + note);
  for (const std::string& note : c.thenSaid) said.push_back("morvane-make-cube: " + note);
  EXPECT_EQ(run.said, said);
  const CubeRecord back = readCubeBack(cube);
  std::vector<std::string> dimensions;
  for (int16_t d = 1; d <= back.Header.DimensionCount; ++d) dimensions.push_back(back.DimensionNames(d));
  std::vector<std::string> measures;
  for (int16_t m = 1; m <= back.Header.MeasureCount; ++m) measures.push_back(back.MeasureNames(m));
  EXPECT_EQ(dimensions, c.names);
  EXPECT_EQ(measures, c.names);
}

INSTANTIATE_TEST_SUITE_P(Headers, ColumnNames, testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --dimension names a column as the header writes it: in quotes or not, read with the quotes or
// without, in any letter case, or by the name the program made for it; a name the header lacks
// is refused with the names it has.
struct DimensionCase {
  const char* name;
  std::vector<std::string> lines;
  std::vector<std::string> arguments;  // before the two files
  int status;
  std::vector<std::string> dimensions;  // of the cube built
  std::string said;                     // the lines of standard error, apart by "\n"; "" for none
};

const std::vector<std::string> kQuotedNumbers{R"x("PCTCHRT","Rain")x", "1.5,2", "2.5,3"};
const std::string kPctchrtQuotesKept = "morvane-make-cube: " + quotesKeptSaid(1, 1, R"x("PCTCHRT")x");

// A line of counts over rising numbers whose first 1,000 records do not rise so, and lie beside
// them: the sample shows names, all the lines a record, line 2, whose columns are "Column 1" on.
std::vector<std::string> countsOverRisingRecordsFurtherDown() {
  std::vector<std::string> lines{"3,3", "10,25,45"};
  for (int i = 0; i < 1100; ++i)
    lines.push_back(std::to_string(15 + i % 5) + "," + std::to_string(12 - i % 3) + "," + std::to_string(40 + i % 7));
  for (int i = 0; i < 12000; ++i)
    lines.push_back(std::to_string(1 + i % 9) + "," + std::to_string(20 + i % 9) + "," + std::to_string(40 + i % 9));
  return lines;
}

const DimensionCase kDimensionCases[] = {
    {"QuotedNameQuotesKept", kQuotedNumbers, {"--dimension", "PCTCHRT"}, 0, {R"x("PCTCHRT")x"}, kPctchrtQuotesKept},
    {"QuotedNameQuotesRemoved", kQuotedNumbers, {"--remove-quotes", "--dimension", "PCTCHRT"}, 0, {"PCTCHRT"}, ""},
    {"QuotedNameGivenInQuotes", kQuotedNumbers, {"--remove-quotes", "--dimension", R"x("PCTCHRT")x"}, 0, {"PCTCHRT"},
     ""},
    {"OtherLetterCase", kQuotedNumbers, {"--dimension=pctchrt"}, 0, {R"x("PCTCHRT")x"}, kPctchrtQuotesKept},
    {"TheNameMadeForAColumn", {R"x("","Rain")x", "1,2", "2,3"}, {"--remove-quotes", "--dimension", "Column 1"}, 0,
     {"Column 1"}, R"x(morvane-make-cube: Column 1 has no name in the header line: named "Column 1")x"},
    {"TheNameMadeForARepeat", {"Rain,Rain", "1,2", "2,3"}, {"--dimension", "Rain (2)"}, 0, {"Rain (2)"},
     R"x(morvane-make-cube: Column 2 ("Rain") repeats the name of column 1: named "Rain (2)")x"},
    {"TheFirstOfTwoColumnsNamedAlike", {"g,g,v", "1,2,3", "2,3,4"}, {"--dimension", "g"}, 0, {"g"},
     R"x(morvane-make-cube: Column 2 ("g") repeats the name of column 1: named "g (2)")x"},
    {"TheFirstOfTwoNamedAlikeInQuotes", {R"x("g","g",v)x", "1,2,3", "2,3,4"}, {"--dimension", "g"}, 0, {R"x("g")x"},
     R"x(morvane-make-cube: Column 2 ("g") repeats the name of column 1: named "g (2)")x"
     "\nmorvane-make-cube: " + quotesKeptSaid(1, 1, R"x("g")x")},
    {"ANameTheHeaderLacks", kQuotedNumbers, {"--dimension", "PCTCHART"}, 1, {},
     R"x(morvane-make-cube: No variable named "PCTCHART" in the header line; its names: "PCTCHRT", "Rain")x"},
    // A file whose line 1 reads as a record has no names but those made: a value of that line
    // given as a name is refused with the reason and the column it is in.
    {"AValueOfALine1ReadAsARecord", {"7,2,5,4", "5,6,7,8", "9,10,11,12"}, {"--dimension", "2"}, 1, {},
     R"x(morvane-make-cube: No variable named "2": line 1 reads as a record, so the file has no line of names and its columns are named "Column 1" to "Column 4"; "2" is the record's value in "Column 2": --header reads line 1 as the names, and --dimension then takes "2")x"},
    {"ANameMadeForALine1ReadAsARecord", {"7,2,5,4", "5,6,7,8", "9,10,11,12"}, {"--dimension", "Column 2"}, 0,
     {"Column 2"},
     R"x(morvane-make-cube: Line 1 holds numbers alone ("7", "2", "5", ...), so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 4"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
    // The build the sample's names began is given up, and nothing of it is said beside the reason.
    {"AValueOfALineReadAsARecordByTheLinesFurtherDown", countsOverRisingRecordsFurtherDown(), {"--dimension", "10"}, 1,
     {},
     R"x(morvane-make-cube: No variable named "10": line 2 reads as a record, so the file has no line of names and its columns are named "Column 1" to "Column 3"; "10" is the record's value in "Column 1": --header reads line 2 as the names, and --dimension then takes "10")x"},
    // numpy's savetxt(header="c0,c1,c2") writes "# c0,c1,c2": its first name is "c0".
    {"NumpysFirstNameAfterItsHash", {"# c0,c1,c2", "1.5,2,3", "2.5,3,4"}, {"--dimension", "c0"}, 0, {"c0"},
     R"x(morvane-make-cube: Line 1 writes "#" and a blank before its first name, as numpy's savetxt writes its header: no part of the name, read as "c0"; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
    {"ANameBelowACommentHoldingTheDelimiter", {"# Data source: Yahoo, adjusted close", "Date,Close", "2020-01-02,1.5", "2020-01-03,1.6"},
     {"--dimension", "Close"}, 0, {"Date", "Close"},
     R"x(morvane-make-cube: Line 1, "# Data source: Yahoo, adjusted close", is a comment above the names, line 2 naming the columns below it (a word over each column of numbers or dates): skipped, the names read from line 2)x"},
    // A line 1 whose number is missing is a record too; numbers rising over columns that the lines
    // below prove to be names are names the tool takes.
    {"AValueOfALine1OfAMissingNumber", {"North,NA", "South,386.3", "gamma,718.41"}, {"--dimension", "North"}, 1, {},
     R"x(morvane-make-cube: No variable named "North": line 1 reads as a record, so the file has no line of names and its columns are named "Column 1" to "Column 2"; "North" is the record's value in "Column 1": --header reads line 1 as the names, and --dimension then takes "North")x"},
    {"ADoseNamingItsColumn", {"dose,0.1,1,10,100", "A,98.2,95.1,60.3,12.5", "B,99,90.4,55.2,8.1"}, {"--dimension", "10"},
     0, {"dose", "10"},
     R"x(morvane-make-cube: Line 1 ("dose", "0.1", "1", ...) was read as the column names, its numbers rising as frequencies, times, doses or percentiles head columns, "0.1" lying outside the values of column 2 and the records below not rising so; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
    // The word over a wide table's ids, written bare by readr, is the name the tool is sent to; a
    // text beside a missing number that its column writes again is a record's value, refused so.
    {"TheTreesOfAWideTableAsReadrWritesIt",
     {"Tree,118,484,664,1004", "1,30,58,87,115", "2,33,69,111,156", "3,30,51,75,108"}, {"--dimension", "Tree"}, 0,
     {"Tree"},
     R"x(morvane-make-cube: Line 1 ("Tree", "118", "484", ...) was read as the column names, "Tree" lying over column 1, whose fields below are numbers, before numbers rising as the ages, times or doses of a wide table head its columns; if it is a record, untick "Line 1 holds the column names" (--no-header))x"},
    {"AValueBesideAMissingNumberOfALine1ReadAsARecord", {",apple", "1.5,pear", "2.5,apple"}, {"--dimension", "apple"}, 1,
     {},
     R"x(morvane-make-cube: No variable named "apple": line 1 reads as a record, so the file has no line of names and its columns are named "Column 1" to "Column 2"; "apple" is the record's value in "Column 2": --header reads line 1 as the names, and --dimension then takes "apple")x"},
    {"ANameSeveralColumnsWriteInLetterCaseOrQuotes", {R"x(Rain,rain,"RAIN",Wind)x", "1,2,3,4", "2,3,4,5"},
     {"--dimension", "RAIN"}, 1, {},
     R"x(morvane-make-cube: "RAIN" names 3 columns of the header line, in letter case or quotes: "Rain" (column 1), "rain (2)" (column 2), "RAIN (3)" (column 3); give the name of the one you mean)x"},
};

class DimensionNames : public ImportFolder, public testing::WithParamInterface<DimensionCase> {};

TEST_P(DimensionNames, FindTheColumnTheUserMeans) {
  const DimensionCase& c = GetParam();
  const std::string cube = (m_folder / "Named.CUBE").string();
  std::vector<std::string> arguments = c.arguments;
  arguments.push_back(writeFile("named.csv", c.lines));
  arguments.push_back(cube);
  const ToolRun run = runMakeCube(m_folder, arguments);
  EXPECT_EQ(run.status, c.status);
  std::vector<std::string> said;
  for (size_t from = 0; from < c.said.size();) {
    const size_t end = std::min(c.said.find('\n', from), c.said.size());
    said.push_back(c.said.substr(from, end - from));
    from = end + 1;
  }
  EXPECT_EQ(run.said, said);
  ASSERT_EQ(std::filesystem::exists(cube), c.status == 0);
  if (c.status != 0) return;
  const CubeRecord back = readCubeBack(cube);
  std::vector<std::string> dimensions;
  for (int16_t d = 1; d <= back.Header.DimensionCount; ++d) dimensions.push_back(back.DimensionNames(d));
  EXPECT_EQ(dimensions, c.dimensions);
}

INSTANTIATE_TEST_SUITE_P(Arguments, DimensionNames, testing::ValuesIn(kDimensionCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
