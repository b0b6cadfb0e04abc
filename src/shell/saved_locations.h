#pragma once
// The user's list of favourite folders, kept in "SavedLocations.QDX" in the settings folder, and
// the decisions of the Saved Locations window (W214) that need no window.
//
// The file: a signed 16-bit count, then each folder as an unsigned 16-bit byte length and that
// many Windows-1252 bytes. It is rewritten in place and never shortened, so bytes of an older,
// longer list may follow the counted folders; a reader stops after them.
//
// In memory the list is 0-based; after a read it carries one spare empty element at index
// count, into which Add puts the new folder. The list and the folder W214 was opened for belong
// to the open W214; these procedures take them and hand the new list back.

#include <cstdint>
#include <string>
#include <vector>

constexpr const char* kDriveListLocation = "My Computer";

// The file's bytes for a list (every element written), and the list read back from bytes. A
// file that ends inside a counted folder gives the folders that are whole.
std::vector<uint8_t> encodeSavedLocations(const std::vector<std::string>& list);
std::vector<std::string> decodeSavedLocations(const std::vector<uint8_t>& bytes);

// Reads the file (a missing one is created empty). count 0 gives an empty list; otherwise the
// list holds count + 1 elements, the last one empty.
void m002ReadSavedLocations(std::vector<std::string>& list, int16_t& count);
// Writes every element in place from byte 0 without shortening the file.
void m002WriteSavedLocations(const std::vector<std::string>& list);

// The last folder name of a path: the text after the last "\" or "/" among all characters but
// the last one, so a trailing separator stays with the name ("/data/cubes/" gives "cubes/");
// a path without such a separator is returned whole ("/" stays "/").
std::string GetActualFolder(const std::string& path);

// True when the file keeps `folder` as it is: every character one Windows-1252 has, and at most
// 65,535 bytes. Another folder would come back from the file as a folder of another name.
bool savedLocationCanBeStored(const std::string& folder);
constexpr const char* kFolderNotStorableMessage = "Folder name cannot be saved as it is.";

// How W214 opens for a folder: the list read, and the state of Add and the two bars.
struct SavedLocationsOpening {
  std::vector<std::string> list;  // with the spare slot
  int16_t count = 0;
  bool addEnabled = false;
  // "", "Present location cannot be added.", "Current folder already saved." or
  // kFolderNotStorableMessage
  std::string message;
  std::string statusText;
};
// `currentFolder` is the trimmed folder the opening window shows, "My Computer" at the drive list.
SavedLocationsOpening savedLocationsOpening(const std::string& currentFolder);

// Add: the trimmed `folder` appended to the list in the file and written back; a folder the file
// cannot keep as it is leaves the file as it was, with kFolderNotStorableMessage.
struct SavedLocationAddition {
  std::vector<std::string> list;  // the list written, the new folder last
  std::string message;            // "Folder "name" has been saved"
};
SavedLocationAddition addSavedLocation(const std::string& folder);
// Remove of row `row` (0-based; a row outside the list removes row 0). The list is read from
// the file, the row taken out and the rest written back. `openedFolder` is the folder W214 was
// opened for: removing it offers Add again.
struct SavedLocationRemoval {
  std::vector<std::string> list;  // the list written, without a spare slot
  std::string removedFolder;
  std::string message;  // "Listing "name" has been removed."
  bool addEnabledAgain = false;  // the removed folder was the opening window's folder
  int selectRow = -1;            // the row above the removed one, -1 for none
};
SavedLocationRemoval removeSavedLocation(int row, const std::string& openedFolder);
