#include "cube/cube_loading.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <new>
#include <optional>
#include <thread>
#include <vector>

#include "cube/cube_contents.h"
#include "cube/cube_events.h"
#include "cube/cube_file.h"
#include "cube/cube_merging.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/temp_cube.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/filesystem.h"
#include "records/record_file.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/sampling.h"

VbArray<float> gMeasureMinimums;
VbArray<float> gMeasureMaximums;
int16_t gCubeWasConverted = 0;
int16_t gCubeWasRestored = 0;
std::string gCubeJournalLeftAlone;
std::string gCubeJournalOfReplacedFile;
void (*gStartReadCube)() = &m007LockedReadCube;
void (*gCubeLoadingStatus)(int16_t, const std::string&) = nullptr;
void (*gCubeOpenWaiting)(const std::string&) = nullptr;
std::chrono::milliseconds gCubeOpenTurnWait{60000};
void (*gAfterCloseCube)() = nullptr;
bool (*gCubeWriteProbe)(RecordFile&) = &cubeWriteProbe;
bool (*gCubeFolderWriteProbe)(const std::string&) = &cubeFolderWriteProbe;
ReleaseChainFn gRunReleaseChain = nullptr;

namespace {

// The file being loaded, held apart from the open cube until its record has been read whole.
struct PendingLoad {
  // The writers' turn of the cube, held from before it is opened until it has been read (or
  // copied, for a read-only one): no other program's write starts meanwhile.
  WriteTurn turn;
  RecordFile file;
  std::string path;            // the file read (a read-only cube's copy)
  std::string readOnlyPath;    // the read-only cube behind the copy, else ""
  std::string readOnlyFolder;
  std::optional<RuntimeError> failure;  // what stopped the read, for m007LoadCube
};
PendingLoad gPending;

void status(int16_t panel, const std::string& text) {
  if (gCubeLoadingStatus) gCubeLoadingStatus(panel, text);
}

void cancelPendingLoad() {
  gPending.turn.release();
  gPending.file.close();
  gPending.path.clear();
  gPending.readOnlyPath.clear();
  gPending.readOnlyFolder.clear();
}

// The new file becomes the open cube: only now is the previous one let go.
void commitPendingLoad() {
  openCubeFile().close();
  openCubeFile() = std::move(gPending.file);
  gCubeFileNumber = 1;
  gOpenCubeFilePath = gPending.path;
  gReadOnlyCubePath = gPending.readOnlyPath;
  gReadOnlyCubeFolder = gPending.readOnlyFolder;
  gNoCubeOpen = 0;
  cancelPendingLoad();
}

// Waits for the writers' turn of the cube at `path` and holds it, as a writer does: a cube read
// while another program writes it in place would be read half written, and refused as damaged.
// A write in place takes milliseconds, a whole write of a large cube seconds: the user is told
// of a wait (gCubeOpenWaiting) once it has lasted a tenth of a second, and again as it goes on.
// Answers whether the other program still held the turn at the end of the wait: its write goes on.
bool takeTheCubesTurn(WriteTurn& turn, const std::string& path) {
  const auto start = std::chrono::steady_clock::now();
  const auto deadline = start + gCubeOpenTurnWait;
  auto nextWord = start + std::chrono::milliseconds(100);
  bool told = false;
  bool stillAtWork = false;
  while (turn.tryTake(path) == WriteTurn::Taken::Busy) {
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) {
      stillAtWork = true;
      break;
    }
    if (now >= nextWord && gCubeOpenWaiting) {
      gCubeOpenWaiting(waitingForCubeWriterText(path));
      told = true;
      nextWord = now + std::chrono::milliseconds(100);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (told) gCubeOpenWaiting("");
  return stillAtWork;
}

std::string nameInPath(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

std::string waitingForCubeWriterText(const std::string& path) {
  return " Another program is writing the cube \"" + nameInPath(path) + "\": waiting until it has finished";
}

std::string cubeWriterStillAtWorkMessage(const std::string& path) {
  return " The cube \"" + nameInPath(path) +
         "\" is being written by another program, for longer than this one waits: it was not opened";
}

std::string laterReleaseMessage() {
  return " This cube can only be read by a later release of Morvane";
}
std::string invalidReleaseMessage(int16_t n) {
  return " This cube has invalid Version-Release = " + std::to_string(n);
}

std::string restoredCubeNotice() {
  return " The last change to this cube was cut off before it was complete: the cube is as it was before it";
}

std::string leftJournalNotice(const std::string& journalPath) {
  return " The file \"" + journalPath + "\" is not a journal of this cube as it stands: it was left alone";
}

std::string replacedJournalNotice(const std::string& journalPath) {
  return " The file \"" + journalPath +
         "\" was removed: it held a change cut off in an earlier file of this cube, and the cube that stands here "
         "now holds neither what that change replaced nor what it wrote, so it could undo nothing";
}

std::string unreadableJournalMessage(const std::string& journalPath) {
  return " The last change to this cube was cut off, and its journal \"" + journalPath + "\" cannot be read";
}

void restoreCubeFromJournal(RecordFile& file, const std::string& path, bool removeJournal, int16_t& status,
                            std::string& message) {
  const std::string name = path.substr(path.find_last_of('/') + 1);
  const std::string journalPath = journalPathOf(path);
  std::vector<std::string> leftoversLeftAlone;
  const JournalOutcome outcome = restoreFromJournal(file, journalPath, name, removeJournal, &leftoversLeftAlone);
  if (!leftoversLeftAlone.empty()) gCubeJournalLeftAlone = leftoversLeftAlone.front();
  switch (outcome) {
    case JournalOutcome::Restored:
      gCubeWasRestored = 1;
      break;
    case JournalOutcome::NotThisFile:
      gCubeJournalLeftAlone = journalPath;
      break;
    case JournalOutcome::FileReplaced:
      gCubeJournalOfReplacedFile = journalPath;
      break;
    case JournalOutcome::Unreadable:
      // The cube may be half changed, and only the journal can tell: it is not read.
      file.close();
      status = 1;
      message = unreadableJournalMessage(journalPath);
      break;
    default:  // none, an unfinished one removed, or one whose write is going on in another process
      break;
  }
}

bool cubeWriteProbe(RecordFile& file) {
  // The open for writing is the test: the system refuses it for a file the user may not write, a
  // read-only medium or an immutable file. A byte written back, even the same one, would move the
  // file's times, and another instance would take that for a change of the cube.
  return file.isOpen() && !file.isReadOnly();
}

std::string readOnlyCubeNotice() { return " No Write Access--Opened as Read-Only"; }

// Short enough for W13's message bar; the folder is the one W13 lists and the main window's cube
// line names.
std::string readOnlyFolderNotice() { return " No Write Access to the cube's folder--Opened as Read-Only"; }

bool cubeFolderWriteProbe(const std::string& folder) {
  const std::string where = folder.empty() ? std::string(".") : folder;
#ifdef O_TMPFILE
  // A file without a name: nothing appears in the folder, whose times stay as they were, and a
  // kill leaves nothing behind. A file system without such files answers otherwise than a refusal
  // of access, and is probed with a named file.
  int fd;
  do {
    fd = ::open(where.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  if (errno == EACCES || errno == EPERM || errno == EROFS || errno == ENOENT || errno == ENOTDIR) return false;
#endif
  std::string pattern = where + "/.write-probe.XXXXXX";
  const int named = ::mkstemp(pattern.data());
  if (named < 0) return false;
  ::close(named);
  ::unlink(pattern.c_str());
  return true;
}

void m007OpenCubeFile(const std::string& path, RecordFile& file, CubeHeaderRecord& header,
                      int16_t& status, std::string& message, bool writerAtWork) {
  m004CheckCubeFile(path, status, message);
  if (status >= 1) return;
  try {
    file = RecordFile::open(path, RecordFile::Access::ReadWrite);
  } catch (const RuntimeError& e) {
    if (e.Number != ErrorNumber::PermissionDenied) throw;
    file = RecordFile::open(path, RecordFile::Access::ReadOnly);
  }
  // Every store of a cube makes a file beside it (its journal, the new file of a whole write, the
  // converted file of an older release): a cube in a folder the user may not write, though the
  // cube itself may be written, would fail every store and lose each change. It is opened as a
  // read-only one is, through its copy, and the user learns why.
  const std::string folder = path.substr(0, path.find_last_of('/') + 1);
  const bool folderWritable = file.isReadOnly() || gCubeFolderWriteProbe(folder);
  // A change cut off by a kill or a crash is undone before anything of the cube is read; a cube
  // that cannot be written keeps its journal, and its copy is put right instead.
  // A journal or a new file of a write that goes on is no leftover: it is not the open's to undo
  // or remove.
  if (!file.isReadOnly() && folderWritable && !writerAtWork) {
    restoreCubeFromJournal(file, path, true, status, message);
    // The new file of a whole write killed before it took the cube's place: however large, it is
    // removed by the next open of the cube, whoever makes it, where it is provably this program's.
    removeNewFilesLeftBeside(path);
  }
  if (status == 1) return;
  checkCubeSignature(file, header, status, message);
  if (status == 1) return;
  const bool current = 10 * header.Version + header.Release == 33;
  if (current) file.read([&](RecordReader& r) { header = readCubeHeader(r); });
  if (!gCubeWriteProbe(file)) {
    status = 2;
    message = readOnlyCubeNotice();
  } else if (!folderWritable) {
    status = 2;
    message = readOnlyFolderNotice();
  }
}

void m007ConvertCubeRelease(int16_t versionRelease, int16_t& status, std::string& message) {
  gCurrentProcName = "m007ConvertCubeRelease";
  RecordFile& file = gPending.file.isOpen() ? gPending.file : openCubeFile();
  CubeRecord converted;
  if (gRunReleaseChain) {
    gRunReleaseChain(file, versionRelease, status, message, converted);
  } else {
    status = 1;
    message = invalidReleaseMessage(versionRelease);
  }
  gCurrentProcName = "m007ConvertCubeRelease";
  if (status >= 1 || gErrorOccurred) {
    // The steps set working settings as they went; the cube still open gets its own back.
    if (gNoCubeOpen == 0) {
      m007CopyCubeSettings();
      m007GetSeparationSettings();
    }
    return;
  }
  // The file now holds the converted cube, which opens as after a read of it.
  gCube = std::move(converted);
  gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
  gCubeMeasureValuesOffsetOnDisk = cubeMeasureValuesOffset(gCube);
  gCubeHeaderDigestOnDisk = headerDigestOnDisk(file, gCubeHeaderLengthOnDisk);
  gCubeFileLengthOnDisk = file.size();
  gCubeFileStampOnDisk = file.settledChangeStamp();
  forgetElementsGiven();
  rememberCubeSettingsOnDisk(file, gCube);
  if (gPending.file.isOpen()) commitPendingLoad();
  m007CopyCubeSettings();
  m007GetSeparationSettings();
  gCubeWasConverted = 1;
}

void m007LoadCube(int16_t& status, std::string& message) {
  gCurrentProcName = "m007LoadCube";
  gErrorOccurred = 0;
  gCubeWasConverted = 0;
  gCubeWasRestored = 0;
  gCubeJournalLeftAlone.clear();
  gCubeJournalOfReplacedFile.clear();
  status = 1;
  if (gCubeFolder.empty() || gCubeFilePath.empty()) return;
  status = 0;
  // A cube that another program still wrote at the end of the wait may be read half written:
  // where it cannot be read then, the user is told of that write, not of a damaged cube.
  bool writerAtWork = false;
  const auto refusedForTheWriter = [&] {
    if (!writerAtWork) return false;
    status = 1;
    message = cubeWriterStillAtWorkMessage(gCubeFilePath);
    return true;
  };
  try {
    cancelPendingLoad();
    // The cube is the file at the end of the chosen path's links, found once, here; a link that
    // leads nowhere is named by the check of the path chosen.
    const std::string behindLinks = FileSystem::fileBehindLinks(gCubeFilePath);
    const std::string cubeFile = behindLinks.empty() ? gCubeFilePath : behindLinks;
    writerAtWork = takeTheCubesTurn(gPending.turn, cubeFile);
    CubeHeaderRecord header;
    m007OpenCubeFile(cubeFile, gPending.file, header, status, message, writerAtWork);
    if (status == 0) {
      gPending.path = cubeFile;
    } else if (status == 2) {
      m007CreateTempCube(gCubeFilePath, cubeFile, gPending.file, header, status, message,
                         gPending.readOnlyPath, gPending.readOnlyFolder);
      if (status == -1) gPending.path = gCubeFilePath;
    }
    if (status == 1) {
      cancelPendingLoad();
      refusedForTheWriter();
      return;
    }
    const int16_t n = int16_t(10 * header.Version + header.Release);
    if (n > 33) {
      status = 1;
      message = laterReleaseMessage();
      cancelPendingLoad();
      return;
    }
    if (n != 33) {
      // The chain converts in memory and replaces the file once; the converted cube is then in
      // gCube and its file is the open cube; a read-only cube's copy keeps its status -1.
      int16_t converted = status;
      m007ConvertCubeRelease(n, converted, message);
      gCurrentProcName = "m007LoadCube";
      if (gErrorOccurred) {
        cancelPendingLoad();
        status = 0;
        return;
      }
      if (converted >= 1) {
        status = converted;
        cancelPendingLoad();
        return;
      }
    } else {
      gPending.failure.reset();
      gStartReadCube();
      gCurrentProcName = "m007LoadCube";
      if (gPending.failure) {
        // A half-read cube is never used: the previous cube is still the open one.
        const RuntimeError failure = *gPending.failure;
        gPending.failure.reset();
        cancelPendingLoad();
        throw failure;
      }
      if (gPending.file.isOpen()) {  // the read never ran (the operation was not started)
        cancelPendingLoad();
        raiseError(ErrorNumber::InvalidProcedureCall, "The cube was not read", "m007LoadCube");
      }
    }
    // The rows chosen in the content windows (W8, W9) belong to the cube they were chosen in:
    // another cube starts at its first measure and dimension, as a fresh start does.
    gSelectedMeasure = 1;
    gSelectedDimension = 1;
    runCubeOpenedHooks();
    if (status == 0 && gCubeWasRestored == 1) message = restoredCubeNotice();
    if (status == 0 && gCubeWasRestored == 0 && !gCubeJournalLeftAlone.empty())
      message = leftJournalNotice(gCubeJournalLeftAlone);
    if (status == 0 && gCubeWasRestored == 0 && gCubeJournalLeftAlone.empty() && !gCubeJournalOfReplacedFile.empty())
      message = replacedJournalNotice(gCubeJournalOfReplacedFile);
  } catch (const RuntimeError& e) {
    cancelPendingLoad();
    if (refusedForTheWriter()) return;
    int16_t translated = 0;
    m004FileErrorText(e.Number, translated, message);
    if (translated != 0) {
      status = translated;
      return;
    }
    status = 0;
    gErrorOccurred = 1;
    gErrorAction = " m007LoadCube";
    gErrorDescription = e.Description;
    gErrorNumber = e.Number;
    gErrorSource = e.Source;
  } catch (const std::bad_alloc&) {
    cancelPendingLoad();
    status = 0;
    gErrorOccurred = 1;
    gErrorAction = " m007LoadCube";
    gErrorDescription = outOfMemoryWhile("reading the cube \"" + gCubeFilePath + "\"").Description;
    gErrorNumber = ErrorNumber::OutOfMemory;
    gErrorSource = "m007LoadCube";
  }
}

void m007LockedReadCube() {
  gCurrentProcName = "m007LockedReadCube";
  try {
    RecordFile& file = gPending.file.isOpen() ? gPending.file : openCubeFile();
    // Named as the user chose it (a link, a read-only cube's copy of its name).
    std::string last, folder;
    m004SplitPath(gCubeFilePath.empty() ? file.path() : gCubeFilePath, last, folder);
    status(0, " Read Cube \"" + last + "\"");
    status(1, "");
    status(2, "");
    // The reader gives every array the bounds stored in front of it and checks them against the
    // header's counts; on any failure gCube is left as it was.
    uint64_t measureValuesAt = 0;
    // Taken before the read: a write of another program while it reads shows as a change.
    const int64_t stamp = file.settledChangeStamp();
    readCubeFile(file, gCube, &measureValuesAt);
    gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
    gCubeMeasureValuesOffsetOnDisk = measureValuesAt;
    gCubeHeaderDigestOnDisk = headerDigestOnDisk(file, gCubeHeaderLengthOnDisk);
    gCubeFileLengthOnDisk = file.size();
    gCubeFileStampOnDisk = stamp;
    forgetElementsGiven();
    rememberCubeSettingsOnDisk(file, gCube);
    if (gPending.file.isOpen()) commitPendingLoad();
    m007CopyCubeSettings();
    m007GetSeparationSettings();
    runCubeReadHooks(gCube);
  } catch (const RuntimeError& e) {
    gPending.failure = e;
  } catch (const std::bad_alloc&) {
    gPending.failure = outOfMemoryWhile("reading the cube \"" + gCubeFilePath + "\"", "m007LockedReadCube");
  }
}

void m007CopyCubeSettings() {
  gCurrentProcName = "m007CopyCubeSettings";
  const CubeHeaderRecord& h = gCube.Header;
  const int16_t S = h.SubsetCount;

  // A separation or Q Separation Array dimension of 0 (which the reader admits) is read as
  // dimension 1 in a cube with dimensions: the separation and array records are indexed by it.
  if (gCube.Header.DimensionCount > 0) {
    for (int16_t* choice : {&gCube.Header.Choices.SeparationDimension, &gCube.Header.QuantileArrays.UniArrayDimension})
      if (*choice < 1) *choice = 1;
  }
  // A role measure of 0 (which the reader admits) is read as measure 1: the lists and the
  // matrix diagrams index by it.
  for (int16_t* role : {&gCube.Header.Choices.BaseMeasure, &gCube.Header.Choices.FixedMeasure, &gCube.Header.Choices.RunningMeasure})
    if (*role < 1) *role = 1;
  // The plots build their record lists from the header's own subset numbers, so an active subset
  // of 0 or beyond the count (which the reader admits) becomes the Universal Subset there too, and
  // a brush subset beyond the count none.
  if (gCube.Header.ActiveSubset < 1 || gCube.Header.ActiveSubset > S) gCube.Header.ActiveSubset = 1;
  if (gCube.Header.BrushSubset > S) gCube.Header.BrushSubset = 0;
  takeStoredMeasureChoices();

  runCopySettingsHooks(h);
  gCurrentProcName = "m007CopyCubeSettings";
  m001SetSampleSize(gCube.Header.SampleChoice);

  status(1, " Dimension Cube");
  status(2, "");
}

void m007GetSeparationSettings() {
  gCurrentProcName = "m007GetSeparationSettings";
  runDimensionSettingsHooks(gCube);
  m007GetMinMaxMeasures();
}

void m007GetMinMaxMeasures() {
  gCurrentProcName = "m007GetMinMaxMeasures";
  if (measureCount() < 1) {
    gMeasureMinimums.Erase();
    gMeasureMaximums.Erase();
    return;
  }
  gMeasureMinimums.ReDim(1, measureCount());
  gMeasureMaximums.ReDim(1, measureCount());
  for (int16_t m = 1; m <= measureCount(); ++m) {
    gMeasureMinimums(m) = gCube.MeasureMinimums(m);
    gMeasureMaximums(m) = gCube.MeasureMaximums(m);
  }
}

void m007CloseCube() {
  gCurrentProcName = "m007CloseCube";
  openCubeFile().close();
  m007ProcessTempCube();
  gCurrentProcName = "m007CloseCube";
  // A copy saved through the read-only check is open under a new file: it is let go as well.
  openCubeFile().close();
  gCubeFileNumber = 0;
  gOpenCubeFilePath.clear();
  gCubeFolder.clear();
  gCubeFilePath.clear();
  gReadOnlyCubePath.clear();
  gReadOnlyCubeFolder.clear();
  gControl.CubeFilePath.clear();  // stored blank-padded
  if (controlFileIsOpen()) writeControlRecord();
  gNoCubeOpen = 1;
  if (gAfterCloseCube) gAfterCloseCube();
}
