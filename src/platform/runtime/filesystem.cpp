#include "platform/runtime/filesystem.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/runtime/errors.h"
#include "platform/runtime/file_errors.h"
#include "platform/runtime/text.h"

namespace fs = std::filesystem;

namespace FileSystem {

namespace {

std::error_code errorOf(std::errc e) { return std::make_error_code(e); }

// The failing path is the error's source: the user sees which file it was.
[[noreturn]] void raiseFor(const std::error_code& ec, const std::string& path,
                           PathRole role = PathRole::File) {
  raiseFileError(ec, path, path, role);
}

}  // namespace

std::string buildPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  size_t folderEnd = folder.find_last_not_of('/');
  size_t nameStart = name.find_first_not_of('/');
  if (nameStart == std::string::npos) return folder;  // empty name, or only separators
  if (folderEnd == std::string::npos) return "/" + name.substr(nameStart);  // the root
  return folder.substr(0, folderEnd + 1) + "/" + name.substr(nameStart);
}

namespace {
// The full path of what `path` names as the system resolves it, from the working folder even when
// that folder was removed (its name is gone, but ".." still leads out of it); "" when nothing of
// that name can be reached.
std::string resolvedBySystem(const std::string& path) {
  const int fd = ::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return {};
  std::string target(4096, '\0');
  const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target.data(), target.size());
  ::close(fd);
  if (length <= 0 || size_t(length) >= target.size() || target[0] != '/') return {};
  target.resize(size_t(length));
  if (target.ends_with(" (deleted)")) return {};
  return target;
}
}  // namespace

std::string fullPath(const std::string& path) {
  if (path.empty()) return {};
  std::error_code ec;
  const fs::path whole = fs::absolute(fs::path(path), ec);
  if (ec) {
    const std::string resolved = resolvedBySystem(path);
    return resolved.empty() ? path : resolved;
  }
  // Below a link, ".." climbs from the link's target, which the lexical form cannot know. The
  // last step, a name, is kept as it is: a link there is the path the user chose.
  for (const fs::path& step : whole) {
    if (step != "..") continue;
    const fs::path last = whole.filename();
    const bool named = !last.empty() && last != "." && last != "..";
    const fs::path resolved = fs::weakly_canonical(named ? whole.parent_path() : whole, ec);
    if (!ec) return (named ? resolved / last : resolved).string();
    break;
  }
  return whole.lexically_normal().string();
}

std::string fileBehindLinks(const std::string& path) {
  struct stat st;
  if (path.empty() || ::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (!resolved) return {};
  std::string behind(resolved);
  std::free(resolved);
  return behind;
}

std::optional<BrokenLink> brokenLinkAt(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !fs::is_symlink(fs::symlink_status(path, ec))) return std::nullopt;
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) return std::nullopt;
  // A folder on the way that may not be searched hides what the link leads to: not broken.
  if (errno != ENOENT && errno != ENOTDIR && errno != ELOOP) return std::nullopt;
  BrokenLink broken;
  broken.loop = errno == ELOOP;
  broken.target = fs::read_symlink(path, ec).string();
  return broken;
}

bool isLink(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_symlink(fs::symlink_status(path, ec));
}

bool folderExists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool fileExists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  fs::file_status status = fs::status(path, ec);
  return !ec && fs::exists(status) && !fs::is_directory(status);
}

PathKind pathKind(const std::string& path) {
  if (path.empty()) return PathKind::Missing;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return errno == EACCES ? PathKind::NoAccess : PathKind::Missing;
  if (S_ISREG(st.st_mode)) return PathKind::File;
  if (S_ISDIR(st.st_mode)) return PathKind::Folder;
  return PathKind::Other;
}

void createFolder(const std::string& path, bool withParents) {
  if (folderExists(path)) return;
  if (path.empty()) raiseRuntimeError(ErrorNumber::PathNotFound, path);
  std::error_code ec;
  if (withParents)
    fs::create_directories(path, ec);
  else
    fs::create_directory(path, ec);
  if (!ec && folderExists(path)) return;
  std::error_code statusError;
  if (fs::exists(fs::symlink_status(path, statusError)))
    raiseRuntimeError(ErrorNumber::PathFileAccess, path);  // a file of that name is in the way
  if (!ec) ec = errorOf(std::errc::no_such_file_or_directory);
  raiseFor(ec, path, PathRole::Folder);
}

