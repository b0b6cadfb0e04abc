// Scale settings and the positions of values on linear and logarithmic axes.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "cell_fixture.h"
#include "drawing/cell_geometry.h"
#include "drawing/measure_scales.h"

TEST(MeasureScales, LogSpecForAMaximum) {
  struct Row {
    float maximum;
    const char* spec;
  } rows[] = {{5000, "4,1,5"}, {1000, "4,1,5"}, {0.5f, "0,1,5"}, {100000, "6,1,5"},
              {5, "1,1,5"},    {10, "2,1,5"},   {12345, "5,1,5"}, {-3, "0,1,5"}};
  for (const Row& r : rows) EXPECT_EQ(logScaleSpecForMaximum(r.maximum), r.spec) << r.maximum;
}

TEST(MeasureScales, OnlyUsableSpecsAreLogarithmic) {
  struct Row {
    const char* spec;
    bool log;
    int16_t a, b, c;
  } rows[] = {
      {"0", false, 0, 0, 0},     {"4,1,5", true, 4, 1, 5},  {"-2,1,10", true, -2, 1, 10},
      {"2,1,3,9", true, 2, 1, 3}, {"2,1,1", false, 0, 0, 0}, {"a,b", false, 0, 0, 0},
      {"2,0,5", false, 0, 0, 0}, {"2,1,11", false, 0, 0, 0}, {"", false, 0, 0, 0},
      {"2,1,", false, 0, 0, 0},  {"60,1,5", false, 0, 0, 0},
  };
  for (const Row& r : rows) {
    LogScaleSpec s;
    EXPECT_EQ(parseLogScaleSpec(r.spec, s), r.log) << r.spec;
    if (!r.log) continue;
    EXPECT_EQ(s.TopExponent, r.a) << r.spec;
    EXPECT_EQ(s.Step, r.b) << r.spec;
    EXPECT_EQ(s.TickCount, r.c) << r.spec;
  }
}

TEST(MeasureScales, ABrokenSpecDrawsLinearAndIsReportedOnce) {
  makeCellCube(10, 0);
  resetScaleSpecNotices();
  std::vector<std::string> notices;
  gScaleSpecNotice = [&](const std::string& m) { notices.push_back(m); };
  gCube.MeasureScaleSpecs(1) = "2,1,1";
  int16_t a = 7, b = 7, c = 7;
  EXPECT_FALSE(m049ParseScaleSpec(1, a, b, c));
  EXPECT_EQ(a, 7);  // the caller's presets stay
  EXPECT_EQ(m049EffectiveScaleSpec(1), "0");
  EXPECT_EQ(notices.size(), 1u);
  gCube.MeasureScaleSpecs(1) = "a,b";
  EXPECT_EQ(m049EffectiveScaleSpec(1), "0");
  EXPECT_EQ(notices.size(), 2u);
  gScaleSpecNotice = nullptr;
}

TEST(MeasureScales, StoredSpecIsWrittenFieldByField) {
  makeCellCube(10, 0);
  m049StoreScaleSpec(2, 3, 1, 8);
  EXPECT_EQ(gCube.MeasureScaleSpecs(2), "3,1,8");
}

class LogPositions : public testing::Test {
protected:
  void SetUp() override {
    makeCellCube(10, 0);
    gDataAreaLeft = 500, gDataAreaRight = 4500, gDataAreaWidth = 4000;
    gDataAreaTop = 1000, gDataAreaBottom = 5000, gDataAreaHeight = 4000;
    gLogYTopExponent = 2, gLogYStep = 1, gLogYTickCount = 5;
    gLogYBottomRoom = 400, gLogYTopRoom = 0;
    gLogXLeftRoom = gLogXRightRoom = 0;
    gLogYTickSpacing = (4000 - 400) / 4.0f;
    gPlotYMin = 0;
    gLogAxesEnabled = 1;
  }
};

TEST_F(LogPositions, NormalVerticalAxis) {
  struct Row {
    float value, y;
  } rows[] = {{100, 1000}, {10, 1900}, {1, 2800}, {0.01f, 4600}, {0.005f, 4800}, {0, 5000}, {1000, 100}};
  for (const Row& r : rows) {
    float y = 0;
    m049LogVerPosition(r.value, y);
    EXPECT_NEAR(y, r.y, 0.01) << r.value;
  }
  EXPECT_EQ(gLogYFirstExponent, -2);
}

