#pragma once
// The file-system service of the program: joining paths, existence checks, folders, listings,
// reading text files line by line and the small file operations. Paths are UTF-8 strings with
// "/" as separator. Failing operations raise a RuntimeError with the original run-time error
// number (53 file not found, 76 path not found, 70 permission denied, ...), so that callers can
// test the numbers they always tested; existence checks and listings never raise.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace FileSystem {

// ---- Paths -------------------------------------------------------------------------------

// Joins a folder and a name with exactly one "/" between them: "/a/" + "b" and "/a" + "/b" both
// give "/a/b". An empty folder gives the name, an empty name gives the folder.
std::string buildPath(const std::string& folder, const std::string& name);

// The full path of a path named from outside the program (its command line): a relative one is
// taken from the working folder, as the shell that started the program meant it, so that the path
// still names the same file once it is stored and read back from another folder. "." steps and
// doubled "/" go; a ".." step is resolved as the system resolves it, through the links on the
// way (as far as the path exists); a link at the end stays as named, the path the user chose.
// "" stays "". Without a working folder (it was removed) a path that still leads to something
// ("../data/Mine.CUBE") comes back as the system resolved it, and any other as given: it names
// no file then, and opening it says so.
std::string fullPath(const std::string& path);

// The file a path names at the end of its links: the path itself, as given, where it is no link;
// else the full path of the file its chain of links ends at (a relative target is taken from its
// own link's folder, and the links of the folders on the way are resolved too). "" where the chain
// ends at nothing: a link to a file that is not there, a loop of links, a folder on the way that
// may not be searched. Never raises. A file written through a link is written there, so that the
// link stays a link and every other path to the file sees the change.
std::string fileBehindLinks(const std::string& path);
// What stands at a path that is a link leading nowhere (fileBehindLinks gives ""): the target the
// link names, as it names it, and whether the chain of links runs in a loop. Nothing where the path
// is no link, or a link that leads to something.
struct BrokenLink {
  std::string target;
  bool loop = false;
};
std::optional<BrokenLink> brokenLinkAt(const std::string& path);

// True where the path's last part is itself a link, whatever it leads to; never raises.
bool isLink(const std::string& path);

// True for an existing folder (a link to a folder counts); never raises.
bool folderExists(const std::string& path);
// True for an existing file that is not a folder (a link to a file counts); never raises.
bool fileExists(const std::string& path);

// What a path names, through its links; never raises. A reader opens only a `File`: a pipe would
// wait in the open for a writer that may never come, and a device may never end.
enum class PathKind {
  Missing,   // nothing of that name (or a broken link)
  File,      // a regular file
  Folder,
  Other,     // a pipe, a device or a socket
  NoAccess,  // a folder on the way may not be searched: what lies there cannot be known
};
PathKind pathKind(const std::string& path);

// ---- Folders -----------------------------------------------------------------------------

// Creates a folder. An existing folder is success. Without `withParents` a missing parent
// raises 76; a file in the way raises 75.
void createFolder(const std::string& path, bool withParents = false);

struct FolderEntry {
  std::string name;                                 // the entry's name, no folder part
  uint64_t size = 0;                                // bytes; 0 for folders
  std::chrono::system_clock::time_point modified;  // last write
};

struct FolderListing {
  std::vector<FolderEntry> folders;  // in the order the file system gives them
  std::vector<FolderEntry> files;
  // The names of links left out because they lead to no file (their file gone, or a loop of
  // links), so that a window can say why a name the user knows is not listed.
  std::vector<std::string> brokenLinks;
  int32_t errorNumber = 0;  // 0, or the run-time error that stopped the listing
  std::string errorDescription;
};

// Lists the sub-folders and files of a folder. Only folders and regular files are listed (links
// to them count as what they point at); devices, pipes, sockets and broken links are left out,
// because a program that opens them could hang or fail (the broken links are named apart, in
// `brokenLinks`). Names beginning with "." are the hidden
// entries of this platform and are left out unless asked for. A folder that cannot be read gives
// its error number and whatever was gathered before the error; the listing never raises.
FolderListing listFolder(const std::string& path, bool includeHidden = false);
// Whether listFolder would read the folder to its end without an error, found without looking
// at the entries one by one as a listing must: where only the last of several folders is shown,
// the folders above it are only checked.
bool folderReadsWhole(const std::string& path);

// ---- Files -------------------------------------------------------------------------------

uint64_t fileLength(const std::string& path);
// Deletes a file; a folder is not deleted (75).
void deleteFile(const std::string& path);
// Copies a file, replacing an existing target when `overwrite` (the runtime's FileCopy did).
void copyFile(const std::string& from, const std::string& to, bool overwrite = true);
// Renames or moves a file. An existing target raises 58 unless `replace` is set, in which case
// it is replaced in one step (the last step of an atomic save). Across file systems: 74.
void renameFile(const std::string& from, const std::string& to, bool replace = false);
// Bytes free for the user on the volume that holds `path`.
uint64_t freeSpace(const std::string& path);
// A path in `folder` that did not exist when asked: prefix, random letters, extension.
std::string temporaryFileName(const std::string& folder, const std::string& prefix = "mrv",
                              const std::string& extension = ".tmp");

// Where the line that begins at `begin` ends: its first CR or LF, `end` when [begin, end) holds
// neither. One pass over the line's bytes whatever ends the file writes: a search for the LF
// first runs on to the end of the bytes held when the lines end with CR alone, as Mac
// spreadsheets save them, once for every line.
const char* lineEndIn(const char* begin, const char* end);

