// The error reporter's reset: every window unloaded and the cube closed, then the restart that
// start-up installs, which brings the program back to the Select Cube SV.
#include <gtest/gtest.h>

#include <vector>

#include "frame/startup.h"
#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/errors.h"
#include "shell/suppress_events.h"
#include "shell/sv_catalogue.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form014_error_notification.h"
#include "subsets/plot_view.h"
#include "main_window_test_support.h"

namespace {

void closeErrorNotification() {
  ModalDriver::script<Form014>(14, [](Form014& w) { w.CloseButton->click(); });
}

TEST_F(MainWindowTest, AReportedFailureEndsInTheSelectCubeSV) {
  MDIForm1& w = startMainWindow();
  setCurrentSV(SV::SeparationArray);
  m001SelectSVInList();
  closeErrorNotification();

  m005ReportError("Apply Button", nullptr, RuntimeError(9, "Subscript out of range"));

  EXPECT_EQ(gErrorOccurred, 1);
  EXPECT_EQ(gCurrentSV, SV::SelectCube);
  EXPECT_EQ(gPlotView, PlotView::Other);  // no view of the failed SV is left behind
  EXPECT_EQ(w.List1->ListIndex(), svCatalogueRow(SV::SelectCube) - 1);
  EXPECT_EQ(gSuppressEvents, 0);
  EXPECT_FALSE(FormRegistry::isLoaded(14));
  for (int window : {79, 13, 9, 10, 8, 58}) EXPECT_TRUE(FormRegistry::isVisible(window)) << window;
}

// The restart runs last, when only the main window is left, and once per failure.
TEST_F(MainWindowTest, TheResetRunsTheInstalledRestartAfterTheWindowsAreGone) {
  startMainWindow();
  setCurrentSV(SV::SelectCube);
  m003StartSelectCubeSV();
  ASSERT_TRUE(FormRegistry::isVisible(13));
  static std::vector<int> windowsLeftAtRestart;
  static int restarts = 0;
  windowsLeftAtRestart.clear();
  restarts = 0;
  setRestartAfterErrorHook([] {
    ++restarts;
    for (Form* f : FormRegistry::loaded())
      if (f->isLoaded() && f->Number() >= 0) windowsLeftAtRestart.push_back(f->Number());
  });
  closeErrorNotification();

  m005ReportError("Apply Button", nullptr, RuntimeError(5, "Invalid procedure call"));
  installErrorRestart();

  EXPECT_EQ(restarts, 1);
  EXPECT_TRUE(windowsLeftAtRestart.empty()) << windowsLeftAtRestart.front();
}

}  // namespace
