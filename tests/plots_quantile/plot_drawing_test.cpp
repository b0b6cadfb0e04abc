// The quantile plot's frame, octile lines and points, and the histogram's fitting, counting and
// bar lookup, drawn on a target that writes down what it is asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../drawing/recording_picture.h"
#include "drawing/metafile_export.h"
#include "plots/quantile-scatter/marginal_panels.h"
#include "plots/quantile/histogram.h"
#include "plots/quantile/normal_table.h"
#include "plots/quantile/quantile_normal_plot.h"
#include "plots/quantile/quantile_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/univariate_data.h"
#include "shell/processing_codes.h"
#include "shell/start_values.h"
#include "univariate_fixture.h"

namespace {

void drawQuantilePlot(RecordingPicture& picture, const std::vector<float>& values) {
  makeUnivariateCube(values);
  gUnivariatePicWidth = 6000;
  gUnivariatePicHeight = 5000;
  QuantileBlock settings = quantileSettings();
  settings.UnivariateSymbolType = 0;
  gUnivariateSymbolDiameter = 75;
  gCancelRequested = 0;
  m014DrawForm067Frame(picture, settings);
  m014BuildQuantileData(quantileMeasureInUse());
  m014ComputeQuantileData();
  m014ComputeOctiles();
  m014DrawQuantilePlot(picture, settings);
}

std::vector<std::string> circles(const RecordingPicture& p) {
  std::vector<std::string> out;
  for (const std::string& c : p.calls)
    if (c.rfind("Circle", 0) == 0) out.push_back(c);
  return out;
}

TEST(QuantilePlot, FrameOfSixThousandByFiveThousand) {
  RecordingPicture picture;
  drawQuantilePlot(picture, oneTo(10));
  EXPECT_FLOAT_EQ(gUnivariateFrameLeft, 285);
  EXPECT_FLOAT_EQ(gUnivariateFrameRight, 5715);
  EXPECT_FLOAT_EQ(gUnivariateDataLeft, 465);
  EXPECT_FLOAT_EQ(gUnivariateDataRight, 5205);
  EXPECT_FLOAT_EQ(gUnivariateDataTop, 465);
  EXPECT_FLOAT_EQ(gUnivariateDataBottom, 4535);
  EXPECT_FLOAT_EQ(gUnivariateSignatureLeft, 5400);
}

// The points take the symbol and colours of the block the plot is handed, not the header's.
TEST(QuantilePlot, PointsTakeTheSymbolAndColoursHandedIn) {
  const struct {
    const char* name;
    int16_t symbolType;
    int16_t QuantileBlock::*circleColour;
  } rows[] = {{"symbol 0: the border colour", 0, &QuantileBlock::UnivariateBorderColour},
              {"symbol 1: the data colour", 1, &QuantileBlock::UnivariateDataColour}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    makeUnivariateCube(oneTo(3));
    gCube.Header.Quantile.UnivariateSymbolType = int16_t(1 - row.symbolType);
    gCube.Header.Quantile.UnivariateDataColour = gCube.Header.Quantile.UnivariateBorderColour = 101;
    QuantileBlock settings = quantileSettings();
    settings.UnivariateSymbolType = row.symbolType;
    settings.UnivariateDataColour = 103;
    settings.UnivariateBorderColour = 104;
    gUnivariatePicWidth = 6000;
    gUnivariatePicHeight = 5000;
    gUnivariateSymbolDiameter = 75;
    gCancelRequested = 0;
    RecordingPicture picture;
    m014DrawForm067Frame(picture, settings);
    m014BuildQuantileData(quantileMeasureInUse());
    m014ComputeQuantileData();
    m014ComputeOctiles();
    m014DrawQuantilePlot(picture, settings);
    const std::string colour = " c" + std::to_string(univariateColour(settings.*row.circleColour));
    const std::vector<std::string> points = circles(picture);
    ASSERT_EQ(points.size(), 3u);
    for (const std::string& point : points) EXPECT_TRUE(point.ends_with(colour)) << point;
  }
}

TEST(QuantilePlot, TenValuesPointsAndLines) {
  RecordingPicture picture;
  drawQuantilePlot(picture, oneTo(10));
  const std::vector<std::string> points = circles(picture);
  ASSERT_EQ(points.size(), 10u);
  EXPECT_EQ(points.front().substr(0, 15), "Circle 702 4535");
  EXPECT_EQ(points.back().substr(0, 14), "Circle 4968 46");
  EXPECT_NEAR(gLowerQuartileY, 3630.56f, 0.01);
  EXPECT_FLOAT_EQ(gMedianY, 2500);
}

// Which octile lines stand in the data area for n values (the signature repeats them).
struct LineRow {
  const char* name;
  int n;
  int lines;  // horizontal lines across the data area besides the median
};
const LineRow kLineRows[] = {{"Three", 3, 0}, {"Five", 5, 2}, {"Seven", 7, 4}, {"Ten", 10, 6}};

class OctileLines : public testing::TestWithParam<LineRow> {};

TEST_P(OctileLines, DrawnForTheCount) {
  RecordingPicture picture;
  drawQuantilePlot(picture, oneTo(GetParam().n));
  int across = 0;
  for (const std::string& c : picture.calls)
    if (c.rfind("Line 465 ", 0) == 0 && c.find(" 5205 ") != std::string::npos) ++across;
  // Each octile line and the median line (boxes are drawn as boxes, not lines).
  EXPECT_EQ(across - 1, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Table, OctileLines, testing::ValuesIn(kLineRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuantilePlot, EqualValuesLieAtMidHeight) {
  RecordingPicture picture;
  drawQuantilePlot(picture, {4, 4, 4, 4, 4});
  for (const std::string& c : circles(picture)) EXPECT_NE(c.find(" 2500 "), std::string::npos) << c;
  EXPECT_FLOAT_EQ(gOctileY1, 2500);
  EXPECT_FLOAT_EQ(gUpperQuartileY, 2500);
}

// One value, in either plot of the values in their order: one point in the middle of the data
// area (465..5205 x 465..4535), never at a position divided by a spread of zero.
TEST(QuantilePlot, OneValueIsOnePointInTheMiddle) {
  const struct {
    const char* name;
    bool normal;
  } rows[] = {{"quantile plot", false}, {"quantile-normal plot", true}};
  for (const auto& row : rows) {
    RecordingPicture picture;
    makeUnivariateCube({5});
    gUnivariatePicWidth = 6000;
    gUnivariatePicHeight = 5000;
    gCancelRequested = 0;
    const QuantileBlock settings = quantileSettings();
    m014DrawForm067Frame(picture, settings);
    m014BuildQuantileData(quantileMeasureInUse());
    m014ComputeQuantileData();
    m014ComputeOctiles();
    if (row.normal) {
      m037ComputeNormalScores();
      m014DrawQuantileNormalPlot(picture, settings);
    } else {
      m014DrawQuantilePlot(picture, settings);
    }
    const std::vector<std::string> points = circles(picture);
    ASSERT_EQ(points.size(), 1u) << row.name;
    EXPECT_EQ(points[0].rfind("Circle 2835 2500 ", 0), 0u) << row.name << ": " << points[0];
  }
}

// Stepping over the points that share the pixel of the point just drawn leaves the picture as
// drawing every point through the drawer does: the same points, in the same order.
// The bits of each position: a position that is not a number still compares.
struct ExactPoints : RecordingPicture {
  std::vector<std::pair<uint32_t, uint32_t>> points;
  void Circle(float x, float y, float, int32_t) override {
    points.emplace_back(std::bit_cast<uint32_t>(x), std::bit_cast<uint32_t>(y));
  }
};

struct PixelRunRow {
  const char* name;
  int n;
  float (*value)(int i);
  float width;  // of the picture, twips
};
const PixelRunRow kPixelRunRows[] = {
    {"ManyDistinct", 30000, [](int i) { return float((i * 7919) % 30011) / 7.0f; }, 6000},
    {"FewDistinct", 30000, [](int i) { return float(i % 5); }, 6000},
    {"TwoClusters", 30000, [](int i) { return i % 2 ? 1000.0f + float(i) * 1e-4f : float(i) * 1e-4f; }, 6000},
    {"HeavyTail", 30000, [](int i) { return float(i) * float(i) * float(i) * 1e-9f - 5.0f; }, 6000},
    {"AllEqual", 30000, [](int) { return 4.0f; }, 6000},
    {"FewerThanPixels", 40, [](int i) { return float(i % 9); }, 6000},
    {"NarrowPicture", 30000, [](int i) { return float((i * 31) % 997); }, 900},
};

class QuantilePixelRuns : public testing::TestWithParam<PixelRunRow> {
protected:
  void SetUp() override {
    std::vector<float> values;
    for (int i = 1; i <= GetParam().n; ++i) values.push_back(GetParam().value(i));
    makeUnivariateCube(values);
    gUnivariatePicWidth = GetParam().width;
    gUnivariatePicHeight = 5000;
    gUnivariateSymbolDiameter = 75;
    gCancelRequested = 0;
  }
  // Every point to the drawer, which leaves out the repeats itself.
  static std::vector<std::pair<uint32_t, uint32_t>> eachPoint(float (*x)(int32_t), float (*y)(int32_t)) {
    ExactPoints reference;
    QuantilePointDrawer drawer(reference, 0, 0, false);
    for (int32_t i = 1; i <= gUnivariateValueCount; ++i) drawer.draw(x(i), y(i));
    return reference.points;
  }
};

TEST_P(QuantilePixelRuns, QuantilePlotDrawsWhatEachPointWould) {
  ExactPoints picture;
  QuantileBlock settings = quantileSettings();
  settings.UnivariateSymbolType = 0;
  m014DrawForm067Frame(picture, settings);
  m014BuildQuantileData(quantileMeasureInUse());
  m014ComputeQuantileData();
  m014ComputeOctiles();
  m014DrawQuantilePlot(picture, settings);
  // The x of each point is the running sum of the steps, as the plot adds them up.
  static double x;
  x = gQuantilePointNextX;
  const auto expected = eachPoint(
      [](int32_t) { return float(x += gQuantilePointStep); },
      [](int32_t i) {
        if (gUnivariateRange == 0) return gUnivariateDataTop + gUnivariateDataHeight / 2;
        return gUnivariateDataBottom - (gUnivariateValues(i) - gUnivariateMin) / gUnivariateRange * gUnivariateDataHeight;
      });
  EXPECT_EQ(picture.points, expected);
  if (GetParam().n > 1000) {
    EXPECT_LT(expected.size(), size_t(GetParam().n) / 4);  // the case needs repeats
  }
}

TEST_P(QuantilePixelRuns, MarginalQuantilePlotDrawsWhatEachPointWould) {
  m014BuildQuantileData(quantileMeasureInUse());
  gUnivariateDataLeft = 600;
  gUnivariateDataTop = 450;
  gUnivariateDataWidth = GetParam().width / 2;
  gUnivariateDataHeight = 3000;
  ExactPoints picture;
  m038DrawQuantileData(picture);
  const auto expected = eachPoint(
      [](int32_t i) {
        // Values without a range stand across the middle of the value axis.
        if (gUnivariateRange == 0) return float(gUnivariateDataLeft + double(gUnivariateDataWidth) / 2);
        return float(gUnivariateDataLeft + double(gUnivariateValues(i) - gUnivariateMin) / gUnivariateRange *
                                                double(gUnivariateDataWidth));
      },
      [](int32_t i) {
        return float(gUnivariateDataTop + (double(i) - 0.5) * double(gUnivariateDataHeight) / gUnivariateValueCount);
      });
  EXPECT_EQ(picture.points, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, QuantilePixelRuns, testing::ValuesIn(kPixelRunRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The window width fitted to whole bars: (option, width asked for) -> (width, bars).
struct FitRow {
  const char* name;
  int16_t option;
  float asked;
  float width;
  int bars;
};
const FitRow kFitRows[] = {
    {"Wide24", 5, 6000, 5970, 13},
    {"Wide4", 0, 6000, 5970, 78},
    {"NarrowWidened", 3, 3000, 6090, 20},
};

class HistogramWidth : public testing::TestWithParam<FitRow> {};

TEST_P(HistogramWidth, FitsWholeBars) {
  makeUnivariateCube({1});
  gForm068WidthExtra = 240;
  gCube.Header.Quantile.BarWidthOption = GetParam().option;
  float width = GetParam().asked;
  m014AdjustForm068Width(width);
  EXPECT_FLOAT_EQ(width, GetParam().width);
  EXPECT_EQ(gHistogramBinCount, GetParam().bars);
  EXPECT_FLOAT_EQ(gHistogramDataWidth, gHistogramBinCount * gBarWidthTwips);
}

INSTANTIATE_TEST_SUITE_P(Table, HistogramWidth, testing::ValuesIn(kFitRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A clipboard export of a 5610-twip picture: (metafile width) -> (picture drawn, bars, bar px).
struct MetafileFitRow {
  const char* name;
  float asked;
  float drawn;
  int bars;
  float barPixels;
};
const MetafileFitRow kMetafileFitRows[] = {
    {"Double", 11220, 11010, 14, 48},
    {"Half", 2805, 5610, 26, 12},
    // The bar rounds to no pixel at all: one pixel, and the loop still ends.
    {"Tiny", 100, 5610, 312, 1},
};

class HistogramMetafileWidth : public testing::TestWithParam<MetafileFitRow> {};

TEST_P(HistogramMetafileWidth, ScalesTheBarToWholePixels) {
  makeUnivariateCube({1});
  gCube.Header.Quantile.BarWidthOption = 5;
  gUnivariateGap = 90;
  gUnivariateBorderWidth = 195;
  gOnScreenPlotWidth = 5610;
  gMetafileWidth = GetParam().asked;
  float width = GetParam().asked;
  m014AdjustForm068MetafileWidth(width);
  EXPECT_FLOAT_EQ(width, GetParam().drawn);
  EXPECT_EQ(gHistogramBinCount, GetParam().bars);
  EXPECT_FLOAT_EQ(gBarWidthTwips, GetParam().barPixels * 15);
}

INSTANTIATE_TEST_SUITE_P(Table, HistogramMetafileWidth, testing::ValuesIn(kMetafileFitRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Histogram, CountsInFiveBars) {
  makeUnivariateCube({10, 3, 0, 2, 1});
  gHistogramBinCount = 5;
  gCancelRequested = 0;
  m014BuildHistogramData(quantileMeasureInUse());
  ASSERT_EQ(gHistogramCounted, 1);
  const float expected[] = {2, 2, 0, 0, 1};
  for (int k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(gHistogramCounts(k), expected[k - 1]) << "bar " << k;
  EXPECT_FLOAT_EQ(gUnivariateMedian, 2);
  EXPECT_FLOAT_EQ(gHistogramMaxCount, 2);
}

// Each value counts in the bar of its place (x - min) / width, whole part plus one, the last
// value in the last bar, whatever the number of values (four at a time, in runs of 1000) and
// however far apart the extremes lie (beyond a single's range the place is worked out in double).
struct BarCountRow {
  const char* name;
  std::vector<float> values;
  int16_t bars;
};

std::vector<float> spreadValues(int count, float low, float high) {
  std::vector<float> v;
  uint32_t seed = 17;
  for (int i = 0; i < count; ++i) {
    seed = seed * 1664525u + 1013904223u;
    v.push_back(low + (high - low) * float(seed >> 8) / float(1u << 24));
  }
  return v;
}

std::vector<float> onTheEdges() {
  // 0 to 100 in 20 bars of 5: many values on the edges between bars.
  std::vector<float> v;
  for (int i = 0; i <= 2500; ++i) v.push_back(float(i % 101));
  return v;
}

const BarCountRow kBarCountRows[] = {
    {"ThreeValues", {1, 2, 3}, 3},
    {"ValuesOnTheEdges", onTheEdges(), 20},
    {"ThousandsOfValuesInRuns", spreadValues(4099, -7.5f, 12.25f), 77},
    {"NaNAmongTheValues",
     [] {
       std::vector<float> v = spreadValues(1030, 0, 1);
       for (size_t i = 3; i < v.size(); i += 50) v[i] = std::nanf("");
       return v;
     }(),
     10},
    {"NarrowRange", spreadValues(2000, 1.0f, 1.0001f), 9},
    {"WiderThanASingle", {-3e38f, 3e38f, 0, 1e38f, -1e38f, 2.9e38f}, 7},
    // 18 to 42.2 in bars of 6.05, with values on the edges between them.
    {"ValuesOnEdgesOfSixPointZeroFive", {18, 24.05f, 30.1f, 29, 30.1f, 36.15f, 31, 42.2f}, 4},
};

class HistogramBars : public testing::TestWithParam<BarCountRow> {};

TEST_P(HistogramBars, EachValueInTheBarOfItsPlace) {
  const std::vector<float>& values = GetParam().values;
  makeUnivariateCube(values);
  gHistogramBinCount = GetParam().bars;
  gCancelRequested = 0;
  m014BuildHistogramData(quantileMeasureInUse());
  ASSERT_EQ(gHistogramCounted, 1);
  float least = INFINITY, most = -INFINITY;
  for (const float x : values) {
    if (x < least) least = x;
    if (x > most) most = x;
  }
  const int bars = GetParam().bars;
  // The edges in double; a value no more than the spacing of singles at the larger end (and
  // never more than a quarter of a bar) below an edge counts in the bar that starts there.
  const double width = (double(most) - double(least)) / bars;
  const float larger = std::max(std::fabs(least), std::fabs(most));
  const double precision = std::min(double(std::nextafter(larger, INFINITY)) - double(larger), width / 4);
  std::vector<float> expected(size_t(bars) + 1, 0);
  for (const float x : values) {
    int k = 1;
    for (int edge = 1; edge < bars; ++edge)
      if (double(x) >= double(least) + width * edge - precision) k = edge + 1;
    expected[size_t(k)] += 1;
  }
  for (int k = 1; k <= bars; ++k) EXPECT_EQ(gHistogramCounts(k), expected[size_t(k)]) << "bar " << k;
  EXPECT_EQ(gHistogramMaxCount, *std::max_element(expected.begin(), expected.end()));
  // The median from the key buckets counted while collecting, as from the values alone.
  EXPECT_EQ(std::bit_cast<uint32_t>(gUnivariateMedian),
            std::bit_cast<uint32_t>(univariateMedian(values.data(), int32_t(values.size()))));
}

INSTANTIATE_TEST_SUITE_P(Table, HistogramBars, testing::ValuesIn(kBarCountRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct MedianRow {
  const char* name;
  std::vector<float> values;
  float median;
};
const MedianRow kMedianRows[] = {{"Two", {1, 3}, 2}, {"Three", {9, 1, 2}, 2}, {"Four", {1, 9, 3, 2}, 2.5f}};
class HistogramMedian : public testing::TestWithParam<MedianRow> {};
TEST_P(HistogramMedian, OfTheSortedValues) {
  makeUnivariateCube(GetParam().values);
  gHistogramBinCount = 4;
  m014BuildHistogramData(quantileMeasureInUse());
  EXPECT_FLOAT_EQ(gUnivariateMedian, GetParam().median);
}
INSTANTIATE_TEST_SUITE_P(Table, HistogramMedian, testing::ValuesIn(kMedianRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Too few values or no range: nothing counted, so no marker and no count can be shown, and an
// export refuses with the screen's message.
TEST(Histogram, NoCountingNoMarkersNoExport) {
  for (const std::vector<float>& values : {std::vector<float>{5}, std::vector<float>{5, 5, 5}}) {
    makeUnivariateCube(values);
    gHistogramBinCount = 5;
    m014BuildHistogramData(quantileMeasureInUse());
    BarMarkerPlaces places{};
    EXPECT_FALSE(m014BarMarkerPlaces(places));
    EXPECT_NE(m014Form068ExportRefusal(), "");
  }
}

TEST(Histogram, ClickOnTheRightEdgeSelectsTheLastBar) {
  makeUnivariateCube(oneTo(40));
  gForm068WidthExtra = 240;
  gCube.Header.Quantile.BarWidthOption = 5;
  float width = 6000;
  m014AdjustForm068Width(width);
  gHistogramPicHeight = 5000;
  RecordingPicture picture;
  m014DrawForm068Frame(picture, quantileSettings());
  m014BuildHistogramData(quantileMeasureInUse());
  EXPECT_FLOAT_EQ(gHistogramDataRight, 5145);
  EXPECT_EQ(m014HistogramBarAt(5145, 1000), 13);
  EXPECT_EQ(m014HistogramBarAt(465, 1000), 1);
  EXPECT_EQ(m014HistogramBarAt(5146, 1000), 0);
  // The quantile plot beside it, and bar 13 marked on it from its data top.
  gUnivariatePicWidth = 6000;
  gUnivariatePicHeight = 5000;
  m014DrawForm067Frame(picture, quantileSettings());
  gSelectedBar = 40;
  BarMarkerPlaces places{};
  ASSERT_TRUE(m014BarMarkerPlaces(places));
  EXPECT_EQ(gSelectedBar, 13);
  EXPECT_FLOAT_EQ(places.quantileTop, gUnivariateDataTop);
  EXPECT_FLOAT_EQ(places.histogramLeft, 465 + 12 * 360);
  EXPECT_EQ(places.count, 4);  // 37 .. 40 in the last of 13 intervals of 3
}

// Values from -3e38 to 3e38 span more than a single holds; each still falls in its own bar, and
// the bars are drawn where they belong.
TEST(Histogram, ASpanBeyondTheSingleRangeCountsAndDraws) {
  makeUnivariateCube({-3e38f, 0, 3e38f});
  gForm068WidthExtra = 240;
  gCube.Header.Quantile.BarWidthOption = 5;
  float width = 6000;
  m014AdjustForm068Width(width);
  ASSERT_EQ(gHistogramBinCount, 13);
  gHistogramPicHeight = 5000;
  gCancelRequested = 0;
  RecordingPicture picture;
  m014DrawForm068Frame(picture, quantileSettings());
  m014BuildHistogramData(quantileMeasureInUse());
  ASSERT_EQ(gHistogramCounted, 1);
  for (int k = 1; k <= 13; ++k)
    EXPECT_FLOAT_EQ(gHistogramCounts(k), k == 1 || k == 7 || k == 13 ? 1 : 0) << "bar " << k;
  picture.calls.clear();
  m014DrawHistogram(picture, quantileSettings());
  for (int k : {1, 7, 13}) {
    const std::string left = " " + std::to_string(465 + (k - 1) * 360) + " ";
    EXPECT_TRUE(std::any_of(picture.calls.begin(), picture.calls.end(),
                            [&](const std::string& c) { return c.rfind("Box" + left, 0) == 0; }))
        << "bar " << k;
  }
}

}  // namespace

#include "plots/quantile/quantile_demo.h"

namespace {
// One or two values have no octile bands of their own: each goes to the band of its plotting
// position, and every step reads only indexes of the values.
struct DemoBandRow {
  const char* name;
  std::vector<float> values;
  int filledBands[2];  // the bands holding a value, 0 = none
};
const DemoBandRow kDemoBandRows[] = {{"One", {5}, {5, 0}}, {"Two", {1, 3}, {3, 7}}, {"Three", {1, 2, 3}, {2, 5}}};

class DemoBands : public testing::TestWithParam<DemoBandRow> {};

TEST_P(DemoBands, HoldEachValueOnce) {
  makeUnivariateCube(oneTo(10));  // bands of an earlier plot, which must not be used
  gCancelRequested = 0;
  m014BuildQuantileData(quantileMeasureInUse());
  m014ComputeQuantileData();
  m014ComputeOctiles();
  makeUnivariateCube(GetParam().values);
  m014BuildQuantileData(quantileMeasureInUse());
  m014ComputeQuantileData();
  m014ComputeOctiles();
  RecordingPicture picture;
  m014DrawDemoStart(picture);
  int held = 0;
  for (int k = 1; k <= 8; ++k) {
    const int32_t count = gDemoBandLast(k) - gDemoBandFirst(k) + 1;
    if (count <= 0) continue;
    EXPECT_GE(gDemoBandFirst(k), 1);
    EXPECT_LE(gDemoBandLast(k), int32_t(GetParam().values.size()));
    held += count;
    if (k == GetParam().filledBands[0] || k == GetParam().filledBands[1]) continue;
    if (GetParam().values.size() < 3) ADD_FAILURE() << "band " << k << " holds a value";
  }
  EXPECT_EQ(held, int(GetParam().values.size()));
}

INSTANTIATE_TEST_SUITE_P(Table, DemoBands, testing::ValuesIn(kDemoBandRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Demo, NoValuesIsRefused) {
  makeUnivariateCube({});
  gUnivariateValueCount = 0;
  EXPECT_NE(m014DemoRefusal(), "");
}
}  // namespace
