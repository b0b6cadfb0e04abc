/*
 * Checks which paths the m029 functions return and which folders they create along the way, on an
 * account whose data, documents and desktop folders come from the TemporaryAccount fixture. The
 * functions ask the global finders where these folders are and append fixed names to the answer. A
 * folder that cannot be located raises a RuntimeError with the number 14002, the source and a
 * text; a folder that is located but cannot be created raises a different number.
 */
#include <gtest/gtest.h>

#include <functional>

#include "control_test_support.h"
#include "platform/runtime/errors.h"
#include "shell/settings_folders.h"

using namespace control_test;

namespace {

class SettingsFoldersTest : public TemporaryAccount {};

namespace fs = std::filesystem;

TEST_F(SettingsFoldersTest, ControlFilePathCreatesEveryLevelOnAFreshAccount) {
  // Even the data folder is missing at the start, so the call has to create it along with the four
  // levels below it.
  ASSERT_FALSE(fs::exists(dataFolder));
  const std::string path = m029GetControlFilePath();
  EXPECT_EQ(path, dataFolder + "/Kelvory/Morvane/3.3/66/ControlFile.QDX");
  for (const char* level : {"/Kelvory", "/Kelvory/Morvane", "/Kelvory/Morvane/3.3", "/Kelvory/Morvane/3.3/66"})
    EXPECT_TRUE(fs::is_directory(dataFolder + level)) << level;
  EXPECT_FALSE(fs::exists(path));  // the path only; the file is the opener's business
  EXPECT_EQ(m029GetControlFilePath(), path);  // later calls find what is there
}

TEST_F(SettingsFoldersTest, FilesOfTheSettingsFolder) {
  EXPECT_EQ(m029GetLocalAppDataFolder(), settingsFolder());
  EXPECT_EQ(m029GetPalettesFilePath(), settingsFolder() + "/PalettesFile.QDX");
  EXPECT_EQ(m029GetSavedLocationsPath(), settingsFolder() + "/SavedLocations.QDX");
  // The "66" level belongs to the control file path; the three calls above do not create it.
  EXPECT_FALSE(fs::exists(settingsFolder() + "/66"));
  EXPECT_EQ(m029MakeAppFolders(home), home + "/Kelvory/Morvane");
}

TEST_F(SettingsFoldersTest, DeletedFolderComesBackAtTheNextCall) {
  m029GetControlFilePath();
  // The folders must be created again at each call: a path remembered from the first call would
  // point into a folder that is gone.
  fs::remove_all(dataFolder + "/Kelvory");
  m029GetControlFilePath();
  EXPECT_TRUE(fs::is_directory(settingsFolder() + "/66"));
}

TEST_F(SettingsFoldersTest, TempFolderLiesUnderTheDataFolderNotTheSettings) {
  EXPECT_EQ(m029GetTempFilePath("Copy of a.CUBE"), dataFolder + "/Temp/Copy of a.CUBE");
  EXPECT_TRUE(fs::is_directory(dataFolder + "/Temp"));
  // Asking for a temporary file must not create the settings folders as a side effect.
  EXPECT_FALSE(fs::exists(dataFolder + "/Kelvory"));
}

TEST_F(SettingsFoldersTest, MyCubesIsNamedButNeverCreated) {
  EXPECT_EQ(m029GetUserPersonalFolder(), documentsFolder);
  EXPECT_EQ(m029GetMyCubesFolder(), documentsFolder + "/My Cubes");
  EXPECT_FALSE(fs::exists(documentsFolder + "/My Cubes"));
  EXPECT_EQ(m029GetUserDesktop(), desktopFolder);
}

TEST_F(SettingsFoldersTest, FileInTheWayRaisesTheFileSystemsError) {
  fs::create_directories(dataFolder);
  // A regular file now has the name of the first folder to create. The data folder itself is
  // located, so the error must not carry the number for an unlocated folder.
  writeBytes(dataFolder + "/Kelvory", {1});
  try {
    m029GetLocalAppDataFolder();
    FAIL() << "no error raised";
  } catch (const RuntimeError& e) {
    EXPECT_NE(e.Number, kFolderNotLocatedError);
  }
}

// One call with one finder answer emptied. The source is the function that looked the folder up,
// not the one called: m029GetControlFilePath fails with m029GetLocalAppDataFolder as its source.
// The calls capture nothing, so they fit a plain function pointer.
struct UnlocatedCase {
  const char* name;
  std::string* folder;  // the finder's answer that is emptied
  void (*call)();
  const char* source;
  const char* description;
};

TEST_F(SettingsFoldersTest, UnlocatableFoldersRaise14002WithTheirSourceAndText) {
  const char* appData = "User's local application data folder could not be located";
  const UnlocatedCase cases[] = {
      {"LocalAppData", &dataFolder, [] { m029GetLocalAppDataFolder(); }, "m029GetLocalAppDataFolder", appData},
      {"ControlFile", &dataFolder, [] { m029GetControlFilePath(); }, "m029GetLocalAppDataFolder", appData},
      {"Palettes", &dataFolder, [] { m029GetPalettesFilePath(); }, "m029GetLocalAppDataFolder", appData},
      {"TempFile", &dataFolder, [] { m029GetTempFilePath("x"); }, "m029GetLocalAppDataFolder", appData},
      {"Personal", &documentsFolder, [] { m029GetUserPersonalFolder(); }, "m029GetUserPersonalFolder",
       "User's My Docmument folder could not be located"},
      {"MyCubes", &documentsFolder, [] { m029GetMyCubesFolder(); }, "m029GetUserPersonalFolder",
       "User's My Docmument folder could not be located"},
      {"Desktop", &desktopFolder, [] { m029GetUserDesktop(); }, "m029GetUserDesktop",
       "User's Desktop folder could not be located"},
  };
  for (const UnlocatedCase& c : cases) {
    // Several rows empty the same string, so it is put back after each row; otherwise a later row
    // could fail because of an earlier one.
    const std::string saved = *c.folder;
    c.folder->clear();
    try {
      c.call();
      // Unlike FAIL, this does not leave the test, so the folder is still restored and the
      // remaining rows run.
      ADD_FAILURE() << c.name << ": no error raised";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number, 14002) << c.name;
      EXPECT_EQ(e.Source, c.source) << c.name;
      EXPECT_EQ(e.Description, c.description) << c.name;
    }
    *c.folder = saved;
  }
}

TEST_F(SettingsFoldersTest, MissingFinderCountsAsUnlocatable) {
  // A finder that is not set has to end in the same kind of error as one that answers with an
  // empty path.
  gSpecialFolderFinders = {};
  EXPECT_THROW(m029GetLocalAppDataFolder(), RuntimeError);
  EXPECT_THROW(m029GetUserDesktop(), RuntimeError);
}

}  // namespace
