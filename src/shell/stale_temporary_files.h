#pragma once
// Temporary files a run left behind when it was killed: the hidden file an atomic save writes
// beside its target (".Name.CUBE.Ab12Cd"), and the copies of read-only cubes in the temporary-cube
// folder. The next start removes them, so that a killed import does not keep its bytes forever.

#include <chrono>
#include <string>
#include <vector>

// True for the name of a hidden atomic-save file of one of the program's own files: "." + a name
// ending in ".CUBE" or ".QDX" (any case) + "." + six letters or digits.
bool isAtomicSaveLeftover(const std::string& name);
// True for the name of a cube copy in the temporary-cube folder: a name ending in ".CUBE".
bool isTemporaryCubeCopy(const std::string& name);

// Removes from each of `folders` the atomic-save leftovers, and from `temporaryCubeFolder` the
// cube copies as well, that were last written before `startedAt` (a file of the running copy of
// the program is never older than its start). Gives one line for each file that could not be
// removed, its path and why; none when all went.
std::vector<std::string> removeStaleTemporaryFiles(const std::vector<std::string>& folders,
                                                   const std::string& temporaryCubeFolder,
                                                   std::chrono::system_clock::time_point startedAt);

// The folders outside those that start-up always looks in, where a save had a named temporary
// file: on a file system without unnamed files, or for the moment a replacement takes its place
// (records/record_file.h). `listPath` holds them one a line; a folder is added once, before the
// file exists, and a list that cannot be written is no reason to fail the save.
void noteTemporaryFolderIn(const std::string& listPath, const std::string& folder);
// The folders of the list; none when there is no list.
std::vector<std::string> notedTemporaryFolders(const std::string& listPath);
// The program's list, "TemporaryFolders.txt" in the settings folder.
std::string temporaryFolderListPath();
// Has every save note its folder in the program's list.
void installTemporaryFolderNotes();
