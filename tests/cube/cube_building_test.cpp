/*
 * Builds cubes from small imports and checks what the build derives: dates turned into years, date
 * limits, defaults that follow the measure count, and the notes. Some tests hand a fixture to
 * buildCube; others install it, may alter the gImport arrays, and only then pass
 * takeImportedTable() to m007BuildCCC. Either way the result lands in the shared gCube, which the
 * test reads afterwards.
 */
#include <gtest/gtest.h>

#include "cube_test_support.h"
#include "plots/matrix/plot_array_state.h"

namespace {

// Dimension and measure hold the same dates; a measureName other than "When" breaks the match of
// names that the conversion to years needs.
ImportFixture dateImport(const std::vector<std::string>& dates, const std::string& measureName = "When") {
  ImportFixture f;
  f.records = int32_t(dates.size());
  f.dimensions = {{"When", 1, dates}};
  ImportFixture::Measure m{measureName, 1, {}};
  // The import reads a date field as the number yyyymmdd; empty fields are missing.
  for (const std::string& d : dates) m.values.push_back(d.empty() ? kMissingValue : d == "?" ? kInvalidValue : std::stof(d));
  f.measures = {m};
  return f;
}

// A value is whole years since the earliest year, plus months / 12, plus days / 365: 19990301
// gives 0 + 2/12 + 0. std::stof rounds that date to 19990300, so the expected value needs the
// date's text.
TEST(DateMeasures, BecomeYearsSinceTheEarliestYear) {
  buildCube(dateImport({"19990301", "19990102", "19990101", "20000101", ""}));
  const float* v = gCube.MeasureValues.column(1);
  EXPECT_NEAR(v[0], 2.0 / 12, 1e-6);
  EXPECT_NEAR(v[1], 1.0 / 365, 1e-6);
  EXPECT_EQ(v[2], 0.0f);
  EXPECT_EQ(v[3], 1.0f);
  EXPECT_EQ(v[4], kMissingValue);
  EXPECT_EQ(gCube.MeasureFirstDates(1), "19990101");
  EXPECT_EQ(gCube.MeasureLastDates(1), "20000101");
  EXPECT_EQ(gCube.MeasureMinimums(1), 0.0f);
  EXPECT_EQ(gCube.MeasureMaximums(1), 1.0f);
}

// Neighbouring days are one single-precision number; the limits must still be the right days.
TEST(DateMeasures, LimitsCompareDatesAsWholeNumbers) {
  // Singles of this size are 2 apart, so 20230115 and 20230117 both round to 20230116.
  ImportFixture f = dateImport({"20230116", "20230117", "20230115"});
  f.install();
  // What a comparison of singles may leave: all three dates compare equal.
  gImportMeasureMinimumTexts(1) = "20230116";
  gImportMeasureMaximumTexts(1) = "20230116";
  m007BuildCCC(takeImportedTable());
  EXPECT_EQ(gCube.MeasureFirstDates(1), "20230115");
  EXPECT_EQ(gCube.MeasureLastDates(1), "20230117");
  // Years count from 1 January, not from the earliest date, so the minimum is 14/365 and not 0.
  EXPECT_NEAR(gCube.MeasureMinimums(1), 14.0 / 365, 1e-6);
  EXPECT_NEAR(gCube.MeasureMaximums(1), 16.0 / 365, 1e-6);
}

TEST(DateMeasures, OnlyMissingValuesKeepTheSentinelDates) {
  buildCube(dateImport({"", ""}));
  EXPECT_EQ(gCube.MeasureFirstDates(1), "99999999");
  EXPECT_EQ(gCube.MeasureLastDates(1), "00000000");
  EXPECT_EQ(gCube.MeasureValues(1, 1), kMissingValue);
}

TEST(DateMeasures, ValueNumbersBelowOneAreSkipped) {
  ImportFixture f = dateImport({"20200101", "20210701"});
  f.install();
  // Record 2 now points at no date, so its 5 must stay unconverted and 20210701 must not become
  // the last date.
  gImportRecordValueNumbers(2, 1) = 0;  // a valid measure value whose date field was empty
  gImportMeasureValues(2, 1) = 5.0f;
  m007BuildCCC(takeImportedTable());
  EXPECT_EQ(gCube.MeasureValues(1, 1), 0.0f);
  EXPECT_EQ(gCube.MeasureValues(2, 1), 5.0f);
  EXPECT_EQ(gCube.MeasureLastDates(1), "20200101");
}

TEST(DateMeasures, ANameThatDiffersInCaseIsNotMatched) {
  buildCube(dateImport({"20200101"}, "when"));
  // The literal rounds to a single just as the import did, so exact equality holds.
  EXPECT_EQ(gCube.MeasureValues(1, 1), 20200101.0f);
  EXPECT_EQ(gCube.MeasureFirstDates(1), "");
}

struct MeasureCountCase {
  const char* name;
  int measures;
  int16_t fixed, running, zy, matrixCount, freeCount, freeY1, freeY2, plotArrayRows;
};

class NewCubeDefaults : public ::testing::TestWithParam<MeasureCountCase> {};

TEST_P(NewCubeDefaults, FollowTheMeasureCount) {
  const MeasureCountCase& p = GetParam();
  ImportFixture f;
  f.records = 2;
  f.dimensions = {{"Colour", 2, {"red", "blue"}}};
  for (int m = 1; m <= p.measures; ++m) f.measures.push_back({"M" + std::to_string(m), 0, {1, 2}});
  buildCube(f);
  const CubeHeaderRecord& h = gCube.Header;
  EXPECT_EQ(h.Choices.FixedMeasure, p.fixed);
  EXPECT_EQ(h.Choices.RunningMeasure, p.running);
  EXPECT_EQ(h.ZSpace.ZSpaceYMeasure, p.zy);
  EXPECT_EQ(h.ScatterMatrix.MatrixMeasureCount, p.matrixCount);
  EXPECT_EQ(h.Sunflower.SunflowerMatrixMeasureCount, p.matrixCount);
  EXPECT_EQ(h.QuantileArrays.QuantileArrayMeasureCount, p.matrixCount);
  EXPECT_EQ(h.PlotArray.FreePlotCount, p.freeCount);
  EXPECT_EQ(h.PlotArray.FreePlotYMeasures(1), p.freeY1);
  EXPECT_EQ(h.PlotArray.FreePlotYMeasures(2), p.freeY2);
  EXPECT_EQ(h.PlotArray.PlotArrayRows, p.plotArrayRows);
  EXPECT_EQ(h.PlotArray.PlotArrayMeasureCount, p.matrixCount);
  EXPECT_EQ(h.Diagrams.Diagram1PartCount, 6);
  EXPECT_EQ(gCube.DimenRecordCounts(1, 1) + gCube.DimenRecordCounts(2, 1), 2);
}

// In these cases the fixed measure is min(n, 2) and the running one min(n, 3); freeY2 is 0 where
// there is only one free plot. The names become part of the test names, so they must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Counts, NewCubeDefaults,
                         ::testing::Values(MeasureCountCase{"One", 1, 1, 1, 1, 1, 1, 1, 0, 1},
                                           MeasureCountCase{"Two", 2, 2, 2, 2, 2, 1, 2, 0, 1},
                                           MeasureCountCase{"Five", 5, 2, 3, 3, 3, 2, 2, 3, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NewCube, NotesCarryTheRawDate) {
  threeRecordImport().install();
  m007BuildCCC(takeImportedTable());
  // Taken after the build, so only lengths are compared: a date changing in between fails nothing.
  const CubeStamps stamps = cubeStampsNow();
  EXPECT_EQ(gCube.Notes.substr(0, 21), "Cube file created on ");
  EXPECT_EQ(gCube.Notes.size(), 21u + 10u + 1u);
  EXPECT_EQ(gCube.Header.CreationDate.size(), 8u);
  EXPECT_EQ(stamps.rawDate.size(), 10u);
}

}  // namespace
