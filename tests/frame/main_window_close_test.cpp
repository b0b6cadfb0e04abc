// Closing the main window keeps its placement for the next start, and a look at the window.
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "cube/cube_state.h"
#include "platform/forms/screenshot.h"
#include "platform/controls/panel3d.h"
#include "main_window_test_support.h"

namespace {

struct CloseCase {
  const char* name;
  int state;          // the window state at the close
  int16_t stored;     // the state the record keeps
  bool rectangleKept; // the record keeps the rectangle it had before
};

class MainWindowCloseTest : public MainWindowTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(MainWindowCloseTest, StoresStateAndLastNormalRectangle) {
  const CloseCase& c = GetParam();
  gControl.MainWindowLeft = 240;
  gControl.MainWindowTop = 240;
  gControl.MainWindowWidth = 9000;
  gControl.MainWindowHeight = 7000;
  MDIForm1& w = startMainWindow();
  w.Move(600, 450, 12000, 8000);
  w.Show();
  const int left = w.Left(), top = w.Top(), width = w.Width(), height = w.Height();
  if (c.state != 0) w.setWindowState(c.state);
  w.Unload();

  const ControlRecord r = recordOnDisk();
  EXPECT_EQ(r.MainWindowState, c.stored);
  if (c.rectangleKept) {
    EXPECT_EQ(r.MainWindowLeft, 240);
    EXPECT_EQ(r.MainWindowWidth, 9000);
  } else {
    EXPECT_EQ(r.MainWindowLeft, float(left));
    EXPECT_EQ(r.MainWindowTop, float(top));
    EXPECT_EQ(r.MainWindowWidth, float(width));
    EXPECT_EQ(r.MainWindowHeight, float(height));
  }
  EXPECT_FALSE(FormRegistry::isLoaded(-1));
}

INSTANTIATE_TEST_SUITE_P(States, MainWindowCloseTest,
                         testing::Values(CloseCase{"Normal", 0, 0, false},
                                         CloseCase{"Maximised", 2, 2, true},
                                         CloseCase{"Minimised", 1, 0, true}),
                         [](const testing::TestParamInfo<CloseCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(MainWindowTest, Screenshot) {
  MDIForm1& w = startMainWindow();
  gCube.Header.RecordCount = 250000;
  gCube.Header.SampleChoice = 4;
  m001SetSampleSize(gCube.Header.SampleChoice);
  setCurrentSV(SV::SingleScatterPlot);
  m003StartCurrentSV();
  m001SelectSVInList();
  setMainStatusText(" Cube: Sales 2023.CUBE      250,000 Records");
  w.Move(0, 0, 15000, 11400);
  w.Show();
  const std::string path =
      (std::filesystem::temp_directory_path() / ("morvane_main_window-" + std::to_string(::getpid()) + ".png")).string();
  EXPECT_TRUE(saveMainFrameScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 0u);
  // Named by the process, so that runs side by side do not share it: each takes its own away.
  std::filesystem::remove(path);
}

}  // namespace
