#include "cube/cube_saving.h"

#include "cube/cube_file.h"
#include "cube/open_cube.h"
#include "cube/cube_state.h"
#include "records/record_file.h"

void saveCubeHeader() {
  if (!openCubeFile().isOpen()) return;
  if (cubeHeaderLength(gCube.Header) != gCubeHeaderLengthOnDisk) {
    saveWholeCube();
    return;
  }
  rewriteCubeHeader(openCubeFile(), gCube.Header, gCubeHeaderLengthOnDisk);
}

void saveWholeCube() {
  if (!openCubeFile().isOpen()) return;
  writeWholeCube(openCubeFile(), gCube);
  gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
}

namespace {
// Counts the bytes of a record without keeping them.
class CubeLengthCounter : public ByteSink {
public:
  void write(const uint8_t*, size_t) override {}
};
}  // namespace

void saveWholeCubeShowingProgress(
    const std::function<void(uint64_t written, uint64_t total)>& progress) {
  if (!openCubeFile().isOpen()) return;
  CubeLengthCounter counter;
  RecordWriter length(counter);
  writeCubeRecord(length, gCube);
  const uint64_t total = length.size();
  SaveOptions options;
  options.progress = [&](uint64_t written) { progress(written, total); };
  writeWholeCube(openCubeFile(), gCube, options);
  gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
}

void saveMeasureFlags() {
  if (!openCubeFile().isOpen()) return;
  if (cubeHeaderLength(gCube.Header) != gCubeHeaderLengthOnDisk ||
      !rewriteCubeMeasureArrays(openCubeFile(), gCube)) {
    saveWholeCube();
    return;
  }
  rewriteCubeHeader(openCubeFile(), gCube.Header, gCubeHeaderLengthOnDisk);
}

void saveSeparations() {
  if (!openCubeFile().isOpen()) return;
  if (cubeHeaderLength(gCube.Header) != gCubeHeaderLengthOnDisk ||
      !rewriteCubeSeparations(openCubeFile(), gCube)) {
    saveWholeCube();
    return;
  }
  rewriteCubeHeader(openCubeFile(), gCube.Header, gCubeHeaderLengthOnDisk);
}

void saveDimenActiveRecordCounts() {
  if (!openCubeFile().isOpen()) return;
  if (cubeHeaderLength(gCube.Header) != gCubeHeaderLengthOnDisk ||
      !rewriteCubeDimenActiveRecordCounts(openCubeFile(), gCube)) {
    saveWholeCube();
    return;
  }
  rewriteCubeHeader(openCubeFile(), gCube.Header, gCubeHeaderLengthOnDisk);
}
