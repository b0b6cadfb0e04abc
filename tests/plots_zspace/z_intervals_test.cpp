// The Z interval table of both cuts, its texts and the records a same-count slice holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../subsets/subset_fixture.h"
#include "cube/measure_choices.h"
#include "plots/zspace/z_intervals.h"
#include "shell/sorting.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/subset_operations.h"
#include "workspaces/current_sv.h"
#include "zspace_fixture.h"

namespace {

struct Slice {
  float lower, upper;
  int32_t count;
};

void build(int16_t sameCount) {
  if (sameCount == 0) {
    m024BuildEqualWidthZIntervals();
  } else {
    m024LockedBuildSameCountZIntervals();
    m024SetSameCountZRange();
  }
  m036BuildSliceIntervals();
}

struct IntervalCase {
  const char* name;
  std::vector<float> zs;
  int16_t slices, sameCount, reversed;
  std::vector<Slice> table;
  std::vector<std::string> texts;  // empty: not checked
};

class ZIntervalTable : public testing::TestWithParam<IntervalCase> {};

TEST_P(ZIntervalTable, BoundsCountsAndTexts) {
  const IntervalCase& c = GetParam();
  installZCube(c.zs, c.slices, c.sameCount, c.reversed);
  build(c.sameCount);
  int32_t total = 0;
  for (int16_t s = 1; s <= c.slices; ++s) {
    const Slice& want = c.table[size_t(s - 1)];
    EXPECT_NEAR(gZSliceLowerBounds(s), want.lower, 0.005) << "slice " << s;
    EXPECT_NEAR(gZSliceUpperBounds(s), want.upper, 0.005) << "slice " << s;
    EXPECT_EQ(gZSliceRecordCounts(s), want.count) << "slice " << s;
    total += gZSliceRecordCounts(s);
  }
  EXPECT_EQ(total, gZValueCount);
  ASSERT_EQ(gSliceListCount, c.slices);
  for (size_t s = 0; s < c.texts.size(); ++s) EXPECT_EQ(gSliceTexts(int32_t(s + 1)), c.texts[s]) << s + 1;
}

// 18 to 42.2 in four slices of 6.05: values on each inner bound (24.05, 30.1 twice, 36.15), and
// values between them. Summed in single precision the bounds miss the values meant to lie on
// them (30.099998 upward, 30.100002 downward).
const std::vector<float> kBoundsOfSixPointZeroFive = {18, 24.05f, 30.1f, 29, 30.1f, 36.15f, 31, 42.2f};

// z1..z10 = 1..10 for the same-count cases.
const std::vector<float> kOneToTen = {3, 1, 4, 10, 5, 9, 2, 6, 8, 7};
const std::vector<float> kZeroToTen = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

INSTANTIATE_TEST_SUITE_P(
    Cuts, ZIntervalTable,
    testing::Values(
        IntervalCase{"EqualWidthUpward", {2, 3, 3, 7, 9}, 3, 0, 0,
                     {{2, 4.333f, 3}, {4.333f, 6.667f, 0}, {7, 9, 2}},
                     {"( 2.00 , 4.33 )", "( 4.33 , 6.67 )", "( 6.67 , 9.00 )"}},
        IntervalCase{"EqualWidthZeroToTenUpward", kZeroToTen, 2, 0, 0, {{0, 5, 6}, {6, 10, 5}}, {}},
        IntervalCase{"EqualWidthZeroToTenDownward", kZeroToTen, 2, 0, 1, {{5, 10, 6}, {0, 4, 5}},
                     {"( 10.0 , 5.00 )", "( 5.00 , 0 )"}},
        IntervalCase{"EqualWidthBoundaryValueInBothTests", {0, 5, 10}, 4, 0, 0,
                     {{0, 2.5f, 1}, {2.5f, 5, 1}, {5, 7.5f, 0}, {7.5f, 10, 1}}, {}},
        IntervalCase{"EqualWidthDownwardEmptyMiddle", {9, 0, 10, 1, 8}, 3, 0, 1,
                     {{6.667f, 10, 3}, {3.333f, 6.667f, 0}, {0, 1, 2}}, {}},
        IntervalCase{"EqualWidthAllEqual", {4, 4, 4}, 3, 0, 0, {{4, 4, 3}, {4, 4, 0}, {4, 4, 0}}, {}},
        // A value on a shared bound is the slice's built first: the lower one upward.
        IntervalCase{"EqualWidthValuesOnBoundsOfSixPointZeroFiveUpward", kBoundsOfSixPointZeroFive, 4, 0, 0,
                     {{18, 24.05f, 2}, {29, 30.1f, 3}, {31, 36.15f, 2}, {36.15f, 42.2f, 1}},
                     {"( 18.0 , 24.1 )", "( 24.1 , 30.1 )", "( 30.1 , 36.2 )", "( 36.2 , 42.2 )"}},
        IntervalCase{"EqualWidthValuesOnBoundsOfSixPointZeroFiveDownward", kBoundsOfSixPointZeroFive, 4, 0, 1,
                     {{36.15f, 42.2f, 2}, {30.1f, 31, 3}, {24.05f, 29, 2}, {18, 24.05f, 1}}, {}},
        IntervalCase{"SameCountUpward", kOneToTen, 3, 1, 0, {{1, 4, 4}, {5, 7, 3}, {7, 10, 3}}, {}},
        IntervalCase{"SameCountDownward", kOneToTen, 3, 1, 1, {{7, 10, 4}, {4, 6, 3}, {1, 3, 3}},
                     {"( 10.0 , 7.00 )", "( 6.00 , 4.00 )", "( 3.00 , 1.00 )"}},
        IntervalCase{"SameCountFewerValuesThanSlices", {8, 2}, 4, 1, 0,
                     {{2, 2, 1}, {8, 8, 1}, {8, 8, 0}, {8, 8, 0}}, {}},
        IntervalCase{"SameCountReversedTies", {5, 1, 4, 1, 3}, 2, 1, 1, {{3, 5, 3}, {1, 1, 2}},
                     {"( 5.00 , 3.00 )", "( 1.00 , 1.00 )"}},
        IntervalCase{"EqualWidthOneSliceReversedReadsUpward", {1, 4, 2}, 1, 0, 1, {{1, 4, 3}},
                     {"( 1.00 , 4.00 )"}},
        IntervalCase{"SameCountOneSliceReversedReadsDownward", {1, 4, 2}, 1, 1, 1, {{1, 4, 3}},
                     {"( 4.00 , 1.00 )"}},
        // No Z value: no slice to name.
        IntervalCase{"EqualWidthNoValue", {kMissingValue, kInvalidValue}, 3, 0, 0,
                     {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {"", "", ""}},
        IntervalCase{"SameCountNoValue", {kMissingValue}, 2, 1, 1, {{0, 0, 0}, {0, 0, 0}}, {"", ""}}),
    [](const testing::TestParamInfo<IntervalCase>& i) { return std::string(i.param.name); });

// Equal Z values end up in the heap sort's own order, so that a slice's records are the same
// whichever sort placed them.
TEST(ZIntervals, PairSortGivesTheHeapSortsOrder) {
  for (int32_t n : {0, 1, 2, 3, 10, 1001, 20000}) {
    VbArray<float> a(1, std::max(n, 1)), b(1, std::max(n, 1));
    VbArray<int32_t> ra(1, std::max(n, 1)), rb(1, std::max(n, 1));
    for (int32_t i = 1; i <= n; ++i) {
      a(i) = b(i) = float((i * 7919) % 13);  // many ties
      ra(i) = rb(i) = i;
    }
    m035SortSingleLongArrays(n, a, ra);
    sortZValuesWithRecords(n, b, rb);
    ASSERT_EQ(a, b) << n;
    ASSERT_EQ(ra, rb) << n;
  }
}

TEST(ZIntervals, NoValueLeavesARangeOfZero) {
  for (int16_t sameCount : {0, 1}) {
    installZCube({kMissingValue, kMissingValue}, 2, sameCount, 0);
    gZRangeStart = gZRangeEnd = gZRangeWidth = 77;
    build(sameCount);
    EXPECT_EQ(gZValueCount, 0) << sameCount;
    EXPECT_EQ(gZRangeStart, 0) << sameCount;
    EXPECT_EQ(gZRangeEnd, 0) << sameCount;
    EXPECT_EQ(gZRangeWidth, 0) << sameCount;
  }
}

TEST(ZIntervals, ReducedRangeClipsTheCutAndItsValues) {
  installZCube({0, 1, 2, 3, 4, 5, 6, 7, 8}, 2, 0, 0);
  gCube.MeasureRangeReduced(3) = 1;
  gCube.MeasureReducedMinimums(3) = 2;
  gCube.MeasureReducedMaximums(3) = 6;
  m024BuildEqualWidthZIntervals();
  EXPECT_EQ(gZValueCount, 5);
  EXPECT_EQ(gZRangeStart, 2);
  EXPECT_EQ(gZRangeEnd, 6);
  EXPECT_EQ(gZSliceRecordCounts(1) + gZSliceRecordCounts(2), 5);
}

TEST(ZIntervals, SameCountReversedRangeRunsFromTopToBottom) {
  installZCube({5, 1, 4, 1, 3}, 2, 1, 1);
  build(1);
  EXPECT_EQ(gZRangeStart, 5);
  EXPECT_EQ(gZRangeEnd, 1);
  EXPECT_EQ(gZRangeWidth, 4);
}

// Same count, Z reversed, records 1-5 with Z 5, 1, 4, 1, 3, K = 2: slice 1 holds records 1, 3
// and 5, slice 2 records 2 and 4, whichever way the heap sort ordered the tied values.
TEST(ZIntervals, SameCountSliceMembersInDataArraysAndBrushFlags) {
  installZCube({5, 1, 4, 1, 3}, 2, 1, 1);
  build(1);
  setCurrentSV(SV::ZSpaceExploration);
  gXYPlaneScope = 0;
  const PlotMeasures measures{1, 2};
  useScaleMode(0);
  useSeparatedValueCount(0);
  gCube.Header.SeparationShow.ShowSoloOption = 1;
  gCube.Header.BrushSubset = 0;
  gCube.Header.ActiveSubset = 1;
  const int16_t brushAll = addSubset(xRegion(1, 0, 100));
  const std::vector<std::vector<int32_t>> want = {{1, 3, 5}, {2, 4}};
  for (int16_t s = 1; s <= 2; ++s) {
    useCurrentZSlice(s);
    int32_t first = 0, last = 0;
    zSliceSortedPositions(s, first, last);
    std::vector<int32_t> members;
    for (int32_t p = first; p <= last; ++p) members.push_back(gZSortedRecords(p));
    std::sort(members.begin(), members.end());
    EXPECT_EQ(members, want[size_t(s - 1)]) << "slice " << s;

    m013BuildDataArrays(1, plotDataInputsOfView(measures));
    std::vector<int32_t> points;
    for (int32_t i = 1; i <= gPlotPointCount; ++i) points.push_back(gPlotRecordNumbers(i));
    std::sort(points.begin(), points.end());
    EXPECT_EQ(points, want[size_t(s - 1)]) << "data arrays, slice " << s;

    // A brush subset of every record: the slice filter alone decides the flags.
    gCube.Header.BrushSubset = brushAll;
    BrushFlagInputs inSlice = brushFlagInputsWithoutSolo(measures.x, measures.y);
    inSlice.currentZSliceOnly = true;
    m012BuildBrushFlagArray(0, inSlice);
    std::vector<int32_t> brushed;
    for (int32_t i = 1; i <= gActiveRecordCount; ++i)
      if (gBrushFlags(i) == 1) brushed.push_back(gActiveRecordNumbers(i));
    EXPECT_EQ(brushed, want[size_t(s - 1)]) << "brush flags, slice " << s;
  }
}

// The records each slice's filter takes, by the rule written out: same-count slices their
// positions in the sorted records; equal-width slices a data value within the slice's bounds and
// beyond the cut before it (the far bound of the slice built before), which counts a value on a
// shared bound in the slice built first.
std::vector<int32_t> sliceRecordsByTheRule(const std::vector<float>& zs, int16_t s, int16_t slices,
                                           int16_t sameCount) {
  std::vector<int32_t> out;
  if (s < 1 || s > slices || gZValueCount == 0) return out;
  if (sameCount == 1) {
    int32_t first = 0, last = 0;
    zSliceSortedPositions(s, first, last);
    for (int32_t p = first; p <= last; ++p) out.push_back(gZSortedRecords(p));
    std::sort(out.begin(), out.end());
    return out;
  }
  const bool upward = gZReversed != 1;
  for (size_t i = 0; i < zs.size(); ++i) {
    const float z = zs[i];
    bool in = isDataValue(z) && gZSliceLowerBounds(s) <= z && z <= gZSliceUpperBounds(s);
    if (in && s >= 2) in = upward ? z > gZSliceUpperBounds(s - 1) : z < gZSliceLowerBounds(s - 1);
    if (in) out.push_back(int32_t(i + 1));
  }
  return out;
}

struct SliceFilterCase {
  const char* name;
  std::vector<float> zs;
  int16_t slices, sameCount, reversed;
  float reducedLow = 0, reducedHigh = 0;  // a reduced Z range when low < high
};

class ZSliceFilter : public testing::TestWithParam<SliceFilterCase> {};

// The data arrays (the slice array's cells and the X-Y plane), the brush flags of a slice and
// the filter itself take, for every slice and for the slices beside the table, exactly the
// records of the rule, and together the records the table counts.
TEST_P(ZSliceFilter, EverySliceTakesTheRecordsOfTheRule) {
  const SliceFilterCase& c = GetParam();
  installZCube(c.zs, c.slices, c.sameCount, c.reversed);
  if (c.reducedLow < c.reducedHigh) {
    gCube.MeasureRangeReduced(3) = 1;
    gCube.MeasureReducedMinimums(3) = c.reducedLow;
    gCube.MeasureReducedMaximums(3) = c.reducedHigh;
  }
  build(c.sameCount);
  setCurrentSV(SV::ZSpaceExploration);
  gXYPlaneScope = 0;
  const PlotMeasures measures{1, 2};
  useScaleMode(0);
  useSeparatedValueCount(0);
  gCube.Header.SeparationShow.ShowSoloOption = 1;
  gCube.Header.BrushSubset = 0;
  gCube.Header.ActiveSubset = 1;
  const int16_t brushAll = addSubset(xRegion(1, -1, 1e6f));
  int32_t taken = 0;
  for (int16_t s = 0; s <= c.slices + 1; ++s) {
    SCOPED_TRACE("slice " + std::to_string(s));
    const std::vector<int32_t> want = sliceRecordsByTheRule(c.zs, s, c.slices, c.sameCount);
    if (s >= 1 && s <= c.slices) {
      EXPECT_EQ(int32_t(want.size()), gZSliceRecordCounts(s)) << "the table's count";
      taken += int32_t(want.size());
    }

    const ZSliceMembers filter(s);
    std::vector<int32_t> held;
    for (size_t i = 0; i < c.zs.size(); ++i)
      if (filter.holds(int32_t(i + 1), c.zs[i])) held.push_back(int32_t(i + 1));
    EXPECT_EQ(held, want) << "the filter";

    useCurrentZSlice(s);
    gCube.Header.BrushSubset = 0;
    m013BuildDataArrays(1, plotDataInputsOfView(measures));
    std::vector<int32_t> points;
    for (int32_t i = 1; i <= gPlotPointCount; ++i) points.push_back(gPlotRecordNumbers(i));
    std::sort(points.begin(), points.end());
    EXPECT_EQ(points, want) << "the data arrays";

    gCube.Header.BrushSubset = brushAll;
    BrushFlagInputs inSlice = brushFlagInputsWithoutSolo(measures.x, measures.y);
    inSlice.currentZSliceOnly = true;
    m012BuildBrushFlagArray(0, inSlice);
    std::vector<int32_t> brushed;
    for (int32_t i = 1; i <= gActiveRecordCount; ++i)
      if (gBrushFlags(i) == 1) brushed.push_back(gActiveRecordNumbers(i));
    EXPECT_EQ(brushed, want) << "the brush flags";
  }
  EXPECT_EQ(taken, gZValueCount) << "every counted value in one slice";
}

constexpr float kHuge = std::numeric_limits<float>::max();
// 0 to 10 in steps of 2.5, each a bound of four equal-width slices, among marks.
const std::vector<float> kOnTheBounds = {5, kMissingValue, 0, 2.5f, 10, kInvalidValue, 7.5f, 5, 0, 10};

INSTANTIATE_TEST_SUITE_P(
    Modes, ZSliceFilter,
    testing::Values(
        SliceFilterCase{"EqualWidthUpwardValuesOnSharedBounds", kOnTheBounds, 4, 0, 0},
        SliceFilterCase{"EqualWidthDownwardValuesOnSharedBounds", kOnTheBounds, 4, 0, 1},
        SliceFilterCase{"EqualWidthOneSlice", kOnTheBounds, 1, 0, 0},
        // The empty third slice keeps the cut at 5 as its bound.
        SliceFilterCase{"EqualWidthValueOnTheCutBeforeAnEmptySlice", {0, 5, 10, 5}, 4, 0, 0},
        SliceFilterCase{"EqualWidthDownwardEmptyMiddle", {9, 0, 10, 1, 8, kMissingValue}, 3, 0, 1},
        SliceFilterCase{"EqualWidthOneValue", {7.5f, 7.5f, kInvalidValue, 7.5f}, 3, 0, 0},
        SliceFilterCase{"EqualWidthOneValueDownward", {7.5f, kMissingValue, 7.5f}, 3, 0, 1},
        // Cuts that fall behind one another: the range runs backwards.
        SliceFilterCase{"EqualWidthReducedRangeOutsideTheValues", {0, 1, 2, 3, 4, 5, 6, 7, 8}, 3, 0, 0, 6, 7},
        SliceFilterCase{"EqualWidthReducedRange", {0, 1, 2, 3, 4, 5, 6, 7, 8}, 2, 0, 0, 2, 6},
        // Values beyond the marks at the ends of the single range: the slices' ranges reach the
        // marks, which stay out.
        SliceFilterCase{"EqualWidthMarksWithinTheRange",
                        {-kHuge, kMissingValue, 0, kInvalidValue, kHuge, 1}, 2, 0, 0},
        SliceFilterCase{"EqualWidthMarksWithinTheRangeDownward",
                        {-kHuge, kMissingValue, 0, kInvalidValue, kHuge, 1}, 3, 0, 1},
        SliceFilterCase{"EqualWidthNoValue", {kMissingValue, kInvalidValue}, 3, 0, 0},
        SliceFilterCase{"EqualWidthValuesOnBoundsOfSixPointZeroFiveUpward", kBoundsOfSixPointZeroFive, 4, 0, 0},
        SliceFilterCase{"EqualWidthValuesOnBoundsOfSixPointZeroFiveDownward", kBoundsOfSixPointZeroFive, 4, 0, 1},
        SliceFilterCase{"SameCountUpwardTiesOnTheBounds", kOnTheBounds, 4, 1, 0},
        SliceFilterCase{"SameCountDownwardTiesOnTheBounds", kOnTheBounds, 3, 1, 1},
        SliceFilterCase{"SameCountNoValue", {kMissingValue}, 2, 1, 0}),
    [](const testing::TestParamInfo<SliceFilterCase>& i) { return std::string(i.param.name); });

TEST(ZIntervals, SameCountUpwardSlicesFollowTheSummedCounts) {
  // Counts 4, 3, 3: slice 2 begins after the four of slice 1, not at (s-1) x 3.
  installZCube(kOneToTen, 3, 1, 0);
  build(1);
  int32_t first = 0, last = 0;
  zSliceSortedPositions(2, first, last);
  EXPECT_EQ(first, 5);
  EXPECT_EQ(last, 7);
  zSliceSortedPositions(3, first, last);
  EXPECT_EQ(first, 8);
  EXPECT_EQ(last, 10);
  zSliceSortedPositions(4, first, last);  // no such slice
  EXPECT_GT(first, last);
}

}  // namespace
