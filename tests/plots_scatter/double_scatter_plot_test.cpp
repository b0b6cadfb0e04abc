// The Double Scatter Plot's computation: the halves and frames of the two plots, their measures
// in Based and Free mode, the hit lists and their lookup, and the drawing operation (empty and
// cancelled plots, the click state across a metafile export, reuse of the hit lists).
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>
#include <tuple>

#include "../drawing/cell_fixture.h"
#include "cube/measure_choices.h"
#include "drawing/cell_geometry.h"
#include "drawing/class_metafile.h"
#include "drawing/drawing_interface.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "plots/scatter/double_plot_state.h"
#include "plots/scatter/double_scatter_plot.h"
#include "plots/scatter/scatter_plot_frame.h"
#include "plots/scatter/separation_legend.h"
#include "shell/screen_metrics.h"
#include "drawing/scatter_cell_inputs.h"
#include "subsets/plot_data_arrays.h"

namespace {

// ---- Halves and frames.

struct HalvesCase {
  const char* name;
  float width, twipsPerPixel;
  float half, offset;
  float leftFrom, leftTo, rightFrom, rightTo;
};
constexpr HalvesCase kHalvesCases[] = {
    {"7320 at 15", 7320, 15, 3690, 3615, 90, 3600, 3705, 7215},
    {"11400 at 15", 11400, 15, 5730, 5655, 90, 5640, 5745, 11295},
    {"7320 at 12", 7320, 12, 3684, 3624, 90, 3594, 3714, 7218},
};

TEST(DoubleScatterGeometry, HalvesAndFramesSnapToScreenPixels) {
  for (const HalvesCase& c : kHalvesCases) {
    const DoublePlotHalves h = m010DoublePlotHalves(c.width, c.twipsPerPixel);
    EXPECT_EQ(h.halfWidth, c.half) << c.name;
    EXPECT_EQ(h.rightOffset, c.offset) << c.name;
    const DoublePlotFrame l = m010DoublePlotFrameOf(false, h, 6720, 450, 120, 0);
    const DoublePlotFrame r = m010DoublePlotFrameOf(true, h, 6720, 450, 120, 0);
    EXPECT_EQ(l.left, c.leftFrom) << c.name;
    EXPECT_EQ(l.right, c.leftTo) << c.name;
    EXPECT_EQ(r.left, c.rightFrom) << c.name;
    EXPECT_EQ(r.right, c.rightTo) << c.name;
    EXPECT_EQ(l.right - l.left, r.right - r.left) << c.name;
  }
}

struct FrameHeightCase {
  const char* name;
  float headerHeight, headerGap, legendRoom;
  float top, bottom;
};
constexpr FrameHeightCase kFrameHeightCases[] = {
    {"header inside, no legend", 450, 120, 0, 660, 6720 - 90},
    {"header outside, no legend", 0, 0, 0, 90, 6720 - 90},
    {"header inside, legend 400", 450, 120, 400 + 90, 660, 6720 - 90 - 490},
    {"header outside, legend 400", 0, 0, 400 + 90, 90, 6720 - 90 - 490},
};

TEST(DoubleScatterGeometry, FramesLeaveRoomForHeaderAndLegend) {
  const DoublePlotHalves h = m010DoublePlotHalves(7320, 15);
  for (const FrameHeightCase& c : kFrameHeightCases) {
    for (bool right : {false, true}) {
      const DoublePlotFrame f = m010DoublePlotFrameOf(right, h, 6720, c.headerHeight, c.headerGap, c.legendRoom);
      EXPECT_EQ(f.top, c.top) << c.name << (right ? " right" : " left");
      EXPECT_EQ(f.bottom, c.bottom) << c.name << (right ? " right" : " left");
    }
  }
}

// ---- Measures by mode.

struct MeasuresCase {
  const char* name;
  int16_t freeMode, baseVertical;
  int16_t leftX, leftY, rightX, rightY;
};
// Base 1, fixed 2, running 3; left pair 4/5, right pair 6/7.
constexpr MeasuresCase kMeasuresCases[] = {
    {"Based", 0, 0, 1, 2, 1, 3},
    {"Based, base vertical", 0, 1, 2, 1, 3, 1},
    {"Free", 1, 0, 4, 5, 6, 7},
    {"Free, switched", 1, 1, 5, 4, 7, 6},
};

TEST(DoubleScatterMeasures, ByModeAndAxes) {
  gCube.Header.Choices.BaseMeasure = 1;
  gCube.Header.Choices.FixedMeasure = 2;
  gCube.Header.Choices.RunningMeasure = 3;
  gCube.Header.DoublePlotMeasures.DoubleScatterLeftXMeasure = 4;
  gCube.Header.DoublePlotMeasures.DoubleScatterLeftYMeasure = 5;
  gCube.Header.DoublePlotMeasures.DoubleScatterRightXMeasure = 6;
  gCube.Header.DoublePlotMeasures.DoubleScatterRightYMeasure = 7;
  // The sunflower pairs are another SV's: they must not leak into this plot.
  gCube.Header.DoublePlotMeasures.DoubleSunflowerLeftXMeasure = gCube.Header.DoublePlotMeasures.DoubleSunflowerRightXMeasure = 9;
  for (const MeasuresCase& c : kMeasuresCases) {
    gCube.Header.Choices.FreeMode = c.freeMode;
    gCube.Header.Choices.BaseVertical = c.baseVertical;
    const PlotMeasures left = m010SetDoublePlotMeasures(false);
    EXPECT_EQ(left.x, c.leftX) << c.name;
    EXPECT_EQ(left.y, c.leftY) << c.name;
    const PlotMeasures right = m010SetDoublePlotMeasures(true);
    EXPECT_EQ(right.x, c.rightX) << c.name;
    EXPECT_EQ(right.y, c.rightY) << c.name;
  }
  gCube.Header.Choices.FreeMode = 0;
  gCube.Header.Choices.BaseVertical = 0;
}

// ---- The lookup in a hit list.

PlotHitList hitsOf(std::initializer_list<std::tuple<float, float, int32_t>> points) {
  PlotHitList h;
  h.PointX.ReDim(1, int32_t(points.size()) + 3);  // larger than Count, as after a bigger drawing
  h.PointY.ReDim(1, int32_t(points.size()) + 3);
  h.RecordNumbers.ReDim(1, int32_t(points.size()) + 3);
  for (int32_t i = 1; i <= h.PointX.UBound(); ++i) {
    h.PointX(i) = 500;
    h.PointY(i) = 500;
    h.RecordNumbers(i) = 999;
  }
  for (const auto& [x, y, record] : points) {
    ++h.Count;
    h.PointX(h.Count) = x;
    h.PointY(h.Count) = y;
    h.RecordNumbers(h.Count) = record;
  }
  return h;
}

struct LookupCase {
  const char* name;
  float radius;
  PlotHitList hits;
  float x, y;
  int32_t index;
};

TEST(DoubleScatterLookup, FirstDrawnWithinTheRadiusWins) {
  const LookupCase cases[] = {
      {"the earlier drawn, though farther", 45, hitsOf({{1040, 1000, 11}, {1005, 1000, 12}}), 1000, 1000, 1},
      {"edge of the radius counts", 45, hitsOf({{1045, 1000, 11}}), 1000, 1000, 1},
      {"just outside the radius", 45, hitsOf({{1046, 1000, 11}}), 1000, 1000, 0},
      {"pixel symbol: exact position hits", 0, hitsOf({{1000, 1000, 11}}), 1000, 1000, 1},
      {"pixel symbol: next twip misses", 0, hitsOf({{1000, 1000, 11}}), 1001, 1000, 0},
      {"a plot that drew nothing", 45, hitsOf({}), 500, 500, 0},
      {"entries beyond Count are stale", 45, hitsOf({{2000, 2000, 11}}), 500, 500, 0},
      {"an undrawn point stays at the corner", 150, hitsOf({{0, 0, 11}, {60, 60, 12}}), 30, 30, 2},
  };
  for (const LookupCase& c : cases) {
    gSymbolRadius = c.radius;
    EXPECT_EQ(m010FindHitIndex(c.hits, c.x, c.y), c.index) << c.name;
  }
}

// ---- The drawing operation.

class DoubleScatterPlot : public testing::Test {
protected:
  void SetUp() override {
    gdi::installQtGdiServices();
    gTwipsPerPixel = 15.0f;
    picture = std::make_unique<PictureBox>(&host);
    picture->setBorderStyle(0);
    picture->Move(0, 0, 7320, 6720);
    picture->setBackColor(0xFFFFFF);
    makeCube(400);
    gPlotJitterProcedure = nullptr;
  }
  void TearDown() override {
    gPlotJitterProcedure = nullptr;
    gForm025OutsideHeaderProcedure = nullptr;
  }
  static void makeCube(int32_t records) {
    makeCellCube(records, 3);
    separateGroup(3);
    setCurrentSV(SV::DoubleScatterPlot);
    gCube.Header.HeaderPlaces.DoubleScatterHeaderInside = 1;
    gCube.Header.ActiveSubset = 1;
    gCube.Header.Choices.FreeMode = 0;
    gCube.Header.Choices.BaseMeasure = 1;
    gCube.Header.Choices.FixedMeasure = 2;
    gCube.Header.Choices.RunningMeasure = 1;
    gCube.Header.Choices.BaseVertical = 0;
    gPlotWidth = 7320;
    gPlotHeight = 6720;
    gCube.Header.SeparationShow.ShowSoloOption = 1;
  }
  static void separateGroup(int16_t values) {
    gCube.DimensionValueCounts.ReDim(1, 1);
    gCube.DimensionValueCounts(1) = 4;
    gCube.ValueLabels.ReDim(1, 4, 1, 1);
    for (int i = 1; i <= 4; ++i) gCube.ValueLabels(i, 1) = "Value " + std::to_string(i);
    gCube.Separations.ReDim(1, 1);
    SeparationRecord& s = gCube.Separations(1);
    s.ValueCount = values;
    s.SelectedSlot = 1;
    for (int32_t i = 1; i <= values; ++i) s.ValueNumbers(i) = i;
    for (int32_t i = 1; i <= 9; ++i) s.ColourCodes(i) = defaultSeparationColourCode(i);
    useSeparationDimension(1);
  }
  QWidget host;
  std::unique_ptr<PictureBox> picture;
};

TEST_F(DoubleScatterPlot, BothPlotsFillTheirHitListsInTheirHalves) {
  m010LockedInitForm025(*picture);
  EXPECT_EQ(gDoubleScatterDrawnSubset, 1);
  EXPECT_EQ(gRightPlotOffset, 3615);
  ASSERT_EQ(gLeftPlotHits.Count, 400);
  ASSERT_EQ(gRightPlotHits.Count, 400);
  for (int32_t i = 1; i <= 400; ++i) {
    ASSERT_LE(gLeftPlotHits.PointX(i), gRightPlotOffset) << i;
    ASSERT_GT(gRightPlotHits.PointX(i), gRightPlotOffset) << i;
  }
  // One legend under both plots, 90 below their frames.
  ASSERT_GT(gLegendHeight, 0);
  EXPECT_EQ(gDoublePlotLegendRoom, gLegendHeight + 90);
  EXPECT_EQ(gCellFrameTop, 660);
  EXPECT_EQ(gCellFrameBottom, 6720 - 90 - gDoublePlotLegendRoom);
  EXPECT_EQ(m010Form025ExportRefusal(), "");
}

// The left plot's points are copied into its hit list a slice at a time, with events between
// the slices: every point arrives, across the slices' edges too.
TEST_F(DoubleScatterPlot, TheLeftHitListHoldsEveryPointOfAPlotOfMillions) {
  constexpr int32_t n = (1 << 20) + 3;
  makeCube(n);
  m010LockedInitForm025(*picture);
  ASSERT_EQ(gLeftPlotHits.Count, n);
  for (int32_t i = 1; i <= n; ++i) {
    ASSERT_EQ(gLeftPlotHits.RecordNumbers(i), gRightPlotHits.RecordNumbers(i)) << i;
    ASSERT_GT(gLeftPlotHits.PointX(i), 0) << i;
    ASSERT_LE(gLeftPlotHits.PointX(i), gRightPlotOffset) << i;
  }
}

TEST_F(DoubleScatterPlot, HitListsAreReusedAcrossDrawings) {
  m010LockedInitForm025(*picture);
  const float* left = gLeftPlotHits.PointX.data();
  const int32_t* right = gRightPlotHits.RecordNumbers.data();
  const float* rightX = gRightPlotHits.PointX.data();
  // The right plot's hits are the plot arrays themselves, not a copy of them beside them.
  EXPECT_FALSE(gPlotRecordNumbers.IsAllocated());
  EXPECT_FALSE(gPlotPointXs.IsAllocated());
  m010LockedInitForm025(*picture);  // the same plot again is built into the same memory
  EXPECT_EQ(gRightPlotHits.Count, 400);
  EXPECT_EQ(gRightPlotHits.RecordNumbers.data(), right);
  EXPECT_EQ(gRightPlotHits.PointX.data(), rightX);
  gCube.Header.ActiveSubset = 2;  // fewer records: the left plot's arrays stay
  m010LockedInitForm025(*picture);
  EXPECT_LT(gLeftPlotHits.Count, 400);
  EXPECT_EQ(gLeftPlotHits.PointX.data(), left);
}

TEST_F(DoubleScatterPlot, ACancelledRightPlotLeavesItsHalfEmpty) {
  static int builds = 0;
  builds = 0;
  gPlotJitterProcedure = [] {
    if (++builds == 2) gCancelRequested = 1;
  };
  m010LockedInitForm025(*picture);
  EXPECT_EQ(gLeftPlotHits.Count, 400);
  EXPECT_EQ(gRightPlotHits.Count, 0);
  EXPECT_EQ(gDoubleScatterDrawnSubset, 0);  // what is shown is not the whole plot
  EXPECT_NE(m010Form025ExportRefusal(), "");
  gCancelRequested = 0;
}

TEST_F(DoubleScatterPlot, EmptySubsetBlanksThePictureAndSaysSo) {
  m010LockedInitForm025(*picture);
  gCube.Subsets(2).RegionXLow = 9000;
  gCube.Subsets(2).RegionXHigh = 9001;
  gCube.Header.ActiveSubset = 2;
  m010LockedInitForm025(*picture);
  EXPECT_EQ(gLeftPlotHits.Count, 0);
  EXPECT_EQ(gRightPlotHits.Count, 0);
  EXPECT_EQ(gLegendHeight, 0);
  EXPECT_EQ(m010Form025ExportRefusal(), " This subset has NO records");
  // Only the message is on the picture: its first line, nothing lower down.
  const QImage image = picture->image();
  int inked = 0;
  for (int y = 40; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) inked += image.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_EQ(inked, 0);
}

TEST_F(DoubleScatterPlot, AnExportKeepsTheScreensClickState) {
  for (int16_t inside : {1, 0}) {
    gCube.Header.HeaderPlaces.DoubleScatterHeaderInside = inside;
    int outsideHeaders = 0;
    gForm025OutsideHeaderProcedure = [&](int16_t) { ++outsideHeaders; };
    gPlotWidth = 7320;
    gPlotHeight = 6720;
    m010LockedInitForm025(*picture);
    const PlotHitList left = gLeftPlotHits, right = gRightPlotHits;
    const float offset = gRightPlotOffset, bottom = gCellFrameBottom, legendLeft = gLegendEntryLefts(2);
    ClassMetafile m;
    m009CreateMetafile(m, 0, 0, 14400, 9000, "");
    gPlotWidth = 14400;
    gPlotHeight = 9000;
    m010LockedInitForm025(m);
    m009CloseMetafile(m);
    m009DeleteMetafile(m);
    EXPECT_EQ(outsideHeaders, inside ? 0 : 2) << inside;
    EXPECT_EQ(gRightPlotOffset, offset) << inside;
    EXPECT_EQ(gCellFrameBottom, bottom) << inside;
    EXPECT_EQ(gLegendEntryLefts(2), legendLeft) << inside;
    ASSERT_EQ(gLeftPlotHits.Count, left.Count) << inside;
    ASSERT_EQ(gRightPlotHits.Count, right.Count) << inside;
    // A click on the screen finds the record it found before.
    gSymbolRadius = 45;
    for (int32_t i : {1, 77, 400}) {
      EXPECT_EQ(m010FindHitIndex(gRightPlotHits, right.PointX(i), right.PointY(i)),
                m010FindHitIndex(right, right.PointX(i), right.PointY(i)))
          << inside << " " << i;
      EXPECT_EQ(gLeftPlotHits.PointX(i), left.PointX(i)) << inside << " " << i;
    }
  }
}

TEST_F(DoubleScatterPlot, AnExportNeedsTheRecordListTheScreenDrew) {
  // Nothing drawn yet and no record list: an export would draw an empty or stale picture.
  m010ForgetDoublePlot();
  gActiveRecordCount = 0;
  EXPECT_EQ(m010Form025ExportRefusal(), " This subset has NO records");
  ClassMetafile m;
  m009CreateMetafile(m, 0, 0, 7320, 6720, "");
  m010LockedInitForm025(m);  // draws nothing and leaves the (empty) click state as it was
  m009CloseMetafile(m);
  m009DeleteMetafile(m);
  EXPECT_EQ(gLeftPlotHits.Count, 0);
  // Drawn, then another subset made active without a redraw: the list is not the one drawn.
  m010LockedInitForm025(*picture);
  EXPECT_EQ(m010Form025ExportRefusal(), "");
  gCube.Header.ActiveSubset = 2;
  EXPECT_EQ(m010Form025ExportRefusal(), " The plot is out of date: press Refresh first");
  // A resize blanks the screen picture: nothing to export until Refresh.
  gCube.Header.ActiveSubset = 1;
  m010ForgetDoublePlot();
  EXPECT_EQ(m010Form025ExportRefusal(), " The plot is out of date: press Refresh first");
}

}  // namespace
