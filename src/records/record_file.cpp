#include "records/record_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <setjmp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <atomic>
#include <cstring>
#include <ctime>
#include <string_view>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/runtime/errors.h"
#include "platform/runtime/file_errors.h"

namespace {

std::string parentOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string nameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The failing file is the error's source: the user sees which file it was.
[[noreturn]] void raiseOsError(int err, const std::string& path) {
  raiseFileError(std::error_code(err, std::generic_category()), path, path);
}

// Compares what a write gives, in order from its start, with the bytes of a file, up to the first
// that differs: a record that turns out to be the file's own bytes is not written at all. The file
// is read a write call's bytes at a time, and no further once a byte differs.
class SameBytes {
public:
  SameBytes(int fd, uint64_t length) : m_fd(fd), m_length(length) {}

  void compare(const uint8_t* data, size_t n) {
    if (!m_same) return;
    if (n > m_length - m_offset) {
      m_same = false;
      return;
    }
    m_buffer.resize(n);
    for (size_t got = 0; got < n;) {
      const ssize_t done = ::pread(m_fd, m_buffer.data() + got, n - got, off_t(m_offset + got));
      if (done < 0 && errno == EINTR) continue;
      if (done <= 0) {
        m_same = false;
        return;
      }
      got += size_t(done);
    }
    m_same = std::memcmp(m_buffer.data(), data, n) == 0;
    m_offset += n;
  }
  // Every byte written equals the file's, and the file has no more.
  bool wholeFileSame() const { return m_same && m_offset == m_length; }

private:
  int m_fd;
  uint64_t m_length;
  uint64_t m_offset = 0;
  bool m_same = true;
  std::vector<uint8_t> m_buffer;
};

// Writes at a running offset; the write calls are counted so that a test can make the Nth fail.
class FileSink : public ByteSink {
public:
  FileSink(int fd, const std::string& path, const SaveOptions& options, uint64_t offset = 0, SameBytes* same = nullptr)
      : m_fd(fd), m_path(path), m_options(options), m_offset(offset), m_same(same) {}

  void write(const uint8_t* data, size_t n) override {
    ++m_calls;
    if (m_same) m_same->compare(data, n);
    if (m_options.failOnWrite > 0 && m_calls == m_options.failOnWrite)
      raiseOsError(m_options.failErrno, m_path);
    while (n > 0) {
      const ssize_t done = ::pwrite(m_fd, data, n, off_t(m_offset));
      if (done < 0) {
        if (errno == EINTR) continue;
        raiseOsError(errno, m_path);
      }
      data += done;
      n -= size_t(done);
      m_offset += uint64_t(done);
    }
    startWriteBack();
    if (m_options.progress) m_options.progress(m_offset);
  }

private:
  // A long write hands its bytes to the disk as it goes, so that the sync that ends it waits for
  // the last few megabytes, not for the whole file while no event is served. Only asks the
  // kernel to start; a write of a few kilobytes never gets here.
  void startWriteBack() {
#ifdef SYNC_FILE_RANGE_WRITE
    constexpr uint64_t kWriteBackStep = uint64_t(16) << 20;
    if (m_offset - m_writeBackFrom < kWriteBackStep) return;
    ::sync_file_range(m_fd, off_t(m_writeBackFrom), off_t(m_offset - m_writeBackFrom), SYNC_FILE_RANGE_WRITE);
    m_writeBackFrom = m_offset;
#endif
  }

  int m_fd;
  const std::string& m_path;
  SaveOptions m_options;
  uint64_t m_offset = 0;
  uint64_t m_writeBackFrom = m_offset;  // bytes before it were handed to the disk already
  SameBytes* m_same;
  int m_calls = 0;
};

class FileSource : public ByteSource {
public:
  FileSource(int fd, const std::string& path, uint64_t offset = 0) : m_fd(fd), m_path(path), m_offset(offset) {}

  void read(uint8_t* data, size_t n) override {
    while (n > 0) {
      const ssize_t done = ::pread(m_fd, data, n, off_t(m_offset));
      if (done < 0) {
        if (errno == EINTR) continue;
        raiseOsError(errno, m_path);
      }
      if (done == 0)  // the file shrank under us
        throw DamagedRecordError(ErrorNumber::InputPastEnd,
                                 "Record file \"" + m_path + "\" ended while it was being read",
                                 m_path);
      data += done;
      n -= size_t(done);
      m_offset += uint64_t(done);
    }
  }

private:
  int m_fd;
  const std::string& m_path;
  uint64_t m_offset = 0;
};

// A file can be read through a read-only mapping of it (where the caller asks: RecordFile::read):
// the bytes are copied from the page cache with no read call per piece, so that a piece can be
// small enough to be checked while it is in the first-level caches. A file that shrinks while it
// is mapped raises a bus error on the first page past its new end, where a read call would fail;
// the copy alone runs with a jump target set, and the handler turns the error into the same read
// failure. The jump leaves only the copy, which holds nothing to clean up.
thread_local sigjmp_buf* tRecordMapJump = nullptr;
struct sigaction gRecordMapPreviousBusAction;

void recordMapBusHandler(int sig, siginfo_t* info, void* context) {
  if (sigjmp_buf* jump = tRecordMapJump) siglongjmp(*jump, 1);
  // Not a copy from a mapped record file: whatever handled the error before handles it.
  const struct sigaction& previous = gRecordMapPreviousBusAction;
  if ((previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction != nullptr) {
    previous.sa_sigaction(sig, info, context);
  } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
    previous.sa_handler(sig);
  } else {
    // The faulting access runs again on return and ends the program as it would have.
    ::signal(SIGBUS, SIG_DFL);
  }
}

// Installed once and left in place: taking it in and out around every copy would cost two calls
// into the kernel per piece. Without deferring, the error stays blocked after the jump.
bool installRecordMapBusHandler() {
  static const bool installed = [] {
    struct sigaction action {};
    action.sa_sigaction = recordMapBusHandler;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    return ::sigaction(SIGBUS, &action, &gRecordMapPreviousBusAction) == 0;
  }();
  return installed;
}

// Copies n bytes out of a mapping; false when the mapped file ended under the copy.
bool copyFromRecordMap(uint8_t* data, const uint8_t* mapped, size_t n) {
  sigjmp_buf jump;
  if (sigsetjmp(jump, 0) != 0) {
    tRecordMapJump = nullptr;
    return false;
  }
  tRecordMapJump = &jump;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  std::memcpy(data, mapped, n);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  tRecordMapJump = nullptr;
  return true;
}

class MappedFileSource : public ByteSource {
public:
  MappedFileSource(int fd, const std::string& path, uint64_t length, uint64_t mapFromBytes)
      : m_path(path), m_length(length) {
    if (length == 0 || length < mapFromBytes || length > uint64_t(SIZE_MAX) || !installRecordMapBusHandler())
      return;
    void* map = ::mmap(nullptr, size_t(length), PROT_READ, MAP_PRIVATE, fd, 0);
    if (map == MAP_FAILED) return;
    if (!mostlyInPageCache(map, size_t(length))) {
      ::munmap(map, size_t(length));
      return;
    }
#ifdef MADV_POPULATE_READ
    // One call maps every page instead of a fault per few pages; an older kernel refuses it, and
    // the faults then do the same.
    ::madvise(map, size_t(length), MADV_POPULATE_READ);
#endif
    m_map = static_cast<const uint8_t*>(map);
  }
  ~MappedFileSource() override {
    if (m_map) ::munmap(const_cast<uint8_t*>(m_map), size_t(m_length));
  }
  MappedFileSource(const MappedFileSource&) = delete;
  MappedFileSource& operator=(const MappedFileSource&) = delete;

  bool isMapped() const { return m_map != nullptr; }

  void read(uint8_t* data, size_t n) override {
    if (n > m_length - m_offset || !copyFromRecordMap(data, m_map + m_offset, n))
      throw DamagedRecordError(ErrorNumber::InputPastEnd,
                               "Record file \"" + m_path + "\" ended while it was being read", m_path);
    m_offset += n;
  }
  size_t pieceBytes() const override { return RecordReader::kMemoryPieceBytes; }

private:
  // A file that has to come from the disk is read faster by read calls, which the kernel reads
  // ahead in large steps, than by faulting the mapping in.
  static bool mostlyInPageCache(void* map, size_t length) {
    const long page = ::sysconf(_SC_PAGESIZE);
    if (page <= 0) return false;
    std::vector<unsigned char> resident((length + size_t(page) - 1) / size_t(page));
    if (::mincore(map, length, resident.data()) != 0) return false;
    const size_t inCache = size_t(std::count_if(resident.begin(), resident.end(),
                                                [](unsigned char r) { return (r & 1) != 0; }));
    return inCache >= resident.size() - resident.size() / 16;
  }

  const std::string& m_path;
  uint64_t m_length = 0;
  uint64_t m_offset = 0;
  const uint8_t* m_map = nullptr;
};

uint64_t sizeOfFd(int fd, const std::string& path) {
  struct stat st;
  if (::fstat(fd, &st) != 0) raiseOsError(errno, path);
  return uint64_t(st.st_size);
}

void writeThrough(int fd, const std::string& path, const RecordFill& fill, const SaveOptions& options,
                  SameBytes* same = nullptr) {
  FileSink sink(fd, path, options, 0, same);
  RecordWriter writer(sink, options.blockSize);
  fill(writer);
  writer.finish();
}

TemporaryFileNote gTemporaryFileNote = nullptr;

// Tells the note about a named temporary file; errno is kept for the caller's report.
void noteTemporaryFile(const std::string& path, bool made) {
  if (!gTemporaryFileNote) return;
  const int err = errno;
  gTemporaryFileNote(path, made);
  errno = err;
}

// A save's temporary file under a hidden name is marked as this program's new file for its target
// (an extended attribute: the target's name and the temporary's own device and inode), so that
// whoever opens the target next, under any account, can tell a file a kill left there from
// anything else of that name: a file of the user's has no mark, and a copy of one of ours (cp -a,
// rsync -X) has another inode than its mark names. A file system without such attributes leaves it
// unmarked, and the settings' list of the process that made it alone knows it.
constexpr char kTemporaryMark[] = "user.morvane.new-file-of";

std::string temporaryMarkOf(const std::string& target, const struct stat& st) {
  return nameOf(target) + " " + std::to_string(uint64_t(st.st_dev)) + " " + std::to_string(uint64_t(st.st_ino));
}

void markTemporary(int fd, const std::string& target) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return;
  const std::string mark = temporaryMarkOf(target, st);
  [[maybe_unused]] const int ignored = ::fsetxattr(fd, kTemporaryMark, mark.data(), mark.size(), 0);
}

