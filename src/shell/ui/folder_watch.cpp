/*
 * Keeps a directory watcher on the folder the shared locator state lists and passes each change it
 * reports to the callback given at construction.
 */
#include "shell/ui/folder_watch.h"

#include <QFileSystemWatcher>

#include "platform/runtime/filesystem.h"
#include "shell/locator.h"

FolderWatch::FolderWatch(std::function<void()> changed) : m_changed(std::move(changed)) {}

FolderWatch::~FolderWatch() = default;

void FolderWatch::followShownFolder(int16_t filter) {
  if (!m_watch) {
    m_watch = std::make_unique<QFileSystemWatcher>();
    QObject::connect(m_watch.get(), &QFileSystemWatcher::directoryChanged, m_watch.get(),
                     [this](const QString&) { m_changed(); });
  }
  // Dropping the old folder before the early return below leaves nothing followed when that return
  // is taken. The check is there because Qt warns about an empty list.
  if (const QStringList watched = m_watch->directories(); !watched.isEmpty()) m_watch->removePaths(watched);
  // The drive list has no folder to follow; a folder's listing is its level's path.
  if (gLocatorDepth < 1 || gLocatorFileFilter != filter) return;
  const std::string& folder = gLocatorPaths(gLocatorDepth);
  if (!folder.empty() && FileSystem::folderExists(folder)) m_watch->addPath(QString::fromStdString(folder));
}
