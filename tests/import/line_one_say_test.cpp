// The user's say over line 1 on the make-cube tool's road: --header and --no-header against each
// reading of line 1 (the table shared with W3's box), and every way out the tool suggests for a
// dimension is one it then takes. So too the say over the missing marks: --missing against each
// file's judgement (the table shared with W3's box "Missing marks").

#include <gtest/gtest.h>

#include <algorithm>

#include "cube/cube_file.h"
#include "import_test_support.h"
#include "../support/line_one_say_cases.h"
#include "../support/missing_marks_say_cases.h"
#include "../support/make_cube_run.h"

namespace {

std::vector<std::string> optionFor(LineOneChoice choice) {
  if (choice == LineOneChoice::Names) return {"--header"};
  if (choice == LineOneChoice::Record) return {"--no-header"};
  return {};
}

bool saidLine(const ToolRun& run, const std::string& line) {
  return std::find(run.said.begin(), run.said.end(), "morvane-make-cube: " + line) != run.said.end();
}

class LineOneSayByTheTool : public ImportFolder, public testing::WithParamInterface<LineOneSayCase> {};

TEST_P(LineOneSayByTheTool, BuildsAndSaysTheReadingInForce) {
  const LineOneSayCase& c = GetParam();
  const std::string cube = (m_folder / "Said.CUBE").string();
  std::vector<std::string> arguments = optionFor(c.choice);
  arguments.push_back(writeFile("said.csv", c.lines));
  arguments.push_back(cube);
  const ToolRun run = runMakeCube(m_folder, arguments);
  ASSERT_EQ(run.status, 0) << testing::PrintToString(run.said);
  if (c.note.empty()) {
    for (const std::string& line : run.said)
      if (c.aboveNote.empty() || line != "morvane-make-cube: " + c.aboveNote)
        EXPECT_FALSE(line.starts_with("morvane-make-cube: Line 1")) << line;
  } else {
    EXPECT_TRUE(saidLine(run, c.note)) << testing::PrintToString(run.said);
  }
  if (!c.aboveNote.empty()) EXPECT_TRUE(saidLine(run, c.aboveNote)) << testing::PrintToString(run.said);
  const CubeRecord back = readCubeBack(cube);
  EXPECT_EQ(back.Header.RecordCount, c.records);
  std::vector<std::string> dimensions;
  std::vector<std::string> measures;
  for (int16_t d = 1; d <= back.Header.DimensionCount; ++d) dimensions.push_back(back.DimensionNames(d));
  for (int16_t m = 1; m <= back.Header.MeasureCount; ++m) measures.push_back(back.MeasureNames(m));
  EXPECT_EQ(dimensions, c.dimensions);
  EXPECT_EQ(measures, c.measures);
}

INSTANTIATE_TEST_SUITE_P(Readings, LineOneSayByTheTool, testing::ValuesIn(kLineOneSayCases),
                         [](const auto& info) { return std::string(info.param.name); });

class MissingMarksSayByTheTool : public ImportFolder, public testing::WithParamInterface<MissingMarksSayCase> {};

TEST_P(MissingMarksSayByTheTool, BuildsAndSaysTheMarksInForce) {
  const MissingMarksSayCase& c = GetParam();
  const std::string cube = (m_folder / "Marks.CUBE").string();
  std::vector<std::string> arguments;
  if (c.given) arguments = {"--missing", *c.given};
  arguments.push_back(writeFile("marks.csv", c.lines));
  arguments.push_back(cube);
  const ToolRun run = runMakeCube(m_folder, arguments);
  ASSERT_EQ(run.status, 0) << testing::PrintToString(run.said);
  for (const std::string& line : c.said) EXPECT_TRUE(saidLine(run, line)) << line << "\n" << testing::PrintToString(run.said);
  // Left to the judgement, no list is said to be in force.
  if (!c.given)
    for (const std::string& line : run.said) EXPECT_EQ(line.find("as \"Missing marks\" gives them"), std::string::npos) << line;
  EXPECT_EQ(recordsOf(readCubeBack(cube)), c.records);
}

INSTANTIATE_TEST_SUITE_P(Marks, MissingMarksSayByTheTool, testing::ValuesIn(kMissingMarksSayCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A list the tool cannot follow: --missing twice, or without its list.
TEST_F(ImportFolder, MissingMarksGivenTwiceOrWithoutAListAreRefused) {
  const std::string text = writeFile("twice.csv", kNaBesideEmptyFile);
  const std::string cube = (m_folder / "Twice.CUBE").string();
  EXPECT_EQ(runMakeCube(m_folder, {"--missing", "NA", "--missing", "", text, cube}).status, 2);
  EXPECT_EQ(runMakeCube(m_folder, {text, cube, "--missing"}).status, 2);
  EXPECT_FALSE(std::filesystem::exists(cube));
}

// A refusal that sends the user to --dimension or --header says a command the tool then follows.
struct WayOutCase {
  const char* name;
  std::vector<std::string> lines;
  std::vector<std::string> arguments;  // refused
  std::string wayOut;                  // a part of what the refusal says
  std::vector<std::string> followed;   // the arguments it names, built
  std::vector<std::string> dimensions;  // of the cube then built
};

// Numbers alone, every column Numeric, and line 1 read as a record.
const std::vector<std::string> kNumbersAlone{"7,2,5,4", "5,6,7,8", "9,10,11,12"};

const WayOutCase kWayOutCases[] = {
    {"EveryColumnNumericTheMadeName", kNumbersAlone, {}, R"x((--dimension "Column 1"))x", {"--dimension", "Column 1"},
     {"Column 1"}},
    {"EveryColumnNumericLine1sName", kNumbersAlone, {}, "(--header --dimension 7)", {"--header", "--dimension", "7"},
     {"7"}},
    {"AValueOfARecordGivenAsAName", kLineOneRecordFile, {"--dimension", "5"},
     R"x(--header reads line 1 as the names, and --dimension then takes "5")x", {"--header", "--dimension", "5"},
     {"a", "5"}},
    {"AValueOfARecordSaidToBeOne", kLineOneNamesFile, {"--no-header", "--dimension", "rain"},
     R"x(--header in place of --no-header reads line 1 as the names, and --dimension then takes "rain")x",
     {"--header", "--dimension", "rain"}, {"town", "rain"}},
    // numpy's "# " is no part of the first name once line 1 is the names: the name given is "c0".
    {"NumpysNamesSaidToBeARecord", {"# c0,c1", "1.5,2", "2.5,3"}, {"--no-header"}, "(--header --dimension c0)",
     {"--header", "--dimension", "c0"}, {"c0"}},
    // A name made for a record's column, given where line 1 reads as the names.
    {"AColumnOfARecordGivenWhereLine1IsTheNames", kLineOneNamesFile, {"--dimension", "Column 2"},
     R"x(--no-header reads line 1 as the file's first record, its columns named "Column 1" to "Column 2", and --dimension then takes "Column 2")x",
     {"--no-header", "--dimension", "Column 2"}, {"Column 1", "Column 2"}},
    {"AColumnOfARecordGivenWhereLine1IsSaidToBeTheNames", kLineOneNamesFile, {"--header", "--dimension", "Column 2"},
     R"x(--no-header in place of --header reads line 1 as the file's first record)x",
     {"--no-header", "--dimension", "Column 2"}, {"Column 1", "Column 2"}},
};

class ToolWayOut : public ImportFolder, public testing::WithParamInterface<WayOutCase> {};

TEST_P(ToolWayOut, IsACommandTheToolTakes) {
  const WayOutCase& c = GetParam();
  const std::string text = writeFile("way.csv", c.lines);
  const std::string cube = (m_folder / "Way.CUBE").string();
  std::vector<std::string> refused = c.arguments;
  refused.insert(refused.end(), {text, cube});
  const ToolRun first = runMakeCube(m_folder, refused);
  EXPECT_EQ(first.status, 1);
  EXPECT_TRUE(std::any_of(first.said.begin(), first.said.end(),
                          [&](const std::string& line) { return line.find(c.wayOut) != std::string::npos; }))
      << testing::PrintToString(first.said);
  std::vector<std::string> followed = c.followed;
  followed.insert(followed.end(), {text, cube});
  const ToolRun second = runMakeCube(m_folder, followed);
  ASSERT_EQ(second.status, 0) << testing::PrintToString(second.said);
  const CubeRecord back = readCubeBack(cube);
  std::vector<std::string> dimensions;
  for (int16_t d = 1; d <= back.Header.DimensionCount; ++d) dimensions.push_back(back.DimensionNames(d));
  EXPECT_EQ(dimensions, c.dimensions);
}

INSTANTIATE_TEST_SUITE_P(Refusals, ToolWayOut, testing::ValuesIn(kWayOutCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Both options at once say nothing the tool could follow: the usage, and no cube.
TEST_F(ImportFolder, HeaderAndNoHeaderTogetherAreRefused) {
  const std::string cube = (m_folder / "Both.CUBE").string();
  const ToolRun run =
      runMakeCube(m_folder, {"--header", "--no-header", writeFile("both.csv", kLineOneNamesFile), cube});
  EXPECT_EQ(run.status, 2);
  EXPECT_FALSE(std::filesystem::exists(cube));
}

}  // namespace
