#pragma once
// The window tests of the Single Sunflower Plot: W84 drawn on the sunflower cell cube of 3,000
// records at the 24-pixel bins, the edge bins left out, in a window of 8000 x 8500 twips; no cube
// file is written. The windows a test opens are unloaded after it.

#include <gtest/gtest.h>

#include "cube/open_cube.h"
#include "platform/forms/form_registry.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/ui/form084_sunflower_plot.h"
#include "shell/screen_metrics.h"
#include "sunflower_cube.h"

class SunflowerPlotWindowTest : public testing::Test {
protected:
  void SetUp() override {
    gTwipsPerPixel = 15.0f;
    makeSunflowerCellCube(3000);
    gCube.Header.Sunflower.SunflowerBinSizeOption = 5;
    gEdgeBins = 0;
    gCubeFilePath = "/nonexistent/InMemory.cub";  // nothing is written
    installSunflowerWindows();
    Form084& w = form<Form084>();
    w.Move(60, 348, 8000, 8500);
    m016ResizeForm084();
    m016InitForm084();
  }
  void TearDown() override {
    for (int n : {35, 84, 85, 121})
      if (Form* f = FormRegistry::find(n)) f->forceUnload();
    FormRegistry::collectGarbage();
    gCubeFilePath.clear();
  }
};
