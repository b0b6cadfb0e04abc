#include "shell/stale_temporary_files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>

#include "platform/runtime/errors.h"
#include "platform/runtime/file_errors.h"
#include "platform/runtime/filesystem.h"
#include "records/record_file.h"
#include "shell/error_state.h"
#include "shell/settings_folders.h"

// The list is a log, one line for each event, each appended in a single write:
//   "save <process> <path>"  a save's hidden temporary file is about to be made
//   "copy <process> <path>"  a read-only cube's working copy is about to be made
//   "gone <path>"            that file is removed or has its final name
// A line cut short by a kill has no line end and is passed over; so is any line of another form,
// such as the folders that older lists held. The log is emptied when nothing in it is left.

namespace {
bool staleNameEndsWithNoCase(const std::string& text, const std::string& end) {
  if (text.size() < end.size()) return false;
  return std::equal(end.begin(), end.end(), text.end() - std::ptrdiff_t(end.size()), [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
  });
}

// The list opened for reading and appending, locked against the other programs that record in
// it; closing it ends the lock.
class OpenList {
public:
  // Only a regular file of sensible size is opened, and without waiting: a FIFO or a device in
  // the list's place is never opened at all. `create` makes a missing list.
  OpenList(const std::string& path, bool create) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0) {
      if (!fitToRead(st)) return;
    } else if (errno != ENOENT || !create) {
      return;
    }
    m_fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (create ? O_CREAT : 0), 0600);
    if (m_fd < 0) return;
    int locked;
    do {
      locked = ::flock(m_fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0 || ::fstat(m_fd, &st) != 0 || !fitToRead(st)) close();
  }
  ~OpenList() { close(); }
  OpenList(const OpenList&) = delete;
  OpenList& operator=(const OpenList&) = delete;

  bool isOpen() const { return m_fd >= 0; }

  std::string readAll() const {
    struct stat st;
    if (::fstat(m_fd, &st) != 0 || !fitToRead(st)) return {};
    std::string text(size_t(st.st_size), '\0');
    size_t got = 0;
    while (got < text.size()) {
      const ssize_t n = ::pread(m_fd, text.data() + got, text.size() - got, off_t(got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += size_t(n);
    }
    text.resize(got);
    return text;
  }

  void append(const std::string& text) const {
    size_t put = 0;
    while (put < text.size()) {
      const ssize_t n = ::write(m_fd, text.data() + put, text.size() - put);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      put += size_t(n);
    }
  }

  void replaceAll(const std::string& text) const {
    if (::ftruncate(m_fd, 0) == 0) append(text);
  }

private:
  static bool fitToRead(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_size <= kTemporaryFileListMaxBytes;
  }
  void close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
  }
  int m_fd = -1;
};

const char* kindWord(TemporaryFileKind kind) { return kind == TemporaryFileKind::Save ? "save" : "copy"; }

std::string madeLine(const RecordedTemporaryFile& f) {
  return std::string(kindWord(f.kind)) + " " + std::to_string(f.process) + " " + f.path + "\n";
}

