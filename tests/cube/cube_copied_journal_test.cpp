// A cube cut off in an in-place write keeps its journal wherever the folder goes: a copy, another
// file system, a backup restored, a file copied over itself all give the cube another inode, and
// the journal, which fits the cube's bytes, still puts it right. A journal left under the private
// name of its removal by a kill is settled at the next open. And a store never makes a second
// cube unasked where the open one was moved away or deleted, nor writes over another file put in
// its place, found at its start or just before its whole write's new file takes the cube's name.

#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>

#include "cube/cube_saving.h"
#include "cube/open_cube.h"
#include "platform/runtime/errors.h"
#include "subsets/subset_import.h"

#include "../records/journal_crafting.h"
#include "cube_loading_support.h"
#include "cube_on_disk.h"
#include "in_place_kill.h"
#include "../support/test_bytes.h"

namespace {

// The change of one click that keeps every length: a measure renamed to a name as long.
void renameFirstMeasureAsLong() {
  gCube.MeasureNames(1)[0] = gCube.MeasureNames(1)[0] == 'Q' ? 'R' : 'Q';
  saveCubeParts({CubePart::MeasureNames});
}

// Runs a shell command of the test's own (a copy as a user makes it); false where it failed.
bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// The files beside `cube` that a journal's removal leaves when it is cut off.
std::vector<std::string> leftoversBeside(const std::string& cube) {
  const std::filesystem::path path(cube);
  const std::string prefix = "." + path.filename().string() + "-journal.gone.";
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path().string());
  return found;
}

// ---- the copied-journal table ----

// Carries the folder `from` (the cut-off cube and its journal in it) as a user or a tool does,
// and answers the cube's path afterwards; "" where this machine cannot (no second file system).
struct CarryCase {
  const char* name;
  std::string (*carry)(const std::filesystem::path& from, const std::filesystem::path& scratch);
};

const CarryCase kCarries[] = {
    {"left where it was",
     [](const std::filesystem::path& from, const std::filesystem::path&) { return (from / "cut.CUBE").string(); }},
    {"the folder copied with cp -a",
     [](const std::filesystem::path& from, const std::filesystem::path& scratch) {
       const std::filesystem::path to = scratch / "copied";
       return run("cp -a " + quoted(from) + " " + quoted(to)) ? (to / "cut.CUBE").string() : std::string("cp failed");
     }},
    {"the folder copied with cp -a to another file system (tmpfs)",
     [](const std::filesystem::path& from, const std::filesystem::path& scratch) {
       struct stat here {}, shm {};
       if (::stat(scratch.c_str(), &here) != 0 || ::stat("/dev/shm", &shm) != 0 || here.st_dev == shm.st_dev)
         return std::string();
       const std::filesystem::path to = std::filesystem::path("/dev/shm") / ("morvane-copied-" + std::to_string(::getpid()));
       std::filesystem::remove_all(to);
       return run("cp -a " + quoted(from) + " " + quoted(to)) ? (to / "cut.CUBE").string() : std::string("cp failed");
     }},
    {"the cube copied over itself through a copy beside it (a sync client's way)",
     [](const std::filesystem::path& from, const std::filesystem::path&) {
       const std::filesystem::path cube = from / "cut.CUBE";
       return run("cp " + quoted(cube) + " " + quoted(from / "cut.tmp") + " && mv " + quoted(from / "cut.tmp") + " " +
                  quoted(cube))
                  ? cube.string()
                  : std::string("cp failed");
     }},
    {"the cube copied over itself by cp (the same file written again)",
     [](const std::filesystem::path& from, const std::filesystem::path& scratch) {
       const std::filesystem::path cube = from / "cut.CUBE";
       return run("cp " + quoted(cube) + " " + quoted(scratch / "cut.kept") + " && cp " + quoted(scratch / "cut.kept") +
                  " " + quoted(cube))
                  ? cube.string()
                  : std::string("cp failed");
     }},
    {"the folder restored from a tar backup",
     [](const std::filesystem::path& from, const std::filesystem::path& scratch) {
       const std::filesystem::path tar = scratch / "backup.tar";
       const bool made = run("tar -C " + quoted(from.parent_path()) + " -cf " + quoted(tar) + " " +
                             quoted(from.filename()));
       std::filesystem::remove_all(from);
       return made && run("tar -C " + quoted(from.parent_path()) + " -xf " + quoted(tar)) ? (from / "cut.CUBE").string()
                                                                                          : std::string("tar failed");
     }},
};

struct CutCase {
  const char* name;
  void (*click)();
  SaveOptions::InPlaceStep step;
  int count;
  // The kill came once every new byte was in the cube: the journal is removed unapplied and the
  // cube keeps the change. Else the cube opens as it was before the change, and says so.
  bool reachedWhole;
};

const CutCase kCuts[] = {
    {"killed with its journal made", &renameMeasureLonger, SaveOptions::InPlaceStep::JournalMade, 1, false},
    {"killed inside its write (the cube torn)", &renameMeasureLonger, SaveOptions::InPlaceStep::BlockWritten, 2, false},
    {"killed with the cube written and synced", &renameMeasureLonger, SaveOptions::InPlaceStep::FileSynced, 1, true},
    {"a rename of the same length, killed after its one block", &renameFirstMeasureAsLong,
     SaveOptions::InPlaceStep::BlockWritten, 1, true},
};

TEST_F(CubeLoadingTest, ACutOffCubeCopiedWithItsJournalOpensAsItWasBeforeTheChange) {
  InPlaceOptionsGuard guard;
  for (const CarryCase& carry : kCarries) {
    for (const CutCase& cut : kCuts) {
      SCOPED_TRACE(std::string(carry.name) + "; " + cut.name);
      std::filesystem::remove_all(root);
      std::filesystem::create_directories(root / "data");
      std::filesystem::create_directories(root / "cube");
      const std::string original = writeCube("cube/cut.CUBE");
      std::string message;
      ASSERT_EQ(load(original, message), 0) << message;
      const std::vector<uint8_t> before = bytesOf(original);
      clickInAChildKilledAt(cut.click, cut.step, cut.count);
      forgetOpenCube();
      ASSERT_TRUE(std::filesystem::exists(journalPathOf(original)));
      const std::vector<uint8_t> afterKill = bytesOf(original);

      const std::string path = carry.carry(root / "cube", root);
      if (path.empty()) {
        std::cout << "  (" << carry.name << ": no second file system here)\n";
        break;
      }
      ASSERT_TRUE(std::filesystem::exists(journalPathOf(path))) << path;
      message.clear();
      const int16_t status = load(path, message);
      ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
      ASSERT_EQ(status, 0) << message;
      if (cut.reachedWhole) {
        EXPECT_NE(message, restoredCubeNotice()) << "the open blames a cut-off change that was whole";
        EXPECT_EQ(bytesOf(path) == afterKill, true) << "a change that reached the cube whole was undone";
      } else {
        EXPECT_EQ(message, restoredCubeNotice()) << "the open does not say what it did";
        EXPECT_EQ(bytesOf(path) == before, true) << "the cube is not as it was before the change";
      }
      EXPECT_FALSE(std::filesystem::exists(journalPathOf(path))) << "the journal stays after it was settled";
      EXPECT_TRUE(leftoversBeside(path).empty());
      forgetOpenCube();
      if (!path.starts_with(root.string())) std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    }
  }
}

// A journal of a cube that another program has since written whole (another inode): one whose old
// bytes the cube holds stands for a change cut off before it touched the cube, which the open says
// without writing a byte; one whose new bytes it holds had its change reach the cube, and is
// removed without undoing it; one that fits nowhere in it can undo nothing, and is removed, and
// said.
struct WrittenAnewCase {
  const char* name;
  void (*theirChange)();
  enum Found { OldBytes, NewBytes, Neither } found;
};

const WrittenAnewCase kWrittenAnew[] = {
    {"the cube written whole as it was (the journal's old bytes)", [] {}, WrittenAnewCase::OldBytes},
    {"the same change stored whole (the journal's new bytes)",
     [] { gCube.MeasureNames(1)[0] = gCube.MeasureNames(1)[0] == 'Q' ? 'R' : 'Q'; }, WrittenAnewCase::NewBytes},
    {"another change stored whole (the journal fits nowhere)",
     [] { gCube.MeasureNames(1)[0] = gCube.MeasureNames(1)[0] == 'Q' ? 'Z' : 'Y'; }, WrittenAnewCase::Neither},
};

