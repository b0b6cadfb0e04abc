#pragma once
// A small cube that a window test builds with the program's own import from a text it writes,
// in a temporary folder of its own, and opens as the program opens a cube; and the tidying after
// the test: the windows it left unloaded and the cube closed.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cube/cube_loading.h"
#include "cube/open_cube.h"
#include "import/default_import.h"
#include "platform/forms/form_registry.h"
#include "shell/colour_table.h"
#include "shell/error_state.h"
#include "shell/screen_metrics.h"

// Makes a new temporary folder named `prefix` and the process id, so that test programs running
// side by side keep apart, and returns its path.
inline std::string makeTestFolder(const std::string& prefix) {
  const std::string folder = (std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(folder);
  return folder;
}

// Writes `text` to the file `csv` and builds `cube` from it with the import's defaults. Use with
// ASSERT_NO_FATAL_FAILURE.
inline void makeCubeFromText(const std::string& csv, const std::string& text, const std::string& cube) {
  std::ofstream(csv) << text;
  std::string message;
  ASSERT_EQ(makeCubeFileWithDefaults(csv, cube, message), 0) << message;
}

// Opens `cube` of `folder` as the program opens a cube. Use with ASSERT_NO_FATAL_FAILURE.
inline void loadCubeOf(const std::string& folder, const std::string& cube) {
  gCubeFilePath = cube;
  gCubeFolder = folder + "/";
  int16_t status = -1;
  std::string message;
  gErrorOccurred = 0;
  m007LoadCube(status, message);
  ASSERT_EQ(status, 0) << message;
}

// Builds `cube` of `folder` from `text` (written to `csv` there) and opens it at 15 twips a
// pixel, with the colour table the start of the program makes. Use with ASSERT_NO_FATAL_FAILURE.
inline void openCubeFromText(const std::string& folder, const std::string& csv, const std::string& text,
                             const std::string& cube) {
  gTwipsPerPixel = 15.0f;
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/" + csv, text, folder + "/" + cube));
  ASSERT_NO_FATAL_FAILURE(loadCubeOf(folder, folder + "/" + cube));
  m001InitColourTable();
}

// Unloads those of `windows` that are loaded and closes the cube.
inline void closeWindowsAndCube(const std::vector<int>& windows) {
  for (int n : windows)
    if (Form* f = FormRegistry::find(n)) f->forceUnload();
  FormRegistry::collectGarbage();
  if (gCubeFileNumber == 1) m007CloseCube();
  gCubeFilePath.clear();
}
