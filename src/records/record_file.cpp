#include "records/record_file.h"

#include <fcntl.h>
#include <setjmp.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>
#include <mutex>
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

// The failing file is the error's source: the user sees which file it was.
[[noreturn]] void raiseOsError(int err, const std::string& path) {
  raiseFileError(std::error_code(err, std::generic_category()), path, path);
}

// Writes at a running offset; the write calls are counted so that a test can make the Nth fail.
class FileSink : public ByteSink {
public:
  FileSink(int fd, const std::string& path, const SaveOptions& options, uint64_t offset = 0)
      : m_fd(fd), m_path(path), m_options(options), m_offset(offset) {}

  void write(const uint8_t* data, size_t n) override {
    ++m_calls;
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
    if (m_options.progress) m_options.progress(m_offset);
  }

private:
  int m_fd;
  const std::string& m_path;
  SaveOptions m_options;
  uint64_t m_offset = 0;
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

// A large file is read through a read-only mapping of it: the bytes are copied from the page
// cache with no read call per piece, so that a piece can be small enough to be checked while it
// is in the first-level caches. A file that shrinks while it is mapped raises a bus error on the
// first page past its new end, where a read call would fail; the copy alone runs with a jump
// target set, and the handler turns the error into the same read failure. The jump leaves only
// the copy, which holds nothing to clean up.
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

void writeThrough(int fd, const std::string& path, const RecordFill& fill, const SaveOptions& options) {
  FileSink sink(fd, path, options);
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

TemporaryFile openTemporaryBeside(const std::string& path, const SaveOptions& options) {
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
    return file.fd >= 0;
  });
  if (!made) raiseOsError(errno, path);
  return file;
}

// Writes the record into a new temporary file beside `path` and flushes it to the disk; the
// file is open for reading and writing. Nothing is left behind on failure.
TemporaryFile writeTemporaryBeside(const std::string& path, const RecordFill& fill, const SaveOptions& options) {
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
    writeThrough(fd, path, fill, options);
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

// Puts the finished temporary file in the place of `path` and makes that durable. An unnamed file
// takes the name at once when nothing has it; else, as a named temporary file does, it replaces
// the old file by a rename. On failure the temporary file is gone and the old file untouched.
void commitTemporary(TemporaryFile& temporary, const std::string& path) {
  auto fail = [&](int err) {
    temporary.discard();
    raiseOsError(err, path);
  };
  const bool linked = temporary.path.empty() && linkUnnamed(temporary.fd, path);
  if (!linked) {
    if (temporary.path.empty()) {
      if (errno != EEXIST) fail(errno);
      // A link cannot replace a file: the complete file is linked under a hidden name, to be
      // renamed over it at once. For that moment the file has a name.
      const int fd = temporary.fd;
      if (!makeUnderHiddenName(temporary, path, [fd](const std::string& name) { return linkUnnamed(fd, name); }))
        fail(errno);
    }
    if (::rename(temporary.path.c_str(), path.c_str()) != 0) fail(errno);
    noteTemporaryFile(temporary.path, false);
  }
  const int dir = ::open(parentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);  // some file systems refuse a directory sync; the rename is done either way
    ::close(dir);
  }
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

void RecordFile::replaceAtomically(const RecordFill& fill, const SaveOptions& options) {
  requireWritable();
  TemporaryFile temporary = writeTemporaryBeside(m_path, fill, options);
  commitTemporary(temporary, m_path);
  ::close(m_fd);
  m_fd = temporary.fd;
}

void saveFileAtomic(const std::string& path, const RecordFill& fill, const SaveOptions& options) {
  if (path.empty()) raiseRuntimeError(ErrorNumber::BadFileName, path);
  TemporaryFile temporary = writeTemporaryBeside(path, fill, options);
  commitTemporary(temporary, path);
  ::close(temporary.fd);
}

void saveFileAtomic(const std::string& path, std::span<const uint8_t> bytes, const SaveOptions& options) {
  saveFileAtomic(path, [&](RecordWriter& w) { w.writeBytes(bytes.data(), bytes.size()); }, options);
}

void setTemporaryFileNote(TemporaryFileNote note) { gTemporaryFileNote = note; }