// The file is about to have a hidden name beside `target`: it is locked before it is marked, as the
// writers' turn extended to it would be (a whole write that takes no turn, as the cube building
// tool's and the build of a new cube), so that an open of the target, which removes the marked
// files that a kill left there, passes over it for as long as its write goes on.
void holdAndMarkTemporary(int fd, const std::string& target) {
  [[maybe_unused]] const int locked = ::flock(fd, LOCK_EX | LOCK_NB);
  markTemporary(fd, target);
}

// The file has its final name: the mark goes. A kill before that leaves it on the target, where it
// does no harm (a file at the target's own name is never taken for a temporary one).
void unmarkTemporary(int fd) { [[maybe_unused]] const int ignored = ::fremovexattr(fd, kTemporaryMark); }

// A save's file in the making. Where the file system can (ext4, xfs, btrfs, tmpfs) it has no
// name until it is complete, so a run killed while writing it leaves nothing under any name.
// Elsewhere (vfat, older network file systems) it is a hidden file beside the target, which
// only a failure removes; its path is noted before it is made, so that the next start after a
// kill removes it.
struct TemporaryFile {
  int fd = -1;
  std::string path;  // "" while it has no name

  // Removes what the save made: an unnamed file goes with its descriptor.
  void discard() {
    ::close(fd);
    if (path.empty()) return;
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) noteTemporaryFile(path, false);
  }
};

// A hidden name beside `path` for its temporary file: "." + its name + "." + six letters or
// digits, the form that start-up checks a recorded path against. The six characters come from a
// small generator.
std::string hiddenTemporaryName(const std::string& path) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static uint64_t state = uint64_t(::getpid()) * 0x9E3779B97F4A7C15ull ^ uint64_t(::time(nullptr));
  std::string name = parentOf(path) + "/." + path.substr(path.find_last_of('/') + 1) + ".XXXXXX";
  for (size_t i = name.size() - 6; i < name.size(); ++i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    name[i] = kLetters[(state >> 33) % (sizeof(kLetters) - 1)];
  }
  return name;
}

// Makes a file under a hidden name beside `path` with `make` (true when made, else false with
// errno), noting each name before it is tried and again when it could not be had; a name that is
// taken is drawn again. False with errno when no name could be had.
template <typename Make>
bool makeUnderHiddenName(TemporaryFile& temporary, const std::string& path, Make make) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = hiddenTemporaryName(path);
    noteTemporaryFile(name, true);
    if (make(name)) {
      temporary.path = name;
      return true;
    }
    const int err = errno;
    noteTemporaryFile(name, false);
    errno = err;
    if (err != EEXIST) return false;
  }
  errno = EEXIST;
  return false;
}

// Linking a descriptor by its /proc name needs no privilege, unlike linking it by the descriptor
// itself; without /proc an unnamed file could never be given a name, and none is made.
bool unnamedFilesCanBeLinked() {
  static const bool linkable = ::access("/proc/self/fd", X_OK) == 0;
  return linkable;
}

// A file could not be made beside `path`. Where its folder refused it (no permission to make files
// there, a file system mounted read-only) the folder is named: the file itself may be writable, and
// the user must know it is the folder that needs the permission.
[[noreturn]] void raiseMakingRefused(int err, const std::string& path) {
  if (err != EACCES && err != EPERM && err != EROFS) raiseOsError(err, path);
  const std::string folder = parentOf(path);
  const int32_t number = fileErrorNumber(std::error_code(err, std::generic_category()), path);
  raiseError(number,
             std::string(runtimeErrorDescription(number)) + ": the folder \"" + folder +
                 "\" lets no file be made in it",
             folder);
}

TemporaryFile openTemporaryBeside(const std::string& path, const SaveOptions& options) {
  if (options.failMakingErrno != 0) raiseMakingRefused(options.failMakingErrno, path);
  TemporaryFile file;
#ifdef O_TMPFILE
  if (!options.namedTemporary && unnamedFilesCanBeLinked()) {
    do {
      file.fd = ::open(parentOf(path).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    } while (file.fd < 0 && errno == EINTR);
    // A refusal (a file system without unnamed files, an old kernel) falls back to a named file,
    // which reports the error of the folder if there is one.
    if (file.fd >= 0) return file;
  }
#endif
  const bool made = makeUnderHiddenName(file, path, [&](const std::string& name) {
    file.fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file.fd >= 0) holdAndMarkTemporary(file.fd, path);
    return file.fd >= 0;
  });
  if (!made) raiseMakingRefused(errno, path);
  return file;
}

// Writes the record into a new temporary file beside `path` and flushes it to the disk; the
// file is open for reading and writing. Nothing is left behind on failure. With `same`, the bytes
// are compared with a file's as they go, and a record equal to it is not flushed: the caller
// discards it.
TemporaryFile writeTemporaryBeside(const std::string& path, const RecordFill& fill, const SaveOptions& options,
                                   SameBytes* same = nullptr) {
  TemporaryFile temporary = openTemporaryBeside(path, options);
  const int fd = temporary.fd;
  try {
    // The replacement keeps the old file's permissions; a new file gets the usual ones.
    struct stat st;
    mode_t mode;
    if (::stat(path.c_str(), &st) == 0) {
      mode = st.st_mode & 07777;
    } else {
      const mode_t mask = ::umask(0);
      ::umask(mask);
      mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) raiseOsError(errno, path);
    writeThrough(fd, path, fill, options, same);
    if (same && same->wholeFileSame()) return temporary;
    if (::fsync(fd) != 0) raiseOsError(errno, path);
  } catch (...) {
    temporary.discard();
    throw;
  }
  return temporary;
}

