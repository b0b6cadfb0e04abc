#include "cube/cube_saving.h"

#include <new>
#include <optional>
#include <utility>

#include "cube/cube_file.h"
#include "cube/open_cube.h"
#include "cube/cube_state.h"
#include "platform/runtime/errors.h"
#include "records/record_file.h"
#include "shell/processing_progress.h"

SaveOptions gCubeInPlaceSaveOptions;

namespace {

// Bytes go in place only into the file that was read or last written: the path still names the
// open file (it was not deleted, nor another file moved over it), it has the length it was left
// with (no other program cut or extended it) and its header is still the one last read or written
// there (no other cube was copied over it). Otherwise the whole record is written under the
// cube's name, as the cube in memory is the user's.
bool inPlaceTargetIsTheFileWritten() {
  const RecordFile& file = openCubeFile();
  return cubeHeaderLength(gCube.Header) == gCubeHeaderLengthOnDisk && file.isStillAtItsPath() &&
         file.size() == gCubeFileLengthOnDisk &&
         headerDigestOnDisk(file, gCubeHeaderLengthOnDisk) == gCubeHeaderDigestOnDisk;
}

// Writes the header and the planned parts in place as one step; false where the whole record must
// be written instead.
bool rewriteInPlace(std::vector<InPlaceWrite> writes, uint64_t newSize) {
  writes.insert(writes.begin(), InPlaceWrite{0, cubeHeaderBytes(gCube.Header)});
  if (!openCubeFile().rewriteInPlace(writes, newSize, gCubeInPlaceSaveOptions)) return false;
  gCubeHeaderDigestOnDisk = recordDigest(writes.front().bytes);
  gCubeFileLengthOnDisk = newSize;
  return true;
}

void rememberWholeWrite() {
  gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
  gCubeMeasureValuesOffsetOnDisk = cubeMeasureValuesOffset(gCube);
  gCubeHeaderDigestOnDisk = recordDigest(cubeHeaderBytes(gCube.Header));
  gCubeFileLengthOnDisk = openCubeFile().size();
}

// The whole write that saveWholeCube started, and what became of it.
struct PendingWrite {
  bool written = false;
  std::optional<RuntimeError> failure;
};
PendingWrite gPendingWrite;
}  // namespace

void (*gStartWholeCubeWrite)() = &lockedWriteWholeCube;
SaveOptions gWholeCubeSaveOptions;

void saveCubeHeader() {
  if (!openCubeFile().isOpen()) return;
  if (!inPlaceTargetIsTheFileWritten() || !rewriteInPlace({}, openCubeFile().size())) saveWholeCube();
}

void saveWholeCube() {
  if (!openCubeFile().isOpen()) return;
  gPendingWrite = {};
  gStartWholeCubeWrite();
  const PendingWrite ended = std::move(gPendingWrite);
  gPendingWrite = {};
  if (ended.failure) throw *ended.failure;
  if (!ended.written) raiseError(ErrorNumber::InvalidProcedureCall, "The cube was not written", "saveWholeCube");
}

void lockedWriteWholeCube() {
  try {
    // A new megabyte is shown as often as the window takes a report; the events are served as
    // often, also while the write ends and the count stands still.
    uint64_t shown = UINT64_MAX;
    saveWholeCubeShowingProgress(
        [&](uint64_t written, uint64_t total) {
          const uint64_t megabytes = written >> 20;
          if (megabytes == shown || !processingReportDue()) return;
          shown = megabytes;
          m001SetProcessingPanel(
              2, processingProgressText(int64_t(megabytes), processingCountText(int64_t(total >> 20))) + " MB");
          m001ProcessingDoEvents();
        },
        [] {
          if (processingReportDue()) m001ProcessingDoEvents();
        });
    gPendingWrite.written = true;
  } catch (const RuntimeError& e) {
    gPendingWrite.failure = e;
  } catch (const std::bad_alloc&) {
    gPendingWrite.failure = outOfMemoryWhile("writing the cube \"" + gOpenCubeFilePath + "\"", "saveWholeCube");
  }
}

void saveWholeCubeShowingProgress(const std::function<void(uint64_t written, uint64_t total)>& progress,
                                  const std::function<void()>& idle) {
  if (!openCubeFile().isOpen()) return;
  const uint64_t total = cubePartsLength(gCube, CubePart::Header, CubePart::End);
  SaveOptions options = gWholeCubeSaveOptions;
  options.progress = [&](uint64_t written) { progress(written, total); };
  options.idle = idle;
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
