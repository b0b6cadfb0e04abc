// The sunflower plot matrix's arithmetic without a window: cell sizes fitted to whole hexagons,
// the cell of a press, the red and blue cells a left or right press chooses, and the matrix
// measures read from a header.
#include <gtest/gtest.h>

#include <algorithm>

#include "cube/cube_header_record.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/sunflower_matrix.h"
#include "shell/screen_metrics.h"

namespace {

// The matrix measures as the open cube stores them, in a cube with measures enough for them.
void storeSunflowerMatrixMeasures(std::initializer_list<int16_t> measures) {
  SunflowerBlock& s = gCube.Header.Sunflower;
  s.SunflowerMatrixMeasureCount = int16_t(measures.size());
  s.SunflowerMatrixMeasures.fill(0);
  int16_t i = 0;
  for (int16_t m : measures) s.SunflowerMatrixMeasures(++i) = m;
  gMeasureCount = std::max<int16_t>(gMeasureCount, 6);
}

// Three measures in a room 6000 twips wide: cells of 1920, plot areas of 1830, which hold 5
// hexagons of 360 and a part; fitted to C = 6 the plot areas are 1800 and the cells 1890.
TEST(SunflowerMatrix, CellsFitWholeHexagons) {
  gTwipsPerPixel = 15;
  gSunflowerBinSize = 24;
  storeSunflowerMatrixMeasures({1, 2, 3});
  gSunflowerLeftScaleWidth = 300;
  gSunflowerRightScaleWidth = 300;
  gSunflowerScaleTextHeight = 180;
  gForm082WidthAllowance = 360;   // with the scales the window is past its minimum width
  gForm082HeightAllowance = 700;
  gSunflowerMatrixWidth = 6000;
  gSunflowerMatrixHeight = 7000;
  m020ComputeCellSizes();
  EXPECT_EQ(gBinColumns, 6);
  EXPECT_FLOAT_EQ(gSunflowerCellPlotWidth, 1800);
  EXPECT_FLOAT_EQ(gSunflowerCellWidth, 1890);
  EXPECT_FLOAT_EQ(gSunflowerMatrixWidth, 5910);
  EXPECT_FLOAT_EQ(gSunflowerCellPlotHeight, float(gBinRows - 1) * gHexagonHeight);
  // A smaller room grows the bins until the window reaches its minimum size.
  gSunflowerMatrixWidth = 2000;
  gSunflowerMatrixHeight = 2000;
  m020ComputeCellSizes();
  const float pictureWidth = gSunflowerMatrixWidth + 600 + 180;
  const float pictureHeight = 2 * (90 + 180) + gSunflowerMatrixHeight + 300;
  EXPECT_GE(pictureWidth + 120 + gForm082WidthAllowance, kForm082MinWidth);
  EXPECT_LT(pictureWidth + 120 + gForm082WidthAllowance, kForm082MinWidth + 3 * 360);
  EXPECT_GE(pictureHeight + 120 + gForm082HeightAllowance, kForm082MinHeight);
}

struct PressCase {
  const char* name;
  float x, y;
  bool inside;
  int16_t row, column;
};

TEST(SunflowerMatrix, APressBelongsToTheCellBeforeItsGap) {
  storeSunflowerMatrixMeasures({1, 2, 3});
  gSunflowerMatrixTop = 375;
  gSunflowerMatrixLeft = 500;
  gSunflowerCellHeight = 2000;
  gSunflowerCellWidth = 2000;
  gSunflowerCellGap = 120;
  gSunflowerMatrixBottom = 375 + 3 * 2000 + 2 * 120 + 200;  // a little room past the last cell
  gSunflowerMatrixRight = 500 + 3 * 2000 + 2 * 120;
  const PressCase cases[] = {
      {"last twip of row 1's gap", 600, 2494, true, 1, 1},
      {"first twip of row 2", 600, 2495, true, 2, 1},
      {"in the gap after column 1", 2560, 400, true, 1, 1},
      {"past the last cell", 600, 6800, true, 3, 1},
      {"right edge", 6740, 400, true, 1, 3},
      {"above the block", 600, 374, false, 0, 0},
      {"left of the block", 499, 400, false, 0, 0},
  };
  for (const PressCase& c : cases) {
    int16_t row = 0, column = 0;
    EXPECT_EQ(m020MatrixCellAt(c.x, c.y, row, column), c.inside) << c.name;
    if (!c.inside) continue;
    EXPECT_EQ(row, c.row) << c.name;
    EXPECT_EQ(column, c.column) << c.name;
  }
}

struct RightPressCase {
  const char* name;
  int16_t baseVertical;
  int16_t row, column;
  bool changed;
  int16_t base, fixed, running, baseVerticalAfter;
};

// Red cell (2, 1) of measures 1, 2, 3: with the base horizontal it pairs base 1 (column) with
// fixed 2 (row); with the base vertical, base 2 (row) with fixed 1 (column). Wherever the right
// press turns the base, the red cell stays and the blue one is the cell pressed.
TEST(SunflowerMatrix, RightPressesChooseTheRunningMeasure) {
  const RightPressCase cases[] = {
      {"horizontal, the red cell", 0, 2, 1, true, 1, 2, 2, 0},
      {"horizontal, red column", 0, 3, 1, true, 1, 2, 3, 0},
      {"horizontal, red row turns the base", 0, 2, 3, true, 2, 1, 3, 1},
      {"horizontal, elsewhere", 0, 3, 2, false, 1, 2, 9, 0},
      {"vertical, the red cell", 1, 2, 1, true, 2, 1, 1, 1},
      {"vertical, red row", 1, 2, 3, true, 2, 1, 3, 1},
      {"vertical, red column turns the base", 1, 3, 1, true, 1, 2, 3, 0},
      {"vertical, elsewhere", 1, 1, 3, false, 2, 1, 9, 1},
  };
  storeSunflowerMatrixMeasures({1, 2, 3});
  for (const RightPressCase& c : cases) {
    gCube.Header.Choices.BaseVertical = c.baseVertical;
    gCube.Header.Choices.RunningMeasure = 9;
    m020ChooseRedCell(2, 1);
    EXPECT_EQ(m020ChooseRunningCell(c.row, c.column), c.changed) << c.name;
    EXPECT_EQ(measureChoices().BaseMeasure, c.base) << c.name;
    EXPECT_EQ(measureChoices().FixedMeasure, c.fixed) << c.name;
    EXPECT_EQ(measureChoices().RunningMeasure, c.running) << c.name;
    EXPECT_EQ(measureChoices().BaseVertical, c.baseVerticalAfter) << c.name;
    if (!c.changed) continue;
    m020FindRedBoxCell();
    m020FindBlueBoxCell();
    EXPECT_EQ(gRedBoxRow, 2) << c.name;
    EXPECT_EQ(gRedBoxColumn, 1) << c.name;
    EXPECT_EQ(gBlueBoxRow, c.row) << c.name;
    EXPECT_EQ(gBlueBoxColumn, c.column) << c.name;
  }
}

TEST(SunflowerMatrix, ALeftPressOnTheDiagonalMakesBaseAndFixedOne) {
  storeSunflowerMatrixMeasures({4, 5, 6});
  gCube.Header.Choices.BaseVertical = 1;
  m020ChooseRedCell(2, 2);
  EXPECT_EQ(measureChoices().BaseMeasure, 5);
  EXPECT_EQ(measureChoices().FixedMeasure, 5);
  m020FindRedBoxCell();
  EXPECT_EQ(gRedBoxRow, 2);
  EXPECT_EQ(gRedBoxColumn, 2);
  // A pair that is not in the matrix finds no cell.
  gCube.Header.Choices.FixedMeasure = 1;
  m020FindRedBoxCell();
  EXPECT_EQ(gRedBoxRow, 0);
}

struct StoredMeasuresCase {
  const char* name;
  int16_t count;
  std::array<int16_t, 7> stored;
  int16_t countAfter;
  std::array<int16_t, 7> after;
};

// The matrix measures come from the file: a count of 0 is one matrix of measure 1, a count past
// 6 is 6, and a measure beyond the cube's is measure 1.
TEST(SunflowerMatrix, StoredMeasuresAreReadSafely) {
  const StoredMeasuresCase cases[] = {
      {"two", 2, {0, 3, 1, 0, 0, 0, 0}, 2, {0, 3, 1, 0, 0, 0, 0}},
      {"count 0", 0, {0, 0, 0, 0, 0, 0, 0}, 1, {0, 1, 0, 0, 0, 0, 0}},
      {"count 9", 9, {0, 1, 2, 3, 4, 1, 2}, 6, {0, 1, 2, 3, 4, 1, 2}},
      {"measure 7 of 4", 2, {0, 7, 2, 0, 0, 0, 0}, 2, {0, 1, 2, 0, 0, 0, 0}},
      {"measure 0", 2, {0, 2, 0, 0, 0, 0, 0}, 2, {0, 2, 1, 0, 0, 0, 0}},
  };
  for (const StoredMeasuresCase& c : cases) {
    CubeHeaderRecord h;
    h.Sunflower.SunflowerMatrixMeasureCount = c.count;
    for (int16_t i = 1; i <= 6; ++i) h.Sunflower.SunflowerMatrixMeasures(i) = c.stored[size_t(i)];
    const SunflowerMatrixMeasureList list = sunflowerMatrixMeasures(h.Sunflower, 4);
    EXPECT_EQ(list.Count, c.countAfter) << c.name;
    for (size_t i = 1; i <= 6; ++i) EXPECT_EQ(list.Measures[i], c.after[i]) << c.name << " " << i;
  }
}

}  // namespace