// Gives the complete unnamed file `fd` the name `path`; false with errno when it cannot, as when
// `path` exists.
bool linkUnnamed(int fd, const std::string& path) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool renameWithoutReplacing(const std::string& from, const std::string& to, bool toIsPrivate);

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool sameTime(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Whether `now` is the file `then` was, not written since: the same file, of the same length and
// modification time. A file written in place by another program (cp over it, rsync --inplace) stays
// the same file, and often keeps its length: its times tell. A rename, an exchange of names and an
// attribute set by us move the change time but not these, so this is what is compared across them.
bool unwrittenSince(const struct stat& then, const struct stat& now) {
  return sameFile(then, now) && then.st_size == now.st_size && sameTime(then.st_mtim, now.st_mtim);
}

// The same, and the change time as well, which every write moves and no process can set back: a
// writer that sets the modification time afterwards (rsync, cp -p) does not escape it.
bool asLookedAt(const struct stat& then, const struct stat& now) {
  return unwrittenSince(then, now) && sameTime(then.st_ctim, now.st_ctim);
}

// A file system that cannot exchange two names in one step (an older kernel, some network and
// FUSE file systems) answers so.
bool exchangeRefused(int err) { return err == EINVAL || err == ENOSYS || err == EOPNOTSUPP; }

// Puts the finished temporary file at `path` only where the path still holds what the writer saw
// there (options.targetAsSeen, asked just before): the file that then stands there, which the new
// one replaces, or no file. Where the file system can, the two names are exchanged in one step,
// and the file that came out must be the one the path held when asked, unwritten since: another
// that took the name in the moment between, or the file written in place meanwhile (cp over it),
// goes back under it, over the new file. Elsewhere (vfat, some network and FUSE file systems) the
// path is looked at once more just before a plain rename, as closely as the exchange looks at what
// came out: the file opened, unwritten since the look, its change time the one this write's own
// mark left (so that a writer that sets the times back is seen too); only the moment between that
// look and the rename stays open, which options.namesNotExchanged is told of. False, with the new
// file dropped and the path holding what it holds, where it no longer holds what was seen.
// The file that comes out of the exchange lies under the hidden name until it is removed: it
// carries the mark of a new file for the target meanwhile, so that after a kill there the next
// open of the target removes it, and the program's list of its temporary files, which removes
// what it names unasked, no longer names that name (it may be another program's file).
bool placeOverWhatWasSeen(TemporaryFile& temporary, const std::string& path, const SaveOptions& options) {
  auto fail = [&](int err) {
    temporary.discard();
    raiseOsError(err, path);
  };
  const int fd = temporary.fd;
  if (temporary.path.empty()) {
    holdAndMarkTemporary(fd, path);
    if (!makeUnderHiddenName(temporary, path, [fd](const std::string& name) { return linkUnnamed(fd, name); }))
      fail(errno);
  }
  if (options.temporaryNamed) options.temporaryNamed();
  struct stat seen;
  const bool named = ::lstat(path.c_str(), &seen) == 0;
  if (!named && errno != ENOENT) fail(errno);
  if (!options.targetAsSeen()) {
    temporary.discard();
    return false;
  }
  if (options.targetChecked) options.targetChecked();
  if (!named) {
    if (renameWithoutReplacing(temporary.path, path, false)) {
      noteTemporaryFile(temporary.path, false);
      return true;
    }
    if (errno != EEXIST) fail(errno);
    temporary.discard();
    return false;
  }
  int replaced;
  do {
    replaced = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  } while (replaced < 0 && errno == EINTR);
  // The file opened is compared with the look in full: nothing of ours has touched it yet.
  struct stat opened;
  if (replaced >= 0 && (::fstat(replaced, &opened) != 0 || !asLookedAt(seen, opened))) {
    ::close(replaced);
    temporary.discard();
    return false;
  }
  if (replaced >= 0) markTemporary(replaced, path);
  // The file as this write's mark left it: without the exchange, the last look compares the file at
  // the path with it, its change time too, which nobody but this write has moved since the look.
  struct stat marked = seen;
  if (replaced >= 0 && ::fstat(replaced, &marked) != 0) marked = opened;
  const auto unmarkReplaced = [&] {
    if (replaced < 0) return;
    unmarkTemporary(replaced);
    ::close(replaced);
    replaced = -1;
  };
  const std::string hidden = temporary.path;
  noteTemporaryFile(hidden, false);
  if (options.pathTakenNext) options.pathTakenNext();
  int err = EINVAL;
  if (!options.noExchange) {
    if (::renameat2(AT_FDCWD, hidden.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
      err = 0;
    } else {
      err = errno;
    }
  }
  if (err != 0) {
    if (err != ENOENT && !exchangeRefused(err)) {
      unmarkReplaced();
      fail(err);
    }
    if (err == ENOENT) {
      unmarkReplaced();
      temporary.discard();
      return false;
    }
    // The new file keeps its hidden name until the rename: the list of temporary files names it
    // again, for a file system without the mark.
    noteTemporaryFile(hidden, true);
    if (options.exchangeRefused) options.exchangeRefused();
    // The last look, as close as the exchange's look at what came out: the path names the file
    // looked at, of its length and modification time, and of the change time this write's mark
    // left, which any other write since moves (one that sets the times back too). The file keeps
    // the mark until the rename has taken the name from it, so that nothing of ours moves that
    // time in between.
    struct stat now;
    if (::lstat(path.c_str(), &now) != 0 || !unwrittenSince(seen, now) || !asLookedAt(marked, now)) {
      unmarkReplaced();
      temporary.discard();
      return false;
    }
    if (::rename(hidden.c_str(), path.c_str()) != 0) {
      const int renameErr = errno;
      unmarkReplaced();
      fail(renameErr);
    }
    noteTemporaryFile(hidden, false);
    // Another link of the file replaced (a backup made by ln) would keep the mark.
    unmarkReplaced();
    if (options.namesNotExchanged) options.namesNotExchanged();
    return true;
  }
  if (options.namesExchanged) options.namesExchanged();
  // The exchange moved the change time of what came out (and so did its mark): its length and
  // modification time tell whether it was written since the look.
  struct stat out;
  if (::lstat(hidden.c_str(), &out) == 0 && unwrittenSince(seen, out)) {
    ::unlink(hidden.c_str());
    unmarkReplaced();
    return true;
  }
  // Another file took the name after the look, or the file was written since: it goes back under
  // the name, and the new file goes.
  unmarkReplaced();
  temporary.path.clear();
  if (::rename(hidden.c_str(), path.c_str()) != 0) {
    // Both stay: the other file under the hidden name, which nothing removes, and the error names it.
    const int renameErr = errno;
    temporary.discard();
    raiseOsError(renameErr, hidden);
  }
  temporary.discard();
  return false;
}

// Puts the finished temporary file in the place of `path` and makes that durable. An unnamed file
// takes the name at once when nothing has it; else, as a named temporary file does, it replaces
// the old file by a rename. On failure the temporary file is gone and the old file untouched.
// With options.targetAsSeen, only over what the path held when asked (placeOverWhatWasSeen):
// false where it holds something else by then.
bool commitTemporary(TemporaryFile& temporary, const std::string& path, const SaveOptions& options = {}) {
  auto fail = [&](int err) {
    temporary.discard();
    raiseOsError(err, path);
  };
  if (options.targetAsSeen) {
    if (!placeOverWhatWasSeen(temporary, path, options)) return false;
    unmarkTemporary(temporary.fd);
    if (!options.turn || !options.turn->held()) ::flock(temporary.fd, LOCK_UN);
  } else if (!(temporary.path.empty() && linkUnnamed(temporary.fd, path))) {
    if (temporary.path.empty()) {
      if (errno != EEXIST) fail(errno);
      // A link cannot replace a file: the complete file is linked under a hidden name, to be
      // renamed over it at once. For that moment the file has a name, and its mark.
      const int fd = temporary.fd;
      holdAndMarkTemporary(fd, path);
      if (!makeUnderHiddenName(temporary, path, [fd](const std::string& name) { return linkUnnamed(fd, name); }))
        fail(errno);
    }
    if (options.temporaryNamed) options.temporaryNamed();
    if (::rename(temporary.path.c_str(), path.c_str()) != 0) fail(errno);
    noteTemporaryFile(temporary.path, false);
    unmarkTemporary(temporary.fd);
    // With the writers' turn, the lock is the turn's, extended to the new file: the turn lets it go.
    if (!options.turn || !options.turn->held()) ::flock(temporary.fd, LOCK_UN);
  }
  const int dir = ::open(parentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);  // some file systems refuse a directory sync; the rename is done either way
    ::close(dir);
  }
  return true;
}

// The file just put at `path` through `fd`, opened anew by that name. A descriptor of a file made
// without a name keeps, for the kernel, the nameless place it was made in, whatever names it was
// given since: the kernel could not tell where another program moved it later
// (RecordFile::whereItLiesNow). Opened by its name, it is followed as a file opened by the user
// is. `fd` is kept where the path names another file by now, or cannot be opened.
int openedByItsName(int fd, const std::string& path) {
  int named;
  do {
    named = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  } while (named < 0 && errno == EINTR);
  struct stat was, now;
  if (named < 0) return fd;
  if (::fstat(fd, &was) != 0 || ::fstat(named, &now) != 0 || was.st_dev != now.st_dev || was.st_ino != now.st_ino) {
    ::close(named);
    return fd;
  }
  ::close(fd);
  return named;
}

}  // namespace

RecordFile::RecordFile(std::string path, int fd, bool readOnly)
    : m_path(std::move(path)), m_fd(fd), m_readOnly(readOnly) {}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : m_path(std::move(other.m_path)), m_fd(std::exchange(other.m_fd, -1)), m_readOnly(other.m_readOnly) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    close();
    m_path = std::move(other.m_path);
    m_fd = std::exchange(other.m_fd, -1);
    m_readOnly = other.m_readOnly;
  }
  return *this;
}

RecordFile::~RecordFile() { close(); }

RecordFile RecordFile::open(const std::string& path, Access access) {
  if (path.empty()) raiseRuntimeError(ErrorNumber::BadFileName, path);
  const bool readOnly = access == Access::ReadOnly;
  const int flags = readOnly ? O_RDONLY : (O_RDWR | O_CREAT);
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) raiseOsError(errno, path);
  struct stat st;
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    raiseRuntimeError(ErrorNumber::PathFileAccess, path);
  }
  return RecordFile(path, fd, readOnly);
}

void RecordFile::close() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}

uint64_t RecordFile::size() const {
  if (!isOpen()) raiseRuntimeError(ErrorNumber::BadFileName, m_path);
  return sizeOfFd(m_fd, m_path);
}

std::vector<uint8_t> RecordFile::readAll() const { return readFirst(UINT64_MAX); }

std::vector<uint8_t> RecordFile::readFirst(uint64_t maxBytes) const {
  std::vector<uint8_t> bytes(size_t(std::min(size(), maxBytes)));
  FileSource source(m_fd, m_path);
  source.read(bytes.data(), bytes.size());
  return bytes;
}

void RecordFile::read(const std::function<void(RecordReader&)>& readRecord, uint64_t mapFromBytes) const {
  const uint64_t length = size();
  MappedFileSource mapped(m_fd, m_path, length, mapFromBytes);
  if (mapped.isMapped()) {
    RecordReader reader(mapped, length, m_path);
    return readRecord(reader);
  }
  FileSource source(m_fd, m_path);
  RecordReader reader(source, length, m_path);
  readRecord(reader);
}

void RecordFile::requireWritable() const {
  if (!isOpen()) raiseRuntimeError(ErrorNumber::BadFileName, m_path);
  if (m_readOnly) raiseRuntimeError(ErrorNumber::BadFileMode, m_path);
}

void RecordFile::writeRecord(std::span<const uint8_t> bytes, const SaveOptions& options) {
  writeRecord([&](RecordWriter& w) { w.writeBytes(bytes.data(), bytes.size()); }, options);
}

void RecordFile::writeRecord(const RecordFill& fill, const SaveOptions& options) {
  requireWritable();
  writeThrough(m_fd, m_path, fill, options);
}

void RecordFile::rewriteHeader(std::span<const uint8_t> header, uint64_t headerLengthOnDisk) {
  requireWritable();
  if (header.size() != headerLengthOnDisk)
    raiseError(ErrorNumber::InvalidProcedureCall,
               "A header of " + std::to_string(header.size()) + " bytes cannot replace one of " +
                   std::to_string(headerLengthOnDisk) + " bytes in place; the whole record must be written",
               m_path);
  if (headerLengthOnDisk > size())
    raiseError(ErrorNumber::InvalidProcedureCall,
               "The file is shorter than the header to be rewritten; the whole record must be written",
               m_path);
  FileSink sink(m_fd, m_path, SaveOptions{});
  sink.write(header.data(), header.size());
}

std::vector<uint8_t> RecordFile::readAt(uint64_t offset, size_t n) const {
  if (offset > size() || n > size() - offset)
    throw DamagedRecordError(ErrorNumber::InputPastEnd,
                             "Record file \"" + m_path + "\" is shorter than the part to be read", m_path);
  std::vector<uint8_t> bytes(n);
  FileSource source(m_fd, m_path, offset);
  source.read(bytes.data(), bytes.size());
  return bytes;
}

void RecordFile::rewriteAt(uint64_t offset, std::span<const uint8_t> bytes, const SaveOptions& options) {
  requireWritable();
  if (offset > size() || bytes.size() > size() - offset)
    raiseError(ErrorNumber::InvalidProcedureCall,
               "The file is shorter than the part to be rewritten; the whole record must be written", m_path);
  FileSink sink(m_fd, m_path, options, offset);
  sink.write(bytes.data(), bytes.size());
}

