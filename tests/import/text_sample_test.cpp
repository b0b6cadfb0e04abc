#include <gtest/gtest.h>

#include "import_test_support.h"
#include "platform/runtime/text.h"

namespace {

struct SplitCase {
  const char* name;
  std::string line;
  char delimiter;
  bool removeQuotes;
  std::vector<std::string> fields;
};

class Splitting : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Splitting, FollowsTheOneRule) {
  const SplitCase& c = GetParam();
  std::string line = c.line;
  prepareDelimitedLine(line, c.removeQuotes);
  std::vector<std::string_view> views;
  splitPreparedLine(line, c.delimiter, views);
  EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), c.fields);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Splitting,
    ::testing::Values(
        SplitCase{"EmptyFieldsCount", "a,,b,", ',', false, {"a", "", "b", ""}},
        SplitCase{"LeadingDelimiter", ",a", ',', false, {"", "a"}},
        SplitCase{"NoDelimiterIsOneField", "a b;c", ',', false, {"a b;c"}},
        SplitCase{"EmptyLineHasNoField", "", ',', false, {}},
        SplitCase{"QuotesKeptWithoutRemoval", "\"x\",\"y\"", ',', false, {"\"x\"", "\"y\""}},
        SplitCase{"QuotesBecomeBlanks", "\"x\",\"y\"", ',', true, {" x ", " y "}},
        SplitCase{"QuotesProtectNoDelimiter", "\"a,b\",c", ',', true, {" a", "b ", "c"}},
        SplitCase{"TabAndPipeSplitAlike", "a\tb|c", '|', false, {"a", "b", "c"}},
        SplitCase{"Semicolon", "1;2,5;x", ';', false, {"1", "2,5", "x"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DelimiterGuess, PipeBeforeSemicolonBeforeComma) {
  struct Row {
    const char* line;
    int16_t choice;
  } rows[] = {{"a|b,c", 2}, {"a;b,c", 1}, {"a,b", 0}, {"ab", 0}};
  for (const Row& r : rows) EXPECT_EQ(guessDelimiterChoice(r.line), r.choice) << r.line;
}

class Sample : public ImportFolder {};

TEST_F(Sample, HoldsAtMost1001LinesWithTabsMadePipes) {
  std::vector<std::string> lines{"a\tb"};
  for (int i = 1; i < 5000; ++i) lines.push_back(std::to_string(i) + "\tx");
  const std::string path = writeFile("many.txt", lines);
  int16_t status = -1;
  std::string message;
  m002ReadTextRecords(path, status, message);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(gSampleLineCount, 1001);
  EXPECT_EQ(gSampleLines(1000), "1000|x");
  EXPECT_EQ(gDelimiterChoice, 2);
  EXPECT_EQ(gDelimiter, "|");
}

TEST_F(Sample, AGuessIsSkippedOnRequest) {
  const std::string path = writeFile("semi.txt", {"a;b", "1;2"});
  gDelimiterChoice = 0;
  gDelimiter = ",";
  int16_t status = -1;
  std::string message;
  m002ReadTextRecords(path, status, message, false);
  EXPECT_EQ(gDelimiter, ",");
  m002ReadTextRecords(path, status, message, true);
  EXPECT_EQ(gDelimiter, ";");
}

TEST_F(Sample, StatusesOfMissingAndEmptyFiles) {
  int16_t status = -1;
  std::string message;
  m002ReadTextRecords("", status, message);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(message, " No text file specified");
  const std::string missing = (m_folder / "none.csv").string();
  m002ReadTextRecords(missing, status, message);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(message, " File not found: " + missing);
  m002ReadTextRecords(writeFile("empty.csv", {}), status, message);
  EXPECT_EQ(status, 4);
  EXPECT_EQ(message, " No text data records");
}

TEST_F(Sample, ParseTrimsCutsLongHeadersAndSkipsOverlongLines) {
  const std::string longName(200, 'h');
  const std::string path = writeFile("p.csv", {longName + ", b ", std::string(24001, 'x'), " 1 ,\"2\""});
  gTextFilePath = path;
  int16_t status = -1;
  std::string message;
  m002ReadTextRecords(path, status, message);
  gRemoveQuotes = 1;
  m002ParseSample();
  EXPECT_EQ(gSampleFields(1, 1), std::string(150, 'h') + " . . .");
  EXPECT_EQ(gSampleFields(2, 1), "b");
  EXPECT_EQ(gSampleFieldCounts(2), 0);  // the overlong line is kept empty
  EXPECT_EQ(gSampleFields(1, 3), "1");
  EXPECT_EQ(gSampleFields(2, 3), "2");
  EXPECT_EQ(gSampleColumnCount, 2);
}

TEST_F(Sample, AHeaderOfMoreThan300FieldsIsRefused) {
  std::string header = "v1";
  for (int i = 2; i <= 301; ++i) header += ",v" + std::to_string(i);
  readVariables(writeFile("wide.csv", {header, "1"}));
  EXPECT_EQ(gVariableCount, 0);
  EXPECT_EQ(gVariableNamesMessage, " The header line has 301 fields: at most 300 variables can be read");
}

TEST_F(Sample, AnsiBytesAreReadAsText) {
  readVariables(writeFile("ansi.csv", {"Stadt,Wert", "K\xF6ln,1"}));
  EXPECT_EQ(gSampleFields(1, 2), "K\xC3\xB6ln");
}

}  // namespace
