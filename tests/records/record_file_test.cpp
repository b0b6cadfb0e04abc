#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "record_test_support.h"
#include "records/record_file.h"

namespace fs = std::filesystem;

namespace {

class RecordFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "morvane-records-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_folder = pattern;
  }
  void TearDown() override { fs::remove_all(m_folder); }

  std::string pathOf(const std::string& name) const { return (m_folder / name).string(); }

  static void putFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  static std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  size_t filesInFolder() const {
    return size_t(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()));
  }

  fs::path m_folder;
};

int32_t errorNumberOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const RuntimeError& e) {
    return e.Number;
  }
  return 0;
}

TEST_F(RecordFileTest, OpenMapsFailuresToTheProgramsErrorNumbers) {
  fs::create_directory(m_folder / "folder");
  putFile(pathOf("locked.rec"), {1, 2});
  ::chmod(pathOf("locked.rec").c_str(), 0400);
  struct Case {
    const char* name;
    std::string path;
    RecordFile::Access access;
    int32_t number;
  };
  const Case cases[] = {
      {"missing file, read-only", pathOf("missing.rec"), RecordFile::Access::ReadOnly, ErrorNumber::FileNotFound},
      {"missing folder", pathOf("nowhere/missing.rec"), RecordFile::Access::ReadWrite, ErrorNumber::PathNotFound},
      {"a folder, not a file", pathOf("folder"), RecordFile::Access::ReadOnly, ErrorNumber::PathFileAccess},
      {"empty name", "", RecordFile::Access::ReadOnly, ErrorNumber::BadFileName},
      {"no write permission", pathOf("locked.rec"), RecordFile::Access::ReadWrite,
       ::geteuid() == 0 ? 0 : ErrorNumber::PermissionDenied},  // root may write anywhere
  };
  for (const Case& c : cases)
    EXPECT_EQ(errorNumberOf([&] { RecordFile::open(c.path, c.access); }), c.number) << c.name;
}

TEST_F(RecordFileTest, ReadWriteOpenCreatesTheFileAndKeepsItOpen) {
  RecordFile file = RecordFile::open(pathOf("new.rec"), RecordFile::Access::ReadWrite);
  EXPECT_TRUE(fs::exists(pathOf("new.rec")));
  EXPECT_EQ(file.size(), 0u);
  file.writeRecord(hexBytes("01 02 03"));
  file.writeRecord(hexBytes("04"));
  EXPECT_EQ(file.readAll(), hexBytes("04 02 03"));
}

TEST_F(RecordFileTest, WholeRecordWriteNeverShortensTheFile) {
  putFile(pathOf("a.rec"), hexBytes("AA BB CC DD EE FF"));
  RecordFile file = RecordFile::open(pathOf("a.rec"), RecordFile::Access::ReadWrite);
  file.writeRecord([](RecordWriter& w) { w.writeI16(1); }, SaveOptions{.blockSize = 1});
  EXPECT_EQ(fileBytes(pathOf("a.rec")), hexBytes("01 00 CC DD EE FF")) << "the old tail stays";
  file.writeRecord(hexBytes("11 22 33 44 55 66 77 88"));
  EXPECT_EQ(fileBytes(pathOf("a.rec")), hexBytes("11 22 33 44 55 66 77 88"));
}

TEST_F(RecordFileTest, ReadOnlyFileRefusesWrites) {
  putFile(pathOf("r.rec"), hexBytes("01 02"));
  RecordFile file = RecordFile::open(pathOf("r.rec"), RecordFile::Access::ReadOnly);
  EXPECT_EQ(file.readAll(), hexBytes("01 02"));
  EXPECT_EQ(errorNumberOf([&] { file.writeRecord(hexBytes("09")); }), ErrorNumber::BadFileMode);
  EXPECT_EQ(errorNumberOf([&] { file.rewriteHeader(hexBytes("09"), 1); }), ErrorNumber::BadFileMode);
  EXPECT_EQ(errorNumberOf([&] { file.replaceAtomically([](RecordWriter& w) { w.writeI16(1); }); }),
            ErrorNumber::BadFileMode);
  EXPECT_EQ(fileBytes(pathOf("r.rec")), hexBytes("01 02"));
}

