#include "platform/system/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/runtime/filesystem.h"
#include "platform/system/special_folders.h"

SingleInstanceLock::SingleInstanceLock(const std::string& name, const std::string& folder) {
  std::string where = folder;
  std::string fileName = name + ".lock";
  if (where.empty()) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && FileSystem::folderExists(runtime)) {
      where = runtime;
    } else {
      // The temporary folder is shared by all users: the user's id keeps one user's lock from
      // stopping another user's program.
      where = SpecialFolders::temporaryFolder();
      fileName = name + "-" + std::to_string(geteuid()) + ".lock";
    }
  }
  m_folder = where;
  m_path = FileSystem::buildPath(where, fileName);
}

SingleInstanceLock::~SingleInstanceLock() { unlock(); }

SingleInstanceLock::State SingleInstanceLock::tryLock() {
  if (m_fd >= 0) return State::Held;
  m_failure.clear();
  auto cannot = [&](int err) {
    m_failure = std::generic_category().message(err);
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    return State::CannotBeMade;
  };
  // Never followed through a link, and never waited on: a FIFO or a device in the file's place
  // is refused below, not read.
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  m_fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
  // A lock file the user made read-only can still be locked, only not written; where there is
  // none, the reason is the first one (a folder that may not be written in).
  if (m_fd < 0 && errno == EACCES) {
    m_fd = ::open(m_path.c_str(), O_RDONLY | kFlags);
    if (m_fd < 0) return cannot(EACCES);
  }
  if (m_fd < 0) return cannot(errno);
  struct stat st;
  if (::fstat(m_fd, &st) != 0) return cannot(errno);
  if (!S_ISREG(st.st_mode)) {
    cannot(0);
    m_failure = "not a regular file";
    return State::CannotBeMade;
  }
  int locked;
  do {
    locked = ::flock(m_fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    if (errno != EWOULDBLOCK) return cannot(errno);
    ::close(m_fd);
    m_fd = -1;
    return State::HeldByAnother;
  }
  // Who holds it, for a person who looks; a full disk that refuses these bytes takes nothing from
  // the lock.
  const std::string owner = std::to_string(::getpid()) + "\n";
  if (::ftruncate(m_fd, 0) == 0) {
    const ssize_t written = ::pwrite(m_fd, owner.data(), owner.size(), 0);
    static_cast<void>(written);
  }
  return State::Held;
}

void SingleInstanceLock::unlock() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}
