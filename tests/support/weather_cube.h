#pragma once
// The weather cube that the program's own import builds from data/weather.csv, for the window
// tests that draw real data: built once a suite in a folder of its own, opened afresh for every
// test and closed after it with the windows the test left.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "cube/cube_loading.h"
#include "cube/open_cube.h"
#include "import/default_import.h"
#include "platform/forms/form_registry.h"
#include "shell/colour_table.h"
#include "shell/error_state.h"
#include "shell/screen_metrics.h"

// Builds "Weather Data.CUBE" in a new temporary folder named `prefix` and the process id, so that
// test programs running side by side keep apart. Use with ASSERT_NO_FATAL_FAILURE.
inline void makeWeatherCube(const std::string& prefix, std::string& folder, std::string& cube) {
  folder = (std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(folder);
  cube = folder + "/Weather Data.CUBE";
  std::string message;
  ASSERT_EQ(makeCubeFileWithDefaults(MORVANE_SOURCE_DIR "/data/weather.csv", cube, message), 0) << message;
}

// Opens `cube` of `folder` as the program opens a cube, at 15 twips a pixel, with the colour
// table the start of the program makes. Use with ASSERT_NO_FATAL_FAILURE.
inline void openWeatherCube(const std::string& folder, const std::string& cube) {
  gTwipsPerPixel = 15.0f;
  gCubeFilePath = cube;
  gCubeFolder = folder + "/";
  int16_t status = -1;
  std::string message;
  gErrorOccurred = 0;
  m007LoadCube(status, message);
  ASSERT_EQ(status, 0) << message;
  m001InitColourTable();
}

// Unloads those of `windows` that are loaded and closes the cube.
inline void closeWindowsAndCube(std::initializer_list<int> windows) {
  for (int n : windows)
    if (Form* f = FormRegistry::find(n)) f->forceUnload();
  FormRegistry::collectGarbage();
  if (gCubeFileNumber == 1) m007CloseCube();
  gCubeFilePath.clear();
}
