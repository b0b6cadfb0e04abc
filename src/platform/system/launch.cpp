#include "platform/system/launch.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace Launch {

namespace {

std::function<bool(const QUrl&)>& openHandlerOverride() {
  static std::function<bool(const QUrl&)> handler;
  return handler;
}

int openUrl(const QUrl& url) {
  const auto& hook = openHandlerOverride();
  bool opened = hook ? hook(url) : QDesktopServices::openUrl(url);
  return opened ? OpenSucceeded : OpenNoAssociation;
}

int openLocalFile(const QString& path) {
  if (path.isEmpty()) return OpenFileNotFound;
  QFileInfo info(QDir::current(), path);
  if (!info.exists()) return QFileInfo(info.absolutePath()).isDir() ? OpenFileNotFound : OpenPathNotFound;
  return openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

}  // namespace

bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& workingFolder) {
  if (program.empty()) return false;
  QString name = QString::fromStdString(program);
  if (name.contains('/')) {
    QFileInfo info(name);
    if (!info.isFile() || !info.isExecutable()) return false;
  }
  QStringList list;
  for (const std::string& argument : arguments) list << QString::fromStdString(argument);
  QProcess process;
  process.setProgram(name);
  process.setArguments(list);
  if (!workingFolder.empty()) process.setWorkingDirectory(QString::fromStdString(workingFolder));
  return process.startDetached();
}

int openWithDefaultHandler(const std::string& fileOrAddress) {
  const QString given = QString::fromStdString(fileOrAddress);
  if (!given.isEmpty() && QFileInfo::exists(given)) return openLocalFile(given);
  const QString text = given.trimmed();
  const QString lower = text.toLower();
  if (lower.startsWith("http://") || lower.startsWith("https://")) {
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return OpenBadFormat;
    return openUrl(url);
  }
  if (lower.startsWith("mailto:")) {
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.path().isEmpty()) return OpenBadFormat;
    return openUrl(url);
  }
  if (lower.startsWith("file:")) {
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || !url.isLocalFile()) return OpenBadFormat;
    return openLocalFile(url.toLocalFile());
  }
  // Any other "scheme:" would reach a handler we know nothing about.
  const qsizetype colon = text.indexOf(':');
  if (colon > 0 && !text.left(colon).contains('/') && QUrl(text).scheme().size() == colon)
    return OpenNoAssociation;
  return openLocalFile(given);
}

void setOpenHandlerForTests(std::function<bool(const QUrl&)> handler) {
  openHandlerOverride() = std::move(handler);
}

}  // namespace Launch