namespace {
// Cuts or extends the file to `size`. Used only where a failure leaves a harmless file: room or a
// stale end past the record, which readers ignore.
void resizeIgnoringFailure(int fd, uint64_t size) {
  [[maybe_unused]] const int ignored = ::ftruncate(fd, off_t(size));
}
}  // namespace

void RecordFile::rewriteTail(uint64_t offset, std::span<const uint8_t> bytes, const SaveOptions& options) {
  requireWritable();
  const uint64_t oldSize = size();
  if (offset > oldSize)
    raiseError(ErrorNumber::InvalidProcedureCall,
               "The file is shorter than the part to be rewritten; the whole record must be written", m_path);
  const std::vector<uint8_t> old = readAt(offset, size_t(oldSize - offset));
  const uint64_t newSize = offset + bytes.size();
  if (newSize > oldSize) {
    const int err = ::posix_fallocate(m_fd, off_t(oldSize), off_t(newSize - oldSize));
    if (err != 0) {
      resizeIgnoringFailure(m_fd, oldSize);
      raiseOsError(err, m_path);
    }
  }
  try {
    FileSink sink(m_fd, m_path, options, offset);
    sink.write(bytes.data(), bytes.size());
  } catch (...) {
    // The old end fits where it was, so only a failing device keeps it from going back.
    try {
      FileSink restore(m_fd, m_path, SaveOptions{}, offset);
      restore.write(old.data(), old.size());
      resizeIgnoringFailure(m_fd, oldSize);
    } catch (...) {
    }
    throw;
  }
  // A shorter end leaves stale bytes behind it; cut, the file is what a whole write gives.
  if (newSize < oldSize) resizeIgnoringFailure(m_fd, newSize);
}

namespace {
// Runs `replace`, which puts a new file in the place of `file`, and removes a journal of a cut-off
// in-place write of the file replaced (defined with the journal below); false where `replace`
// put nothing in place.
bool replaceRemovingItsJournal(const RecordFile& file, const std::function<bool()>& replace);

// The replaced file has no name left, so closing it makes the kernel drop its cached pages, which
// on a file of hundreds of megabytes takes a good part of a second without a break. Dropped a
// few megabytes at a time first, with the idle step called between, the close has little left.
// Only the cache is dropped: a program still reading the old file reads it whole.
void releaseReplacedFile(int fd, const SaveOptions& options) {
#ifdef POSIX_FADV_DONTNEED
  struct stat st;
  if (!options.idle || ::fstat(fd, &st) != 0 || st.st_nlink != 0) return;
  constexpr off_t kStep = off_t(16) << 20;
  for (off_t from = 0; from < st.st_size; from += kStep) {
    ::posix_fadvise(fd, from, kStep, POSIX_FADV_DONTNEED);
    options.idle();
  }
#else
  (void)fd, (void)options;
#endif
}
}  // namespace

bool RecordFile::replaceAtomically(const RecordFill& fill, const SaveOptions& options) {
  requireWritable();
  // A record whose bytes are the file's own is not written: the file keeps its inode and times,
  // and backup and sync tools and another instance see no write. The new bytes are compared with
  // the file's as they are written into the temporary file, so a record that differs early costs
  // nothing more. Only the file at the path counts (one moved away is not replaced by being left),
  // and only where nothing stands under its journal's names, which a whole write settles.
  const std::string journalPath = journalPathOf(m_path);
  struct stat journal;
  std::optional<SameBytes> same;
  if (isStillAtItsPath() && ::lstat(journalPath.c_str(), &journal) != 0 && errno == ENOENT &&
      !hasJournalLeftovers(journalPath))
    same.emplace(m_fd, size());
  TemporaryFile temporary = writeTemporaryBeside(m_path, fill, options, same ? &*same : nullptr);
  if (same && same->wholeFileSame()) {
    temporary.discard();
    return !options.targetAsSeen || options.targetAsSeen();
  }
  if (options.turn) options.turn->extendTo(temporary.fd);
  if (!replaceRemovingItsJournal(*this, [&] { return commitTemporary(temporary, m_path, options); })) return false;
  releaseReplacedFile(m_fd, options);
  ::close(m_fd);
  m_fd = openedByItsName(temporary.fd, m_path);
  return true;
}

WriteTurn::Taken WriteTurn::tryTake(const std::string& path) {
  release();
  // Each pass finds another file at the path: one that a whole write put there while this one
  // waited for the lock of the file before it.
  for (int pass = 0; pass < 100; ++pass) {
    // Open for writing where it can be: a network file system that makes the lock a record lock
    // gives an exclusive one only on such a file.
    int fd = -1;
    for (const int mode : {O_RDWR, O_RDONLY}) {
      do {
        fd = ::open(path.c_str(), mode | O_CLOEXEC | O_NONBLOCK);
      } while (fd < 0 && errno == EINTR);
      if (fd >= 0 || (errno != EACCES && errno != EROFS)) break;
    }
    if (fd < 0) return Taken::NotGiven;
    struct stat locked, named;
    if (::fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode)) {
      ::close(fd);
      return Taken::NotGiven;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int err = errno;
      ::close(fd);
      return err == EWOULDBLOCK ? Taken::Busy : Taken::NotGiven;
    }
    if (::stat(path.c_str(), &named) == 0 && named.st_dev == locked.st_dev && named.st_ino == locked.st_ino) {
      m_fd = fd;
      return Taken::Held;
    }
    ::flock(fd, LOCK_UN);
    ::close(fd);
  }
  return Taken::Busy;
}

void WriteTurn::extendTo(int fd) {
  if (m_fd < 0 || m_extended >= 0) return;
  const int extended = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (extended < 0) return;
  if (::flock(extended, LOCK_EX | LOCK_NB) != 0) {
    ::close(extended);
    return;
  }
  m_extended = extended;
}

void WriteTurn::release() {
  // The new file stays open as the file written, which shares the lock: it is let go by name.
  for (int* fd : {&m_extended, &m_fd}) {
    if (*fd < 0) continue;
    ::flock(*fd, LOCK_UN);
    ::close(*fd);
    *fd = -1;
  }
}

void saveFileAtomic(const std::string& path, const RecordFill& fill, const SaveOptions& options) {
  if (path.empty()) raiseRuntimeError(ErrorNumber::BadFileName, path);
  TemporaryFile temporary = writeTemporaryBeside(path, fill, options);
  if (commitTemporary(temporary, path, options)) ::close(temporary.fd);
}

void saveFileAtomic(const std::string& path, std::span<const uint8_t> bytes, const SaveOptions& options) {
  saveFileAtomic(path, [&](RecordWriter& w) { w.writeBytes(bytes.data(), bytes.size()); }, options);
}

void setTemporaryFileNote(TemporaryFileNote note) { gTemporaryFileNote = note; }

// ---- in-place writes that a kill cannot tear ----

