// A setting stored in place is all or nothing: a process killed at any moment of the write leaves
// the old cube or the new one, and the next open puts a cut-off change back and says so. And an
// in-place write goes only into the file that was read: a file changed behind the program's back
// gets the whole record under the cube's name.

#include <signal.h>
#include <sys/xattr.h>
#include <sys/file.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "cube/cube_loading.h"
#include "cube/cube_saving.h"
#include "cube/open_cube.h"
#include "platform/runtime/errors.h"
#include "shell/locator.h"
#include "shell/processing_progress.h"

#include "../records/journal_crafting.h"
#include "cube_loading_support.h"
#include "in_place_kill.h"

namespace {

const char kRestoredNotice[] =
    " The last change to this cube was cut off before it was complete: the cube is as it was before it";

std::string journalFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct KillCase {
  const char* name;
  SaveOptions::InPlaceStep step;
  int count;
  // The change reached the cube whole (its journal is removed unapplied); else the cube is the old
  // one, restored.
  bool newCube;
};

const KillCase kKills[] = {
    {"journal made, the cube not touched", SaveOptions::InPlaceStep::JournalMade, 1, false},
    {"the cube looked at once more, not touched", SaveOptions::InPlaceStep::Checked, 1, false},
    {"inside the rest's write, after its first block", SaveOptions::InPlaceStep::BlockWritten, 1, false},
    {"inside the rest's write, after its fourth block", SaveOptions::InPlaceStep::BlockWritten, 4, false},
    {"the cube written and synced, the journal not yet removed", SaveOptions::InPlaceStep::FileSynced, 1, true},
    {"not killed", SaveOptions::InPlaceStep::JournalMade, 0, true},
};

// Each kill is made in a cube opened by its own path and in one opened through a link (from another
// folder, as a link in "My Cubes" to a shared cube): the journal lies beside the cube itself, never
// beside the link, and the next open by the cube's own path puts the change right.
TEST_F(CubeLoadingTest, AKillAtAnyStepOfAnInPlaceWriteLeavesTheOldCubeOrTheNew) {
  InPlaceOptionsGuard guard;
  for (const bool throughALink : {false, true}) {
    for (const KillCase& c : kKills) {
      SCOPED_TRACE(std::string(c.name) + (throughALink ? ", the cube opened through a link" : ""));
      const std::string path = writeCube("killed.CUBE");
      const std::string link = folder + "data/latest.CUBE";
      std::filesystem::remove(link);
      std::filesystem::create_symlink("../killed.CUBE", link);
      std::string message;
      ASSERT_EQ(load(throughALink ? link : path, message), 0) << message;
      const std::vector<uint8_t> oldBytes = bytesOf(path);
      const CubeRecord oldCube = gCube;
      clickInAChildKilledAt(&renameMeasureLonger, c.step, c.count);
      EXPECT_EQ(std::filesystem::exists(journalPathOf(path)), c.count > 0) << "a journal left or not as the kill asks";
      EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(journalPathOf(link))));
      EXPECT_TRUE(std::filesystem::is_symlink(link));
      // What the child stored: the change made here in memory too.
      gCube = oldCube;
      gCube.MeasureNames(1) += " with a longer name";
      gCube.Header.SampleChoice = int16_t(gCube.Header.SampleChoice == 2 ? 3 : 2);
      const CubeRecord newCube = gCube;
      forgetOpenCube();

      message.clear();
      ASSERT_EQ(load(path, message), 0) << message;
      ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
      EXPECT_FALSE(std::filesystem::exists(journalPathOf(path)));
      if (c.newCube) {
        EXPECT_NE(message, kRestoredNotice);
        EXPECT_TRUE(gCube.MeasureNames(1) == newCube.MeasureNames(1));
      } else {
        EXPECT_EQ(message, kRestoredNotice);
        EXPECT_EQ(bytesOf(path) == oldBytes, true) << "the cube is not the old one";
        EXPECT_TRUE(gCube.MeasureNames(1) == oldCube.MeasureNames(1));
      }
      forgetOpenCube();
    }
  }
}

// ---- a cube opened through a link ----

// The links a user makes to a cube in a shared folder: each is resolved once, when the cube is
// opened, and every store goes into the cube it leads to, in place and whole, while the link
// stays a link and its folder gets no file of the program's.
struct LinkCase {
  const char* name;
  // Makes the link `link` (in the folder of links) to the cube `cube` in the shared folder `shared`.
  void (*make)(const std::string& link, const std::string& cube, const std::string& shared);
  int links;  // the entries the folder of links holds: the links made
};

const LinkCase kLinks[] = {
    {"a link by the cube's full path",
     [](const std::string& link, const std::string& cube, const std::string&) {
       std::filesystem::create_symlink(cube, link);
     },
     1},
    {"a relative link, taken from its own folder",
     [](const std::string& link, const std::string&, const std::string&) {
       std::filesystem::create_symlink("../shared/real.CUBE", link);
     },
     1},
    {"a chain of two links",
     [](const std::string& link, const std::string&, const std::string&) {
       std::filesystem::create_symlink("../shared/real.CUBE", std::filesystem::path(link).parent_path() / "step.CUBE");
       std::filesystem::create_symlink("step.CUBE", link);
     },
     2},
    {"a link through a linked folder",
     [](const std::string& link, const std::string&, const std::string& shared) {
       std::filesystem::create_directory_symlink(shared, std::filesystem::path(link).parent_path() / "shelf");
       std::filesystem::create_symlink("shelf/real.CUBE", link);
     },
     2},
};

// The target of every link in `folder`, by name.
std::map<std::string, std::string> linksIn(const std::string& folder) {
  std::map<std::string, std::string> links;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    links[e.path().filename().string()] =
        e.is_symlink() ? std::filesystem::read_symlink(e.path()).string() : std::string("(not a link)");
  return links;
}

