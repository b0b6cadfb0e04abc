// A file under a journal's name is input like any file: a crafted one, whose checksum adds up
// but whose numbers do not describe a write of the file beside it, is left alone with the file
// untouched, at once, whatever its numbers are.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "journal_crafting.h"
#include "records/record_file.h"

namespace {

constexpr uint64_t kFileBytes = 1000;
const char kName[] = "crafted.CUBE";

std::vector<uint8_t> fileBytes() {
  std::vector<uint8_t> bytes(kFileBytes);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 131 + 7);
  return bytes;
}

std::vector<uint8_t> firstBytes(size_t n) {
  const std::vector<uint8_t> all = fileBytes();
  return {all.begin(), all.begin() + std::ptrdiff_t(n)};
}

std::vector<uint8_t> bytesAt(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytesTo(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A scratch folder holding the file `kName` and its journal's place, emptied afterwards.
struct JournalFolder {
  explicit JournalFolder(const char* name)
      : folder(std::filesystem::temp_directory_path() / (name + ("-" + std::to_string(::getpid())))) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~JournalFolder() { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
  std::string path = (folder / kName).string();
  std::string journalPath = journalPathOf(path);
};

struct CraftedCase {
  const char* name;
  std::vector<uint8_t> (*journal)();
};

const CraftedCase kCrafted[] = {
    {"no places, the file cut to nothing", [] { return craftedJournal(kName, 0, kFileBytes, {}); }},
    {"no places, the file cut to 100 bytes", [] { return craftedJournal(kName, 100, kFileBytes, {}); }},
    {"no places, the file grown to 1 TB", [] { return craftedJournal(kName, uint64_t(1) << 40, kFileBytes, {}); }},
    {"a place of 2^40 new bytes",
     [] { return craftedJournal(kName, kFileBytes, kFileBytes, {{0, {}, uint64_t(1) << 40, {}}}); }},
    {"a place of 2^50 new bytes",
     [] { return craftedJournal(kName, kFileBytes, kFileBytes, {{0, {}, uint64_t(1) << 50, {}}}); }},
    {"a place whose end wraps past 2^64, the file cut to 100 bytes",
     [] { return craftedJournal(kName, 100, kFileBytes, {{100, {}, UINT64_MAX, {}}}); }},
    {"a place at 2^64 - 8, past the file",
     [] { return craftedJournal(kName, kFileBytes, kFileBytes, {{UINT64_MAX - 7, {}, 16, {}}}); }},
    {"one byte's place, the old length of 100 bytes reached by none",
     [] {
       const std::vector<uint8_t> one = firstBytes(1);
       return craftedJournal(kName, 100, kFileBytes, {{0, one, 1, pieceDigests(0, one)}});
     }},
    {"a shorter file whose end no place holds, grown back by 50 bytes",
     [] {
       const std::vector<uint8_t> one = firstBytes(1);
       return craftedJournal(kName, kFileBytes + 50, kFileBytes, {{0, one, 1, pieceDigests(0, one)}});
     }},
    {"a count of 2^40 places with one in the journal",
     [] {
       const std::vector<uint8_t> one = firstBytes(1);
       return craftedJournal(kName, kFileBytes, kFileBytes, {{0, one, 1, pieceDigests(0, one)}}, int64_t(1) << 40);
     }},
    {"old bytes beyond what the new ones cover",
     [] {
       const std::vector<uint8_t> ten = firstBytes(10);
       return craftedJournal(kName, kFileBytes, kFileBytes, {{0, ten, 1, pieceDigests(0, firstBytes(1))}});
     }},
};

TEST(RecordJournal, ACraftedJournalIsLeftAloneWithTheFileAsItIs) {
  const JournalFolder scratch("record-journal-crafted");
  const std::string& path = scratch.path;
  const std::string& journalPath = scratch.journalPath;
  for (const CraftedCase& c : kCrafted) {
    SCOPED_TRACE(c.name);
    writeBytesTo(path, fileBytes());
    const std::vector<uint8_t> journal = c.journal();
    writeBytesTo(journalPath, journal);
    {
      RecordFile file = RecordFile::open(path, RecordFile::Access::ReadWrite);
      EXPECT_EQ(restoreFromJournal(file, journalPath, kName, true), JournalOutcome::NotThisFile);
    }
    EXPECT_EQ(std::filesystem::file_size(path), kFileBytes);
    EXPECT_TRUE(bytesAt(path) == fileBytes()) << "the file was changed";
    EXPECT_TRUE(bytesAt(journalPath) == journal) << "the journal was not left where it was";
  }
}

// A journal whose write is still going on in another process is that process's: an open leaves
// it and the file alone, a write of this process writes the whole record instead (false), and the
// other process ends its write and removes its journal as if nobody had looked.
TEST(RecordJournal, AJournalWhoseWriteIsGoingOnIsLeftToIt) {
  const JournalFolder scratch("record-journal-in-use");
  const std::string& path = scratch.path;
  const std::string& journalPath = scratch.journalPath;
  writeBytesTo(path, fileBytes());
  std::vector<uint8_t> changed = fileBytes();
  changed[10] = uint8_t(changed[10] + 1);

  int made[2], goOn[2];
  ASSERT_EQ(::pipe(made), 0);
  ASSERT_EQ(::pipe(goOn), 0);
  const pid_t writer = ::fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    SaveOptions options;
    options.inPlaceStep = [&](SaveOptions::InPlaceStep step) {
      if (step != SaveOptions::InPlaceStep::JournalMade) return;
      char c = 'j';
      if (::write(made[1], &c, 1) != 1 || ::read(goOn[0], &c, 1) != 1) ::_exit(4);
    };
    try {
      RecordFile file = RecordFile::open(path, RecordFile::Access::ReadWrite);
      ::_exit(file.rewriteInPlace({{10, {changed[10]}}}, kFileBytes, options) ? 0 : 5);
    } catch (...) {
      ::_exit(3);
    }
  }
  char c = 0;
  ASSERT_EQ(::read(made[0], &c, 1), 1) << "the writer made no journal";
  const std::vector<uint8_t> journal = bytesAt(journalPath);
  {
    RecordFile file = RecordFile::open(path, RecordFile::Access::ReadWrite);
    EXPECT_EQ(restoreFromJournal(file, journalPath, kName, true), JournalOutcome::InUse);
    EXPECT_TRUE(bytesAt(journalPath) == journal) << "the journal of a write going on was touched";
    EXPECT_FALSE(file.rewriteInPlace({{20, {0x55}}}, kFileBytes)) << "a second write went in place beside the first";
  }
  EXPECT_TRUE(bytesAt(path) == fileBytes()) << "the file was changed under the write going on";
  ASSERT_EQ(::write(goOn[1], &c, 1), 1);
  int status = 0;
  ASSERT_EQ(::waitpid(writer, &status, 0), writer);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the writer's own write failed";
  EXPECT_TRUE(bytesAt(path) == changed);
  EXPECT_FALSE(std::filesystem::exists(journalPath));
  for (int fd : {made[0], made[1], goOn[0], goOn[1]}) ::close(fd);
}

// Another program that takes no writers' turn writes the file in place (cp over it: opened with
// O_TRUNC and written, the same inode) at a moment of an in-place write after its look: before its
// first byte, between two blocks, or after its last byte, before the journal goes; once the clock
// that stamps files has ticked, or in the tick of the write's last byte, where only the bytes tell.
// The other's bytes are never written over and the file is left to them: the write answers false,
// and its journal, whose old bytes would go into the other's file, is gone.
struct WrittenMeanwhileCase {
  const char* name;
  SaveOptions::InPlaceStep step;
  int count;                        // the count-th time the write reaches the step; 0: nothing done
  std::vector<uint8_t> (*other)();  // what the other program writes
  bool inTheSameTick;               // at once, else once the clock has moved past the file's times
};

std::vector<uint8_t> reversedFileBytes() {
  std::vector<uint8_t> bytes = fileBytes();
  std::reverse(bytes.begin(), bytes.end());
  return bytes;
}
std::vector<uint8_t> shorterFile() { return std::vector<uint8_t>(500, 0xEE); }

const WrittenMeanwhileCase kWrittenMeanwhile[] = {
    {"nothing done meanwhile", SaveOptions::InPlaceStep::Checked, 0, &reversedFileBytes, false},
    {"before the first byte, as long as it was", SaveOptions::InPlaceStep::Checked, 1, &reversedFileBytes, false},
    {"before the first byte, shorter", SaveOptions::InPlaceStep::Checked, 1, &shorterFile, false},
    {"between two blocks", SaveOptions::InPlaceStep::BlockWritten, 2, &reversedFileBytes, false},
    {"between two blocks, in the tick of the last", SaveOptions::InPlaceStep::BlockWritten, 2, &reversedFileBytes, true},
    {"between two blocks, shorter", SaveOptions::InPlaceStep::BlockWritten, 2, &shorterFile, true},
    {"after the last byte", SaveOptions::InPlaceStep::FileSynced, 1, &reversedFileBytes, false},
    {"after the last byte, in its tick", SaveOptions::InPlaceStep::FileSynced, 1, &reversedFileBytes, true},
    {"after the last byte, shorter", SaveOptions::InPlaceStep::FileSynced, 1, &shorterFile, true},
};

TEST(RecordJournal, AnInPlaceWriteNeverWritesOverTheBytesOfAProgramThatWroteTheFileMeanwhile) {
  const JournalFolder scratch("record-journal-meanwhile");
  const std::string& path = scratch.path;
  // Eight bytes of the first block and 400 from byte 300 on, in blocks of 64 bytes.
  const std::vector<InPlaceWrite> writes = {{0, std::vector<uint8_t>(8, 0x11)}, {300, std::vector<uint8_t>(400, 0x22)}};
  std::vector<uint8_t> changed = fileBytes();
  for (const InPlaceWrite& w : writes) std::copy(w.bytes.begin(), w.bytes.end(), changed.begin() + std::ptrdiff_t(w.offset));
  for (const WrittenMeanwhileCase& c : kWrittenMeanwhile) {
    SCOPED_TRACE(c.name);
    writeBytesTo(path, fileBytes());
    RecordFile file = RecordFile::open(path, RecordFile::Access::ReadWrite);
    file.settledChangeStamp();
    SaveOptions options;
    options.blockSize = 64;
    int reached = 0;
    options.inPlaceStep = [&](SaveOptions::InPlaceStep step) {
      if (step != c.step || ++reached != c.count) return;
      if (!c.inTheSameTick) file.settledChangeStamp();
      writeBytesTo(path, c.other());
    };
    const bool written = file.rewriteInPlace(writes, kFileBytes, options);
    EXPECT_EQ(written, c.count == 0);
    EXPECT_TRUE(bytesAt(path) == (c.count == 0 ? changed : c.other())) << "the other program's bytes were written over";
    EXPECT_FALSE(std::filesystem::exists(scratch.journalPath)) << "the journal stays beside the other's file";
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(scratch.folder)) ++entries;
    EXPECT_EQ(entries, 1) << "a file was left beside it";
  }
}

// The same in the moments the watch cannot close, and with a few bytes written over the file
// (dd conv=notrunc) rather than a copy: between a block's look and its write, where only the bytes
// of the next block tell of the other's write, and just before a shorter file is cut. The cut
// waits for a look, so that a copy or a poke landed before it keeps its end; the block written in
// the moment after its look keeps this write's bytes (what the other wrote there is lost, and the
// old bytes were not the other's either); every other block of this write that still holds its
// bytes gets the old ones back, so that a poke elsewhere leaves the file as the other made it.
enum class OtherWrite { Copy, Poke };

struct UnwatchedMomentCase {
  const char* name;
  SaveOptions::InPlaceStep step;
  int count;
  OtherWrite what;
  bool shorter;  // the write makes the file 100 bytes shorter, ending with a cut
  bool racedBlock;  // the second block, written in the moment after its look, keeps this write's bytes
};

const UnwatchedMomentCase kUnwatchedMoments[] = {
    {"a copy at the second block's look", SaveOptions::InPlaceStep::BlockChecked, 2, OtherWrite::Copy, false, true},
    {"a copy before the cut", SaveOptions::InPlaceStep::Truncating, 1, OtherWrite::Copy, true, false},
    {"a copy after the last byte of a shorter file", SaveOptions::InPlaceStep::FileSynced, 1, OtherWrite::Copy, true,
     false},
    {"a poke before the first byte", SaveOptions::InPlaceStep::Checked, 1, OtherWrite::Poke, false, false},
    {"a poke at the second block's look", SaveOptions::InPlaceStep::BlockChecked, 2, OtherWrite::Poke, false, true},
    {"a poke between two blocks", SaveOptions::InPlaceStep::BlockWritten, 2, OtherWrite::Poke, false, false},
    {"a poke before the cut", SaveOptions::InPlaceStep::Truncating, 1, OtherWrite::Poke, true, false},
    {"a poke after the last byte", SaveOptions::InPlaceStep::FileSynced, 1, OtherWrite::Poke, false, false},
};

TEST(RecordJournal, WhatAnotherProgramWritesAtABlocksLookOrBeforeTheCutIsKept) {
  const JournalFolder scratch("record-journal-unwatched");
  const std::string& path = scratch.path;
  const std::vector<InPlaceWrite> writes = {{0, std::vector<uint8_t>(8, 0x11)}, {300, std::vector<uint8_t>(400, 0x22)}};
  // 400 bytes up to a block's end, over the second place's first blocks.
  const uint64_t pokeAt = 112;
  const std::vector<uint8_t> poke(400, 0xF7);
  for (const UnwatchedMomentCase& c : kUnwatchedMoments) {
    SCOPED_TRACE(c.name);
    writeBytesTo(path, fileBytes());
    std::vector<uint8_t> expected = c.what == OtherWrite::Copy ? reversedFileBytes() : fileBytes();
    if (c.what == OtherWrite::Poke) std::copy(poke.begin(), poke.end(), expected.begin() + std::ptrdiff_t(pokeAt));
    if (c.racedBlock) std::fill(expected.begin() + 300, expected.begin() + 320, uint8_t(0x22));
    RecordFile file = RecordFile::open(path, RecordFile::Access::ReadWrite);
    file.settledChangeStamp();
    SaveOptions options;
    options.blockSize = 64;
    int reached = 0;
    options.inPlaceStep = [&](SaveOptions::InPlaceStep step) {
      if (step != c.step || ++reached != c.count) return;
      file.settledChangeStamp();
      if (c.what == OtherWrite::Copy) {
        writeBytesTo(path, reversedFileBytes());
      } else {
        std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(std::streamoff(pokeAt));
        f.write(reinterpret_cast<const char*>(poke.data()), std::streamsize(poke.size()));
      }
    };
    EXPECT_FALSE(file.rewriteInPlace(writes, c.shorter ? kFileBytes - 100 : kFileBytes, options));
    EXPECT_EQ(reached, c.count) << "the moment was not reached";
    const std::vector<uint8_t> left = bytesAt(path);
    EXPECT_EQ(left.size(), expected.size()) << "the other's file was cut or lengthened";
    EXPECT_TRUE(left == expected) << "the other program's bytes were written over";
    EXPECT_FALSE(std::filesystem::exists(scratch.journalPath)) << "the journal stays beside the other's file";
  }
}

// A whole write replaces the file: a journal of a cut-off write of the file it replaced goes with
// it (it could fit the new file by chance and put back bytes of one that is no more); anything
// else under the journal's name stays.
struct ReplacedCase {
  const char* name;
  std::vector<uint8_t> (*underTheName)();
  bool stays;
};

// A journal of a write of one byte at 10 of the file, cut off before the byte was written.
std::vector<uint8_t> cutOffWriteOf(const std::string& name) {
  const std::vector<uint8_t> old = {fileBytes()[10]};
  const std::vector<uint8_t> written = {uint8_t(old[0] + 1)};
  return craftedJournal(name, kFileBytes, kFileBytes, {{10, old, 1, pieceDigests(10, written)}});
}

const ReplacedCase kReplaced[] = {
    {"a journal of a cut-off write of the file replaced", [] { return cutOffWriteOf(kName); }, false},
    {"a journal of a file of another name", [] { return cutOffWriteOf("other.CUBE"); }, true},
    {"a file of the user's", [] { return std::vector<uint8_t>{'n', 'o', 't', 'e', 's'}; }, true},
};

TEST(RecordJournal, AWholeWriteRemovesOnlyAJournalOfTheFileItReplaced) {
  const JournalFolder scratch("record-journal-replaced");
  const std::string& path = scratch.path;
  const std::string& journalPath = scratch.journalPath;
  const std::vector<uint8_t> record = {1, 2, 3, 4, 5, 6, 7, 8};
  for (const ReplacedCase& c : kReplaced) {
    SCOPED_TRACE(c.name);
    writeBytesTo(path, fileBytes());
    writeBytesTo(journalPath, c.underTheName());
    RecordFile file = RecordFile::open(path, RecordFile::Access::ReadWrite);
    file.replaceAtomically([&](RecordWriter& w) { w.writeBytes(record.data(), record.size()); });
    EXPECT_TRUE(bytesAt(path) == record);
    EXPECT_EQ(std::filesystem::exists(journalPath), c.stays);
    std::filesystem::remove(journalPath);
  }
}

// ---- a removal takes only what it checked ----

// Between the check of a journal and its removal, another process (a sync client, a second tool)
// puts something else under the journal's name: a file or folder of the user's. Whatever the
// removal, the user's things are still there afterwards, under their own name or the journal's.
struct SwapCase {
  const char* name;
  bool folder;  // the user's thing is a folder holding a file, else a file
  bool exchange;  // exchanged with the journal (both names stay), else moved over it
};

const SwapCase kSwaps[] = {
    {"the user's file exchanged with the journal", false, true},
    {"the user's file moved over the journal", false, false},
    {"the user's folder exchanged with the journal", true, true},
};

struct RemovalCase {
  const char* name;
  // Puts what is to be removed under the journal's name, and runs what removes it.
  void (*run)(const std::string& path, const std::string& journalPath);
};

const std::vector<uint8_t> kRecord = {1, 2, 3, 4, 5, 6, 7, 8};

const RemovalCase kRemovals[] = {
    {"an open puts back a finished journal and removes it",
     [](const std::string& path, const std::string& journalPath) {
       writeBytesTo(journalPath, cutOffWriteOf(kName));
       RecordFile file = RecordFile::open(path, RecordFile::Access::ReadWrite);
       EXPECT_EQ(restoreFromJournal(file, journalPath, kName, true), JournalOutcome::Restored);
     }},
    {"an open removes a journal cut short",
     [](const std::string& path, const std::string& journalPath) {
       std::vector<uint8_t> cut = cutOffWriteOf(kName);
       cut.pop_back();
       writeBytesTo(journalPath, cut);
       RecordFile file = RecordFile::open(path, RecordFile::Access::ReadWrite);
       EXPECT_EQ(restoreFromJournal(file, journalPath, kName, true), JournalOutcome::Discarded);
     }},
    {"an in-place write removes its own journal",
     [](const std::string& path, const std::string&) {
       RecordFile file = RecordFile::open(path, RecordFile::Access::ReadWrite);
       EXPECT_TRUE(file.rewriteInPlace({{20, {0x55}}}, kFileBytes));
     }},
    {"a whole write removes the journal of the file it replaced",
     [](const std::string& path, const std::string& journalPath) {
       writeBytesTo(journalPath, cutOffWriteOf(kName));
       RecordFile file = RecordFile::open(path, RecordFile::Access::ReadWrite);
       file.replaceAtomically([&](RecordWriter& w) { w.writeBytes(kRecord.data(), kRecord.size()); });
     }},
};

const std::vector<uint8_t> kNotes = {'m', 'y', ' ', 'n', 'o', 't', 'e', 's'};
std::string gUserThing;        // the path of the user's file or folder
const SwapCase* gSwap = nullptr;  // what the hook does, once

void swapInTheUsersThing(const std::string& journalPath) {
  if (!gSwap) return;
  const SwapCase& swap = *gSwap;
  gSwap = nullptr;
  if (swap.exchange) {
    ASSERT_EQ(::renameat2(AT_FDCWD, gUserThing.c_str(), AT_FDCWD, journalPath.c_str(), RENAME_EXCHANGE), 0);
  } else {
    ASSERT_EQ(::rename(gUserThing.c_str(), journalPath.c_str()), 0);
  }
}

// The user's notes, where they are: in the file or the folder's file under either name.
bool usersNotesAt(const std::string& path, bool folder) {
  return bytesAt(folder ? path + "/notes.txt" : path) == kNotes;
}

TEST(RecordJournal, ARemovalTakesOnlyTheJournalItChecked) {
  const JournalFolder scratch("record-journal-swapped");
  const std::string& path = scratch.path;
  const std::string& journalPath = scratch.journalPath;
  setJournalRemovalHook(&swapInTheUsersThing);
  for (const RemovalCase& r : kRemovals) {
    for (const SwapCase& s : kSwaps) {
      SCOPED_TRACE(std::string(r.name) + "; " + s.name);
      std::filesystem::remove_all(journalPath);
      writeBytesTo(path, fileBytes());
      gUserThing = (scratch.folder / (s.folder ? "notes" : "notes.txt")).string();
      std::filesystem::remove_all(gUserThing);
      if (s.folder) std::filesystem::create_directories(gUserThing);
      writeBytesTo(s.folder ? gUserThing + "/notes.txt" : gUserThing, kNotes);
      gSwap = &s;
      r.run(path, journalPath);
      EXPECT_EQ(gSwap, nullptr) << "the removal was never reached";
      gSwap = nullptr;
      EXPECT_TRUE(usersNotesAt(gUserThing, s.folder) || usersNotesAt(journalPath, s.folder))
          << "the user's " << (s.folder ? "folder" : "file") << " was removed";
      // Nothing is left under a private name.
      int entries = 0;
      for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(scratch.folder)) ++entries;
      EXPECT_EQ(entries, s.exchange ? 3 : 2) << "a file was left beside the cube";
      std::filesystem::remove_all(gUserThing);
    }
  }
  setJournalRemovalHook(nullptr);
}

}  // namespace
