#include "platform/system/single_instance.h"

#include <QLockFile>
#include <cstdlib>
#include <unistd.h>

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
  m_path = FileSystem::buildPath(where, fileName);
  m_lock = std::make_unique<QLockFile>(QString::fromStdString(m_path));
  // A lock goes stale only when its process is gone, never by age: a program that has simply
  // run for hours keeps its lock.
  m_lock->setStaleLockTime(0);
}

SingleInstanceLock::~SingleInstanceLock() = default;

bool SingleInstanceLock::tryLock() { return m_lock->isLocked() || m_lock->tryLock(0); }

bool SingleInstanceLock::isLocked() const { return m_lock->isLocked(); }

void SingleInstanceLock::unlock() { m_lock->unlock(); }