FolderListing listFolder(const std::string& path, bool includeHidden) {
  FolderListing listing;
  auto fail = [&](const std::error_code& ec) {
    listing.errorNumber = fileErrorNumber(ec, path, PathRole::Folder);
    listing.errorDescription = runtimeErrorDescription(listing.errorNumber);
  };
  std::error_code ec;
  fs::directory_iterator it(path.empty() ? fs::path() : fs::path(path), ec);
  if (ec) {
    fail(ec);
    return listing;
  }
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const fs::directory_entry& entry = *it;
    std::string name = entry.path().filename().string();
    if (!includeHidden && !name.empty() && name[0] == '.') continue;
    // One look at the entry, following links, gives its kind, time and size: asked for one by
    // one they cost three, and the folder of the chosen cube is listed at every start of Select
    // Cube, the user's home folder or the temporary folder among them.
    struct stat info {};
    if (::stat(entry.path().c_str(), &info) != 0) {  // a broken link, or no right to look
      if (brokenLinkAt(entry.path().string())) listing.brokenLinks.push_back(std::move(name));
      continue;
    }
    FolderEntry item;
    item.name = std::move(name);
    item.modified = std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec)));
    if (S_ISDIR(info.st_mode)) {
      listing.folders.push_back(std::move(item));
    } else if (S_ISREG(info.st_mode)) {
      item.size = uint64_t(info.st_size);
      listing.files.push_back(std::move(item));
    }
  }
  if (ec) fail(ec);
  return listing;
}

bool folderReadsWhole(const std::string& path) {
  std::error_code ec;
  fs::directory_iterator it(path.empty() ? fs::path() : fs::path(path), ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
  }
  return !ec;
}

uint64_t fileLength(const std::string& path) {
  std::error_code ec;
  uint64_t size = fs::file_size(path, ec);
  if (ec) raiseFor(ec, path);
  return size;
}

void deleteFile(const std::string& path) {
  if (folderExists(path)) raiseRuntimeError(ErrorNumber::PathFileAccess, path);
  std::error_code ec;
  bool removed = fs::remove(path, ec);
  if (ec) raiseFor(ec, path);
  if (!removed) raiseFor(errorOf(std::errc::no_such_file_or_directory), path);
}

void copyFile(const std::string& from, const std::string& to, bool overwrite) {
  if (!fileExists(from)) {
    if (folderExists(from)) raiseRuntimeError(ErrorNumber::PathFileAccess, from);
    raiseFor(errorOf(std::errc::no_such_file_or_directory), from);
  }
  if (folderExists(to)) raiseRuntimeError(ErrorNumber::PathFileAccess, to);
  std::error_code ec;
  fs::copy_file(from, to,
                overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, ec);
  if (ec) raiseFor(ec, to);
}

void renameFile(const std::string& from, const std::string& to, bool replace) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(from, ec)))
    raiseFor(errorOf(std::errc::no_such_file_or_directory), from);
  if (!replace && fs::exists(fs::symlink_status(to, ec)))
    raiseRuntimeError(ErrorNumber::FileAlreadyExists, to);
  fs::rename(from, to, ec);
  if (ec) raiseFor(ec, to);
}

uint64_t freeSpace(const std::string& path) {
  std::error_code ec;
  fs::space_info info = fs::space(path, ec);
  if (ec) raiseFor(ec, path, PathRole::Folder);
  return info.available;
}

std::string temporaryFileName(const std::string& folder, const std::string& prefix,
                              const std::string& extension) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  std::mt19937 generator(device());
  std::uniform_int_distribution<size_t> pick(0, sizeof(kLetters) - 2);
  for (;;) {
    std::string name = prefix;
    for (int i = 0; i < 8; ++i) name += kLetters[pick(generator)];
    std::string path = buildPath(folder, name + extension);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) return path;
  }
}

// ---- TextFileReader ----------------------------------------------------------------------

