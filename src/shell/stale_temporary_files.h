#pragma once
// Temporary files a run left behind when it was killed: the hidden file an atomic save writes
// beside its target (".Name.CUBE.Ab12Cd"), and the copies of read-only cubes in the temporary-cube
// folder. Each is recorded by its full path in a list in the settings folder before it is made,
// and recorded as gone once it is removed or has its final name; the next start removes what the
// list still holds of runs that have ended. A file is never removed for its name alone: the list
// says which files the program made, the name and the kind of file only confirm it.

#include <string>
#include <vector>

// True for the name of a hidden atomic-save file of one of the program's own files: "." + a name
// ending in ".CUBE" or ".QDX" (any case) + "." + six letters or digits.
bool isAtomicSaveLeftover(const std::string& name);
// True for the name of a cube copy in the temporary-cube folder: a name ending in ".CUBE".
bool isTemporaryCubeCopy(const std::string& name);

enum class TemporaryFileKind { Save, CubeCopy };

// A file the list holds as made and not yet gone, with the process that made it.
struct RecordedTemporaryFile {
  TemporaryFileKind kind;
  long process;
  std::string path;
  bool operator==(const RecordedTemporaryFile&) const = default;
};

// The list is only read when it is a regular file (not a link, a device or a FIFO) of at most this
// size; anything else is passed over as if there were no list, and nothing is recorded in it.
constexpr long long kTemporaryFileListMaxBytes = 1 << 20;

// Records in the list at `listPath` that this process is about to make the file `path` (made
// relative to the working folder when it is not absolute), or that it is gone. A list that cannot
// be written is no reason to fail the save: nothing is recorded then.
void recordTemporaryFileIn(const std::string& listPath, TemporaryFileKind kind, const std::string& path);
void recordTemporaryFileGoneIn(const std::string& listPath, const std::string& path);
// The files the list holds as made and not gone, in the order recorded; none when there is no
// list or it is not fit to be read.
std::vector<RecordedTemporaryFile> recordedTemporaryFiles(const std::string& listPath);

// Removes the files the list holds of processes that have ended, each only when it still exists
// as a regular file with the name of its kind (a cube copy only in `temporaryCubeFolder`); any
// other line is dropped. The list keeps the files of running processes and those that could not
// be removed. Gives one line for each file that could not be removed, its path and why.
std::vector<std::string> removeRecordedTemporaryFiles(const std::string& listPath,
                                                      const std::string& temporaryCubeFolder);

// The program's list, "TemporaryFolders.txt" in the settings folder.
std::string temporaryFolderListPath();
// The same, for the running program: records in its list, and says nothing when the settings
// folder cannot be found.
void recordTemporaryFile(TemporaryFileKind kind, const std::string& path);
void recordTemporaryFileGone(const std::string& path);
// True when the program's list holds `path` as a cube copy made and not yet gone, and it is a
// regular file (not a link): the only kind of file in the temporary-cube folder that the program
// may delete or replace.
bool isRecordedCubeCopy(const std::string& path);
// Has every save record its named temporary files in the program's list.
void installTemporaryFileRecords();
