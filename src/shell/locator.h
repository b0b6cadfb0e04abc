#pragma once
// The navigation state that every file window shares (the window on screen owns it and rebuilds
// it when it starts), and the path checks of the file windows and the cube store.
//
// This platform has one tree of folders: a folder path ends with "/", the folder stack of
// /home/ann/x.CUBE is "/", "/home/", "/home/ann/", and the "drives" are the mounted volumes,
// "/" first, each named by its mount point. Only "/" separates folders ("\" is a character a
// Linux file name may hold).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/vb_array.h"

constexpr int16_t kLocatorMaxDepth = 100;

extern int16_t gLocatorDepth;                    // folder levels on the stack; 0 = the drive list
extern VbArray<std::string> gLocatorPaths;       // 1..100; level k ends with "/"
extern int16_t gLocatorFileFilter;               // 0 none, 1 ".CUBE", 3 text data, other: all
extern int32_t gLocatorFolderCount;              // sub-folders of the last listed folder
extern VbArray<std::string> gLocatorFolderPaths; // 1..count, full paths without trailing "/"
extern int32_t gLocatorFileCount;                // files of the last listed folder that passed
extern VbArray<std::string> gLocatorFileNames;   // 1..count, full paths
extern std::vector<std::string> gLocatorBrokenLinks;  // links of the last listed folder that passed
                                                      // the filter but lead to no file: full paths
extern int32_t gLocatorSortedCount;              // sub-folder rows of the grid
extern VbArray<std::string> gLocatorSortedFolderNames;  // 1..count, last component, display order
extern VbArray<int32_t> gLocatorSortedFolderIndexes;    // 1..count, into gLocatorFolderPaths
extern int16_t gLocatorDriveCount;
extern VbArray<std::string> gLocatorDriveRoots;  // 1..26, mount points ("/" first)
extern VbArray<int16_t> gLocatorDriveTypes;      // 1..26, 2 removable, 3 fixed, 5 CD-ROM
extern std::string gLocatorCurrentFolder;        // the folder the grid shows, "" = drive list
extern std::string gLocatorStatusText;           // " " + folder + " ", " My Computer", or ""
extern std::string gNewFileFolder;               // folder of a file to be created
extern std::string gNewFileName;                 // its typed name, without the extension
extern std::string gOutputFilePath;              // the path m004CheckNewFilePath last verified

// The mounted volumes as the platform sees them. This library sees no windowing system, so
// start-up hands in the platform's finder (a wrapper of driveList()); tests hand in their own.
struct LocatorDrive {
  std::string root;  // mount point, "/" for the root
  int16_t type = 3;  // 2 removable, 3 fixed, 5 CD-ROM
};
extern std::vector<LocatorDrive> (*gLocatorDriveFinder)();

// Builds the folder stack from a path and lists its deepest level. A level above it that cannot
// be read is listed as well, and raises what its listing raises. A path with more than 100
// separators raises error 9.
void m004BuildNameStack(const std::string& path);
// Lists one folder into the folder and file lists. `path` gains a final "/" when it lacks one.
// Status 0, or 7..11 with a message for the file errors of m004FileErrorText; any other failure
// is raised. A folder that does not exist lists as empty with status 0.
void m004ScanFolder(std::string& path, int16_t& status, std::string& message);
// Fills the drive list from gLocatorDriveFinder (at most 26 volumes).
void m004BuildDriveList();
// Display order: the sub-folders by name into the sorted arrays.
void m004SortFolderNames();
// Ascending heap sorts on 1-based arrays, comparing upper-cased texts code by code; not stable.
void m004HeapSortNames(int32_t n, VbArray<int32_t>& indexes, VbArray<std::string>& names);
void m004SiftDownName(VbArray<int32_t>& indexes, VbArray<std::string>& names, int32_t l, int32_t r);
void m004HeapSortPaths(int32_t n, VbArray<std::string>& paths);
void m004SiftDownPath(VbArray<std::string>& paths, int32_t l, int32_t r);

// Splits a path into its folder (with its final "/") and its last component (without a final
// "/"). A bare name and the root "/" give two empty strings.
void m004SplitPath(const std::string& path, std::string& last, std::string& folder);
// Status 0 good, 1 bad with " Not a ".CUBE" file", " File not found", " A folder, not a file",
// " A pipe or a device, not a file" or " Access denied - not authorized"; a link that leads
// nowhere is named as one (brokenLinkText).
void m004CheckCubeFile(const std::string& path, int16_t& status, std::string& message);
// What a cube's path that is a link leading nowhere is refused with: the target it names, or its
// loop.
std::string brokenLinkText(const std::string& target, bool loop);
// What a file window says of the links its folder holds that the list leaves out, because they
// lead to no file (`paths`, full paths): the first named, with what it leads to, and how many more
// there are, in words short enough for the bar, the link's name and its target apart so that
// the bar may shorten them in their middles; the others' sentences in `tip`. Empty for none.
struct BrokenLinksNotice {
  std::string link;    // the first link's name
  std::string said;    // what it is: " not listed: a link to \"", or a loop's or no file's words
  std::string target;  // where it leads, where it names a place ("" for a loop)
  std::string after;   // "\", not there" and how many more links there are
  std::string tip;     // the other links, one a line
  bool empty() const { return link.empty(); }
  std::string whole() const { return empty() ? std::string() : " \"" + link + "\"" + said + target + after; }
};
BrokenLinksNotice brokenLinksNotListed(const std::vector<std::string>& paths);
// Status 0 exists, 1 missing, 2 empty path.
void m004CheckFileExists(const std::string& path, int16_t& status);
// The user's message for a run-time file error: status 7..11 with a message, or 0 (message
// unchanged) for a number the table does not know.
void m004FileErrorText(int32_t number, int16_t& status, std::string& message);
// Checks that gNewFileName + extension can be created in gNewFileFolder (which it normalises
// to end with "/"); on success gOutputFilePath is the path. Never raises.
void m004CheckNewFilePath(const std::string& extension, int16_t& status, std::string& message);

// What a file window's grid shows, computed from the locator state: the part of filling the
// grid that needs no window. The window measures the texts and sets the controls.
struct LocatorRow {
  std::string kind;  // "folder", "file", or the drive's root
  std::string name;  // folder or file name, or the drive type text
};
struct LocatorView {
  bool driveList = false;       // the rows are drives
  int32_t folderRows = 0;       // rows 0..folderRows-1 are sub-folders (shown in yellow)
  std::vector<LocatorRow> rows;
  std::string missingFolderMessage;  // " Folder "..." does not exist", or ""
  BrokenLinksNotice brokenLinks;     // the links left out of a folder's list
  bool resetEnabled = false;
  int32_t selectedRow = -1;     // row of the remembered file, -1 = none
};
// A folder as the locator's levels hold it: ending with "/" ("" stays "").
std::string folderWithSlash(std::string folder);
// The folder the grid starts from for a remembered path: the path itself when it is a folder,
// else its folder part, else "".
std::string m004LocatorStartFolder(const std::string& path);
// Computes the grid from the state (sorting the lists, building the drive list when at depth 0);
// a shown folder that no longer exists falls back to the drive list and empties `path`.
LocatorView m004ComputeLocatorView(std::string& path);
// The drive type's text ("Removable Drive", "Fixed Drive", "CDROM Drive").
std::string locatorDriveTypeText(int16_t type);
