#pragma once
// Common ground of the partition window tests: a small cube built from an import fixture, written
// to the test's folder and opened from there as the program opens it, and closed again after.

#include <gtest/gtest.h>

#include <string>

#include "../cube/cube_test_support.h"
#include "../shell_ui/shell_ui_fixture.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "cube/open_cube.h"
#include "records/record_file.h"

class OpenedCubeWindowTest : public ShellWindowTest {
protected:
  // Builds the cube of `f`, writes it as `fileName` and opens it; a failed open fails the test.
  void openBuiltCube(const ImportFixture& f, const std::string& fileName) {
    buildCube(f);
    path = folder + "/" + fileName;
    saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    gCubeFilePath = path;
    gCubeFolder = folder + "/";
    int16_t status = -1;
    std::string message;
    m007LoadCube(status, message);
    ASSERT_EQ(status, 0) << message;
  }
  void TearDown() override {
    ShellWindowTest::TearDown();
    openCubeFile().close();
    gCubeFilePath.clear();
    gCubeFolder.clear();
    gOpenCubeFilePath.clear();
    gNoCubeOpen = 1;
  }
  std::string path;
};