namespace {

// The journal, in file order (little-endian): the mark "MVJRNL02"; the length and bytes of the
// name of the file it belongs to; the device and inode number of that file (a journal is applied
// only to the file it was written for: one whose file was replaced since can undo nothing); the
// file's old and new lengths; the count of places; per place
// its offset, the length and bytes of what stood there (the part of it inside the old file),
// the length of what is written there and a digest of each piece of that (pieces end at
// multiples of kJournalPiece in the file: a kill stops a write at a page's end, a power cut at a
// sector's, both multiples of it, so each piece holds its old bytes or its new ones); and last a
// digest of everything before it, without which the journal is unfinished.
constexpr char kJournalMark[8] = {'M', 'V', 'J', 'R', 'N', 'L', '0', '2'};
// A journal of an earlier release: the same without the device and inode number.
constexpr char kJournalMarkWithoutIdentity[8] = {'M', 'V', 'J', 'R', 'N', 'L', '0', '1'};
constexpr uint64_t kJournalPiece = 64;
// Beyond this a file under the journal's name is not one of ours: an in-place write journals at
// most a few megabytes.
constexpr uint64_t kJournalMaxBytes = uint64_t(64) << 20;

struct JournalPlace {
  uint64_t offset = 0;
  std::vector<uint8_t> old;  // what stood there, as far as the old file reached
  uint64_t newLength = 0;
  std::vector<uint64_t> newDigests;  // one per piece of the new bytes
};

struct Journal {
  std::string name;
  bool hasIdentity = false;  // false in a journal of an earlier release
  uint64_t device = 0;       // of the file written
  uint64_t inode = 0;
  uint64_t oldSize = 0;
  uint64_t newSize = 0;
  std::vector<JournalPlace> places;
};

// Calls f(begin, end) for the pieces of [begin, end), cut at multiples of kJournalPiece.
template <typename F>
void forEachPiece(uint64_t begin, uint64_t end, F&& f) {
  while (begin < end) {
    const uint64_t next = std::min(end, (begin / kJournalPiece + 1) * kJournalPiece);
    f(begin, next);
    begin = next;
  }
}

void put64(std::vector<uint8_t>& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

std::vector<uint8_t> journalBytes(const Journal& j) {
  std::vector<uint8_t> out(kJournalMark, kJournalMark + sizeof(kJournalMark));
  put64(out, j.name.size());
  out.insert(out.end(), j.name.begin(), j.name.end());
  put64(out, j.device);
  put64(out, j.inode);
  put64(out, j.oldSize);
  put64(out, j.newSize);
  put64(out, j.places.size());
  for (const JournalPlace& p : j.places) {
    put64(out, p.offset);
    put64(out, p.old.size());
    out.insert(out.end(), p.old.begin(), p.old.end());
    put64(out, p.newLength);
    for (uint64_t d : p.newDigests) put64(out, d);
  }
  put64(out, recordDigest(out));
  return out;
}

// What a journal's bytes turned out to be.
enum class JournalRead {
  Unfinished,    // they end early or do not add up to their digest: its write was cut off
  Inconsistent,  // complete, but its numbers do not describe a write this program makes
  Read,
};

// The count of pieces of [offset, offset + length), computed: a journal's numbers may be anything,
// so nothing is counted one by one up to them. The sum must not wrap (checked by the caller).
uint64_t piecesOf(uint64_t offset, uint64_t length) {
  return length == 0 ? 0 : (offset + length - 1) / kJournalPiece - offset / kJournalPiece + 1;
}

// Reads a journal's bytes. Its digest is one anybody can recompute, so a journal that passes it
// is still input like any file: every number is checked against the others before anything is
// sized or looped by it, and only the shape a write of this program gives passes. Each place
// lies in the old file and within the larger of the two lengths, with no sum that wraps; its old
// bytes are exactly those its new ones cover in the old file, or for the end a shorter file gives
// up (the one place with nothing written) everything from the new length to the old; a change of
// length is held by the places, the old length reached by some place's old bytes and a longer
// file's new length by some place's new ones.
JournalRead parseJournal(const std::vector<uint8_t>& in, Journal& j) {
  if (in.size() < sizeof(kJournalMark) + 8) return JournalRead::Unfinished;
  const uint64_t body = in.size() - 8;
  size_t at = sizeof(kJournalMark);
  auto get64 = [&](uint64_t& v) {
    if (body - at < 8) return false;
    v = 0;
    for (int i = 0; i < 8; ++i) v |= uint64_t(in[at + size_t(i)]) << (8 * i);
    at += 8;
    return true;
  };
  auto take = [&](uint64_t n, auto& into) {
    if (body - at < n) return false;
    into.assign(in.begin() + std::ptrdiff_t(at), in.begin() + std::ptrdiff_t(at + n));
    at += size_t(n);
    return true;
  };
  uint64_t stored = 0;
  for (int i = 0; i < 8; ++i) stored |= uint64_t(in[size_t(body) + size_t(i)]) << (8 * i);
  if (stored != recordDigest(std::span<const uint8_t>(in.data(), size_t(body)))) return JournalRead::Unfinished;

  constexpr JournalRead bad = JournalRead::Inconsistent;
  uint64_t n = 0, count = 0;
  j.hasIdentity = std::equal(in.begin(), in.begin() + sizeof(kJournalMark), kJournalMark);
  if (!get64(n) || !take(n, j.name) || (j.hasIdentity && (!get64(j.device) || !get64(j.inode))) || !get64(j.oldSize) || !get64(j.newSize) || !get64(count)) return bad;
  // A place takes three numbers at least.
  if (count == 0 || count > (body - at) / 24) return bad;
  const uint64_t largest = std::max(j.oldSize, j.newSize);
  bool oldEndReached = j.newSize == j.oldSize;
  bool newEndReached = j.newSize <= j.oldSize;
  bool shrinkHeld = j.newSize >= j.oldSize;
  for (uint64_t i = 0; i < count; ++i) {
    JournalPlace p;
    uint64_t oldLength = 0;
    if (!get64(p.offset) || !get64(oldLength)) return bad;
    if (p.offset > j.oldSize || oldLength > j.oldSize - p.offset || !take(oldLength, p.old)) return bad;
    if (!get64(p.newLength) || p.newLength > largest - p.offset) return bad;
    if (p.newLength == 0) {
      if (j.newSize >= j.oldSize || p.offset != j.newSize || oldLength != j.oldSize - p.offset) return bad;
      shrinkHeld = true;
    } else if (oldLength != std::min(p.newLength, j.oldSize - p.offset)) {
      return bad;
    }
    oldEndReached = oldEndReached || p.offset + oldLength == j.oldSize;
    newEndReached = newEndReached || p.offset + p.newLength == j.newSize;
    const uint64_t pieces = piecesOf(p.offset, p.newLength);
    if (pieces > (body - at) / 8) return bad;
    p.newDigests.resize(size_t(pieces));
    for (uint64_t& d : p.newDigests) get64(d);
    j.places.push_back(std::move(p));
  }
  return at == body && oldEndReached && newEndReached && shrinkHeld ? JournalRead::Read : bad;
}

void syncFolderOf(const std::string& path) {
  const int dir = ::open(parentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);  // some file systems refuse a directory sync; the entry is made either way
    ::close(dir);
  }
}

JournalRemovalHook gJournalRemovalHook = nullptr;

// Moves the name `from` to `to`, never over a file that has `to`: false with errno when it cannot.
// A file system without the flag (EINVAL) is given a plain rename where `to` is a fresh private
// name nobody else uses, and a link, which never replaces a file, where it is a name of the user's.
bool renameWithoutReplacing(const std::string& from, const std::string& to, bool toIsPrivate) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (toIsPrivate) return ::rename(from.c_str(), to.c_str()) == 0;
  if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

enum class TakenAway { Removed, NotIt, Failed };

// Removes the file `identity` (device and inode) from under `name`, and nothing else. A check of
// the name followed by an unlink of the name would remove whatever took the name between the two
// (a sync client or another tool swapping files in the folder): so the name's file is first moved
// to a private name beside it, where nobody else puts anything, and checked there; it is unlinked
// only when it is the file checked, and otherwise goes back under its name, over nothing (a file
// that took the name meanwhile keeps it, and this one stays under the private name). The private
// name is a hidden one drawn from `privateBase` (hiddenTemporaryName): for a journal at
// `journalPath`, `journalPath` + ".gone" (".Name.CUBE-journal.gone.Ab12Cd"), the form every dealing
// with that journal settles, so that a kill between the move and the unlink leaves a file the next
// one finds: a journal under its own name and one a kill left under such a name are removed alike.
// Failed, with errno, where the name could not be moved (not for a name that is gone).
TakenAway takeAwayFile(const std::string& name, const struct stat& identity, const std::string& privateBase) {
  if (gJournalRemovalHook) gJournalRemovalHook(name);
  std::string privateName;
  for (int attempt = 0;; ++attempt) {
    privateName = hiddenTemporaryName(privateBase);
    if (renameWithoutReplacing(name, privateName, true)) break;
    if (errno == ENOENT) return TakenAway::NotIt;
    if (errno != EEXIST || attempt == 100) return TakenAway::Failed;
  }
  struct stat taken;
  if (::lstat(privateName.c_str(), &taken) == 0 && taken.st_dev == identity.st_dev && taken.st_ino == identity.st_ino) {
    if (::unlink(privateName.c_str()) != 0) {
      const int err = errno;
      renameWithoutReplacing(privateName, name, false);
      errno = err;
      return TakenAway::Failed;
    }
    syncFolderOf(name);
    return TakenAway::Removed;
  }
  renameWithoutReplacing(privateName, name, false);
  return TakenAway::NotIt;
}

TakenAway takeAwayJournal(const std::string& journalPath, const struct stat& identity) {
  return takeAwayFile(journalPath, identity, journalPath + ".gone");
}

// The journal an in-place write made, and the lock that tells every other process that the write
// is going on: held from before the journal has its name until it is removed, and let go by the
// kernel when the process ends, however it ends. A journal whose lock is free was left by a write
// that was cut off.
struct MadeJournal {
  struct stat made {};
  int lock = -1;

  MadeJournal() = default;
  MadeJournal(const MadeJournal&) = delete;
  MadeJournal& operator=(const MadeJournal&) = delete;
  ~MadeJournal() {
    if (lock >= 0) ::close(lock);
  }
};

// Gives the journal its name, complete and on the disk, never in the place of a file that has the
// name already: false then. The file is written without a name (or under a hidden one), locked
// and linked.
bool makeJournal(const std::string& journalPath, const std::vector<uint8_t>& bytes, MadeJournal& journal,
                 const SaveOptions& options) {
  SaveOptions made;
  made.failMakingErrno = options.failMakingErrno;
  TemporaryFile temporary = writeTemporaryBeside(
      journalPath, [&](RecordWriter& w) { w.writeBytes(bytes.data(), bytes.size()); }, made);
  // A lock the file system does not give (some network file systems) leaves the journal to be
  // taken for one of a cut-off write, as before locks were taken.
  if (::flock(temporary.fd, LOCK_EX | LOCK_NB) == 0) journal.lock = ::fcntl(temporary.fd, F_DUPFD_CLOEXEC, 0);
  bool linked;
  if (temporary.path.empty()) {
    linked = linkUnnamed(temporary.fd, journalPath);
  } else {
    linked = ::link(temporary.path.c_str(), journalPath.c_str()) == 0;
  }
  const int err = errno;
  if (linked && ::fstat(temporary.fd, &journal.made) != 0) linked = false;
  temporary.discard();  // the name it had, if any; the journal keeps its own
  if (!linked) {
    if (err == EEXIST) return false;
    raiseMakingRefused(err, journalPath);
  }
  syncFolderOf(journalPath);
  return true;
}

// Removes the journal made as `made`, and nothing that took its name meanwhile.
void removeMadeJournal(const std::string& journalPath, const struct stat& made) {
  if (takeAwayJournal(journalPath, made) == TakenAway::Failed) raiseOsError(errno, journalPath);
}

void writeAt(int fd, const std::string& path, uint64_t offset, const uint8_t* data, size_t n) {
  FileSink sink(fd, path, SaveOptions{}, offset);
  sink.write(data, n);
}

void syncData(int fd, const std::string& path) {
  if (::fdatasync(fd) != 0) raiseOsError(errno, path);
}

// Puts the journal's old bytes back and gives the file its old length.
void putBack(int fd, const std::string& path, const Journal& j) {
  for (const JournalPlace& p : j.places) writeAt(fd, path, p.offset, p.old.data(), p.old.size());
  if (::ftruncate(fd, off_t(j.oldSize)) != 0) raiseOsError(errno, path);
  syncData(fd, path);
}

// A file read a megabyte at a time, for the pieces of a place: a place of any length is checked
// with a bounded buffer. A window is a multiple of a piece, so no piece crosses two.
class PieceWindow {
public:
  PieceWindow(const RecordFile& file, uint64_t end) : m_file(file), m_end(end) {}

