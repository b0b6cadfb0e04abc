#pragma once
// Follows the folder a locator window lists (W1, W13): files another program writes into it,
// removes from it or renames in it show at once, while the window is open, and not only when the
// user comes back to it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QFileSystemWatcher;

class FolderWatch {
public:
  // `changed` runs, from the event loop, after each change of the folder followed.
  explicit FolderWatch(std::function<void()> changed);
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // Follows the folder the shared locator state lists now, in place of the one before, where its
  // files are those of `filter`; the drive list, another window's listing or a folder that is gone
  // is followed by nothing.
  void followShownFolder(int16_t filter);

private:
  std::function<void()> m_changed;
  std::unique_ptr<QFileSystemWatcher> m_watch;
};
