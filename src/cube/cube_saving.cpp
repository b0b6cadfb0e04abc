#include "cube/cube_saving.h"

#include <new>
#include <optional>

#include "cube/cube_file.h"
#include "cube/open_cube.h"
#include "cube/cube_state.h"
#include "platform/runtime/errors.h"
#include "records/record_file.h"
#include "shell/processing_progress.h"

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

// The whole write that saveWholeCube started, and what became of it.
struct PendingWrite {
  bool written = false;
  std::optional<RuntimeError> failure;
};
PendingWrite gPendingWrite;
}  // namespace

void (*gStartWholeCubeWrite)() = &lockedWriteWholeCube;
SaveOptions gWholeCubeSaveOptions;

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
    // A new megabyte is shown as often as the window takes a report.
    uint64_t shown = UINT64_MAX;
    saveWholeCubeShowingProgress([&](uint64_t written, uint64_t total) {
      const uint64_t megabytes = written >> 20;
      if (megabytes == shown || !processingReportDue()) return;
      shown = megabytes;
      m001SetProcessingPanel(
          2, processingProgressText(int64_t(megabytes), processingCountText(int64_t(total >> 20))) + " MB");
      m001ProcessingDoEvents();
    });
    gPendingWrite.written = true;
  } catch (const RuntimeError& e) {
    gPendingWrite.failure = e;
  } catch (const std::bad_alloc&) {
    gPendingWrite.failure = outOfMemoryWhile("writing the cube \"" + gOpenCubeFilePath + "\"", "saveWholeCube");
  }
}

void saveWholeCubeShowingProgress(
    const std::function<void(uint64_t written, uint64_t total)>& progress) {
  if (!openCubeFile().isOpen()) return;
  const uint64_t total = cubePartsLength(gCube, CubePart::Header, CubePart::End);
  SaveOptions options = gWholeCubeSaveOptions;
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