namespace {
constexpr size_t kReadBufferSize = 256 * 1024;
// UTF-16 bytes read at a time: a unit of two bytes gives at most three bytes of UTF-8 (a pair
// of four bytes gives four), so what one read converts always fits the line buffer.
constexpr size_t kUtf16ReadSize = kReadBufferSize / 3 * 2;

void appendUtf8(char* to, size_t& end, uint32_t c) {
  if (c < 0x80) {
    to[end++] = char(c);
  } else if (c < 0x800) {
    to[end++] = char(0xC0 | (c >> 6));
    to[end++] = char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    to[end++] = char(0xE0 | (c >> 12));
    to[end++] = char(0x80 | ((c >> 6) & 0x3F));
    to[end++] = char(0x80 | (c & 0x3F));
  } else {
    to[end++] = char(0xF0 | (c >> 18));
    to[end++] = char(0x80 | ((c >> 12) & 0x3F));
    to[end++] = char(0x80 | ((c >> 6) & 0x3F));
    to[end++] = char(0x80 | (c & 0x3F));
  }
}
}  // namespace

TextFileReader::~TextFileReader() { close(); }

void TextFileReader::open(const std::string& path) {
  close();
  // Opened without waiting, so that a pipe cannot hold the open, and then looked at: a folder
  // (which opens for reading on this platform; the runtime refused it), a pipe or a device is
  // refused before a byte is read.
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) raiseFor(std::error_code(errno, std::generic_category()), path);
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    raiseRuntimeError(ErrorNumber::PathFileAccess, path);
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = ::fdopen(fd, "rb");
  if (!file) {
    const int error = errno;
    ::close(fd);
    raiseFor(std::error_code(error, std::generic_category()), path);
  }
  m_file = file;
  m_path = path;
  // A last byte 0x1A is the end mark of DOS programs: the text ends before it.
  m_textEnd = UINT64_MAX;
  if (unsigned char last = 0; st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 && last == 0x1A)
    m_textEnd = uint64_t(st.st_size - 1);
  // Not cleared: only the bytes read are ever looked at, and clearing a quarter megabyte costs a
  // small file's whole read.
  if (!m_buffer) m_buffer = std::make_unique_for_overwrite<char[]>(kReadBufferSize);
  m_pos = m_end = 0;
  m_read = 0;
  // The first two bytes say whether the file is UTF-16; otherwise they are its first bytes.
  m_encoding = Encoding::Bytes;
  m_utf16Held = 0;
  m_utf16Place = 2;
  m_utf16NotText.reset();
  m_utf16OddEnd.reset();
  m_end = readBytes(m_buffer.get(), 2);
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(m_buffer[i]); };
  if (m_end == 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF))) {
    m_encoding = byte(0) == 0xFF ? Encoding::Utf16LittleEndian : Encoding::Utf16BigEndian;
    // UTF-16 text has no byte end mark: its units are read to the file's end.
    m_textEnd = UINT64_MAX;
    if (!m_utf16) m_utf16 = std::make_unique_for_overwrite<char[]>(kUtf16ReadSize);
    std::memcpy(m_buffer.get(), "\xEF\xBB\xBF", 3);
    m_end = 3;
  }
}

void TextFileReader::close() {
  if (m_file) std::fclose(m_file);
  m_file = nullptr;
  m_pos = m_end = 0;
  m_encoding = Encoding::Bytes;
  m_utf16Held = 0;
}

size_t TextFileReader::readBytes(char* to, size_t count) {
  if (m_textEnd != UINT64_MAX) count = size_t(std::min<uint64_t>(count, m_textEnd > m_read ? m_textEnd - m_read : 0));
  const size_t got = std::fread(to, 1, count, m_file);
  if (got == 0 && std::ferror(m_file))
    raiseFor(std::error_code(errno ? errno : EIO, std::generic_category()), m_path);
  m_read += got;
  return got;
}

bool TextFileReader::fill() {
  m_pos = 0;
  if (m_encoding == Encoding::Bytes) {
    m_end = readBytes(m_buffer.get(), kReadBufferSize);
    return m_end > 0;
  }
  m_end = 0;
  // A read may end inside a unit or a surrogate pair: what it cut waits for the next one.
  while (m_end == 0) {
    const size_t got = readBytes(m_utf16.get() + m_utf16Held, kUtf16ReadSize - m_utf16Held);
    m_utf16Held += got;
    if (m_utf16Held == 0) return false;
    convertHeldUtf16(got == 0);
  }
  return true;
}

