#pragma once
// One running copy of the program per user. The first start holds a lock file for its whole
// run; a second start fails to take it and ends. A lock left behind by a run that crashed names
// a process that no longer exists and is taken over.

#include <memory>
#include <string>

class QLockFile;

class SingleInstanceLock {
public:
  // `folder` empty: the user's runtime folder ($XDG_RUNTIME_DIR, private to the user) when there
  // is one, else the temporary folder, with the user's id in the file name.
  explicit SingleInstanceLock(const std::string& name = "Morvane", const std::string& folder = {});
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // True when this object now holds the lock (also when it held it already).
  bool tryLock();
  bool isLocked() const;
  void unlock();
  const std::string& path() const { return m_path; }

private:
  std::string m_path;
  std::unique_ptr<QLockFile> m_lock;
};
