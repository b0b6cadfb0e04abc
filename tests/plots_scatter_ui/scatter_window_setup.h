#pragma once
// W24 in the Single Scatter Plot SV on whatever cube the test made current: shown at the size
// the SV lays it out and drawn through the Processing window, and the SV's windows unloaded
// again afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "cube/cube_loading.h"
#include "cube/open_cube.h"
#include "platform/forms/form_registry.h"
#include "plots/scatter/ui/form024_scatter_plot.h"
#include "plots/scatter/ui/scatter_windows.h"
#include "shell/screen_metrics.h"
#include "workspaces/current_sv.h"

inline Form024& showDrawnW24() {
  gTwipsPerPixel = 15.0f;
  setCurrentSV(SV::SingleScatterPlot);
  installScatterWindows();
  Form024& w = form<Form024>();
  w.Move(60, 348, 6960, 7464);
  m008ResizeForm024();
  m008InitForm024();
  return w;
}

inline void unloadScatterWindows() {
  for (int n : {21, 22, 24, 35, 41, 70})
    if (Form* f = FormRegistry::find(n)) f->forceUnload();
  FormRegistry::collectGarbage();
}

// A private folder for the cube a test builds from a text file; the scatter windows and the cube
// are gone afterwards. `Base` is testing::Test or a parameterised test.
template <class Base = testing::Test>
class ScatterCubeTest : public Base {
protected:
  void SetUp() override {
    folder = (std::filesystem::temp_directory_path() / ("morvane-scatter-" + std::to_string(::getpid())))
                 .string();
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    unloadScatterWindows();
    if (gCubeFileNumber == 1) m007CloseCube();
    gCubeFilePath.clear();
    std::filesystem::remove_all(folder);
  }
  std::string folder;
};
