// W89 and W82 on the bundled weather cube, built from data/weather.csv by the program's own import
// and opened as a first start opens it, each at its default size, compared with a stored picture.
// Run with MORVANE_UPDATE_GOLDEN=1 to store the pictures anew after an intended change, and look
// at them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QImage>
#include <QString>
#include <filesystem>
#include <string>

#include "cube/open_cube.h"
#include "records/record_file.h"
#include "../support/text_cube.h"
#include "../support/image_compare.h"
#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "import/default_import.h"
#include "platform/forms/form_registry.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "plots/sunflower/double_sunflower_plot.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/sunflower_matrix.h"
#include "plots/sunflower/ui/form082_sunflower_plot_matrix.h"
#include "plots/sunflower/ui/form089_double_sunflower_plot.h"
#include "plots/sunflower/ui/sunflower_sv_windows.h"
#include "shell/colour_table.h"
#include "shell/error_state.h"
#include "shell/screen_metrics.h"
#include "subsets/record_list_state.h"
#include "workspaces/current_sv.h"

namespace {

// This file's folder and the source tree's data folder, found from the file itself.
const std::filesystem::path kSunflowerTestFolder = std::filesystem::path(__FILE__).parent_path();
const std::filesystem::path kSunflowerWeatherCsv = kSunflowerTestFolder.parent_path().parent_path() / "data" / "weather.csv";

class SunflowerSampleCube : public testing::Test {
protected:
  void SetUp() override {
    folder = makeTestFolder("morvane-sunflower-");
    gdi::installQtGdiServices();  // text measured and drawn as the program does
    gTwipsPerPixel = 15.0f;
    gEdgeBins = 0;  // lasts for the run: earlier tests may have left it on
    const std::string cube = folder + "/Weather Data.CUBE";
    std::string message;
    ASSERT_EQ(makeCubeFileWithDefaults(kSunflowerWeatherCsv.string(), cube, message), 0) << message;
    ASSERT_NO_FATAL_FAILURE(loadCubeOf(folder, cube));
    m001InitColourTable();  // the start of the program makes it
    installSunflowerSVWindows();
  }
  void TearDown() override {
    // The other window tests measure text without the platform's services.
    gdi::setTextMeasurer(nullptr);
    gdi::setClipboardSink(nullptr);
    gdi::setDisplayMetricsSource({});
    for (int n : {35, 82, 89})
      if (Form* f = FormRegistry::find(n)) f->forceUnload();
    FormRegistry::collectGarbage();
    // The cube's folder goes: its file is let go first, so that no later test stores into it.
    openCubeFile().close();
    gCubeFileNumber = 0;
    gCubeFilePath.clear();
    std::filesystem::remove_all(folder);
  }
  std::string folder;
};

TEST_F(SunflowerSampleCube, W89MatchesTheGoldenPicture) {
  setCurrentSV(SV::DoubleSunflowerPlot);
  Form089& w = form<Form089>();
  w.Move(3360, 120, int(kForm089MinWidth), int(kForm089MinHeight) + 570);
  m020ResizeForm089();
  m020InitForm089();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  EXPECT_EQ(gDoubleSunflowerDrawn, 1);
  EXPECT_EQ(gActiveRecordCount, 2440);
  const QString golden = QString::fromStdString((kSunflowerTestFolder / "golden" / "w89_weather.png").string());
  EXPECT_TRUE(matchesGoldenPicture(w.Pic1->image(), golden));
}

TEST_F(SunflowerSampleCube, W82MatchesTheGoldenPicture) {
  setCurrentSV(SV::SunflowerPlotMatrix);
  Form082& w = form<Form082>();
  w.Move(5040, 120, 7080, 8175);
  m020ResizeForm082();
  m020InitForm082();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  EXPECT_GT(gSunflowerMatrixDrawnCount, 0);
  const QString golden = QString::fromStdString((kSunflowerTestFolder / "golden" / "w82_weather.png").string());
  EXPECT_TRUE(matchesGoldenPicture(w.Pic1->image(), golden));
}

}  // namespace
