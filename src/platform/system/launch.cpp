#include "platform/system/launch.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace Launch {

namespace {

std::function<bool(const QUrl&)>& openHandlerOverride() {
  static std::function<bool(const QUrl&)> handler;
  return handler;
}

// The desktop's opener reports a missing browser or handler only through its exit code (and a
// line on standard error), after Qt has already called the start a success. So the opener is run
// here and given a moment: a quick failure is a failure; one still running after that is taken
// as a handler that opened the page and keeps running (it is left to finish on its own).
constexpr int kOpenerVerdictMs = 3000;

bool runDesktopOpener(const QString& opener, const QUrl& url) {
  auto* process = new QProcess;
  process->setProgram(opener);
  process->setArguments({url.toString(QUrl::FullyEncoded)});
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setStandardInputFile(QProcess::nullDevice());
  process->start();
  if (!process->waitForStarted(kOpenerVerdictMs)) {
    delete process;
    return false;
  }
  if (process->waitForFinished(kOpenerVerdictMs)) {
    const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return opened;
  }
  QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
  return true;
}

int openUrl(const QUrl& url) {
  const auto& hook = openHandlerOverride();
  bool opened = false;
  if (hook) {
    opened = hook(url);
  } else {
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    opened = opener.isEmpty() ? QDesktopServices::openUrl(url) : runDesktopOpener(opener, url);
  }
  return opened ? OpenSucceeded : OpenNoAssociation;
}

int openLocalFile(const QString& path) {
  if (path.isEmpty()) return OpenFileNotFound;
  QFileInfo info(QDir::current(), path);
  if (!info.exists()) return QFileInfo(info.absolutePath()).isDir() ? OpenFileNotFound : OpenPathNotFound;
  return openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

std::function<bool(const std::string&, const std::vector<std::string>&)>& startHandlerOverride() {
  static std::function<bool(const std::string&, const std::vector<std::string>&)> handler;
  return handler;
}

}  // namespace

bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& workingFolder) {
  if (program.empty()) return false;
  if (startHandlerOverride()) return startHandlerOverride()(program, arguments);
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

void setStartHandlerForTests(
    std::function<bool(const std::string& program, const std::vector<std::string>& arguments)> handler) {
  startHandlerOverride() = std::move(handler);
}

void setOpenHandlerForTests(std::function<bool(const QUrl&)> handler) {
  openHandlerOverride() = std::move(handler);
}

}  // namespace Launch