TEST_F(RecordFileTest, HeaderRewriteChangesOnlyTheHeaderBytes) {
  // A header of 4 bytes (a str16 of 2 bytes), then the body.
  putFile(pathOf("h.rec"), hexBytes("02 00 41 42 | 10 20 30"));
  RecordFile file = RecordFile::open(pathOf("h.rec"), RecordFile::Access::ReadWrite);
  file.rewriteHeader(hexBytes("02 00 58 59"), 4);
  EXPECT_EQ(fileBytes(pathOf("h.rec")), hexBytes("02 00 58 59 | 10 20 30"));

  struct Case {
    const char* name;
    const char* header;
    uint64_t lengthOnDisk;
  };
  const Case refused[] = {
      {"header grew: would overwrite the body", "03 00 58 59 5A", 4},
      {"header shrank: the body would move", "01 00 58", 4},
      {"header longer than the file", "01 02 03 04 05 06 07 08", 8},
  };
  for (const Case& c : refused) {
    EXPECT_EQ(errorNumberOf([&] { file.rewriteHeader(hexBytes(c.header), c.lengthOnDisk); }),
              ErrorNumber::InvalidProcedureCall)
        << c.name;
    EXPECT_EQ(fileBytes(pathOf("h.rec")), hexBytes("02 00 58 59 | 10 20 30")) << c.name;
  }
}

TEST_F(RecordFileTest, StreamedReadMatchesTheBytes) {
  VbArray2<float> values(1, 1000, 1, 3);
  for (int32_t m = 1; m <= 3; ++m)
    for (int32_t r = 1; r <= 1000; ++r) values(r, m) = float(r * m);
  saveFileAtomic(pathOf("v.rec"), [&](RecordWriter& w) {
    w.writeString("values");
    w.writeArray(values);
  });
  RecordFile file = RecordFile::open(pathOf("v.rec"), RecordFile::Access::ReadOnly);
  VbArray2<float> back;
  std::string name;
  file.read([&](RecordReader& r) {
    name = r.readString();
    r.readArray(back, "values");
  });
  EXPECT_EQ(name, "values");
  EXPECT_EQ(back, values);
}

// Small files are read by read calls, large ones through a mapping; both must behave alike.
struct RecordFileSizeCase {
  const char* name;
  int32_t values;  // floats after a short text
  uint64_t mapFromBytes;
};
const RecordFileSizeCase kRecordFileSizeCases[] = {
    {"file read by read calls", 1 << 20, RecordFile::kMappedReadBytes},  // 4 MB, several blocks
    {"mapped file", 1 << 20, 1 << 20},
};

TEST_F(RecordFileTest, LargeRecordReadsBackInPiecesAsWritten) {
  for (const RecordFileSizeCase& c : kRecordFileSizeCases) {
    VbArray2<float> values(1, c.values / 2, 1, 2);
    for (int32_t m = 1; m <= 2; ++m)
      for (int32_t r = 1; r <= c.values / 2; ++r) values(r, m) = float(r) * float(m) + 0.5f;
    saveFileAtomic(pathOf("p.rec"), [&](RecordWriter& w) {
      w.writeString("pieces");
      w.writeArray(values);
      w.writeI32(77);
    });
    RecordFile file = RecordFile::open(pathOf("p.rec"), RecordFile::Access::ReadOnly);
    VbArray2<float> back;
    size_t landed = 0;
    int32_t tail = 0;
    file.read([&](RecordReader& r) {
      EXPECT_EQ(r.readString(), "pieces") << c.name;
      r.readArrayInPieces(back, "values", RecordReader::kDefaultMaxElements,
                          [&](size_t first, size_t count) {
                            EXPECT_EQ(first, landed) << c.name;
                            landed += count;
                          });
      tail = r.readI32();
    }, c.mapFromBytes);
    EXPECT_EQ(landed, size_t(c.values)) << c.name;
    EXPECT_EQ(back, values) << c.name;
    EXPECT_EQ(tail, 77) << c.name;
  }
}