  // The bytes [a, b) of one piece, b at most the end given.
  const uint8_t* bytes(uint64_t a, uint64_t b) {
    if (a < m_from || b > m_from + m_bytes.size()) {
      m_from = a / kWindow * kWindow;
      m_bytes = m_file.readAt(m_from, size_t(std::min(m_end, m_from + kWindow) - m_from));
    }
    return m_bytes.data() + (a - m_from);
  }

private:
  static constexpr uint64_t kWindow = uint64_t(1) << 20;
  static_assert(kWindow % kJournalPiece == 0);
  const RecordFile& m_file;
  uint64_t m_end;
  uint64_t m_from = 0;
  std::vector<uint8_t> m_bytes;
};

// Where the file, as it stands, is in the write the journal was made for. NoFit: it is not that
// file at any moment of that write. Else its length is the old or the new one, each piece of each
// place holds its new bytes or its old ones (what lies past the file's end may hold anything: it
// is cut off), and what a shorter file gives up still holds its old bytes: Before where every
// piece is old and the length the old one, After where every piece is new and the length the new
// one, Torn otherwise. The journal has passed parseJournal, so no sum here wraps and every loop is
// bounded by its bytes.
enum class FileInWrite { NoFit, Before, After, Torn };

FileInWrite fileInWrite(const RecordFile& file, const Journal& j) {
  const uint64_t size = file.size();
  if (size != j.oldSize && size != j.newSize) return FileInWrite::NoFit;
  bool allOld = size == j.oldSize, allNew = size == j.newSize;
  for (const JournalPlace& p : j.places) {
    const uint64_t oldEnd = p.offset + p.old.size();
    const uint64_t newEnd = p.offset + p.newLength;
    const uint64_t end = std::min(std::max(oldEnd, newEnd), size);
    PieceWindow window(file, end);
    // Whether the file holds the old bytes over [a, b), as far as it and the old file reach.
    auto holdsOld = [&](uint64_t a, uint64_t b) {
      bool same = true;
      forEachPiece(a, std::min(b, std::min(oldEnd, end)), [&](uint64_t x, uint64_t y) {
        const uint8_t* now = window.bytes(x, y);
        same = same && std::equal(now, now + (y - x), p.old.begin() + std::ptrdiff_t(x - p.offset));
      });
      return same;
    };
    bool fits = true;
    size_t piece = 0;
    forEachPiece(p.offset, newEnd, [&](uint64_t a, uint64_t b) {
      if (!fits) return;
      const bool fresh =
          b <= end && recordDigest(std::span<const uint8_t>(window.bytes(a, b), size_t(b - a))) == p.newDigests[piece];
      ++piece;
      // A piece whose new bytes equal its old ones is both.
      const bool old = holdsOld(a, b);
      allNew = allNew && fresh;
      allOld = allOld && old;
      fits = fresh || old;
    });
    if (!fits || (oldEnd > newEnd && !holdsOld(newEnd, oldEnd))) return FileInWrite::NoFit;
  }
  return allNew ? FileInWrite::After : allOld ? FileInWrite::Before : FileInWrite::Torn;
}

// What stands under a file's journal name, opened and read: `outcome` Restored for a finished
// journal of this file that fits it (its old bytes are to go back), Discarded for an unfinished
// one, None where nothing is (or it went while it was looked at), else what keeps it from being
// used. The journal stays open with its lock taken while this lives, so that no other process
// deals with it meanwhile.
struct FoundJournal {
  JournalOutcome outcome = JournalOutcome::None;
  Journal journal;
  FileInWrite inWrite = FileInWrite::NoFit;  // where the file stands in the journal's write
  int fd = -1;
  struct stat identity {};

  FoundJournal() = default;
  FoundJournal(const FoundJournal&) = delete;
  FoundJournal& operator=(const FoundJournal&) = delete;
  ~FoundJournal() {
    if (fd >= 0) ::close(fd);
  }
};

// Whether the journal was written for the file it stands beside (its path without "-journal"; a
// read-only file's copy is put right from the journal of the file it copies), or it cannot tell:
// a journal of an earlier release, a file that cannot be looked at.
bool isOfTheFileBeside(const RecordFile& file, const std::string& journalPath, const Journal& j) {
  if (!j.hasIdentity) return true;
  constexpr std::string_view kSuffix = "-journal";
  struct stat st;
  const bool beside = journalPath.size() > kSuffix.size() && journalPath.ends_with(kSuffix) &&
                      ::stat(journalPath.substr(0, journalPath.size() - kSuffix.size()).c_str(), &st) == 0;
  if (!beside && ::stat(file.path().c_str(), &st) != 0) return true;
  return uint64_t(st.st_dev) == j.device && uint64_t(st.st_ino) == j.inode;
}

JournalReadNote gJournalReadNote = nullptr;

// The bytes of a file under a journal's name from `offset` on, as many as `bytes` takes; false
// where they could not be read.
bool readJournalBytes(int fd, const std::string& path, uint64_t offset, std::span<uint8_t> bytes) {
  try {
    FileSource source(fd, path, offset);
    source.read(bytes.data(), bytes.size());
  } catch (const RuntimeError&) {
    return false;
  }
  if (gJournalReadNote) gJournalReadNote(path, bytes.size());
  return true;
}

// Whose a file under a journal's name is, from its first bytes (`head`: the whole file where it is
// shorter than they are): a file name is short, so the mark and the name it holds come first and
// decide for every file that is not a journal of the file named `name`, whatever its length; only
// a journal of this file is read whole.
enum class JournalOwner { NotAJournal, Another, NoName, Ours };
// The most bytes a journal's name takes: a file name is at most 255 bytes.
constexpr uint64_t kJournalNameMaxBytes = 4096;

JournalOwner journalOwner(const std::vector<uint8_t>& head, const std::string& name) {
  const size_t markBytes = std::min(head.size(), sizeof(kJournalMark));
  const auto marked = [&](const char* mark) {
    return std::equal(head.begin(), head.begin() + std::ptrdiff_t(markBytes), mark);
  };
  if (head.empty() || (!marked(kJournalMark) && !marked(kJournalMarkWithoutIdentity))) return JournalOwner::NotAJournal;
  constexpr size_t kNameAt = sizeof(kJournalMark) + 8;
  if (head.size() < kNameAt) return JournalOwner::NoName;
  uint64_t length = 0;
  for (size_t i = 0; i < 8; ++i) length |= uint64_t(head[sizeof(kJournalMark) + i]) << (8 * i);
  if (length > kJournalNameMaxBytes) return JournalOwner::Another;
  // An unfinished journal holds the name as far as it reached: one cut inside it is ours where
  // what it holds begins our name.
  const size_t held = size_t(std::min<uint64_t>(length, head.size() - kNameAt));
  const std::string_view inJournal(reinterpret_cast<const char*>(head.data() + kNameAt), held);
  if (held < length) return std::string_view(name).starts_with(inJournal) ? JournalOwner::NoName : JournalOwner::Another;
  return inJournal == name ? JournalOwner::Ours : JournalOwner::Another;
}

void findJournal(const RecordFile& file, const std::string& journalPath, const std::string& name, FoundJournal& found) {
  struct stat st;
  if (::lstat(journalPath.c_str(), &st) != 0) return;
  found.outcome = JournalOutcome::NotThisFile;
  if (!S_ISREG(st.st_mode) || uint64_t(st.st_size) > kJournalMaxBytes) return;
  // Not blocking: what took the name since may be a pipe.
  do {
    found.fd = ::open(journalPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  } while (found.fd < 0 && errno == EINTR);
  if (found.fd < 0) {
    found.outcome = errno == ENOENT ? JournalOutcome::None : JournalOutcome::Unreadable;
    return;
  }
  if (::flock(found.fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    found.outcome = JournalOutcome::InUse;
    return;
  }
  // Whoever held the lock before may have removed the journal meanwhile.
  if (::fstat(found.fd, &found.identity) != 0 || found.identity.st_nlink == 0) {
    found.outcome = JournalOutcome::None;
    return;
  }
  if (!S_ISREG(found.identity.st_mode) || uint64_t(found.identity.st_size) > kJournalMaxBytes) return;
  const uint64_t length = uint64_t(found.identity.st_size);
  // The mark and the name first: a file of the user's, or a journal of another file however large,
  // is told by them (and left alone), and read no further.
  std::vector<uint8_t> bytes(size_t(std::min<uint64_t>(length, sizeof(kJournalMark) + 8 + kJournalNameMaxBytes)));
  if (!readJournalBytes(found.fd, journalPath, 0, bytes)) {
    found.outcome = JournalOutcome::Unreadable;
    return;
  }
  switch (journalOwner(bytes, name)) {
    case JournalOwner::NotAJournal:
    case JournalOwner::Another:  // finished or not: another file's, which this one cannot judge
      return;
    case JournalOwner::NoName:  // one of ours cut off before its name was whole
      found.outcome = JournalOutcome::Discarded;
      return;
    case JournalOwner::Ours:
      break;
  }
  const size_t head = bytes.size();
  bytes.resize(size_t(length));
  if (!readJournalBytes(found.fd, journalPath, head, std::span(bytes).subspan(head))) {
    found.outcome = JournalOutcome::Unreadable;
    return;
  }
  const JournalRead read = parseJournal(bytes, found.journal);
  if (read == JournalRead::Unfinished) {
    found.outcome = JournalOutcome::Discarded;
  } else if (read == JournalRead::Read && found.journal.name == name) {
    // The bytes decide, not the file's device and inode: a folder copied, restored from a backup
    // or moved to another disk gives its files other ones, and a torn cube copied with its journal
    // is put right only by that journal. The identity tells only what a journal that does not fit
    // belongs to: a file of this name since replaced (removed: it can undo nothing), or this very
    // file, written since by somebody else (left alone). A journal whose every piece the file holds
    // new describes a write that reached the file whole (its removal was cut off, or the journal
    // was brought back beside the file by a copy or a backup): it is removed unapplied, or it
    // would undo a change that was stored.
    found.inWrite = fileInWrite(file, found.journal);
    if (found.inWrite == FileInWrite::After) {
      found.outcome = JournalOutcome::Finished;
    } else if (found.inWrite != FileInWrite::NoFit) {
      found.outcome = JournalOutcome::Restored;
    } else if (!isOfTheFileBeside(file, journalPath, found.journal)) {
      found.outcome = JournalOutcome::FileReplaced;
    }
  }
}

// Removes the journal found, unless another file has taken its name meanwhile. One that cannot be
// removed (a folder without write access) does no harm: the next open finds the old bytes in place
// and puts them back again.
void removeFoundJournal(const std::string& journalPath, const FoundJournal& found) {
  takeAwayJournal(journalPath, found.identity);
}

// A journal's removal moves it to a private name first (takeAwayJournal), and a kill between that
// move and the unlink leaves it there for good, where no later write looks:
// ".Name.CUBE-journal.gone.Ab12Cd". The files beside `journalPath` of that form, and only of it;
// what each holds decides what is done with it.
std::vector<std::string> journalLeftoversOf(const std::string& journalPath) {
  const std::string folder = parentOf(journalPath);
  const std::string prefix = "." + nameOf(journalPath) + ".gone.";
  std::vector<std::string> found;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return found;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix) ||
        !std::all_of(name.end() - 6, name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
      continue;
    found.push_back(folder + "/" + std::string(name));
  }
  ::closedir(dir);
  std::sort(found.begin(), found.end());
  return found;
}

// Settles the journals left under a private name beside `journalPath`, as a journal under its own
// name is settled: one that a finished write, a put-back or a failed write left (the file stands
// before or after its write) is removed; one of a write cut off in this file (torn) is put back and
// removed; an unfinished one of ours (the file was not touched after it) is removed; a journal
// whose write is going on in another process is left to it. Anything else stays, and its path goes
// to `leftAlone`. True when old bytes went back (through `putBackInFile`). Nothing is removed where
// `remove` is false.
bool settleJournalLeftovers(const RecordFile& file, const std::string& journalPath, const std::string& name,
                            bool remove, const std::function<void(const Journal&)>& putBackInFile,
                            std::vector<std::string>* leftAlone) {
  bool putBackAny = false;
  for (const std::string& leftover : journalLeftoversOf(journalPath)) {
    FoundJournal found;
    findJournal(file, leftover, name, found);
    bool settled = found.outcome == JournalOutcome::Discarded || found.outcome == JournalOutcome::Finished;
    if (found.outcome == JournalOutcome::Restored) {
      if (found.inWrite == FileInWrite::Torn) {
        putBackInFile(found.journal);
        putBackAny = true;
      }
      settled = true;
    }
    if (settled) {
      // The private name is this program's, but a file is removed only as the one read: as the
      // journal under its own name is, since another process may swap files under any name.
      if (remove) takeAwayFile(leftover, found.identity, journalPath + ".gone");
    } else if (found.outcome != JournalOutcome::None && found.outcome != JournalOutcome::InUse && leftAlone) {
      leftAlone->push_back(leftover);
    }
  }
  return putBackAny;
}

bool replaceRemovingItsJournal(const RecordFile& file, const std::function<bool()>& replace) {
  const std::string journalPath = journalPathOf(file.path());
  FoundJournal stale;
  findJournal(file, journalPath, nameOf(file.path()), stale);
  if (!replace()) return false;
  if (stale.outcome == JournalOutcome::Restored || stale.outcome == JournalOutcome::Finished ||
      stale.outcome == JournalOutcome::Discarded || stale.outcome == JournalOutcome::FileReplaced)
    removeFoundJournal(journalPath, stale);
  return true;
}

}  // namespace

uint64_t recordDigest(std::span<const uint8_t> bytes) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (uint8_t b : bytes) {
    h ^= b;
    h *= 0x100000001b3ull;
  }
  return h;
}

