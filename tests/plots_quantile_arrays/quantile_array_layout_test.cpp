// The quantile arrays' geometry: cell area and size, the minimum cell, the scaled sizes, the
// whole-bar widening of histogram cells, the cell numbering in both orders, and the repair of
// stored layouts the grid cannot draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../drawing/recording_picture.h"
#include "cube/cube_state.h"
#include "drawing/grid_shapes.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile-arrays/quantile_array_layout.h"
#include "plots/quantile/quantile_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "shell/screen_metrics.h"

namespace {

// One window size and grid with the geometry expected from it. All lengths are in twips; the last
// two columns are the picture size after growing.
struct QuantileArrayLayoutCase {
  const char* name;
  bool inside;
  bool picture;
  int16_t rows, columns;
  float picWidth, picHeight;
  float areaTop, areaWidth, areaHeight;
  float cellWidth, cellHeight;
  float gap, plotFont, labelFont;
  float grownPicWidth, grownPicHeight;  // 0: the window must not grow
};

// The area is the picture less its margins, 6720 - 195 = 6525 wide, shared after taking off gaps
// of 90: (6525 - 2 * 90) / 3 = 2115. Six columns would leave 1012.5, below the minimum of 1200, so
// on screen the area grows to 6 * 1200 + 5 * 90 = 7650 and the picture to 7845 by 8415. With
// picture false nothing can grow, and the small cells stay with gap and fonts scaled down from
// 917.5.
const QuantileArrayLayoutCase kQuantileArrayLayoutCases[] = {
    {"FiveCellsInside", true, true, 2, 3, 6720, 6720, 660, 6525, 5955, 2115, 2932.5f, 75, 8, 9, 0, 0},
    {"FiveCellsOutside", false, true, 2, 3, 6720, 6720, 90, 6525, 6525, 2115, 3217.5f, 75, 8, 9, 0, 0},
    {"ThirtySixGrowToMinimum", true, true, 6, 6, 6720, 6720, 660, 7650, 7650, 1200, 1200, 30, 5, 6, 7845, 8415},
    {"ThirtySixMetafileKeepsSmallCells", true, false, 6, 6, 6720, 6720, 660, 6525, 5955, 1012.5f, 917.5f,
     0.05f * 917.5f - 30, 917.5f / 300 + 1, 917.5f / 300 + 2, 0, 0},
    {"OneCellFillsArea", true, true, 1, 1, 6720, 6720, 660, 6525, 5955, 6525, 5955, 75, 8, 9, 0, 0},
};

class QuantileArrayLayout : public ::testing::TestWithParam<QuantileArrayLayoutCase> {};

TEST_P(QuantileArrayLayout, AreaCellsAndScaledSizes) {
  const QuantileArrayLayoutCase& c = GetParam();
  gTwipsPerPixel = 15;
  gArrayFormExtraWidth = 240;
  gArrayFormExtraHeight = 1200;
  // The layout pass both reads and enlarges these two, so each case sets them afresh instead of
  // inheriting a grown picture from the case before.
  gArrayPicWidth = c.picWidth;
  gArrayPicHeight = c.picHeight;
  // Zero stands for a callback that was never run, which is how the cases without growth are
  // checked below.
  float askedWidth = 0, askedHeight = 0;
  ArrayLayoutRequest req;
  req.headerInside = c.inside;
  req.rows = c.rows;
  req.columns = c.columns;
  req.picture = c.picture;
  RecordingPicture target;
  quantileArrayLayoutPass(target, req, [&](float w, float h) {
    askedWidth = w;
    askedHeight = h;
  });
  EXPECT_FLOAT_EQ(gArrayAreaLeft, 90);
  EXPECT_FLOAT_EQ(gArrayAreaTop, c.areaTop);
  EXPECT_FLOAT_EQ(gArrayAreaWidth, c.areaWidth);
  EXPECT_FLOAT_EQ(gArrayAreaHeight, c.areaHeight);
  EXPECT_FLOAT_EQ(gArrayCellWidth, c.cellWidth);
  EXPECT_FLOAT_EQ(gArrayCellHeight, c.cellHeight);
  EXPECT_FLOAT_EQ(gUnivariateGap, c.gap);
  EXPECT_FLOAT_EQ(gArrayPlotFontSize, c.plotFont);
  EXPECT_FLOAT_EQ(gArrayLabelFontSize, c.labelFont);
  // The label takes its height from the cell, and the plot's box gets what remains.
  EXPECT_FLOAT_EQ(gArrayBoxHeight, gArrayCellHeight - gArrayLabelHeight);
  if (c.grownPicWidth == 0) {
    EXPECT_EQ(askedWidth, 0);
  } else {
    EXPECT_FLOAT_EQ(gArrayPicWidth, c.grownPicWidth);
    EXPECT_FLOAT_EQ(gArrayPicHeight, c.grownPicHeight);
    // The callback is asked for the window's size, not the picture's: 7845 + 120 + 240 = 8205 wide
    // and 8415 + 120 + 1200 = 9735 high.
    EXPECT_FLOAT_EQ(askedWidth, c.grownPicWidth + 120 + 240);
    EXPECT_FLOAT_EQ(askedHeight, c.grownPicHeight + 120 + 1200);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuantileArrayLayout, ::testing::ValuesIn(kQuantileArrayLayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The data width of 1000 holds 16.67 bars of 60 twips, so it is rounded up to 17 bars, 1020 twips.
// The cell grows by those 20 twips, from 1540 to 1560, and both the width and the changed flag
// come back through the arguments.
TEST(QuantileArrayLayout, HistogramCellWidensToWholeBars) {
  gTwipsPerPixel = 15;
  gCube.Header.Quantile.BarWidthOption = 0;  // 4 pixels, 60 twips
  gUnivariateBorderWidth = 150;
  gUnivariateGap = 30;
  float cellWidth = 1000 + 2 * 150 + 180 + 2 * 30;  // data width 1000
  int16_t changed = 0;
  m015AdjustCellWidth(cellWidth, changed);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(gHistogramBarCount, 17);
  EXPECT_FLOAT_EQ(cellWidth, 1540 + 20);
  // The width from the first call goes in again: 1020 is exactly 17 bars, so a repeated layout
  // settles instead of widening each time.
  m015AdjustCellWidth(cellWidth, changed);  // now whole: left alone
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(gHistogramBarCount, 17);
}

TEST(QuantileArrayLayout, HistogramWideningWithHeaderOutsideKeepsTheHeight) {
  gTwipsPerPixel = 15;
  gArrayFormExtraWidth = 240;
  gArrayFormExtraHeight = 1200;
  gArrayPicWidth = 6720;
  gArrayPicHeight = 6720;
  gCube.Header.Quantile.BarWidthOption = 0;
  ArrayLayoutRequest req;
  req.headerInside = false;
  req.rows = 2;
  req.columns = 3;
  req.plotKind = 1;
  RecordingPicture target;
  std::vector<float> heights;
  // The picture size is global and carries over between passes, so a height added on each redraw
  // would pile up. Three passes must all ask for the same 8610 twips.
  for (int redraw = 0; redraw < 3; ++redraw)
    quantileArrayLayoutPass(target, req, [&](float, float h) { heights.push_back(h); });
  // Without this check the loop would pass on an empty list, having compared nothing.
  ASSERT_FALSE(heights.empty());
  for (float h : heights) EXPECT_FLOAT_EQ(h, 6720 + 120 + 1200 + 570);
}

struct NumberingCase {
  const char* name;
  int16_t cells, rows, columns, down;
  std::vector<std::pair<int, int>> places;  // (row, column) of cells 1..n
};

// With down 0 the cells run along the rows, with 1 along the columns. Seven cells across three
// rows are split 3, 2, 2, so no row stays empty, while seven going down fill whole columns first,
// 3, 3, 1. Cells beyond the grid get no place: five in a 2 by 2 grid yield four, and a grid
// without rows yields none.
const NumberingCase kNumberingCases[] = {
    {"FiveAcross", 5, 2, 3, 0, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}}},
    {"FiveDown", 5, 2, 3, 1, {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}}},
    {"SevenAcross", 7, 3, 3, 0, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}},
    {"SevenDown", 7, 3, 3, 1, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}}},
    {"MoreCellsThanPlaces", 5, 2, 2, 0, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
    {"ZeroRows", 3, 0, 3, 0, {}},
};

