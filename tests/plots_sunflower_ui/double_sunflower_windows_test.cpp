// The Double Sunflower Plot's windows on a small cube in memory: W89's layout on a known picture,
// the snap back to the minimum size, the point search of both plots, W94's Based and Free, and a
// metafile export that must leave the window's click state as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "../drawing/cell_fixture.h"
#include "cube/cube_loading.h"
#include "cube/measure_choices.h"
#include "drawing/cell_geometry.h"
#include "drawing/metafile_export.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/gdi/core/device_context.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/scatter/double_plot_state.h"
#include "plots/scatter/double_scatter_plot.h"
#include "plots/sunflower/double_sunflower_plot.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/sunflower_defaults.h"
#include "plots/sunflower/sunflower_settings.h"
#include "plots/sunflower/ui/form089_double_sunflower_plot.h"
#include "plots/sunflower/ui/form094_sv_manager.h"
#include "plots/sunflower/ui/sunflower_sv_windows.h"
#include "shell/screen_metrics.h"
#include "workspaces/current_sv.h"
#include "sunflower_export.h"

namespace {

class DoubleSunflowerWindows : public testing::Test {
protected:
  void SetUp() override {
    gTwipsPerPixel = 15.0f;
    makeCellCube(400, 3);
    gCube.MeasureDescriptions.ReDim(1, 2);  // the measure lists of W26 to W34 show them
    setSunflowerHeaderDefaults(gCube.Header);
    gCube.Separations.ReDim(1, 1);
    useSeparationDimension(1);
    gCube.Header.ActiveSubset = 1;
    gCube.Header.HeaderPlaces.DoubleSunflowerHeaderInside = 0;
    gCube.Header.Sunflower.PetalLowerLimit = 5;  // bins of up to four records draw single points
    gCube.Header.Sunflower.SunflowerBinSizeOption = 5;
    gCube.Header.Choices.FreeMode = 0;
    gCube.Header.Choices.BaseMeasure = 1;
    gCube.Header.Choices.FixedMeasure = 2;
    gCube.Header.Choices.RunningMeasure = 2;
    gCube.Header.Choices.BaseVertical = 0;
    gCube.Header.BrushSubset = 0;
    gCubeFilePath = "/nonexistent/InMemory.cub";  // nothing is written
    setCurrentSV(SV::DoubleSunflowerPlot);
    installSunflowerSVWindows();
  }
  void TearDown() override {
    for (int n : {35, 89, 94})
      if (Form* f = FormRegistry::find(n)) f->forceUnload();
    FormRegistry::collectGarbage();
    gCubeFilePath.clear();
  }
  // W89 sized so that its picture is width x height, then drawn.
  static Form089& drawAtPicture(float width, float height) {
    Form089& w = form<Form089>();
    const bool inside = gCube.Header.HeaderPlaces.DoubleSunflowerHeaderInside != 0;
    w.Move(60, 348, int(width + 120 + gForm089WidthAllowance),
           int(height + 120 + gForm089HeightAllowance + (inside ? 0 : 570)));
    m020ResizeForm089();
    EXPECT_NEAR(w.Pic1->ScaleWidth(), width, 15);
    EXPECT_NEAR(w.Pic1->ScaleHeight(), height, 15);
    m020InitForm089();
    return w;
  }
};

// The layout on a picture of 12600 x 8000 twips with the header outside, for the text height t
// of the frame font (195 twips on a 96-DPI screen): band 2 (90 + t), inner band - t / 2.
TEST_F(DoubleSunflowerWindows, W89LaysOutBothPlotsOnOneGrid) {
  Form089& w = form<Form089>();
  PictureBox& pic = *w.Pic1;
  gSunflowerBinSize = 24;
  gPlotWidth = 12600;
  gPlotHeight = 8000;
  m020DrawForm089PlotFrame(pic, sunflowerSettings());
  m020SnapForm089Bins();
  const float t = gPlotTextHeight, band = 2 * (90 + t), inner = band - t / 2;
  const float h = 360 / 1.7320508f * 3;
  EXPECT_EQ(gBinColumns, 15);
  EXPECT_EQ(gBinRows, 11);
  EXPECT_FLOAT_EQ(gPlotWidth, 2 * (14 * 360 + band + inner) + 30);
  EXPECT_NEAR(gPlotHeight, 10 * h + band + inner + 300, 0.01f);
  if (t == 195) {
    EXPECT_FLOAT_EQ(gPlotWidth, 12195);
    EXPECT_NEAR(gPlotHeight, 7577.88f, 0.01f);
  }
  m020DrawForm089PlotFrame(pic, sunflowerSettings());
  const float half = gPlotWidth / 2;
  EXPECT_FLOAT_EQ(gDoublePlotHalfWidth, half);
  EXPECT_FLOAT_EQ(gRightPlotOffset, gPlotWidth - half - 15);
  EXPECT_FLOAT_EQ(gDataAreaLeft, band);
  EXPECT_FLOAT_EQ(gDataAreaTop, inner);
  EXPECT_FLOAT_EQ(gDataAreaRight, half - inner);
  EXPECT_NEAR(gDataAreaBottom, gPlotHeight - band - 300, 0.01f);
  EXPECT_FLOAT_EQ(gLeftPanelLeft, 90);
  EXPECT_FLOAT_EQ(gLeftPanelLeft + gLeftPanelWidth, half - 90);
  EXPECT_FLOAT_EQ(gRightPanelLeft, gRightPlotOffset + 90);
  EXPECT_FLOAT_EQ(gRightPanelLeft + gRightPanelWidth, gRightPlotOffset + half - 90);
  if (t == 195) {
    EXPECT_FLOAT_EQ(half, 6097.5f);
    EXPECT_FLOAT_EQ(gRightPlotOffset, 6082.5f);
    EXPECT_FLOAT_EQ(gDataAreaLeft, 570);
    EXPECT_FLOAT_EQ(gDataAreaTop, 472.5f);
    EXPECT_FLOAT_EQ(gDataAreaRight, 5625);
    EXPECT_NEAR(gDataAreaBottom, 6707.88f, 0.01f);
    EXPECT_FLOAT_EQ(gRightPanelLeft, 6172.5f);
    EXPECT_FLOAT_EQ(gRightPanelLeft + gRightPanelWidth, 12090);
  }
  EXPECT_FALSE(m020ClickIsRightPlot(gRightPlotOffset));
  EXPECT_TRUE(m020ClickIsRightPlot(gRightPlotOffset + 0.5f));

  // Drawn in the window: the lattice fills the data area, 15 twips wider than whole hexagons.
  drawAtPicture(12600, 8000);
  EXPECT_EQ(gDoubleSunflowerDrawn, 1);
  EXPECT_NEAR(gHexagonWidth, gDataAreaWidth / 14, 0.01f);
  EXPECT_FLOAT_EQ(gDataAreaWidth, 14 * 360 + 15);
  EXPECT_TRUE(w.Pic2->Visible());
  EXPECT_GT(gSunflowerCount, 0);
  EXPECT_TRUE(w.Pic1->image().save(QDir::temp().filePath("morvane_w89.png")));
}

struct Form089SizeCase {
  const char* name;
  int width, height;  // twips, the window before the drawing
  int16_t headerInside;
};

// A window made smaller grows back by whole bins to the minimum, never beyond one bin more.
TEST_F(DoubleSunflowerWindows, W89SnapsToWholeBinsAtLeastTheMinimum) {
  const Form089SizeCase cases[] = {
      {"small, header outside", 6000, 5000, 0},
      {"small, header inside", 6000, 5000, 1},
      {"narrow and tall", 8000, 9000, 0},
  };
  for (const Form089SizeCase& c : cases) {
    gCube.Header.HeaderPlaces.DoubleSunflowerHeaderInside = c.headerInside;
    Form089& w = form<Form089>();
    w.Move(60, 348, c.width, c.height);
    m020ResizeForm089();
    m020InitForm089();
    const float outside = c.headerInside ? 0.0f : 570.0f;
    EXPECT_GE(w.Width(), int(kForm089MinWidth)) << c.name;
    EXPECT_LT(w.Width(), int(kForm089MinWidth + 2 * 360)) << c.name;
    EXPECT_GE(float(w.Height()) - outside, kForm089MinHeight - 1) << c.name;
    if (c.height < kForm089MinHeight) {
      EXPECT_LT(float(w.Height()) - outside, kForm089MinHeight + 624) << c.name;
    }
    EXPECT_FLOAT_EQ(gDataAreaHeight, float(gBinRows - 1) * gHexagonHeight) << c.name;
    EXPECT_EQ(w.Pic2->Visible(), c.headerInside == 0) << c.name;
  }
}

struct DoubleClickCase {
  const char* name;
  bool right;
  float dx;  // twips from the point
  bool brushing;
  int32_t record;
};

// The search on hand-made points: left from the kept copies, right from the live list, single
// points before brushed ones, the symbol radius as the edge.
TEST_F(DoubleSunflowerWindows, SearchFindsSinglePointsBeforeBrushedOnes) {
  gSymbolRadius = 45;
  gLeftSunflowerCopies = LeftSunflowerCopies{};
  gLeftSunflowerCopies.SinglePointCount = 1;
  gLeftSunflowerCopies.SinglePointXs = {1000};
  gLeftSunflowerCopies.SinglePointYs = {2000};
  gLeftSunflowerCopies.SinglePointRecords = {7};
  gSinglePointCount = 1;
  gSinglePointXs[0] = 1000;
  gSinglePointYs[0] = 2000;
  gSinglePointIndexes[0] = 3;
  gPlotRecordNumbers.ReDim(1, 5);
  gPlotRecordNumbers(3) = 33;
  gActiveRecordCount = 2;
  gActiveRecordNumbers.ReDim(1, 2);
  gActiveRecordNumbers(1) = 11;
  gActiveRecordNumbers(2) = 12;
  // Brushed record 1 lies on the single point in both plots; brushed record 2 apart from it.
  gLeftSunflowerCopies.BrushFlags.ReDim(1, 2);
  gLeftSunflowerCopies.BrushFlags(1) = 1;
  gLeftSunflowerCopies.BrushFlags(2) = 1;
  gBrushFlags.ReDim(1, 2);
  gBrushFlags(1) = 1;
  gBrushFlags(2) = 1;
  for (auto* a : {&gBrushedPointXs, &gBrushedPointYs, &gBrushedPointXs2, &gBrushedPointYs2}) a->ReDim(1, 2);
  gBrushedPointXs(1) = gBrushedPointXs2(1) = 1000;
  gBrushedPointYs(1) = gBrushedPointYs2(1) = 2000;
  gBrushedPointXs(2) = gBrushedPointXs2(2) = 3000;
  gBrushedPointYs(2) = gBrushedPointYs2(2) = 2000;
  gCube.Header.Sunflower.SunflowerShowBrushed = 1;
  const DoubleClickCase cases[] = {
      {"left single", false, 0, true, 7},
      {"left single at the radius", false, 45, false, 7},
      {"left just beyond the radius", false, 46, false, 0},
      {"right single from the live list", true, 0, true, 33},
      {"left brushed", false, 2000, true, 12},
      {"right brushed", true, 2000, true, 12},
      {"brushed while brushing is off", false, 2000, false, 0},
  };
  for (const DoubleClickCase& c : cases) {
    gCube.Header.BrushSubset = c.brushing ? 2 : 0;
    float px = 0, py = 0;
    EXPECT_EQ(m020SearchDoublePoint(c.right, 1000 + c.dx, 2000, px, py), c.record) << c.name;
  }
  gCube.Header.BrushSubset = 0;
}

// Clicks on the drawn plot: a left point is found after the right plot was drawn, 30 twips off
// the data area still searches, 31 twips does not.
TEST_F(DoubleSunflowerWindows, ClicksReachBothPlots) {
  Form089& w = drawAtPicture(12600, 8000);
  ASSERT_GT(gLeftSunflowerCopies.SinglePointCount, 0);
  const float lx = gLeftSunflowerCopies.SinglePointXs[0], ly = gLeftSunflowerCopies.SinglePointYs[0];
  int32_t record = 0;
  m020FindDataPoint(w, 0, lx, ly, record);
  EXPECT_EQ(record, gLeftSunflowerCopies.SinglePointRecords[0]);
  EXPECT_TRUE(w.Marker->Visible());
  EXPECT_EQ(w.Marker->Left(), int(lx - 150));
  ASSERT_GT(gSinglePointCount, 0);
  EXPECT_GT(gSinglePointXs[0], gRightPlotOffset);
  m020FindDataPoint(w, gRightPlotOffset, gSinglePointXs[0], gSinglePointYs[0], record);
  EXPECT_EQ(record, gPlotRecordNumbers(gSinglePointIndexes[0]));
  struct Edge {
    const char* name;
    float x, y;
    bool near;
  };
  const Edge edges[] = {
      {"left, 30 left of the data area", gDataAreaLeft - 30, gDataAreaTop + 10, true},
      {"left, 31 left of the data area", gDataAreaLeft - 31, gDataAreaTop + 10, false},
      {"right, 30 right of its data area", gDataAreaRight + gRightPlotOffset + 30, gDataAreaTop + 10, true},
      {"right, 31 right of its data area", gDataAreaRight + gRightPlotOffset + 31, gDataAreaTop + 10, false},
      {"30 below", gDataAreaLeft + 10, gDataAreaBottom + 30, true},
      {"31 above", gDataAreaLeft + 10, gDataAreaTop - 31, false},
  };
  for (const Edge& e : edges)
    EXPECT_EQ(m020ClickNearDataArea(m020ClickIsRightPlot(e.x), e.x, e.y), e.near) << e.name;
  // A click on nothing closes W35.
  w.Pic1_MouseDown(1, 0, gDataAreaLeft - 31, gDataAreaTop);
  EXPECT_FALSE(FormRegistry::isVisible(35));
}

// A clipboard export draws at its own size and gives the window its click state back.
TEST_F(DoubleSunflowerWindows, ExportThenClick) {
  gCube.Header.HeaderPlaces.DoubleSunflowerHeaderInside = 1;
  Form089& w = drawAtPicture(12600, 8000);
  const float left = gDataAreaLeft, bottom = gDataAreaBottom, offset = gRightPlotOffset, hexW = gHexagonWidth;
  const int16_t rows = gBinRows, columns = gBinColumns;
  const int32_t leftCount = gLeftSunflowerCopies.SinglePointCount, rightCount = gSinglePointCount;
  const float rightX = gSinglePointXs[0];
  const int windowWidth = w.Width(), windowHeight = w.Height();
  const std::vector<char> placed = exportSunflowerToClipboard(89, w.Pic1->ScaleWidth(), w.Pic1->ScaleHeight());
  EXPECT_EQ(gMetafileExportFailure, "");
  EXPECT_GT(placed.size(), 1000u);
  EXPECT_EQ(w.Width(), windowWidth);
  EXPECT_EQ(w.Height(), windowHeight);
  EXPECT_FLOAT_EQ(gDataAreaLeft, left);
  EXPECT_FLOAT_EQ(gDataAreaBottom, bottom);
  EXPECT_FLOAT_EQ(gRightPlotOffset, offset);
  EXPECT_FLOAT_EQ(gHexagonWidth, hexW);
  EXPECT_EQ(gBinRows, rows);
  EXPECT_EQ(gBinColumns, columns);
  EXPECT_EQ(gLeftSunflowerCopies.SinglePointCount, leftCount);
  EXPECT_EQ(gSinglePointCount, rightCount);
  EXPECT_FLOAT_EQ(gSinglePointXs[0], rightX);
  int32_t record = 0;
  m020FindDataPoint(w, gRightPlotOffset, gSinglePointXs[0], gSinglePointYs[0], record);
  EXPECT_NE(record, 0);
}

// The clipboard geometry counts the header rows inside the picture: the lattice keeps the
// screen's hexagon height instead of being squeezed by them.
TEST_F(DoubleSunflowerWindows, ClipboardGeometryCountsTheHeaderRows) {
  gCube.Header.HeaderPlaces.DoubleSunflowerHeaderInside = 1;
  Form089& w = drawAtPicture(12600, 8000);
  gOnScreenPlotWidth = float(w.Pic1->ScaleWidth());
  gOnScreenPlotHeight = float(w.Pic1->ScaleHeight());
  float width = gOnScreenPlotWidth, height = gOnScreenPlotHeight;
  m020ComputeForm089MetafileGeometry(width, height);
  const float h = gHexagonHeight;
  const float band = 2 * (90 + gPlotTextHeight), inner = band - gPlotTextHeight / 2;
  const float frameDataHeight = height - band - inner - 300 - 570;
  EXPECT_NEAR(frameDataHeight / float(gBinRows - 1), h, 0.01f);
  EXPECT_GE(width, gOnScreenPlotWidth);
  EXPECT_GE(height, gOnScreenPlotHeight);
}

TEST_F(DoubleSunflowerWindows, EmptySubsetSaysSo) {
  // A region that holds no record.
  gCube.Subsets(2).RegionXLow = 9000;
  gCube.Subsets(2).RegionXHigh = 9500;
  gCube.Header.ActiveSubset = 2;
  Form089& w = drawAtPicture(12600, 8000);
  (void)w;
  EXPECT_EQ(gDoubleSunflowerDrawn, 0);
  EXPECT_EQ(m020Form089ExportRefusal(), " This subset has NO records");
}

TEST_F(DoubleSunflowerWindows, W94SwitchesBasedAndFree) {
  drawAtPicture(12600, 8000);
  m017InitForm094();
  Form094& m = form<Form094>();
  EXPECT_FALSE(m.BasedButton->Enabled());
  EXPECT_TRUE(m.FreeButton->Enabled());
  gCube.Header.DoublePlotMeasures.DoubleSunflowerLeftXMeasure = 2;
  gCube.Header.DoublePlotMeasures.DoubleSunflowerLeftYMeasure = 1;
  m.FreeButton_Click();
  EXPECT_EQ(freeMode(), 1);
  EXPECT_EQ(gCube.Header.Choices.FreeMode, 1);
  EXPECT_TRUE(FormRegistry::isVisible(30));
  EXPECT_TRUE(FormRegistry::isVisible(34));
  EXPECT_EQ(FormRegistry::find(26), nullptr);
  const PlotMeasures free = m020SetDoubleSunflowerMeasures(false);
  EXPECT_EQ(free.x, 2);
  EXPECT_EQ(free.y, 1);
  m.BasedButton_Click();
  EXPECT_EQ(freeMode(), 0);
  EXPECT_TRUE(FormRegistry::isVisible(26));
  EXPECT_EQ(FormRegistry::find(30), nullptr);
  // A Free measure beyond the cube's measures is read as measure 1.
  gCube.Header.Choices.FreeMode = 1;
  gCube.Header.DoublePlotMeasures.DoubleSunflowerRightXMeasure = 9;
  gCube.Header.DoublePlotMeasures.DoubleSunflowerRightYMeasure = 2;
  const PlotMeasures outside = m020SetDoubleSunflowerMeasures(true);
  EXPECT_EQ(outside.x, 1);
  EXPECT_EQ(outside.y, 2);
  gCube.Header.Choices.FreeMode = 0;
  m.BX_Click(2);
  EXPECT_EQ(gCube.Header.Sunflower.SunflowerBinSizeOption, 2);
  EXPECT_FALSE(m.BX[2]->Enabled());
  EXPECT_TRUE(m.client()->grab().save(QDir::temp().filePath("morvane_w94.png")));
  for (int n : {26, 27, 28, 29, 30, 34})
    if (Form* f = FormRegistry::find(n)) f->forceUnload();
}

}  // namespace
