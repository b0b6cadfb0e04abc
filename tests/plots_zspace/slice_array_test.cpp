// The slice array's parts that need no window: the slab of the Z-space picture in pixels, the
// typed slice count, the cells chosen before Plot, the grid of W64, and the XYZ subset counted
// over every record while a sample is drawn.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cube/cube_state.h"
#include "drawing/array_grid.h"
#include "plots/sunflower/sunflower_shapes.h"
#include "plots/zspace/slice_array.h"
#include "plots/zspace/z_intervals.h"
#include "plots/zspace/z_space_picture.h"
#include "shell/screen_metrics.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "zspace_fixture.h"

namespace {

using Quad = std::array<std::array<int32_t, 2>, 4>;

// Runs four twip corners through the pixel conversion at 15 twips a pixel and keeps their order,
// so a whole face of the slab can be compared in one EXPECT_EQ with exact integers.
Quad pixelsOf(TwipsPoint a, TwipsPoint b, TwipsPoint c, TwipsPoint d) {
  const auto p = quadrilateralPixels(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, 15);
  return {{{p[0].x, p[0].y}, {p[1].x, p[1].y}, {p[2].x, p[2].y}, {p[3].x, p[3].y}}};
}

TEST(ZSpacePicture, SlabOfSliceTwoOfFiveEqualWidthSlicesInPixels) {
  gTwipsPerPixel = 15;
  useZSliceCount(5);
  useZSliceMode(0);
  useCurrentZSlice(2);
  gZValueCount = 1;  // a table cut from values
  const ZSpaceSlab s = zSpaceSlab();
  ASSERT_TRUE(s.Drawn);
  // The y values grow downward, so the larger one is the lower edge. With slice 1 starting at
  // 3751.2 twips and a full height of 1847, one of five slices is 369.4 twips high: slice 2 runs
  // from 3381.8 to 3012.4, which gives pixels 225 and 201 at corner B.
  EXPECT_EQ(pixelsOf(s.Ab, s.Bb, s.Bt, s.At), (Quad{{{8, 194}, {127, 225}, {127, 201}, {8, 169}}}));
  EXPECT_EQ(pixelsOf(s.Bb, s.Cb, s.Ct, s.Bt), (Quad{{{127, 225}, {214, 138}, {214, 114}, {127, 201}}}));
  // The top face is a parallelogram, so its fourth corner follows from the other three: x is 8 +
  // 214 - 127 = 95 and y is 169 + 114 - 201 = 82.
  EXPECT_EQ(pixelsOf(s.At, s.Bt, s.Ct, s.Dt), (Quad{{{8, 169}, {127, 201}, {214, 114}, {95, 82}}}));
}

TEST(ZSpacePicture, NoSlabWithoutACurrentSliceOrAZRange) {
  useZSliceCount(5);
  useZSliceMode(0);
  useCurrentZSlice(0);
  EXPECT_FALSE(zSpaceSlab().Drawn);
  // Slice 1 stays current from here on, so a missing slice number cannot be what suppresses the
  // slab in the two cases below.
  useCurrentZSlice(1);
  useZSliceMode(1);
  gZRangeWidth = 0;
  EXPECT_FALSE(zSpaceSlab().Drawn) << "all Z values equal";
  useZSliceMode(0);
  gZValueCount = 0;
  EXPECT_FALSE(zSpaceSlab().Drawn) << "no Z value: no slice";
}

TEST(ZSpacePicture, DownwardSameCountSlabsStackInSliceOrder) {
  // Slice 1 holds 10 and 2, slice 2 holds 1.5 and 1: slab 2 must lie above slab 1, not in it.
  installZCube({10, 2, 1.5f, 1}, 2, 1, 1);
  m024LockedBuildSameCountZIntervals();
  m024SetSameCountZRange();
  // Guards the premise of the test: unless the slices run from high Z to low, the stacking checks
  // below would prove nothing about the downward order.
  ASSERT_EQ(gZReversed, 1);
  useCurrentZSlice(1);
  const ZSpaceSlab first = zSpaceSlab();
  useCurrentZSlice(2);
  const ZSpaceSlab second = zSpaceSlab();
  ASSERT_TRUE(first.Drawn && second.Drawn);
  EXPECT_NEAR(first.Bb.y, 3751.2f, 0.01f) << "slice 1 starts at the bottom";
  // Smaller y is higher up, so the bottom of slab 2 may touch the top of slab 1 but not reach
  // below it; 0.01 twips absorb float rounding. The next check keeps slab 2 less than 1847 twips
  // above the start of slab 1.
  EXPECT_LE(second.Bb.y, first.Bt.y + 0.01f);
  EXPECT_GT(second.Bb.y, first.Bb.y - 1847);
}

// The count is compared only where number is true; the 0 in the refused rows is a filler, not an
// expected result.
struct SliceCountCase {
  const char* name;
  const char* text;
  bool number;
  int16_t count;
};

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Clamping to 1 to 100 follows the
// rounding, so .4 becomes 0 and then 1. The twenty-digit entry is accepted and clamped too, which
// a conversion straight to 16 bits could not do.
TEST(SliceCountEntry, PlainDecimalsRoundedAndClamped) {
  const SliceCountCase cases[] = {
      {"Negative", "-5", true, 1},       {"Zero", "0", true, 1},          {"Above", "250", true, 100},
      {"Huge", "99999999999999999999", true, 100},                         {"HalfDown", "2.5", true, 2},
      {"HalfUp", "3.5", true, 4},        {"Blanks", " 12 ", true, 12},    {"Word", "abc", false, 0},
      {"NaN", "nan", false, 0},          {"Infinity", "inf", false, 0},   {"Exponent", "1e400", false, 0},
      {"Empty", "  ", false, 0},         {"Point", ".", false, 0},        {"Two points", "1.2.3", false, 0},
      {"Plus", "+7", true, 7},           {"Fraction", ".4", true, 1},
  };
  for (const SliceCountCase& c : cases) {
    // Starts outside the valid range, so a parser that accepts the text without writing a count
    // fails the comparison below.
    int16_t n = -1;
    EXPECT_EQ(zSliceCountFromText(c.text, n), c.number) << c.name;
    if (c.number) {
      EXPECT_EQ(n, c.count) << c.name;
    }
  }
}

// A new count discards the chosen cells: cell k shows slice k again, up to the 36 cells there are.
// So 12 slices fill 12 cells, while 100 slices fill 36 and leave the rest to be chosen. The
// current slice 30 no longer exists among 12 and drops to 12.
TEST(SliceCountEntry, NewCountResetsTheCellsAndClampsTheCurrentSlice) {
  installZCube({1, 2, 3}, 40, 0, 0);
  useCurrentZSlice(30);
  zSetSliceCount(12);
  EXPECT_EQ(currentZSliceInUse(), 12);
  EXPECT_EQ(sliceArrayInUse().CellCount, 12);
  EXPECT_EQ(sliceArrayInUse().CellSlices(12), 12);
  EXPECT_EQ(gCube.Header.ZSpace.ZSliceCount, 12);
  zSetSliceCount(100);
  EXPECT_EQ(sliceArrayInUse().CellCount, 36);
  EXPECT_EQ(sliceArrayInUse().CellSlices(36), 36);
}

// List rows count from 0 and slices from 1, so row 35 is slice 36, and rows 36 to 39 are dropped.
TEST(SliceCells, PendingChoiceKeepsTheFirst36AndNeverNone) {
  useSliceArrayCells(4, sliceArrayInUse().CellSlices);
  std::vector<int> rows;
  for (int r = 0; r < 40; ++r) rows.push_back(r);
  EXPECT_EQ(zPendingCellsFromRows(rows.data(), 40), 36);
  EXPECT_EQ(gPendingSliceCells(36), 36);
  EXPECT_EQ(sliceArrayInUse().CellCount, 4) << "the cells change only on Plot";
  // The return value is the number of rows taken, not the number of pending cells: an empty
  // selection returns 0 yet leaves one pending cell with slice 1, so a commit cannot produce an
  // empty array.
  EXPECT_EQ(zPendingCellsFromRows(rows.data(), 0), 0);
  EXPECT_EQ(gPendingSliceCellCount, 1);
  EXPECT_EQ(gPendingSliceCells(1), 1);
  zCommitPendingCells();
  EXPECT_EQ(sliceArrayInUse().CellCount, 1);
  EXPECT_EQ(sliceArrayInUse().CellSlices(1), 1);
}

TEST(SliceArrayGrid, TwoByTwoWithTheHeaderInsideAndALegend) {
  ArrayGridGeometry g;
  const ArrayGridParams& p = sliceArrayGridParams();
  arrayGridSetHeader(g, p, true);
  // Header and legend room must be set before the grid is computed, because the cell height is
  // what they leave over: 6720 - 885 - 540 = 5295 twips, of which two rows of 2550 take 5100.
  g.LegendRoom = 450 + 90;
  arrayGridFromPicture(g, p, 2, 2, 6720, 6720, 15);
  EXPECT_FLOAT_EQ(g.ArrayTop, 885);
  EXPECT_FLOAT_EQ(g.CellWidth, 3217.5f);
  EXPECT_FLOAT_EQ(g.CellHeight, 2550);
  // Margin and font size depend on the smaller side of a cell, here the height of 2550 rather than
  // the width of 3217.5.
  EXPECT_FLOAT_EQ(arrayGridPlotMargin(p, arrayGridSmallerSide(g)), 75);
  EXPECT_FLOAT_EQ(arrayGridCellFontSize(p, arrayGridSmallerSide(g)), 9);
  // This order fills each column from top to bottom before the next, so the third of four cells
  // (index 2) is row 1 of column 2.
  const std::vector<ArrayCellPosition> down = arrayCellPositions(4, 2, 2, 1);
  ASSERT_EQ(down.size(), 4u);
  EXPECT_EQ(down[2].Row, 1);
  EXPECT_EQ(down[2].Column, 2);
  const ArrayRect cell = arrayCellRect(g, down[2]);
  // The marker frames the cell from outside: it is 90 twips wider and 105 higher than the cell,
  // and its top lies 45 above the array's top of 885.
  const ArrayRect marker = arrayMarkerRect(g, cell.Left, cell.Top);
  EXPECT_FLOAT_EQ(marker.Left, 3352.5f);
  EXPECT_FLOAT_EQ(marker.Top, 840);
  EXPECT_FLOAT_EQ(marker.Width, 3307.5f);
  EXPECT_FLOAT_EQ(marker.Height, 2655);
}

TEST(SliceSubset, CountsEveryRecordOfTheSliceWhileASampleIsDrawn) {
  installZCube({2, 3, 3, 7, 9}, 3, 0, 0);
  m024BuildEqualWidthZIntervals();
  gCube.Header.LastSubsetId = 11;
  const int16_t before = gCube.Header.SubsetCount;
  useCurrentZSlice(1);  // Z from 2 to 4.33: records 1, 2 and 3
  // A drawn sample of two positions, record 2 twice: the count must not come from it.
  gActiveRecordNumbers.ReDim(1, 2);
  gActiveRecordNumbers(1) = 2;
  gActiveRecordNumbers(2) = 2;
  gActiveRecordCount = 2;
  EXPECT_EQ(m036AddSliceSubset(), "XYZ-12");
  const int16_t s = gCube.Header.SubsetCount;
  // The position in the table and the Id come from separate counters: the position is the old
  // count plus 1, while the Id and the name continue from LastSubsetId, 11 to 12.
  EXPECT_EQ(s, before + 1);
  EXPECT_EQ(gCube.Header.LastSubsetId, 12);
  EXPECT_EQ(selectedSubset(), s);
  const SubsetRecord& r = gCube.Subsets(s);
  EXPECT_EQ(r.Id, 12);
  EXPECT_EQ(r.Kind, 3);
  EXPECT_EQ(r.RegionType, 3);
  EXPECT_EQ(r.RegionZMeasure, 3);
  EXPECT_LT(r.RegionZLow, r.RegionZHigh);
  // Three records of the cube lie in the slice; counting the drawn sample would have given 2.
  EXPECT_EQ(r.RecordCount, 3);
  EXPECT_EQ(gActiveRecordCount, 2) << "the drawn list stays as it was";
  EXPECT_EQ(gActiveRecordNumbers(1), 2);
}

}  // namespace
