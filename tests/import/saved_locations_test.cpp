// The saved-locations file, byte for byte, and the Add/Remove/opening decisions of W214.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "shell/saved_locations.h"
#include "shell/settings_folders.h"

namespace {
// Checks the byte encoding on literal values first, then the functions that read and write the
// file inside a temporary folder. The fixture makes that folder and points one entry of
// gSpecialFolderFinders at a function returning its path, so the code under test finds its file
// there. Fixture tests build their state through addSavedLocation and removeSavedLocation, then
// compare the returned results and the raw bytes on disk.
std::string gDataFolder;
std::string savedLocationsDataFolder() { return gDataFolder; }

class SavedLocationsFile : public ::testing::Test {
protected:
  void SetUp() override {
    // Process ID plus test name keeps test processes running at the same time out of each other's
    // folder.
    gDataFolder = (std::filesystem::temp_directory_path() /
                   ("morvane-saved-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                      .string();
    // A folder left by an aborted run could hold a saved file, and the first-use test needs none.
    std::filesystem::remove_all(gDataFolder);
    std::filesystem::create_directories(gDataFolder);
    // The copy must be taken before the override below, or TearDown would restore the test's own
    // finder.
    m_saved = gSpecialFolderFinders;
    gSpecialFolderFinders.localAppData = &savedLocationsDataFolder;
  }
  void TearDown() override {
    gSpecialFolderFinders = m_saved;
    std::filesystem::remove_all(gDataFolder);
  }
  // Binary mode keeps line-end translation away from the bytes. A file that cannot be opened gives
  // an empty vector.
  std::vector<uint8_t> fileBytes() {
    std::ifstream in(m029GetSavedLocationsPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  SpecialFolderFinders m_saved;
};

TEST(SavedLocationsBytes, CountThenLengthPrefixedAnsiFolders) {
  const std::vector<uint8_t> bytes = encodeSavedLocations({"/a/", "/d\xC3\xA9/"});
  // Numbers are 16-bit, low byte first: count 2, then a length before each folder. The accented
  // letter is two bytes in UTF-8 but the single byte 0xE9 here, so the second length is 4, not 5.
  const std::vector<uint8_t> expected = {2, 0, 3, 0, '/', 'a', '/', 4, 0, '/', 'd', 0xE9, '/'};
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(decodeSavedLocations(bytes), (std::vector<std::string>{"/a/", "/d\xC3\xA9/"}));
}

TEST(SavedLocationsBytes, ReaderStopsAfterTheCountAndAtATruncatedFolder) {
  // Count 1 followed by an older, longer tail: the tail is ignored.
  EXPECT_EQ(decodeSavedLocations({1, 0, 2, 0, '/', 'x', 5, 0, '/', 'o', 'l', 'd', '/'}),
            (std::vector<std::string>{"/x"}));
  // Count 2, but the second folder is cut short: only the whole one is read.
  EXPECT_EQ(decodeSavedLocations({2, 0, 1, 0, '/', 9, 0, '/'}), (std::vector<std::string>{"/"}));
  EXPECT_TRUE(decodeSavedLocations({}).empty());
  // Both bytes 0xFF make -1 as a signed 16-bit number, which must read as no folders.
  EXPECT_TRUE(decodeSavedLocations({0xFF, 0xFF}).empty());  // a negative count
}

TEST(SavedLocationsBytes, ActualFolderKeepsATrailingSeparator) {
  EXPECT_EQ(GetActualFolder("/data/cubes/"), "cubes/");
  EXPECT_EQ(GetActualFolder("/data/cubes"), "cubes");
  EXPECT_EQ(GetActualFolder("/"), "/");
  EXPECT_EQ(GetActualFolder(""), "");
  EXPECT_EQ(GetActualFolder("C:\\Data\\Cubes\\"), "Cubes\\");
}

TEST_F(SavedLocationsFile, FirstUseCreatesAnEmptyFileAndOffersAdd) {
  const SavedLocationsOpening opening = savedLocationsOpening("/home/ann/");
  EXPECT_EQ(opening.count, 0);
  EXPECT_TRUE(opening.list.empty());
  EXPECT_TRUE(opening.addEnabled);
  EXPECT_EQ(opening.statusText, "Current folder is \"/home/ann/\"");
  EXPECT_TRUE(std::filesystem::exists(m029GetSavedLocationsPath()));
}

TEST_F(SavedLocationsFile, AddWritesTheWholeListAndRemoveNeverShortensTheFile) {
  EXPECT_EQ(addSavedLocation("/one/").message, "Folder \"one/\" has been saved");
  EXPECT_EQ(addSavedLocation("/two/").list, (std::vector<std::string>{"/one/", "/two/"}));
  EXPECT_EQ(fileBytes(), (std::vector<uint8_t>{2, 0, 5, 0, '/', 'o', 'n', 'e', '/', 5, 0, '/', 't',
                                               'w', 'o', '/'}));
  std::vector<std::string> list;
  int16_t count = 0;
  m002ReadSavedLocations(list, count);
  EXPECT_EQ(count, 2);
  // The list is one longer than count, so callers must bound loops by count, not by the list's
  // size.
  EXPECT_EQ(list, (std::vector<std::string>{"/one/", "/two/", ""}));  // the spare slot

  const SavedLocationRemoval removal = removeSavedLocation(0, "/two/");
  EXPECT_EQ(removal.message, "Listing \"one/\" has been removed.");
  EXPECT_EQ(removal.selectRow, -1);  // the first row went: none above it
  // Add comes back only when the removed folder is the one passed as second argument; here "/one/"
  // went, not "/two/".
  EXPECT_FALSE(removal.addEnabledAgain);
  EXPECT_EQ(removal.list, (std::vector<std::string>{"/two/"}));
  // Count 1 and the remaining folder, then the old tail left in place.
  EXPECT_EQ(fileBytes(), (std::vector<uint8_t>{1, 0, 5, 0, '/', 't', 'w', 'o', '/', 5, 0, '/', 't',
                                               'w', 'o', '/'}));
  const SavedLocationRemoval last = removeSavedLocation(0, "/two/");
  EXPECT_TRUE(last.addEnabledAgain);  // W214 was opened for "/two/"
  EXPECT_TRUE(last.list.empty());
  m002ReadSavedLocations(list, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(fileBytes()[0], 0);
  EXPECT_EQ(fileBytes().size(), 16u);
}

TEST_F(SavedLocationsFile, OpeningRulesForTheDriveListAndAKnownFolder) {
  addSavedLocation("/data/");
  struct Row {
    const char* name;
    const char* folder;
    bool addEnabled;
    const char* message;
  };
  const Row rows[] = {
      {"drive list", "My Computer", false, "Present location cannot be added."},
      {"saved folder", "/data/", false, "Current folder already saved."},
      {"other letter case counts as new", "/DATA/", true, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const SavedLocationsOpening opening = savedLocationsOpening(row.folder);
    EXPECT_EQ(opening.addEnabled, row.addEnabled);
    EXPECT_EQ(opening.message, row.message);
    // Opening saves nothing, so the count stays 1 on each pass.
    EXPECT_EQ(opening.count, 1);
  }
  EXPECT_EQ(savedLocationsOpening("My Computer").statusText, "Current Location is the Drive List");
}

}  // namespace
