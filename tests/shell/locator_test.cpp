/*
 * Runs the locator against real folders, files, links and pipes: listing and filtering a folder,
 * keeping the stack of folder levels, and checking a cube to open or a new file to create. The
 * locator functions communicate through globals, so a test first sets the depth and paths, or lets
 * m004BuildNameStack do it, and then asks m004ComputeLocatorView for the rows to show. Status and
 * message come back through reference arguments. The fixture resets the depth and the file filter
 * before each of its tests because those globals outlive a test.
 */
#include "shell/locator.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/runtime/errors.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder of its own. The process id and test name in the folder's name
// keep parallel runs apart.
class LocatorTest : public ::testing::Test {
protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("locator-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A folder left by an earlier run with the same process id would add its files to the
    // listings.
    fs::remove_all(root);
    fs::create_directories(root);
    base = root.string() + "/";
    gLocatorDepth = 0;
    gLocatorFileFilter = 1;
  }
  void TearDown() override { fs::remove_all(root); }
  void touch(const std::string& name) { std::ofstream(base + name) << "x"; }
  fs::path root;
  std::string base;  // ends with "/"
};

TEST_F(LocatorTest, FolderListingKeepsFilteredFilesAndOrdersFoldersFirstCaseInsensitive) {
  for (const char* f : {"beta", "Alpha", "gamma"}) fs::create_directory(root / f);
  // With filter 1 only "b.cube" and "A.CUBE" survive: the extension matches in either case, while
  // the dot file and the bare name "cube" are left out.
  for (const char* f : {"b.cube", "A.CUBE", "notes.txt", "x.csv", "PAGEFILE.SYS", "pagefile.sys",
                        ".hidden.CUBE", "cube"})
    touch(f);
  std::string shown = base;
  m004BuildNameStack(shown);
  ASSERT_EQ(gLocatorPaths(gLocatorDepth), base);
  std::string remembered = base + "b.cube";
  const LocatorView view = m004ComputeLocatorView(remembered);
  ASSERT_FALSE(view.driveList);
  ASSERT_EQ(view.folderRows, 3);
  std::vector<std::string> rows;
  for (const LocatorRow& row : view.rows) rows.push_back(row.kind + " " + row.name);
  EXPECT_EQ(rows, (std::vector<std::string>{"folder Alpha", "folder beta", "folder gamma",
                                            "file A.CUBE", "file b.cube"}));
  EXPECT_EQ(gLocatorStatusText, " " + base + " ");
  EXPECT_EQ(gLocatorCurrentFolder, base);
  // The remembered file is in the shown folder: its row is selected and Reset has nothing to do.
  EXPECT_FALSE(view.resetEnabled);
  // Rows count from 0 with folders first: the three folders take 0 to 2, "A.CUBE" is 3 and the
  // remembered "b.cube" is 4.
  EXPECT_EQ(view.selectedRow, 4);
  // The sorted list holds 1-based positions in the folder list, so a path is reached through two
  // lookups.
  EXPECT_EQ(gLocatorFolderPaths(gLocatorSortedFolderIndexes(1)), base + "Alpha");
}

TEST_F(LocatorTest, TextFilterAndAllFilesFilter) {
  for (const char* f : {"a.ascii", "b.TSV", "c.arff", "d.CUBE", "e.exe"}) touch(f);
  struct Row {
    const char* name;
    int16_t filter;
    // The rows fix what the filter numbers mean: 0 lists no files, 1 cubes, 2 all files and 3 text
    // data.
    std::vector<std::string> files;
  } rows[] = {{"none", 0, {}},
              {"text data", 3, {"a.ascii", "b.TSV", "c.arff"}},
              {"cubes", 1, {"d.CUBE"}},
              {"all", 2, {"a.ascii", "b.TSV", "c.arff", "d.CUBE", "e.exe"}}};
  for (const Row& row : rows) {
    gLocatorFileFilter = row.filter;
    // The scan takes the path by reference and may add a final slash, so it gets a copy.
    std::string path = base;
    int16_t status = -1;
    std::string message;
    m004ScanFolder(path, status, message);
    EXPECT_EQ(status, 0) << row.name;
    std::string remembered;
    // Scanning does not go through m004BuildNameStack here, so the level to show is put on the
    // stack by hand.
    gLocatorDepth = 1;
    gLocatorPaths(1) = base;
    const LocatorView view = m004ComputeLocatorView(remembered);
    std::vector<std::string> names;
    for (const LocatorRow& r : view.rows) names.push_back(r.name);
    EXPECT_EQ(names, row.files) << row.name;
  }
}

