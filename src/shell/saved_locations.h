#pragma once
// The user's list of favourite folders, kept in "SavedLocations.QDX" in the settings folder, and
// the decisions of the Saved Locations window (W214) that need no window.
//
// The file: a signed 16-bit count, then each folder as an unsigned 16-bit byte length and that
// many Windows-1252 bytes. It is rewritten in place and never shortened, so bytes of an older,
// longer list may follow the counted folders; a reader stops after them.
//
// In memory the list is 0-based; after a read it carries one spare empty element at index
// count, into which Add puts the new folder.

#include <cstdint>
#include <string>
#include <vector>

extern std::vector<std::string> gSavedLocations;  // what W214 shows, with the spare slot
extern std::string gSavedLocationsFolder;  // trimmed folder of the opening window, or "My Computer"
extern std::string gSavedLocationsCaller;  // "Form001" or "Form013"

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

// How W214 opens for a folder: the list read, and the state of Add and the two bars.
struct SavedLocationsOpening {
  std::vector<std::string> list;  // with the spare slot
  int16_t count = 0;
  bool addEnabled = false;
  std::string message;    // "", "Present location cannot be added." or "Current folder already saved."
  std::string statusText;
};
// Also sets gSavedLocationsFolder and gSavedLocations.
SavedLocationsOpening openSavedLocations(const std::string& currentFolder);

// Add: the trimmed gSavedLocationsFolder appended to the list in the file and written back.
// Returns the message "Folder "name" has been saved"; gSavedLocations becomes the new list.
std::string addSavedLocation();
// Remove of row `row` (0-based; a row outside the list removes row 0). The list is read from
// the file, the row taken out and the rest written back; gSavedLocations becomes the new list.
struct SavedLocationRemoval {
  std::string removedFolder;
  std::string message;  // "Listing "name" has been removed."
  bool addEnabledAgain = false;  // the removed folder was the opening window's folder
  int selectRow = -1;            // the row above the removed one, -1 for none
};
SavedLocationRemoval removeSavedLocation(int row);
