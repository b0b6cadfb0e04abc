#include "subsets/subset_import.h"

#include <unistd.h>

#include <utility>

#include "cube/cube_contents.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/open_cube.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/format.h"
#include "records/record_file.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_operations.h"

CubeRecord gOtherCube;
std::string gOtherCubeFolder;
std::string gOtherCubePath;
std::string gOtherCubeOpenPath;
int16_t gOtherCubeFileNumber = 0;
int16_t gOtherSubsetRow = 1;

namespace {
RecordFile gOtherFile;
// What the open of the other cube says when it undid a cut-off change of it.
const char kUndoneChange[] = " its last change had been cut off, and the cube is as it was before it";

void recordUnexpected(const std::string& description, int32_t number, const std::string& source) {
  gErrorOccurred = 1;
  gErrorAction = " m048LoadCube";
  gErrorDescription = description;
  gErrorNumber = number;
  gErrorSource = source;
}
}  // namespace

RecordFile& otherCubeFile() { return gOtherFile; }

void m048OpenCubeFile(const std::string& path, RecordFile& file, CubeHeaderRecord& header,
                      int16_t& status, std::string& message) {
  m004CheckCubeFile(path, status, message);
  if (status >= 1) return;
  // The other cube's last change, cut off by a kill or a crash, is undone first, as its own open
  // would; a cube that cannot be written then is not read half changed.
  if (::access(journalPathOf(path).c_str(), F_OK) == 0 || hasJournalLeftovers(journalPathOf(path))) {
    try {
      file = RecordFile::open(path, RecordFile::Access::ReadWrite);
    } catch (const RuntimeError& e) {
      if (e.Number != ErrorNumber::PermissionDenied) throw;
      file = RecordFile::open(path, RecordFile::Access::ReadOnly);
    }
    try {
      const JournalOutcome outcome =
          restoreFromJournal(file, journalPathOf(path), path.substr(path.find_last_of('/') + 1), !file.isReadOnly());
      if (outcome == JournalOutcome::Restored) message = kUndoneChange;
      if (outcome == JournalOutcome::Unreadable) {
        file.close();
        status = 1;
        message = unreadableJournalMessage(journalPathOf(path));
        return;
      }
    } catch (const RuntimeError& e) {
      if (e.Number != ErrorNumber::BadFileMode) throw;
      file.close();
      status = 1;
      message = " The last change to this cube was cut off, and it cannot be written to undo it";
      return;
    }
  } else {
    file = RecordFile::open(path, RecordFile::Access::ReadOnly);
  }
  checkCubeSignature(file, header, status, message);
}

void m048ReadCube() {
  gCurrentProcName = "m048ReadCube";
  // readCubeFile sizes every array from the bounds in the file and leaves gOtherCube as it was
  // when the file is damaged.
  readCubeFile(gOtherFile, gOtherCube);
}

void m048LoadCube(int16_t& status, std::string& message) {
  gCurrentProcName = "m048LoadCube";
  gErrorOccurred = 0;
  status = 1;
  message.clear();
  if (gOtherCubeFolder.empty() || gOtherCubePath.empty()) return;
  status = 0;
  try {
    RecordFile file;
    CubeHeaderRecord header;
    // A cube chosen through a link is the file at its end, whose journal is the one beside it; a
    // link that leads nowhere is named by the check of the path chosen.
    const std::string behindLinks = FileSystem::fileBehindLinks(gOtherCubePath);
    const std::string cubeFile = behindLinks.empty() ? gOtherCubePath : behindLinks;
    m048OpenCubeFile(cubeFile, file, header, status, message);
    if (status != 0) {
      gOtherCubeOpenPath.clear();
      return;
    }
    const bool restored = message == kUndoneChange;
    gOtherCubeOpenPath = cubeFile;
    gOtherFile.close();
    gOtherFile = std::move(file);
    gOtherCubeFileNumber = 1;
    const int n = 10 * header.Version + header.Release;
    if (n >= 34) {
      status = 1;
      message = " This cube can only be read by a later release of Morvane";
      return;
    }
    if (n != 33) {
      status = 1;
      message = " Not a Version 3 Release 3 Cube";
      return;
    }
    m048ReadCube();
    std::string last, folder;
    m004SplitPath(gOtherCubePath, last, folder);
    message = " \"" + last + "\" has been read" + (restored ? std::string(":") + kUndoneChange : "");
  } catch (const RuntimeError& e) {
    int16_t translated = 0;
    m004FileErrorText(e.Number, translated, message);
    if (translated != 0) {
      status = translated;
      return;
    }
    // A damaged file must not open the subset list on a half-read cube: it is refused with its
    // reason, and the failure is recorded as well.
    recordUnexpected(e.Description, e.Number, e.Source);
    status = 1;
    message = " Cannot read this cube: " + e.Description;
  } catch (const std::bad_alloc&) {
    recordUnexpected(outOfMemoryWhile("reading the subsets of the cube \"" + gOtherCubePath + "\"").Description,
                     ErrorNumber::OutOfMemory, "m048LoadCube");
    status = 1;
    message = " Not enough memory to read this cube";
  }
}

ContentList otherSubsetContentList() {
  ContentList list;
  list.headers = {"Subset ID", "Name", "#Records", "Description"};
  list.labelColumns = {1};
  list.keptColumn = 2;
  list.numberColumn = -1;
  const int16_t S = gOtherCube.Header.SubsetCount;
  const std::string savedPacked = gPackedValueString;
  for (int16_t i = 1; i <= S; ++i) {
    const SubsetRecord& s = gOtherCube.Subsets(i);
    gPackedValueString = gOtherCube.SubsetValueStrings(i);
    std::string description;
    m012BuildSubsetDesc(gOtherCube, s, description);
    list.rows.push_back(m031GetSubsetPrefix(s) + vbFormat(s.Id, "###0") + '\t' +
                        gOtherCube.SubsetNames(i) + '\t' +
                        vbFormat(s.RecordCount, "#,###,###,##0") + '\t' + description);
  }
  gPackedValueString = savedPacked;
  return list;
}