TEST_F(CubeLoadingTest, AJournalBesideACubeWrittenAnewUndoesNothingThatIsWhole) {
  InPlaceOptionsGuard guard;
  for (const WrittenAnewCase& c : kWrittenAnew) {
    SCOPED_TRACE(c.name);
    const std::string path = openFreshCube("anew.CUBE");
    clickInAChildKilledAt(&renameFirstMeasureAsLong, SaveOptions::InPlaceStep::JournalMade, 1);
    ASSERT_TRUE(std::filesystem::exists(journalPathOf(path)));
    c.theirChange();
    saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    const std::vector<uint8_t> theirs = bytesOf(path);
    const std::filesystem::file_time_type theirTime = std::filesystem::last_write_time(path);
    forgetOpenCube();
    std::string message;
    ASSERT_EQ(load(path, message), 0) << message;
    EXPECT_FALSE(std::filesystem::exists(journalPathOf(path)));
    EXPECT_EQ(bytesOf(path) == theirs, true) << "the other program's cube was changed";
    EXPECT_EQ(std::filesystem::last_write_time(path) == theirTime, true) << "the open wrote the cube";
    switch (c.found) {
      case WrittenAnewCase::OldBytes:
        EXPECT_EQ(message, restoredCubeNotice());
        break;
      case WrittenAnewCase::NewBytes:
        EXPECT_NE(message, restoredCubeNotice()) << "the open blames a cut-off change that was whole";
        EXPECT_NE(message, replacedJournalNotice(journalPathOf(path)));
        break;
      case WrittenAnewCase::Neither:
        EXPECT_EQ(message, replacedJournalNotice(journalPathOf(path)));
        break;
    }
    forgetOpenCube();
  }
}

// A journal brought back beside the cube after its write was stored (a backup taken during the
// write, restored with "copy missing files", `cp -an`, `rsync --ignore-existing`, a sync client):
// where the cube holds its new bytes, in place or after a whole write, the change was stored and
// stays; the journal is removed, and the open says nothing of a cut-off change. Where the cube was
// written in place since, the journal fits it nowhere: it is left alone, and named.
struct BroughtBackCase {
  const char* name;
  void (*afterTheStore)();  // what the cube went through before the journal came back
  bool journalStays;
};

const BroughtBackCase kBroughtBack[] = {
    {"the cube as the in-place write left it", [] {}, false},
    {"the cube written whole since, the change in it",
     [] {
       gCube.Header.SampleChoice = int16_t(gCube.Header.SampleChoice == 2 ? 3 : 2);
       saveWholeCube();
     },
     false},
    {"the same measure renamed again in place since", [] { renameFirstMeasureAsLong(); }, true},
};

TEST_F(CubeLoadingTest, AJournalBroughtBackBesideANewerCubeUndoesNothing) {
  InPlaceOptionsGuard guard;
  for (const BroughtBackCase& c : kBroughtBack) {
    SCOPED_TRACE(c.name);
    const std::string path = openFreshCube("back.CUBE");
    const std::string backup = folder + "journal.backup";
    gCubeInPlaceSaveOptions.inPlaceStep = [&](SaveOptions::InPlaceStep step) {
      if (step == SaveOptions::InPlaceStep::JournalMade)
        std::filesystem::copy_file(journalPathOf(path), backup, std::filesystem::copy_options::overwrite_existing);
    };
    renameFirstMeasureAsLong();
    gCubeInPlaceSaveOptions = SaveOptions{};
    ASSERT_TRUE(std::filesystem::exists(backup));
    ASSERT_FALSE(std::filesystem::exists(journalPathOf(path)));
    const std::string stored = gCube.MeasureNames(1);
    c.afterTheStore();
    const CubeRecord held = gCube;
    const std::vector<uint8_t> cube = bytesOf(path);
    forgetOpenCube();
    // "Copy missing files": the journal comes back, the newer cube stays.
    std::filesystem::copy_file(backup, journalPathOf(path), std::filesystem::copy_options::skip_existing);

    std::string message;
    ASSERT_EQ(load(path, message), 0) << message;
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
    EXPECT_EQ(bytesOf(path) == cube, true) << "the journal brought back changed the cube";
    EXPECT_TRUE(gCube == held) << "the cube opened is not the one stored";
    EXPECT_NE(message, restoredCubeNotice()) << "the open blames a cut-off change";
    EXPECT_EQ(std::filesystem::exists(journalPathOf(path)), c.journalStays);
    if (c.journalStays) {
      EXPECT_EQ(message, leftJournalNotice(journalPathOf(path)));
    } else {
      EXPECT_EQ(gCube.MeasureNames(1), stored) << "the rename reported as stored was undone";
    }
    EXPECT_TRUE(leftoversBeside(path).empty());
    forgetOpenCube();
  }
}

// ---- a journal left under the private name of its removal ----

// What a kill between a journal's move to its private name and its unlink leaves, in each state
// the cube can be in then, and what else may stand under such a name.
struct LeftoverCase {
  const char* name;
  // Makes the leftover beside the open cube `path` and answers its name; the cube is closed after.
  std::string (*make)(const std::string& path);
  enum Cube { Before, After } cube;  // what the cube must hold after the next open
  bool removed;                      // the leftover is gone after the next open
  bool restored;                     // the open says that a cut-off change was undone
};

// A private name of the journal of the cube at `path`, as its removal draws one.
std::string leftoverPathOf(const std::string& path) {
  return std::filesystem::path(path).parent_path().string() + "/." + std::filesystem::path(path).filename().string() +
         "-journal.gone.Zz0099";
}

// A cut-off write's journal, moved to the private name as its removal does.
std::string leftoverOfAWriteKilledAt(const std::string& path, SaveOptions::InPlaceStep step, int count) {
  clickInAChildKilledAt(&renameMeasureLonger, step, count);
  const std::string leftover = leftoverPathOf(path);
  std::filesystem::rename(journalPathOf(path), leftover);
  return leftover;
}

// A complete journal of the cube `name`, of the length of the file at `path`, whose one place holds
// bytes the cube has nowhere, under the private name beside `path`.
std::string craftedLeftover(const std::string& path, const std::string& name) {
  const std::string leftover = leftoverPathOf(path);
  const uint64_t size = std::filesystem::file_size(path);
  const std::vector<uint8_t> written = {'y', 'y', 'y', 'y'};
  writeFile(leftover, craftedJournal(name, size, size, {{0, {'z', 'z', 'z', 'z'}, 4, pieceDigests(0, written)}}));
  return leftover;
}

const LeftoverCase kLeftovers[] = {
    {"a finished write's journal (the cube written and synced)",
     [](const std::string& path) { return leftoverOfAWriteKilledAt(path, SaveOptions::InPlaceStep::FileSynced, 1); },
     LeftoverCase::After, true, false},
    {"a journal whose write never touched the cube (or whose old bytes went back)",
     [](const std::string& path) { return leftoverOfAWriteKilledAt(path, SaveOptions::InPlaceStep::JournalMade, 1); },
     LeftoverCase::Before, true, false},
    {"a journal of a write cut off in the middle (the cube torn)",
     [](const std::string& path) { return leftoverOfAWriteKilledAt(path, SaveOptions::InPlaceStep::BlockWritten, 2); },
     LeftoverCase::Before, true, true},
    {"an unfinished journal of ours",
     [](const std::string& path) {
       const std::string leftover = leftoverOfAWriteKilledAt(path, SaveOptions::InPlaceStep::JournalMade, 1);
       std::filesystem::resize_file(leftover, std::filesystem::file_size(leftover) / 2);
       return leftover;
     },
     LeftoverCase::Before, true, false},
    {"a file of the user's under such a name",
     [](const std::string& path) {
       const std::string leftover = leftoverPathOf(path);
       writeFile(leftover, {'m', 'y', ' ', 'n', 'o', 't', 'e', 's'});
       return leftover;
     },
     LeftoverCase::Before, false, false},
    {"a journal of another cube", [](const std::string& path) { return craftedLeftover(path, "another.CUBE"); },
     LeftoverCase::Before, false, false},
    {"an unfinished journal of another cube",
     [](const std::string& path) {
       const std::string leftover = craftedLeftover(path, "another.CUBE");
       std::filesystem::resize_file(leftover, std::filesystem::file_size(leftover) - 5);
       return leftover;
     },
     LeftoverCase::Before, false, false},
    {"an unfinished journal of another cube, cut inside its name",
     [](const std::string& path) {
       const std::string leftover = craftedLeftover(path, "another.CUBE");
       std::filesystem::resize_file(leftover, 8 + 8 + 3);
       return leftover;
     },
     LeftoverCase::Before, false, false},
    {"a journal of this cube that fits it nowhere",
     [](const std::string& path) { return craftedLeftover(path, "left.CUBE"); }, LeftoverCase::Before, false, false},
    // The old bytes that went back are what the open says, though the file under the journal's own
    // name, another cube's, is left alone.
    {"a torn write's journal beside another cube's under the journal's own name",
     [](const std::string& path) {
       const std::string leftover = leftoverOfAWriteKilledAt(path, SaveOptions::InPlaceStep::BlockWritten, 2);
       const uint64_t size = std::filesystem::file_size(path);
       const std::vector<uint8_t> written = {'y', 'y', 'y', 'y'};
       writeFile(journalPathOf(path),
                 craftedJournal("another.CUBE", size, size, {{0, {'z', 'z', 'z', 'z'}, 4, pieceDigests(0, written)}}));
       return leftover;
     },
     LeftoverCase::Before, true, true},
};

