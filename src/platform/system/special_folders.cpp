#include "platform/system/special_folders.h"

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <unistd.h>

#include "platform/runtime/filesystem.h"

namespace SpecialFolders {

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::string withoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// One value of user-dirs.dirs: "$HOME/..." or an absolute path, in double quotes, with
// backslash escapes. Anything else is not a valid entry and gives an empty string.
std::string userDirValue(const std::string& raw, const std::string& home) {
  std::string value;
  if (!raw.empty() && raw[0] == '"') {
    for (size_t i = 1; i < raw.size() && raw[i] != '"'; ++i) {
      if (raw[i] == '\\' && i + 1 < raw.size()) ++i;
      value += raw[i];
    }
  } else {
    value = raw.substr(0, raw.find_first_of(" \t"));
  }
  if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/'))
    return home.empty() ? std::string() : withoutTrailingSeparator(home + value.substr(5));
  if (isAbsolute(value)) return withoutTrailingSeparator(value);
  return {};
}

// The folder that `xdg-user-dir <kind>` would print, or empty when neither the user-dirs file
// nor the environment names one.
std::string xdgUserDir(const std::string& kind) {
  const std::string key = "XDG_" + kind + "_DIR";
  const std::string home = homeFolder();
  std::string configHome = environment("XDG_CONFIG_HOME");
  if (!isAbsolute(configHome)) configHome = home.empty() ? std::string() : home + "/.config";
  std::string found;
  if (!configHome.empty()) {
    std::ifstream file(FileSystem::buildPath(configHome, "user-dirs.dirs"));
    std::string line;
    while (std::getline(file, line)) {
      size_t start = line.find_first_not_of(" \t");
      if (start == std::string::npos || line[start] == '#') continue;
      if (line.compare(start, key.size() + 1, key + "=") != 0) continue;
      std::string value = userDirValue(line.substr(start + key.size() + 1), home);
      if (!value.empty()) found = value;  // the file is read like a shell script: last one wins
    }
  }
  if (found.empty()) found = userDirValue(environment(key.c_str()), home);
  return found;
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
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : withoutTrailingSeparator(exe.parent_path().string());
}

std::string windowsFolder() { return "/usr/bin"; }

}  // namespace SpecialFolders