// A file cut short by someone else while it is read: a clear read error, never the end of the
// program, and the next read (even a second cut) behaves the same.
TEST_F(RecordFileTest, FileThatShrinksWhileReadGivesAReadError) {
  for (const RecordFileSizeCase& c : kRecordFileSizeCases) {
    for (int round = 1; round <= 2; ++round) {
      std::vector<float> values(size_t(c.values), 1.5f);
      saveFileAtomic(pathOf("s.rec"), [&](RecordWriter& w) {
        w.writeI32(c.values);
        w.writeBlock(values.data(), values.size());
      });
      RecordFile file = RecordFile::open(pathOf("s.rec"), RecordFile::Access::ReadOnly);
      std::vector<float> back(values.size());
      try {
        file.read([&](RecordReader& r) {
          const int32_t n = r.readI32();
          ASSERT_EQ(::truncate(pathOf("s.rec").c_str(), 8), 0);
          r.readBlock(back.data(), size_t(n), "values");
        }, c.mapFromBytes);
        ADD_FAILURE() << c.name << ": the read of a shrunk file succeeded";
      } catch (const DamagedRecordError& e) {
        EXPECT_NE(std::string(e.what()).find("ended while it was being read"), std::string::npos)
            << c.name << " round " << round << ": " << e.what();
      }
    }
  }
}

// A file whose counts claim more than it holds is refused before anything is copied.
TEST_F(RecordFileTest, LargeFileShorterThanItsCountsIsRefused) {
  for (const RecordFileSizeCase& c : kRecordFileSizeCases) {
    std::vector<float> values(size_t(c.values), 2.5f);
    saveFileAtomic(pathOf("c.rec"), [&](RecordWriter& w) {
      w.writeI32(c.values + 1);
      w.writeBlock(values.data(), values.size());
    });
    RecordFile file = RecordFile::open(pathOf("c.rec"), RecordFile::Access::ReadOnly);
    std::vector<float> back(values.size() + 1);
    try {
      file.read([&](RecordReader& r) { r.readBlock(back.data(), size_t(r.readI32()), "values"); },
                c.mapFromBytes);
      ADD_FAILURE() << c.name << ": a short file was read";
    } catch (const DamagedRecordError& e) {
      EXPECT_NE(std::string(e.what()).find("only " + std::to_string(values.size() * 4) + " bytes are left"),
                std::string::npos)
          << c.name << ": " << e.what();
    }
  }
}

// A record of several blocks, so that a failing write can strike at each of them.
void fiveBlockRecord(RecordWriter& w) {
  for (int16_t i = 0; i < 40; ++i) w.writeI16(i);
}

// Unnamed temporary files where the file system has them, named ones where it has not; a new file
// or a replacement.
struct AtomicSaveMode {
  const char* name;
  bool namedTemporary;
  bool oldFile;
};
constexpr AtomicSaveMode kAtomicSaveModes[] = {
    {"UnnamedReplacing", false, true},
    {"UnnamedNew", false, false},
    {"NamedReplacing", true, true},
    {"NamedNew", true, false},
};

TEST_F(RecordFileTest, FailedAtomicSaveLeavesTheOldFileIntact) {
  const std::vector<uint8_t> old = hexBytes("F5 F4 8D 21 03 00 03 00 42 00 99 99 99 99 99 99 99 99 99 99 99 99");
  for (const AtomicSaveMode& mode : kAtomicSaveModes) {
    for (int failOn = 1; failOn <= 5; ++failOn) {
      const std::string path = pathOf("cube.CUBE");
      fs::remove(path);
      if (mode.oldFile) putFile(path, old);
      const SaveOptions options{
          .blockSize = 16, .failOnWrite = failOn, .failErrno = ENOSPC, .namedTemporary = mode.namedTemporary};
      EXPECT_EQ(errorNumberOf([&] { saveFileAtomic(path, fiveBlockRecord, options); }), ErrorNumber::DiskFull)
          << mode.name << ", write " << failOn;
      if (mode.oldFile) {
        EXPECT_EQ(fileBytes(path), old) << mode.name << ", write " << failOn;
      }
      EXPECT_EQ(filesInFolder(), mode.oldFile ? 1u : 0u) << mode.name << ", write " << failOn << ": a file left behind";
    }
    const std::string path = pathOf("cube.CUBE");
    saveFileAtomic(path, fiveBlockRecord, {.namedTemporary = mode.namedTemporary});
    EXPECT_EQ(fileBytes(path).size(), 80u) << mode.name;
    EXPECT_EQ(filesInFolder(), 1u) << mode.name;
  }
}