TEST_F(LocatorTest, NameStackListsEveryLevelAndEndsWithTheDeepest) {
  fs::create_directories(root / "one" / "two");
  touch("one/two/x.CUBE");
  m004BuildNameStack(base + "one/two/x.CUBE");
  // Each slash ends one level, the root being level 1. A base such as "/tmp/x/" has three slashes
  // and so depth 3; "one/two/" adds two, and the file name after the last slash adds none.
  const int16_t rootDepth = int16_t(std::count(base.begin(), base.end(), '/'));
  ASSERT_EQ(gLocatorDepth, rootDepth + 2);
  EXPECT_EQ(gLocatorPaths(1), "/");
  EXPECT_EQ(gLocatorPaths(gLocatorDepth), base + "one/two/");
  EXPECT_EQ(gLocatorFileCount, 1);
  EXPECT_EQ(gLocatorFileNames(1), base + "one/two/x.CUBE");
  // The remembered file's folder is not shown: Reset is offered, nothing is selected.
  --gLocatorDepth;  // Back: the level above is listed again
  std::string top = gLocatorPaths(gLocatorDepth);
  int16_t status = -1;
  std::string message;
  // Lowering the depth alone leaves the lists of the deeper level in place, so the level above is
  // scanned before the view is computed.
  m004ScanFolder(top, status, message);
  std::string remembered = base + "one/two/x.CUBE";
  const LocatorView view = m004ComputeLocatorView(remembered);
  EXPECT_TRUE(view.resetEnabled);
  EXPECT_EQ(view.selectedRow, -1);
}

TEST_F(LocatorTest, NameStackListsOnlyWhatItsDeepestLevelHolds) {
  // The levels above hold folders and cubes of their own: none of them may stay in the lists.
  fs::create_directories(root / "one" / "two");
  fs::create_directory(root / "one" / "sub");
  touch("top.CUBE");
  touch("one/a.CUBE");
  touch("one/two/x.CUBE");
  // The rows run in this order without a reset between them. The two that expect empty lists
  // follow one that filled them, so leftovers would show.
  struct Row {
    const char* name;
    const char* path;  // under the test's folder
    int32_t folders;
    std::vector<std::string> files;  // under the test's folder
  } rows[] = {{"deepest level listed", "one/two/x.CUBE", 0, {"one/two/x.CUBE"}},
              {"a level above listed", "one/", 2, {"one/a.CUBE"}},
              {"deepest level missing", "one/gone/x.CUBE", 0, {}},
              {"a file on the way", "one/a.CUBE/x.CUBE", 0, {}}};
  const int16_t rootDepth = int16_t(std::count(base.begin(), base.end(), '/'));
  for (const Row& row : rows) {
    m004BuildNameStack(base + row.path);
    const std::string path = row.path;
    // The depth follows the text of the path, not the disk: "one/gone/x.CUBE" still adds two
    // levels although "gone" does not exist.
    EXPECT_EQ(gLocatorDepth, rootDepth + std::count(path.begin(), path.end(), '/')) << row.name;
    EXPECT_EQ(gLocatorFolderCount, row.folders) << row.name;
    std::vector<std::string> files;
    // The list is 1-based and holds full paths, so the test folder's part is cut off before
    // comparing.
    for (int32_t i = 1; i <= gLocatorFileCount; ++i) files.push_back(gLocatorFileNames(i).substr(base.size()));
    EXPECT_EQ(files, row.files) << row.name;
  }
}