TEST_F(CubeLoadingTest, ACubeOpenedThroughALinkIsWrittenWhereItLeadsAndTheLinkStays) {
  for (const LinkCase& c : kLinks) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(root / "shared");
    std::filesystem::remove_all(root / "mine");
    std::filesystem::create_directories(root / "shared");
    std::filesystem::create_directories(root / "mine");
    const std::string shared = folder + "shared";
    const std::string cube = writeCube("shared/real.CUBE");
    const std::string link = folder + "mine/latest.CUBE";
    c.make(link, cube, shared);
    const std::map<std::string, std::string> links = linksIn(folder + "mine");
    ASSERT_EQ(int(links.size()), c.links);
    std::string message;
    ASSERT_EQ(load(link, message), 0) << message;
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
    EXPECT_EQ(gCubeFilePath, link) << "the path chosen is what the windows and the control record name";
    EXPECT_EQ(gOpenCubeFilePath, std::filesystem::canonical(cube).string());
    auto inodeAt = [](const std::string& path) {
      struct stat st {};
      return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    const ino_t inode = inodeAt(cube);

    // In place: the cube keeps its inode, and holds the change.
    gCube.MeasureNames(1) += " renamed in place";
    saveCubeParts({CubePart::MeasureNames});
    EXPECT_EQ(inodeAt(cube), inode) << "not written in place";
    EXPECT_EQ(readCubeOnDisk(cube).MeasureNames(1), gCube.MeasureNames(1));
    // Whole: a new file takes the cube's place, not the link's.
    gCube.Header.SampleChoice = int16_t(gCube.Header.SampleChoice == 2 ? 3 : 2);
    saveWholeCube();
    EXPECT_NE(inodeAt(cube), inode) << "not written whole";
    EXPECT_EQ(readCubeOnDisk(cube).Header.SampleChoice, gCube.Header.SampleChoice);
    EXPECT_TRUE(readCubeOnDisk(link) == gCube) << "the link does not lead to the cube written";

    // The links are as made, and their folder holds nothing else; the shared folder the cube alone.
    EXPECT_EQ(linksIn(folder + "mine"), links);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared), {}), 1);
    EXPECT_EQ(gCubeFilePath, link);
    forgetOpenCube();
  }
}

// A link that leads nowhere is refused, saying where it leads; one changed to another cube while the
// cube is open leaves the open cube the one it led to, and the other cube untouched.
TEST_F(CubeLoadingTest, ALinkIsFollowedOnceWhenTheCubeIsOpened) {
  const std::string first = writeCube("first.CUBE");
  const std::string second = writeCube("second.CUBE");
  const std::string link = folder + "latest.CUBE";
  struct Refusal {
    const char* name;
    std::string target;
    std::string message;
  };
  const Refusal refusals[] = {
      {"a link to a cube that is not there", "gone.CUBE", brokenLinkText("gone.CUBE", false)},
      {"a link to itself", "latest.CUBE", brokenLinkText("latest.CUBE", true)},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    std::filesystem::remove(link);
    std::filesystem::create_symlink(r.target, link);
    std::string message;
    EXPECT_EQ(load(link, message), 1);
    EXPECT_EQ(message, r.message);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder + "gone.CUBE")));
    forgetOpenCube();
  }

  std::filesystem::remove(link);
  std::filesystem::create_symlink("first.CUBE", link);
  std::string message;
  ASSERT_EQ(load(link, message), 0) << message;
  const std::vector<uint8_t> secondBytes = bytesOf(second);
  std::filesystem::remove(link);
  std::filesystem::create_symlink("second.CUBE", link);
  gCube.MeasureNames(1) += " renamed in place";
  saveCubeParts({CubePart::MeasureNames});
  gCube.Header.SampleChoice = int16_t(gCube.Header.SampleChoice == 2 ? 3 : 2);
  saveWholeCube();
  EXPECT_TRUE(readCubeOnDisk(first) == gCube);
  EXPECT_TRUE(bytesOf(second) == secondBytes) << "the cube the link leads to now was written";
  EXPECT_EQ(std::filesystem::read_symlink(link), "second.CUBE");
  forgetOpenCube();
}

// What stands under the journal's name is applied only when it is a finished journal of this cube
// as it stands; an unfinished one of ours is removed (the cube was not touched after it), anything
// else is left alone, and the cube opens as it is.
struct JournalCase {
  const char* name;
  // Spoils the cube or its journal and answers the cube to open.
  std::string (*spoil)(const std::string& cube, const std::string& journal, const std::string& folder);
  bool journalStays;
};

