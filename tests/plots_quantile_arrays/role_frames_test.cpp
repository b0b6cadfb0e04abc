// W181's role frames and little squares for the cells of the base, fixed and running measures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "plots/quantile-arrays/quantile_array_drawing.h"

namespace {

using S = QuantileRoleShape;

struct RoleCase {
  const char* name;
  // The cell shows measure 1, so a role set to 1 marks it, while a role set to 2 belongs to
  // another measure and leaves no mark.
  int16_t base, fixed, running;
  std::vector<QuantileCellFrame> marks;  // for one cell of measure 1 at (90, 435)-(2205, 3367.5)
};

// The frame stands outside the cell: left 90 - 15 = 75, top 435 - 15 = 420, and 75 + 2160 = 2235
// puts its right edge 30 past 2205.
const QuantileCellFrame kRoleCellFrame{S::Green, 75, 420, 2160, 2992.5f};

QuantileCellFrame framed(S shape) {
  QuantileCellFrame f = kRoleCellFrame;
  f.shape = shape;
  return f;
}

// The frame is red for the fixed role, else green for the base, else blue for the running one;
// further roles become little squares. The last square sits at 2010, one before it at 1800.
// Squares omit width and height, which take the struct's defaults.
const RoleCase kRoleCases[] = {
    {"AllThreeRoles", 1, 1, 1, {framed(S::Red), {S::LittleBlue, 1800, 3187.5f}, {S::LittleGreen, 2010, 3187.5f}}},
    {"FixedAndBase", 1, 1, 2, {framed(S::Red), {S::LittleGreen, 2010, 3187.5f}}},
    {"FixedAndRunning", 2, 1, 1, {framed(S::Red), {S::LittleBlue, 2010, 3187.5f}}},
    {"BaseAndRunning", 1, 2, 1, {framed(S::Green), {S::LittleBlue, 2010, 3187.5f}}},
    {"RunningOnly", 2, 2, 1, {framed(S::Blue)}},
    {"NoRole", 2, 2, 2, {}},
};

class RoleFrames : public testing::TestWithParam<RoleCase> {};

TEST_P(RoleFrames, MarksOfOneCell) {
  const RoleCase& c = GetParam();
  gMeasureCellCount = 1;
  gMeasureCellX1(1) = 90;
  gMeasureCellY1(1) = 435;
  gMeasureCellX2(1) = 2205;
  gMeasureCellY2(1) = 3367.5f;
  gMeasureCellMeasures(1) = 1;
  gCube.Header.Choices.BaseMeasure = c.base;
  gCube.Header.Choices.FixedMeasure = c.fixed;
  gCube.Header.Choices.RunningMeasure = c.running;
  const std::vector<QuantileCellFrame> marks = m015RoleFrames();
  // A different count must stop the test here, because the loop indexes both lists with the same
  // i.
  ASSERT_EQ(marks.size(), c.marks.size());
  for (size_t i = 0; i < marks.size(); ++i) {
    EXPECT_EQ(marks[i].shape, c.marks[i].shape) << "mark " << i;
    EXPECT_FLOAT_EQ(marks[i].left, c.marks[i].left) << "mark " << i;
    EXPECT_FLOAT_EQ(marks[i].top, c.marks[i].top) << "mark " << i;
    EXPECT_FLOAT_EQ(marks[i].width, c.marks[i].width) << "mark " << i;
    EXPECT_FLOAT_EQ(marks[i].height, c.marks[i].height) << "mark " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RoleFrames, testing::ValuesIn(kRoleCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
