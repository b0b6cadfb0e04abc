#pragma once
// One running copy of the program per user. The first start holds a lock on a file for its whole
// run; a second start fails to take it and ends. The lock is the operating system's own lock on
// the open file, which ends with the process that held it: a run that crashed or was killed
// leaves a file that the next start simply locks again, whatever the file holds (empty, damaged,
// another program's bytes). The file names the holding process, for people only.

#include <string>

class SingleInstanceLock {
public:
  enum class State {
    Held,           // this object holds the lock
    HeldByAnother,  // a running process holds it
    CannotBeMade,   // no lock file could be made or locked there: failure() says why
  };

  // `folder` empty: the user's runtime folder ($XDG_RUNTIME_DIR, private to the user) when there
  // is one, else the temporary folder, with the user's id in the file name.
  explicit SingleInstanceLock(const std::string& name = "Morvane", const std::string& folder = {});
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // Takes the lock when no running process holds it (Held also when this object held it already).
  State tryLock();
  bool isLocked() const { return m_fd >= 0; }
  // Ends the lock; the file stays, for the next start to lock again.
  void unlock();
  const std::string& path() const { return m_path; }
  const std::string& folder() const { return m_folder; }
  // The operating system's reason after CannotBeMade ("Permission denied").
  const std::string& failure() const { return m_failure; }

private:
  std::string m_folder;
  std::string m_path;
  std::string m_failure;
  int m_fd = -1;
};
