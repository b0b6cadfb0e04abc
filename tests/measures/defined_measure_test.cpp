// The pending measure: generation over the records, the invalid reasons counted for the listing,
// and the three transformations.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cube/cube_record.h"
#include "cube/cube_state.h"
#include "measures/defined_measure.h"
#include "measures/expression.h"
#include "shell/processing_codes.h"

namespace {

// Rebuilds the global gCube as a single measure with one record per column entry, so the tests
// share no cube contents. The cube arrays count from 1 while the vector counts from 0, hence the r
// - 1.
void makeColumnCube(const std::vector<float>& column) {
  gCube = CubeRecord{};
  const int32_t n = int32_t(column.size());
  gCube.Header.RecordCount = n;
  gCube.Header.MeasureCount = 1;
  gCube.MeasureValues.ReDim(1, n, 1, 1);
  gCube.MeasureMinimums.ReDim(1, 1);
  gCube.MeasureMaximums.ReDim(1, 1);
  // The range starts inverted, so the first data value replaces both ends. That relies on
  // kInvalidValue lying above and kMissingValue below the data values. A column without data
  // values keeps this inverted pair, which stands for an empty range.
  float lo = kInvalidValue, hi = kMissingValue;
  for (int32_t r = 1; r <= n; ++r) {
    const float v = column[size_t(r - 1)];
    gCube.MeasureValues(r, 1) = v;
    if (isDataValue(v)) {
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  }
  gCube.MeasureMinimums(1) = lo;
  gCube.MeasureMaximums(1) = hi;
}

// Must run before m023LockedGenerateData, which takes no argument and works from the definition
// accepted here. It has to return void because ASSERT_EQ leaves the function with a plain return.
void verify(const std::string& text) {
  int16_t status = 0;
  std::string message;
  m023CheckDefinition(m023NormaliseDefinition(text), status, message);
  ASSERT_EQ(status, 0) << message;
}

TEST(Generation, CountsInvalidRecordsAndKeepsRangeOfValidOnes) {
  makeColumnCube({4, -1, 9});
  verify("SQR(M1)");
  ASSERT_TRUE(m023LockedGenerateData());
  EXPECT_EQ(generationResultText(recordCount(), gInvalidValueCount), " 3 data values:  1 are invalid");
  EXPECT_EQ(gGeneratedValues(1), 2.0f);
  EXPECT_EQ(gGeneratedValues(2), kInvalidValue);
  EXPECT_EQ(gGeneratedValues(3), 3.0f);
  EXPECT_EQ(gGeneratedMinimum, 2.0f);
  EXPECT_EQ(gGeneratedMaximum, 3.0f);
  // Reasons are indexed by invalid value, not by record: entry 1 belongs to record 2, the first
  // one that failed.
  EXPECT_EQ(invalidReasonText(gInvalidReasons(1)), "Square Root of Negative Number");
}

TEST(Generation, AllInvalidLeavesEmptyRange) {
  makeColumnCube(std::vector<float>(3000, -1.0f));  // more reasons than the first block holds
  verify("SQR(M1)");
  ASSERT_TRUE(m023LockedGenerateData());
  EXPECT_EQ(gInvalidValueCount, 3000);
  EXPECT_EQ(gGeneratedMinimum, kInvalidValue);
  EXPECT_EQ(gGeneratedMaximum, kMissingValue);
  // All 3000 reasons read the same, so they collapse into one row.
  const std::vector<InvalidReasonRow> rows = m023CountInvalidReasons();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].count, 3000);
}

TEST(Generation, ReportsProgressAtRecordReachedEveryThousandValidValues) {
  std::vector<float> column(2600, 1.0f);
  // Even indexes 0 to 198 make records 1, 3, ... 199 invalid. The 1000th valid value is then
  // record 1100 and the 2000th record 2100. Only 2500 values are valid, so a third report never
  // comes.
  for (size_t i = 0; i < 100; ++i) column[i * 2] = -1.0f;  // 100 invalid among the first 200
  makeColumnCube(column);
  verify("SQR(M1)");
  // Static storage lets the lambda reach the list without a capture; it outlives the test body, so
  // it is cleared first.
  static std::vector<std::string> seen;
  seen.clear();
  gGenerationProgress = [](int32_t record, int32_t invalid) { seen.push_back(generationProgressText(record, invalid)); };
  ASSERT_TRUE(m023LockedGenerateData());
  gGenerationProgress = nullptr;
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], " 1,100 data values generated - 100 were invalid");
  EXPECT_EQ(seen[1], " 2,100 data values generated - 100 were invalid");
}

TEST(Generation, EscStopsWithNothingPending) {
  makeColumnCube(std::vector<float>(5000, 1.0f));
  verify("M1+1");
  // Cancels from inside the first progress report, well before the 5000 records are done.
  gGenerationProgress = [](int32_t, int32_t) { gCancelRequested = 1; };
  const bool done = m023LockedGenerateData();
  gGenerationProgress = nullptr;
  gCancelRequested = 0;
  EXPECT_FALSE(done);
  EXPECT_EQ(gGeneratedValueCount, 0);
}