TEST_F(CubeLoadingTest, AJournalLeftUnderItsPrivateNameIsSettledAtTheNextOpen) {
  InPlaceOptionsGuard guard;
  for (const LeftoverCase& c : kLeftovers) {
    SCOPED_TRACE(c.name);
    const std::string path = openFreshCube("left.CUBE");
    const std::vector<uint8_t> before = bytesOf(path);
    const std::string leftover = c.make(path);
    forgetOpenCube();
    const bool ownNameHeld = std::filesystem::exists(journalPathOf(path));  // another cube's, left alone
    const std::string leftoverBytes = [&] {
      std::ifstream in(leftover, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    }();

    std::string message;
    ASSERT_EQ(load(path, message), 0) << message;
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
    EXPECT_EQ(std::filesystem::exists(leftover), !c.removed);
    EXPECT_EQ(std::filesystem::exists(journalPathOf(path)), ownNameHeld) << "the file under the journal's own name";
    if (c.cube == LeftoverCase::Before) {
      EXPECT_EQ(bytesOf(path) == before, true) << "the cube is not as it was before the change";
    } else {
      EXPECT_EQ(bytesOf(path) == before, false) << "a finished change was undone";
      EXPECT_EQ(gCube.MeasureNames(1).ends_with(" with a longer name"), true);
    }
    if (c.restored) {
      EXPECT_EQ(message, restoredCubeNotice());
    } else if (!c.removed) {
      EXPECT_EQ(message, leftJournalNotice(leftover)) << "the file left alone is not named";
      std::ifstream in(leftover, std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), leftoverBytes) << "the file left alone was changed";
    } else {
      // Nothing to tell: the open's message is none of the notices.
      EXPECT_NE(message, restoredCubeNotice());
      EXPECT_NE(message, leftJournalNotice(leftover));
    }
    forgetOpenCube();
    std::filesystem::remove(journalPathOf(path));
  }
}

// Another process swaps files in the folder (a sync client, a second tool) while an open settles a
// leftover: between the leftover's check and its removal, a file of the user's takes its name,
// exchanged with it or moved over it. The removal takes only the file it checked: the user's file
// is still there afterwards, under its own name or the leftover's, and the cube opens as the
// leftover's kind asks.
struct LeftoverSwapCase {
  const char* name;
  bool exchange;  // exchanged with the leftover (both names stay), else moved over it
};

const LeftoverSwapCase kLeftoverSwaps[] = {
    {"the user's file exchanged with the leftover", true},
    {"the user's file moved over the leftover", false},
};

std::string gSwapAt;       // the leftover whose removal the hook waits for
std::string gUsersFile;    // what it swaps in
const LeftoverSwapCase* gLeftoverSwap = nullptr;

void swapInAtTheLeftover(const std::string& name) {
  if (!gLeftoverSwap || name != gSwapAt) return;
  const bool exchange = gLeftoverSwap->exchange;
  gLeftoverSwap = nullptr;
  if (exchange) {
    ASSERT_EQ(::renameat2(AT_FDCWD, gUsersFile.c_str(), AT_FDCWD, name.c_str(), RENAME_EXCHANGE), 0);
  } else {
    ASSERT_EQ(::rename(gUsersFile.c_str(), name.c_str()), 0);
  }
}

TEST_F(CubeLoadingTest, ALeftoverIsRemovedOnlyAsTheFileItChecked) {
  InPlaceOptionsGuard guard;
  setJournalRemovalHook(&swapInAtTheLeftover);
  const std::string notes = "my notes on this cube\n";
  for (const LeftoverCase& c : kLeftovers) {
    if (!c.removed) continue;
    for (const LeftoverSwapCase& swap : kLeftoverSwaps) {
      SCOPED_TRACE(std::string(c.name) + "; " + swap.name);
      const std::string path = openFreshCube("left.CUBE");
      const std::vector<uint8_t> before = bytesOf(path);
      gSwapAt = c.make(path);
      forgetOpenCube();
      std::filesystem::remove(journalPathOf(path));  // another cube's, of the last row: not this race's
      gUsersFile = folder + "notes.txt";
      std::ofstream(gUsersFile, std::ios::trunc) << notes;
      gLeftoverSwap = &swap;
      std::string message;
      ASSERT_EQ(load(path, message), 0) << message;
      ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
      EXPECT_EQ(gLeftoverSwap, nullptr) << "the leftover's removal was never reached";
      gLeftoverSwap = nullptr;
      const auto holdsNotes = [&](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return in && std::string(std::istreambuf_iterator<char>(in), {}) == notes;
      };
      EXPECT_TRUE(holdsNotes(gUsersFile) || holdsNotes(gSwapAt)) << "the user's file was removed";
      EXPECT_EQ(bytesOf(path) == before, c.cube == LeftoverCase::Before);
      forgetOpenCube();
      std::filesystem::remove(gUsersFile);
      for (const std::string& left : leftoversBeside(path)) std::filesystem::remove(left);
    }
  }
  setJournalRemovalHook(nullptr);
}

// A large file under a leftover's name that is no journal of this cube is told by its first bytes,
// however large: an open reads the mark and the name it holds, never the rest, and leaves it
// alone, named. Twenty such files cost a start no more than twenty small ones.
uint64_t gLeftoverBytesRead = 0;

struct LargeLeftoverCase {
  const char* name;
  std::vector<uint8_t> (*bytes)();
};

constexpr uint64_t kLargeLeftoverBytes = uint64_t(8) << 20;

// A finished journal of another cube of 9 MB, whose one place holds 8 MB.
std::vector<uint8_t> largeJournalOfAnotherCube() {
  const std::vector<uint8_t> old(size_t(kLargeLeftoverBytes), 'z'), written(size_t(kLargeLeftoverBytes), 'y');
  return craftedJournal("another.CUBE", kLargeLeftoverBytes + (1 << 20), kLargeLeftoverBytes + (1 << 20),
                        {{0, old, kLargeLeftoverBytes, pieceDigests(0, written)}});
}

const LargeLeftoverCase kLargeLeftovers[] = {
    {"a large file of the user's", [] { return std::vector<uint8_t>(size_t(kLargeLeftoverBytes), 'u'); }},
    {"a large finished journal of another cube", &largeJournalOfAnotherCube},
    {"a large unfinished journal of another cube",
     [] {
       std::vector<uint8_t> bytes = largeJournalOfAnotherCube();
       bytes.resize(bytes.size() / 2);
       return bytes;
     }},
};

TEST_F(CubeLoadingTest, ALargeLeftoverIsJudgedByItsFirstBytes) {
  setJournalReadNote([](const std::string&, uint64_t bytes) { gLeftoverBytesRead += bytes; });
  for (const LargeLeftoverCase& c : kLargeLeftovers) {
    SCOPED_TRACE(c.name);
    const std::string path = openFreshCube("large.CUBE");
    forgetOpenCube();
    const std::string leftover = leftoverPathOf(path);
    writeFile(leftover, c.bytes());
    ASSERT_GE(std::filesystem::file_size(leftover), kLargeLeftoverBytes / 2);
    gLeftoverBytesRead = 0;
    std::string message;
    ASSERT_EQ(load(path, message), 0) << message;
    EXPECT_EQ(message, leftJournalNotice(leftover));
    EXPECT_TRUE(std::filesystem::exists(leftover));
    EXPECT_LE(gLeftoverBytesRead, uint64_t(64) << 10) << "the leftover was read further than its name";
    // A store's check of the cube settles the leftovers again: as little is read.
    gLeftoverBytesRead = 0;
    gCube.MeasureNames(1) = "Renamed";
    saveCubeParts({CubePart::MeasureNames});
    EXPECT_LE(gLeftoverBytesRead, uint64_t(64) << 10) << "a store read the leftover further than its name";
    forgetOpenCube();
  }
  setJournalReadNote(nullptr);
}

// The other cube of a subset import is put right as its own open would: a torn cube whose journal
// a kill left under the private name is read as it was before the change.
TEST_F(CubeLoadingTest, TheOtherCubeOfAnImportIsPutRightFromALeftoverJournal) {
  InPlaceOptionsGuard guard;
  const std::string path = openFreshCube("other.CUBE");
  const std::vector<uint8_t> before = bytesOf(path);
  const std::string leftover = leftoverOfAWriteKilledAt(path, SaveOptions::InPlaceStep::BlockWritten, 2);
  forgetOpenCube();
  RecordFile file;
  CubeHeaderRecord header;
  int16_t status = 99;
  std::string message;
  m048OpenCubeFile(path, file, header, status, message);
  EXPECT_EQ(status, 0) << message;
  EXPECT_NE(message.find("cut off"), std::string::npos) << message;
  EXPECT_FALSE(std::filesystem::exists(leftover));
  EXPECT_EQ(bytesOf(path) == before, true) << "the other cube is not as it was before the change";
}

// Chosen through a link, the other cube is the file the link leads to: its journal, beside that
// file, puts it right, and the notice names the link.
TEST_F(CubeLoadingTest, TheOtherCubeOfAnImportChosenThroughALinkIsPutRightFromItsJournal) {
  InPlaceOptionsGuard guard;
  const std::string path = openFreshCube("other.CUBE");
  const std::vector<uint8_t> before = bytesOf(path);
  clickInAChildKilledAt(&renameMeasureLonger, SaveOptions::InPlaceStep::BlockWritten, 2);
  forgetOpenCube();
  ASSERT_TRUE(std::filesystem::exists(journalPathOf(path)));
  const std::string link = folder + "data/latest.CUBE";
  std::filesystem::create_symlink("../other.CUBE", link);
  gOtherCubeFolder = folder + "data/";
  gOtherCubePath = link;
  int16_t status = 99;
  std::string message;
  m048LoadCube(status, message);
  EXPECT_EQ(status, 0) << message;
  EXPECT_EQ(message.rfind(" \"latest.CUBE\" has been read: its last change had been cut off", 0), 0u) << message;
  EXPECT_EQ(gOtherCubeOpenPath, std::filesystem::canonical(path).string());
  EXPECT_FALSE(std::filesystem::exists(journalPathOf(path)));
  EXPECT_EQ(bytesOf(path) == before, true) << "the other cube is not as it was before the change";
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  otherCubeFile().close();
  gOtherCubePath.clear();
  gOtherCubeOpenPath.clear();
}