// The files of the log made and not gone, in the order made.
std::vector<RecordedTemporaryFile> outstandingIn(const std::string& log) {
  std::vector<RecordedTemporaryFile> files;
  auto drop = [&](const std::string& path) {
    std::erase_if(files, [&](const RecordedTemporaryFile& f) { return f.path == path; });
  };
  size_t start = 0;
  for (size_t end; (end = log.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = log.substr(start, end - start);
    if (line.starts_with("gone /")) {
      drop(line.substr(5));
      continue;
    }
    const bool save = line.starts_with("save ");
    if (!save && !line.starts_with("copy ")) continue;
    const size_t space = line.find(' ', 5);
    if (space == std::string::npos || space == 5) continue;
    const std::string number = line.substr(5, space - 5);
    if (number.size() > 9 || !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    const std::string path = line.substr(space + 1);
    if (!path.starts_with("/")) continue;
    drop(path);
    files.push_back({save ? TemporaryFileKind::Save : TemporaryFileKind::CubeCopy, std::stol(number), path});
  }
  return files;
}

std::string absolutePath(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(path, ec);
  return ec ? std::string() : full.string();
}

// A process that has ended; one that cannot be asked (another user's) counts as running.
bool processHasEnded(long process) {
  if (process <= 0) return false;
  return ::kill(pid_t(process), 0) != 0 && errno == ESRCH;
}

// The recorded file is one the program made: a regular file (not a link) with the name of its
// kind, a cube copy in the temporary-cube folder.
bool isRemovableLeftover(const RecordedTemporaryFile& f, const std::string& temporaryCubeFolder) {
  const std::filesystem::path path(f.path);
  const std::string name = path.filename().string();
  if (f.kind == TemporaryFileKind::Save) {
    if (!isAtomicSaveLeftover(name)) return false;
  } else if (temporaryCubeFolder.empty() || path.parent_path() != std::filesystem::path(temporaryCubeFolder) ||
             !isTemporaryCubeCopy(name)) {
    return false;
  }
  struct stat st;
  return ::lstat(f.path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Runs `record` on the program's list, keeping the procedure name that finding the settings
// folder sets: a save that records its file reports its own failures under its own name.
template <typename Record>
void onProgramList(Record record) {
  const std::string procedure = gCurrentProcName;
  try {
    record(temporaryFolderListPath());
  } catch (const RuntimeError&) {
    // No settings folder: the file is left to the user, as there is nowhere to record it.
  }
  gCurrentProcName = procedure;
}
}  // namespace

bool isAtomicSaveLeftover(const std::string& name) {
  constexpr size_t kSuffix = 7;  // "." and the six characters mkstemp chose
  if (name.size() < 1 + kSuffix + 5 || name[0] != '.') return false;
  const size_t dot = name.size() - kSuffix;
  if (name[dot] != '.') return false;
  for (size_t i = dot + 1; i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  const std::string target = name.substr(1, dot - 1);
  return staleNameEndsWithNoCase(target, ".CUBE") || staleNameEndsWithNoCase(target, ".QDX");
}

bool isTemporaryCubeCopy(const std::string& name) { return name.size() > 5 && staleNameEndsWithNoCase(name, ".CUBE"); }

void recordTemporaryFileIn(const std::string& listPath, TemporaryFileKind kind, const std::string& path) {
  const std::string full = absolutePath(path);
  if (full.empty() || full.find('\n') != std::string::npos) return;
  const OpenList list(listPath, true);
  if (list.isOpen()) list.append(madeLine({kind, long(::getpid()), full}));
}

void recordTemporaryFileGoneIn(const std::string& listPath, const std::string& path) {
  const std::string full = absolutePath(path);
  if (full.empty() || full.find('\n') != std::string::npos) return;
  const OpenList list(listPath, false);
  if (!list.isOpen()) return;
  list.append("gone " + full + "\n");
  if (outstandingIn(list.readAll()).empty()) list.replaceAll({});
}

std::vector<RecordedTemporaryFile> recordedTemporaryFiles(const std::string& listPath) {
  const OpenList list(listPath, false);
  return list.isOpen() ? outstandingIn(list.readAll()) : std::vector<RecordedTemporaryFile>{};
}

std::vector<std::string> removeRecordedTemporaryFiles(const std::string& listPath,
                                                      const std::string& temporaryCubeFolder) {
  const OpenList list(listPath, false);
  if (!list.isOpen()) return {};
  std::vector<std::string> failures;
  std::string kept;
  for (const RecordedTemporaryFile& f : outstandingIn(list.readAll())) {
    if (!processHasEnded(f.process)) {
      kept += madeLine(f);
      continue;
    }
    if (!isRemovableLeftover(f, temporaryCubeFolder)) continue;
    if (::unlink(f.path.c_str()) == 0 || errno == ENOENT) continue;
    const std::error_code error(errno, std::generic_category());
    failures.push_back(f.path + ": " + runtimeErrorDescription(fileErrorNumber(error, f.path)));
    kept += madeLine(f);
  }
  list.replaceAll(kept);
  return failures;
}

std::string temporaryFolderListPath() {
  return FileSystem::buildPath(m029GetLocalAppDataFolder(), "TemporaryFolders.txt");
}

void recordTemporaryFile(TemporaryFileKind kind, const std::string& path) {
  onProgramList([&](const std::string& list) { recordTemporaryFileIn(list, kind, path); });
}

void recordTemporaryFileGone(const std::string& path) {
  onProgramList([&](const std::string& list) { recordTemporaryFileGoneIn(list, path); });
}

bool isRecordedCubeCopy(const std::string& path) {
  const std::string full = absolutePath(path);
  if (full.empty()) return false;
  bool recorded = false;
  onProgramList([&](const std::string& list) {
    for (const RecordedTemporaryFile& f : recordedTemporaryFiles(list))
      if (f.kind == TemporaryFileKind::CubeCopy && f.path == full) recorded = true;
  });
  struct stat st;
  return recorded && ::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void installTemporaryFileRecords() {
  setTemporaryFileNote([](const std::string& path, bool made) {
    if (made)
      recordTemporaryFile(TemporaryFileKind::Save, path);
    else
      recordTemporaryFileGone(path);
  });
}
