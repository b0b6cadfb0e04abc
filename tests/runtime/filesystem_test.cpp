/*
 * Runs the FileSystem functions against real files: joining and resolving paths, following links,
 * listing folders, reading text line by line, and reporting failures as runtime error numbers.
 * Tests that need files build them in a TempFolder of their own with writeBytes, so they share
 * nothing on disk. Many tests walk a table of named rows whose expected values are written out by
 * hand. Where a result depends on permissions, the test asks whether it runs as root, whom
 * permission bits do not stop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "platform/runtime/errors.h"
#include "platform/runtime/file_errors.h"
#include "platform/runtime/filesystem.h"
#include "../support/utf16_bytes.h"

namespace fs = std::filesystem;
using namespace FileSystem;

namespace {

// A fresh folder per test, removed afterwards.
class TempFolder {
public:
  // mkdtemp writes the final name over the X characters in place, so it needs the string's own
  // writable buffer. The result points into that buffer and is copied into m_path before the local
  // string goes away.
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "morvane-fs-XXXXXX").string();
    m_path = mkdtemp(pattern.data());
  }
  // Owner rights are added back first, because a folder without them can be neither read nor
  // emptied. Both calls report into ec, so that a file system failure does not throw out of the
  // destructor.
  ~TempFolder() {
    std::error_code ec;
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(m_path, ec);
  }
  const std::string& path() const { return m_path; }
  // A plain join that neither tidies nor checks the name, so tests can pass names with several
  // steps. It gives a string, to which a further "/" can be added directly.
  std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
  std::string m_path;
};

// Binary mode keeps line ends as given, and the string's length lets zero bytes through. An
// existing file is emptied first, so table tests can reuse one name, and the stream is closed on
// return, before any reader opens the file.
void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// Gives 0 when the action raises nothing, so one comparison covers both a wrong number and a
// missing error. Exceptions of other types pass through and fail the test.
int32_t errorNumberOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const RuntimeError& e) {
    return e.Number;
  }
  return 0;
}

// Sorted, so that the tests do not depend on the order in which the system lists a folder.
std::vector<std::string> namesOf(const std::vector<FolderEntry>& entries) {
  std::vector<std::string> names;
  for (const FolderEntry& e : entries) names.push_back(e.name);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(FileSystemTest, BuildPathPutsExactlyOneSeparator) {
  struct Row {
    const char* name;
    const char* folder;
    const char* item;
    const char* expected;
  };
  // Only separators at the seam are merged: "/home/u//" and "//x.CUBE" share one, while the one
  // inside "b/c" stays. The root keeps its own separator. When either side is empty the other
  // comes back without one added.
  const Row rows[] = {
      {"plain", "/home/u", "x.CUBE", "/home/u/x.CUBE"},
      {"folder ends in separator", "/home/u/", "x.CUBE", "/home/u/x.CUBE"},
      {"name starts with separator", "/home/u", "/x.CUBE", "/home/u/x.CUBE"},
      {"both", "/home/u//", "//x.CUBE", "/home/u/x.CUBE"},
      {"root", "/", "etc", "/etc"},
      {"empty folder", "", "x.CUBE", "x.CUBE"},
      {"empty name", "/home/u", "", "/home/u"},
      {"relative", "data", "66", "data/66"},
      {"name with a folder", "/a", "b/c", "/a/b/c"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(buildPath(row.folder, row.item), row.expected) << row.name;
}

// A path given on the command line names the file the user's shell meant, from the folder the
// program was started in; the full path names it still when read back from another folder.
TEST(FileSystemTest, FullPathTakesARelativePathFromTheWorkingFolder) {
  TempFolder dir;
  // The temporary folder may itself be reached through a link. Resolving it first lets the
  // expected paths match what the system reports as the working folder.
  const std::string base = fs::canonical(dir.path()).string();
  fs::create_directories(base + "/data/sub");
  fs::create_directories(base + "/elsewhere/deep");
  fs::create_directory_symlink(base + "/elsewhere/deep", base + "/data/link");
  // The working folder belongs to the whole process, so it must be put back even when the test
  // leaves early. Declared after dir, this object is destroyed before it, and the process has left
  // the folder by the time TempFolder removes it.
  struct WorkingFolder {
    fs::path before = fs::current_path();
    ~WorkingFolder() { fs::current_path(before); }
  } restore;
  fs::current_path(base + "/data");
  struct Row {
    const char* name;
    std::string path;
    std::string full;
  };
  // The link row tells real resolution from editing the text: link leads to elsewhere/deep, so
  // link/.. is elsewhere, whereas striking out "link/.." would leave data. Most of the files named
  // do not exist, since a full path must be given for them too.
  const Row rows[] = {
      {"bare name", "Mine.CUBE", base + "/data/Mine.CUBE"},
      {"this folder", "./Mine.CUBE", base + "/data/Mine.CUBE"},
      {"a sub-folder", "sub/Mine.CUBE", base + "/data/sub/Mine.CUBE"},
      {"the parent folder", "../Mine.CUBE", base + "/Mine.CUBE"},
      {"full path", "/srv/cubes/Mine.CUBE", "/srv/cubes/Mine.CUBE"},
      {"doubled separators and dot steps", "sub//./Mine.CUBE", base + "/data/sub/Mine.CUBE"},
      {"up from a link goes up from its target", "link/../Mine.CUBE", base + "/elsewhere/Mine.CUBE"},
      {"a link at the end stays the link chosen", "../data/latest.CUBE", base + "/data/latest.CUBE"},
      {"nothing", "", ""},
  };
  writeBytes(base + "/data/sub/Mine.CUBE", "x");
  // The link leads to an existing file, so a fullPath that followed the last step would return
  // data/sub/Mine.CUBE and fail its row.
  fs::create_symlink("sub/Mine.CUBE", base + "/data/latest.CUBE");
  for (const Row& row : rows) EXPECT_EQ(fullPath(row.path), row.full) << row.name;
  // Started in a folder that was removed since: a path that still leads to a file is stored as
  // the system resolved it, not as typed (it would name nothing at the next start).
  writeBytes(base + "/data/Mine.CUBE", "x");
  fs::create_directories(base + "/gone");
  // Linux lets a process stand in a folder that is then removed. Its name can no longer be asked
  // for, but ".." still leads to the parent, so a path to something that exists can be resolved
  // and one to a missing file comes back as typed.
  fs::current_path(base + "/gone");
  fs::remove(base + "/gone");
  const Row withoutWorkingFolder[] = {
      {"working folder removed, up and down to a file", "../data/Mine.CUBE", base + "/data/Mine.CUBE"},
      {"working folder removed, a file that is not there", "../data/Missing.CUBE", "../data/Missing.CUBE"},
      {"working folder removed, full path", "/srv/cubes/Mine.CUBE", "/srv/cubes/Mine.CUBE"},
      {"working folder removed, up and down to a link", "../data/latest.CUBE", base + "/data/latest.CUBE"},
  };
  for (const Row& row : withoutWorkingFolder) EXPECT_EQ(fullPath(row.path), row.full) << row.name;
}

// Each question is answered with false, not an error, for the wrong kind of entry, a missing one
// and an empty path.
TEST(FileSystemTest, ExistenceTellsFilesFromFolders) {
  TempFolder dir;
  writeBytes(dir / "f.txt", "x");
  fs::create_directory(dir / "sub");
  EXPECT_TRUE(fileExists(dir / "f.txt"));
  EXPECT_FALSE(folderExists(dir / "f.txt"));
  EXPECT_TRUE(folderExists(dir / "sub"));
  EXPECT_FALSE(fileExists(dir / "sub"));
  EXPECT_FALSE(fileExists(dir / "missing"));
  EXPECT_FALSE(folderExists(dir / "missing"));
  EXPECT_FALSE(fileExists(""));
  EXPECT_FALSE(folderExists(""));
}

// A file written through a link is written where the chain of links ends, each relative target
// taken from its own link's folder; a path that is no link stays as given, and a chain that ends
// at nothing gives nothing, with what the first link names.
TEST(FileSystemTest, AFileBehindLinksIsWhereTheChainEnds) {
  TempFolder dir;
  const std::string base = fs::canonical(dir.path()).string();
  fs::create_directories(base + "/shared");
  fs::create_directories(base + "/mine");
  writeBytes(base + "/shared/real.CUBE", "x");
  fs::create_symlink("../shared/real.CUBE", base + "/mine/relative.CUBE");
  fs::create_symlink(base + "/shared/real.CUBE", base + "/mine/full.CUBE");
  fs::create_symlink("relative.CUBE", base + "/mine/chain.CUBE");
  // This link is to a folder, and the next file link runs through it. The expected answer is still
  // shared/real.CUBE, so links in the middle of a target are resolved as well as the last one.
  fs::create_directory_symlink("../shared", base + "/mine/shelf");
  fs::create_symlink("shelf/real.CUBE", base + "/mine/through-a-folder.CUBE");
  fs::create_symlink("../shared/gone.CUBE", base + "/mine/gone.CUBE");
  // The link names itself, the shortest loop there is.
  fs::create_symlink("loop.CUBE", base + "/mine/loop.CUBE");
  struct Row {
    const char* name;
    std::string path;
    std::string behind;
    // The target is the text stored in the first link, not a resolved path: "../shared/gone.CUBE"
    // stays relative. It is empty for a path that is no link, even if nothing is there.
    std::optional<std::string> broken;  // what brokenLinkAt names
    bool loop = false;
  };
  const std::string real = base + "/shared/real.CUBE";
  const Row rows[] = {
      {"no link", real, real, std::nullopt},
      {"no link, not there", base + "/shared/other.CUBE", base + "/shared/other.CUBE", std::nullopt},
      {"a relative link", base + "/mine/relative.CUBE", real, std::nullopt},
      {"a link by the full path", base + "/mine/full.CUBE", real, std::nullopt},
      {"a chain of links", base + "/mine/chain.CUBE", real, std::nullopt},
      {"a link through a linked folder", base + "/mine/through-a-folder.CUBE", real, std::nullopt},
      {"a link to nothing", base + "/mine/gone.CUBE", "", "../shared/gone.CUBE"},
      {"a loop of links", base + "/mine/loop.CUBE", "", "loop.CUBE", true},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(fileBehindLinks(row.path), row.behind) << row.name;
    const std::optional<BrokenLink> broken = brokenLinkAt(row.path);
    // Stops here on a mismatch, because row.broken is dereferenced below.
    ASSERT_EQ(broken.has_value(), row.broken.has_value()) << row.name;
    if (broken) {
      EXPECT_EQ(broken->target, *row.broken) << row.name;
      EXPECT_EQ(broken->loop, row.loop) << row.name;
    }
  }
}

TEST(FileSystemTest, ListingGivesFoldersAndFilesWithSizes) {
  TempFolder dir;
  fs::create_directory(dir / "Cubes");
  fs::create_directory(dir / "Old");
  fs::create_directory(dir / ".cache");
  writeBytes(dir / "a.CUBE", "12345");
  writeBytes(dir / "b.txt", "");
  writeBytes(dir / ".hidden", "h");
  // A link to a folder is listed with the folders, under the link's own name.
  fs::create_symlink(dir / "Cubes", dir / "link-to-folder");
  fs::create_symlink(dir / "gone", dir / "broken-link");
  fs::create_symlink("loop-link", dir / "loop-link");
  // A pipe is neither file nor folder nor broken link, so it must appear in none of the three
  // lists.
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);

  FolderListing listing = listFolder(dir.path());
  EXPECT_EQ(listing.errorNumber, 0);
  EXPECT_EQ(namesOf(listing.folders), (std::vector<std::string>{"Cubes", "Old", "link-to-folder"}));
  EXPECT_EQ(namesOf(listing.files), (std::vector<std::string>{"a.CUBE", "b.txt"}));
  // The links that lead to no file are named apart, so that a window can say why they are missing.
  std::vector<std::string> broken = listing.brokenLinks;
  std::sort(broken.begin(), broken.end());
  EXPECT_EQ(broken, (std::vector<std::string>{"broken-link", "loop-link"}));
  for (const FolderEntry& f : listing.files) {
    EXPECT_EQ(f.size, f.name == "a.CUBE" ? 5u : 0u) << f.name;
    EXPECT_GT(f.modified.time_since_epoch().count(), 0) << f.name;
    // The time the listing gives is the file's last write to the nanosecond, as the standard
    // library reads it.
    EXPECT_EQ(f.modified, std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                              std::chrono::file_clock::to_sys(fs::last_write_time(dir / f.name))))
        << f.name;
  }

  // The added separator must not change the result. The second argument lets in the names that
  // begin with a dot.
  FolderListing withHidden = listFolder(dir.path() + "/", true);
  EXPECT_EQ(namesOf(withHidden.folders),
            (std::vector<std::string>{".cache", "Cubes", "Old", "link-to-folder"}));
  EXPECT_EQ(namesOf(withHidden.files), (std::vector<std::string>{".hidden", "a.CUBE", "b.txt"}));
}

TEST(FileSystemTest, AFolderReadsWholeWhereItsListingFindsNoError) {
  TempFolder dir;
  fs::create_directory(dir / "full");
  writeBytes(dir / "full/a.CUBE", "12345");
  fs::create_symlink(dir / "gone", dir / "full/broken-link");
  ASSERT_EQ(mkfifo((dir / "full/pipe").c_str(), 0600), 0);
  fs::create_directory(dir / "empty");
  writeBytes(dir / "file.txt", "x");
  fs::create_directory(dir / "closed");
  // Root can read the closed folder all the same, so the last row expects whatever this says.
  const bool root = geteuid() == 0;
  if (!root) fs::permissions(dir / "closed", fs::perms::none);
  struct Row {
    const char* name;
    std::string path;
    bool readsWhole;
  } rows[] = {{"folder with links and a pipe", dir / "full", true},
              {"the same with a final separator", dir / "full" + "/", true},
              {"empty folder", dir / "empty", true},
              {"missing folder", dir / "missing", false},
              {"a file", dir / "file.txt", false},
              {"a folder under a file", dir / "file.txt" + "/sub", false},
              {"folder without rights", dir / "closed", root}};
  // folderReadsWhole and listFolder are held to the same answer, so that a caller may ask the
  // first instead of making a listing. A broken link or a pipe inside does not count as an error.
  for (const Row& row : rows) {
    EXPECT_EQ(folderReadsWhole(row.path), row.readsWhole) << row.name;
    EXPECT_EQ(listFolder(row.path).errorNumber == 0, row.readsWhole) << row.name;
  }
  // Gives the rights back so that the folder can be removed with the rest.
  fs::permissions(dir / "closed", fs::perms::owner_all);
}

// listFolder reports through the fields of its result instead of raising. The number is 76, not
// 53, although only the last step of the path is missing, because a folder was asked for.
TEST(FileSystemTest, ListingAMissingFolderReportsPathNotFound) {
  TempFolder dir;
  FolderListing listing = listFolder(dir / "missing");
  EXPECT_EQ(listing.errorNumber, 76);
  EXPECT_EQ(listing.errorDescription, "Path not found");
  EXPECT_TRUE(listing.folders.empty());
  EXPECT_TRUE(listing.files.empty());
}

TEST(FileSystemTest, ReadsLinesWithEveryLineEnd) {
  struct Row {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  };
  // CR, LF and CR LF each end a line, and CR LF counts once while LF CR counts twice. An end
  // closes a line without opening another: "\r\n" gives one empty line and an empty file gives
  // none. Bytes above 127 pass through unconverted.
  const Row rows[] = {
      {"CR LF", "a,b\r\n1,2\r\n", {"a,b", "1,2"}},
      {"LF", "a,b\n1,2\n", {"a,b", "1,2"}},
      {"CR", "a,b\r1,2\r", {"a,b", "1,2"}},
      {"last line without end", "a\r\nb", {"a", "b"}},
      {"mixed ends", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"empty lines kept", "a\r\n\r\n\nb\r\r", {"a", "", "", "b", ""}},
      {"empty file", "", {}},
      {"only a line end", "\r\n", {""}},
      {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
      {"bytes as stored", "caf\xE9\r\n\xA0x", {"caf\xE9", "\xA0x"}},
  };
  TempFolder dir;
  for (const Row& row : rows) {
    std::string path = dir / "t.txt";
    writeBytes(path, row.bytes);
    EXPECT_EQ(readAllLines(path), row.lines) << row.name;
  }
}

TEST(FileSystemTest, CrLfSplitAcrossTheReadBufferIsOneLineEnd) {
  // Lines long enough that the CR LF falls on every position around the reader's buffer edge.
  TempFolder dir;
  std::string path = dir / "long.txt";
  // The buffer holds 262144 bytes. At length 262143 the CR is its last byte and the LF the first
  // of the next read; a reader that forgot the CR would report an empty line between the two and
  // give three lines.
  for (size_t length = 262140; length <= 262146; ++length) {
    writeBytes(path, std::string(length, 'x') + "\r\ny\r\n");
    std::vector<std::string> lines = readAllLines(path);
    ASSERT_EQ(lines.size(), 2u) << length;
    EXPECT_EQ(lines[0].size(), length);
    EXPECT_EQ(lines[1], "y") << length;
  }
}

// A line is read no further than the limit its reader sets: what is left of a longer one is
// passed over within a budget, so that a line without end costs no more than these.
TEST(FileSystemTest, ALineIsReadNoFurtherThanItsLimit) {
  struct Row {
    const char* name;
    std::string bytes;
    size_t limit;
    uint64_t skipBudget;
    // Per line read: its bytes, whether whole, and for a cut one whether the skip found its end.
    std::vector<std::tuple<std::string, bool, bool>> lines;
  };
  const std::string edge(262144, 'x');  // one read buffer
  // With limit 4 and budget 3, "abcdefghij" gives "abcd", the skip passes over "efg" and stops,
  // and the next read starts at "hij". The end of the file counts as the end of a line for the
  // skip. A line of exactly the limit is whole, even when its LF is only in the next buffer.
  const Row rows[] = {
      {"a line of the limit is whole", "abcd\nef\n", 4, 0, {{"abcd", true, true}, {"ef", true, true}}},
      {"a longer line is cut at the limit", "abcde\nef\n", 4, 10, {{"abcd", false, true}, {"ef", true, true}}},
      {"the rest is passed over to CR LF", "abcdefg\r\nef", 4, 10, {{"abcd", false, true}, {"ef", true, true}}},
      {"a skip past its budget stops inside the line", "abcdefghij\nef\n", 4, 3, {{"abcd", false, false}, {"hij", true, true}, {"ef", true, true}}},
      {"a last line without an end", "abcdef", 4, 10, {{"abcd", false, true}}},
      {"the limit at the buffer's edge, LF after it", edge + "\ny\n", edge.size(), 0, {{edge, true, true}, {"y", true, true}}},
      {"one byte past the buffer's edge", edge + "z\ny\n", edge.size(), 5, {{edge, false, true}, {"y", true, true}}},
  };
  TempFolder dir;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = dir / "t.txt";
    writeBytes(path, row.bytes);
    TextFileReader reader(path);
    std::string line;
    bool whole = false;
    for (const auto& [bytes, expectWhole, skipEnds] : row.lines) {
      ASSERT_TRUE(reader.readLine(line, row.limit, whole));
      EXPECT_EQ(line.size(), bytes.size());
      // Compared inside EXPECT_TRUE so that a failure does not print a line of 262144 bytes.
      EXPECT_TRUE(line == bytes);
      EXPECT_EQ(whole, expectWhole);
      // The end of a whole line has already been consumed, so a skip here would swallow the next
      // line. The third member of such a row is therefore not checked.
      if (whole) continue;
      // The budget is passed as a variable of its own and set afresh for each cut line, so that
      // one skip does not shorten the next.
      uint64_t budget = row.skipBudget;
      EXPECT_EQ(reader.skipRestOfLine(budget), skipEnds);
    }
    EXPECT_FALSE(reader.readLine(line, row.limit, whole));
  }
}

// A reader opens only a regular file: a pipe would hold the open until a writer came, and a
// device may never end. What a path names is told without opening it.
TEST(FileSystemTest, OnlyARegularFileIsOpenedForLines) {
  TempFolder dir;
  writeBytes(dir / "f.txt", "x\n");
  fs::create_directory(dir / "sub");
  ASSERT_EQ(::mkfifo((dir / "pipe.csv").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "zero.csv");
  fs::create_symlink(dir / "f.txt", dir / "link.txt");
  fs::create_directory(dir / "closed");
  writeBytes(dir / "closed/in.txt", "x\n");
  // Read and write without the search right: the folder can be listed, but nothing inside it can
  // be reached, so even the kind of in.txt stays unknown.
  fs::permissions(dir / "closed", fs::perms::owner_read | fs::perms::owner_write);
  const bool root = ::geteuid() == 0;  // who may search any folder
  struct Row {
    const char* name;
    std::string path;
    PathKind kind;
    int32_t openError;  // 0: opens
  };
  const Row rows[] = {
      {"a file", dir / "f.txt", PathKind::File, 0},
      {"a link to a file", dir / "link.txt", PathKind::File, 0},
      {"a folder", dir / "sub", PathKind::Folder, ErrorNumber::PathFileAccess},
      {"a pipe", dir / "pipe.csv", PathKind::Other, ErrorNumber::PathFileAccess},
      {"a link to a device", dir / "zero.csv", PathKind::Other, ErrorNumber::PathFileAccess},
      {"nothing", dir / "missing.txt", PathKind::Missing, ErrorNumber::FileNotFound},
      {"in a folder that may not be searched", dir / "closed/in.txt", root ? PathKind::File : PathKind::NoAccess,
       root ? 0 : ErrorNumber::PermissionDenied},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(pathKind(row.path), row.kind);
    // Stays 0 when the reader opens, which is what the openError of the regular files expects.
    int32_t error = 0;
    try {
      TextFileReader reader(row.path);
    } catch (const RuntimeError& e) {
      error = e.Number;
    }
    EXPECT_EQ(error, row.openError);
    // A setting's lines come from a regular file only, and never raise.
    EXPECT_EQ(readSettingLines(row.path, 100, 10).empty(), row.openError != 0);
  }
}

// A spreadsheet's "Unicode text" is UTF-16 with its mark: the reader gives the same lines as the
// text saved as UTF-8 with its mark, so that every caller reads it as it reads UTF-8.
TEST(FileSystemTest, Utf16WithItsMarkIsReadAsUtf8) {
  // The UTF-8 mark is expected at the start of the first line, so removing it is left to the
  // caller, as with a UTF-8 file.
  const std::string mark = "\xEF\xBB\xBF";
  struct Row {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  };
  // Strings with zero bytes are given an explicit length, since a plain literal would stop at the
  // first zero. The literal after \xD8 is split because the following b would otherwise be read as
  // another hex digit. The bytes 00 D8 are the first half of a surrogate pair in little-endian
  // order; with no second half it becomes U+FFFD and the b after it is kept.
  const Row rows[] = {
      {"little-endian", utf16Bytes(u"Town\tRain\r\nZo\u00EB\t1\r\n\u20AC|\r\n", Utf16Order::LittleEndian),
       {mark + "Town\tRain", "Zo\u00EB\t1", "\u20AC|"}},
      {"big-endian, every line end", utf16Bytes(u"a\rb\nc\r\nd", Utf16Order::BigEndian), {mark + "a", "b", "c", "d"}},
      {"a surrogate pair is one character", utf16Bytes(u"\U0001D11Ex\n", Utf16Order::LittleEndian),
       {mark + "\U0001D11Ex"}},
      {"a lone surrogate is U+FFFD", utf16Bytes(u"a", Utf16Order::LittleEndian) + std::string("\x00\xD8" "b\x00", 4),
       {mark + "a\uFFFDb"}},
      {"a lone surrogate at the end", utf16Bytes(u"a", Utf16Order::BigEndian) + std::string("\xD8\x00", 2),
       {mark + "a\uFFFD"}},
      {"an odd last byte is U+FFFD", utf16Bytes(u"a", Utf16Order::LittleEndian) + "b", {mark + "a\uFFFD"}},
      {"a zero unit is a zero byte", utf16Bytes(std::u16string(u"a\0b", 3), Utf16Order::LittleEndian),
       {mark + std::string("a\0b", 3)}},
      {"without its mark, the bytes as stored", utf16Bytes(u"ab", Utf16Order::LittleEndian, false),
       {std::string("a\0b\0", 4)}},
      {"one byte of a mark is a byte", "\xFF", {"\xFF"}},
  };
  TempFolder dir;
  for (const Row& row : rows) {
    const std::string path = dir / "u.txt";
    writeBytes(path, row.bytes);
    EXPECT_EQ(readAllLines(path), row.lines) << row.name;
  }
}

// A UTF-16 file is converted as it is read, a buffer at a time: lines and surrogate pairs that
// straddle two reads come out whole, in a file many times the reader's buffer.
TEST(FileSystemTest, Utf16ReadsOnAcrossItsBuffers) {
  std::u16string text;
  std::vector<std::string> lines;
  for (int i = 0; i < 40000; ++i) {
    const std::string number = std::to_string(i);
    // The digits are ASCII, so each widens to one UTF-16 unit. The run of 0 to 4 x characters
    // varies the line length, which moves the surrogate pairs and line ends to different places
    // relative to the buffer's edges. The whole text is about 938,000 bytes.
    text += std::u16string(number.begin(), number.end()) + u"\u00E9\U0001D11E" + std::u16string(size_t(i % 5), u'x') + u"\r\n";
    lines.push_back(number + "\u00E9\U0001D11E" + std::string(size_t(i % 5), 'x'));
  }
  lines.front().insert(0, "\xEF\xBB\xBF");
  TempFolder dir;
  for (const Utf16Order order : {Utf16Order::LittleEndian, Utf16Order::BigEndian}) {
    writeBytes(dir / "big.txt", utf16Bytes(text, order));
    // Compared inside EXPECT_TRUE so that a failure does not print 40000 lines.
    EXPECT_TRUE(readAllLines(dir / "big.txt") == lines) << (order == Utf16Order::BigEndian ? "big-endian" : "little-endian");
  }
}

// atEnd is true as soon as the last line has been taken, before any read has failed. A failed read
// also empties the string, so no old line is left in it.
TEST(FileSystemTest, ReaderAtEndAndReopen) {
  TempFolder dir;
  writeBytes(dir / "a.txt", "one\n");
  TextFileReader reader(dir / "a.txt");
  EXPECT_FALSE(reader.atEnd());
  std::string line;
  EXPECT_TRUE(reader.readLine(line));
  EXPECT_EQ(line, "one");
  EXPECT_TRUE(reader.atEnd());
  EXPECT_FALSE(reader.readLine(line));
  EXPECT_EQ(line, "");
}

// The import cuts a file of plain bytes into blocks read at their places: the reader's place is
// the file's offset of the next byte it gives, whichever way the bytes before it were read.
TEST(FileSystemTest, ThePlaceOfAPlainReaderIsItsNextByte) {
  TempFolder dir;
  const std::string line = std::string(97, 'x') + "\n";  // 98 bytes: no block of lines ends on a round size
  std::string bytes;
  for (int i = 0; i < 5000; ++i) bytes += line;
  writeBytes(dir / "lines.txt", bytes);
  TextFileReader reader(dir / "lines.txt");
  EXPECT_EQ(reader.plainPlace(), 0u);
  std::string text;
  ASSERT_TRUE(reader.readLine(text));
  EXPECT_EQ(reader.plainPlace(), 98u);
  // A block larger than the buffer is read straight and gives back the bytes after its last line end.
  text.clear();
  // A block of 300000 bytes would end 22 bytes into a line, as 3061 lines make 299978. The text
  // must hold whole lines only, and the place must count just the bytes handed out, not those read
  // from the file.
  ASSERT_EQ(reader.readLines(text, 300000, SIZE_MAX), TextFileReader::LinesRead::Lines);
  ASSERT_EQ(text.size() % 98, 0u);
  const size_t block = text.size();
  EXPECT_EQ(reader.plainPlace(), 98 + block);
  ASSERT_TRUE(reader.readLine(text));
  EXPECT_EQ(reader.plainPlace(), 98 + block + 98);
  // Goes backwards to the start of the eleventh line. Anything still buffered from further on must
  // be dropped, or the next line would come from the wrong place.
  reader.moveTo(98 * 10);
  EXPECT_EQ(reader.plainPlace(), 980u);
  ASSERT_TRUE(reader.readLine(text));
  EXPECT_EQ(reader.plainPlace(), 1078u);
  while (reader.readLine(text)) {
  }
  EXPECT_EQ(reader.plainPlace(), bytes.size());

  // A last byte 0x1A ends the text before it; the place stops there.
  writeBytes(dir / "marked.txt", "ab\ncd\x1A");
  TextFileReader marked(dir / "marked.txt");
  ASSERT_TRUE(marked.readLine(text));
  EXPECT_EQ(marked.plainPlace(), 3u);
  // The file has 6 bytes. After "cd" the place is 5 and the reader is already at its end, with the
  // mark left uncounted.
  ASSERT_TRUE(marked.readLine(text));
  EXPECT_EQ(text, "cd");
  EXPECT_TRUE(marked.atEnd());
  EXPECT_EQ(marked.plainPlace(), 5u);

  // Opened again, the reader starts from the start.
  marked.open(dir / "lines.txt");
  ASSERT_TRUE(marked.readLine(text));
  EXPECT_EQ(marked.plainPlace(), 98u);

  // UTF-16 read as UTF-8 has no place of plain bytes.
  writeBytes(dir / "wide.txt", utf16Bytes(u"a\r\nb\r\n", Utf16Order::LittleEndian));
  TextFileReader wide(dir / "wide.txt");
  ASSERT_TRUE(wide.readLine(text));
  EXPECT_EQ(wide.plainPlace(), std::nullopt);
}

TEST(FileSystemTest, FailuresCarryTheRuntimeErrorNumbers) {
  TempFolder dir;
  writeBytes(dir / "f.txt", "abc");
  fs::create_directory(dir / "sub");
  // The two missing paths differ in their parent: here the folder exists and the error is 53,
  // below it does not and the error is 76.
  const std::string missingFile = dir / "missing.txt";
  const std::string inMissingFolder = dir / "nofolder/x.txt";
  struct Row {
    const char* name;
    std::function<void()> action;
    int32_t number;
  };
  // A rename onto an existing name is refused with 58, even onto itself, because replacing was not
  // asked for. A folder where a file is needed, or a file where a folder is to be made, gives 75.
  const Row rows[] = {
      {"open missing file", [&] { TextFileReader r(missingFile); }, 53},
      {"open in missing folder", [&] { TextFileReader r(inMissingFolder); }, 76},
      {"open a folder", [&] { TextFileReader r(dir / "sub"); }, 75},
      {"length of missing file", [&] { fileLength(missingFile); }, 53},
      {"length in missing folder", [&] { fileLength(inMissingFolder); }, 76},
      {"delete missing file", [&] { deleteFile(missingFile); }, 53},
      {"delete a folder", [&] { deleteFile(dir / "sub"); }, 75},
      {"copy missing file", [&] { copyFile(missingFile, dir / "c.txt"); }, 53},
      {"copy into missing folder", [&] { copyFile(dir / "f.txt", inMissingFolder); }, 76},
      {"rename missing file", [&] { renameFile(missingFile, dir / "r.txt"); }, 53},
      {"rename onto existing", [&] { renameFile(dir / "f.txt", dir / "f.txt"); }, 58},
      {"create folder without parent", [&] { createFolder(dir / "a/b"); }, 76},
      {"create folder over a file", [&] { createFolder(dir / "f.txt"); }, 75},
      {"free space of missing folder", [&] { freeSpace(dir / "nofolder"); }, 76},
  };
  for (const Row& row : rows) EXPECT_EQ(errorNumberOf(row.action), row.number) << row.name;
}

TEST(FileSystemTest, OperatingSystemErrorsMapToRuntimeNumbers) {
  struct Row {
    const char* name;
    std::errc error;
    int32_t number;
  };
  const Row rows[] = {
      {"permission denied", std::errc::permission_denied, 70},
      {"read-only file system", std::errc::read_only_file_system, 70},
      {"disk full", std::errc::no_space_on_device, 61},
      {"name too long", std::errc::filename_too_long, 52},
      {"no device", std::errc::no_such_device, 68},
      {"rename across file systems", std::errc::cross_device_link, 74},
      {"not a folder on the way", std::errc::not_a_directory, 76},
      {"busy", std::errc::device_or_resource_busy, 70},
  };
  // The path "/x" lies directly in the root folder, which exists, so a missing parent cannot
  // influence the number.
  for (const Row& row : rows)
    EXPECT_EQ(fileErrorNumber(std::make_error_code(row.error), "/x"), row.number) << row.name;
  // std::errc has no name for this Linux error, so the code is built from the raw value, once in
  // each category.
  EXPECT_EQ(fileErrorNumber(std::error_code(ENOMEDIUM, std::generic_category()), "/x"), 71);
  EXPECT_EQ(fileErrorNumber(std::error_code(ENOMEDIUM, std::system_category()), "/x"), 71);
  EXPECT_EQ(fileErrorNumber(std::error_code(EACCES, std::system_category()), "/x"), 70);
  // A stream error belongs to a category of its own, whose value 1 must not be taken for the errno
  // of the same value.
  EXPECT_EQ(fileErrorNumber(std::make_error_code(std::io_errc::stream), "/x"), 57);
  EXPECT_STREQ(runtimeErrorDescription(53), "File not found");
  EXPECT_STREQ(runtimeErrorDescription(70), "Permission denied");
}

TEST(FileSystemTest, PermissionDeniedIs70) {
  // GTEST_SKIP also returns from the test, so nothing below runs as root.
  if (geteuid() == 0) GTEST_SKIP() << "running as root: permissions do not stop root";
  TempFolder dir;
  writeBytes(dir / "locked.txt", "x");
  fs::permissions(dir / "locked.txt", fs::perms::none);
  fs::create_directory(dir / "closed");
  fs::permissions(dir / "closed", fs::perms::none);
  // The same refusal comes out in two ways: opening a reader raises it, while listing a folder
  // returns it in the result.
  EXPECT_EQ(errorNumberOf([&] { TextFileReader r(dir / "locked.txt"); }), 70);
  EXPECT_EQ(listFolder(dir / "closed").errorNumber, 70);
}

TEST(FileSystemTest, FileOperationsDoWhatTheySay) {
  TempFolder dir;
  writeBytes(dir / "a.txt", "hello");
  EXPECT_EQ(fileLength(dir / "a.txt"), 5u);

  copyFile(dir / "a.txt", dir / "b.txt");
  EXPECT_EQ(readAllLines(dir / "b.txt"), std::vector<std::string>{"hello"});
  // The old content is three bytes long, so a length of five afterwards proves that the file was
  // replaced.
  writeBytes(dir / "c.txt", "old");
  copyFile(dir / "a.txt", dir / "c.txt");  // replaces, as FileCopy did
  EXPECT_EQ(fileLength(dir / "c.txt"), 5u);
  // The third argument false turns replacing off and gives the same 58 as a rename onto an
  // existing name.
  EXPECT_EQ(errorNumberOf([&] { copyFile(dir / "a.txt", dir / "c.txt", false); }), 58);

  renameFile(dir / "b.txt", dir / "d.txt");
  EXPECT_FALSE(fileExists(dir / "b.txt"));
  EXPECT_TRUE(fileExists(dir / "d.txt"));
  // Unlike copyFile, renameFile replaces only when told to; without the true this would raise 58,
  // as c.txt exists.
  renameFile(dir / "d.txt", dir / "c.txt", true);
  EXPECT_FALSE(fileExists(dir / "d.txt"));

  deleteFile(dir / "c.txt");
  EXPECT_FALSE(fileExists(dir / "c.txt"));

  // The second argument makes the missing parents x and x/y too. Without it a missing parent is an
  // error.
  createFolder(dir / "x/y/z", true);
  EXPECT_TRUE(folderExists(dir / "x/y/z"));
  createFolder(dir / "x/y/z");  // already there: nothing to do
  createFolder(dir / "x/w");
  EXPECT_TRUE(folderExists(dir / "x/w"));

  EXPECT_GT(freeSpace(dir.path()), 0u);

  // Only a name is given: no file is created. The second call must still differ from the first, so
  // the name cannot rest on a check for existing files alone.
  std::string t1 = temporaryFileName(dir.path());
  EXPECT_EQ(fs::path(t1).parent_path().string(), dir.path());
  EXPECT_EQ(fs::path(t1).extension().string(), ".tmp");
  EXPECT_FALSE(fs::exists(t1));
  EXPECT_NE(t1, temporaryFileName(dir.path()));
}
