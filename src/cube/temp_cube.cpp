#include "cube/temp_cube.h"

#include <filesystem>

#include "cube/cube_file.h"
#include "cube/cube_merging.h"
#include "cube/cube_loading.h"
#include "cube/open_cube.h"
#include "cube/cube_state.h"
#include "platform/runtime/filesystem.h"
#include "records/record_file.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/settings_folders.h"
#include "shell/stale_temporary_files.h"

int16_t (*gAskSaveReadOnlyCube)() = nullptr;

namespace {

// A working copy that is read-only for its owner is still deleted, as the read-only attribute
// never protected a file from the program itself. Only a copy the program recorded is deleted:
// a file of the user's under that name (or a link) stays. Once it is gone, the next start has
// nothing to remove.
void deleteCopyEvenIfReadOnly(const std::string& path) {
  if (isRecordedCubeCopy(path)) {
    std::error_code ec;
    std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, ec);
    FileSystem::deleteFile(path);
  }
  recordTemporaryFileGone(path);
}

// Where the working copy of the cube file `name` goes in the temporary-cube folder: under its own
// name, unless a file the program did not record as its copy has that name (a file of the user's,
// or a link), which is kept; then under the first free "Name (2).CUBE", "Name (3).CUBE" ...
std::string freeCopyPath(const std::string& name) {
  const std::string first = m029GetTempFilePath(name);
  auto usable = [](const std::string& path) {
    std::error_code ec;
    return !std::filesystem::exists(std::filesystem::symlink_status(path, ec)) || isRecordedCubeCopy(path);
  };
  if (usable(first)) return first;
  const std::filesystem::path p(name);
  for (int n = 2;; ++n) {
    const std::string other =
        m029GetTempFilePath(p.stem().string() + " (" + std::to_string(n) + ")" + p.extension().string());
    if (usable(other)) return other;
  }
}

}  // namespace

void m007CreateTempCube(std::string& cubePath, const std::string& cubeFile, RecordFile& file,
                        const CubeHeaderRecord& header, int16_t& status, std::string& message,
                        std::string& readOnlyPath, std::string& readOnlyFolder) {
  gCurrentProcName = "m007CreateTempCube";
  const std::string why = message.empty() ? readOnlyCubeNotice() : message;
  std::string name, folder;
  m004SplitPath(cubePath, name, folder);
  const std::string copyPath = freeCopyPath(name);
  if (FileSystem::fileExists(copyPath)) {
    if (copyPath == gOpenCubeFilePath && gCubeFileNumber > 0) {
      openCubeFile().close();
      gCubeFileNumber = 0;
      gOpenCubeFilePath.clear();
      gNoCubeOpen = 1;
    }
    deleteCopyEvenIfReadOnly(copyPath);
  }
  const int16_t n = int16_t(10 * header.Version + header.Release);
  const bool known = n == 21 || n == 22 || n == 23 || n == 31 || n == 32 || n == 33;
  if (!known) {
    file.close();
    // The empty copy stays until the next copy of that name replaces it, or a later start
    // removes it.
    recordTemporaryFile(TemporaryFileKind::CubeCopy, copyPath);
    RecordFile::open(copyPath, RecordFile::Access::ReadWrite).close();
    status = 1;
    message = "Your copy of Morvane is too old to read this cube.";
    return;
  }
  // The record is copied unchanged, in its own release: an older one is converted in the copy.
  file.close();
  // Recorded before it exists, so that a run killed while the copy is open leaves nothing for good.
  recordTemporaryFile(TemporaryFileKind::CubeCopy, copyPath);
  FileSystem::copyFile(cubeFile, copyPath, true);
  std::filesystem::permissions(copyPath,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  readOnlyFolder = folder;
  readOnlyPath = cubePath;
  cubePath = copyPath;
  file = RecordFile::open(copyPath, RecordFile::Access::ReadWrite);
  // A change cut off in the read-only cube is undone in the copy; the cube keeps its journal.
  restoreCubeFromJournal(file, cubeFile, false, status, message);
  if (status == 1) return;
  message = why;
  status = -1;
}

void m007ProcessTempCube() {
  gCurrentProcName = "m007ProcessTempCube";
  if (gReadOnlyCubePath.empty()) return;
  const int16_t answer = gAskSaveReadOnlyCube ? gAskSaveReadOnlyCube() : int16_t(1);
  gCurrentProcName = "m007ProcessTempCube";
  if (answer == 2) return;
  // The copy is the file open as the cube: the chosen cube's path may name the read-only cube
  // behind it by now (the Select Cube SV starts from the path the control record keeps).
  const std::string copy = gOpenCubeFilePath.empty() ? gCubeFilePath : gOpenCubeFilePath;
  openCubeFile().close();
  gCubeFileNumber = 0;
  if (!copy.empty()) deleteCopyEvenIfReadOnly(copy);
  gOpenCubeFilePath.clear();
  gCubeFolder.clear();
  gCubeFilePath.clear();
  gControl.CubeFilePath.clear();  // stored blank-padded
  if (controlFileIsOpen()) writeControlRecord();
  gReadOnlyCubePath.clear();
  gReadOnlyCubeFolder.clear();
  gNoCubeOpen = 1;
}

void m007SaveTempCube(std::string& cubePath, const std::string& newPath) {
  gCurrentProcName = "m007SaveTempCube";
  saveFileAtomic(newPath, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
  RecordFile saved = RecordFile::open(newPath, RecordFile::Access::ReadWrite);
  openCubeFile().close();
  if (!cubePath.empty()) deleteCopyEvenIfReadOnly(cubePath);
  openCubeFile() = std::move(saved);
  gCubeFileNumber = 1;
  gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
  gCubeMeasureValuesOffsetOnDisk = cubeMeasureValuesOffset(gCube);
  gCubeHeaderDigestOnDisk = headerDigestOnDisk(openCubeFile(), gCubeHeaderLengthOnDisk);
  gCubeFileLengthOnDisk = openCubeFile().size();
  gCubeFileStampOnDisk = openCubeFile().settledChangeStamp();
  forgetElementsGiven();
  rememberCubeSettingsOnDisk(openCubeFile(), gCube);
  cubePath = newPath;
}

void saveReadOnlyCubeAsNewFile() {
  m007SaveTempCube(gCubeFilePath, gOutputFilePath);
  gCubeFolder = gNewFileFolder;
  gOpenCubeFilePath = gCubeFilePath;
  gControl.CubeFolder = gCubeFolder;
  gControl.CubeFilePath = gCubeFilePath;
  if (controlFileIsOpen()) writeControlRecord();
  gNoCubeOpen = 0;
  gReadOnlyCubeFolder.clear();
  gReadOnlyCubePath.clear();
}
