#pragma once
// The slide tests' cube: the three-record cube (two dimensions, one measure) with subsets
// 1..`subsets` (identifiers 1..subsets), written to a file of its own and open as the current
// cube, so that every slide operation writes that file and a test can read it back.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "../cube/cube_test_support.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_merging.h"
#include "cube/cube_state.h"
#include "cube/open_cube.h"
#include "cube/slide_buffer.h"
#include "records/record_file.h"
#include "workspaces/current_sv.h"
#include "workspaces/slides.h"

namespace slides_test {

inline void giveSubsets(int16_t count) {
  gCube.Header.SubsetCount = count;
  gCube.Header.LastSubsetId = count;
  gCube.Subsets.ReDimPreserve(1, count);
  gCube.SubsetNames.ReDimPreserve(1, count);
  gCube.SubsetValueStrings.ReDimPreserve(1, count);
  for (int16_t i = 1; i <= count; ++i) {
    gCube.Subsets(i).Id = i;
    gCube.SubsetNames(i) = "Subset " + std::to_string(i);
    if (i == 1) continue;
    // Colour IN "red": a sound atomic subset, as the reader admits it.
    SubsetRecord& s = gCube.Subsets(i);
    s.Kind = 1;
    s.AtomicClass = 1;
    s.AtomicDimension = 1;
    s.AtomicValueCount = 1;
    gCube.SubsetValueStrings(i) = "0003red";
  }
}

class SlideCube {
public:
  explicit SlideCube(const std::string& name, int16_t subsets = 3) {
    // Per process, so that two runs of the tests on one machine never share a folder.
    dir = std::filesystem::temp_directory_path() /
          ("slides-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    path = (dir / "slides.CUBE").string();
    buildCube(threeRecordImport());
    giveSubsets(subsets);
    gCube.Header.Choices.SeparationDimension = 1;
    gCube.Header.QuantileArrays.UniArrayDimension = 2;
    gCube.Header.ZSpace.ZMeasure = 1;
    gCube.Header.ActiveSubset = 1;
    gCube.Header.BrushSubset = 0;
    saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    openCubeFile() = RecordFile::open(path, RecordFile::Access::ReadWrite);
    gCubeFileNumber = 1;
    gNoCubeOpen = 0;
    gOpenCubeFilePath = path;
    gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
    // The settings of an earlier case's cube at this path are not this one's.
    gCubeSettingsOnDisk = CubeRecord{};
    m007CopyCubeSettings();
    gCurrentSlide = 0;
    gSlidePicked = 0;
    setCurrentSV(SV::SingleScatterPlot);
  }
  ~SlideCube() {
    openCubeFile().close();
    gCubeFileNumber = 0;
    gNoCubeOpen = 1;
    gOpenCubeFilePath.clear();
    std::filesystem::remove_all(dir);
  }
  // The cube as its file holds it now.
  CubeRecord onDisk() const {
    CubeRecord c;
    readCubeFile(openCubeFile(), c);
    return c;
  }

  std::filesystem::path dir;
  std::string path;
};

}  // namespace slides_test
