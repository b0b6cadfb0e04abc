#include <gtest/gtest.h>

#include "plots/quantile/normal_table.h"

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

TEST_F(NormalTable, LowerHalfMirrorsTheStoredUpperHalf) {
  for (int32_t i = 1; i <= 69; ++i) {
    EXPECT_EQ(gNormalTableZ(i), -gNormalTableZ(140 - i)) << i;
    EXPECT_EQ(gNormalTablePhi(i), float(1.0 - double(gNormalTablePhi(140 - i)))) << i;
  }
  for (int32_t i = 2; i <= 139; ++i) EXPECT_GE(gNormalTablePhi(i), gNormalTablePhi(i - 1)) << i;
}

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
  const float expected = -3.40f + (p - gNormalTablePhi(2)) / (gNormalTablePhi(3) - gNormalTablePhi(2)) * 0.05f;
  EXPECT_NEAR(normalScoreOf(p), expected, 1e-5);
  EXPECT_GT(normalScoreOf(p), -3.40f);
}

}  // namespace
