#include "cube_loading_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include "cube/cube_saving.h"
#include "shell/locator.h"
#include "shell/stale_temporary_files.h"

#include "in_place_kill.h"

namespace {

bool probeFails(RecordFile&) { return false; }

TEST_F(CubeLoadingTest, WriteProtectedCubeOpensThroughACopy) {
  const std::string original = writeCube("protected.CUBE");
  const std::vector<uint8_t> originalBytes = bytesOf(original);
  std::filesystem::permissions(original, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
  // A root user writes any file: there the write probe is made to fail instead.
  if (::geteuid() == 0) gCubeWriteProbe = &probeFails;
  std::string message;
  ASSERT_EQ(load(original, message), -1) << gErrorDescription;
  EXPECT_EQ(message, " No Write Access--Opened as Read-Only");
  const std::string copy = loadingDataFolder() + "/Temp/protected.CUBE";
  EXPECT_EQ(gCubeFilePath, copy);
  EXPECT_EQ(gOpenCubeFilePath, copy);
  EXPECT_EQ(gReadOnlyCubePath, original);
  EXPECT_EQ(gReadOnlyCubeFolder, folder);
  EXPECT_EQ(gCube.Header.RecordCount, 3);
  // Recorded, so that the start after a kill removes it.
  EXPECT_EQ(recordedTemporaryFiles(temporaryFolderListPath()),
            (std::vector<RecordedTemporaryFile>{{TemporaryFileKind::CubeCopy, long(::getpid()), copy}}));

  gCube.Header.Choices.BaseMeasure = 1;  // a setting changed on the copy
  rewriteCubeHeader(openCubeFile(), gCube.Header, gCubeHeaderLengthOnDisk);
  EXPECT_EQ(bytesOf(original), originalBytes);
}

// A cube the user may write in a folder the user may not: every store makes a file beside the
// cube (its journal, a whole write's new file), so the cube is opened as a read-only one is,
// through its copy, and the message says why. Stores go to the copy; the cube, its folder and a
// journal beside it stay as they were. A root user writes into any folder: there the folder
// probe is made to fail instead.
// Through a link in a folder the user may write, the cube's own folder is the one that counts.
struct ReadOnlyFolderCase {
  const char* name;
  bool cutOff;  // the cube's last change was cut off inside its write: its journal stands beside it
  bool throughALink = false;  // opened through a link in a folder the user may write
};

const ReadOnlyFolderCase kReadOnlyFolders[] = {
    {"a cube", false},
    {"a cube whose last change was cut off", true},
    {"a cube opened through a link", false, true},
    {"a cube whose last change was cut off, opened through a link", true, true},
};

std::string gReadOnlyFolder;  // the folder the probe of a root user's run refuses

TEST_F(CubeLoadingTest, ACubeInAFolderWithoutWriteAccessOpensAsReadOnlyAndSaysWhy) {
  InPlaceOptionsGuard guard;
  for (const ReadOnlyFolderCase& c : kReadOnlyFolders) {
    SCOPED_TRACE(c.name);
    const std::string path = openFreshCube("shared.CUBE");
    const std::vector<uint8_t> before = bytesOf(path);
    if (c.cutOff) clickInAChildKilledAt(&renameMeasureLonger, SaveOptions::InPlaceStep::BlockWritten, 2);
    forgetOpenCube();
    const std::vector<uint8_t> cubeBytes = bytesOf(path);
    const std::string journal = journalPathOf(path);
    const std::string link = folder + "data/mine.CUBE";
    std::filesystem::remove(link);
    std::filesystem::create_symlink("../shared.CUBE", link);
    const std::string opened = c.throughALink ? link : path;
    const std::vector<uint8_t> journalBytes = c.cutOff ? bytesOf(journal) : std::vector<uint8_t>{};
    std::filesystem::permissions(root, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                           std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    gReadOnlyFolder = folder;
    if (::geteuid() == 0)
      gCubeFolderWriteProbe = [](const std::string& f) {
        std::error_code ec;
        return !std::filesystem::equivalent(f, gReadOnlyFolder, ec);
      };
    EXPECT_FALSE(gCubeFolderWriteProbe(folder));
    EXPECT_TRUE(gCubeFolderWriteProbe(folder + "data/"));
    std::string message;
    ASSERT_EQ(load(opened, message), -1) << gErrorDescription;
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
    EXPECT_EQ(message, readOnlyFolderNotice());
    // The windows name the cube as chosen, and its copy bears that name.
    EXPECT_EQ(gReadOnlyCubePath, opened);
    EXPECT_EQ(std::filesystem::path(gCubeFilePath).filename(), std::filesystem::path(opened).filename());
    EXPECT_NE(gCubeFilePath, path);
    EXPECT_EQ(gCubeWasRestored, c.cutOff ? 1 : 0);
    if (c.cutOff) {
      EXPECT_TRUE(bytesOf(gCubeFilePath) == before) << "the copy was not put right";
    }
    // A change is stored, in the copy: no error, nothing in the cube's folder.
    gCube.MeasureNames(1) = "Renamed on the copy";
    EXPECT_NO_THROW(saveCubeParts({CubePart::MeasureNames}));
    EXPECT_NO_THROW(saveWholeCube());
    CubeRecord onDisk;
    readCubeFile(RecordFile::open(gCubeFilePath, RecordFile::Access::ReadOnly), onDisk);
    EXPECT_EQ(onDisk.MeasureNames(1), "Renamed on the copy");
    EXPECT_TRUE(bytesOf(path) == cubeBytes) << "the cube was written";
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::exists(journal), c.cutOff);
    if (c.cutOff) {
      EXPECT_TRUE(bytesOf(journal) == journalBytes) << "the cube's journal was changed";
    }
    forgetOpenCube();
    gCubeFolderWriteProbe = &cubeFolderWriteProbe;
    std::filesystem::permissions(root, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
  }
}

// The probe of the folder makes no file there that anybody sees: the folder keeps its entries and
// its times, as an open leaves everything it opens.
TEST_F(CubeLoadingTest, TheFolderProbeLeavesTheFolderAsItWas) {
  writeCube("here.CUBE");
  struct stat before {}, after {};
  ASSERT_EQ(::stat(folder.c_str(), &before), 0);
  ::usleep(20000);
  EXPECT_TRUE(cubeFolderWriteProbe(folder));
  ASSERT_EQ(::stat(folder.c_str(), &after), 0);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec) << "the folder was written";
  EXPECT_EQ(after.st_nlink, before.st_nlink);
  size_t entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++entries;
  EXPECT_EQ(entries, 2u) << "a file was left in the folder";  // the cube and the settings folder
}

TEST_F(CubeLoadingTest, ALaterReleaseIsRefusedBeforeAnyCopyIsRead) {
  Bytes later;
  later.i32(kCubeMagic).i16(3).i16(4).zeros(64);
  const std::string path = writeBytes("later.CUBE", later.b);
  gCubeWriteProbe = &probeFails;
  std::string message;
  EXPECT_EQ(load(path, message), 1);
  EXPECT_EQ(message, "Your copy of Morvane is too old to read this cube.");
  EXPECT_EQ(gCubeFileNumber, 0);
  EXPECT_TRUE(gReadOnlyCubePath.empty());
}

TEST_F(CubeLoadingTest, DismissingTheCopyDeletesItAndClosesTheCube) {
  const std::string original = writeCube("ro.CUBE");
  gCubeWriteProbe = &probeFails;
  std::string message;
  ASSERT_EQ(load(original, message), -1);
  const std::string copy = gCubeFilePath;
  static int asked;
  asked = 0;
  gAskSaveReadOnlyCube = [] {
    ++asked;
    return int16_t(3);
  };
  m007ProcessTempCube();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(std::filesystem::exists(copy));
  EXPECT_TRUE(recordedTemporaryFiles(temporaryFolderListPath()).empty());
  EXPECT_TRUE(std::filesystem::exists(original));
  EXPECT_EQ(gNoCubeOpen, 1);
  EXPECT_EQ(gCubeFileNumber, 0);
  EXPECT_FALSE(openCubeFile().isOpen());
  EXPECT_TRUE(gReadOnlyCubePath.empty());
  EXPECT_TRUE(gCubeFilePath.empty());
  m007ProcessTempCube();  // no copy open: nothing is asked
  EXPECT_EQ(asked, 1);
}

// Deselect with the copy saved: the cube saved through W83 is closed as well.
TEST_F(CubeLoadingTest, SavingTheCopyWhileClosingClosesEveryFile) {
  const std::string original = writeCube("ro.CUBE");
  gCubeWriteProbe = &probeFails;
  std::string message;
  ASSERT_EQ(load(original, message), -1);
  const std::string copy = gCubeFilePath;
  gCube.Notes = "changed on the copy";
  static std::string target;
  target = folder + "saved.CUBE";
  gAskSaveReadOnlyCube = [] {
    gNewFileFolder = target.substr(0, target.rfind('/') + 1);
    gOutputFilePath = target;
    saveReadOnlyCubeAsNewFile();
    return int16_t(2);
  };
  m007CloseCube();
  EXPECT_FALSE(openCubeFile().isOpen());
  EXPECT_EQ(gCubeFileNumber, 0);
  EXPECT_FALSE(std::filesystem::exists(copy));
  EXPECT_TRUE(recordedTemporaryFiles(temporaryFolderListPath()).empty());
  RecordFile saved = RecordFile::open(target, RecordFile::Access::ReadOnly);
  CubeRecord onDisk;
  readCubeFile(saved, onDisk);
  EXPECT_EQ(onDisk.Notes, "changed on the copy");
}

TEST_F(CubeLoadingTest, AVanishedCopyIsNoErrorAtSave) {
  const std::string original = writeCube("ro.CUBE");
  gCubeWriteProbe = &probeFails;
  std::string message;
  ASSERT_EQ(load(original, message), -1);
  openCubeFile().close();
  std::filesystem::remove(gCubeFilePath);
  gNewFileFolder = folder;
  gOutputFilePath = folder + "kept.CUBE";
  ASSERT_NO_THROW(saveReadOnlyCubeAsNewFile());
  EXPECT_EQ(gCubeFilePath, folder + "kept.CUBE");
  EXPECT_EQ(gOpenCubeFilePath, folder + "kept.CUBE");
  EXPECT_EQ(gCubeFolder, folder);
  EXPECT_TRUE(gReadOnlyCubePath.empty());
  EXPECT_TRUE(openCubeFile().isOpen());
  RecordFile saved = RecordFile::open(folder + "kept.CUBE", RecordFile::Access::ReadOnly);
  CubeRecord onDisk;
  readCubeFile(saved, onDisk);
  EXPECT_EQ(onDisk.Header.RecordCount, 3);
}

// A file already in the copy's place is replaced only when the program recorded it as its copy;
// a file of the user's under that name, or a link there, stays as it is and the copy takes the
// next free name.
TEST_F(CubeLoadingTest, ACopyLeftFromBeforeIsReplacedAndAUsersFileIsKept) {
  struct Case {
    const char* name;
    bool recorded;  // the program's list holds the file as its copy
    bool link;      // a link to a file of the user's stands there
    const char* copyName;
  };
  const Case cases[] = {
      {"the program's own copy", true, false, "ro.CUBE"},
      {"a file of the user's", false, false, "ro (2).CUBE"},
      {"a link to a file of the user's", false, true, "ro (2).CUBE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string original = writeCube("ro.CUBE");
    const std::string temp = loadingDataFolder() + "/Temp";
    std::filesystem::remove_all(temp);
    std::filesystem::create_directories(temp);
    const std::string there = temp + "/ro.CUBE";
    const std::string users = folder + "users.txt";
    std::ofstream(users) << "the user's";
    const std::vector<uint8_t> usersBytes = bytesOf(users);
    if (c.link) {
      std::filesystem::create_symlink(users, there);
    } else {
      std::ofstream(there) << "stale";
      std::filesystem::permissions(there, std::filesystem::perms::owner_read);
    }
    if (c.recorded) recordTemporaryFile(TemporaryFileKind::CubeCopy, there);
    const std::vector<uint8_t> before = bytesOf(there);
    gCubeWriteProbe = &probeFails;
    std::string message;
    ASSERT_EQ(load(original, message), -1) << gErrorDescription;
    const std::string copy = temp + "/" + c.copyName;
    EXPECT_EQ(gCubeFilePath, copy);
    EXPECT_EQ(bytesOf(copy), bytesOf(original));
    if (!c.recorded) {
      EXPECT_EQ(bytesOf(there), before);
      EXPECT_EQ(std::filesystem::is_symlink(there), c.link);
      EXPECT_EQ(bytesOf(users), usersBytes);
    }
    // Closing the copy deletes it and nothing else.
    gAskSaveReadOnlyCube = [] { return int16_t(3); };
    m007ProcessTempCube();
    gAskSaveReadOnlyCube = nullptr;
    EXPECT_FALSE(std::filesystem::exists(copy));
    if (!c.recorded) {
      EXPECT_EQ(bytesOf(there), before);
    }
    openCubeFile().close();
    gCubeFileNumber = 0;
  }
}

}  // namespace