TEST_F(LogPositions, PointsUseTheLogMappingOnlyWithARoom) {
  float px = 0, py = 0;
  m049PlotPositionLog(0, 3000, 1000, 4000, 10, 0, 200, px, py);
  EXPECT_NEAR(py, 1900, 0.01);
  EXPECT_NEAR(px, 500 + 0.5f * 4000, 0.01);
  gLogYBottomRoom = 0;  // a linear axis, or a cell too small for a linear section
  m049PlotPositionLog(0, 3000, 1000, 4000, 10, 0, 200, px, py);
  EXPECT_NEAR(py, 5000 - 10 / 200.0f * 4000, 0.01);
}

TEST_F(LogPositions, ReversedHorizontalAxisWithOffset) {
  gLogXTopExponent = 2, gLogXStep = 1, gLogXTickCount = 5;
  gLogXRightRoom = 400, gLogXLeftRoom = 0;
  gLogXTickSpacing = 900;
  gPlotXMin = 0;
  float x = 0;
  m049LogHorPosition2(300, 100, x);
  EXPECT_NEAR(x, 500 + 300, 0.01);
  m049LogHorPosition2(300, 0.01f, x);
  EXPECT_NEAR(x, 4500 - 400 + 300, 0.01);
}

TEST_F(LogPositions, ZeroSpansNeverDivideByZero) {
  // All values equal: each axis puts its points in its middle, reversed or not.
  gLogYBottomRoom = 0;
  float px = 0, py = 0;
  m049PlotPositionLog(0, 7, 7, 0, 3, 3, 0, px, py);
  EXPECT_EQ(px, gDataAreaLeft + gDataAreaWidth / 2);
  EXPECT_EQ(py, gDataAreaTop + gDataAreaHeight / 2);
  gPlotXReversed = gPlotYReversed = 1;
  m049PlotPositionLog(0, 7, 7, 0, 3, 3, 0, px, py);
  EXPECT_EQ(px, gDataAreaLeft + gDataAreaWidth / 2);
  EXPECT_EQ(py, gDataAreaTop + gDataAreaHeight / 2);
  // A linear section without length (axis minimum equal to the first tick).
  gPlotYReversed = 0;
  gLogYBottomRoom = 400;
  gPlotYMin = 0.01f;
  m049LogVerPosition(0.005f, py);
  EXPECT_EQ(py, gDataAreaBottom);
}

// The linear mapping multiplies by 1 / span where the general mapping divides by the span: a
// float over a float, rounded to a float, must come out the same either way, whatever the
// magnitudes (random significands and exponents, quotients beside halves and on whole powers).
TEST(LinearMapping, AFloatOverAFloatRoundsAlikeTimesTheReciprocal) {
  uint64_t seed = 20261214;
  auto bits = [&seed] { return uint32_t((seed = seed * 6364136223846793005ull + 1442695040888963407ull) >> 32); };
  auto randomFloat = [&bits](int lowExponent, int highExponent) {
    const uint32_t exponent = uint32_t(127 + lowExponent) + bits() % uint32_t(highExponent - lowExponent + 1);
    return std::bit_cast<float>((bits() & 0x807FFFFFu) | (exponent << 23));
  };
  auto same = [](float d, float span) {
    return std::bit_cast<uint32_t>(toSingle(double(d) / span)) == std::bit_cast<uint32_t>(toSingle(double(d) * (1.0 / double(span))));
  };
  for (int k = 0; k < 3000000; ++k) {
    const float d = randomFloat(-40, 40), span = randomFloat(-40, 40);
    ASSERT_TRUE(same(d, span)) << d << " / " << span;
  }
  for (int k = 0; k < 300000; ++k) {
    // d = span * q for a float q nudged to either side of a float's halfway point, and small
    // spans of few bits (1.5, 3, 0.75 ...) whose quotients are often exact.
    const float span = k % 2 ? randomFloat(-3, 3) : float(1 + bits() % 15) * 0.25f;
    const float q = randomFloat(-2, 2);
    const float d = toSingle(double(span) * (double(q) + double(std::nextafter(q, 1e9f) - q) * 0.5));
    for (const float v : {d, std::nextafter(d, 1e9f), std::nextafter(d, -1e9f)}) ASSERT_TRUE(same(v, span)) << v << " / " << span;
  }
}