void TextFileReader::convertHeldUtf16(bool last) {
  const unsigned char* in = reinterpret_cast<const unsigned char*>(m_utf16.get());
  const bool little = m_encoding == Encoding::Utf16LittleEndian;
  const auto unitAt = [&](size_t i) {
    return little ? uint32_t(in[i]) | uint32_t(in[i + 1]) << 8 : uint32_t(in[i]) << 8 | uint32_t(in[i + 1]);
  };
  constexpr uint32_t kReplacement = 0xFFFD;
  size_t i = 0;
  while (i + 2 <= m_utf16Held) {
    const uint32_t unit = unitAt(i);
    if (isControlNotText(unit) && !m_utf16NotText) m_utf16NotText = Utf16Fault{m_utf16Place + i, unit};
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      if (i + 4 > m_utf16Held && !last) break;
      const uint32_t low = i + 4 <= m_utf16Held ? unitAt(i + 2) : 0;
      if (low >= 0xDC00 && low <= 0xDFFF) {
        appendUtf8(m_buffer.get(), m_end, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        i += 4;
        continue;
      }
      appendUtf8(m_buffer.get(), m_end, kReplacement);
    } else {
      appendUtf8(m_buffer.get(), m_end, unit >= 0xDC00 && unit <= 0xDFFF ? kReplacement : unit);
    }
    i += 2;
  }
  // An odd last byte of the file is half a unit.
  if (last && i < m_utf16Held) {
    appendUtf8(m_buffer.get(), m_end, kReplacement);
    m_utf16OddEnd = m_utf16Place + i;
    i = m_utf16Held;
  }
  std::memmove(m_utf16.get(), m_utf16.get() + i, m_utf16Held - i);
  m_utf16Held -= i;
  m_utf16Place += i;
}

bool TextFileReader::atEnd() {
  if (!m_file) return true;
  return m_pos == m_end && !fill();
}

std::optional<uint64_t> TextFileReader::plainPlace() {
  if (!m_file || m_encoding != Encoding::Bytes) return std::nullopt;
  // The bytes held are the file's as they stand: the next of them is the place.
  if (m_read < m_end - m_pos) return std::nullopt;
  return m_read - (m_end - m_pos);
}

size_t TextFileReader::readAt(char* to, size_t count, uint64_t offset) const {
  const int fd = ::fileno(m_file);
  if (m_textEnd != UINT64_MAX) count = size_t(std::min<uint64_t>(count, m_textEnd > offset ? m_textEnd - offset : 0));
  size_t got = 0;
  while (got < count) {
    const ssize_t done = ::pread(fd, to + got, count - got, off_t(offset + got));
    if (done < 0) {
      if (errno == EINTR) continue;
      raiseFor(std::error_code(errno, std::generic_category()), m_path);
    }
    if (done == 0) break;
    got += size_t(done);
  }
  return got;
}

void TextFileReader::moveTo(uint64_t offset) {
  if (::fseeko(m_file, off_t(offset), SEEK_SET) != 0) raiseFor(std::error_code(errno, std::generic_category()), m_path);
  m_pos = m_end = 0;
  m_read = offset;
}

bool TextFileReader::readLine(std::string& line) {
  bool whole = true;
  return readLine(line, std::string::npos, whole);
}

const char* lineEndIn(const char* begin, const char* end) {
  const char* p = begin;
#if defined(__SSE2__)
  // Sixteen bytes at a time: both ends compared at once.
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  for (; end - p >= 16; p += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const unsigned ends = unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr))));
    if (ends != 0) return p + std::countr_zero(ends);
  }
#endif
  for (; p < end; ++p)
    if (*p == '\n' || *p == '\r') return p;
  return end;
}

bool TextFileReader::readLine(std::string& line, size_t limit, bool& whole) {
  line.clear();
  whole = true;
  if (atEnd()) return false;
  for (;;) {
    const char* begin = m_buffer.get() + m_pos;
    const char* end = m_buffer.get() + m_end;
    const char* stop = lineEndIn(begin, end);
    const size_t room = limit - line.size();
    if (size_t(stop - begin) > room) {
      line.append(begin, room);
      m_pos += room;
      whole = false;
      return true;
    }
    line.append(begin, stop);
    if (stop == end) {
      m_pos = m_end;
      if (!fill()) return true;  // a last line without an end
      continue;
    }
    m_pos = static_cast<size_t>(stop - m_buffer.get()) + 1;
    // A CR may be the first half of CR LF, and the LF may sit in the next buffer.
    if (*stop == '\r' && (m_pos < m_end || fill()) && m_buffer[m_pos] == '\n') ++m_pos;
    return true;
  }
}