const JournalCase kJournals[] = {
    {"a journal cut short",
     [](const std::string& cube, const std::string& journal, const std::string&) {
       std::filesystem::resize_file(journal, std::filesystem::file_size(journal) / 2);
       return cube;
     },
     false},
    {"a journal with a changed byte",
     [](const std::string& cube, const std::string& journal, const std::string&) {
       std::fstream f(journal, std::ios::in | std::ios::out | std::ios::binary);
       f.seekp(40);
       f.put('\x7f');
       return cube;
     },
     false},
    {"another cube copied over the cube",
     [](const std::string& cube, const std::string&, const std::string& folder) {
       buildCube(threeRecordImport());
       gCube.MeasureNames(1) = "Another cube's measure of another name";
       gCube.Header.SampleChoice = 7;
       saveFileAtomic(folder + "other.CUBE", [](RecordWriter& w) { writeCubeRecord(w, gCube); });
       std::filesystem::copy_file(folder + "other.CUBE", cube, std::filesystem::copy_options::overwrite_existing);
       return cube;
     },
     true},
    {"the cube and its journal copied under another name",
     [](const std::string& cube, const std::string& journal, const std::string& folder) {
       const std::string copy = folder + "copy.CUBE";
       std::filesystem::copy_file(cube, copy);
       std::filesystem::copy_file(journal, journalPathOf(copy));
       return copy;
     },
     true},
    {"an unfinished journal of another cube",
     [](const std::string& cube, const std::string& journal, const std::string&) {
       const uint64_t size = std::filesystem::file_size(cube);
       std::vector<uint8_t> bytes = craftedJournal("another.CUBE", size, size, {{0, {'z'}, 1, {1}}});
       bytes.resize(bytes.size() - 3);
       std::ofstream(journal, std::ios::binary | std::ios::trunc)
           .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
       return cube;
     },
     true},
    {"a file of the user's under the journal's name",
     [](const std::string& cube, const std::string& journal, const std::string&) {
       std::ofstream(journal, std::ios::trunc) << "my notes on this cube\n";
       return cube;
     },
     true},
    {"a journal of no places, its checksum recomputed, that would cut the cube to nothing",
     [](const std::string& cube, const std::string& journal, const std::string&) {
       const std::vector<uint8_t> bytes = craftedJournal("killed.CUBE", 0, std::filesystem::file_size(cube), {});
       std::ofstream(journal, std::ios::binary | std::ios::trunc)
           .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
       return cube;
     },
     true},
};

TEST_F(CubeLoadingTest, OnlyAFinishedJournalOfThisCubeIsApplied) {
  InPlaceOptionsGuard guard;
  for (const JournalCase& c : kJournals) {
    SCOPED_TRACE(c.name);
    const std::string path = openFreshCube("killed.CUBE");
    std::string message;
    // A kill once the cube is half written leaves a journal to spoil.
    clickInAChildKilledAt(&renameMeasureLonger, SaveOptions::InPlaceStep::BlockWritten, 2);
    forgetOpenCube();
    const std::string journal = journalPathOf(path);
    ASSERT_TRUE(std::filesystem::exists(journal));
    // The torn cube is put right first, and the journal kept, so that every case opens a whole
    // cube beside a journal.
    {
      RecordFile file = RecordFile::open(path, RecordFile::Access::ReadWrite);
      ASSERT_EQ(restoreFromJournal(file, journal, "killed.CUBE", false), JournalOutcome::Restored);
    }
    const std::string opened = c.spoil(path, journal, folder);
    const std::vector<uint8_t> cubeBefore = bytesOf(opened);
    const std::string journalBefore = journalFileBytes(journalPathOf(opened));

    message.clear();
    ASSERT_EQ(load(opened, message), 0) << message;
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
    EXPECT_NE(message, kRestoredNotice);
    EXPECT_EQ(bytesOf(opened) == cubeBefore, true) << "the cube was changed";
    EXPECT_EQ(std::filesystem::exists(journalPathOf(opened)), c.journalStays);
    if (c.journalStays) {
      EXPECT_EQ(journalFileBytes(journalPathOf(opened)) == journalBefore, true);
      // The user learns why the file beside the cube is still there.
      EXPECT_EQ(message, leftJournalNotice(journalPathOf(opened)));
    }
    forgetOpenCube();
  }
}

// ---- an in-place write goes only into the file that was read ----

ino_t inodeAt(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

struct BehindTheBackCase {
  const char* name;
  void (*change)(const std::string& cube, const std::string& folder);
};

// A cube of three records with other settings, written beside the open one.
std::string otherCubeBeside(const std::string& folder) {
  const CubeRecord open = gCube;
  buildCube(threeRecordImport());
  gCube.MeasureNames(1) = "Other";
  gCube.Header.SampleChoice = 9;
  const std::string other = folder + "other.CUBE";
  saveFileAtomic(other, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
  gCube = open;
  return other;
}

const BehindTheBackCase kBehindTheBack[] = {
    {"another cube copied over the open file",
     [](const std::string& cube, const std::string& folder) {
       std::filesystem::copy_file(otherCubeBeside(folder), cube, std::filesystem::copy_options::overwrite_existing);
     }},
    {"another cube moved over the open file",
     [](const std::string& cube, const std::string& folder) { std::filesystem::rename(otherCubeBeside(folder), cube); }},
    {"the open file deleted", [](const std::string& cube, const std::string&) { std::filesystem::remove(cube); }},
    {"the open file emptied", [](const std::string& cube, const std::string&) { std::filesystem::resize_file(cube, 0); }},
    {"the open file cut short behind its header",
     [](const std::string& cube, const std::string&) {
       std::filesystem::resize_file(cube, (gCubeHeaderLengthOnDisk + std::filesystem::file_size(cube)) / 2);
     }},
};

struct JournalClickCase {
  const char* name;
  void (*click)();
};

const JournalClickCase kClicks[] = {
    {"Active (the header alone)",
     [] {
       gCube.Header.SampleChoice = 4;
       saveCubeHeader();
     }},
    {"a rename of the same length",
     [] {
       gCube.MeasureNames(1)[0] = gCube.MeasureNames(1)[0] == 'Q' ? 'R' : 'Q';
       saveCubeParts({CubePart::MeasureNames});
     }},
    {"a rename of another length", [] { renameMeasureLonger(); }},
};

TEST_F(CubeLoadingTest, AFileChangedBehindTheProgramsBackGetsTheWholeCubeUnderItsName) {
  for (const BehindTheBackCase& b : kBehindTheBack) {
    for (const JournalClickCase& k : kClicks) {
      SCOPED_TRACE(std::string(b.name) + ", " + k.name);
      const std::string path = openFreshCube("open.CUBE");
      b.change(path, folder);
      k.click();
      CubeRecord onDisk;
      ASSERT_NO_THROW(readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), onDisk));
      EXPECT_TRUE(onDisk == gCube) << "the file under the cube's name is not the cube";
      EXPECT_EQ(inodeAt(path), inodeAt(openCubeFile().path()));
      // The next click, in place again, goes to that file too.
      gCube.Header.SampleChoice = 5;
      saveCubeHeader();
      CubeRecord again;
      readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), again);
      EXPECT_TRUE(again == gCube);
      forgetOpenCube();
    }
  }
}