// A journal under the private name whose write another process is still making (its lock held)
// is that process's: the open leaves it, and says nothing of it.
TEST_F(CubeLoadingTest, AJournalLeftUnderItsPrivateNameWhoseWriteGoesOnIsLeftToIt) {
  InPlaceOptionsGuard guard;
  const std::string path = openFreshCube("busy.CUBE");
  const std::string leftover = leftoverOfAWriteKilledAt(path, SaveOptions::InPlaceStep::BlockWritten, 2);
  forgetOpenCube();
  const int held = ::open(leftover.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  std::string message;
  load(path, message);
  gErrorOccurred = 0;  // the torn cube may not open while its journal is held
  EXPECT_TRUE(std::filesystem::exists(leftover));
  EXPECT_NE(message, leftJournalNotice(leftover));
  forgetOpenCube();
  ::close(held);
  // Once that process has ended, the next open puts the torn cube right.
  message.clear();
  ASSERT_EQ(load(path, message), 0) << message;
  EXPECT_EQ(message, restoredCubeNotice());
  EXPECT_FALSE(std::filesystem::exists(leftover));
}

// ---- a store after the open cube was moved away or deleted ----

// Every way a setting reaches the open cube, each with a change of the user's to store.
struct StorePathCase {
  const char* name;
  void (*change)();
  void (*store)();
};

void setSampleChoice4() { gCube.Header.SampleChoice = 4; }

const StorePathCase kStorePaths[] = {
    {"a measure renamed (W8)", [] { gCube.MeasureNames(1) = "Renamed"; },
     [] { saveCubeParts({CubePart::MeasureNames}); }},
    {"a header setting", &setSampleChoice4, [] { saveCubeHeader(); }},
    {"the measure flags", [] { gCube.MeasureJitter(1) = 1; }, [] { saveMeasureFlags(); }},
    {"the separations", &setSampleChoice4, [] { saveSeparations(); }},
    {"the active records per value", &setSampleChoice4, [] { saveDimenActiveRecordCounts(); }},
    {"a whole write (a subset or measure added)", &setSampleChoice4, [] { saveWholeCube(); }},
    {"a whole write showing its progress", &setSampleChoice4,
     [] { saveWholeCubeShowingProgress([](uint64_t, uint64_t) {}); }},
};

// What another program did to the open cube's file.
enum class Gone { MovedAway, MovedAwayAfterAWholeWrite, RenamedInItsFolder, Deleted, WrittenAnewAndRenamed };

struct GoneCase {
  const char* name;
  Gone gone;
  CubeWhereabouts::Known known;  // what the question is told
  bool nowAtTheNewPlace;         // and the new place with it
};

const GoneCase kGone[] = {
    {"moved out of its folder by another program", Gone::MovedAway, CubeWhereabouts::Known::MovedTo, true},
    {"moved out of its folder by another program after this one wrote it whole", Gone::MovedAwayAfterAWholeWrite,
     CubeWhereabouts::Known::MovedTo, true},
    {"renamed in its folder by another program", Gone::RenamedInItsFolder, CubeWhereabouts::Known::MovedTo, true},
    {"deleted by another program", Gone::Deleted, CubeWhereabouts::Known::Deleted, false},
    {"written anew by another program, then renamed", Gone::WrittenAnewAndRenamed,
     CubeWhereabouts::Known::SameCubeAt, true},
};

struct AskedStore {
  int asked = 0;
  std::string path;
  CubeWhereabouts where;
  bool answer = false;
};
AskedStore gAskedStore;

bool recordMovedAwayQuestion(const std::string& path, const CubeWhereabouts& where) {
  ++gAskedStore.asked;
  gAskedStore.path = path;
  gAskedStore.where = where;
  return gAskedStore.answer;
}

// Takes the cube away from `path` as `gone` says; where it lies afterwards ("" nowhere).
std::string takeAway(const std::string& path, Gone gone, const std::string& folder) {
  const std::string renamed = folder + "renamed.CUBE";
  const std::string away = folder + "elsewhere/moved.CUBE";
  switch (gone) {
    case Gone::MovedAwayAfterAWholeWrite:
      // The file this program holds is then the new one the whole write made.
      gCube.MeasureDescriptions(1) = "written whole";
      saveWholeCube();
      [[fallthrough]];
    case Gone::MovedAway:
      std::filesystem::create_directories(folder + "elsewhere");
      std::filesystem::rename(path, away);
      return away;
    case Gone::RenamedInItsFolder:
      std::filesystem::rename(path, renamed);
      return renamed;
    case Gone::Deleted:
      std::filesystem::remove(path);
      return "";
    case Gone::WrittenAnewAndRenamed: {
      // A whole write of the other program puts a new file under the name; then it is renamed.
      CubeRecord theirs = readCubeOnDisk(path);
      theirs.MeasureUnits(1) = "by the other program";
      RecordFile file = RecordFile::open(path, RecordFile::Access::ReadWrite);
      writeWholeCube(file, theirs);
      std::filesystem::rename(path, renamed);
      return renamed;
    }
  }
  return "";
}

TEST_F(CubeLoadingTest, AStoreOfAChangeAfterTheCubeWentAwayAsksAndNoKeepsNothingOfTheChangeForLater) {
  gAskStoreMovedAwayCube = &recordMovedAwayQuestion;
  for (const StorePathCase& s : kStorePaths) {
    for (const GoneCase& g : kGone) {
      for (const bool yes : {false, true}) {
        SCOPED_TRACE(std::string(s.name) + "; " + g.name + (yes ? "; Yes" : "; No"));
        const std::string path = openFreshCube("away.CUBE");
        const std::vector<uint8_t> before = bytesOf(path);
        const std::string nowAt = takeAway(path, g.gone, folder);
        const std::vector<uint8_t> atTheNewPlace = nowAt.empty() ? std::vector<uint8_t>() : bytesOf(nowAt);
        gAskedStore = {};
        gAskedStore.answer = yes;
        s.change();
        bool notStored = false;
        try {
          s.store();
        } catch (const CubeTakenFromFile&) {
          notStored = true;
        }
        EXPECT_EQ(gAskedStore.asked, 1) << "the user was not asked once";
        EXPECT_EQ(gAskedStore.path, path);
        EXPECT_EQ(int(gAskedStore.where.known), int(g.known)) << gAskedStore.where.nowAt;
        EXPECT_EQ(gAskedStore.where.nowAt,
                  g.nowAtTheNewPlace ? std::filesystem::canonical(nowAt).string() : std::string())
            << "the question does not say where the cube is now";
        if (!nowAt.empty()) {
          EXPECT_EQ(bytesOf(nowAt) == atTheNewPlace, true) << "the cube at its new place was changed";
        }
        EXPECT_EQ(std::filesystem::exists(path), yes) << "a cube at the old place or none, against the answer";
        EXPECT_EQ(notStored, !yes);
        if (yes && std::filesystem::exists(path)) {
          EXPECT_TRUE(readCubeOnDisk(path) == gCube) << "the new cube is not the one in memory";
        }
        if (!yes) {
          EXPECT_FALSE(openCubeFile().isOpen()) << "the cube with the refused change stayed open";
          // A cube at the old place again (the user moved it back, or a copy), and more stores:
          // the refused change is never written.
          if (nowAt.empty()) {
            std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(before.data()),
                                                        std::streamsize(before.size()));
          } else {
            std::filesystem::rename(nowAt, path);
          }
          const std::vector<uint8_t> back = bytesOf(path);
          gAskedStore.asked = 0;
          EXPECT_NO_THROW(s.store());
          gCube.MeasureDescriptions(1) = "later";
          EXPECT_NO_THROW(saveCubeParts({CubePart::MeasureDescriptions}));
          EXPECT_EQ(gAskedStore.asked, 0);
          EXPECT_EQ(bytesOf(path) == back, true) << "a store after the No wrote the cube";
        }
        forgetOpenCube();
        for (const char* leftover : {"away.CUBE", "renamed.CUBE", "elsewhere/moved.CUBE"})
          std::filesystem::remove(folder + leftover);
      }
    }
  }
  gAskStoreMovedAwayCube = nullptr;
}

