#pragma once
// The Single Quantile Plot SV's windows on a cube the test builds from a text file in a private
// folder: W67 and W68 shown at their default sizes and drawn through the Processing window, and
// everything unloaded and closed again afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../support/text_cube.h"
#include "cube/cube_loading.h"
#include "cube/open_cube.h"
#include "import/default_import.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/ui/form063_sv_manager.h"
#include "plots/quantile/ui/form065_quantile_measure.h"
#include "plots/quantile/ui/form067_quantile_plot.h"
#include "plots/quantile/ui/form068_histogram.h"
#include "shell/colour_table.h"
#include "shell/error_state.h"
#include "shell/screen_metrics.h"
#include "workspaces/current_sv.h"

class QuantileCubeTest : public testing::Test {
protected:
  void SetUp() override {
    folder = makeTestFolder("morvane-quantile-");
    gTwipsPerPixel = 15.0f;
    m001InitColourTable();
    gShowIntervals = 0;
    gSelectedBar = 1;
  }
  void TearDown() override {
    closeWindowsAndCube({18, 63, 65, 67, 68, 104, 126, 151});
    std::filesystem::remove_all(folder);
    ModalDriver::clear();
  }

  // Builds and opens a cube from a text file (or the given path).
  void openCube(const std::string& text, const std::string& name = "Q.CUBE") {
    const std::string csv = folder + "/q.csv";
    std::ofstream(csv) << text;
    openCubeFrom(csv, name);
  }
  void openCubeFrom(const std::string& csv, const std::string& name) {
    cube = folder + "/" + name;
    std::string message;
    ASSERT_EQ(makeCubeFileWithDefaults(csv, cube, message), 0) << message;
    ASSERT_NO_FATAL_FAILURE(loadCubeOf(folder, cube));
  }

  // Closes the cube and opens it again from its file: what the file holds is in memory then.
  void reopenCube() {
    m007CloseCube();
    ASSERT_NO_FATAL_FAILURE(loadCubeOf(folder, cube));
  }

  // The SV's windows set up and both plots drawn, as the SV's start does it.
  void startSV() {
    setCurrentSV(SV::SingleQuantilePlot);
    installQuantileWindows();
    m017InitForm063();
    m014InitForm065();
    Form068& h = form<Form068>();
    h.Move(10080, 120, 5880, 6975);
    h.Show();
    m014InitForm068();
    Form067& q = form<Form067>();
    q.Move(3960, 120, 5880, 7575);
    q.Show();
    m014ResizeForm067();
    m014InitForm067();
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  }

  std::string folder;
  std::string cube;
};