class QuantileArrayNumbering : public ::testing::TestWithParam<NumberingCase> {};

TEST_P(QuantileArrayNumbering, CellPlaces) {
  const NumberingCase& c = GetParam();
  const std::vector<QuantileCellPlace> places = quantileArrayCellPositions(c.cells, c.rows, c.columns, c.down);
  // The sizes must agree before the loop indexes both lists, hence the assertion that ends the
  // test.
  ASSERT_EQ(places.size(), c.places.size());
  for (size_t i = 0; i < places.size(); ++i) {
    EXPECT_EQ(places[i].row, c.places[i].first) << "cell " << i + 1;
    EXPECT_EQ(places[i].column, c.places[i].second) << "cell " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuantileArrayNumbering, ::testing::ValuesIn(kNumberingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuantileArrayNumbering, FifthCellRectangleInBothOrders) {
  // 6720 x 6720 with the header inside: cells 2115 x 2932.5 with a gap of 90.
  const float left = 90, top = 660, w = 2115, h = 2932.5f, gap = 90;
  // Index 4 is the fifth cell. Across it stands in row 2, column 2: 90 + 2205 = 2295 and 660 +
  // 3022.5 = 3682.5. Down it stands in row 1, column 3: 90 + 2 * 2205 = 4500, at the top edge.
  const auto across = quantileArrayCellPositions(5, 2, 3, 0)[4];
  EXPECT_FLOAT_EQ(left + float(across.column - 1) * (w + gap), 2295);
  EXPECT_FLOAT_EQ(top + float(across.row - 1) * (h + gap), 3682.5f);
  const auto down = quantileArrayCellPositions(5, 2, 3, 1)[4];
  EXPECT_FLOAT_EQ(left + float(down.column - 1) * (w + gap), 4500);
  EXPECT_FLOAT_EQ(top + float(down.row - 1) * (h + gap), 660);
}

// A choice of -1 stands for the one that fits the given shape. Zero in wantRows leaves the
// repaired shape open, and only the general limits are checked.
struct StoredLayoutCase {
  const char* name;
  int16_t choice, rows, columns, cells;
  int16_t wantCells, wantRows, wantColumns;
};

// A count of 40 is cut to 36, which the stored 6 by 6 grid still holds, so the shape survives. A 1
// by 1 grid cannot hold five cells, so there the count is kept and the shape replaced.
const StoredLayoutCase kStoredLayoutCases[] = {
    {"SoundLayoutKept", -1, 2, 3, 5, 5, 2, 3},
    {"ChoiceAboveSix", 9, 2, 3, 5, 5, 0, 0},
    {"ZeroColumns", 1, 2, 0, 5, 5, 0, 0},
    {"CountAbove36", 1, 6, 6, 40, 36, 6, 6},
    {"ShapeNotOfChoice", 1, 1, 1, 5, 5, 0, 0},
};

class QuantileArrayStoredLayout : public ::testing::TestWithParam<StoredLayoutCase> {};

TEST_P(QuantileArrayStoredLayout, RepairedOnLoad) {
  const StoredLayoutCase& c = GetParam();
  // The case changes a copy of the record in use, so fields it does not name keep their present
  // values. The copy has to be put in use before the validation, which takes no argument and works
  // on that record.
  UniArrayRecord stored = uniArrayInUse();
  stored.LayoutChoice = c.choice == -1 ? arrayChoiceOf(c.cells, c.rows, c.columns) : c.choice;
  stored.Rows = c.rows;
  stored.Columns = c.columns;
  stored.CellCount = c.cells;
  useUniArray(stored);
  m015ValidateUniArrayData();
  EXPECT_EQ(uniArrayInUse().CellCount, c.wantCells);
  // These limits hold after every repair: a choice from 1 to 6 and a grid with at least as many
  // places as cells.
  EXPECT_GE(uniArrayInUse().LayoutChoice, 1);
  EXPECT_LE(uniArrayInUse().LayoutChoice, 6);
  EXPECT_GE(int(uniArrayInUse().Rows) * uniArrayInUse().Columns, uniArrayInUse().CellCount);
  if (c.wantRows != 0) {
    EXPECT_EQ(uniArrayInUse().Rows, c.wantRows);
    EXPECT_EQ(uniArrayInUse().Columns, c.wantColumns);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuantileArrayStoredLayout, ::testing::ValuesIn(kStoredLayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