// A cube opened through a link and then renamed by another program: the question names the cube
// the link led to and where it went, and Yes makes the new cube there, where the link leads again.
TEST_F(CubeLoadingTest, AStoreAfterTheCubeBehindALinkWentAwayAsksOfThatCube) {
  gAskStoreMovedAwayCube = &recordMovedAwayQuestion;
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    const std::string path = openFreshCube("away.CUBE");
    forgetOpenCube();
    const std::string link = folder + "data/latest.CUBE";
    std::filesystem::create_symlink("../away.CUBE", link);
    std::string message;
    ASSERT_EQ(load(link, message), 0) << message;
    const std::string nowAt = takeAway(path, Gone::RenamedInItsFolder, folder);
    gAskedStore = {};
    gAskedStore.answer = yes;
    gCube.MeasureNames(1) = "Renamed";
    bool notStored = false;
    try {
      saveCubeParts({CubePart::MeasureNames});
    } catch (const CubeTakenFromFile&) {
      notStored = true;
    }
    EXPECT_EQ(gAskedStore.asked, 1);
    EXPECT_EQ(gAskedStore.path, std::filesystem::weakly_canonical(path).string());
    EXPECT_EQ(int(gAskedStore.where.known), int(CubeWhereabouts::Known::MovedTo));
    EXPECT_EQ(gAskedStore.where.nowAt, std::filesystem::canonical(nowAt).string());
    EXPECT_EQ(notStored, !yes);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::exists(link), yes) << "a cube where the link leads or none, against the answer";
    if (yes) {
      EXPECT_EQ(readCubeOnDisk(link).MeasureNames(1), "Renamed");
    }
    forgetOpenCube();
  }
  gAskStoreMovedAwayCube = nullptr;
}

// A store with nothing the user changed to store (an SV switch, which may keep itself as the
// cube's last SV, a quit) after the cube went away asks nothing and makes no second cube.
TEST_F(CubeLoadingTest, AStoreOfNothingAfterTheCubeWentAwayAsksNothingAndWritesNothing) {
  gAskStoreMovedAwayCube = &recordMovedAwayQuestion;
  for (const StorePathCase& s : kStorePaths) {
    for (const GoneCase& g : kGone) {
      for (const bool lastSV : {false, true}) {
        SCOPED_TRACE(std::string(s.name) + "; " + g.name + (lastSV ? "; another last SV" : ""));
        const std::string path = openFreshCube("away.CUBE");
        const std::string nowAt = takeAway(path, g.gone, folder);
        const std::vector<uint8_t> atTheNewPlace = nowAt.empty() ? std::vector<uint8_t>() : bytesOf(nowAt);
        if (lastSV) {
          gCube.Header.LastSVName = "Brushing";
          gCube.Header.LastSVName.resize(50, ' ');
        }
        gAskedStore = {};
        gAskedStore.answer = true;
        EXPECT_NO_THROW(s.store());
        EXPECT_EQ(gAskedStore.asked, 0);
        EXPECT_FALSE(std::filesystem::exists(path)) << "a second cube was made";
        if (!nowAt.empty()) {
          EXPECT_EQ(bytesOf(nowAt) == atTheNewPlace, true);
        }
        forgetOpenCube();
        for (const char* leftover : {"away.CUBE", "renamed.CUBE", "elsewhere/moved.CUBE"})
          std::filesystem::remove(folder + leftover);
      }
    }
  }
  gAskStoreMovedAwayCube = nullptr;
}

// ---- a whole write whose cube goes away or is replaced while it writes ----

// A whole write runs for seconds on a large cube, serving the events, and another program that
// takes no writers' turn (a file manager, a sync tool, cp and mv) may move the cube away, delete
// it or put another file in its place meanwhile, up to the last moment. Just before its new file
// takes the cube's name the store looks again, and does what it does where it finds that at its
// start: it asks where the cube went (No: no new cube under the old name), and takes a copy put
// there in (merged with this program's change, or asked about): nothing of the copy is lost
// unasked, and the file moved away keeps its bytes. So does an in-place write, before its first
// byte. A copy written into the cube itself (cp over it, rsync --inplace: the same file, of the
// same length here) is caught up to the moment the new file takes the cube's name, and while a
// setting is written in place, before its first byte, between its blocks and after its last, until
// its journal goes: the copy's bytes are never written over unasked, and the cube opens. A few
// bytes written over the cube (dd conv=notrunc) in any of those moments leave a file that no longer
// reads as a cube: the store says so and asks before it writes the cube over it, and No leaves it.
enum class MidWriteFile { None, MeasureRenamed, MeasureDescribed, AnotherCube };
// SyncedOver: put in place as a sync tool does, a new file given the cube's modification time and
// renamed over it. WrittenInKeepingTimes: written into it, its modification time then set back
// (rsync --inplace --times, touch -r): only the change time tells.
enum class MidWriteAct {
  MovedAway, RenamedInItsFolder, Deleted, MovedOver, WrittenIn, Poked, SyncedOver, WrittenInKeepingTimes
};
// Damaged: the other's bytes but where this program's write went on into them (one block of it, or
// the cut of a shorter cube).
enum class MidWriteLeft { Mine, Merged, TheOther, Nothing, Poked, Damaged };
enum class MidWriteRaised { Nothing, NotStored };

struct MidWriteCase {
  const char* name;
  MidWriteAct how;
  MidWriteFile other;
  bool afterTheLook;  // in the moment after the store's last look, else while the write went on
  bool noExchange;    // a file system that cannot exchange two names in one step
  bool answer;        // to the question asked
  int movedAsked;     // questions of a cube gone from its place
  int changedAsked;   // questions of a file another program changed
  const char* questionHas;
  MidWriteRaised raised;
  MidWriteLeft left;
  // A change stored in place, the other program acting once its journal is made, before its first
  // byte; else a whole write, the other acting once its new file is complete.
  bool inPlace = false;
  // In place: the step of the write at which the other program acts (the first block's, in
  // blocks of 64 bytes).
  SaveOptions::InPlaceStep step = SaveOptions::InPlaceStep::JournalMade;
  // A whole write: the other acts in the last moment, the file at the cube's name opened and found
  // as looked at, just before the new file takes the name.
  bool asTheNameIsTaken = false;
  // The change makes the cube shorter (a description shortened), so that its write ends with a cut.
  bool shortens = false;
  // A whole write where the names cannot be exchanged (noExchange): the other acts once the
  // exchange was refused, before the last look that precedes the plain rename.
  bool asTheExchangeIsRefused = false;
};

constexpr const char* kNoCube = "it no longer reads as a cube";
constexpr const char* kDamaged = "damaged by this program's write";

