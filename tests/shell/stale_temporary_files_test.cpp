// Files a killed run left behind are removed at the next start: only names of the program's own
// pattern, only files older than the running copy's start, and a file that cannot be removed is
// reported with its path.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

class StaleTemporaryFiles : public testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "morvane-stale-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    fs::create_directories(root / "cubes");
    fs::create_directories(root / "Temp");
  }
  void TearDown() override {
    fs::permissions(root / "cubes", fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root);
  }
  // A file written `age` ago.
  fs::path file(const fs::path& path, std::chrono::seconds age) {
    std::ofstream(path) << "bytes";
    fs::last_write_time(path, fs::file_time_type::clock::now() - age);
    return path;
  }
  fs::path root;
};

TEST_F(StaleTemporaryFiles, OldLeftoversGoAndEverythingElseStays) {
  using namespace std::chrono_literals;
  const fs::path killedImport = file(root / "cubes" / ".Big.CUBE.Ab12Cd", 3600s);
  const fs::path cube = file(root / "cubes" / "Big.CUBE", 3600s);
  const fs::path someoneElses = file(root / "cubes" / ".notes.txt.Ab12Cd", 3600s);
  const fs::path stillBeingWritten = file(root / "cubes" / ".New.CUBE.Zz99Yy", 0s);
  const fs::path oldCopy = file(root / "Temp" / "Read Only.CUBE", 3600s);
  const fs::path otherTemp = file(root / "Temp" / "report.html", 3600s);
  const fs::path copyInUse = file(root / "Temp" / "Open Now.CUBE", -5s);
  const auto startedAt = std::chrono::system_clock::now() - 60s;

  const std::vector<std::string> failures = removeStaleTemporaryFiles(
      {(root / "cubes").string(), (root / "cubes").string(), (root / "missing").string()}, (root / "Temp").string(),
      startedAt);
  EXPECT_TRUE(failures.empty());
  EXPECT_FALSE(fs::exists(killedImport));
  EXPECT_FALSE(fs::exists(oldCopy));
  for (const fs::path& kept : {cube, someoneElses, stillBeingWritten, otherTemp, copyInUse})
    EXPECT_TRUE(fs::exists(kept)) << kept;
}

TEST_F(StaleTemporaryFiles, AFileThatCannotBeRemovedIsNamed) {
  using namespace std::chrono_literals;
  const fs::path leftover = file(root / "Temp" / "Stuck.CUBE", 3600s);
  fs::permissions(root / "Temp", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const std::vector<std::string> failures =
      removeStaleTemporaryFiles({(root / "cubes").string()}, (root / "Temp").string(), std::chrono::system_clock::now());
  fs::permissions(root / "Temp", fs::perms::owner_all, fs::perm_options::add);
  // A root user removes the file in the read-only folder; anyone else is told about it.
  if (fs::exists(leftover)) {
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].find(leftover.string() + ": "), 0u) << failures[0];
  } else {
    EXPECT_TRUE(failures.empty());
  }
}

// The list of folders with named temporary files holds each folder once, in the order noted; no
// list is no folder.
TEST_F(StaleTemporaryFiles, NotedFoldersAreListedOnce) {
  const std::string list = (root / "TemporaryFolders.txt").string();
  EXPECT_TRUE(notedTemporaryFolders(list).empty());
  const std::string usb = "/media/usb/Cubes of 2024";
  const std::string share = (root / "cubes").string();
  for (const std::string& folder : {usb, share, usb}) noteTemporaryFolderIn(list, folder);
  EXPECT_EQ(notedTemporaryFolders(list), (std::vector<std::string>{usb, share}));
}

}  // namespace
