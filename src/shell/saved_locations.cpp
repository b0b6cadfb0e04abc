/*
 * Stores the list of saved folders in one file and works out what the window shows when it opens,
 * adds or removes. Adding and removing each read the file afresh, change the list in memory and
 * write it back whole. A read that finds folders leaves an empty spare element behind them, and
 * both operations cut it off before writing, because encodeSavedLocations counts and stores every
 * element it is given.
 */
#include "shell/saved_locations.h"

#include "platform/runtime/ansi.h"
#include "platform/runtime/file_errors.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/text.h"
#include "records/record_file.h"
#include "shell/error_state.h"
#include "shell/settings_folders.h"

namespace {
void appendU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v & 0xFF));
  out.push_back(uint8_t(v >> 8));
}

// Takes blanks off both ends only; tabs and blanks inside the name stay, and a text of nothing but
// blanks becomes empty.
std::string trimmedFolder(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  const size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}
}  // namespace

std::vector<uint8_t> encodeSavedLocations(const std::vector<std::string>& list) {
  std::vector<uint8_t> out;
  appendU16(out, uint16_t(int16_t(list.size())));
  for (const std::string& folder : list) {
    std::string ansi = ansiFromUtf8(folder);
    // A length counts 16 bits; a longer path cannot be stored and is cut rather than wrapped.
    if (ansi.size() > 0xFFFF) ansi.resize(0xFFFF);
    appendU16(out, uint16_t(ansi.size()));
    out.insert(out.end(), ansi.begin(), ansi.end());
  }
  return out;
}

std::vector<std::string> decodeSavedLocations(const std::vector<uint8_t>& bytes) {
  std::vector<std::string> list;
  if (bytes.size() < 2) return list;
  // Low byte first: the bytes 2C 01 give 0x012C, which is 300. The count is signed, so a value
  // from 0x8000 up turns negative and the loop below reads no folder.
  const int16_t count = int16_t(uint16_t(bytes[0] | (bytes[1] << 8)));
  size_t at = 2;
  for (int16_t i = 0; i < count; ++i) {
    if (at + 2 > bytes.size()) break;
    const size_t length = size_t(bytes[at] | (bytes[at + 1] << 8));
    at += 2;
    if (at + length > bytes.size()) break;
    list.push_back(utf8FromAnsi(std::string_view(reinterpret_cast<const char*>(&bytes[at]), length)));
    at += length;
  }
  return list;
}

namespace {
// The list is read no further than this: far more folders than anyone saves, each of a path's
// length. The rest of a longer file is not read (its folders that are whole there are).
constexpr uint64_t kMaxSavedLocationsBytes = 4 * 1024 * 1024;

// The list's file, opened only when it is a regular file or missing (then made): a pipe or a
// device in its place raises 75 before it is opened.
RecordFile openSavedLocationsFile() {
  const std::string path = m029GetSavedLocationsPath();
  const FileSystem::PathKind kind = FileSystem::pathKind(path);
  if (kind != FileSystem::PathKind::File && kind != FileSystem::PathKind::Missing)
    raiseRuntimeError(ErrorNumber::PathFileAccess, path);
  return RecordFile::open(path, RecordFile::Access::ReadWrite);
}
}  // namespace

void m002ReadSavedLocations(std::vector<std::string>& list, int16_t& count) {
  gCurrentProcName = "m002ReadSavedLocations";
  RecordFile file = openSavedLocationsFile();
  list = decodeSavedLocations(file.readFirst(kMaxSavedLocationsBytes));
  count = int16_t(list.size());
  // The spare element is not part of count, so callers must go by count and not by the size of the
  // list. An empty list gets none.
  if (count > 0) list.emplace_back();
}

void m002WriteSavedLocations(const std::vector<std::string>& list) {
  gCurrentProcName = "m002WriteSavedLocations";
  RecordFile file = openSavedLocationsFile();
  file.writeRecord(encodeSavedLocations(list));
}

std::string GetActualFolder(const std::string& path) {
  if (path.empty()) return "";
  // The search starts at the second-last character, so a trailing separator is passed over. In
  // "/data/cubes/" it starts at index 10, finds the "/" at index 5 and leaves "cubes/".
  const size_t at = path.find_last_of("\\/", path.size() >= 2 ? path.size() - 2 : std::string::npos);
  if (path.size() < 2 || at == std::string::npos) return path;
  return path.substr(at + 1);
}

bool savedLocationCanBeStored(const std::string& folder) {
  const std::string ansi = ansiFromUtf8(folder);
  // A character that Windows-1252 lacks does not survive the way there and back, so the comparison
  // fails for it.
  return ansi.size() <= 0xFFFF && utf8FromAnsi(ansi) == folder;
}

SavedLocationsOpening savedLocationsOpening(const std::string& currentFolder) {
  SavedLocationsOpening opening;
  m002ReadSavedLocations(opening.list, opening.count);
  if (currentFolder == kDriveListLocation) {
    opening.addEnabled = false;
    opening.message = "Present location cannot be added.";
    opening.statusText = "Current Location is the Drive List";
  } else {
    opening.addEnabled = true;
    // Runs to count, which keeps the spare element out of the comparison. The match is exact, so a
    // folder that differs only in case counts as another one.
    for (int16_t i = 0; i < opening.count; ++i) {
      if (opening.list[size_t(i)] == currentFolder) {
        opening.addEnabled = false;
        opening.message = "Current folder already saved.";
        break;
      }
    }
    // Tests the trimmed name, because that is the form addSavedLocation stores.
    if (opening.addEnabled && !savedLocationCanBeStored(trimmedFolder(currentFolder))) {
      opening.addEnabled = false;
      opening.message = kFolderNotStorableMessage;
    }
    opening.statusText = "Current folder is \"" + currentFolder + "\"";
  }
  return opening;
}

SavedLocationAddition addSavedLocation(const std::string& folder) {
  SavedLocationAddition addition;
  int16_t count = 0;
  m002ReadSavedLocations(addition.list, count);
  // Without this cut the spare element would stay in front of the new folder and be stored as an
  // empty one.
  addition.list.resize(size_t(count));
  const std::string added = trimmedFolder(folder);
  if (!savedLocationCanBeStored(added)) {
    addition.message = kFolderNotStorableMessage;
    return addition;
  }
  addition.list.push_back(added);
  m002WriteSavedLocations(addition.list);
  addition.message = "Folder \"" + GetActualFolder(folder) + "\" has been saved";
  return addition;
}

SavedLocationRemoval removeSavedLocation(int row, const std::string& openedFolder) {
  SavedLocationRemoval removal;
  std::vector<std::string>& list = removal.list;
  int16_t count = 0;
  m002ReadSavedLocations(list, count);
  // With nothing saved the file is not written, the message stays empty and selectRow keeps its
  // -1.
  if (count <= 0) return removal;
  if (row < 0 || row >= count) row = 0;
  removal.removedFolder = list[size_t(row)];
  // The spare element goes first, so that removing the only folder leaves a truly empty list for
  // the test of selectRow.
  list.resize(size_t(count));
  list.erase(list.begin() + row);
  // Removing row 2 selects row 1. Removing row 0 gives -1 even when folders remain.
  removal.selectRow = list.empty() ? -1 : row - 1;
  removal.addEnabledAgain = removal.removedFolder == openedFolder;
  removal.message = "Listing \"" + GetActualFolder(removal.removedFolder) + "\" has been removed.";
  m002WriteSavedLocations(list);
  return removal;
}
