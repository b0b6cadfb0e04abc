/*
 * Works out the user's folders from environment variables, with the account database and fixed
 * paths as fallbacks. A variable that holds a relative path is treated as if it were unset.
 * homeFolder is the base for the others that lie below the home, so when it finds nothing they
 * return an empty string, not a path at the root.
 */
#include "platform/system/special_folders.h"

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

#include "platform/runtime/filesystem.h"
#include "platform/runtime/user_dirs.h"

namespace SpecialFolders {

namespace {

// Makes an unset variable and an empty one look the same; building a std::string from getenv's
// null pointer would be undefined behaviour.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// Stops at one character so that the root survives: "/home/a//" becomes "/home/a", but "/" stays
// "/".
std::string withoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// The folder of `xdg-user-dir <kind>`, from this account's configuration folder.
std::string xdgUserDir(const std::string& kind) {
  const std::string home = homeFolder();
  std::string configHome = environment("XDG_CONFIG_HOME");
  if (!isAbsolute(configHome)) configHome = home.empty() ? std::string() : home + "/.config";
  // The leading :: is needed: the bare name would find this one-argument function and not compile.
  return ::xdgUserDir(kind, configHome, home);
}

}  // namespace

std::string homeFolder() {
  std::string home = environment("HOME");
  if (isAbsolute(home)) return withoutTrailingSeparator(home);
  if (const passwd* entry = getpwuid(geteuid()); entry && isAbsolute(entry->pw_dir))
    return withoutTrailingSeparator(entry->pw_dir);
  return {};
}

std::string localAppDataFolder() {
  std::string dataHome = environment("XDG_DATA_HOME");
  if (isAbsolute(dataHome)) return withoutTrailingSeparator(dataHome);
  std::string home = homeFolder();
  return home.empty() ? std::string() : home + "/.local/share";
}

std::string personalFolder() {
  std::string documents = xdgUserDir("DOCUMENTS");
  return documents.empty() ? homeFolder() : documents;
}

std::string desktopFolder() {
  std::string desktop = xdgUserDir("DESKTOP");
  if (!desktop.empty()) return desktop;
  std::string home = homeFolder();
  return home.empty() ? std::string() : home + "/Desktop";
}

std::string temporaryFolder() {
  std::string tmp = withoutTrailingSeparator(environment("TMPDIR"));
  if (isAbsolute(tmp) && FileSystem::folderExists(tmp)) return tmp;
  return "/tmp";
}

std::string programFolder() {
  if (QCoreApplication::instance())
    return withoutTrailingSeparator(QCoreApplication::applicationDirPath().toStdString());
  // With an error code, an unreadable link gives an empty result instead of an exception.
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : withoutTrailingSeparator(exe.parent_path().string());
}

std::string windowsFolder() { return "/usr/bin"; }

}  // namespace SpecialFolders
