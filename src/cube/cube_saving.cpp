#include "cube/cube_saving.h"

#include <optional>
#include <utility>

#include "cube/cube_file.h"
#include "cube/open_cube.h"
#include "cube/cube_state.h"
#include "records/record_file.h"

SaveOptions gCubeInPlaceSaveOptions;

namespace {

// Bytes go in place only into the file that was read or last written: the path still names the
// open file (it was not deleted, nor another file moved over it) and its header is still the one
// last read or written there (no other cube was copied over it). Otherwise the whole record is
// written under the cube's name, as the cube in memory is the user's.
bool inPlaceTargetIsTheFileWritten() {
  const RecordFile& file = openCubeFile();
  return cubeHeaderLength(gCube.Header) == gCubeHeaderLengthOnDisk && file.isStillAtItsPath() &&
         headerDigestOnDisk(file, gCubeHeaderLengthOnDisk) == gCubeHeaderDigestOnDisk;
}

// Writes the header and the planned parts in place as one step; false where the whole record must
// be written instead.
bool rewriteInPlace(std::vector<InPlaceWrite> writes, uint64_t newSize) {
  writes.insert(writes.begin(), InPlaceWrite{0, cubeHeaderBytes(gCube.Header)});
  if (!openCubeFile().rewriteInPlace(writes, newSize, gCubeInPlaceSaveOptions)) return false;
  gCubeHeaderDigestOnDisk = recordDigest(writes.front().bytes);
  return true;
}

void rememberWholeWrite() {
  gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
  gCubeMeasureValuesOffsetOnDisk = cubeMeasureValuesOffset(gCube);
  gCubeHeaderDigestOnDisk = recordDigest(cubeHeaderBytes(gCube.Header));
}

}  // namespace

void saveCubeHeader() {
  if (!openCubeFile().isOpen()) return;
  if (!inPlaceTargetIsTheFileWritten() || !rewriteInPlace({}, openCubeFile().size())) saveWholeCube();
}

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
  std::optional<CubeRewrite> plan;
  if (inPlaceTargetIsTheFileWritten()) plan = planCubeParts(openCubeFile(), gCube, parts, gCubeMeasureValuesOffsetOnDisk);
  if (!plan || !rewriteInPlace(std::move(plan->writes), plan->newSize)) saveWholeCube();
}

void saveMeasureFlags() { saveCubeParts({CubePart::MeasureRanges}); }

void saveSeparations() { saveCubeParts({CubePart::Separations}); }

void saveDimenActiveRecordCounts() { saveCubeParts({CubePart::DimenActiveRecordCounts}); }