// A run killed in the middle of a save (the out-of-memory killer, a kill -9) leaves no file under
// any name where the file system has unnamed files, and the old file as it was.
TEST_F(RecordFileTest, ASaveKilledMidwayLeavesNoFile) {
  const int probe = ::open(m_folder.c_str(), O_TMPFILE | O_RDWR, 0600);
  if (probe < 0) GTEST_SKIP() << "the file system of " << m_folder << " has no unnamed files";
  ::close(probe);
  const std::vector<uint8_t> old = hexBytes("F5 F4 8D 21 07 00");
  for (const AtomicSaveMode& mode : kAtomicSaveModes) {
    if (mode.namedTemporary) continue;
    const std::string path = pathOf("Big Import.CUBE");
    fs::remove(path);
    if (mode.oldFile) putFile(path, old);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const SaveOptions killed{.blockSize = 16, .progress = [](uint64_t written) {
                                 if (written >= 48) ::raise(SIGKILL);
                               }};
      saveFileAtomic(path, fiveBlockRecord, killed);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << mode.name << ": the save was not killed midway";
    EXPECT_EQ(filesInFolder(), mode.oldFile ? 1u : 0u) << mode.name;
    if (mode.oldFile) {
      EXPECT_EQ(fileBytes(path), old) << mode.name;
    }
  }
}

// A named temporary file is told by its full path before it exists, and told gone once it has
// its final name or is removed, so that a start after a kill removes it and nothing else. An
// unnamed file that takes a free name at once is never told.
struct TemporaryFileNoteEvent {
  std::string path;
  bool made;
  bool existed;
};
std::vector<TemporaryFileNoteEvent> gTemporaryFileNotes;
TEST_F(RecordFileTest, NamedTemporaryFilesAreToldBeforeTheyExistAndWhenGone) {
  struct Mode {
    const char* name;
    bool oldFile;
    SaveOptions options;
    bool fails;
  };
  const Mode modes[] = {
      {"named, new file", false, {.namedTemporary = true}, false},
      {"named, replacement", true, {.namedTemporary = true}, false},
      {"named, failed", true, {.blockSize = 16, .failOnWrite = 2, .namedTemporary = true}, true},
      {"unnamed, replacement", true, {}, false},
  };
  const std::string path = pathOf("New.CUBE");
  setTemporaryFileNote([](const std::string& file, bool made) {
    gTemporaryFileNotes.push_back({file, made, fs::exists(fs::symlink_status(file))});
  });
  for (const Mode& mode : modes) {
    fs::remove(path);
    if (mode.oldFile) putFile(path, {1, 2, 3});
    gTemporaryFileNotes.clear();
    if (mode.fails)
      EXPECT_NE(errorNumberOf([&] { saveFileAtomic(path, fiveBlockRecord, mode.options); }), 0) << mode.name;
    else
      saveFileAtomic(path, fiveBlockRecord, mode.options);
    EXPECT_EQ(filesInFolder(), 1u) << mode.name;
    // An unnamed file where the file system has none falls back to a named one.
    if (gTemporaryFileNotes.empty()) continue;
    ASSERT_EQ(gTemporaryFileNotes.size(), 2u) << mode.name;
    const TemporaryFileNoteEvent& made = gTemporaryFileNotes[0];
    const TemporaryFileNoteEvent& gone = gTemporaryFileNotes[1];
    EXPECT_TRUE(made.made && !made.existed) << mode.name;
    EXPECT_TRUE(!gone.made && !gone.existed) << mode.name;
    EXPECT_EQ(gone.path, made.path) << mode.name;
    const fs::path told(made.path);
    EXPECT_EQ(told.parent_path(), m_folder) << mode.name;
    EXPECT_TRUE(told.filename().string().starts_with(".New.CUBE.")) << made.path;
    EXPECT_EQ(told.filename().string().size(), std::string(".New.CUBE.").size() + 6) << made.path;
  }
  gTemporaryFileNotes.clear();
  fs::remove(path);
  saveFileAtomic(path, fiveBlockRecord);
  const bool unnamedFiles = gTemporaryFileNotes.empty();
  setTemporaryFileNote(nullptr);
  if (unnamedFiles) {
    EXPECT_TRUE(gTemporaryFileNotes.empty()) << "a new file that takes its name at once has no other name";
  }
}