TEST_F(LocatorTest, MissingShownFolderFallsBackToTheDriveList) {
  // The second value is the drive type: 3 gives a fixed drive, 2 a removable one, 5 a CD-ROM, and
  // 4 is the remote volume that gets no row.
  gLocatorDriveFinder = [] {
    return std::vector<LocatorDrive>{{"/", 3}, {"/media/usb", 2}, {"/net", 4}, {"/media/cd", 5}};
  };
  gLocatorDepth = 1;
  gLocatorPaths(1) = base + "gone/";
  std::string remembered = base + "gone/x.CUBE";
  const LocatorView view = m004ComputeLocatorView(remembered);
  EXPECT_EQ(view.missingFolderMessage, " Folder \"" + base + "gone/\" does not exist");
  EXPECT_TRUE(view.driveList);
  EXPECT_EQ(gLocatorDepth, 0);
  // The remembered file is passed by reference and emptied along with the fall-back.
  EXPECT_TRUE(remembered.empty());
  EXPECT_TRUE(gLocatorStatusText.empty());
  ASSERT_EQ(view.rows.size(), 3u);  // the remote volume is no drive
  EXPECT_EQ(view.rows[0].kind, "/");
  EXPECT_EQ(view.rows[0].name, "Fixed Drive");
  EXPECT_EQ(view.rows[1].name, "Removable Drive");
  EXPECT_EQ(view.rows[2].name, "CDROM Drive");
  // The finder is a global the fixture does not reset, so the made-up drives must be taken out
  // here.
  gLocatorDriveFinder = nullptr;
}

TEST_F(LocatorTest, ScanningAMissingFolderGivesEmptyListsAndStatusZero) {
  std::string path = base + "nothing";
  int16_t status = -1;
  std::string message;
  m004ScanFolder(path, status, message);
  // A missing folder is no error to the scan itself; the view is what reports it.
  EXPECT_EQ(status, 0);
  EXPECT_EQ(path, base + "nothing/");
  EXPECT_EQ(gLocatorFileCount, 0);
  EXPECT_EQ(gLocatorFolderCount, 0);
}

TEST(LocatorSplitPath, Cases) {
  struct Row {
    const char* path;
    const char* folder;
    const char* last;
  } rows[] = {{"/data/x.CUBE", "/data/", "x.CUBE"},
              {"/data/cubes/", "/data/", "cubes"},
              {"/x.CUBE", "/", "x.CUBE"},
              {"/", "", ""},
              {"x.CUBE", "", ""},
              {"", "", ""},
              {"/a/b\\c.CUBE", "/a/", "b\\c.CUBE"}};
  for (const Row& row : rows) {
    // The junk values show that both results are overwritten, even when the answer is empty. That
    // happens for a path without a slash and for the root alone. A final slash is ignored before
    // splitting, and a backslash is an ordinary character of a name.
    std::string last = "junk", folder = "junk";
    m004SplitPath(row.path, last, folder);
    EXPECT_EQ(folder, row.folder) << row.path;
    EXPECT_EQ(last, row.last) << row.path;
  }
}

TEST(LocatorFileErrorText, Table) {
  struct Row {
    int32_t number;
    int16_t status;
    const char* message;
  } rows[] = {{52, 9, " Access denied - not authorized"}, {70, 9, " Access denied - not authorized"},
              {75, 9, " Access denied - not authorized"}, {61, 10, " Your disc is full"},
              {68, 8, " Required device not available"},  {71, 7, " The disk is not ready"},
              {74, 11, " You cannot rename with different drive"}, {53, 0, "unchanged"}};
  for (const Row& row : rows) {
    int16_t status = -1;
    // Number 53 has no text of its own: the status becomes 0 and the message stays as the caller
    // left it.
    std::string message = "unchanged";
    m004FileErrorText(row.number, status, message);
    EXPECT_EQ(status, row.status) << row.number;
    EXPECT_EQ(message, row.message) << row.number;
  }
}