// A click whose file can no longer be written under the cube's name (its folder removed) says so.
TEST_F(CubeLoadingTest, AClickWhoseFolderIsGoneRaisesTheError) {
  std::filesystem::create_directories(root / "gone");
  const std::string path = folder + "gone/open.CUBE";
  buildCube(threeRecordImport());
  saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
  std::string message;
  ASSERT_EQ(load(path, message), 0) << message;
  std::filesystem::remove_all(root / "gone");
  gCube.Header.SampleChoice = 4;
  EXPECT_THROW(saveCubeHeader(), RuntimeError);
}

// Only what changes is written: a write that fails on bytes the change did not touch cannot fail
// a click whose change reached the file, and a failure that is raised leaves the file as it was.
TEST_F(CubeLoadingTest, AFailureIsRaisedOnlyForAChangeThatWasNotStored) {
  InPlaceOptionsGuard guard;
  const std::string path = writeCube("full.CUBE");
  std::string message;
  ASSERT_EQ(load(path, message), 0) << message;
  // A same-length rename leaves the header as it is: one write, and a second that would fail is
  // never made.
  gCubeInPlaceSaveOptions.failOnWrite = 2;
  gCube.MeasureNames(1)[0] = gCube.MeasureNames(1)[0] == 'Q' ? 'R' : 'Q';
  EXPECT_NO_THROW(saveCubeParts({CubePart::MeasureNames}));
  CubeRecord onDisk;
  readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), onDisk);
  EXPECT_TRUE(onDisk == gCube);

  // A change of the header and the name together fails on its second write: neither is stored.
  const std::vector<uint8_t> before = bytesOf(path);
  gCube.Header.SampleChoice = int16_t(gCube.Header.SampleChoice == 2 ? 3 : 2);
  gCube.MeasureNames(1)[0] = gCube.MeasureNames(1)[0] == 'Q' ? 'R' : 'Q';
  EXPECT_THROW(saveCubeParts({CubePart::MeasureNames}), RuntimeError);
  EXPECT_EQ(bytesOf(path) == before, true) << "a failed click left part of its change";
  EXPECT_FALSE(std::filesystem::exists(journalPathOf(path)));
}

// ---- a journal left by another instance ----

// A second instance, which read the cube before the first was killed in its write, stores a
// change while the journal of that write is still there: it deals with the journal first, as its
// open would, so that its change is stored whole, the journal is gone after it, and the next open
// finds the change it was told was stored.
struct StaleCase {
  const char* name;
  void (*click)();                // the first instance's
  SaveOptions::InPlaceStep step;  // where it was killed
  int count;
};

void renameMeasureSameLength() {
  gCube.MeasureNames(1)[0] = gCube.MeasureNames(1)[0] == 'Q' ? 'R' : 'Q';
  saveCubeParts({CubePart::MeasureNames});
}

const StaleCase kStale[] = {
    {"a rename of another length, killed with its journal made", &renameMeasureLonger,
     SaveOptions::InPlaceStep::JournalMade, 1},
    {"a rename of another length, killed inside its write", &renameMeasureLonger, SaveOptions::InPlaceStep::BlockWritten, 2},
    {"a rename of another length, killed with the cube written and synced", &renameMeasureLonger,
     SaveOptions::InPlaceStep::FileSynced, 1},
    {"a rename of the same length, killed with its journal made", &renameMeasureSameLength,
     SaveOptions::InPlaceStep::JournalMade, 1},
    {"a rename of the same length, killed with the cube written and synced", &renameMeasureSameLength,
     SaveOptions::InPlaceStep::FileSynced, 1},
};

// The second instance's click; none: the first instance's own, a change equal to the one cut off.
const JournalClickCase kSecondClicks[] = {
    {"the change cut off, made again", nullptr},
    {"a rename of another length",
     [] {
       gCube.MeasureNames(1) += " renamed by the second instance";
       saveCubeParts({CubePart::MeasureNames});
     }},
    {"Active (the header alone)",
     [] {
       gCube.Header.SampleChoice = 4;
       saveCubeHeader();
     }},
};

TEST_F(CubeLoadingTest, AWriteThatFindsTheJournalOfACutOffWriteDealsWithItFirst) {
  InPlaceOptionsGuard guard;
  for (const StaleCase& k : kStale) {
    for (const JournalClickCase& c : kSecondClicks) {
      SCOPED_TRACE(std::string(k.name) + "; then " + c.name);
      const std::string path = openFreshCube("shared.CUBE");
      std::string message;
      clickInAChildKilledAt(k.click, k.step, k.count);
      ASSERT_TRUE(std::filesystem::exists(journalPathOf(path)));

      ASSERT_NO_THROW((c.click ? c.click : k.click)());
      const CubeRecord stored = gCube;
      EXPECT_FALSE(std::filesystem::exists(journalPathOf(path))) << "the journal stays for good";
      forgetOpenCube();
      message.clear();
      ASSERT_EQ(load(path, message), 0) << message;
      ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
      EXPECT_NE(message, kRestoredNotice) << "the next open found something to undo";
      EXPECT_NE(message, leftJournalNotice(journalPathOf(path)));
      EXPECT_TRUE(gCube == stored) << "the change said to be stored is not the cube";
      forgetOpenCube();
    }
  }
}

// ---- a journal this user cannot read ----

