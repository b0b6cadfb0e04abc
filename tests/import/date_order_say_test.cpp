// The user's say over a Date column's order on the make-cube tool's road: --date-order against
// each judgement of the order (the table shared with W4's order options), and what the option
// refuses.

#include <gtest/gtest.h>

#include <algorithm>

#include "cube/cube_file.h"
#include "import/date_order.h"
#include "import_test_support.h"
#include "../support/date_order_say_cases.h"
#include "../support/make_cube_run.h"

namespace {

std::string headerName(const std::vector<std::string>& lines, int16_t column) {
  std::string name = lines.front();
  for (int16_t k = 1; k < column; ++k) name = name.substr(name.find(',') + 1);
  return name.substr(0, name.find(','));
}

class DateOrderSayByTheTool : public ImportFolder, public testing::WithParamInterface<DateOrderSayCase> {};

TEST_P(DateOrderSayByTheTool, BuildsAndSaysTheOrderInForce) {
  const DateOrderSayCase& c = GetParam();
  const std::string name = headerName(c.lines, c.column);
  const std::string cube = (m_folder / "Said.CUBE").string();
  std::vector<std::string> arguments;
  if (c.choice) arguments = {"--date-order", name + "=" + dateOrderCode(*c.choice)};
  arguments.push_back(writeFile("said.csv", c.lines));
  arguments.push_back(cube);
  const ToolRun run = runMakeCube(m_folder, arguments);
  ASSERT_EQ(run.status, 0) << testing::PrintToString(run.said);
  EXPECT_NE(std::find(run.said.begin(), run.said.end(), "morvane-make-cube: " + c.note), run.said.end())
      << testing::PrintToString(run.said);
  const auto saysNoDates = [&](const std::string& line) {
    return line.starts_with("morvane-make-cube: " + (c.noDates.empty() ? "@" : c.noDates));
  };
  EXPECT_EQ(std::count_if(run.said.begin(), run.said.end(), saysNoDates), c.noDates.empty() ? 0 : 1)
      << testing::PrintToString(run.said);
  const CubeRecord back = readCubeBack(cube);
  int16_t dimension = 0;
  for (int16_t d = 1; d <= back.Header.DimensionCount; ++d)
    if (back.DimensionNames(d) == name) dimension = d;
  ASSERT_GT(dimension, 0);
  std::vector<std::string> labels;
  for (int32_t v = 1; v <= back.DimensionValueCounts(dimension); ++v) labels.push_back(back.ValueLabels(v, dimension));
  EXPECT_EQ(labels, c.labels);
}

INSTANTIATE_TEST_SUITE_P(Orders, DateOrderSayByTheTool, testing::ValuesIn(kDateOrderSayCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What --date-order cannot follow: an order it has no name for, or none given (the usage); a
// name no column has, or a column not read as dates (the refusal, no cube).
TEST_F(ImportFolder, DateOrderOptionsTheToolCannotFollowAreRefused) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::string said;  // "" for the usage
  } rows[] = {
      {"an order without a name", {"--date-order", "when=ydm"}, 2, ""},
      {"no order", {"--date-order", "when"}, 2, ""},
      {"no column", {"--date-order"}, 2, ""},
      {"a name no column has", {"--date-order", "wen=dmy"}, 1,
       R"x(morvane-make-cube: No variable named "wen" in the header line; its names: "when", "rain")x"},
      {"a column of numbers", {"--date-order", "rain=dmy"}, 1,
       R"x(morvane-make-cube: "rain" (column 2) is read as Numeric, not as dates: --date-order is for a column read as dates)x"},
  };
  const std::string text = writeFile("refused.csv", kDayFirstFile);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string cube = (m_folder / "Refused.CUBE").string();
    std::vector<std::string> arguments = row.arguments;
    arguments.insert(arguments.end(), {text, cube});
    const ToolRun run = runMakeCube(m_folder, arguments);
    EXPECT_EQ(run.status, row.status);
    if (!row.said.empty()) EXPECT_EQ(run.said.front(), row.said) << testing::PrintToString(run.said);
    EXPECT_FALSE(std::filesystem::exists(cube));
  }
}

}  // namespace