TEST_F(RecordFileTest, FailedAtomicReplaceKeepsTheOpenFileUsable) {
  const std::string path = pathOf("open.CUBE");
  putFile(path, hexBytes("01 02 03 04 05 06 07 08"));
  RecordFile file = RecordFile::open(path, RecordFile::Access::ReadWrite);
  const SaveOptions failing{.blockSize = 16, .failOnWrite = 3, .failErrno = EIO};
  EXPECT_EQ(errorNumberOf([&] { file.replaceAtomically(fiveBlockRecord, failing); }), ErrorNumber::DeviceIO);
  EXPECT_EQ(file.readAll(), hexBytes("01 02 03 04 05 06 07 08"));
  EXPECT_EQ(filesInFolder(), 1u);

  // A record that errs while it is being written is as harmless as a failing disk.
  EXPECT_EQ(errorNumberOf([&] {
              file.replaceAtomically([](RecordWriter& w) { w.writeString(std::string(70000, 'x')); });
            }),
            ErrorNumber::InvalidProcedureCall);
  EXPECT_EQ(fileBytes(path), hexBytes("01 02 03 04 05 06 07 08"));
  EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(RecordFileTest, AtomicReplaceDropsTheStaleTailAndStaysOpen) {
  const std::string path = pathOf("open.CUBE");
  putFile(path, hexBytes("01 02 03 04 05 06 07 08"));
  ::chmod(path.c_str(), 0640);
  RecordFile file = RecordFile::open(path, RecordFile::Access::ReadWrite);
  file.replaceAtomically([](RecordWriter& w) { w.writeI16(7); });
  EXPECT_EQ(fileBytes(path), hexBytes("07 00"));
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The open file is now the new one: a header rewrite lands in it.
  file.rewriteHeader(hexBytes("08 00"), 2);
  EXPECT_EQ(fileBytes(path), hexBytes("08 00"));
  EXPECT_EQ(filesInFolder(), 1u);
}

// A whole write whose bytes are the file's own writes nothing: the file keeps its inode and its
// change time, and no file is left beside it. Any other record replaces the file, as does one
// equal to it where something stands under its journal's name (which a whole write settles) or
// the open file no longer stands at its path.
struct SameBytesCase {
  const char* name;
  std::vector<uint8_t> record;
  size_t blockSize;
  // Done to the folder after the file was opened, before the write.
  void (*before)(const std::string& path);
  bool written;
};

const std::vector<uint8_t> kOnDisk = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

const SameBytesCase kSameBytes[] = {
    {"the file's own bytes", kOnDisk, RecordWriter::kDefaultBlockSize, nullptr, false},
    {"the file's own bytes, in writes of three bytes", kOnDisk, 3, nullptr, false},
    {"the file's bytes and one more", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 3, nullptr, true},
    {"the file's bytes but the last", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 3, nullptr, true},
    {"the last byte another", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}, 3, nullptr, true},
    {"the file's own bytes, a file of the user's under the journal's name", kOnDisk, 3,
     [](const std::string& path) { std::ofstream(journalPathOf(path)) << "notes"; }, true},
    {"the file's own bytes, the open file moved away and a copy put at its path", kOnDisk, 3,
     [](const std::string& path) {
       fs::rename(path, path + ".moved");
       fs::copy_file(path + ".moved", path);
     },
     true},
};

