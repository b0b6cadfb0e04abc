#pragma once
// The Select Cube windows under test: a folder of cube files written through our own writer,
// W13 and W79 set up as the SV shows them, and the loader's window hooks in place (the read
// itself runs at once, without the Processing window).

#include <filesystem>
#include <fstream>
#include <string>

#include "../cube/cube_on_disk.h"
#include "../cube/cube_test_support.h"
#include "../shell_ui/shell_ui_fixture.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/temp_cube.h"
#include "cube/ui/cube_windows.h"
#include "cube/ui/form013_select_cube_file.h"
#include "cube/ui/form058_cube_information.h"
#include "cube/ui/form079_select_cube_sv_manager.h"
#include "cube/ui/form111_save_read_only_copy.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/text.h"
#include "records/record_file.h"
#include "shell/control_file.h"
#include "shell/locator.h"
#include "shell/start_values.h"

class SelectCubeTest : public ShellWindowTest {
protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    cubes = folder + "/cubes/";
    std::filesystem::create_directories(cubes);
    m001SetMessageColours();
    gLocatorDriveFinder = [] { return std::vector<LocatorDrive>{{"/", 3}}; };
    gStartReadCube = &m007LockedReadCube;
    gAskSaveReadOnlyCube = &m007AskSaveReadOnlyCube;
    gAfterCloseCube = [] {
      if (Form013* w = FormRegistry::findType<Form013>()) {
        LocatorWindow grid = w->locator();
        std::string none;
        m004InitLocator02(grid, none);
      }
      m007RefreshCubeWindows();
    };
    forgetOpenCube();
    gControl.CubeFolder = fixedLengthText(cubes, kControlPathLength);
    gControl.CubeFilePath = fixedLengthText("", kControlPathLength);
    gClosingProgram = 0;
  }
  void TearDown() override {
    gAskSaveReadOnlyCube = nullptr;
    gCubeWriteProbe = &cubeWriteProbe;
    ShellWindowTest::TearDown();
    forgetOpenCube();
    gAfterCloseCube = nullptr;
  }
  // Writes the three-record cube with the given notes; returns its path.
  std::string writeCube(const std::string& name, const std::string& notes = "notes") {
    buildCube(threeRecordImport());
    gCube.Notes = notes;
    const std::string path = cubes + name;
    saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    return path;
  }
  // The SV's start: W79, then W13, then W58.
  void startSelectCube() {
    m007InitForm079();
    form<Form079>().Show();
    m007StartUpForm013();
    form<Form013>().Show();
    m007InitForm058();
    form<Form058>().Show();
  }
  // Clicks the row of a file of W13's list, as the user does.
  void clickFile(const std::string& name) {
    Form013& w = form<Form013>();
    for (int r = 0; r < w.List1->ListCount(); ++r) {
      if (w.List1->CellText(r, 1) == name && w.List1->CellText(r, 0) == "file") {
        w.List1->setListIndex(-1);
        w.List1->setListIndex(r);
        return;
      }
    }
    ADD_FAILURE() << name << " is not listed";
  }
  std::string message() { return form<Form013>().MessageBar->Caption(); }
  std::string cubes;  // the folder W13 starts in, ending with "/"
};
