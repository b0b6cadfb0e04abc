// Files a killed run left behind are removed at the next start: only the files the list records
// as made by a process that has ended, only while they still are regular files with the name of
// their kind; a user's file is never removed, whatever the list holds, and a list that is no
// regular file of sensible size is never read.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "records/record_file.h"
#include "shell/settings_folders.h"
#include "shell/stale_temporary_files.h"

namespace {

namespace fs = std::filesystem;

TEST(StaleTemporaryFileNames, OnlyThePatternsOfTheProgramsOwnFiles) {
  struct Row {
    const char* name;
    bool leftover;
  };
  const Row rows[] = {
      {".Weather Data.CUBE.Ab12Cd", true},
      {".rain.cube.000000", true},
      {".ControlFile.QDX.zZ9yY8", true},
      {"Weather Data.CUBE.Ab12Cd", false},   // not hidden
      {".Weather Data.CUBE", false},         // no random part
      {".Weather Data.CUBE.Ab12C", false},   // five characters
      {".Weather Data.CUBE.Ab1-Cd", false},  // not letters and digits
      {".notes.txt.Ab12Cd", false},          // not one of the program's files
      {".CUBE.Ab12Cd", false},               // no name before the extension
  };
  for (const Row& r : rows) EXPECT_EQ(isAtomicSaveLeftover(r.name), r.leftover) << r.name;
  EXPECT_TRUE(isTemporaryCubeCopy("Weather Data.CUBE"));
  EXPECT_TRUE(isTemporaryCubeCopy("rain.cube"));
  EXPECT_FALSE(isTemporaryCubeCopy("notes.txt"));
  EXPECT_FALSE(isTemporaryCubeCopy(".CUBE"));
}

// The id of a process that has ended.
long endedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return long(child);
}

class StaleTemporaryFiles : public testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "morvane-stale-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    fs::create_directories(root / "cubes");
    fs::create_directories(root / "Temp");
    list = (root / "TemporaryFolders.txt").string();
  }
  void TearDown() override {
    fs::permissions(root / "cubes", fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root);
  }
  static fs::path file(const fs::path& path) {
    std::ofstream(path) << "bytes";
    return path;
  }
  // Appends lines to the list as a run that was killed leaves them.
  void writeList(const std::string& lines) const { std::ofstream(list, std::ios::app) << lines; }
  std::string line(const char* kind, long process, const fs::path& path) const {
    return std::string(kind) + " " + std::to_string(process) + " " + path.string() + "\n";
  }
  std::vector<std::string> removeNow() const { return removeRecordedTemporaryFiles(list, (root / "Temp").string()); }

  fs::path root;
  std::string list;
};

// What an ended run recorded and left goes; a user's files beside it and in the folders named stay,
// also those with the program's own pattern of names, also when the list names them or their
// folders.
TEST_F(StaleTemporaryFiles, OnlyRecordedFilesOfEndedRunsGo) {
  const long ended = endedProcess();
  const fs::path killedImport = file(root / "cubes" / ".Big.CUBE.Ab12Cd");
  const fs::path oldCopy = file(root / "Temp" / "Read Only.CUBE");
  const fs::path userBackup = file(root / "cubes" / ".Sales.CUBE.backup");
  const fs::path userPattern = file(root / "cubes" / ".x.CUBE.abcdef");
  const fs::path userCube = file(root / "Temp" / "MyOwn.CUBE");
  const fs::path cube = file(root / "cubes" / "Big.CUBE");
  const fs::path stillBeingWritten = file(root / "cubes" / ".New.CUBE.Zz99Yy");
  const fs::path copyOutsideTemp = file(root / "cubes" / "Elsewhere.CUBE");
  const fs::path notes = file(root / "cubes" / "notes.txt");
  fs::create_directories(root / "cubes" / ".Dir.CUBE.Ab12Cd");
  fs::create_symlink(cube, root / "cubes" / ".Link.CUBE.Ab12Cd");
  writeList(line("save", ended, killedImport) + line("copy", ended, oldCopy) +
            // Folders, as older lists held them, and relative or odd lines: passed over.
            (root / "cubes").string() + "\n/\n" + "cubes\n" + "save 1 relative/.a.CUBE.Ab12Cd\n" +
            // Files of a kind whose name they do not have, a folder and a link with the name.
            line("save", ended, notes) + line("copy", ended, copyOutsideTemp) +
            line("save", ended, root / "cubes" / ".Dir.CUBE.Ab12Cd") +
            line("save", ended, root / "cubes" / ".Link.CUBE.Ab12Cd") +
            // The file of a process that still runs.
            line("save", long(::getpid()), stillBeingWritten) +
            // A line cut short by a kill.
            "save " + std::to_string(ended) + " " + userPattern.string());

  EXPECT_TRUE(removeNow().empty());
  EXPECT_FALSE(fs::exists(killedImport));
  EXPECT_FALSE(fs::exists(oldCopy));
  for (const fs::path& kept :
       {userBackup, userPattern, userCube, cube, stillBeingWritten, copyOutsideTemp, notes, root / "cubes" / ".Dir.CUBE.Ab12Cd"})
    EXPECT_TRUE(fs::exists(kept)) << kept;
  EXPECT_TRUE(fs::is_symlink(root / "cubes" / ".Link.CUBE.Ab12Cd"));
  // The list keeps only the file of the running process.
  EXPECT_EQ(recordedTemporaryFiles(list),
            (std::vector<RecordedTemporaryFile>{{TemporaryFileKind::Save, long(::getpid()), stillBeingWritten.string()}}));
}