TEST(InvalidListing, GroupsReasonsInUpperCaseOrder) {
  makeColumnCube({1});
  // Fills the reasons by hand, without a generation, so that kinds and repeats can be mixed
  // freely.
  gInvalidReasons.ReDim(1, 8);
  const InvalidReason reasons[] = {
      {InvalidReasonKind::SquareRoot, 0, 0},      {InvalidReasonKind::LogBase10, 0, 0},
      {InvalidReasonKind::SquareRoot, 0, 0},      {InvalidReasonKind::InvalidExponent, 0, 0.5f},
      {InvalidReasonKind::MeasureMissing, 2, 0},  {InvalidReasonKind::MeasureMissing, 10, 0},
      {InvalidReasonKind::DivisionByZero, 0, 0},  {InvalidReasonKind::MeasureMissing, 2, 0},
  };
  gInvalidValueCount = 8;
  for (int32_t i = 1; i <= 8; ++i) gInvalidReasons(i) = reasons[i - 1];
  const std::vector<InvalidReasonRow> rows = m023CountInvalidReasons();
  // Rows sort as text, not by measure number, so M10 comes before M2. A reason's measure number or
  // exponent is part of its text and splits the groups: M2 twice and M10 once give two rows.
  const std::vector<std::pair<std::string, int32_t>> expected = {
      {"Division by Zero", 1},
      {"Invalid Exponent = 0.5", 1},
      {"Log Base 10 of Non-Positive Number", 1},
      {"M10 is Missing", 1},
      {"M2 is Missing", 2},
      {"Square Root of Negative Number", 2},
  };
  ASSERT_EQ(rows.size(), expected.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].reason, expected[i].first) << i;
    EXPECT_EQ(rows[i].count, expected[i].second) << i;
  }
}

TEST(Transformations, LogOfOnePlusValue) {
  // log10(1 + 0.5) is 0.1760913 and log10(1 + 999) is 3. The value -1 gives log10(0), which is
  // invalid, while the missing value passes through and is not counted.
  makeColumnCube({0.5f, 999, -1, kMissingValue});
  m023GenerateLogData(1);
  EXPECT_FLOAT_EQ(gGeneratedValues(1), 0.1760913f);
  EXPECT_FLOAT_EQ(gGeneratedValues(2), 3.0f);
  EXPECT_EQ(gGeneratedValues(3), kInvalidValue);
  EXPECT_EQ(gGeneratedValues(4), kMissingValue);
  EXPECT_EQ(gInvalidValueCount, 1);
  EXPECT_EQ(invalidReasonText(gInvalidReasons(1)), "Log Base 10 of Non-Positive Number");
  EXPECT_FLOAT_EQ(gDefinedMeasureMaximum, 3.0f);
}

TEST(Transformations, PercentOfWholeRange) {
  // The range runs from -5 to 15, so 0 lies 5 / 20 = 25 percent of the way up. The value that was
  // already invalid is carried over without raising the count.
  makeColumnCube({-5, 0, 15, kInvalidValue});
  m023GeneratePercentData(1);
  EXPECT_EQ(gGeneratedValues(1), 0.0f);
  EXPECT_EQ(gGeneratedValues(2), 25.0f);
  EXPECT_EQ(gGeneratedValues(3), 100.0f);
  EXPECT_EQ(gGeneratedValues(4), kInvalidValue);
  EXPECT_EQ(gInvalidValueCount, 0);
}

TEST(Transformations, ZScoreWithPopulationSpread) {
  // The eight valid values have mean 40 / 8 = 5 and squared deviations summing to 32. Dividing by
  // 8, not 7, gives variance 4 and spread 2, so the first score is (2 - 5) / 2 = -1.5.
  makeColumnCube({2, 4, 4, 4, 5, 5, 7, 9, kMissingValue});
  ASSERT_TRUE(m023LockedGenerateZScoreData(1));
  const float expected[] = {-1.5f, -0.5f, -0.5f, -0.5f, 0, 0, 1, 2, kMissingValue};
  for (int32_t r = 1; r <= 9; ++r) EXPECT_EQ(gGeneratedValues(r), expected[r - 1]) << r;
  EXPECT_EQ(gDefinedMeasureMinimum, -1.5f);
  EXPECT_EQ(gDefinedMeasureMaximum, 2.0f);
}

// Equal values have zero spread, where the usual division would be 0 / 0; the scores must be 0 and
// the call still succeeds.
TEST(Transformations, ZScoreOfEqualValuesIsZero) {
  makeColumnCube({3, 3, 3});
  ASSERT_TRUE(m023LockedGenerateZScoreData(1));
  for (int32_t r = 1; r <= 3; ++r) EXPECT_EQ(gGeneratedValues(r), 0.0f);
}

TEST(Transformations, ZScoreMeanHoldsOverManyRecords) {
  // In single precision the running sum stalls once it dwarfs each value.
  makeColumnCube(std::vector<float>(3'000'000, 1000.7f));
  gCube.MeasureValues(1, 1) = 1001.7f;
  ASSERT_TRUE(m023LockedGenerateZScoreData(1));
  // One value 1 above 2,999,999 equal ones scores about the square root of 3,000,000, roughly
  // 1732, and the others about -0.0006. Both limits leave room for rounding, but not for a
  // drifting mean.
  EXPECT_GT(gGeneratedValues(1), 1000.0f);  // the one outlier, far above a mean of ~1000.7
  EXPECT_NEAR(gGeneratedValues(2), 0.0f, 0.01f);
}

TEST(Transformations, ZScoreOfNoValidValueKeepsCopies) {
  makeColumnCube({kMissingValue, kInvalidValue});
  // False reports that there was no mean to work from, yet the missing and invalid markers must
  // still reach the generated values.
  EXPECT_FALSE(m023LockedGenerateZScoreData(1));
  EXPECT_EQ(gGeneratedValues(1), kMissingValue);
  EXPECT_EQ(gGeneratedValues(2), kInvalidValue);
}

}  // namespace