TEST_F(RecordFileTest, AWholeWriteOfTheFilesOwnBytesWritesNothing) {
  for (const SameBytesCase& c : kSameBytes) {
    SCOPED_TRACE(c.name);
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    const std::string path = pathOf("same.CUBE");
    putFile(path, kOnDisk);
    RecordFile file = RecordFile::open(path, RecordFile::Access::ReadWrite);
    if (c.before) c.before(path);
    struct stat before {}, after {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    const size_t files = filesInFolder();
    // The clock that stamps files moves on: a write now would give the file another change time.
    ::usleep(20000);
    SaveOptions options;
    options.blockSize = c.blockSize;
    file.replaceAtomically([&](RecordWriter& w) { w.writeBytes(c.record.data(), c.record.size()); }, options);
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(fileBytes(path), c.record);
    const bool kept = after.st_ino == before.st_ino && after.st_ctim.tv_sec == before.st_ctim.tv_sec &&
                      after.st_ctim.tv_nsec == before.st_ctim.tv_nsec;
    EXPECT_EQ(kept, !c.written) << (c.written ? "the file was not replaced" : "a write of nothing new replaced the file");
    EXPECT_EQ(filesInFolder(), files) << "a file was left beside it";
    // The open file is the one at the path either way: a header rewrite lands there.
    file.rewriteHeader(std::vector<uint8_t>{0x55}, 1);
    EXPECT_EQ(fileBytes(path).front(), 0x55);
  }
}

// A whole write asked to put its file only over what the path held when it decided to write
// (SaveOptions::targetAsSeen): another program that takes no turn moves the file away, deletes it,
// writes it or puts another file in its place while the new file is written, or in the last moment
// after the look, up to the moment the new file takes the name. The new file takes the name only
// where the path still holds what was seen; otherwise nothing changes: no second file under the
// old name, the other file kept under it, no file left beside it, and the open file still the one
// read. The other file is as long as the old one, so that only the times tell a file written in
// place (cp, rsync --inplace: the same file) from the one seen.
enum class AtThePath { Written, Old, Other, Nothing };

struct PlaceOverSeenCase {
  const char* name;
  bool goneBefore;  // the file was moved away before the write: the path seen names nothing
  void (*act)(const std::string& path);  // another program's doing; none: nothing
  bool afterTheLook;                     // in the moment after the look, else before it
  bool placed;
  AtThePath atThePath;
  // In the last moment: the file at the path opened and found as seen, just before the new file
  // takes the name.
  bool asTheNameIsTaken = false;
  // Where the names cannot be exchanged: once the exchange was refused, before the plain rename
  // (a row of that mode alone).
  bool asTheExchangeIsRefused = false;
};

const std::vector<uint8_t> kOldFile = {1, 2, 3, 4};
const std::vector<uint8_t> kOtherFile = {9, 9, 9, 9};
const std::vector<uint8_t> kWritten = {5, 6, 7, 8, 9, 10};

void moveAway(const std::string& path) { fs::rename(path, path + ".moved"); }
void putOtherOver(const std::string& path) {
  std::ofstream(path + ".other", std::ios::binary)
      .write(reinterpret_cast<const char*>(kOtherFile.data()), std::streamsize(kOtherFile.size()));
  fs::rename(path + ".other", path);
}
// As cp does: the file opened with O_TRUNC and written, the same inode.
void writeOtherIn(const std::string& path) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(kOtherFile.data()), std::streamsize(kOtherFile.size()));
}

