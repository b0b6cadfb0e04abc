#pragma once
// The weather cube that the program's own import builds from data/weather.csv, for the window
// tests that draw real data: built once a suite in a folder of its own, opened afresh for every
// test and closed after it with the windows the test left.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "text_cube.h"
#include "workspaces/current_sv.h"

// Builds "Weather Data.CUBE" in a new temporary folder named `prefix` and the process id, so that
// test programs running side by side keep apart. Use with ASSERT_NO_FATAL_FAILURE.
inline void makeWeatherCube(const std::string& prefix, std::string& folder, std::string& cube) {
  folder = makeTestFolder(prefix);
  cube = folder + "/Weather Data.CUBE";
  std::string message;
  ASSERT_EQ(makeCubeFileWithDefaults(MORVANE_SOURCE_DIR "/data/weather.csv", cube, message), 0) << message;
}

// Opens `cube` of `folder` as the program opens a cube, at 15 twips a pixel, with the colour
// table the start of the program makes. Use with ASSERT_NO_FATAL_FAILURE.
inline void openWeatherCube(const std::string& folder, const std::string& cube) {
  gTwipsPerPixel = 15.0f;
  ASSERT_NO_FATAL_FAILURE(loadCubeOf(folder, cube));
  m001InitColourTable();
}

// A window test of an SV over the weather cube: the cube built once for the suite in a folder
// named from Suite::kWeatherFolderPrefix, opened afresh for every test as the SV `sv` with its
// windows installed by `install`, and closed after it with those of `windows` the test left.
template <class Suite>
class WeatherSVTest : public testing::Test {
protected:
  WeatherSVTest(SV sv, void (*install)(), std::vector<int> windows)
      : m_sv(sv), m_install(install), m_windows(std::move(windows)) {}

  static void SetUpTestSuite() {
    ASSERT_NO_FATAL_FAILURE(makeWeatherCube(Suite::kWeatherFolderPrefix, folder, cube));
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(folder); }

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(openWeatherCube(folder, cube));
    setCurrentSV(m_sv);
    m_install();
  }
  void TearDown() override { closeWindowsAndCube(m_windows); }

  static inline std::string folder, cube;

private:
  SV m_sv;
  void (*m_install)();
  std::vector<int> m_windows;
};