// A journal another account left (mode 0600) keeps the cube shut, with a message that names the
// journal and says what happened, not "Access denied" for the cube the user can read and write.
// Run as root, the open is made by another account in a child; otherwise the journal's mode takes
// every access from this user.
TEST_F(CubeLoadingTest, AJournalThatCannotBeReadIsNamedAndKeepsTheCubeShut) {
  const std::string path = writeCube("locked.CUBE");
  std::string message;
  ASSERT_EQ(load(path, message), 0) << message;
  clickInAChildKilledAt(&renameMeasureLonger, SaveOptions::InPlaceStep::BlockWritten, 2);
  forgetOpenCube();
  const std::string journal = journalPathOf(path);
  ASSERT_TRUE(std::filesystem::exists(journal));
  const std::vector<uint8_t> cubeBefore = bytesOf(path);
  const bool asRoot = ::geteuid() == 0;
  constexpr uid_t kOtherAccount = 65534;
  if (asRoot) {
    // Everything is the other account's but the journal, which keeps mode 0600 and its owner.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
      ASSERT_EQ(::chown(entry.path().c_str(), kOtherAccount, kOtherAccount), 0);
    ASSERT_EQ(::chown(root.c_str(), kOtherAccount, kOtherAccount), 0);
    ASSERT_EQ(::chown(journal.c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(journal.c_str(), 0600), 0);
  } else {
    ASSERT_EQ(::chmod(journal.c_str(), 0), 0);
  }

  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipeEnds[0]);
    if (asRoot && (::setgid(kOtherAccount) != 0 || ::setuid(kOtherAccount) != 0)) ::_exit(90);
    std::string said;
    const int16_t status = load(path, said);
    const std::string report = std::to_string(status) + "|" + said;
    if (::write(pipeEnds[1], report.data(), report.size()) != ssize_t(report.size())) ::_exit(91);
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  std::string report;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof(buffer))) > 0;) report.append(buffer, size_t(n));
  ::close(pipeEnds[0]);
  int exit = 0;
  ASSERT_EQ(::waitpid(child, &exit, 0), child);
  ASSERT_TRUE(WIFEXITED(exit) && WEXITSTATUS(exit) == 0) << "the child could not open as another account";
  ::chmod(journal.c_str(), 0600);

  EXPECT_EQ(report, "1|" + unreadableJournalMessage(journal));
  EXPECT_TRUE(bytesOf(path) == cubeBefore) << "the cube was changed";
  EXPECT_TRUE(std::filesystem::exists(journal));
}

// ---- two writers of one cube ----

// Instance A stores a rename of measure 1 in place and is held in its write, with its first
// block written; instance B, which read the cube before, stores its change meanwhile, the same
// or another, in place or written whole. B waits for A's turn (its wait serves the Processing
// window's events, which let A go on), A is killed there or finishes, and B's store goes on top
// of what the file then holds. B's change is stored, A's too when A finished, no journal is
// left, and the next open finds the cube B holds, with nothing to undo or leave alone. Renames of
// the names' own length leave the file's length and header as they were: B must still see A's.
struct TwoWriterCase {
  const char* name;
  bool sameChange;  // B renames measure 1 as A does, else measure 2
  bool whole;       // B's store writes the whole record
  bool aKilled;     // A is killed in its write, else it finishes
  bool sameLength = false;  // each new name as long as the old one
};

const TwoWriterCase kTwoWriters[] = {
    {"the same change in place, A killed", true, false, true},
    {"the same change in place, A finished", true, false, false},
    {"the same change written whole, A killed", true, true, true},
    {"the same change written whole, A finished", true, true, false},
    {"another change in place, A killed", false, false, true},
    {"another change in place, A finished", false, false, false},
    {"another change written whole, A killed", false, true, true},
    {"another change written whole, A finished", false, true, false},
    {"another change of the same length in place, A finished", false, false, false, true},
    {"another change of the same length written whole, A finished", false, true, false, true},
    {"another change of the same length in place, A killed", false, false, true, true},
    {"the same change of the same length in place, A finished", true, false, false, true},
};

// The three-record cube with a second measure.
ImportFixture twoMeasureImport() {
  ImportFixture f = threeRecordImport();
  f.measures.push_back({"Height", 0, {10.0f, 20.0f, kMissingValue}});
  return f;
}

const char kARename[] = "Measure one, renamed by A";
const char kBRename[] = "Measure two, renamed by B";