// As a sync tool puts a file in place: a new file of the other bytes, given the old file's
// modification time, renamed over it.
void replaceKeepingTimes(const std::string& path) {
  struct stat old {};
  ::stat(path.c_str(), &old);
  std::ofstream(path + ".sync", std::ios::binary)
      .write(reinterpret_cast<const char*>(kOtherFile.data()), std::streamsize(kOtherFile.size()));
  const struct timespec times[2] = {old.st_atim, old.st_mtim};
  ::utimensat(AT_FDCWD, (path + ".sync").c_str(), times, 0);
  fs::rename(path + ".sync", path);
}
// Written in place, the modification time then set back (rsync --inplace --times from a copy that
// carries the same time, touch -r): the same inode, length and modification time; only the change
// time tells.
void writeOtherInKeepingTimes(const std::string& path) {
  struct stat old {};
  ::stat(path.c_str(), &old);
  writeOtherIn(path);
  const struct timespec times[2] = {old.st_atim, old.st_mtim};
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

const PlaceOverSeenCase kPlaceOverSeen[] = {
    {"nothing done meanwhile", false, nullptr, false, true, AtThePath::Written},
    {"moved away", false, &moveAway, false, false, AtThePath::Nothing},
    {"deleted", false, [](const std::string& path) { fs::remove(path); }, false, false, AtThePath::Nothing},
    {"another file moved over it", false, &putOtherOver, false, false, AtThePath::Other},
    {"written anew in place (cp)", false, &writeOtherIn, false, false, AtThePath::Other},
    {"moved away after the look", false, &moveAway, true, false, AtThePath::Nothing},
    {"another file moved over it after the look", false, &putOtherOver, true, false, AtThePath::Other},
    {"no file at the path when the write began, nothing done", true, nullptr, false, true, AtThePath::Written},
    {"no file at the path when the write began, another put there", true, &writeOtherIn, false, false,
     AtThePath::Other},
    {"no file at the path when the write began, another put there after the look", true, &writeOtherIn, true,
     false, AtThePath::Other},
    {"written anew in place (cp) after the look", false, &writeOtherIn, true, false, AtThePath::Other},
    {"written anew in place (cp) as the new file takes the name", false, &writeOtherIn, false, false,
     AtThePath::Other, true},
    {"another file moved over it as the new file takes the name", false, &putOtherOver, false, false,
     AtThePath::Other, true},
    // Where the file system refuses the exchange, the moment between the refusal and the rename.
    {"moved away as the exchange is refused", false, &moveAway, false, false, AtThePath::Nothing, false, true},
    {"deleted as the exchange is refused", false, [](const std::string& path) { fs::remove(path); }, false, false,
     AtThePath::Nothing, false, true},
    {"another file moved over it as the exchange is refused", false, &putOtherOver, false, false, AtThePath::Other,
     false, true},
    {"another file with its times put over it (a sync tool) as the exchange is refused", false,
     &replaceKeepingTimes, false, false, AtThePath::Other, false, true},
    {"written anew in place (cp) as the exchange is refused", false, &writeOtherIn, false, false, AtThePath::Other,
     false, true},
    {"written anew in place (cp), its times set back, as the exchange is refused", false,
     &writeOtherInKeepingTimes, false, false, AtThePath::Other, false, true},
};

TEST_F(RecordFileTest, AWholeWriteTakesTheNameOnlyWhereThePathHoldsWhatItSaw) {
  struct Mode {
    const char* name;
    SaveOptions options;
  };
  const Mode modes[] = {
      {"names exchanged", {}},
      {"a file system without unnamed files", {.namedTemporary = true}},
      {"a file system that cannot exchange names", {.noExchange = true}},
  };
  for (const Mode& mode : modes) {
    for (const PlaceOverSeenCase& c : kPlaceOverSeen) {
      if (c.asTheExchangeIsRefused && !mode.options.noExchange) continue;
      SCOPED_TRACE(std::string(mode.name) + "; " + c.name);
      fs::remove_all(m_folder);
      fs::create_directories(m_folder);
      const std::string path = pathOf("seen.CUBE");
      putFile(path, kOldFile);
      RecordFile file = RecordFile::open(path, RecordFile::Access::ReadWrite);
      // The clock that stamps files moves on: a write from now on gives the file other times.
      file.settledChangeStamp();
      if (c.goneBefore) moveAway(path);
      const PathState seen = pathStateOf(path);
      SaveOptions options = mode.options;
      int looks = 0;
      options.targetAsSeen = [&] {
        ++looks;
        return pathStateOf(path) == seen;
      };
      if (c.act && c.asTheExchangeIsRefused) {
        // Once the clock that stamps files has moved past the write's mark on the file, as a
        // program acting later lands; in the mark's own tick the change time would not tell.
        options.exchangeRefused = [&] {
          file.settledChangeStamp();
          c.act(path);
        };
      } else if (c.act) {
        (c.asTheNameIsTaken ? options.pathTakenNext
         : c.afterTheLook   ? options.targetChecked
                            : options.temporaryNamed) = [&] { c.act(path); };
      }
      const bool placed =
          file.replaceAtomically([](RecordWriter& w) { w.writeBytes(kWritten.data(), kWritten.size()); }, options);
      EXPECT_EQ(placed, c.placed);
      EXPECT_EQ(looks, 1);
      switch (c.atThePath) {
        case AtThePath::Written: EXPECT_EQ(fileBytes(path), kWritten); break;
        case AtThePath::Old: EXPECT_EQ(fileBytes(path), kOldFile); break;
        case AtThePath::Other: EXPECT_EQ(fileBytes(path), kOtherFile); break;
        case AtThePath::Nothing: EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << "a file was made under the old name"; break;
      }
      if (fs::exists(path + ".moved")) {
        EXPECT_EQ(fileBytes(path + ".moved"), kOldFile) << "the file moved away was changed";
      }
      const size_t expectedFiles = size_t(fs::exists(fs::symlink_status(path))) + size_t(fs::exists(path + ".moved"));
      EXPECT_EQ(filesInFolder(), expectedFiles) << "a file was left beside it";
      // The open file is the new one where it took the name, else still the one read (as the
      // other program left it, where it wrote it in place).
      const bool writtenInPlace = (c.act == &writeOtherIn || c.act == &writeOtherInKeepingTimes) && !c.goneBefore;
      EXPECT_EQ(file.readAll(), placed ? kWritten : writtenInPlace ? kOtherFile : kOldFile);
    }
  }
}

// Where the names cannot be exchanged, the new file keeps its hidden name until the plain rename:
// the list of temporary files names it again once the exchange was refused (a file system without
// the mark has no other way to find it after a kill there), and the write tells that it took the
// name by a rename, with the moment before it unseen; one that exchanged the names tells nothing.
TEST_F(RecordFileTest, AWholeWriteWithoutTheExchangeKeepsItsNewFileListedAndSaysSo) {
  struct Mode {
    const char* name;
    bool noExchange;
  };
  const Mode modes[] = {{"names exchanged", false}, {"a file system that cannot exchange names", true}};
  setTemporaryFileNote([](const std::string& file, bool made) {
    gTemporaryFileNotes.push_back({file, made, fs::exists(fs::symlink_status(file))});
  });
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    const std::string path = pathOf("listed.CUBE");
    putFile(path, kOldFile);
    RecordFile file = RecordFile::open(path, RecordFile::Access::ReadWrite);
    gTemporaryFileNotes.clear();
    int told = 0;
    bool listedAtTheRefusal = false;
    SaveOptions options;
    options.noExchange = mode.noExchange;
    options.targetAsSeen = [] { return true; };
    options.namesNotExchanged = [&] { ++told; };
    options.exchangeRefused = [&] {
      ASSERT_FALSE(gTemporaryFileNotes.empty());
      const TemporaryFileNoteEvent& last = gTemporaryFileNotes.back();
      listedAtTheRefusal = last.made && fs::exists(last.path);
    };
    EXPECT_TRUE(file.replaceAtomically([](RecordWriter& w) { w.writeBytes(kWritten.data(), kWritten.size()); }, options));
    EXPECT_EQ(fileBytes(path), kWritten);
    EXPECT_EQ(listedAtTheRefusal, mode.noExchange) << "the new file under its hidden name was not listed";
    EXPECT_EQ(told, mode.noExchange ? 1 : 0);
    ASSERT_FALSE(gTemporaryFileNotes.empty());
    EXPECT_FALSE(gTemporaryFileNotes.back().made) << "a name that no longer holds the new file is still listed";
    EXPECT_EQ(filesInFolder(), 1u) << "a file was left beside it";
  }
  setTemporaryFileNote(nullptr);
}

TEST_F(RecordFileTest, AtomicSaveCreatesANewFile) {
  const std::string path = pathOf("ControlFile.QDX");
  saveFileAtomic(path, hexBytes("F5 F4 8D 21"));
  EXPECT_EQ(fileBytes(path), hexBytes("F5 F4 8D 21"));
  EXPECT_EQ(errorNumberOf([&] { saveFileAtomic(pathOf("nowhere/x.rec"), hexBytes("00")); }),
            ErrorNumber::PathNotFound);
}

}  // namespace
