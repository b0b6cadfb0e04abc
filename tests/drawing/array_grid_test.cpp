// The array grid without a window: geometry, both numberings, hit bounds, marker and growth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/array_grid.h"

namespace {

// Checks the array grid's arithmetic against numbers worked out by hand. One helper turns a
// picture size, a row and column count and a header choice into a geometry, from which the tests
// read cell sizes, rectangles and hits. Another flattens a cell numbering into a short text that a
// table can state. Each test builds its own geometry, so they can run in any order.
constexpr float kGridTestPixel = 15;

ArrayGridGeometry arrayGridLaidOut(float width, float height, int16_t rows, int16_t columns, bool inside) {
  ArrayGridGeometry g;
  const ArrayGridParams p;
  // The header comes first because it sets where the grid starts, and the cell height is worked
  // out from what is left below that: ArrayTop is 660 with the header inside and 90 with it
  // outside.
  arrayGridSetHeader(g, p, inside);
  arrayGridFromPicture(g, p, rows, columns, width, height, kGridTestPixel);
  return g;
}

// The cell numbers of each grid row, "1-2-3/4-5-6/7-8", for a table of expected numberings.
std::string arrayGridNumbering(int16_t count, int16_t rows, int16_t columns, int16_t order) {
  const std::vector<ArrayCellPosition> cells = arrayCellPositions(count, rows, columns, order);
  std::vector<std::vector<int>> grid(size_t(rows), std::vector<int>(size_t(columns), 0));
  // Cell k + 1 is at index k, while Row and Column count from 1. A 0 left in the grid marks an
  // empty position.
  for (size_t k = 0; k < cells.size(); ++k) grid[size_t(cells[k].Row - 1)][size_t(cells[k].Column - 1)] = int(k + 1);
  std::string text;
  // Read by the order's own direction, so a down numbering lists its columns.
  const int outer = order == 1 ? columns : rows, inner = order == 1 ? rows : columns;
  for (int a = 0; a < outer; ++a) {
    if (a > 0) text += "/";
    bool first = true;
    for (int b = 0; b < inner; ++b) {
      const int n = order == 1 ? grid[size_t(b)][size_t(a)] : grid[size_t(a)][size_t(b)];
      if (n == 0) continue;
      text += (first ? "" : "-") + std::to_string(n);
      first = false;
    }
  }
  return text;
}

TEST(ArrayGrid, GeometryOfEightCellsInThreeByThree) {
  const ArrayGridGeometry g = arrayGridLaidOut(7200, 6600, 3, 3, true);
  // Height: 6600 less 660 above, 90 below and one pixel of 15, plus one gap of 90, is 5925; a
  // third is 1975, and less the gap 1885. Width works alike with 90 on both sides: 7095 / 3 - 90 =
  // 2275.
  EXPECT_FLOAT_EQ(g.ArrayTop, 660);
  EXPECT_FLOAT_EQ(g.CellWidth, 2275);
  EXPECT_FLOAT_EQ(g.CellHeight, 1885);
  const ArrayGridParams p;
  const float m = arrayGridSmallerSide(g);
  // The smaller side is 1885, which is 685 above 1200. Margin and font size rise in a straight
  // line up to 2100: 30 + 685 * 45 / 900 = 64.25 and 6 + 685 * 3 / 900 = 8.2833.
  EXPECT_FLOAT_EQ(arrayGridPlotMargin(p, m), 64.25f);
  EXPECT_NEAR(arrayGridCellFontSize(p, m), 8.2833f, 0.0001);

  const std::vector<ArrayCellPosition> across = arrayCellPositions(8, 3, 3, 0);
  const ArrayRect cell8 = arrayCellRect(g, across[7]);
  // Cell 8 is at row 3, column 2: 90 + 2365 = 2455 across and 660 + 2 * 1975 = 4610 down, a step
  // being the cell plus the gap of 90.
  EXPECT_FLOAT_EQ(cell8.Left, 2455);
  EXPECT_FLOAT_EQ(cell8.Top, 4610);
  const ArrayRect marker6 = arrayMarkerRect(g, arrayCellRect(g, across[5]).Left, arrayCellRect(g, across[5]).Top);
  // Cell 6 starts at 4820, 2635. The marker begins 45 before it on both axes, half the gap, and is
  // 90 wider and 105 taller than the cell.
  EXPECT_FLOAT_EQ(marker6.Left, 4775);
  EXPECT_FLOAT_EQ(marker6.Top, 2590);
  EXPECT_FLOAT_EQ(marker6.Width, 2365);
  EXPECT_FLOAT_EQ(marker6.Height, 1990);
}

TEST(ArrayGrid, SizeDependentSettingsMeetAtTheFullSide) {
  const ArrayGridParams p;
  struct Row {
    const char* name;
    float side, margin, font;
  } rows[] = {{"smallest cell", 1200, 30, 6}, {"full side", 2100, 75, 9}, {"beyond", 5000, 75, 9}};
  for (const Row& r : rows) {
    EXPECT_FLOAT_EQ(arrayGridPlotMargin(p, r.side), r.margin) << r.name;
    EXPECT_FLOAT_EQ(arrayGridCellFontSize(p, r.side), r.font) << r.name;
  }
}

// Which positions are occupied is settled down the columns, even when the numbers run across.
// Seven cells in 3 x 3 leave rows 2 and 3 of the last column empty, so the rows read 1-2-3, 4-5
// and 6-7.
TEST(ArrayGrid, NumberingsFillTheFirstPositionsDownTheColumns) {
  struct Row {
    const char* name;
    int16_t count, rows, columns, order;
    const char* expected;
  } rows[] = {
      {"8 across", 8, 3, 3, 0, "1-2-3/4-5-6/7-8"},
      {"8 down", 8, 3, 3, 1, "1-2-3/4-5-6/7-8"},
      {"7 across", 7, 3, 3, 0, "1-2-3/4-5/6-7"},
      {"5 in 2 x 3 across", 5, 2, 3, 0, "1-2-3/4-5"},
      {"5 in 2 x 3 down", 5, 2, 3, 1, "1-2/3-4/5"},
      {"1 x 1", 1, 1, 1, 0, "1"},
  };
  for (const Row& r : rows) EXPECT_EQ(arrayGridNumbering(r.count, r.rows, r.columns, r.order), r.expected) << r.name;
  // The same positions are occupied in both orders: only the numbers move.
  const std::vector<ArrayCellPosition> across = arrayCellPositions(8, 3, 3, 0);
  for (const ArrayCellPosition& c : across) EXPECT_FALSE(c.Row == 3 && c.Column == 3);
  // A count above the 9 positions, or of zero, gives no positions at all rather than a partial
  // grid.
  EXPECT_TRUE(arrayCellPositions(10, 3, 3, 0).empty());
  EXPECT_TRUE(arrayCellPositions(0, 3, 3, 0).empty());
}

TEST(ArrayGrid, HitsIncludeTheBoundsAndNotTheGapsNorEmptyPositions) {
  const ArrayGridGeometry g = arrayGridLaidOut(7200, 6600, 3, 3, true);
  const std::vector<ArrayCellPosition> across = arrayCellPositions(8, 3, 3, 0);
  std::vector<float> lefts, tops;
  for (const ArrayCellPosition& c : across) {
    lefts.push_back(arrayCellRect(g, c).Left);
    tops.push_back(arrayCellRect(g, c).Top);
  }
  struct Row {
    const char* name;
    float x, y;
    int16_t cell;
  } rows[] = {
      {"right edge of cell 1", 2365, 700, 1},
      {"title band of cell 1", 90, 660, 1},
      {"gap right of cell 1", 2400, 700, 0},
      {"empty position 3,3", 5500, 5000, 0},
      {"cell 8", 2455, 4610, 8},
      {"above the grid", 100, 500, 0},
  };
  for (const Row& r : rows) EXPECT_EQ(arrayHitCell(g, lefts.data(), tops.data(), 8, r.x, r.y), r.cell) << r.name;
  const ArrayCellPosition at = arrayCellPositionAt(g, lefts[5], tops[5]);
  EXPECT_EQ(at.Row, 2);
  EXPECT_EQ(at.Column, 3);
}

TEST(ArrayGrid, ASmallPictureGrowsOnlyTheShortSide) {
  ArrayGridGeometry g = arrayGridLaidOut(2800, 3100, 2, 2, true);
  EXPECT_FLOAT_EQ(g.CellHeight, 1122.5f);
  const ArrayGridParams p;
  ArrayGridGeometry metafile = g;  // a metafile is drawn at what results: nothing grows
  // Each of the two rows lacks 1200 - 1122.5 = 77.5, so the picture grows by 155 to 3255. The
  // cells are 1262.5 wide, already above the minimum, so the width stays.
  ASSERT_TRUE(arrayGridGrowToMinimum(g, p, 2, 2, kGridTestPixel));
  EXPECT_FLOAT_EQ(g.CellHeight, 1200);
  EXPECT_FLOAT_EQ(g.PictureHeight, 3255);
  EXPECT_FLOAT_EQ(g.PictureWidth, 2800);
  EXPECT_FLOAT_EQ(g.PanelHeight, 3375);
  EXPECT_FLOAT_EQ(metafile.CellHeight, 1122.5f);
  // A second call finds nothing left to grow and returns false.
  EXPECT_FALSE(arrayGridGrowToMinimum(g, p, 2, 2, kGridTestPixel));
}

TEST(ArrayGrid, HeaderOutsideStartsTheGridAtTheEdge) {
  const ArrayGridGeometry g = arrayGridLaidOut(7200, 6600, 3, 3, false);
  EXPECT_FLOAT_EQ(g.ArrayTop, 90);
  EXPECT_FLOAT_EQ(g.CellHeight, (6600 - 180 - 15 + 90) / 3.0f - 90);
}

// The window size for a cell size gives that cell size back when laid out.
TEST(ArrayGrid, WindowSizeForACellSizeRoundTrips) {
  ArrayGridGeometry g;
  const ArrayGridParams p;
  arrayGridSetHeader(g, p, true);
  g.FrameExtraWidth = 300;
  g.FrameExtraHeight = 1200;
  float w = 0, h = 0;
  arrayWindowSizeForCell(g, 1800, 1800, 1, 1, kGridTestPixel, w, h);
  EXPECT_FLOAT_EQ(w, 180 + 1800 + 120 + 300);
  // Takes off again what the window size added around the picture: the frame extras and 120. The
  // width left is 2400 - 300 - 120 = 1980.
  arrayGridFromPicture(g, p, 1, 1, w - g.FrameExtraWidth - 120, h - g.FrameExtraHeight - 120, kGridTestPixel);
  EXPECT_FLOAT_EQ(g.CellHeight, 1800);
  // The width carries no extra pixel, so the cell comes out one pixel narrower.
  EXPECT_FLOAT_EQ(g.CellWidth, 1800 - kGridTestPixel);
}

}  // namespace
