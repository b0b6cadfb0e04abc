/*
 * Checks a table that pairs 139 steps of z, 0.05 apart from -3.45 to 3.45, with rounded normal
 * probabilities, and the scores interpolated from it. The fixture fills the global table before
 * each test body runs. Single probabilities go straight to normalScoreOf; for whole cells
 * positionsOf builds the plotting positions first, and m037ComputeNormalScores then turns them
 * into scores with a minimum, a maximum and a range. The last test carries such scores on to the
 * drawing and reads the circles back from a recording picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../drawing/recording_picture.h"
#include "plots/quantile/normal_table.h"
#include "plots/quantile/quantile_normal_plot.h"
#include "plots/quantile/quantile_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/univariate_data.h"
#include "shell/colour_table.h"
#include "shell/screen_metrics.h"

namespace {

class NormalTable : public ::testing::Test {
protected:
  void SetUp() override { m037InitNormalTable(); }
};

TEST_F(NormalTable, TellingRows) {
  struct RowCase {
    int32_t row;
    float z;
    float phi;
  };
  const RowCase cases[] = {
      {1, -3.45f, 0.0003f}, {2, -3.40f, 0.0003f}, {49, -1.05f, 0.1469f}, {50, -1.00f, 0.1587f},
      {69, -0.05f, 0.4801f}, {70, 0.0f, 0.5f},     {71, 0.05f, 0.5199f},  {90, 1.00f, 0.8413f},
      {91, 1.05f, 0.8531f},  {138, 3.40f, 0.9997f}, {139, 3.45f, 0.9997f},
  };
  for (const RowCase& c : cases) {
    EXPECT_FLOAT_EQ(gNormalTableZ(c.row), c.z) << "row " << c.row;
    EXPECT_NEAR(gNormalTablePhi(c.row), c.phi, 1e-6) << "row " << c.row;
  }
  EXPECT_EQ(gNormalTableZ(70), 0.0f);
  EXPECT_EQ(gNormalTablePhi(70), 0.5f);
  EXPECT_EQ(gNormalTablePhi(90), 0.8413f);  // the stretch threshold is this exact Single
}

// Row 70 is the middle, so rows i and 140 - i are partners: row 50 (z -1.00, 0.1587) belongs to
// row 90 (z 1.00, 0.8413). The comparison is exact, so a lower half rounded in another way would
// fail.
TEST_F(NormalTable, LowerHalfMirrorsTheStoredUpperHalf) {
  for (int32_t i = 1; i <= 69; ++i) {
    EXPECT_EQ(gNormalTableZ(i), -gNormalTableZ(140 - i)) << i;
    EXPECT_EQ(gNormalTablePhi(i), float(1.0 - double(gNormalTablePhi(140 - i)))) << i;
  }
  // Not strictly rising, because the ends repeat 0.0003 and 0.9997.
  for (int32_t i = 2; i <= 139; ++i) EXPECT_GE(gNormalTablePhi(i), gNormalTablePhi(i - 1)) << i;
}

// A score is linear between the two rows around p. For 0.15 that is -1.05 + (0.15 - 0.1469) /
// (0.1587 - 0.1469) * 0.05 = -1.0369; past either end it is the end z. A tolerance of 0 demands
// the exact value.
TEST_F(NormalTable, ScoresOfPlottingPositions) {
  struct ScoreCase {
    const char* name;
    float p;
    float score;
    float tolerance;
  };
  const ScoreCase cases[] = {
      {"one value", 0.5f, 0.0f, 0.0f},
      {"lower quartile", 0.25f, -0.6747f, 1e-4f},
      {"upper quartile", 0.75f, 0.6747f, 1e-4f},
      {"a table value gives its z", 0.8413f, 1.0f, 0.0f},
      {"between rows 49 and 50", 0.15f, -1.0369f, 1e-4f},
      {"between rows 69 and 70", 0.49f, -0.0251f, 1e-4f},
      {"below the first value", 0.0001f, -3.45f, 0.0f},
      {"above the last value", 0.99985f, 3.45f, 0.0f},
      {"n = 1666 smallest", 0.5f / 1666, -3.3999f, 1e-3f},
  };
  for (const ScoreCase& c : cases) EXPECT_NEAR(normalScoreOf(c.p), c.score, c.tolerance) << c.name;
  EXPECT_EQ(normalScoreOf(gNormalTablePhi(1)), -3.45f) << "at the first value";
}

TEST_F(NormalTable, RowTwoIsNeverTheFoundRow) {
  // Between 0.0003 and 0.0004 the search stops at row 3 and interpolates from row 2.
  const float p = 0.00035f;
  // p lies halfway between the two probabilities, so this is about -3.375.
  const float expected = -3.40f + (p - gNormalTablePhi(2)) / (gNormalTablePhi(3) - gNormalTablePhi(2)) * 0.05f;
  EXPECT_NEAR(normalScoreOf(p), expected, 1e-5);
  EXPECT_GT(normalScoreOf(p), -3.40f);
}

}  // namespace

namespace {

// The plotting positions of n values, as the univariate build leaves them.
void positionsOf(int32_t n) {
  gUnivariateValues.ReDim(1, n);
  for (int32_t i = 1; i <= n; ++i) gUnivariateValues(i) = float(i);
  gUnivariateValueCount = n;
  m014ComputeQuantileData();
}

// Positions are (i - 0.5) / n, so four values stand at 0.125, 0.375, 0.625 and 0.875. The limit at
// 1667 comes from the first position: 0.5 / 1666 = 0.00030012 is just above the table's 0.0003,
// 0.5 / 1667 = 0.00029994 just below.
TEST_F(NormalTable, ScoresOfWholeCells) {
  struct CellCase {
    const char* name;
    int32_t n;
    std::vector<float> first;  // the scores of the first values, in order
    float min, max;
  };
  const CellCase cases[] = {
      {"two values", 2, {-0.6747f, 0.6747f}, -0.6747f, 0.6747f},
      {"four values", 4, {-1.1505f, -0.3188f, 0.3188f, 1.1505f}, -1.1505f, 1.1505f},
      {"one value", 1, {0.0f}, 0.0f, 0.0f},
      // Below 1667 values the extreme positions stay inside the table; from 1667 on they clamp.
      {"1666 values", 1666, {-3.3999f}, -3.3999f, 3.3999f},
      {"1667 values", 1667, {-3.45f}, -3.45f, 3.45f},
  };
  for (const CellCase& c : cases) {
    positionsOf(c.n);
    m037ComputeNormalScores();
    for (size_t j = 0; j < c.first.size(); ++j)
      EXPECT_NEAR(gNormalScores(int32_t(j + 1)), c.first[j], 2e-4) << c.name << " value " << j + 1;
    EXPECT_NEAR(gNormalScoreMin, c.min, 2e-4) << c.name;
    EXPECT_NEAR(gNormalScoreMax, c.max, 2e-4) << c.name;
    EXPECT_FLOAT_EQ(gNormalScoreRange, gNormalScoreMax - gNormalScoreMin) << c.name;
  }
}

TEST_F(NormalTable, EqualNeighbourRowsAreNeverDividedBy) {
  // Rows 1 and 2 and rows 138 and 139 hold equal values: a position between rows 2 and 3 is
  // interpolated from row 2 upwards, one between 138 and 139 is the last z.
  const float between2and3 = 0.00035f;
  const float s = normalScoreOf(between2and3);
  EXPECT_GT(s, -3.40f);
  EXPECT_LT(s, -3.35f);
  // Rows 1 and 2 share this probability, so interpolating between them would be 0 / 0.
  EXPECT_TRUE(std::isfinite(normalScoreOf(gNormalTablePhi(2))));
  EXPECT_EQ(normalScoreOf(gNormalTablePhi(138)), gNormalTableZ(138));
  EXPECT_EQ(normalScoreOf(0.99975f), 3.45f);
  // Between rows 49 and 50 the search of the first stretch ends at row 50.
  EXPECT_GT(normalScoreOf(0.158f), -1.05f);
  EXPECT_LT(normalScoreOf(0.158f), -1.0f);
}

// x follows the score and y the value. Value 2 has the score -0.3188, so x is 465 + (1.1505 -
// 0.3188) / 2.301 * 4740 = 2178.3 and y is 3600 - 1 / 3 * 3000 = 2600.
TEST_F(NormalTable, QuantileNormalPointsSpanTheDataArea) {
  m001InitColourTable();
  gTwipsPerPixel = 15;
  positionsOf(4);
  gUnivariateMin = 1;
  gUnivariateMax = 4;
  gUnivariateRange = 3;
  m037ComputeNormalScores();
  // The area is set by hand, so its sizes must agree with its edges: 5205 - 465 = 4740 and 3600 -
  // 600 = 3000.
  gUnivariateDataLeft = 465;
  gUnivariateDataRight = 5205;
  gUnivariateDataWidth = 4740;
  gUnivariateDataTop = 600;
  gUnivariateDataBottom = 3600;
  gUnivariateDataHeight = 3000;
  gUnivariateSymbolDiameter = 45;
  RecordingPicture picture;
  m037DrawQuantileNormalData(picture, quantileSettings());
  std::vector<std::string> circles;
  // The colour at the end of the call is cut off, so only position and size are compared.
  for (const std::string& call : picture.calls)
    if (call.rfind("Circle", 0) == 0) circles.push_back(call.substr(0, call.find(" c")));
  // 465, 2178.3, 3491.7, 5205, from the bottom of the data area to its top.
  EXPECT_EQ(circles, (std::vector<std::string>{"Circle 465 3600 45", "Circle 2178 2600 45", "Circle 3491 1600 45",
                                               "Circle 5205 600 45"}));
}

}  // namespace
