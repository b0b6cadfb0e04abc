#pragma once
// The whole program as a user starts it, in a throw-away account: the first start finds a README
// beside the program to open, and the desktop's handler is never really asked to open it.

#include <QCoreApplication>
#include <QUrl>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../shell_ui/shell_ui_fixture.h"
#include "../support/text_cube.h"
#include "frame/mdiform1_main_window.h"
#include "frame/startup.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/system/launch.h"
#include "platform/system/special_folders.h"
#include "shell/sv_catalogue.h"
#include "subsets/ui/form159_active_subset_and_brush.h"
#include "workspaces/current_sv.h"

// Three dimensions (Kind K1..K3, Site S1..S5, Day D1..D4, each value in turn) and four measures
// over 60 records: enough for every SV to draw a plot that its settings change, and Kind, the
// first dimension, separates.
inline std::string sixtyRecordCubeText() {
  std::string text = "Kind,Site,Day,A,B,C,D\n";
  for (int r = 1; r <= 60; ++r)
    text += "K" + std::to_string(r % 3 + 1) + ",S" + std::to_string(r % 5 + 1) + ",D" + std::to_string(r % 4 + 1) +
            "," + std::to_string((r * 37) % 101) + "," + std::to_string(r % 13) + "," + std::to_string(r) + "," +
            std::to_string((r * r) % 17) + "\n";
  return text;
}

class WholeProgramFixture : public ShellWindowTest {
protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    // As the program starts: the Active Subset window that an earlier test left open would be
    // shown again at the first SV start, and its fills serve the events in the middle of a test's
    // handler.
    gSubsetWindowShown = 0;
    gSubsetDefinitionShown = 0;
    ::setenv("HOME", folder.c_str(), 1);
    const std::string readme = SpecialFolders::programFolder() + "/README.txt";
    if (!std::filesystem::exists(readme)) std::ofstream(readme) << "Morvane\n";
    Launch::setOpenHandlerForTests([](const QUrl&) { return true; });
  }
  void TearDown() override {
    Launch::setOpenHandlerForTests({});
    ShellWindowTest::TearDown();
  }
  // The sixty-record cube made as `name`.CUBE in the test's folder from `name`.csv and opened as
  // the program opens it at its start: `path` its file.
  void openSixtyRecordCube(const std::string& name, std::string& path) {
    path = folder + "/" + name + ".CUBE";
    ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/" + name + ".csv", sixtyRecordCubeText(), path));
    ASSERT_TRUE(m001Main(path));
    ASSERT_EQ(gNoCubeOpen, 0);
  }
  // The main window's SV list, clicked as the user clicks it. The windows the switch unloaded are
  // then deleted, as the program's event loop deletes them before the user's next click: a window
  // of the SV left must not stay behind, holding what the program has let go.
  static void clickSV(SV sv) {
    form<MDIForm1>().List1->setListIndex(svCatalogueRow(sv) - 1);
    QCoreApplication::processEvents();
    FormRegistry::collectGarbage();
  }
};
