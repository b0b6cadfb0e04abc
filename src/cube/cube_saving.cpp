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

namespace {
void rememberWholeWrite() {
  gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
  gCubeMeasureValuesOffsetOnDisk = cubeMeasureValuesOffset(gCube);
}
}  // namespace

void saveWholeCube() {
  if (!openCubeFile().isOpen()) return;
  writeWholeCube(openCubeFile(), gCube);
  rememberWholeWrite();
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
  rememberWholeWrite();
}

void saveCubeParts(const std::vector<CubePart>& parts) {
  if (!openCubeFile().isOpen()) return;
  if (cubeHeaderLength(gCube.Header) != gCubeHeaderLengthOnDisk ||
      !rewriteCubeParts(openCubeFile(), gCube, parts, gCubeMeasureValuesOffsetOnDisk)) {
    saveWholeCube();
    return;
  }
  rewriteCubeHeader(openCubeFile(), gCube.Header, gCubeHeaderLengthOnDisk);
}

void saveMeasureFlags() { saveCubeParts({CubePart::MeasureRanges}); }

void saveSeparations() { saveCubeParts({CubePart::Separations}); }

void saveDimenActiveRecordCounts() { saveCubeParts({CubePart::DimenActiveRecordCounts}); }
