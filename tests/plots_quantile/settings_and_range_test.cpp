// The univariate settings read from a cube header, and W104's value list, bound lines, pads and
// typed bounds.
#include <gtest/gtest.h>

#include <vector>

#include "cube/cube_header_record.h"
#include "cube/measure_choices.h"
#include "plots/quantile/quantile_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/univariate_data.h"
#include "plots/quantile/univariate_range.h"
#include "shell/processing_codes.h"
#include "univariate_fixture.h"

namespace {

// Stored values outside their ranges would index the plots' arrays: (stored) -> (used).
struct StoredSettingsRow {
  const char* name;
  // The first five numbers go into the header and the four after them are what must come back.
  // With local 0 the local measure is ignored and the base measure, 2 in this test, is used.
  int16_t local, localMeasure, barOption, symbolType, symbolSize;
  int16_t measure, usedBarOption, usedType, usedSize;
};
// A local measure outside 1 to 3 goes to the nearer end: 0 becomes 1 and 9 becomes 3. The other
// settings fall back to one fixed value instead, so bar options 6 and -1 both become 5, symbol
// type 7 becomes 0 and size 9 becomes 2.
const StoredSettingsRow kStoredSettingsRows[] = {
    {"Sound", 1, 2, 3, 1, 1, 2, 3, 1, 1},
    {"LocalMeasureZero", 1, 0, 5, 0, 2, 1, 5, 0, 2},
    {"LocalMeasureAboveTheCube", 1, 9, 5, 0, 2, 3, 5, 0, 2},
    {"BarOptionOutside", 0, 9, 6, 0, 2, 2, 5, 0, 2},
    {"BarOptionNegative", 0, 9, -1, 0, 2, 2, 5, 0, 2},
    {"SymbolOutside", 0, 1, 0, 7, 9, 2, 0, 0, 2},
};

class StoredSettings : public testing::TestWithParam<StoredSettingsRow> {};

TEST_P(StoredSettings, AreReadAsUsableOnes) {
  const StoredSettingsRow& row = GetParam();
  makeUnivariateCube({1, 2, 3});
  gCube.Header.MeasureCount = 3;
  gCube.Header.Choices.BaseMeasure = 2;
  CubeHeaderRecord& h = gCube.Header;
  h.Quantile.QuantileLocalMeasure = row.local;
  h.Quantile.QuantileMeasure = row.localMeasure;
  h.Quantile.BarWidthOption = row.barOption;
  h.Quantile.UnivariateSymbolType = row.symbolType;
  h.Quantile.UnivariateSymbolSize = row.symbolSize;
  // The copy has to follow the header writes, because the checks below read the settings through
  // it.
  m014CopyQuantileSettings(h);
  EXPECT_EQ(quantileMeasureInUse(), row.measure);
  EXPECT_EQ(quantileSettings().BarWidthOption, row.usedBarOption);
  // Each option step adds four pixels: option 0 gives 4 and option 5 gives 24.
  EXPECT_FLOAT_EQ(gBarWidthPixels, 4.0f * (row.usedBarOption + 1));
  EXPECT_EQ(quantileSettings().UnivariateSymbolType, row.usedType);
  EXPECT_EQ(quantileSettings().UnivariateSymbolSize, row.usedSize);
}

INSTANTIATE_TEST_SUITE_P(Table, StoredSettings, testing::ValuesIn(kStoredSettingsRows),
                         [](const auto& info) { return std::string(info.param.name); });

// No frame is drawn here, so the data area is set by hand; the height must stay bottom minus top,
// 4535 - 465 = 4070.
void rangeOf(const std::vector<float>& values) {
  makeUnivariateCube(values);
  gCancelRequested = 0;
  m014BuildQuantileData(quantileMeasureInUse());
  gUnivariateDataTop = 465;
  gUnivariateDataBottom = 4535;
  gUnivariateDataHeight = 4070;
  m014BuildRangeValues();
}

TEST(RangeValues, DistinctValuesLargestFirstWithRepeats) {
  rangeOf({3, 1, 5, 3, 3});
  ASSERT_EQ(gRangeValueCount, 3);
  // Row texts count from 1 and leave the repeat field blank for a value that occurs once.
  EXPECT_EQ(m014RangeRowText(1), "1\t5\t");
  EXPECT_EQ(m014RangeRowText(2), "2\t3\t3");
  EXPECT_EQ(m014RangeRowText(3), "3\t1\t");
  // The bound rows count from 0, so a fresh list of three spans rows 0 to 2.
  EXPECT_EQ(gRangeMaxRow, 0);
  EXPECT_EQ(gRangeMinRow, 2);
  EXPECT_EQ(rangeGroupedNumber(1234567), "1,234,567");
}

TEST(RangeValues, LinesSpanTheDataArea) {
  rangeOf({1, 3, 5});
  EXPECT_FLOAT_EQ(m014RangeLineY(5), 465);
  EXPECT_FLOAT_EQ(m014RangeLineY(1), 4535);
}

// One distinct value: no spread to divide by; both lines stand at mid-height.
TEST(RangeValues, OneDistinctValueAtMidHeight) {
  rangeOf({7, 7, 7});
  EXPECT_FLOAT_EQ(m014RangeLineY(7), 2500);
  EXPECT_FALSE(m014RangePadsUsable());
}

TEST(RangeValues, PadsKeepTwoRowsFromTheOtherBound) {
  rangeOf({1, 2, 3, 4, 5, 6, 7, 8, 9});
  // With the bounds at the ends of nine values, the left pad reaches indexes 1 to 7 and the right
  // pad 3 to 9. Positions beyond a pad's ends are held to those limits.
  EXPECT_TRUE(m014RangePadsUsable());
  EXPECT_EQ(m014LeftPadIndex(637.5f), 4);
  EXPECT_EQ(m014LeftPadIndex(1275), 7);
  EXPECT_EQ(m014LeftPadIndex(-50), 1);
  EXPECT_EQ(m014RightPadIndex(0), 3);
  EXPECT_EQ(m014RightPadIndex(5000), 9);
}

// Typed bounds: the first listed value strictly below the typed one, within the band left by
// the other bound; (box, value) -> row, -1 when no band is left.
struct TypedBoundRow {
  const char* name;
  bool maximum;
  float value;
  int32_t maxRow, minRow;  // the other bound
  int32_t row;
};
// Row r holds the value 10 - r. A typed maximum of 7 takes 6, in row 4. A maximum may go no lower
// than minRow - 2, so typing 2 with minRow 5 stops at row 3; a minimum starts at maxRow + 2, so
// typing 10 with maxRow 4 gives row 6.
const TypedBoundRow kTypedBoundRows[] = {
    {"MaxAboveAll", true, 20, 0, 9, 0},      {"MaxListed", true, 7, 0, 9, 4},
    {"MaxBelowBand", true, 2, 0, 5, 3},      {"MaxNoBand", true, 5, 0, 1, -1},
    {"MinBelowAll", false, -3, 0, 9, 9},     {"MinAboveBand", false, 10, 4, 9, 6},
    {"MinListed", false, 3, 0, 9, 8},        {"MinNoBand", false, 5, 8, 9, -1},
};

class TypedBound : public testing::TestWithParam<TypedBoundRow> {};

TEST_P(TypedBound, ChoosesItsRow) {
  rangeOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  const TypedBoundRow& row = GetParam();
  // Set after rangeOf, since building the list puts the bounds back to its ends.
  gRangeMaxRow = row.maxRow;
  gRangeMinRow = row.minRow;
  EXPECT_EQ(row.maximum ? m014TypedMaximumRow(row.value) : m014TypedMinimumRow(row.value), row.row);
}

INSTANTIATE_TEST_SUITE_P(Table, TypedBound, testing::ValuesIn(kTypedBoundRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RangeValues, MagnifyStoresTheBoundsAndDropsAFlagOfTheWholeRange) {
  rangeOf({1, 2, 3, 4, 5});
  gCube.MeasureMinimums(1) = 1;
  gCube.MeasureMaximums(1) = 5;
  // Rows 1 and 3 of 5, 4, 3, 2, 1 hold 4 and 2, the bounds expected below.
  gRangeMaxRow = 1;
  gRangeMinRow = 3;
  ASSERT_EQ(m014MagnifyRefusal(), "");
  m014MagnifyQuantileMeasure();
  EXPECT_EQ(gCube.MeasureRangeReduced(1), 1);
  EXPECT_FLOAT_EQ(gCube.MeasureReducedMaximums(1), 4);
  EXPECT_FLOAT_EQ(gCube.MeasureReducedMinimums(1), 2);
  // Rows 0 and 4 are the measure's own extremes, 5 and 1, so the reduced flag set by the first
  // call must be cleared.
  gRangeMaxRow = 0;
  gRangeMinRow = 4;
  m014MagnifyQuantileMeasure();
  EXPECT_EQ(gCube.MeasureRangeReduced(1), 0);
  EXPECT_FLOAT_EQ(gCube.MeasureReducedMaximums(1), 5);
  // A maximum row below the minimum row leaves no range, and the refusal is a message that is not
  // empty.
  gRangeMaxRow = 4;
  gRangeMinRow = 0;
  EXPECT_NE(m014MagnifyRefusal(), "");
}

}  // namespace
