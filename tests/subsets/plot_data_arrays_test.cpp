#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "brushing/separation_defaults.h"
#include "cube/measure_choices.h"
#include "subset_fixture.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/subset_operations.h"
#include "workspaces/current_sv.h"

namespace {

// X = W [1.5, missing, 12.5, 12.50001, invalid, 30], Y = V [1..6]; Sex [M, F, F, M, -, F].
class PlotDataArrays : public ::testing::Test {
protected:
  void SetUp() override {
    installSixRecordCube();
    setCurrentSV(SV::SingleScatterPlot);
    measures = {1, 2};
    useScaleMode(0);
    useSeparationDimension(2);
    useSeparatedValueCount(0);
    gCube.Header.SeparationShow.ShowOthersOption = 0;
    gCube.Header.SeparationShow.ShowSoloOption = 1;
    gCube.Header.BrushSubset = 0;
    evaluate(1);
  }
  PlotMeasures measures;  // W across, V up
  std::vector<int32_t> points() const {
    std::vector<int32_t> list;
    for (int32_t i = 1; i <= gPlotPointCount; ++i) list.push_back(gPlotRecordNumbers(i));
    return list;
  }
};

TEST_F(PlotDataArrays, MissingOrInvalidGivesNoPointButSubsetRangeCountsTheOther) {
  useScaleMode(1);
  gCube.MeasureValues(2, 2) = 100;  // record 2 has no W but its V counts for the Y range
  m013BuildDataArrays(0, plotDataInputsOfView(measures));
  EXPECT_EQ(points(), (std::vector<int32_t>{1, 3, 4, 6}));
  EXPECT_EQ(gPlotXMin, 1.5f);
  EXPECT_EQ(gPlotXMax, 30.0f);
  EXPECT_EQ(gPlotYMax, 100.0f);
  EXPECT_EQ(gPlotXSpan, 28.5f);
}

TEST_F(PlotDataArrays, ReducedRangeFiltersAndSetsTheScaleInEveryMode) {
  gCube.MeasureRangeReduced(1) = 1;
  gCube.MeasureReducedMinimums(1) = 10;
  gCube.MeasureReducedMaximums(1) = 12.5f;
  for (int16_t mode : {0, 1, 2}) {
    useScaleMode(mode);
    m013BuildDataArrays(0, plotDataInputsOfView(measures));
    EXPECT_EQ(points(), (std::vector<int32_t>{3})) << "scale mode " << mode;
    EXPECT_EQ(gPlotXMin, 10.0f) << "scale mode " << mode;
    EXPECT_EQ(gPlotXMax, 12.5f) << "scale mode " << mode;
  }
}

TEST_F(PlotDataArrays, HiddenOthersAndSoloDecideThePlottedRange) {
  useSeparatedValueCount(1);
  useSeparationValue(1, 2);  // "F"
  useSelectedSeparationSlot(1);
  gCube.Header.SeparationShow.ShowOthersOption = 1;
  useScaleMode(2);
  m013BuildDataArrays(0, plotDataInputsOfView(measures));
  EXPECT_EQ(points(), (std::vector<int32_t>{3, 6}));
  EXPECT_EQ(gRecordSeparationSlots(3), 1);
  EXPECT_EQ(gRecordSeparationSlots(4), 0);
  EXPECT_EQ(gPlotXMin, 12.5f);
  EXPECT_EQ(gPlotXMax, 30.0f);

  // Solo on a slot hides the Others whatever Show Others stores, and only the slot sets the range.
  gCube.Header.SeparationShow.ShowOthersOption = 0;
  gCube.Header.SeparationShow.ShowSoloOption = 0;
  m013BuildDataArrays(0, plotDataInputsOfView(measures));
  EXPECT_EQ(points(), (std::vector<int32_t>{3, 6}));
  EXPECT_EQ(gPlotXMin, 12.5f);
  EXPECT_EQ(gPlotYMin, 3.0f);

  // No point counting in plot mode: the span is 0.
  useSelectedSeparationSlot(5);
  m013BuildDataArrays(0, plotDataInputsOfView(measures));
  EXPECT_EQ(gPlotXSpan, 0.0f);
}

// The build takes Show Solo and Show Others from the inputs the plot hands over: the stored
// options, set here to the opposite of the inputs in every case, must change nothing.
TEST_F(PlotDataArrays, SoloAndOthersComeFromTheInputsNotTheStoredOptions) {
  struct Case {
    const char* name;
    int16_t solo, others;  // handed over; the header stores 1 - each
    std::vector<int32_t> points;
    float xMin;  // Plot scale: only what counts sets the range
  };
  const Case cases[] = {{"Others hidden", 1, 1, {3, 6}, 12.5f},
                        {"Others shown, no Solo", 1, 0, {1, 3, 4, 6}, 1.5f},
                        {"Solo on the slot, Others shown", 0, 0, {1, 3, 4, 6}, 12.5f}};
  for (const Case& c : cases) {
    SetUp();
    useSeparatedValueCount(1);
    useSeparationValue(1, 2);  // "F": records 2, 3, 6; record 2 has no W
    useSelectedSeparationSlot(1);
    useScaleMode(2);
    gCube.Header.SeparationShow.ShowSoloOption = int16_t(1 - c.solo);
    gCube.Header.SeparationShow.ShowOthersOption = int16_t(1 - c.others);
    m013BuildDataArrays(0, PlotDataInputs{measures, c.solo, c.others});
    EXPECT_EQ(points(), c.points) << c.name;
    EXPECT_EQ(gPlotXMin, c.xMin) << c.name;
  }
}

// A build skips clearing the record-sized slot array while nothing has set a slot since; a slot
// from an earlier separation, or from a writer outside the build, must still not survive.
TEST_F(PlotDataArrays, NoSlotOutlivesWhatSetIt) {
  auto slots = [] {
    std::vector<int16_t> s;
    for (int32_t r = 1; r <= 6; ++r) s.push_back(gRecordSeparationSlots(r));
    return s;
  };
  const std::vector<int16_t> none(6, 0);
  useSeparatedValueCount(1);
  useSeparationValue(1, 2);  // "F"
  m013BuildDataArrays(0, plotDataInputsOfView(measures));
  EXPECT_EQ(slots(), (std::vector<int16_t>{0, 0, 1, 0, 0, 1}));
  useSeparatedValueCount(0);
  m013BuildDataArrays(0, plotDataInputsOfView(measures));
  EXPECT_EQ(slots(), none) << "slots of the earlier separation";
  m013BuildDataArrays(0, plotDataInputsOfView(measures));
  gRecordSeparationSlots(4) = 3;
  noteRecordSeparationSlotsWritten();
  m013BuildDataArrays(0, plotDataInputsOfView(measures));
  EXPECT_EQ(slots(), none) << "a slot written outside a build";
}

// A dimension in use that the cube lacks (none chosen, or one left from a cube open before) with
// separated values in use: the build separates nothing and plots what it plots without them.
TEST_F(PlotDataArrays, ADimensionTheCubeLacksSeparatesNothing) {
  m013BuildDataArrays(0, plotDataInputsOfView(measures));
  const std::vector<int32_t> unseparated = points();
  struct Row {
    const char* name;
    int16_t dimension;
  };
  const Row rows[] = {{"none chosen", 0},
                      {"negative", -1},
                      {"one beyond the cube's", int16_t(dimensionCount() + 1)},
                      {"far beyond", 32767}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    useSeparationDimension(row.dimension);
    useSeparatedValueCount(1);
    useSeparationValue(1, 2);
    m013BuildDataArrays(0, plotDataInputsOfView(measures));
    EXPECT_EQ(points(), unseparated);
    for (int32_t r = 1; r <= 6; ++r) EXPECT_EQ(gRecordSeparationSlots(r), 0) << "record " << r;
  }
}

// Everything a build leaves per axis, to hold one build against another.
std::vector<float> plotDataBuildState() {
  std::vector<float> s{float(gPlotPointCount), gPlotXMin, gPlotXMax,
                       gPlotXSpan, gPlotYMin, gPlotYMax, gPlotYSpan, gSubsetXMin, gSubsetXMax, gSubsetYMin,
                       gSubsetYMax, gPlottedXMin, gPlottedXMax, gPlottedYMin, gPlottedYMax};
  for (int32_t i = 1; i <= gPlotPointCount; ++i)
    s.insert(s.end(), {float(gPlotRecordNumbers(i)), gPlotXValues(i), gPlotYValues(i)});
  return s;
}

// A matrix builds a pair of measures once and draws the mirrored cell from the swapped arrays.
TEST_F(PlotDataArrays, SwappedAxesEqualTheBuildOfTheMirroredPair) {
  struct Case {
    const char* name;
    int16_t scaleMode;
    bool separated;  // "F" separated with Others hidden
    bool xReduced;
  };
  const Case cases[] = {{"cube scale", 0, false, false},
                        {"subset scale", 1, false, false},
                        {"plotted scale", 2, false, false},
                        {"plotted scale, Others hidden", 2, true, false},
                        {"subset scale, reduced range", 1, false, true}};
  for (const Case& c : cases) {
    SetUp();
    useScaleMode(c.scaleMode);
    if (c.separated) {
      useSeparatedValueCount(1);
      useSeparationValue(1, 2);
      useSelectedSeparationSlot(1);
      gCube.Header.SeparationShow.ShowOthersOption = 1;
    }
    gCube.MeasureRangeReduced(1) = c.xReduced ? 1 : 0;
    gCube.MeasureReducedMinimums(1) = 10;
    gCube.MeasureReducedMaximums(1) = 20;
    m013BuildDataArrays(0, plotDataInputsOfView({2, 1}));
    const std::vector<float> mirrored = plotDataBuildState();
    m013BuildDataArrays(0, plotDataInputsOfView({1, 2}));
    swapPlotDataAxes();
    EXPECT_EQ(plotDataBuildState(), mirrored) << c.name;
  }
}

// With nothing separated a build takes a shorter, branch-free way; with a value separated and
// the Others shown it keeps the same points the general way. Both are held against each other
// on values missing, invalid, not a number and on the bounds of reduced ranges.
TEST_F(PlotDataArrays, BuildWithoutSeparationKeepsThePointsOfTheSeparatingBuild) {
  struct Case {
    const char* name;
    int16_t scaleMode;
    bool xReduced, yReduced;
  };
  const Case cases[] = {{"cube scale", 0, false, false},
                        {"subset scale", 1, false, false},
                        {"horizontal range reduced", 0, true, false},
                        {"vertical range reduced", 1, false, true},
                        {"both ranges reduced", 0, true, true}};
  for (const Case& c : cases) {
    SetUp();
    useScaleMode(c.scaleMode);
    gCube.MeasureValues(6, 2) = std::nanf("");  // passes every test but a reduced range's
    gCube.MeasureValues(4, 2) = kMissingValue;
    gCube.MeasureRangeReduced(1) = c.xReduced ? 1 : 0;
    gCube.MeasureReducedMinimums(1) = 1.5f;
    gCube.MeasureReducedMaximums(1) = 12.5f;
    gCube.MeasureRangeReduced(2) = c.yReduced ? 1 : 0;
    gCube.MeasureReducedMinimums(2) = 2;
    gCube.MeasureReducedMaximums(2) = 6;
    m013BuildDataArrays(0, plotDataInputsOfView(measures));
    const std::vector<float> plain = plotDataBuildState();
    const std::vector<int32_t> plainPoints = points();
    useSeparatedValueCount(1);
    useSeparationValue(1, 2);  // "F", the Others shown
    m013BuildDataArrays(0, plotDataInputsOfView(measures));
    // Compared bit for bit: NaN is a value that equals nothing.
    const std::vector<float> separated = plotDataBuildState();
    ASSERT_EQ(plain.size(), separated.size()) << c.name;
    EXPECT_EQ(std::memcmp(plain.data(), separated.data(), plain.size() * sizeof(float)), 0) << c.name;
    EXPECT_EQ(plainPoints, points()) << c.name;
  }
  // The bounds themselves are inside a reduced range; NaN is in no range.
  SetUp();
  gCube.MeasureValues(6, 2) = std::nanf("");
  gCube.MeasureRangeReduced(1) = 1;
  gCube.MeasureReducedMinimums(1) = 1.5f;
  gCube.MeasureReducedMaximums(1) = 12.5f;
  m013BuildDataArrays(0, plotDataInputsOfView(measures));
  EXPECT_EQ(points(), (std::vector<int32_t>{1, 3}));
  gCube.MeasureRangeReduced(1) = 0;
  m013BuildDataArrays(0, plotDataInputsOfView(measures));
  EXPECT_EQ(points(), (std::vector<int32_t>{1, 3, 4, 6}));
  EXPECT_TRUE(std::isnan(gPlotYValues(4)));
  EXPECT_EQ(gPlotXValues(4), 30.0f);
}

TEST_F(PlotDataArrays, EqualWidthIntervalIncludesBothBounds) {
  gCube.Header.ZSpace.ZMeasure = 2;
  useZSliceMode(0);
  useZSliceCount(2);
  useCurrentZSlice(1);
  gZValueCount = 6;  // a table cut from values
  gZSliceLowerBounds(1) = 3;
  gZSliceUpperBounds(1) = 6;
  m013BuildDataArrays(1, plotDataInputsOfView(measures));
  EXPECT_EQ(points(), (std::vector<int32_t>{3, 4, 6}));
}

TEST_F(PlotDataArrays, BrushFlagsOfTheBrushSubsetWithinThePlotRange) {
  const int16_t heavy = addSubset(measurePredicate(1, 3), {"10"});  // 3, 4, 6
  const int16_t light = addSubset(measurePredicate(2, 2), {"5"});   // V < 5: 1..4
  gCube.Header.BrushSubset = heavy;
  m013BuildDataArrays(0, plotDataInputsOfView(measures));
  m012BuildBrushFlagArray(0, brushFlagInputsFor(measures.x, measures.y));
  std::vector<int16_t> flags;
  for (int32_t i = 1; i <= gActiveRecordCount; ++i) flags.push_back(gBrushFlags(i));
  EXPECT_EQ(flags, (std::vector<int16_t>{0, 0, 1, 1, 0, 1}));
  EXPECT_EQ(gBrushedPointXs.UBound(), 6);

  // Another active subset: only records in both are brushed, over its list.
  gCube.Header.ActiveSubset = light;
  evaluate(light);
  m012BuildBrushFlagArray(0, brushFlagInputsFor(measures.x, measures.y));
  flags.clear();
  for (int32_t i = 1; i <= gActiveRecordCount; ++i) flags.push_back(gBrushFlags(i));
  EXPECT_EQ(flags, (std::vector<int16_t>{0, 0, 1, 1}));
}

}  // namespace
