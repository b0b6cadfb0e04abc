// The univariate values of the quantile plots: collecting, statistics, plotting positions,
// octiles and the octile bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "plots/quantile/univariate_data.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "univariate_fixture.h"
#include "../support/test_bytes.h"

namespace {

struct OctileRow {
  const char* name;
  std::vector<float> values;
  float octiles[7];             // 1/8 .. 7/8
  int32_t lowerIndex, upperIndex;
  int32_t bands[8][2];          // first, last index of each band
};

void buildAll(const std::vector<float>& values) {
  makeUnivariateCube(values);
  gCancelRequested = 0;
  m014BuildQuantileData(quantileMeasureInUse());
  m014ComputeQuantileData();
  m014ComputeOctiles();
}

const OctileRow kOctileRows[] = {
    {"ThreeValues", {300, 100, 200}, {100, 125, 162.5f, 200, 237.5f, 275, 300}, 2, 3,
     {{1, 0}, {1, 1}, {2, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}, {4, 3}}},
    {"FourValues", {4, 3, 2, 1}, {1, 1.5f, 2, 2.5f, 3, 3.5f, 4}, 2, 4,
     {{1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}, {4, 3}, {4, 4}}},
    {"EightValues", oneTo(8), {1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f, 7.5f}, 3, 7,
     {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}}},
    {"TenValues", oneTo(10), {1.75f, 3, 4.25f, 5.5f, 6.75f, 8, 9.25f}, 3, 8,
     {{1, 1}, {2, 2}, {3, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 9}, {10, 10}}},
    {"EqualValues", {7, 7, 7, 7, 7, 7}, {7, 7, 7, 7, 7, 7, 7}, 2, 5,
     {{1, 1}, {2, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {5, 5}, {6, 6}}},
};

class Octiles : public testing::TestWithParam<OctileRow> {};

TEST_P(Octiles, ValuesQuartileIndexesAndBands) {
  const OctileRow& row = GetParam();
  buildAll(row.values);
  const float got[7] = {gUnivariateOctile1, gUnivariateLowerQuartile, gUnivariateOctile3, gUnivariateMedian,
                        gUnivariateOctile5, gUnivariateUpperQuartile, gUnivariateOctile7};
  for (int k = 0; k < 7; ++k) EXPECT_FLOAT_EQ(got[k], row.octiles[k]) << "octile " << k + 1;
  EXPECT_EQ(gLowerQuartileIndex, row.lowerIndex);
  EXPECT_EQ(gUpperQuartileIndex, row.upperIndex);
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(gOctileFirstIndex(k), row.bands[k - 1][0]) << "band " << k;
    EXPECT_EQ(gOctileLastIndex(k), row.bands[k - 1][1]) << "band " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Octiles, testing::ValuesIn(kOctileRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnivariateData, TenValuesStatistics) {
  buildAll({10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
  EXPECT_EQ(gUnivariateValueCount, 10);
  EXPECT_FLOAT_EQ(gUnivariateValues(1), 1);
  EXPECT_FLOAT_EQ(gUnivariateValues(10), 10);
  EXPECT_FLOAT_EQ(gUnivariateMean, 5.5f);
  EXPECT_NEAR(gUnivariateStdDev, 2.8723f, 1e-4);
  EXPECT_FLOAT_EQ(gUnivariateRange, 9);
  EXPECT_FLOAT_EQ(quantileFraction(1, gQuantileCount), 0.05f);
}

TEST(UnivariateData, OneAndTwoValuesLeaveTheBandsAlone) {
  buildAll(oneTo(10));
  buildAll({5});
  EXPECT_FLOAT_EQ(gUnivariateMedian, 5);
  EXPECT_FLOAT_EQ(gUnivariateRange, 0);
  EXPECT_EQ(gOctileLastIndex(3), 4);  // still the ten values' bands
  buildAll({3, 1});
  EXPECT_FLOAT_EQ(gUnivariateLowerQuartile, 1);
  EXPECT_EQ(gLowerQuartileIndex, 1);
  EXPECT_FLOAT_EQ(gUnivariateUpperQuartile, 3);
  EXPECT_EQ(gUpperQuartileIndex, 2);
  EXPECT_FLOAT_EQ(gUnivariateMedian, 2);
}

// Millions of equal values: a running sum in single precision gave a mean of 1017 and an SD of 16.
TEST(UnivariateData, LongSumKeepsTheMean) {
  makeUnivariateCube(std::vector<float>(2000000, 1000.7f));
  gCancelRequested = 0;
  m014BuildQuantileData(quantileMeasureInUse());
  EXPECT_EQ(gUnivariateValueCount, 2000000);
  EXPECT_FLOAT_EQ(gUnivariateMean, 1000.7f);
  EXPECT_FLOAT_EQ(gUnivariateStdDev, 0);
}

TEST(UnivariateData, MissingInvalidAndMagnifiedValuesAreDropped) {
  makeUnivariateCube({-3.4e38f, 9.99f, 10, 15, 20, 20.01f, 3.4e38f});
  gCube.MeasureRangeReduced(1) = 1;
  gCube.MeasureReducedMinimums(1) = 10;
  gCube.MeasureReducedMaximums(1) = 20;
  gCancelRequested = 0;
  m014BuildQuantileData(quantileMeasureInUse());
  ASSERT_EQ(gUnivariateValueCount, 3);
  EXPECT_FLOAT_EQ(gUnivariateMin, 10);
  EXPECT_FLOAT_EQ(gUnivariateMax, 20);
  // The Functions SV shows every valid value of a magnified measure.
  setCurrentSV(SV::Functions);
  m014BuildQuantileData(quantileMeasureInUse());
  EXPECT_EQ(gUnivariateValueCount, 5);
}

TEST(UnivariateData, EmptySubsetKeepsTheStatistics) {
  buildAll(oneTo(4));
  makeUnivariateCube({});
  m014BuildQuantileData(quantileMeasureInUse());
  EXPECT_EQ(gUnivariateValueCount, 0);
  EXPECT_FLOAT_EQ(gUnivariateMax, 4);
}

// Esc while collecting: the partial values stay unsorted and the statistics untouched.
TEST(UnivariateData, CancelWhileCollectingSkipsTheSort) {
  buildAll(oneTo(3));
  std::vector<float> values;
  for (int i = 3000; i >= 1; --i) values.push_back(float(i));
  makeUnivariateCube(values);
  int events = 0;
  setProcessingPanelSink({[](int, const std::string&) {}, [&] {
                            if (++events == 1) gCancelRequested = 1;
                          }});
  gCancelRequested = 0;
  m014BuildQuantileData(quantileMeasureInUse());
  clearProcessingPanelSink();
  EXPECT_EQ(gUnivariateValueCount, 1000);
  EXPECT_FLOAT_EQ(gUnivariateValues(1), 3000);  // not sorted
  EXPECT_FLOAT_EQ(gUnivariateMax, 3);
  gCancelRequested = 0;
}

}  // namespace

namespace {
// Many values are sorted by their bits, also where all keys share a digit and its pass is left
// out; whoever watches the sort sees every value once, in the sorted order.
struct LongSortRow {
  const char* name;
  std::vector<float> (*make)();
};

// count values from a seeded linear congruential sequence: valueOf(state) after each step.
template <typename ValueOf>
std::vector<float> seededValues(int count, uint32_t seed, ValueOf valueOf) {
  std::vector<float> values;
  values.reserve(size_t(count));
  for (int i = 0; i < count; ++i) {
    seed = seed * 1664525u + 1013904223u;
    values.push_back(valueOf(seed));
  }
  return values;
}

std::vector<float> longSortWideRange() {
  // Negatives, zero, tiny and huge numbers.
  std::vector<float> values = seededValues(200000, 7, [](uint32_t seed) {
    const float magnitude = float(seed >> 8) / 1024.0f;
    return (seed & 1) ? -magnitude : magnitude;
  });
  values.insert(values.end(), {0.0f, -1e-30f, 1e-30f, 3e38f, -3e38f, -0.5f, 0.5f});
  return values;
}

std::vector<float> longSortOneTopDigit() {
  // Values in [1, 1.5): the top digit of every key is the same.
  return seededValues(100000, 3, [](uint32_t seed) { return 1.0f + float(seed >> 10) / float(1u << 23); });
}

std::vector<float> longSortFewMiddleDigits() {
  // Values in [1, 1.0078): one top digit, 64 middle digits, any low digit.
  return seededValues(100000, 5, [](uint32_t seed) {
    return 1.0f + std::ldexp(float((seed >> 20) % 64), -13) + std::ldexp(float((seed >> 8) % 1024), -23);
  });
}

std::vector<float> longSortOnlyTopDigits() {
  // Powers of two: the two lower digits are the same in every key.
  std::vector<float> values;
  for (int i = 0; i < 100000; ++i) values.push_back(std::ldexp(1.0f, (i * 7919) % 200 - 100));
  return values;
}

std::vector<float> longSortAllEqual() { return std::vector<float>(70000, 2.5f); }

const LongSortRow kLongSortRows[] = {{"WideRange", longSortWideRange},
                                     {"OneTopDigit", longSortOneTopDigit},
                                     {"FewMiddleDigits", longSortFewMiddleDigits},
                                     {"OnlyTopDigits", longSortOnlyTopDigits},
                                     {"AllEqual", longSortAllEqual}};

class LongSort : public testing::TestWithParam<LongSortRow> {};

TEST_P(LongSort, OrdersLikeComparison) {
  std::vector<float> values = GetParam().make();
  std::vector<float> expected = values;
  std::sort(expected.begin(), expected.end());
  std::vector<float> seen;
  sortUnivariateValues(values.data(), int32_t(values.size()),
                       [&](const float* begin, const float* end) { seen.insert(seen.end(), begin, end); });
  EXPECT_EQ(values, expected);
  EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, LongSort, testing::ValuesIn(kLongSortRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The median by selection reads as the middle of the sorted values does, to the bit: odd and
// even counts, ties across the middle, signed zeros and infinities there, and NaN among many
// values (where the sort orders by bits, NaN of either sign at the ends).
struct SelectedMedianRow {
  const char* name;
  std::vector<float> (*make)();
};

std::vector<float> withNaNs(std::vector<float> values) {
  for (size_t i = 0; i < values.size(); i += 97) values[i] = std::nanf("");
  for (size_t i = 50; i < values.size(); i += 301) values[i] = -std::nanf("");
  return values;
}

const SelectedMedianRow kSelectedMedianRows[] = {
    {"OneValue", [] { return std::vector<float>{4.5f}; }},
    {"TwoValues", [] { return std::vector<float>{9, -3}; }},
    {"OddCount", [] { return std::vector<float>{5, 1, 4, 2, 3}; }},
    {"EvenCountMeanOfMiddlePair", [] { return std::vector<float>{8, 1, 6, 3, 2, 7}; }},
    {"TiesAcrossTheMiddle", [] { return std::vector<float>{2, 2, 9, 2, 1, 2, 2, 0}; }},
    {"SignedZerosInTheMiddle", [] { return std::vector<float>{0.0f, -0.0f, -5, 5, -0.0f, 0.0f}; }},
    {"NegativeZeroBelowPositive", [] { return std::vector<float>{-0.0f, 0.0f, -0.0f, 3}; }},
    {"InfinitiesAtTheMiddle",
     [] { return std::vector<float>{INFINITY, -INFINITY, INFINITY, -INFINITY, 1, INFINITY}; }},
    {"LargestSinglesOverflowTheMean", [] { return std::vector<float>{3.4e38f, 3.4e38f, 3.3e38f, 3.4e38f}; }},
    {"ManyValuesEvenCount",
     [] {
       std::vector<float> v = longSortWideRange();
       v.push_back(0.25f);
       return v;
     }},
    {"ManyValuesOddCount",
     [] {
       std::vector<float> v = longSortFewMiddleDigits();
       v.push_back(1.0f);
       return v;
     }},
    {"ManyValuesInOneTopDigit", [] { return longSortOneTopDigit(); }},
    {"MiddlePairFarApart",
     [] {
       std::vector<float> v(70000, -2.5f);
       std::fill(v.begin() + 35000, v.end(), 1e30f);
       return v;
     }},
    {"ManyValuesWithNaNs", [] { return withNaNs(longSortWideRange()); }},
    {"ManyValuesMostlyNaN",
     [] {
       std::vector<float> v = seededValues(70001, 9, [](uint32_t seed) {
         return seed % 3 == 0 ? float(seed >> 9) : ((seed & 4) ? std::nanf("") : -std::nanf(""));
       });
       return v;
     }},
};

class SelectedMedian : public testing::TestWithParam<SelectedMedianRow> {};


// The order of the long sort, for any count: by the bits, negatives turned round, so -0 sorts
// below +0 and NaN has a place (a comparison sort of a few values leaves both undecided).
void sortByBits(std::vector<float>& values) {
  const auto key = [](float v) {
    const uint32_t bits = bitsOf(v);
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
  };
  std::sort(values.begin(), values.end(), [&](float a, float b) { return key(a) < key(b); });
}

TEST_P(SelectedMedian, SelectionReadsAsTheSortedMiddle) {
  std::vector<float> values = GetParam().make();
  const int32_t n = int32_t(values.size());
  std::vector<float> sorted = values;
  sortByBits(sorted);
  if (n >= 65536) {
    // Many values take the long sort, which the histogram's median once read.
    std::vector<float> longSorted = values;
    sortUnivariateValues(longSorted.data(), n);
    ASSERT_EQ(0, std::memcmp(longSorted.data(), sorted.data(), sizeof(float) * size_t(n)));
  }
  const float expected = n % 2 == 0 ? (sorted[size_t(n / 2 - 1)] + sorted[size_t(n / 2)]) / 2 : sorted[size_t(n / 2)];
  const std::vector<float> before = values;
  EXPECT_EQ(bitsOf(univariateMedian(values.data(), n)), bitsOf(expected));
  // The values are read, not moved.
  EXPECT_EQ(0, std::memcmp(values.data(), before.data(), sizeof(float) * size_t(n)));
}

INSTANTIATE_TEST_SUITE_P(Table, SelectedMedian, testing::ValuesIn(kSelectedMedianRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Millions of values are sorted with the event loop run between blocks, and the blocks join up:
// the order is that of one pass, and the octile bands found by halving are those of a full read.
TEST(UnivariateData, MillionsOfValuesLetEventsThroughAndComeOutAsInOnePass) {
  const int32_t n = 1'500'000;
  std::vector<float> values = seededValues(n, 11, [](uint32_t seed) { return float(int32_t(seed >> 4) - (1 << 27)) / 64.0f; });
  std::vector<float> expected = values;
  std::sort(expected.begin(), expected.end());
  static int runs = 0;
  runs = 0;
  setProcessingPanelSink({[](int, const std::string&) {}, [] { ++runs; }});
  sortUnivariateValues(values.data(), n);
  const int sortRuns = runs;
  EXPECT_EQ(values, expected);
  clearProcessingPanelSink();
  // At least one run per million values (or part of a million) in each of the sort's four
  // sweeps over all of them.
  EXPECT_GE(sortRuns, 4 * 2);

  gUnivariateValues.ReDim(1, n);
  std::copy(values.begin(), values.end(), gUnivariateValues.data());
  gUnivariateValueCount = n;
  m014ComputeQuantileData();
  m014ComputeOctiles();
  ASSERT_EQ(gQuantileCount, n);
  // Each octile band starts at the first plotting position at or past its fraction, as a
  // reading of every position finds it.
  int32_t i = 1;
  for (int32_t k = 1; k <= 7; ++k) {
    while (i <= n && quantileFraction(i, n) < float(k) / 8.0f) ++i;
    EXPECT_EQ(gOctileFirstIndex(k + 1), i) << "band " << k + 1;
    EXPECT_EQ(gOctileLastIndex(k), i - 1) << "band " << k;
  }
  releaseUnivariateArrays();
}
}  // namespace

namespace {

// Records in three labels, one label held by two value numbers; some values missing or invalid,
// some records without a value.
void makeSeparatedCube() {
  std::vector<float> values;
  for (int r = 1; r <= 40; ++r) values.push_back(r % 7 == 0 ? -3.4e38f : (r % 11 == 0 ? 3.4e38f : float(r * 3 % 17)));
  makeUnivariateCube(values);
  gCube.Header.DimensionCount = 1;
  gCube.DimensionValueCounts.ReDim(1, 1);
  gCube.DimensionValueCounts(1) = 4;
  gCube.ValueLabels.ReDim(1, 4, 1, 1);
  const char* labels[4] = {"North", "South", "North", "East"};
  for (int v = 1; v <= 4; ++v) gCube.ValueLabels(v, 1) = labels[v - 1];
  gCube.RecordValueNumbers.ReDim(1, 40, 1, 1);
  for (int r = 1; r <= 40; ++r) gCube.RecordValueNumbers(r, 1) = r % 9 == 0 ? 0 : (r % 13 == 0 ? -1 : r % 4 + 1);
  gCube.Header.QuantileArrays.UniArrayDimension = 1;
  setCurrentSV(SV::QuantileSeparationArray);
}

std::vector<float> builtCell(int32_t cellValue) {
  gUnivariateCellValue = cellValue;
  int16_t measure = 1;
  m014BuildQuantileData(measure);
  return std::vector<float>(gUnivariateValues.data(), gUnivariateValues.data() + gUnivariateValueCount);
}

TEST(UnivariateData, GatheredCellsHoldWhatTheRecordsGive) {
  makeSeparatedCube();
  const std::vector<float> north = builtCell(1), south = builtCell(2), north3 = builtCell(3), east = builtCell(4);
  EXPECT_EQ(north, north3) << "equal labels make one cell";
  EXPECT_FALSE(south.empty());
  {
    UnivariateCellGather gather(1, false);
    EXPECT_TRUE(gather.serves(1, false));
    EXPECT_FALSE(gather.serves(1, true)) << "another range is not served";
    EXPECT_EQ(builtCell(1), north);
    EXPECT_EQ(builtCell(2), south);
    EXPECT_EQ(builtCell(4), east);
    EXPECT_EQ(gather.valuesOf(3).size(), gather.valuesOf(1).size());
    EXPECT_TRUE(gather.valuesOf(9).empty()) << "a value the dimension lacks has none";
  }
  gCube.MeasureValues(2, 1) = 99;  // the gather is gone: the records are read again
  EXPECT_NE(builtCell(1), north);
  setCurrentSV(SV::SingleQuantilePlot);
}

}  // namespace