bool TextFileReader::skipRestOfLine(uint64_t& budget) {
  while (!atEnd()) {
    const char* begin = m_buffer.get() + m_pos;
    const char* end = m_buffer.get() + m_end;
    const char* stop = lineEndIn(begin, end);
    if (uint64_t(stop - begin) > budget) {
      m_pos += size_t(budget);
      budget = 0;
      return false;
    }
    budget -= uint64_t(stop - begin);
    m_pos = static_cast<size_t>(stop - m_buffer.get());
    if (stop == end) continue;
    ++m_pos;
    if (*stop == '\r' && (m_pos < m_end || fill()) && m_buffer[m_pos] == '\n') ++m_pos;
    return true;
  }
  return true;
}

TextFileReader::LinesRead TextFileReader::readLines(std::string& text, size_t bytes, size_t limit) {
  const size_t start = text.size();
  std::string line;
  while (text.size() - start < bytes) {
    const size_t want = bytes - (text.size() - start);
    // With nothing held, a block of plain bytes is read straight into `text`, up to its last
    // line end; the bytes after it are given back to the file and begin the next read. (Its
    // lines are no longer than the block, within a limit of at least the block's size.)
    if (m_pos == m_end && m_file && m_encoding == Encoding::Bytes && want >= kReadBufferSize && limit >= want) {
      const size_t old = text.size();
      text.resize(old + want);
      const size_t got = readBytes(text.data() + old, want);
      const char* const chunk = text.data() + old;
      size_t taken = got;
      if (got == want) {
        const void* lf = ::memrchr(chunk, '\n', got);
        const void* cr = lf ? nullptr : ::memrchr(chunk, '\r', got - 1);
        const char* last = static_cast<const char*>(lf ? lf : cr);
        taken = last ? size_t(last - chunk) + 1 : 0;
      }
      text.resize(old + taken);
      if (taken < got) {
        if (::fseeko(m_file, -off_t(got - taken), SEEK_CUR) != 0) raiseFor(std::error_code(errno, std::generic_category()), m_path);
        m_read -= got - taken;
      }
      if (taken > 0 || got == 0) return text.size() > start ? LinesRead::Lines : LinesRead::End;
      // No line ends in the whole block: the line is read by the buffer, as readLine reads it.
    }
    if (atEnd()) return text.size() > start ? LinesRead::Lines : LinesRead::End;
    const char* const begin = m_buffer.get() + m_pos;
    const size_t held = m_end - m_pos;
    // Lines the buffer holds whole go as they are: up to the first LF that makes `bytes`, else
    // up to its last LF, or without an LF up to its last CR but one (a CR that ends the buffer
    // may be the first half of a CR LF). Such a line is within a limit of at least the buffer's
    // size; under a smaller limit every line is measured by readLine.
    const bool within = limit >= kReadBufferSize;
    const void* lf = within && held > want ? std::memchr(begin + want - 1, '\n', held - want + 1) : nullptr;
    if (!lf && within) lf = ::memrchr(begin, '\n', held);
    const void* cr = lf || held < 2 || !within ? nullptr : ::memrchr(begin, '\r', held - 1);
    if (const char* last = static_cast<const char*>(lf ? lf : cr)) {
      const size_t taken = size_t(last - begin) + 1;
      text.append(begin, taken);
      m_pos += taken;
      continue;
    }
    // A line that the buffer holds only the start of: read as readLine reads it, with an end.
    bool whole = true;
    readLine(line, limit, whole);
    if (!whole) return LinesRead::LongLine;
    text.append(line);
    text.push_back('\n');
  }
  return LinesRead::Lines;
}

std::vector<std::string> readAllLines(const std::string& path) {
  TextFileReader reader(path);
  std::vector<std::string> lines;
  std::string line;
  while (reader.readLine(line)) lines.push_back(line);
  return lines;
}

std::vector<std::string> readSettingLines(const std::string& path, size_t maxLineBytes, size_t maxLines) {
  std::vector<std::string> lines;
  try {
    if (pathKind(path) != PathKind::File) return lines;
    TextFileReader reader(path);
    std::string line;
    bool whole = true;
    while (lines.size() < maxLines && reader.readLine(line, maxLineBytes, whole)) {
      uint64_t budget = maxLineBytes;
      if (whole)
        lines.push_back(line);
      else if (!reader.skipRestOfLine(budget))
        break;
    }
  } catch (const RuntimeError&) {
    // What could not be read holds no setting.
  }
  return lines;
}

}  // namespace FileSystem