TEST_F(CubeLoadingTest, WritersOfOneCubeTakeTurnsAndKeepEachOthersChanges) {
  InPlaceOptionsGuard guard;
  for (const TwoWriterCase& c : kTwoWriters) {
    SCOPED_TRACE(c.name);
    const std::string path = openFreshCube("shared.CUBE", twoMeasureImport());
    const std::string original1 = gCube.MeasureNames(1), original2 = gCube.MeasureNames(2);
    // A name of the same length: the old one with another first letter.
    const auto sameLength = [](std::string name) {
      name[0] = name[0] == 'Q' ? 'R' : 'Q';
      return name;
    };
    const std::string aRename = c.sameLength ? sameLength(original1) : kARename;
    const std::string bRename = c.sameLength ? sameLength(original2) : kBRename;
    int held[2], goOn[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(goOn), 0);
    const pid_t a = ::fork();
    ASSERT_GE(a, 0);
    if (a == 0) {
      gCubeInPlaceSaveOptions.blockSize = 64;
      bool heldOnce = false;
      gCubeInPlaceSaveOptions.inPlaceStep = [&](SaveOptions::InPlaceStep step) {
        if (step != SaveOptions::InPlaceStep::BlockWritten || heldOnce) return;
        heldOnce = true;
        char x = 'a';
        if (::write(held[1], &x, 1) != 1 || ::read(goOn[0], &x, 1) != 1) ::_exit(4);
        if (c.aKilled) ::raise(SIGKILL);
      };
      try {
        gCube.MeasureNames(1) = aRename;
        saveCubeParts({CubePart::MeasureNames});
      } catch (...) {
        ::_exit(3);
      }
      ::_exit(0);
    }
    // Only A writes to `held`: its end makes a read there fail rather than wait.
    ::close(held[1]);
    ::close(goOn[0]);
    char x = 0;
    ASSERT_EQ(::read(held[0], &x, 1), 1) << "A never got into its write";
    // B's wait for its turn serves the events: there A is let go.
    bool aLetGo = false;
    ProcessingPanelSink sink;
    sink.doEvents = [&] {
      if (aLetGo) return;
      aLetGo = true;
      EXPECT_EQ(::write(goOn[1], &x, 1), 1);
    };
    setProcessingPanelSink(sink);
    if (c.sameChange) {
      gCube.MeasureNames(1) = aRename;
    } else {
      gCube.MeasureNames(2) = bRename;
    }
    EXPECT_NO_THROW(c.whole ? saveWholeCube() : saveCubeParts({CubePart::MeasureNames}));
    clearProcessingPanelSink();
    EXPECT_TRUE(aLetGo) << "B did not wait for A's turn";
    if (!aLetGo) {
      EXPECT_EQ(::write(goOn[1], &x, 1), 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(a, &status, 0), a);
    EXPECT_EQ(c.aKilled ? WIFSIGNALED(status) : WIFEXITED(status) && WEXITSTATUS(status) == 0, true);
    ::close(held[0]);
    ::close(goOn[1]);

    EXPECT_FALSE(std::filesystem::exists(journalPathOf(path))) << "a journal stays after B's store";
    // A rename of the name's own length is one block: A is killed with it written whole, and its
    // journal, every piece new, is removed unapplied.
    const std::string expected1 = c.sameChange || !c.aKilled || c.sameLength ? aRename : original1;
    const std::string expected2 = c.sameChange ? original2 : bRename;
    EXPECT_EQ(gCube.MeasureNames(1), expected1);
    EXPECT_EQ(gCube.MeasureNames(2), expected2);
    const CubeRecord stored = gCube;
    forgetOpenCube();
    std::string message;
    ASSERT_EQ(load(path, message), 0) << message;
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
    EXPECT_NE(message, kRestoredNotice) << "the next open found something to undo";
    EXPECT_NE(message, leftJournalNotice(journalPathOf(path)));
    EXPECT_NE(message, replacedJournalNotice(journalPathOf(path)));
    EXPECT_EQ(gCube.MeasureNames(1), expected1);
    EXPECT_EQ(gCube.MeasureNames(2), expected2);
    EXPECT_TRUE(gCube == stored) << "the cube on disk is not the one B holds";
    forgetOpenCube();
  }
}

// Two users of one cube in a shared folder, each with the cube read: A puts a cube of another
// layout in its place (it removed a measure), then B stores a rename, which cannot go on top of
// it. B is asked, and its answer holds: no keeps A's file as it is, yes writes B's cube over it.
TEST_F(CubeLoadingTest, AChangeThatCannotBeMergedIsWrittenOverOnlyWhenTheUserSaysSo) {
  for (const bool writeOver : {false, true}) {
    SCOPED_TRACE(writeOver ? "written over" : "kept");
    const std::string path = openFreshCube("asked.CUBE", twoMeasureImport());
    const CubeRecord read = gCube;
    buildCube(threeRecordImport());
    gCube.MeasureNames(1) = "A's cube";
    saveFileAtomic(folder + "a.CUBE", [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    std::filesystem::rename(folder + "a.CUBE", path);
    gCube = read;
    static int asked;
    static bool answer;
    asked = 0;
    answer = writeOver;
    gAskWriteOverChangedCube = [](const std::string&, const CubeMerge&) {
      ++asked;
      return answer;
    };
    gCube.MeasureNames(2) = kBRename;
    if (writeOver) {
      EXPECT_NO_THROW(saveCubeParts({CubePart::MeasureNames}));
    } else {
      // No: the change is not stored, and the cube in memory is the file's.
      EXPECT_THROW(saveCubeParts({CubePart::MeasureNames}), CubeTakenFromFile);
    }
    gAskWriteOverChangedCube = nullptr;
    EXPECT_EQ(asked, 1);
    const CubeRecord onDisk = readCubeOnDisk(path);
    EXPECT_TRUE(onDisk == gCube);
    if (!writeOver) {
      ASSERT_EQ(onDisk.MeasureNames.Count(), 1u);
      EXPECT_EQ(onDisk.MeasureNames(1), "A's cube");
    }
    forgetOpenCube();
  }
}

// ---- a whole write killed before its new file took the cube's place ----

// What a kill leaves beside the cube under a whole write's hidden name, and what else may stand
// under such a name. The next open of the cube, whoever makes it (no list of the settings folder is
// consulted here), removes the new file of a killed write of this program's, however large, and
// nothing else.
struct KilledWholeWriteCase {
  const char* name;
  // Leaves a file of the hidden form beside the open cube `path` (closed after) and answers it.
  std::string (*leave)(const std::string& path);
  bool removed;
  // The kill came once the new cube had the cube's name: the file left is the old cube.
  bool newCubeInPlace = false;
};

// A whole write of the cube, with a change, in a child killed where `options` says.
void wholeWriteKilled(void (*kill)(SaveOptions&)) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    kill(gWholeCubeSaveOptions);
    try {
      gCube.Header.SampleChoice = int16_t(gCube.Header.SampleChoice == 2 ? 3 : 2);
      saveWholeCube();
    } catch (...) {
      ::_exit(3);
    }
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed where asked";
}

// The one file of the hidden form beside `path`, or "".
std::string hiddenNewFileBeside(const std::string& path) {
  const std::filesystem::path p(path);
  const std::string prefix = "." + p.filename().string() + ".";
  std::string found;
  for (const auto& e : std::filesystem::directory_iterator(p.parent_path())) {
    const std::string name = e.path().filename().string();
    if (name.size() == prefix.size() + 6 && name.starts_with(prefix)) found = e.path().string();
  }
  return found;
}

std::string leftByAKillBeforeTheRename(const std::string& path) {
  wholeWriteKilled([](SaveOptions& o) { o.temporaryNamed = [] { ::raise(SIGKILL); }; });
  return hiddenNewFileBeside(path);
}

int gHeldNewFile = -1;  // a lock that another process's write going on would hold

const KilledWholeWriteCase kKilledWholeWrites[] = {
    {"a whole write killed between its new file's hidden name and the rename", &leftByAKillBeforeTheRename, true},
    {"a whole write of the cube opened through a link from another folder, killed before the rename",
     [](const std::string& path) {
       // Its new file lies beside the cube, not beside the link, which the next open by the cube's
       // own path finds.
       const std::filesystem::path cube(path);
       const std::string link = (cube.parent_path() / "data" / "latest.CUBE").string();
       std::filesystem::create_symlink(path, link);
       forgetOpenCube();
       gCubeFilePath = link;
       gCubeFolder = (cube.parent_path() / "data").string() + "/";
       int16_t status = 99;
       std::string message;
       m007LoadCube(status, message);
       if (status != 0) return std::string();
       const std::string left = leftByAKillBeforeTheRename(path);
       const bool besideTheLink = !hiddenNewFileBeside(link).empty();
       return std::filesystem::is_symlink(link) && !besideTheLink ? left : std::string();
     },
     true},
    {"a whole write on a file system without unnamed files (its new file named from the start), killed "
     "before the rename",
     [](const std::string& path) {
       wholeWriteKilled([](SaveOptions& o) {
         o.namedTemporary = true;
         o.temporaryNamed = [] { ::raise(SIGKILL); };
       });
       return hiddenNewFileBeside(path);
     },
     true},
    {"a whole write killed once its new file and the cube exchanged names, before the old cube's removal",
     [](const std::string& path) {
       wholeWriteKilled([](SaveOptions& o) { o.namesExchanged = [] { ::raise(SIGKILL); }; });
       return hiddenNewFileBeside(path);
     },
     true, true},
    {"a file of the user's under such a name",
     [](const std::string& path) {
       const std::string file = std::filesystem::path(path).parent_path().string() + "/." +
                                std::filesystem::path(path).filename().string() + ".Mine01";
       std::ofstream(file) << "my notes\n";
       return file;
     },
     false},
    {"a copy of a killed write's new file, its mark copied with it (cp -a)",
     [](const std::string& path) {
       const std::string left = leftByAKillBeforeTheRename(path);
       const std::string copy = std::filesystem::path(path).parent_path().string() + "/." +
                                std::filesystem::path(path).filename().string() + ".Copy01";
       if (std::system(("cp -a '" + left + "' '" + copy + "'").c_str()) != 0) return std::string();
       std::filesystem::remove(left);
       return copy;
     },
     false},
    {"a killed write's new file whose lock a write going on holds",
     [](const std::string& path) {
       const std::string left = leftByAKillBeforeTheRename(path);
       gHeldNewFile = ::open(left.c_str(), O_RDONLY | O_CLOEXEC);
       if (gHeldNewFile < 0 || ::flock(gHeldNewFile, LOCK_EX | LOCK_NB) != 0) return std::string();
       return left;
     },
     false},
};

TEST_F(CubeLoadingTest, TheNextOpenRemovesOnlyTheNewFileOfAKilledWholeWrite) {
  {
    // A file system without user attributes cannot mark the files: only the settings' list knows them.
    const std::string probe = folder + "attributes";
    std::ofstream(probe) << "x";
    if (::setxattr(probe.c_str(), "user.morvane.probe", "1", 1, 0) != 0) GTEST_SKIP() << "no user attributes here";
  }
  for (const KilledWholeWriteCase& c : kKilledWholeWrites) {
    SCOPED_TRACE(c.name);
    const std::string path = openFreshCube("whole.CUBE");
    const std::vector<uint8_t> before = bytesOf(path);
    const std::string left = c.leave(path);
    forgetOpenCube();
    gWholeCubeSaveOptions = SaveOptions{};
    ASSERT_FALSE(left.empty()) << "nothing was left to look at";
    ASSERT_TRUE(std::filesystem::exists(left));
    const std::string leftBytes = journalFileBytes(left);
    std::string message;
    ASSERT_EQ(load(path, message), 0) << message;
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
    EXPECT_EQ(bytesOf(path) == before, !c.newCubeInPlace) << "the cube is not the one the kill left in place";
    if (c.newCubeInPlace) {
      EXPECT_EQ(leftBytes == std::string(before.begin(), before.end()), true) << "the file left is not the old cube";
    }
    EXPECT_EQ(std::filesystem::exists(left), !c.removed);
    if (!c.removed) {
      EXPECT_EQ(journalFileBytes(left), leftBytes) << "the file left alone was changed";
    }
    EXPECT_EQ(hiddenNewFileBeside(path), c.removed ? std::string() : left) << "a file was left under another name";
    forgetOpenCube();
    if (gHeldNewFile >= 0) ::close(gHeldNewFile);
    gHeldNewFile = -1;
  }
}

// An open while another program holds the writers' turn of the cube: the user is told of the
// wait while it lasts, and where that write still goes on at its end and the cube cannot be read
// as it stands, the refusal names the write, not a damaged cube.
struct OpenWaitCase {
  const char* name;
  bool writeEnds;  // the other program lets the turn go during the wait
  bool halfWritten;  // the cube is cut short while the turn is held
  int16_t status;
  bool namesTheWrite;
};

const OpenWaitCase kOpenWaits[] = {
    {"the write ends during the wait", true, false, 0, false},
    {"the write goes on past the wait, the cube half written", false, true, 1, true},
    {"the write goes on past the wait, the cube whole", false, false, 0, false},
};

std::vector<std::string> gOpenWaitWords;
WriteTurn* gOtherWriter = nullptr;
bool gOtherWriteEnds = false;

TEST_F(CubeLoadingTest, AnOpenWaitingForAnotherWriteSaysSoAndNamesAWriteStillGoingOn) {
  const std::chrono::milliseconds wait = gCubeOpenTurnWait;
  gCubeOpenTurnWait = std::chrono::milliseconds(250);
  gCubeOpenWaiting = [](const std::string& text) {
    gOpenWaitWords.push_back(text);
    if (gOtherWriteEnds && gOtherWriter) gOtherWriter->release();
  };
  for (const OpenWaitCase& c : kOpenWaits) {
    SCOPED_TRACE(c.name);
    const std::string path = openFreshCube("waited.CUBE");
    forgetOpenCube();
    WriteTurn other;
    ASSERT_EQ(other.tryTake(path), WriteTurn::Taken::Held);
    gOtherWriter = &other;
    gOtherWriteEnds = c.writeEnds;
    gOpenWaitWords.clear();
    if (c.halfWritten) std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    std::string message;
    EXPECT_EQ(load(path, message), c.status) << message;
    EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription;
    ASSERT_GE(gOpenWaitWords.size(), 2u);
    EXPECT_EQ(gOpenWaitWords.front(), " Another program is writing the cube \"waited.CUBE\": waiting until it has finished");
    EXPECT_EQ(gOpenWaitWords.back(), "") << "the words stayed after the wait";
    EXPECT_EQ(message == " The cube \"waited.CUBE\" is being written by another program, for longer than this one "
                         "waits: it was not opened",
              c.namesTheWrite)
        << message;
    gErrorOccurred = 0;
    gOtherWriter = nullptr;
    other.release();
    forgetOpenCube();
  }
  gCubeOpenWaiting = nullptr;
  gCubeOpenTurnWait = wait;
}

// A cube put in place by a write that takes no writers' turn (the cube building tool's, the build of
// a new cube over an old one): an open of the cube in the moment its new file has a hidden name
// beside it, just before the rename, takes that file for no leftover, and the write ends with the
// new cube in place.
TEST_F(CubeLoadingTest, AnOpenWhileAWriteWithoutTheTurnPutsItsNewCubeInPlaceLeavesItsNewFile) {
  {
    const std::string probe = folder + "attributes";
    std::ofstream(probe) << "x";
    if (::setxattr(probe.c_str(), "user.morvane.probe", "1", 1, 0) != 0) GTEST_SKIP() << "no user attributes here";
  }
  for (const bool namedFromTheStart : {false, true}) {
    SCOPED_TRACE(namedFromTheStart ? "a file system without unnamed files" : "an unnamed new file");
    const std::string path = openFreshCube("tool.CUBE");
    gCube.MeasureNames(1) = "built anew";
    RecordWriter w;
    writeCubeRecord(w, gCube);
    const std::vector<uint8_t> built = w.takeBytes();
    forgetOpenCube();
    SaveOptions options;
    options.namedTemporary = namedFromTheStart;
    bool opened = false;
    options.temporaryNamed = [&] {
      ASSERT_FALSE(hiddenNewFileBeside(path).empty());
      RecordFile file;
      CubeHeaderRecord header;
      int16_t status = 0;
      std::string message;
      m007OpenCubeFile(path, file, header, status, message);
      opened = status == 0;
      EXPECT_FALSE(hiddenNewFileBeside(path).empty()) << "the open removed the new file of a write going on";
    };
    EXPECT_NO_THROW(saveFileAtomic(path, built, options));
    EXPECT_TRUE(opened);
    EXPECT_EQ(bytesOf(path) == built, true) << "the new cube is not in place";
    EXPECT_EQ(hiddenNewFileBeside(path), "");
    // Once in place, the cube is no one's write: the next writer takes its turn at once.
    WriteTurn turn;
    EXPECT_EQ(turn.tryTake(path), WriteTurn::Taken::Held);
  }
}

// An open that waited its whole time for another program's write finds that write still going on:
// the new file beside the cube is that write's, not a leftover, and stays; an open with no write
// going on removes the same file.
TEST_F(CubeLoadingTest, AnOpenBesideAWriteGoingOnLeavesItsNewFile) {
  {
    const std::string probe = folder + "attributes";
    std::ofstream(probe) << "x";
    if (::setxattr(probe.c_str(), "user.morvane.probe", "1", 1, 0) != 0) GTEST_SKIP() << "no user attributes here";
  }
  const std::string path = openFreshCube("going.CUBE");
  const std::string left = leftByAKillBeforeTheRename(path);
  forgetOpenCube();
  gWholeCubeSaveOptions = SaveOptions{};
  ASSERT_FALSE(left.empty());
  for (const bool writerAtWork : {true, false}) {
    SCOPED_TRACE(writerAtWork ? "a write going on" : "no write going on");
    RecordFile file;
    CubeHeaderRecord header;
    int16_t status = 0;
    std::string message;
    m007OpenCubeFile(path, file, header, status, message, writerAtWork);
    EXPECT_EQ(status, 0) << message;
    EXPECT_EQ(std::filesystem::exists(left), writerAtWork);
  }
  if (gHeldNewFile >= 0) ::close(gHeldNewFile);
  gHeldNewFile = -1;
}

}  // namespace
