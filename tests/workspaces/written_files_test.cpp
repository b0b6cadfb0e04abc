// The files a first run and a first cube write, byte for byte against the files of the golden/
// folder: the control record, the palettes file, a cube built from a text file with every
// default, and that cube after it was opened and written back. They catch a default, a working
// copy or a field order that a change of the code around them moved. The stamps and the account's
// folders are set to fixed values before the comparison.
//
// After a deliberate change of a stored default, run the tests once with MORVANE_UPDATE_GOLDEN=1
// to write the files again, and say in the commit why the bytes changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../shell/control_test_support.h"
#include "brushing/palettes_file.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "import/default_import.h"
#include "records/record_file.h"
#include "records/record_writer.h"
#include "shell/control_file.h"
#include "shell/error_state.h"

namespace {

// Dimensions of each type (a date, texts, a number with few values) and measures with an empty
// and an invalid field.
constexpr const char* kWrittenFilesCsv =
    "Station,Region,Date,Rainfall mm,Max Temp C,Wind km/h\n"
    "Harbour Point,Coast,20220101,0.9,5.3,19.0\n"
    "Ridge Top,Highlands,2022-01-01,17.5,-5.3,30.1\n"
    "Harbour Point,Coast,20220102,,6.1,12.4\n"
    "Mill Lane,Plain,20220103,2.25,n/a,8\n"
    "Ridge Top,Highlands,20220315,0,-1.5,44.7\n";

std::string writtenFilesGoldenPath(const std::string& name) {
  return std::string(MORVANE_SOURCE_DIR "/tests/workspaces") + "/golden/" + name;
}

class WrittenFiles : public control_test::TemporaryAccount {
protected:
  // Compares with the golden file, or writes it when MORVANE_UPDATE_GOLDEN is set.
  static void expectWrittenFileGolden(const std::string& name, const std::vector<uint8_t>& bytes) {
    if (std::getenv("MORVANE_UPDATE_GOLDEN")) {
      writeBytes(writtenFilesGoldenPath(name), bytes);
      return;
    }
    const std::vector<uint8_t> golden = readBytes(writtenFilesGoldenPath(name));
    ASSERT_FALSE(golden.empty()) << name << ": no golden file";
    ASSERT_EQ(bytes.size(), golden.size()) << name;
    for (size_t i = 0; i < bytes.size(); ++i)
      ASSERT_EQ(int(bytes[i]), int(golden[i])) << name << ": first difference at byte " << i;
  }
};

TEST_F(WrittenFiles, FirstRunControlRecord) {
  m001OpenControlFile();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  ASSERT_EQ(gFirstRun, 1);
  EXPECT_EQ(readBytes(controlFilePath()), encodeControlRecord(gControl))
      << "the file holds the record as encoded";
  ControlRecord fixed = gControl;
  fixed.CreationDate = "20260304";
  fixed.CreationTime = "050607";
  fixed.CubeFolder = fixedLengthText("/home/user/Documents/My Cubes/", kControlPathLength);
  fixed.CubeFilePath =
      fixedLengthText("/home/user/Documents/My Cubes/Weather Data.CUBE", kControlPathLength);
  expectWrittenFileGolden("first_run_control.bin", encodeControlRecord(fixed));
}

TEST_F(WrittenFiles, FirstRunPalettesFile) {
  static std::string path;
  path = settingsFolder() + "/PalettesFile.QDX";
  std::filesystem::create_directories(settingsFolder());
  m018OpenPalettesFile([] { return path; });
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  closePalettesFile();
  // The creation stamps follow the signature, the version, the release and the build.
  std::vector<uint8_t> bytes = readBytes(path);
  constexpr size_t kPalettesStampsAt = 10;
  const std::string stamps = gPalettes.CreationDate + gPalettes.CreationTime;
  ASSERT_GE(bytes.size(), kPalettesStampsAt + stamps.size());
  ASSERT_EQ(std::string(bytes.begin() + kPalettesStampsAt,
                        bytes.begin() + kPalettesStampsAt + long(stamps.size())),
            stamps);
  const std::string fixedStamps = "20260304050607";
  std::copy(fixedStamps.begin(), fixedStamps.end(), bytes.begin() + kPalettesStampsAt);
  expectWrittenFileGolden("first_run_palettes.bin", bytes);
}

TEST_F(WrittenFiles, CubeBuiltAndWrittenBackAfterOpening) {
  const std::string textPath = home + "/weather.csv";
  {
    std::ofstream out(textPath, std::ios::binary);
    out << kWrittenFilesCsv;
  }
  std::string message;
  ASSERT_EQ(buildCubeWithDefaults(textPath, message), 0) << message;
  gCube.Header.CreationDate = "20260304";
  gCube.Header.CreationTime = "050607";
  gCube.Notes = "Cube file created on 03-04-2026.";
  RecordWriter built;
  writeCubeRecord(built, gCube);
  expectWrittenFileGolden("built_cube.bin", built.bytes());

  // Opened as the program opens it, then written back whole: what the open cube's working
  // copies and the read's own changes leave in the file.
  const std::string cubePath = home + "/Weather.CUBE";
  writeBytes(cubePath, built.bytes());
  gCube = CubeRecord{};
  gCubeFolder = home + "/";
  gCubeFilePath = cubePath;
  int16_t status = 0;
  m007LoadCube(status, message);
  ASSERT_EQ(status, 0) << message;
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  saveWholeCube();
  m007CloseCube();
  expectWrittenFileGolden("reopened_cube.bin", readBytes(cubePath));
}

}  // namespace