std::string journalPathOf(const std::string& path) { return path + "-journal"; }

PathState pathStateOf(const std::string& path) {
  PathState state;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return state;
  state.named = true;
  state.device = uint64_t(st.st_dev);
  state.inode = uint64_t(st.st_ino);
  state.size = uint64_t(st.st_size);
  state.changed = int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return state;
}

bool RecordFile::isStillAtItsPath() const {
  if (!isOpen()) return false;
  struct stat open, named;
  if (::fstat(m_fd, &open) != 0 || ::stat(m_path.c_str(), &named) != 0) return false;
  return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

std::string RecordFile::whereItLiesNow() const {
  struct stat st;
  if (!isOpen() || ::fstat(m_fd, &st) != 0 || st.st_nlink == 0) return "";
  // The kernel keeps each open file's path as it is moved; a path it cannot reach now is not given.
  std::string link(4096, '\0');
  const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(m_fd)).c_str(), link.data(), link.size());
  struct stat named;
  if (n > 0 && size_t(n) < link.size()) {
    link.resize(size_t(n));
    if (::stat(link.c_str(), &named) == 0 && named.st_dev == st.st_dev && named.st_ino == st.st_ino) return link;
  }
  // A rename in its folder that the kernel was not told of (another machine's, on a shared file
  // system): the folder still lists the file under its new name.
  const std::string folder = parentOf(m_path);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return "";
  std::string found;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_ino != st.st_ino) continue;
    const std::string path = (folder == "/" ? "" : folder) + "/" + entry->d_name;
    if (::lstat(path.c_str(), &named) == 0 && named.st_dev == st.st_dev && named.st_ino == st.st_ino) {
      found = path;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

bool RecordFile::hasAName() const {
  struct stat st;
  return isOpen() && ::fstat(m_fd, &st) == 0 && st.st_nlink > 0;
}

int64_t RecordFile::changeStamp() const {
  struct stat st;
  if (!isOpen() || ::fstat(m_fd, &st) != 0) return 0;
  return int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
}

int64_t RecordFile::settledChangeStamp() const {
  int64_t stamp = changeStamp();
  for (int wait = 0; wait < 50 && stamp != 0; ++wait) {
    struct timespec now;
    if (::clock_gettime(CLOCK_REALTIME_COARSE, &now) != 0) break;
    if (int64_t(now.tv_sec) * 1000000000 + now.tv_nsec > stamp) break;
    const struct timespec pause = {0, 1000000};
    ::nanosleep(&pause, nullptr);
    stamp = changeStamp();
  }
  return stamp;
}

namespace {
// Whether `file` holds `bytes` at `offset`; not where it is too short for them (cut meanwhile).
bool holdsBytesAt(const RecordFile& file, uint64_t offset, std::span<const uint8_t> bytes) {
  try {
    const std::vector<uint8_t> found = file.readAt(offset, bytes.size());
    return std::equal(found.begin(), found.end(), bytes.begin(), bytes.end());
  } catch (const DamagedRecordError&) {
    return false;
  }
}
}  // namespace

bool RecordFile::rewriteInPlace(const std::vector<InPlaceWrite>& writes, uint64_t newSize,
                                const SaveOptions& options) {
  requireWritable();
  const std::string journalPath = journalPathOf(m_path);
  // A journal left by a write of another process that was cut off is dealt with first, as an open
  // deals with it: where it fits, its old bytes go back before anything is compared with the disk.
  // Left as it was, the bytes of that write would count as written for a change equal to it, and
  // the next open would put them back: a change said to be stored would be undone.
  const uint64_t sizeFound = size();
  switch (restoreFromJournal(*this, journalPath, nameOf(m_path), true)) {
    case JournalOutcome::None:
    case JournalOutcome::Restored:
    case JournalOutcome::Finished:
    case JournalOutcome::Discarded:
    case JournalOutcome::FileReplaced:
      break;
    default:  // not this file's, in use by another process, or unreadable: a whole write instead
      return false;
  }
  const uint64_t oldSize = size();
  // The writes were planned for the length the file had; one that the put-back changed is written
  // whole.
  if (oldSize != sizeFound) return false;
  // A longer file gets its new end from the writes: the journal then holds where it ends.
  const bool newEndWritten =
      newSize <= oldSize ||
      std::any_of(writes.begin(), writes.end(), [&](const InPlaceWrite& w) { return w.offset + w.bytes.size() == newSize; });
  if (!newEndWritten)
    raiseError(ErrorNumber::InvalidProcedureCall, "No part is written at the file's new end; the whole record must be written",
               m_path);
  // What changes: each write cut to the bytes that differ from the disk's.
  Journal journal;
  journal.name = nameOf(m_path);
  struct stat written;
  if (::fstat(m_fd, &written) != 0) raiseOsError(errno, m_path);
  journal.hasIdentity = true;
  journal.device = uint64_t(written.st_dev);
  journal.inode = uint64_t(written.st_ino);
  journal.oldSize = oldSize;
  journal.newSize = newSize;
  std::vector<InPlaceWrite> changes;
  // What the file is to hold when the write is done: every write whole, as far as the new length
  // reaches (the bytes it leaves as they were too).
  std::vector<InPlaceWrite> meant;
  for (const InPlaceWrite& w : writes) {
    const uint64_t end = w.offset + w.bytes.size();
    if (w.offset > oldSize || end > std::max(oldSize, newSize))
      raiseError(ErrorNumber::InvalidProcedureCall,
                 "The file is shorter than the part to be rewritten; the whole record must be written", m_path);
    if (w.offset < newSize)
      meant.push_back({w.offset, {w.bytes.begin(), w.bytes.begin() + std::ptrdiff_t(std::min(end, newSize) - w.offset)}});
    const uint64_t oldEnd = std::min(end, oldSize);
    const std::vector<uint8_t> old = readAt(w.offset, size_t(oldEnd - w.offset));
    size_t first = 0, last = w.bytes.size();
    while (first < old.size() && w.bytes[first] == old[first]) ++first;
    if (first == w.bytes.size()) continue;
    while (last > first && last <= old.size() && w.bytes[last - 1] == old[last - 1]) --last;
    changes.push_back({w.offset + first, {w.bytes.begin() + std::ptrdiff_t(first), w.bytes.begin() + std::ptrdiff_t(last)}});
  }
  // A shorter file loses its end: that end goes to the journal too.
  if (newSize < oldSize) changes.push_back({newSize, {}});
  if (changes.empty() && newSize == oldSize) return true;
  for (const InPlaceWrite& c : changes) {
    JournalPlace p;
    p.offset = c.offset;
    const uint64_t oldEnd = c.bytes.empty() ? oldSize : std::min(c.offset + c.bytes.size(), oldSize);
    p.old = readAt(c.offset, size_t(oldEnd - c.offset));
    p.newLength = c.bytes.size();
    forEachPiece(c.offset, c.offset + c.bytes.size(), [&](uint64_t a, uint64_t b) {
      p.newDigests.push_back(recordDigest(std::span<const uint8_t>(c.bytes.data() + (a - c.offset), size_t(b - a))));
    });
    journal.places.push_back(std::move(p));
  }

  MadeJournal made;
  if (!makeJournal(journalPath, journalBytes(journal), made, options)) return false;
  auto step = [&](SaveOptions::InPlaceStep s) {
    if (options.inPlaceStep) options.inPlaceStep(s);
  };
  step(SaveOptions::InPlaceStep::JournalMade);
  // The file is looked at once more as late as can be: another program that takes no turn may have
  // changed it, or put another in its place, since the writer decided to write.
  if (options.targetAsSeen && !options.targetAsSeen()) {
    removeMadeJournal(journalPath, made.made);
    return false;
  }
  step(SaveOptions::InPlaceStep::Checked);
  // Another program that takes no turn (cp over the file, rsync --inplace) may write the file at
  // any moment of the write, keeping its device and inode: its bytes must not be written over, nor
  // its file left half ours. The file is watched from the look on, by its stat as this write last
  // left it (every write moves the change time, in the tick of the file system's clock) and by the
  // old bytes of each block just before the block is written, and before a shorter file is cut. A
  // file found written by another (`theirs`) gets nothing more of this write: the blocks of it that
  // still hold its bytes get back what stood there just before, which was found to be the old
  // bytes, so that the file is the other's as it wrote it around them; the journal goes, since its
  // old bytes would go into the other's file elsewhere; and the write answers false, the caller
  // looking at what the file holds. Where only the bytes tell of the other's write (its stat was
  // taken in with this write's own, the other having written between a block's look and its
  // write), the last block written may lie over the other's bytes, which nobody knows any more:
  // the old bytes are not the other's either, and it keeps this write's. A file so spoiled may no
  // longer read as what it was; the caller says so.
  struct stat left = written;
  const auto unwrittenByOthers = [&] {
    struct stat now;
    return ::fstat(m_fd, &now) == 0 && asLookedAt(left, now) && isStillAtItsPath();
  };
  const auto noteOwnWrite = [&] {
    if (::fstat(m_fd, &left) != 0) raiseOsError(errno, m_path);
  };
  struct WrittenBlock {
    size_t change;  // index in `changes` and in the journal's places
    uint64_t at, next;
  };
  std::vector<WrittenBlock> done;
  // The other's write was found by the bytes alone, after this write's last stat took it in.
  bool foundByBytes = false;
  // This write wrote the file since its look (the room of a longer file, a block, the cut): the
  // stat that took the other's write in was taken after one of these.
  bool wroteSinceTheLook = false;
  const auto giveBackOwnBlocks = [&] {
    if (foundByBytes && !done.empty()) done.pop_back();
    for (auto b = done.rbegin(); b != done.rend(); ++b) {
      const InPlaceWrite& c = changes[b->change];
      const uint64_t oldEnd = std::min(b->next, oldSize);
      const std::span<const uint8_t> own(c.bytes.data() + (b->at - c.offset), size_t(b->next - b->at));
      if (b->at >= oldEnd || !holdsBytesAt(*this, b->at, own)) continue;
      writeAt(m_fd, m_path, b->at, journal.places[b->change].old.data() + (b->at - c.offset), size_t(oldEnd - b->at));
    }
    if (!done.empty()) syncData(m_fd, m_path);
  };
  bool theirs = !unwrittenByOthers();
  try {
    if (!theirs && newSize > oldSize) {
      const int err = ::posix_fallocate(m_fd, off_t(oldSize), off_t(newSize - oldSize));
      if (err != 0) raiseOsError(err, m_path);
      wroteSinceTheLook = true;
      noteOwnWrite();
    }
    // Blocks end at multiples of the block size in the file, as the pieces of the journal do.
    const uint64_t block = std::max<uint64_t>(options.blockSize, kJournalPiece) / kJournalPiece * kJournalPiece;
    int calls = 0;
    for (size_t i = 0; i < changes.size() && !theirs; ++i) {
      const InPlaceWrite& c = changes[i];
      const std::vector<uint8_t>& old = journal.places[i].old;
      const uint64_t end = c.offset + c.bytes.size();
      for (uint64_t at = c.offset; at < end;) {
        const uint64_t next = std::min(end, (at / block + 1) * block);
        const uint64_t oldEnd = std::min(next, oldSize);
        if (!unwrittenByOthers()) {
          theirs = true;
          break;
        }
        if (at < oldEnd && !holdsBytesAt(*this, at, std::span(old).subspan(size_t(at - c.offset), size_t(oldEnd - at)))) {
          theirs = foundByBytes = true;
          break;
        }
        step(SaveOptions::InPlaceStep::BlockChecked);
        if (options.failOnWrite > 0 && ++calls == options.failOnWrite) raiseOsError(options.failErrno, m_path);
        writeAt(m_fd, m_path, at, c.bytes.data() + (at - c.offset), size_t(next - at));
        wroteSinceTheLook = true;
        done.push_back({i, at, next});
        noteOwnWrite();
        step(SaveOptions::InPlaceStep::BlockWritten);
        at = next;
      }
    }
    if (!theirs && newSize < oldSize) {
      // The cut takes bytes nobody can give back: another's file of the old length or longer would
      // lose its end. It is looked at first, as a block is.
      step(SaveOptions::InPlaceStep::Truncating);
      theirs = !unwrittenByOthers();
      if (!theirs) {
        step(SaveOptions::InPlaceStep::CutChecked);
        if (::ftruncate(m_fd, off_t(newSize)) != 0) raiseOsError(errno, m_path);
        wroteSinceTheLook = true;
      }
    }
    if (!theirs) {
      syncData(m_fd, m_path);
      noteOwnWrite();
    }
  } catch (...) {
    // The old bytes go back from the journal's copy in memory; where even that fails, the journal
    // stays, and the next open puts them back.
    try {
      putBack(m_fd, m_path, journal);
      removeMadeJournal(journalPath, made.made);
    } catch (...) {
    }
    throw;
  }
  if (!theirs) {
    step(SaveOptions::InPlaceStep::FileSynced);
    // The last look, before the journal goes: the file still at its path, unwritten since the last
    // byte, of the new length and holding every write whole. A rewrite by another program in the
    // tick of that byte leaves the times as they were, but not the bytes where it differs.
    if (!unwrittenByOthers()) {
      theirs = true;
    } else if (size() != newSize ||
               !std::all_of(meant.begin(), meant.end(), [&](const InPlaceWrite& w) { return holdsBytesAt(*this, w.offset, w.bytes); })) {
      theirs = foundByBytes = true;
    }
  }
  if (theirs) giveBackOwnBlocks();
  removeMadeJournal(journalPath, made.made);
  if (foundByBytes && wroteSinceTheLook && options.wroteIntoAnothersWrite) options.wroteIntoAnothersWrite();
  return !theirs;
}

JournalOutcome restoreFromJournal(RecordFile& file, const std::string& journalPath, const std::string& name,
                                  bool removeJournal, std::vector<std::string>* leftoversLeftAlone) {
  FoundJournal found;
  findJournal(file, journalPath, name, found);
  // Only a torn file takes old bytes back: one that holds them all already is not written, so that
  // an open leaves its bytes and times as they were.
  if (found.outcome == JournalOutcome::Restored && found.inWrite == FileInWrite::Torn) {
    file.requireWritable();
    putBack(file.m_fd, file.path(), found.journal);
  }
  if (removeJournal && (found.outcome == JournalOutcome::Restored || found.outcome == JournalOutcome::Finished ||
                        found.outcome == JournalOutcome::Discarded || found.outcome == JournalOutcome::FileReplaced))
    removeFoundJournal(journalPath, found);
  // The journal under its name is the later write's: its old bytes go back first, so that the file
  // is again where an earlier write left it. Nothing is touched while another process writes the
  // file, nor in a cube kept shut.
  if (found.outcome == JournalOutcome::InUse || found.outcome == JournalOutcome::Unreadable) return found.outcome;
  const bool putBackLeftover = settleJournalLeftovers(
      file, journalPath, name, removeJournal,
      [&](const Journal& j) {
        file.requireWritable();
        putBack(file.m_fd, file.path(), j);
      },
      leftoversLeftAlone);
  // Old bytes that went back are what the open must say, whatever became of the file under the
  // journal's own name: one that fits this cube nowhere was left alone (named beside) or, being of
  // a file since replaced, removed.
  if (putBackLeftover) {
    if (found.outcome == JournalOutcome::NotThisFile && leftoversLeftAlone)
      leftoversLeftAlone->insert(leftoversLeftAlone->begin(), journalPath);
    return JournalOutcome::Restored;
  }
  return found.outcome;
}

bool hasJournalLeftovers(const std::string& journalPath) { return !journalLeftoversOf(journalPath).empty(); }

void setJournalRemovalHook(JournalRemovalHook hook) { gJournalRemovalHook = hook; }

void setJournalReadNote(JournalReadNote note) { gJournalReadNote = note; }

void removeNewFilesLeftBeside(const std::string& path) {
  const std::string folder = parentOf(path);
  const std::string prefix = "." + nameOf(path) + ".";
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string_view name = entry->d_name;
      if (name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
          std::all_of(name.end() - 6, name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
        names.push_back(folder + "/" + std::string(name));
    }
    ::closedir(dir);
  }
  for (const std::string& name : names) {
    int fd;
    do {
      fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) continue;
    struct stat st;
    char mark[512];
    // A file whose lock is held belongs to a write going on; only a file of ours, marked for this
    // file and for itself, goes.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      const ssize_t n = ::fgetxattr(fd, kTemporaryMark, mark, sizeof mark);
      if (n > 0 && std::string_view(mark, size_t(n)) == temporaryMarkOf(path, st))
        takeAwayFile(name, st, path);
    }
    ::close(fd);
  }
}
