#pragma once
// gCube on disk for the tests that read back what a change stored: written to a file of the
// test's own and opened as the open cube, read back from it, and the open cube forgotten after.

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cube/cube_file.h"
#include "cube/cube_header_record.h"
#include "cube/cube_state.h"
#include "cube/open_cube.h"
#include "records/record_file.h"

// A cube file in the temporary folder named `prefix` and the running test's name.
inline std::string perTestCubePath(const std::string& prefix) {
  return (std::filesystem::temp_directory_path() /
          (prefix + std::to_string(::getpid()) + "-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".cub"))
      .string();
}

// Writes gCube to `path` and makes it the open cube file, as a save leaves it.
inline void writeAndOpenCube(const std::string& path) {
  saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
  openCubeFile() = RecordFile::open(path, RecordFile::Access::ReadWrite);
  gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
  gCubeMeasureValuesOffsetOnDisk = cubeMeasureValuesOffset(gCube);
  gCubeHeaderDigestOnDisk = headerDigestOnDisk(openCubeFile(), gCubeHeaderLengthOnDisk);
  gCubeFileLengthOnDisk = openCubeFile().size();
  gCubeFileStampOnDisk = openCubeFile().settledChangeStamp();
}

// The cube that `path` holds.
inline CubeRecord readCubeOnDisk(const std::string& path) {
  CubeRecord c;
  readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), c);
  return c;
}

// Closes the open cube file and forgets every path of it: no cube is open.
inline void forgetOpenCube() {
  openCubeFile().close();
  gCubeFileNumber = 0;
  gCubeFolder.clear();
  gCubeFilePath.clear();
  gOpenCubeFilePath.clear();
  gReadOnlyCubePath.clear();
  gReadOnlyCubeFolder.clear();
  gNoCubeOpen = 1;
}