// The drawing loop maps a linear cell's points with the mapping worked out once; the positions
// must be those of the general mapping to the bit, or a point could land on another pixel.
TEST_F(LogPositions, LinearMappingGivesTheGeneralMappingsPositionsToTheBit) {
  gDataAreaLeft = 517.3f, gDataAreaRight = 3911.9f, gDataAreaWidth = 3394.6f;
  gDataAreaTop = 1003.7f, gDataAreaBottom = 4870.1f, gDataAreaHeight = 3866.4f;
  EXPECT_FALSE(LinearPlotMapping(0, 0, 1, 0, 1).linear) << "a logarithmic Y axis with its room";
  gLogYBottomRoom = 0;
  struct Case {
    const char* name;
    int16_t xReversed, yReversed;
    float xOffset, xMin, xSpan, yMin, ySpan;
  };
  const Case cases[] = {{"plain", 0, 0, 0, -3.7f, 91.3f, 0.013f, 7.77f},
                        {"reversed X with an offset", 1, 0, 1234.5f, -3.7f, 91.3f, 0.013f, 7.77f},
                        {"reversed Y", 0, 1, 0, 1e6f, 3.3e5f, -52.1f, 0.3f},
                        {"both reversed", 1, 1, 77.7f, 1e-3f, 2e-3f, 5, 1e7f},
                        {"flat axes", 0, 0, 10, 7, 0, 3, 0},
                        {"flat reversed axes", 1, 1, 10, 7, 0, 3, 0}};
  uint32_t seed = 12345;
  auto next = [&seed] { return float((seed = seed * 1664525u + 1013904223u) >> 8) / float(1 << 24); };
  // Besides values in and round the range, any finite float: far off, the subtraction itself
  // rounds, and the block's lanes must round it as the one-point mapping does.
  auto anyFloat = [&seed] {
    float v;
    do v = std::bit_cast<float>(seed = seed * 1664525u + 1013904223u);
    while (!std::isfinite(v));
    return v;
  };
  for (const Case& c : cases) {
    gPlotXReversed = c.xReversed;
    gPlotYReversed = c.yReversed;
    const LinearPlotMapping mapping(c.xOffset, c.xMin, c.xSpan, c.yMin, c.ySpan);
    ASSERT_TRUE(mapping.linear) << c.name;
    std::vector<float> xs, ys;
    for (int k = 0; k < 2000; ++k) {
      const float x = c.xMin + next() * c.xSpan * 1.2f, y = c.yMin + next() * c.ySpan * 1.2f;
      float px = 0, py = 0, ex = 0, ey = 0;
      mapping.position(x, y, px, py);
      m049PlotPositionLog(c.xOffset, x, c.xMin, c.xSpan, y, c.yMin, c.ySpan, ex, ey);
      ASSERT_EQ(px, ex) << c.name << " x=" << x;
      ASSERT_EQ(py, ey) << c.name << " y=" << y;
      xs.push_back(x), ys.push_back(y);
      xs.push_back(anyFloat()), ys.push_back(anyFloat());
    }
    xs.push_back(c.xMin), ys.push_back(c.yMin);  // a count that is no whole number of lanes
    // The positions of a block of points, worked out lane by lane, to the bit.
    std::vector<float> pxs(xs.size()), pys(ys.size());
    mapping.positions(xs.data(), ys.data(), int32_t(xs.size()), pxs.data(), pys.data());
    for (size_t k = 0; k < xs.size(); ++k) {
      float px = 0, py = 0;
      mapping.position(xs[k], ys[k], px, py);
      ASSERT_EQ(std::bit_cast<uint32_t>(pxs[k]), std::bit_cast<uint32_t>(px)) << c.name << " x=" << xs[k];
      ASSERT_EQ(std::bit_cast<uint32_t>(pys[k]), std::bit_cast<uint32_t>(py)) << c.name << " y=" << ys[k];
    }
  }
}