// A file recorded and then recorded gone is no longer the program's: a user's file made later
// under the same name stays.
TEST_F(StaleTemporaryFiles, AFileRecordedGoneIsNotRemoved) {
  const fs::path renamed = root / "cubes" / ".Big.CUBE.Ab12Cd";
  recordTemporaryFileIn(list, TemporaryFileKind::Save, renamed.string());
  recordTemporaryFileIn(list, TemporaryFileKind::CubeCopy, (root / "Temp" / "Open.CUBE").string());
  recordTemporaryFileGoneIn(list, renamed.string());
  EXPECT_EQ(recordedTemporaryFiles(list), (std::vector<RecordedTemporaryFile>{
                                              {TemporaryFileKind::CubeCopy, long(::getpid()), (root / "Temp" / "Open.CUBE").string()}}));
  recordTemporaryFileGoneIn(list, (root / "Temp" / "Open.CUBE").string());
  EXPECT_TRUE(recordedTemporaryFiles(list).empty());
  EXPECT_EQ(fs::file_size(list), 0u) << "a list with nothing left in it is emptied";
  file(renamed);
  removeNow();
  EXPECT_TRUE(fs::exists(renamed));
}

// A relative path is recorded as the full path it names.
TEST_F(StaleTemporaryFiles, RecordedPathsAreFull) {
  const fs::path before = fs::current_path();
  fs::current_path(root);
  recordTemporaryFileIn(list, TemporaryFileKind::Save, "cubes/.New.CUBE.Ab12Cd");
  fs::current_path(before);
  const std::vector<RecordedTemporaryFile> recorded = recordedTemporaryFiles(list);
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(recorded[0].path, (root / "cubes" / ".New.CUBE.Ab12Cd").string());
}

TEST_F(StaleTemporaryFiles, AFileThatCannotBeRemovedIsNamedAndKept) {
  const fs::path leftover = file(root / "cubes" / ".Stuck.CUBE.Ab12Cd");
  writeList(line("save", endedProcess(), leftover));
  fs::permissions(root / "cubes", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const std::vector<std::string> failures = removeNow();
  fs::permissions(root / "cubes", fs::perms::owner_all, fs::perm_options::add);
  // A root user removes the file in the read-only folder; anyone else is told about it.
  if (fs::exists(leftover)) {
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], leftover.string() + ": Permission denied");
    EXPECT_EQ(recordedTemporaryFiles(list).size(), 1u) << "kept for the next start";
  } else {
    EXPECT_TRUE(failures.empty());
  }
}

std::string gStaleTestDataFolder;

// A save killed while it writes its named temporary file leaves that file recorded in the
// program's list by the save itself; the clean-up removes it, and the old file stays as it was.
TEST_F(StaleTemporaryFiles, ASaveKilledMidwayLeavesOnlyWhatTheCleanUpRemoves) {
  const SpecialFolderFinders finders = gSpecialFolderFinders;
  gStaleTestDataFolder = (root / "data").string();
  gSpecialFolderFinders.localAppData = [] { return gStaleTestDataFolder; };
  const std::string programList = temporaryFolderListPath();
  const fs::path target = file(root / "cubes" / "Big.CUBE");
  const pid_t child = ::fork();
  if (child == 0) {
    installTemporaryFileRecords();
    const SaveOptions killed{.blockSize = 16, .namedTemporary = true, .progress = [](uint64_t) { ::raise(SIGKILL); }};
    saveFileAtomic(target.string(), [](RecordWriter& w) { for (int16_t i = 0; i < 40; ++i) w.writeI16(i); }, killed);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  gSpecialFolderFinders = finders;
  ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not killed midway";
  const std::vector<RecordedTemporaryFile> recorded = recordedTemporaryFiles(programList);
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(fs::path(recorded[0].path).parent_path(), root / "cubes");
  EXPECT_TRUE(fs::is_regular_file(recorded[0].path));
  EXPECT_TRUE(removeRecordedTemporaryFiles(programList, (root / "Temp").string()).empty());
  EXPECT_FALSE(fs::exists(recorded[0].path));
  EXPECT_EQ(fs::file_size(target), 5u);
  EXPECT_EQ(std::distance(fs::directory_iterator(root / "cubes"), fs::directory_iterator()), 1);
}

// A list that is no regular file of sensible size is neither read (no wait on a FIFO, no device
// read whole) nor written, and nothing is removed for it.
TEST_F(StaleTemporaryFiles, AListThatIsNoSensibleFileIsPassedOver) {
  const fs::path leftover = file(root / "cubes" / ".Big.CUBE.Ab12Cd");
  const std::string content = line("save", endedProcess(), leftover);
  const fs::path recordedList = root / "recorded.txt";
  std::ofstream(recordedList) << content;
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"link to a device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
      {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"link to a list", [&](const std::string& p) { fs::create_symlink(recordedList, p); }},
      {"folder", [](const std::string& p) { fs::create_directory(p); }},
      {"huge", [&](const std::string& p) {
         std::ofstream(p) << content;
         fs::resize_file(p, uintmax_t(kTemporaryFileListMaxBytes) + 1);
       }},
  };
  for (const Case& c : cases) {
    fs::remove_all(list);
    c.make(list);
    EXPECT_TRUE(removeNow().empty()) << c.name;
    EXPECT_TRUE(recordedTemporaryFiles(list).empty()) << c.name;
    recordTemporaryFileIn(list, TemporaryFileKind::Save, (root / "cubes" / ".Other.CUBE.Ab12Cd").string());
    recordTemporaryFileGoneIn(list, leftover.string());
    EXPECT_TRUE(fs::exists(leftover)) << c.name;
  }
  EXPECT_EQ(fs::file_size(recordedList), content.size()) << "nothing written through a link";
  EXPECT_EQ(fs::file_size(list), uintmax_t(kTemporaryFileListMaxBytes) + 1);
}

}  // namespace