const MidWriteCase kMidWrites[] = {
    {"moved out of its folder, No", MidWriteAct::MovedAway, MidWriteFile::None, false, false, false, 1, 0, "", MidWriteRaised::NotStored,
     MidWriteLeft::Nothing},
    {"moved out of its folder, Yes", MidWriteAct::MovedAway, MidWriteFile::None, false, false, true, 1, 0, "", MidWriteRaised::Nothing,
     MidWriteLeft::Mine},
    {"renamed in its folder, No", MidWriteAct::RenamedInItsFolder, MidWriteFile::None, false, false, false, 1, 0, "",
     MidWriteRaised::NotStored, MidWriteLeft::Nothing},
    {"deleted, No", MidWriteAct::Deleted, MidWriteFile::None, false, false, false, 1, 0, "", MidWriteRaised::NotStored, MidWriteLeft::Nothing},
    {"deleted, Yes", MidWriteAct::Deleted, MidWriteFile::None, false, false, true, 1, 0, "", MidWriteRaised::Nothing, MidWriteLeft::Mine},
    {"moved away in the moment after the last look, No", MidWriteAct::MovedAway, MidWriteFile::None, true, false, false, 1, 0, "",
     MidWriteRaised::NotStored, MidWriteLeft::Nothing},
    {"a copy with another measure name moved over it", MidWriteAct::MovedOver, MidWriteFile::MeasureRenamed, false, false, false,
     0, 0, "", MidWriteRaised::Nothing, MidWriteLeft::Merged},
    {"a copy with another measure name written into it (cp)", MidWriteAct::WrittenIn, MidWriteFile::MeasureRenamed, false, false,
     false, 0, 0, "", MidWriteRaised::Nothing, MidWriteLeft::Merged},
    {"a copy moved over it in the moment after the last look", MidWriteAct::MovedOver, MidWriteFile::MeasureRenamed, true, false,
     false, 0, 0, "", MidWriteRaised::Nothing, MidWriteLeft::Merged},
    {"a copy moved over it in the moment after the last look, names not exchangeable", MidWriteAct::MovedOver,
     MidWriteFile::MeasureRenamed, true, true, false, 0, 0, "", MidWriteRaised::Nothing, MidWriteLeft::Merged},
    {"a copy whose change is this one's field moved over it, No", MidWriteAct::MovedOver, MidWriteFile::MeasureDescribed, false,
     false, false, 0, 1, "the description of measure \"Weight\": \"theirs\" in the file, \"mine\" in this program",
     MidWriteRaised::NotStored, MidWriteLeft::TheOther},
    {"a copy whose change is this one's field moved over it after the last look, No", MidWriteAct::MovedOver,
     MidWriteFile::MeasureDescribed, true, false, false, 0, 1,
     "the description of measure \"Weight\": \"theirs\" in the file, \"mine\" in this program", MidWriteRaised::NotStored,
     MidWriteLeft::TheOther},
    {"another cube built over it, No", MidWriteAct::MovedOver, MidWriteFile::AnotherCube, false, false, false, 0, 1,
     "another cube of 4 records was put in its place", MidWriteRaised::NotStored, MidWriteLeft::TheOther},
    {"in place: moved out of its folder, No", MidWriteAct::MovedAway, MidWriteFile::None, false, false, false, 1, 0, "",
     MidWriteRaised::NotStored, MidWriteLeft::Nothing, true},
    {"in place: a copy with another measure name moved over it", MidWriteAct::MovedOver, MidWriteFile::MeasureRenamed,
     false, false, false, 0, 0, "", MidWriteRaised::Nothing, MidWriteLeft::Merged, true},
    {"in place: a copy with another measure name written into it (cp)", MidWriteAct::WrittenIn,
     MidWriteFile::MeasureRenamed, false, false, false, 0, 0, "", MidWriteRaised::Nothing, MidWriteLeft::Merged, true},
    {"a copy with another measure name written into it (cp) after the last look", MidWriteAct::WrittenIn,
     MidWriteFile::MeasureRenamed, true, false, false, 0, 0, "", MidWriteRaised::Nothing, MidWriteLeft::Merged},
    {"a copy with another measure name written into it (cp) after the last look, names not exchangeable",
     MidWriteAct::WrittenIn, MidWriteFile::MeasureRenamed, true, true, false, 0, 0, "", MidWriteRaised::Nothing,
     MidWriteLeft::Merged},
    {"a copy with another measure name written into it (cp) as the new file takes the name",
     MidWriteAct::WrittenIn, MidWriteFile::MeasureRenamed, false, false, false, 0, 0, "", MidWriteRaised::Nothing,
     MidWriteLeft::Merged, false, SaveOptions::InPlaceStep::JournalMade, true},
    {"a copy with another measure name written into it (cp) as the new file takes the name, names not exchangeable",
     MidWriteAct::WrittenIn, MidWriteFile::MeasureRenamed, false, true, false, 0, 0, "", MidWriteRaised::Nothing,
     MidWriteLeft::Merged, false, SaveOptions::InPlaceStep::JournalMade, true},
    {"another cube written into it (cp) as the new file takes the name, No", MidWriteAct::WrittenIn,
     MidWriteFile::AnotherCube, false, false, false, 0, 1, "another cube of 4 records was put in its place",
     MidWriteRaised::NotStored, MidWriteLeft::TheOther, false, SaveOptions::InPlaceStep::JournalMade, true},
    {"in place: a copy with another measure name written into it (cp) after the last look, before the first byte",
     MidWriteAct::WrittenIn, MidWriteFile::MeasureRenamed, false, false, false, 0, 0, "", MidWriteRaised::Nothing,
     MidWriteLeft::Merged, true, SaveOptions::InPlaceStep::Checked},
    {"in place: another cube written into it (cp) after the last look, before the first byte, No",
     MidWriteAct::WrittenIn, MidWriteFile::AnotherCube, false, false, false, 0, 1,
     "another cube of 4 records was put in its place", MidWriteRaised::NotStored, MidWriteLeft::TheOther, true,
     SaveOptions::InPlaceStep::Checked},
    {"in place: a copy with another measure name written into it (cp) after the first block",
     MidWriteAct::WrittenIn, MidWriteFile::MeasureRenamed, false, false, false, 0, 0, "", MidWriteRaised::Nothing,
     MidWriteLeft::Merged, true, SaveOptions::InPlaceStep::BlockWritten},
    {"in place: a copy with another measure name written into it (cp) after the last byte, before the journal goes",
     MidWriteAct::WrittenIn, MidWriteFile::MeasureRenamed, false, false, false, 0, 0, "", MidWriteRaised::Nothing,
     MidWriteLeft::Merged, true, SaveOptions::InPlaceStep::FileSynced},
    {"in place: a copy whose change is this one's field written into it (cp) after the last byte, No",
     MidWriteAct::WrittenIn, MidWriteFile::MeasureDescribed, false, false, false, 0, 1,
     "the description of measure \"Weight\": \"theirs\" in the file, \"mine\" in this program", MidWriteRaised::NotStored,
     MidWriteLeft::TheOther, true, SaveOptions::InPlaceStep::FileSynced},
    {"in place: a copy with another measure name written into it (cp) before the cut of a shorter cube",
     MidWriteAct::WrittenIn, MidWriteFile::MeasureRenamed, false, false, false, 0, 0, "", MidWriteRaised::Nothing,
     MidWriteLeft::Merged, true, SaveOptions::InPlaceStep::Truncating, false, true},
    {"in place: 400 bytes written over its start (dd) before the first byte, No", MidWriteAct::Poked,
     MidWriteFile::None, false, false, false, 0, 1, kNoCube, MidWriteRaised::NotStored, MidWriteLeft::Poked, true,
     SaveOptions::InPlaceStep::Checked},
    {"in place: 400 bytes written over its start (dd) at the first block's look, No", MidWriteAct::Poked,
     MidWriteFile::None, false, false, false, 0, 1, kNoCube, MidWriteRaised::NotStored, MidWriteLeft::Poked, true,
     SaveOptions::InPlaceStep::BlockChecked},
    {"in place: 400 bytes written over its start (dd) after the first block, No", MidWriteAct::Poked,
     MidWriteFile::None, false, false, false, 0, 1, kNoCube, MidWriteRaised::NotStored, MidWriteLeft::Poked, true,
     SaveOptions::InPlaceStep::BlockWritten},
    {"in place: 400 bytes written over its start (dd) before the cut of a shorter cube, No", MidWriteAct::Poked,
     MidWriteFile::None, false, false, false, 0, 1, kNoCube, MidWriteRaised::NotStored, MidWriteLeft::Poked, true,
     SaveOptions::InPlaceStep::Truncating, false, true},
    {"in place: 400 bytes written over its start (dd) after the last byte, No", MidWriteAct::Poked,
     MidWriteFile::None, false, false, false, 0, 1, kNoCube, MidWriteRaised::NotStored, MidWriteLeft::Poked, true,
     SaveOptions::InPlaceStep::FileSynced},
    {"in place: 400 bytes written over its start (dd) after the last byte, Yes", MidWriteAct::Poked,
     MidWriteFile::None, false, false, true, 0, 1, kNoCube, MidWriteRaised::Nothing, MidWriteLeft::Mine, true,
     SaveOptions::InPlaceStep::FileSynced},
    {"400 bytes written over its start (dd) as the new file takes the name, No", MidWriteAct::Poked,
     MidWriteFile::None, false, false, false, 0, 1, kNoCube, MidWriteRaised::NotStored, MidWriteLeft::Poked, false,
     SaveOptions::InPlaceStep::JournalMade, true},
    // A file system that cannot exchange two names (vfat, some network shares): the whole write's
    // last look comes after the refused exchange, just before its plain rename.
    {"moved out of its folder as the exchange is refused, No", MidWriteAct::MovedAway, MidWriteFile::None, false, true,
     false, 1, 0, "", MidWriteRaised::NotStored, MidWriteLeft::Nothing, false, SaveOptions::InPlaceStep::JournalMade,
     false, false, true},
    {"deleted as the exchange is refused, Yes", MidWriteAct::Deleted, MidWriteFile::None, false, true, true, 1, 0, "",
     MidWriteRaised::Nothing, MidWriteLeft::Mine, false, SaveOptions::InPlaceStep::JournalMade, false, false, true},
    {"a copy with another measure name moved over it (cp, mv) as the exchange is refused", MidWriteAct::MovedOver,
     MidWriteFile::MeasureRenamed, false, true, false, 0, 0, "", MidWriteRaised::Nothing, MidWriteLeft::Merged, false,
     SaveOptions::InPlaceStep::JournalMade, false, false, true},
    {"a copy with another measure name put over it by a sync tool as the exchange is refused", MidWriteAct::SyncedOver,
     MidWriteFile::MeasureRenamed, false, true, false, 0, 0, "", MidWriteRaised::Nothing, MidWriteLeft::Merged, false,
     SaveOptions::InPlaceStep::JournalMade, false, false, true},
    {"a copy with another measure name written into it (cp) as the exchange is refused", MidWriteAct::WrittenIn,
     MidWriteFile::MeasureRenamed, false, true, false, 0, 0, "", MidWriteRaised::Nothing, MidWriteLeft::Merged, false,
     SaveOptions::InPlaceStep::JournalMade, false, false, true},
    {"a copy with another measure name written into it, its times set back, as the exchange is refused",
     MidWriteAct::WrittenInKeepingTimes, MidWriteFile::MeasureRenamed, false, true, false, 0, 0, "",
     MidWriteRaised::Nothing, MidWriteLeft::Merged, false, SaveOptions::InPlaceStep::JournalMade, false, false, true},
    {"another cube written into it (cp) as the exchange is refused, No", MidWriteAct::WrittenIn,
     MidWriteFile::AnotherCube, false, true, false, 0, 1, "another cube of 4 records was put in its place",
     MidWriteRaised::NotStored, MidWriteLeft::TheOther, false, SaveOptions::InPlaceStep::JournalMade, false, false,
     true},
    {"400 bytes written over its start (dd) as the exchange is refused, No", MidWriteAct::Poked, MidWriteFile::None,
     false, true, false, 0, 1, kNoCube, MidWriteRaised::NotStored, MidWriteLeft::Poked, false,
     SaveOptions::InPlaceStep::JournalMade, false, false, true},
    {"a copy with another measure name written into it, its times set back, as the new file takes the name, names "
     "not exchangeable",
     MidWriteAct::WrittenInKeepingTimes, MidWriteFile::MeasureRenamed, false, true, false, 0, 0, "",
     MidWriteRaised::Nothing, MidWriteLeft::Merged, false, SaveOptions::InPlaceStep::JournalMade, true},
    {"400 bytes written over its start (dd) as the new file takes the name, names not exchangeable, No",
     MidWriteAct::Poked, MidWriteFile::None, false, true, false, 0, 1, kNoCube, MidWriteRaised::NotStored,
     MidWriteLeft::Poked, false, SaveOptions::InPlaceStep::JournalMade, true},
    {"another cube moved over it as the new file takes the name, names not exchangeable, No", MidWriteAct::MovedOver,
     MidWriteFile::AnotherCube, false, true, false, 0, 1, "another cube of 4 records was put in its place",
     MidWriteRaised::NotStored, MidWriteLeft::TheOther, false, SaveOptions::InPlaceStep::JournalMade, true},
    // A copy landed between a block's look and its write, or between the look and the cut of a
    // shorter cube: this program's write went on into it, and the damage is named as its own.
    {"in place: another cube written into it (cp) at the first block's look, No", MidWriteAct::WrittenIn,
     MidWriteFile::AnotherCube, false, false, false, 0, 1, kDamaged, MidWriteRaised::NotStored, MidWriteLeft::Damaged,
     true, SaveOptions::InPlaceStep::BlockChecked},
    {"in place: another cube written into it (cp) at the first block's look, Yes", MidWriteAct::WrittenIn,
     MidWriteFile::AnotherCube, false, false, true, 0, 1, kDamaged, MidWriteRaised::Nothing, MidWriteLeft::Mine, true,
     SaveOptions::InPlaceStep::BlockChecked},
    {"in place: a copy whose change is this one's field written into it (cp) at the first block's look, No",
     MidWriteAct::WrittenIn, MidWriteFile::MeasureDescribed, false, false, false, 0, 1, kDamaged,
     MidWriteRaised::NotStored, MidWriteLeft::Damaged, true, SaveOptions::InPlaceStep::BlockChecked},
    {"in place: another cube written into it (cp) between the look and the cut of a shorter cube, No",
     MidWriteAct::WrittenIn, MidWriteFile::AnotherCube, false, false, false, 0, 1, kDamaged, MidWriteRaised::NotStored,
     MidWriteLeft::Damaged, true, SaveOptions::InPlaceStep::CutChecked, false, true},
};