TEST_F(LocatorTest, CubeFileCheck) {
  touch("x.cube");
  touch("a.txt");
  fs::create_directory(root / "Folder.CUBE");
  // Opening a pipe for reading normally waits for a writer, so the check has to judge it by its
  // kind.
  ASSERT_EQ(::mkfifo((base + "pipe.CUBE").c_str(), 0600), 0);
  fs::create_symlink("x.cube", root / "link.CUBE");
  fs::create_symlink("../gone.CUBE", root / "broken.CUBE");
  fs::create_symlink("loop.CUBE", root / "loop.CUBE");
  // The message is filled in even when the file is accepted, so only the status tells success from
  // refusal.
  struct Row {
    std::string path;
    int16_t status;
    const char* message;
  } rows[] = {{base + "x.cube", 0, " Not a \".CUBE\" file"},
              {base + "link.CUBE", 0, " Not a \".CUBE\" file"},
              {base + "broken.CUBE", 1, " A link to \"../gone.CUBE\", which is not there"},
              {base + "loop.CUBE", 1, " A link in a loop of links, to no file"},
              {base + "a.txt", 1, " Not a \".CUBE\" file"},
              {base + "missing.CUBE", 1, " File not found"},
              {"x.CU", 1, " File not found"},
              {base + "Folder.CUBE", 1, " A folder, not a file"},
              {base + "pipe.CUBE", 1, " A pipe or a device, not a file"}};
  for (const Row& row : rows) {
    int16_t status = -1;
    std::string message;
    m004CheckCubeFile(row.path, status, message);
    EXPECT_EQ(status, row.status) << row.path;
    EXPECT_EQ(message, row.message) << row.path;
  }
}

TEST_F(LocatorTest, NewFileRefusals) {
  touch("old.CUBE");
  fs::create_directory(root / "taken.CUBE");
  // The test write would follow the link, make a file where it leads and remove the link.
  fs::create_symlink("elsewhere.CUBE", root / "link.CUBE");
  struct Row {
    const char* name;
    std::string folder;
    std::string file;
    const char* message;
  } rows[] = {
      {"no folder", "", "n", " You must specify an existing folder"},
      {"missing folder", base + "nope", "n", " This folder does not exist"},
      {"no name", base, "", " You must specify a new file name"},
      {"existing file", base, "old", " This file already exists"},
      {"existing folder", base, "taken", " This file already exists"},
      {"a link that leads nowhere", base, "link", " This file already exists"},
      {"unwritable place", base, "sub/n", " Cannot write to specified folder"},
  };
  // A refusal must leave the output path alone, which the "before" value makes visible. The
  // extension is added before looking for an existing file, so typing "old" meets "old.CUBE".
  // "sub/n" passes the earlier checks and fails only at the test write, as there is no folder
  // "sub".
  for (const Row& row : rows) {
    gNewFileFolder = row.folder;
    gNewFileName = row.file;
    gOutputFilePath = "before";
    int16_t status = -1;
    std::string message;
    m004CheckNewFilePath(".CUBE", status, message);
    EXPECT_EQ(status, 1) << row.name;
    EXPECT_EQ(message, row.message) << row.name;
    EXPECT_EQ(gOutputFilePath, "before") << row.name;
  }
  EXPECT_TRUE(fs::is_symlink(root / "link.CUBE"));
  EXPECT_FALSE(fs::exists(root / "elsewhere.CUBE"));
  gNewFileFolder = root.string();  // without its final "/"
  gNewFileName = "new";
  int16_t status = -1;
  std::string message = "x";
  m004CheckNewFilePath(".CUBE", status, message);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(message, "");
  EXPECT_EQ(gNewFileFolder, base);
  EXPECT_EQ(gOutputFilePath, base + "new.CUBE");
  EXPECT_FALSE(fs::exists(base + "new.CUBE"));  // the test write leaves nothing behind
}

TEST(LocatorNameStack, MoreThanAHundredLevelsIsRefused) {
  std::string path;
  // By the slash count this path is 101 levels deep, one more than allowed. None of the folders
  // need to exist.
  for (int i = 0; i < 101; ++i) path += "/a";
  EXPECT_THROW(m004BuildNameStack(path), RuntimeError);
}

}  // namespace
