// The Verify protocol of the save windows: the checks of a new file name and the button's
// answer to a move between folders.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shell/locator.h"
#include "shell/new_file_names.h"

namespace {
// Gives each test its own folder holding one cube, and empties the three globals that a
// verification fills, so no result is carried over from another test.
class VerifyFolder : public ::testing::Test {
protected:
  void SetUp() override {
    folder = (std::filesystem::temp_directory_path() /
              ("morvane-verify-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                 .string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/Taken.CUBE") << "x";
    gNewFileFolder.clear();
    gNewFileName.clear();
    gOutputFilePath.clear();
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string folder;  // without a trailing "/"
};

TEST_F(VerifyFolder, NamesAndFolders) {
  struct Row {
    const char* name;
    std::string folderShown;
    std::string typed;
    bool ok;
    std::string message;
  };
  // The first row shows that blanks around the folder and the name are trimmed and the missing
  // slash is added. A name of blanks alone therefore counts as no name.
  const Row rows[] = {
      {"good name, folder without trailing slash", " " + folder + " ", " New ", true, ""},
      {"no folder", "", "New", false, " You must specify an existing folder"},
      {"missing folder", folder + "/gone/", "New", false, " This folder does not exist"},
      {"no name", folder + "/", "   ", false, " You must specify a new file name"},
      {"existing file", folder + "/", "Taken", false, " This file already exists"},
      {"name reaching into another folder", folder + "/", "../New", false,
       " A file name cannot contain \"/\""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string message;
    EXPECT_EQ(verifyNewFileName(row.folderShown, row.typed, ".CUBE", message), row.ok);
    EXPECT_EQ(message, row.message);
    if (row.ok) {
      EXPECT_EQ(gOutputFilePath, folder + "/New.CUBE");
      EXPECT_EQ(gNewFileFolder, folder + "/");
      EXPECT_EQ(gNewFileName, "New");
      EXPECT_FALSE(std::filesystem::exists(gOutputFilePath));  // the test write left nothing
    } else {
      // The first row left both globals set, so finding them empty here shows that a refusal
      // clears an earlier verified name.
      EXPECT_EQ(gNewFileFolder, "");
      EXPECT_EQ(gNewFileName, "");
    }
  }
}

TEST_F(VerifyFolder, ButtonFollowsTheFolderShown) {
  std::string message;
  // The decision below is not handed the verified folder, so this successful check must come first
  // to record it.
  ASSERT_TRUE(verifyNewFileName(folder + "/", "New", ".CUBE", message));
  const std::string verified = folder + "/";
  const std::string other = "/tmp/";
  struct Row {
    const char* name;
    std::string typed;
    std::string shown;
    std::string caption;
    VerifyRefresh expected;
  };
  // The second and fourth rows differ only in the folder shown: the same name and caption restore
  // the action in the verified folder but send the user to the name field elsewhere. An empty name
  // disables the button even in the verified folder.
  const Row rows[] = {
      {"empty name disables", "", verified, "Create", VerifyRefresh::DisableButton},
      {"back in the verified folder", "New", verified, "Verify", VerifyRefresh::RestoreAction},
      {"verified word in another folder", "New", other, "Create", VerifyRefresh::BackToVerify},
      {"already Verify elsewhere", "New", other, "Verify", VerifyRefresh::FocusName},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(refreshVerifyDecision(row.typed, row.shown, row.caption, "Create"), row.expected);
  }
  // The decisions only return an answer; the output path from the first check is still in place.
  EXPECT_EQ(saveAsText(gOutputFilePath), " Save as \"" + folder + "/New.CUBE\"");
}

}  // namespace
