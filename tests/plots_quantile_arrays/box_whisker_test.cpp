// The box-and-whisker rows: fences and adjacent values of cells of a few values, the rows drawn
// on a recording picture from statistics set by the test, the header texts, and the scroll
// arithmetic of the window that shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../drawing/recording_picture.h"
#include "cube/cube_state.h"
#include "plots/quantile-arrays/box_whisker_plots.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile-arrays/quantile_array_drawing.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/univariate_data.h"
#include "shell/colour_table.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_view.h"

namespace {

// Results of one run of reachOf, copied out of the globals so that a later run cannot change them.
struct ReachOf {
  float lowerQuartile = 0, upperQuartile = 0, lowerFence = 0, upperFence = 0;
  float lowerAdjacent = 0, upperAdjacent = 0;
  int32_t lowerOutside = 0, upperOutside = 0;
};

// The quartiles as the cell drawer computes them, then the fences and one pass over the values
// in the order given (not sorted).
ReachOf reachOf(std::vector<float> values) {
  // Only the copy is sorted, for the quartiles and the extremes. The caller's order is kept for
  // the pass below, which shows that the reach does not depend on sorted input.
  std::vector<float> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  const int32_t n = int32_t(sorted.size());
  // The values go straight into the global array, counted from 1, without a cube or a collecting
  // step. The count must be set before the two compute calls, and the plotting positions come
  // before the octiles.
  gUnivariateValues.ReDim(1, n);
  for (int32_t i = 1; i <= n; ++i) gUnivariateValues(i) = sorted[size_t(i - 1)];
  gUnivariateValueCount = n;
  m014ComputeQuantileData();
  m014ComputeOctiles();
  ReachOf r;
  r.lowerQuartile = gUnivariateLowerQuartile;
  r.upperQuartile = gUnivariateUpperQuartile;
  // The smallest and largest value are passed along because the fences are cut off at them.
  const BoxWhiskerFences f = boxWhiskerFences(r.lowerQuartile, r.upperQuartile, sorted.front(), sorted.back());
  r.lowerFence = f.lower;
  r.upperFence = f.upper;
  BoxWhiskerReach reach(f);
  for (float v : values) reach.add(v);
  r.lowerAdjacent = reach.lowerAdjacent();
  r.upperAdjacent = reach.upperAdjacent();
  r.lowerOutside = reach.lowerOutside();
  r.upperOutside = reach.upperOutside();
  return r;
}

TEST(BoxWhisker, AdjacentAndOutsideValues) {
  struct Row {
    const char* name;
    std::vector<float> values;
    float upperFence, lowerAdjacent, upperAdjacent;
    int32_t lowerOutside, upperOutside;
  };
  // With nine values the upper quartile sits at position 0.75 * 9 + 0.5 = 7.25, so the first row
  // gives 1 + 0.25 * 99 = 25.75. The fence lies 1.5 times the quartile distance further: 25.75 +
  // 1.5 * 24.75 = 62.875. For 1 to 9 the same sum gives 7.25 + 6.75 = 14, which is cut to the
  // largest value, 9. In the lower tail row both quartiles are 10, so the fences close on 10 and
  // -300 falls outside.
  const Row rows[] = {
      // Quartiles 1 and 25.75: the upper fence 62.875 leaves 100 and 200 outside; the value at
      // the upper quartile's index (100) is tested too.
      {"a long upper tail", {1, 1, 1, 1, 1, 1, 1, 100, 200}, 62.875f, 1, 1, 0, 2},
      {"the same shuffled", {200, 1, 100, 1, 1, 1, 1, 1, 1}, 62.875f, 1, 1, 0, 2},
      {"nothing beyond the fences", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 9, 1, 9, 0, 0},
      {"a long lower tail", {-300, 10, 10, 10, 10, 10, 10, 10, 10}, 10, 10, 10, 1, 0},
      {"two values", {1, 100}, 100, 1, 100, 0, 0},
      {"five values, one far", {1, 1, 1, 1, 100}, 62.875f, 1, 1, 0, 1},
      {"all values equal", {5, 5, 5, 5}, 5, 5, 5, 0, 0},
  };
  for (const Row& row : rows) {
    const ReachOf r = reachOf(row.values);
    EXPECT_NEAR(r.upperFence, row.upperFence, 1e-3) << row.name;
    EXPECT_FLOAT_EQ(r.lowerAdjacent, row.lowerAdjacent) << row.name;
    EXPECT_FLOAT_EQ(r.upperAdjacent, row.upperAdjacent) << row.name;
    EXPECT_EQ(r.lowerOutside, row.lowerOutside) << row.name;
    EXPECT_EQ(r.upperOutside, row.upperOutside) << row.name;
  }
  const ReachOf tail = reachOf({1, 1, 1, 1, 1, 1, 1, 100, 200});
  EXPECT_FLOAT_EQ(tail.lowerQuartile, 1);
  EXPECT_NEAR(tail.upperQuartile, 25.75f, 1e-3);
}

// Both fences count as inside: 5 and 35 become the adjacent values, while 4.999 and 35.001 are
// each counted as outside on their own side.
TEST(BoxWhisker, AValueOnAFenceIsAdjacent) {
  BoxWhiskerReach reach(BoxWhiskerFences{5, 35});
  for (float v : {4.999f, 5.0f, 20.0f, 35.0f, 35.001f}) reach.add(v);
  EXPECT_EQ(reach.lowerAdjacent(), 5.0f);
  EXPECT_EQ(reach.upperAdjacent(), 35.0f);
  EXPECT_EQ(reach.lowerOutside(), 1);
  EXPECT_EQ(reach.upperOutside(), 1);
  // The fences never pass the cell's own values.
  const BoxWhiskerFences f = boxWhiskerFences(10, 20, 8, 30);
  // Quartiles 10 and 20 would put the fences at -5 and 35, but the cell's values only run from 8
  // to 30.
  EXPECT_EQ(f.lower, 8);
  EXPECT_EQ(f.upper, 30);
}

// A scroll value runs from 0 to 32767 over the part of the picture that does not fit the view, and
// the position is the picture's offset, zero or negative.
TEST(BoxWhisker, ScrollPositionsKeptAsFractions) {
  struct Row {
    const char* name;
    float position, view, picture;
    int16_t value;
    float kept;
  };
  // 16384 / 32767 of the hidden 3060 - 2000 = 1060 twips is about 530, taken as a negative offset.
  const float halfway = boxPlotScrollPosition(16384, 2000, 3060);
  EXPECT_NEAR(halfway, -530.0f, 0.05f);
  // The offset is kept when the view changes, and the value is worked out again from it. With a
  // view of 2500 only 560 twips are hidden, so 530 / 560 of 32767 gives 31013. With 2800 only 260
  // are hidden, so the offset is cut to -260 and the value stands at its end. Once nothing is
  // hidden, both go to 0.
  const Row rows[] = {
      {"the view as it was", halfway, 2000, 3060, 16384, halfway},
      {"the view grown", halfway, 2500, 3060, 31013, halfway},
      {"grown past the offset", halfway, 2800, 3060, 32767, -260},
      {"the picture fits", halfway, 3500, 3060, 0, 0},
      {"view and picture equal", -10, 3060, 3060, 0, 0},
      {"at the top", 0, 2000, 3060, 0, 0},
  };
  for (const Row& row : rows) {
    const BoxPlotScroll s = boxPlotKeptScroll(row.position, row.view, row.picture);
    EXPECT_EQ(s.value, row.value) << row.name;
    EXPECT_NEAR(s.position, row.kept, 0.05f) << row.name;
  }
}

// Sets up a measure array of three rows with statistics written by hand, so the drawing tests need
// no records. gCube is saved and put back around each test; the box plot arrays are not, so SetUp
// dimensions them anew each time.
class BoxWhiskerRows : public testing::Test {
protected:
  void SetUp() override {
    m001InitColourTable();
    gTwipsPerPixel = 15;
    saved = gCube;
    gCube = CubeRecord{};
    gCube.MeasureNames.ReDim(1, 2);
    gCube.MeasureNames(1) = "Height";
    gCube.MeasureNames(2) = "Flat";
    gCube.MeasureMinimums.ReDim(1, 2);
    gCube.MeasureMaximums.ReDim(1, 2);
    gCube.MeasureMaximums(1) = 100;
    // Equal minimum and maximum leave the second measure without a range to scale by, which is the
    // case row 3 tests.
    gCube.MeasureMinimums(2) = gCube.MeasureMaximums(2) = 7;
    gCube.Header.Quantile.ShowAdjacentValues = 0;
    gCube.Header.Quantile.ShowOutsideData = 0;
    gPlotView = PlotView::QuantileMeasureArray;
    gBoxPlotCellCount = 3;
    gBoxPlotMeasures.ReDim(1, 3);
    gBoxPlotNames.ReDim(1, 3);
    for (VbArray<float>* a : {&gBoxPlotMin, &gBoxPlotMax, &gBoxPlotLowerQuartile, &gBoxPlotMedian,
                              &gBoxPlotUpperQuartile, &gBoxPlotMean, &gBoxPlotStdDev, &gBoxPlotUpperQuartilePos})
      a->ReDim(1, 3);
    gBoxPlotLowerQuartilePos.ReDim(1, 3);
    gBoxPlotHasStatistics.ReDim(1, 3);
    const char* names[3] = {"Height", "Height", "Flat"};
    for (int16_t k = 1; k <= 3; ++k) {
      // Rows 1 and 2 both show measure 1, so they share its scale from 0 to 100 and differ only in
      // having statistics or not.
      quantileMeasureArrayWorking().QuantileArrayMeasures(k) = k == 3 ? 2 : 1;
      gBoxPlotNames(k) = names[k - 1];
    }
    // Cell 2 has statistics; cell 1 was drawn without (all its values equal); cell 3's
    // measure has no range in the cube.
    gBoxPlotMeasures(2) = 1;
    gBoxPlotMin(2) = 0;
    gBoxPlotLowerQuartile(2) = 25;
    gBoxPlotMedian(2) = 50;
    gBoxPlotUpperQuartile(2) = 75;
    gBoxPlotMax(2) = 100;
    // This flag, not the statistics' own values, marks the cell as having a box; a quartile may
    // well be 0.
    gBoxPlotHasStatistics(2) = 1;
    gSelectedArrayCell = 2;
  }
  void TearDown() override {
    gCube = saved;
    gPlotView = PlotView::Other;
    gSelectedArrayCell = 1;
  }
  // The whole text of the call must match, coordinates and colour number included, so a shift of
  // one twip makes it fail.
  static bool has(const RecordingPicture& p, const std::string& call) {
    return std::find(p.calls.begin(), p.calls.end(), call) != p.calls.end();
  }
  CubeRecord saved;
};

TEST_F(BoxWhiskerRows, RowsOfTheMeasureArray) {
  RecordingPicture picture;
  m037LockedInitForm205(picture);
  EXPECT_FLOAT_EQ(gBoxPlotPictureHeight, 3060);
  EXPECT_TRUE(has(picture, "Box 90 1425 5190 2745 c14737632")) << "the grey data area";
  // The data area runs from 90 to 5190, so a value v of the range 0 to 100 lies at 90 + 51 * v:
  // the quartiles 25 and 75 at 1365 and 3915, the median 50 at 2640. Rows are 405 twips apart, and
  // the box reaches 150 to each side of the row's middle, 2085.
  EXPECT_TRUE(has(picture, "Box 1365 1935 3915 2235 c0")) << "row 2's box";
  EXPECT_TRUE(has(picture, "Circle 2640 2085 30 c0")) << "row 2's median";
  EXPECT_TRUE(has(picture, "Box 90 1882 5190 2287 c16777215")) << "the selected row's white band";
  EXPECT_TRUE(has(picture, "Circle 90 2085 30 c16711680")) << "the cell minimum";
  // This is row 2's box moved up by one row, which is where row 1's would be if it took over the
  // statistics.
  EXPECT_FALSE(has(picture, "Box 1365 1530 3915 1830 c0")) << "row 1 has no statistics";
  EXPECT_EQ(gBoxNameLeft(1), 5280) << "a row without data keeps its name";
  EXPECT_EQ(gBoxNameLeft(3), 0) << "a measure without range draws no row";
  EXPECT_FLOAT_EQ(gBoxNameTop(2), 2085);
  // The hit test uses the name positions set by the drawing above, so it has to come after it.
  EXPECT_EQ(boxPlotCellAt(2085), 2);
  EXPECT_EQ(boxPlotCellAt(2085 - 200), 0) << "between two names";
  EXPECT_EQ(boxPlotCellAt(3000), 0) << "below the last row";
  EXPECT_EQ(boxPlotHeaderText(3), " Lower Q = 25.0     Median = 50.0     Upper Q = 75.0");
  EXPECT_EQ(boxPlotHeaderText(2), " Measure \"Height\"");
  // The quartile text belongs to the selected cell, so with no cell selected it is empty instead
  // of showing the last one.
  gSelectedArrayCell = 0;
  EXPECT_EQ(boxPlotHeaderText(3), "");
  EXPECT_EQ(boxPlotHeaderText(4), "");
}

TEST_F(BoxWhiskerRows, AQuartileOfZeroIsNotAnEmptyCell) {
  // 0, 0, 0, 5, 10: the lower quartile is 0, yet the cell has its box.
  gBoxPlotMin(2) = 0;
  gBoxPlotLowerQuartile(2) = 0;
  gBoxPlotMedian(2) = 0;
  gBoxPlotUpperQuartile(2) = 6.25f;
  gBoxPlotMax(2) = 10;
  RecordingPicture picture;
  m037LockedInitForm205(picture);
  // The left edge is the zero of the scale, 90. The right edge is 90 + 51 * 6.25 = 408.75,
  // recorded as 408.
  EXPECT_TRUE(has(picture, "Box 90 1935 408 2235 c0"));
}

TEST_F(BoxWhiskerRows, ASelectionBeyondTheCellsNamesNone) {
  gSelectedArrayCell = 9;
  RecordingPicture picture;
  m037LockedInitForm205(picture);
  // Only three cells exist, so drawing itself moves the selection from 9 back to the first cell.
  EXPECT_EQ(gSelectedArrayCell, 1);
}

// A row draws its adjacent values from the settings it is handed, whatever the header holds.
TEST_F(BoxWhiskerRows, ARowDrawsTheAdjacentValuesItsSettingsAskFor) {
  const std::vector<float> values = {0, 25, 50, 75, 100};
  // The row reads its adjacent values from the records, so this test needs real ones besides the
  // statistics from SetUp. The second column is there because the cube has two measures.
  gCube.MeasureValues.ReDim(1, 5, 1, 2);
  gCube.MeasureRangeReduced.ReDim(1, 2);
  gActiveRecordNumbers.ReDim(1, 5);
  for (int32_t r = 1; r <= 5; ++r) {
    gCube.MeasureValues(r, 1) = values[size_t(r - 1)];
    gActiveRecordNumbers(r) = r;
  }
  gActiveRecordCount = 5;
  // Value 0 lies at the left edge of the data area, 90, and the dot's middle is 75 twips below the
  // row's top of 1860.
  const std::string adjacentDot = "Circle 90 1935 30 c49152";  // the lower adjacent value, 0
  for (int16_t on : {0, 1}) {
    SCOPED_TRACE(on);
    // The header gets the opposite of the settings, so a drawing that read the header would fail
    // in both rounds.
    gCube.Header.Quantile.ShowAdjacentValues = int16_t(1 - on);
    QuantileBlock settings;
    settings.ShowAdjacentValues = on;
    RecordingPicture picture;
    int16_t cell = 2;
    float top = 1860;
    m037DrawBoxAndWhisker(picture, cell, top, settings);
    EXPECT_EQ(has(picture, adjacentDot), on == 1);
  }
  // TearDown puts the cube back but not the record list, so the count is cleared here; otherwise
  // five active records would outlive their values.
  gActiveRecordCount = 0;
}

}  // namespace