// 400 bytes of another program's written over the start of the file, leaving the rest as it was.
const std::vector<uint8_t> kPoke(400, 0xF7);

void pokeStartOf(const std::string& path) {
  std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
  f.write(reinterpret_cast<const char*>(kPoke.data()), std::streamsize(kPoke.size()));
}

struct MidWriteAnswers {
  int moved = 0, changed = 0;
  bool answer = false;
  std::string lines;
};
MidWriteAnswers gMidWrite;

std::vector<uint8_t> bytesOfCube(const CubeRecord& cube) {
  RecordWriter w;
  writeCubeRecord(w, cube);
  return w.takeBytes();
}

void putFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Whether the cube at `path` opens, into `cube`; a cube that does not fails the row, not the table.
bool opens(const std::string& path, CubeRecord& cube) {
  try {
    cube = readCubeOnDisk(path);
    return true;
  } catch (const RuntimeError& e) {
    ADD_FAILURE() << "the cube does not open: " << e.Description;
    return false;
  }
}

TEST_F(CubeLoadingTest, AWholeWriteLooksAtTheCubesNameJustBeforeItsFileTakesIt) {
  gAskStoreMovedAwayCube = [](const std::string&, const CubeWhereabouts&) {
    ++gMidWrite.moved;
    return gMidWrite.answer;
  };
  gAskWriteOverChangedCube = [](const std::string&, const CubeMerge& merge) {
    ++gMidWrite.changed;
    for (const std::string& line : merge.theirChanges) gMidWrite.lines += line + "\n";
    for (const std::string& line : merge.conflicts) gMidWrite.lines += line + "\n";
    return gMidWrite.answer;
  };
  ImportFixture fourRecords = threeRecordImport();
  fourRecords.records = 4;
  for (auto& d : fourRecords.dimensions) d.texts.push_back("red");
  for (auto& m : fourRecords.measures) m.values.push_back(4.0f);
  for (const MidWriteCase& c : kMidWrites) {
    SCOPED_TRACE(c.name);
    buildCube(fourRecords);
    gCube.Header.CreationTime = "101010";
    const std::vector<uint8_t> anotherCube = bytesOfCube(gCube);
    const std::string path = openFreshCube("written.CUBE");
    if (c.shortens) {
      gCube.MeasureDescriptions(1) = "a description longer than the one stored next";
      saveCubeParts({CubePart::MeasureDescriptions});
    }
    const std::vector<uint8_t> before = bytesOf(path);
    const std::string baseName = gCube.MeasureNames(1);
    CubeRecord copy = readCubeOnDisk(path);
    copy.MeasureNames(1) = "X_copy";
    if (c.other == MidWriteFile::MeasureDescribed) copy.MeasureDescriptions(1) = "theirs";
    const std::vector<uint8_t> otherBytes = c.other == MidWriteFile::AnotherCube ? anotherCube : bytesOfCube(copy);
    const std::string away = folder + "elsewhere/written.CUBE";
    std::filesystem::create_directories(folder + "elsewhere");
    gMidWrite = {};
    gMidWrite.answer = c.answer;
    int attempts = 0;  // of the whole write to put its new file in place
    const auto act = [&] {
      if (attempts++ > 0) return;  // once: a write made again after the look finds the path as left
      switch (c.how) {
        case MidWriteAct::MovedAway: std::filesystem::rename(path, away); break;
        case MidWriteAct::RenamedInItsFolder: std::filesystem::rename(path, folder + "renamed.CUBE"); break;
        case MidWriteAct::Deleted: std::filesystem::remove(path); break;
        case MidWriteAct::MovedOver:
          putFileBytes(path + ".copy", otherBytes);
          std::filesystem::rename(path + ".copy", path);
          break;
        case MidWriteAct::WrittenIn: putFileBytes(path, otherBytes); break;
        case MidWriteAct::Poked: pokeStartOf(path); break;
        case MidWriteAct::SyncedOver: {
          struct stat cube {};
          ::stat(path.c_str(), &cube);
          putFileBytes(path + ".sync", otherBytes);
          const struct timespec times[2] = {cube.st_atim, cube.st_mtim};
          ::utimensat(AT_FDCWD, (path + ".sync").c_str(), times, 0);
          std::filesystem::rename(path + ".sync", path);
          break;
        }
        case MidWriteAct::WrittenInKeepingTimes: {
          struct stat cube {};
          ::stat(path.c_str(), &cube);
          putFileBytes(path, otherBytes);
          const struct timespec times[2] = {cube.st_atim, cube.st_mtim};
          ::utimensat(AT_FDCWD, path.c_str(), times, 0);
          break;
        }
      }
    };
    gWholeCubeSaveOptions = SaveOptions{};
    gWholeCubeSaveOptions.noExchange = c.noExchange;
    if (c.inPlace) {
      gCubeInPlaceSaveOptions.blockSize = 64;
      gCubeInPlaceSaveOptions.inPlaceStep = [&, blocks = 0](SaveOptions::InPlaceStep step) mutable {
        if (step == SaveOptions::InPlaceStep::JournalMade) blocks = 0;
        if (step != c.step) return;
        // Of the blocks of one write, the first.
        if ((step == SaveOptions::InPlaceStep::BlockWritten || step == SaveOptions::InPlaceStep::BlockChecked) &&
            ++blocks > 1)
          return;
        // Once the clock that stamps files has moved past the write's last byte, as a copy made
        // by a person or a tool lands; in that tick only the bytes tell (the record file tests).
        openCubeFile().settledChangeStamp();
        act();
      };
    } else if (c.asTheExchangeIsRefused || (c.asTheNameIsTaken && c.noExchange)) {
      // Once the clock that stamps files has moved past the write's mark on the cube, as a program
      // acting later lands; in the mark's own tick the change time would not tell.
      (c.asTheExchangeIsRefused ? gWholeCubeSaveOptions.exchangeRefused : gWholeCubeSaveOptions.pathTakenNext) = [&] {
        openCubeFile().settledChangeStamp();
        act();
      };
    } else if (c.asTheNameIsTaken) {
      gWholeCubeSaveOptions.pathTakenNext = act;
    } else {
      (c.afterTheLook ? gWholeCubeSaveOptions.targetChecked : gWholeCubeSaveOptions.temporaryNamed) = act;
    }
    gCubeFollowedFile = [](const std::string&) {};
    gCube.MeasureDescriptions(1) = "mine";
    MidWriteRaised raised = MidWriteRaised::Nothing;
    std::string notStored;
    try {
      if (c.inPlace) {
        saveCubeParts({CubePart::MeasureDescriptions});
      } else {
        saveWholeCube();
      }
    } catch (const CubeTakenFromFile& e) {
      raised = MidWriteRaised::NotStored;
      notStored = e.Description;
    } catch (const RuntimeError& e) {
      ADD_FAILURE() << "the store failed: " << e.Description;
    }
    gWholeCubeSaveOptions = SaveOptions{};
    gCubeInPlaceSaveOptions = SaveOptions{};
    // The store writes again where it goes on after its look: with the copy taken in, or where the
    // user wanted a new cube at the old place.
    const bool writesAgain = c.left == MidWriteLeft::Mine || c.left == MidWriteLeft::Merged;
    // A file that reads as no cube is written whole, not in place; so is one written over once asked.
    const bool inPlaceAgain = writesAgain && !(c.inPlace && (c.how == MidWriteAct::Poked || c.changedAsked > 0));
    EXPECT_EQ(attempts, inPlaceAgain ? 2 : 1);
    EXPECT_EQ(gMidWrite.moved, c.movedAsked);
    EXPECT_EQ(gMidWrite.changed, c.changedAsked);
    if (*c.questionHas) {
      EXPECT_NE(gMidWrite.lines.find(c.questionHas), std::string::npos) << gMidWrite.lines;
    }
    EXPECT_EQ(int(raised), int(c.raised));
    if (c.questionHas == kDamaged && raised == MidWriteRaised::NotStored) {
      EXPECT_NE(notStored.find(kDamaged), std::string::npos) << notStored;
    }
    if (std::filesystem::exists(away)) {
      EXPECT_EQ(bytesOf(away) == before, true) << "the cube moved away was changed";
    }
    if (std::filesystem::exists(folder + "renamed.CUBE")) {
      EXPECT_EQ(bytesOf(folder + "renamed.CUBE") == before, true) << "the cube renamed was changed";
    }
    switch (c.left) {
      case MidWriteLeft::Nothing:
        EXPECT_FALSE(std::filesystem::exists(path)) << "a new cube was made under the old name";
        break;
      case MidWriteLeft::TheOther:
        EXPECT_EQ(bytesOf(path) == otherBytes, true) << "the file put in the cube's place was written over";
        break;
      case MidWriteLeft::Poked: {
        const std::vector<uint8_t> now = bytesOf(path);
        EXPECT_TRUE(now.size() >= kPoke.size() && std::equal(kPoke.begin(), kPoke.end(), now.begin()))
            << "the bytes the other program wrote were written over";
        EXPECT_THROW(readCubeOnDisk(path), RuntimeError) << "a cube was written over the file";
        EXPECT_FALSE(openCubeFile().isOpen()) << "the cube whose file holds none stayed open";
        break;
      }
      case MidWriteLeft::Damaged: {
        // No longer than the other's file, and its bytes but within one block of 64.
        const std::vector<uint8_t> now = bytesOf(path);
        EXPECT_LE(now.size(), otherBytes.size()) << "the other's file was lengthened";
        size_t first = now.size(), last = 0;
        for (size_t i = 0; i < std::min(now.size(), otherBytes.size()); ++i) {
          if (now[i] == otherBytes[i]) continue;
          first = std::min(first, i);
          last = i;
        }
        EXPECT_TRUE(first == now.size() || last - first < 64) << "more of the other's file was written over";
        break;
      }
      case MidWriteLeft::Mine: {
        CubeRecord onDisk;
        if (!opens(path, onDisk)) break;
        EXPECT_EQ(onDisk.MeasureNames(1), baseName);
        EXPECT_EQ(onDisk.MeasureDescriptions(1), "mine");
        EXPECT_TRUE(gCube == onDisk) << "the cube in memory is not the file's";
        break;
      }
      case MidWriteLeft::Merged: {
        CubeRecord onDisk;
        if (!opens(path, onDisk)) break;
        EXPECT_EQ(onDisk.MeasureNames(1), "X_copy") << "the copy's change was lost";
        EXPECT_EQ(onDisk.MeasureDescriptions(1), "mine") << "this program's change was not stored";
        EXPECT_TRUE(gCube == onDisk) << "the cube in memory is not the file's";
        break;
      }
    }
    // Nothing of the write is left beside the cube.
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
      const std::string name = e.path().filename().string();
      EXPECT_FALSE(name.starts_with(".written.CUBE") || name.starts_with("written.CUBE-"))
          << "left beside the cube: " << name;
    }
    forgetOpenCube();
  }
  gAskStoreMovedAwayCube = nullptr;
  gAskWriteOverChangedCube = nullptr;
  gCubeFollowedFile = nullptr;
}

