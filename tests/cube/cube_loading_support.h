#pragma once
// A scratch folder for the loading tests: it stands in for the user's data folder (so that
// temporary copies land in it), holds the cube files the tests write, and is emptied afterwards.

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "cube/temp_cube.h"
#include "cube_on_disk.h"
#include "cube_test_support.h"
#include "records/record_file.h"
#include "shell/error_state.h"
#include "shell/settings_folders.h"
#include "subsets/record_list_state.h"

inline std::string& loadingDataFolder() {
  static std::string folder;
  return folder;
}

class CubeLoadingTest : public ::testing::Test {
protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() /
           ("cube-loading-" + std::to_string(::getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "data");
    folder = root.string() + "/";
    loadingDataFolder() = folder + "data";
    gSpecialFolderFinders.localAppData = [] { return loadingDataFolder(); };
    forgetOpenCube();
    gErrorOccurred = 0;
  }
  void TearDown() override {
    forgetOpenCube();
    gCubeWriteProbe = &cubeWriteProbe;
    gCubeFolderWriteProbe = &cubeFolderWriteProbe;
    gAskSaveReadOnlyCube = nullptr;
    std::filesystem::permissions(root, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    std::filesystem::remove_all(root);
  }
  // Writes the three-record cube (its last SV set to `sv`) to name and returns the path.
  std::string writeCube(const std::string& name, const std::string& sv = "ScatterPlotMatrix",
                        const ImportFixture& fixture = threeRecordImport()) {
    buildCube(fixture);
    gCube.Header.LastSVName = sv;
    gCube.Header.LastSVName.resize(50, ' ');
    const std::string path = folder + name;
    saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    return path;
  }
  std::string writeBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = folder + name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                std::streamsize(bytes.size()));
    return path;
  }
  static std::vector<uint8_t> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Empties the scratch folder, writes the three-record cube (or the fixture's) `name` there and
  // opens it.
  std::string openFreshCube(const std::string& name, const ImportFixture& fixture = threeRecordImport()) {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "data");
    const std::string path = writeCube(name, "ScatterPlotMatrix", fixture);
    std::string message;
    EXPECT_EQ(load(path, message), 0) << message;
    return path;
  }
  // Loads `path` as the current cube.
  int16_t load(const std::string& path, std::string& message) {
    std::string last;
    gCubeFilePath = path;
    gCubeFolder = path.substr(0, path.rfind('/') + 1);
    int16_t status = 99;
    m007LoadCube(status, message);
    return status;
  }
  std::filesystem::path root;
  std::string folder;  // ends with "/"
};
