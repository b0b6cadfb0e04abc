// The Single Sunflower Plot's windows on a small cube in memory: W84 drawn through the Processing
// window (and written to a PNG to look at), sunflowers selected by clicks and handed to the
// index-set seam, a click off the data area, W85's bin size and W121's boxes.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "../drawing/cell_fixture.h"
#include "sunflower_plot_fixture.h"
#include "cube/cube_loading.h"
#include "drawing/cell_geometry.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/sunflower_defaults.h"
#include "plots/sunflower/sunflower_settings.h"
#include "plots/sunflower/ui/form084_sunflower_plot.h"
#include "plots/sunflower/ui/form085_sv_manager.h"
#include "plots/sunflower/ui/form094_sv_manager.h"
#include "plots/sunflower/ui/form095_sv_manager.h"
#include "plots/sunflower/ui/form121_sunflower_petals.h"
#include "shell/screen_metrics.h"
#include "subsets/index_set_creation.h"
#include "workspaces/current_sv.h"
#include "sunflower_export.h"

namespace {

using SunflowerWindows = SunflowerPlotWindowTest;

TEST_F(SunflowerWindows, W84DrawsSunflowersAndWritesAPicture) {
  Form084& w = form<Form084>();
  EXPECT_GT(gSunflowerCount, 0);
  EXPECT_GT(gSunflowerMaxDegree, 0);
  EXPECT_FALSE(w.SubsetButton->Enabled());
  // The window snapped to whole bins.
  EXPECT_FLOAT_EQ(gDataAreaWidth, float(gBinColumns - 1) * gHexagonWidth);
  EXPECT_EQ(int(w.Pic1->ScaleWidth()), int(gPlotWidth));
  const QImage image = w.Pic1->image();
  EXPECT_TRUE(image.save(QDir::temp().filePath("morvane_w84.png")));
}

TEST_F(SunflowerWindows, ClicksSelectSunflowersForTheIndexSet) {
  Form084& w = form<Form084>();
  ASSERT_GE(gSunflowerCount, 3);
  auto click = [&](int32_t i) { w.Pic1_MouseDown(1, 0, gSunflowers[size_t(i)].X, gSunflowers[size_t(i)].Y); };
  click(1);
  click(2);
  click(3);
  click(2);
  EXPECT_EQ(gSunflowerBinSelection.selectedBins(), (std::vector<int32_t>{1, 3}));
  EXPECT_TRUE(w.SubsetButton->Enabled());
  std::vector<int32_t> records;
  for (int32_t bin : gSunflowerBinSelection.selectedBins()) gSunflowerBinSelection.appendBinRecords(bin, records);
  EXPECT_EQ(int32_t(records.size()), gSunflowers[1].Count + gSunflowers[3].Count);
  // The right button and a click 31 twips off the data area change nothing.
  w.Pic1_MouseDown(2, 0, gSunflowers[2].X, gSunflowers[2].Y);
  w.Pic1_MouseDown(1, 0, gDataAreaLeft - 31, gDataAreaTop + 100);
  EXPECT_EQ(gSelectedBins.size(), size_t(2));
  // A redraw renumbers the sunflowers: the old numbers must not reach the index set.
  w.RefreshButton_Click();
  EXPECT_TRUE(gSunflowerBinSelection.selectedBins().empty());
  EXPECT_FALSE(w.SubsetButton->Enabled());
}

// A clipboard export draws at its own, larger size and gives the window its click state back: a
// later click still finds the screen's sunflowers and single points.
TEST_F(SunflowerWindows, ExportThenClick) {
  Form084& w = form<Form084>();
  ASSERT_GT(gSinglePointCount, 0);
  ASSERT_GE(gSunflowerCount, 1);
  const float plotWidth = gPlotWidth, plotHeight = gPlotHeight, hexW = gHexagonWidth, frameRight = gPlotFrameRight;
  const int32_t sunflowers = gSunflowerCount, singles = gSinglePointCount;
  const SunflowerEntry first = gSunflowers[1];
  const float singleX = gSinglePointXs[0], singleY = gSinglePointYs[0];
  const std::vector<char> placed = exportSunflowerToClipboard(84, w.Pic1->ScaleWidth(), w.Pic1->ScaleHeight());
  EXPECT_EQ(gMetafileExportFailure, "");
  EXPECT_GT(placed.size(), 1000u);
  EXPECT_FLOAT_EQ(gPlotWidth, plotWidth);
  EXPECT_FLOAT_EQ(gPlotHeight, plotHeight);
  EXPECT_FLOAT_EQ(gHexagonWidth, hexW);
  EXPECT_FLOAT_EQ(gPlotFrameRight, frameRight);
  EXPECT_EQ(gSunflowerCount, sunflowers);
  EXPECT_EQ(gSinglePointCount, singles);
  EXPECT_FLOAT_EQ(gSunflowers[1].X, first.X);
  EXPECT_FLOAT_EQ(gSunflowers[1].Y, first.Y);
  int32_t record = 0;
  m016FindDataPoint(w, singleX, singleY, record);
  EXPECT_EQ(record, gPlotRecordNumbers(gSinglePointIndexes[0]));
  w.Pic1_MouseDown(1, 0, first.X, first.Y);
  EXPECT_EQ(gSelectedBins, (std::vector<int32_t>{1}));
}

TEST_F(SunflowerWindows, W85BinSizeIsStoredAndRedrawn) {
  m017InitForm085();
  Form085& m = form<Form085>();
  EXPECT_FALSE(m.BX[5]->Enabled());
  m.BX_Click(2);
  EXPECT_EQ(gCube.Header.Sunflower.SunflowerBinSizeOption, 2);
  EXPECT_FLOAT_EQ(gHexagonWidth, 14 * 15);
  EXPECT_FALSE(m.BX[2]->Enabled());
  EXPECT_TRUE(m.BX[5]->Enabled());
  EXPECT_TRUE(m.client()->grab().save(QDir::temp().filePath("morvane_w85.png")));
}

// The three sunflower managers fill from one panel: a stored option out of range marks the largest
// size, and that is the size in use (W85 once marked the largest but drew with the smallest).
TEST_F(SunflowerWindows, ManagersMarkAStoredBinSizeOutOfRange) {
  struct Case {
    const char* name;
    void (*init)();
    int window;
    int16_t stored;
    int16_t kept;
  };
  const Case cases[] = {
      {"W85 negative", &m017InitForm085, 85, -1, 5},
      {"W85 past the row", &m017InitForm085, 85, 9, 5},
      {"W94 negative", &m017InitForm094, 94, -1, 5},
      {"W95 negative", &m017InitForm095, 95, -1, 5},
      {"W95 past the row", &m017InitForm095, 95, 9, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gCube.Header.Sunflower.SunflowerBinSizeOption = c.stored;
    c.init();
    auto* panel = dynamic_cast<SunflowerManagerPanel*>(FormRegistry::find(c.window));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(sunflowerBinSizeOptionInUse(sunflowerSettings()), c.kept);
    EXPECT_FLOAT_EQ(gSunflowerBinSize, float(kSunflowerBinSizes[size_t(c.kept)]));
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(panel->BX[i]->Enabled(), i != 5) << "button " << i;
  }
}

struct PetalBoxCase {
  const char* name;
  int box;
  const char* text;
  const char* message;
  int16_t lowerLimit;
  int16_t maxPetals;
};

TEST_F(SunflowerWindows, W121BoxesAcceptOrRefuse) {
  const PetalBoxCase cases[] = {
      {"lower limit 0", 0, "0", " Enter a number from 1 to 5", 3, 12},
      {"lower limit abc", 0, "abc", " Enter a number from 1 to 5", 3, 12},
      {"lower limit ' 4 '", 0, " 4 ", "", 4, 12},
      {"lower limit 2.5", 0, "2.5", "", 2, 12},
      {"max petals 13", 1, "13", " Enter a number from 6 to 12", 3, 12},
  };
  // Each case in a window just loaded: no box pending.
  auto freshWindow = [] {
    if (Form* f = FormRegistry::find(121)) f->forceUnload();
    FormRegistry::collectGarbage();
    m016InitForm121();
  };
  for (const PetalBoxCase& c : cases) {
    setDefaultPetalParameters(gCube.Header.Sunflower);
    freshWindow();
    Form121& w = form<Form121>();
    w.Text[size_t(c.box)]->setText(c.text);
    w.ProcessYellowBoxes();
    EXPECT_EQ(w.MessageBar->Caption(), c.message) << c.name;
    EXPECT_EQ(sunflowerSettings().PetalLowerLimit, c.lowerLimit) << c.name;
    EXPECT_EQ(sunflowerSettings().MaxPetals, c.maxPetals) << c.name;
    EXPECT_EQ(w.Pending[size_t(c.box)], c.message[0] ? 1 : 0) << c.name;
    w.ClearMessageBar();
  }
  freshWindow();
  Form121& w = form<Form121>();
  w.Text[2]->setText("100");
  w.ProcessYellowBoxes();
  EXPECT_EQ(gCube.Header.Sunflower.ObsPerPetal3, 200);
  EXPECT_EQ(gCube.Header.Sunflower.ObsPerPetal4, 400);
  EXPECT_EQ(w.Text[4]->Text(), "400");
  EXPECT_EQ(w.Text[5]->Text(), "1200");
  w.DefaultButton_Click();
  EXPECT_EQ(w.MessageBar->Caption(), " Default parameters specified");
  EXPECT_EQ(gCube.Header.Sunflower.ObsPerPetal2, 6);
  EXPECT_TRUE(w.client()->grab().save(QDir::temp().filePath("morvane_w121.png")));
}

}  // namespace