// A copy that lands between the look of an in-place write's block and the block's write gets that
// block; a later block's look finds the copy by its bytes. Where the copy still reads as a cube
// with this program's block in it (a header field here, the copy's own change a measure's name
// further on), it is neither the other's cube as written nor this program's: the store asks,
// naming the damage as its own write's, and merges nothing. No keeps the file as it is; Yes writes
// the cube in memory over it.
TEST_F(CubeLoadingTest, ACopyThatAnInPlaceWriteWentOnIntoIsAskedAboutAsDamagedByThatWrite) {
  struct Answer {
    const char* name;
    bool yes;
  };
  const Answer answers[] = {{"No", false}, {"Yes", true}};
  ImportFixture twoMeasures = threeRecordImport();
  twoMeasures.measures.push_back({"Height", 0, {10.0f, 20.0f, 30.0f}});
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.name);
    const std::string path = openFreshCube("damaged.CUBE", twoMeasures);
    CubeRecord copy = readCubeOnDisk(path);
    copy.MeasureNames(2)[0] = 'Z';
    const std::vector<uint8_t> copyBytes = bytesOfCube(copy);
    static std::string lines;
    static int asked;
    static bool yes;
    lines.clear();
    asked = 0;
    yes = a.yes;
    gAskWriteOverChangedCube = [](const std::string&, const CubeMerge& merge) {
      ++asked;
      for (const std::string& line : merge.theirChanges) lines += line + "\n";
      EXPECT_TRUE(merge.damagedByThisWrite);
      EXPECT_FALSE(merge.noCube);
      return yes;
    };
    gCubeFollowedFile = [](const std::string&) {};
    InPlaceOptionsGuard guard;
    gCubeInPlaceSaveOptions.blockSize = 64;
    gCubeInPlaceSaveOptions.inPlaceStep = [&, blocks = 0](SaveOptions::InPlaceStep step) mutable {
      if (step != SaveOptions::InPlaceStep::BlockChecked || ++blocks > 1) return;
      openCubeFile().settledChangeStamp();
      putFileBytes(path, copyBytes);
    };
    gCube.Header.SampleChoice = int16_t(gCube.Header.SampleChoice == 2 ? 3 : 2);
    gCube.MeasureNames(1)[0] = gCube.MeasureNames(1)[0] == 'Q' ? 'R' : 'Q';
    const CubeRecord mine = gCube;
    std::string notStored;
    try {
      saveCubeParts({CubePart::MeasureNames});
    } catch (const CubeTakenFromFile& e) {
      notStored = e.Description;
    }
    gCubeInPlaceSaveOptions = SaveOptions{};
    EXPECT_EQ(asked, 1);
    EXPECT_NE(lines.find(kDamaged), std::string::npos) << lines;
    CubeRecord onDisk;
    ASSERT_TRUE(opens(path, onDisk));
    if (a.yes) {
      EXPECT_TRUE(notStored.empty()) << notStored;
      EXPECT_TRUE(onDisk == mine) << "the cube in memory was not written over the damaged copy";
    } else {
      EXPECT_NE(notStored.find(kDamaged), std::string::npos) << notStored;
      // The copy as the write left it, which the windows show.
      EXPECT_EQ(onDisk.MeasureNames(2), copy.MeasureNames(2)) << "the copy's change was lost";
      EXPECT_TRUE(gCube == onDisk) << "the cube in memory is not the file's";
    }
    forgetOpenCube();
  }
  gAskWriteOverChangedCube = nullptr;
  gCubeFollowedFile = nullptr;
}

// A read-only cube is worked on through the program's own copy: a copy that vanished (a cleaner of
// the temporary folder) is written again at its place without a question.
TEST_F(CubeLoadingTest, AVanishedCopyOfAReadOnlyCubeIsWrittenAgainUnasked) {
  gAskStoreMovedAwayCube = [](const std::string&, const CubeWhereabouts&) {
    ++gAskedStore.asked;
    return false;
  };
  gAskedStore = {};
  const std::string original = writeCube("ro.CUBE");
  gCubeWriteProbe = [](RecordFile&) { return false; };
  std::string message;
  ASSERT_EQ(load(original, message), -1) << message;
  const std::string copy = openCubeFile().path();
  ASSERT_NE(copy, original);
  std::filesystem::remove(copy);
  gCube.Header.SampleChoice = 4;
  EXPECT_NO_THROW(saveCubeHeader());
  EXPECT_EQ(gAskedStore.asked, 0);
  CubeRecord onDisk;
  readCubeFile(RecordFile::open(copy, RecordFile::Access::ReadOnly), onDisk);
  EXPECT_EQ(onDisk.Header.SampleChoice, 4);
  gAskStoreMovedAwayCube = nullptr;
}

}  // namespace