// Reads a text file line by line. A line ends at CR LF, LF or CR alone; a last line without an
// end is still a line; an empty file has no lines. The bytes come back as stored (files are
// Windows-1252 or UTF-8: the caller decodes), but for a file that begins with a UTF-16 byte-order
// mark (FF FE or FE FF): that text is converted to UTF-8 as it is read, its mark to the UTF-8 mark
// EF BB BF, so that the caller meets it as the same text saved as UTF-8 (a unit that is no
// character, such as a lone surrogate, becomes U+FFFD). Reading is buffered, so files of millions
// of lines are fine, in either form.
// Only a regular file is opened: a pipe or a device raises 75 without being opened for good (a
// pipe would hold the open until a writer came).
// A last byte 0x1A (Ctrl-Z), which DOS programs wrote after a text to mark its end, is the end
// mark and no byte of the text: the file is read as if it ended before it. Elsewhere it is a byte
// no text holds.
class TextFileReader {
public:
  TextFileReader() = default;
  explicit TextFileReader(const std::string& path) { open(path); }
  ~TextFileReader();
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  // Raises 53/76/70/75 as the runtime's Open did.
  void open(const std::string& path);
  void close();
  bool isOpen() const { return m_file != nullptr; }
  // The next line without its end into `line`; false at the end of the file.
  bool readLine(std::string& line);
  // The same, but never more than `limit` bytes of a line: a longer one gives its first `limit`
  // bytes with `whole` false, and the reader stays inside it (skipRestOfLine goes on), so that a
  // line that never ends costs no more than the limit. `whole` is true for every other line.
  bool readLine(std::string& line, size_t limit, bool& whole);
  // Passes over what is left of the line the reader is inside, reading at most `budget` bytes and
  // taking those it passed over from it: false when the line goes on past them (the reader is
  // then still inside it, and the budget 0).
  bool skipRestOfLine(uint64_t& budget);
  // Whole lines, with their ends, appended to `text` until it holds about `bytes` (the line
  // that makes them, or up to the last line end of a read of that size) or the file ends: the
  // lines readLine gives, in the same order, each ending in CR, LF or CR LF (the last line of
  // the file may have none). A line is never cut between two calls. Stops before a line longer
  // than `limit`, whose first `limit` bytes it reads as readLine does: LongLine, the reader
  // inside that line. End when the file has no more lines.
  enum class LinesRead { Lines, LongLine, End };
  LinesRead readLines(std::string& text, size_t bytes, size_t limit);
  // True when no line is left.
  bool atEnd();
  // A file of plain bytes may also be read in pieces at places of its own, side by side: the
  // place in the file of the next byte the reader gives, when it reads plain bytes (no UTF-16);
  // nothing otherwise.
  std::optional<uint64_t> plainPlace();
  // Up to `count` bytes from `offset` on (fewer at the end of the file), read where they lie: the
  // reader's own place is left as it is, so that several threads may read at once.
  size_t readAt(char* to, size_t count, uint64_t offset) const;
  // The reader reads on from `offset` of a file of plain bytes.
  void moveTo(uint64_t offset);
  // True when the file is UTF-16 text read as UTF-8: its length says about twice its characters.
  bool readsUtf16() const { return m_encoding != Encoding::Bytes; }
  // What of a UTF-16 file is no text, met in the bytes converted so far (the reader converts a
  // little ahead of the lines it gives): the first unit that is a control character no text holds
  // (isControlNotText), and a last byte that is half a unit (a file cut short). Each with its
  // offset in the file; the unit with its value.
  struct Utf16Fault {
    uint64_t offset = 0;
    uint32_t unit = 0;
  };
  std::optional<Utf16Fault> utf16NotText() const { return m_utf16NotText; }
  std::optional<uint64_t> utf16OddEnd() const { return m_utf16OddEnd; }

private:
  enum class Encoding { Bytes, Utf16LittleEndian, Utf16BigEndian };
  bool fill();  // false when the file has no more bytes
  size_t readBytes(char* to, size_t count);
  // Converts the UTF-16 bytes held into m_buffer; a unit cut by the end of what was read waits
  // for the next read, unless `last`.
  void convertHeldUtf16(bool last);

  Encoding m_encoding = Encoding::Bytes;
  std::unique_ptr<char[]> m_utf16;  // UTF-16 bytes read and not converted yet
  size_t m_utf16Held = 0;
  uint64_t m_utf16Place = 0;  // the file offset of m_utf16's first byte
  std::optional<Utf16Fault> m_utf16NotText;
  std::optional<uint64_t> m_utf16OddEnd;
  std::FILE* m_file = nullptr;
  // The offset in the file after the last byte read from it (kept here: asking the file costs a
  // system call, and the import asks at every line it reads by itself).
  uint64_t m_read = 0;
  // The file's length without its end mark, where its last byte is one; UINT64_MAX otherwise.
  uint64_t m_textEnd = UINT64_MAX;
  std::string m_path;
  std::unique_ptr<char[]> m_buffer;
  size_t m_pos = 0;  // next unread byte in m_buffer
  size_t m_end = 0;  // bytes held in m_buffer
};

// All lines of a text file (see TextFileReader).
std::vector<std::string> readAllLines(const std::string& path);

// The lines of a small text file the program reads for a setting (a user-dirs file, a side file of
// its own): at most `maxLines` lines of at most `maxLineBytes` bytes each. A longer line is left
// out, and reading stops at a line that goes on past `maxLineBytes` more bytes or after
// `maxLines` lines, so that a file that never ends costs no more than that. A missing file, or
// anything that is not a regular file, has no lines; never raises.
std::vector<std::string> readSettingLines(const std::string& path, size_t maxLineBytes, size_t maxLines);

}  // namespace FileSystem
