#include "platform/runtime/user_dirs.h"

#include <cstdlib>

#include "platform/runtime/filesystem.h"

namespace {

// A line of the file holds one path, at most 4,096 bytes on this platform, with its key, quotes
// and escapes; the file a few dozen lines.
constexpr size_t kMaxUserDirsLineBytes = 16 * 1024;
constexpr size_t kMaxUserDirsLines = 1000;

std::string withoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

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
  if (!value.empty() && value[0] == '/') return withoutTrailingSeparator(value);
  return {};
}

}  // namespace

std::string xdgUserDir(const std::string& kind, const std::string& configHome, const std::string& home) {
  const std::string key = "XDG_" + kind + "_DIR";
  std::string found;
  if (!configHome.empty()) {
    const std::vector<std::string> lines = FileSystem::readSettingLines(
        FileSystem::buildPath(configHome, "user-dirs.dirs"), kMaxUserDirsLineBytes, kMaxUserDirsLines);
    for (const std::string& line : lines) {
      const size_t start = line.find_first_not_of(" \t");
      if (start == std::string::npos || line[start] == '#') continue;
      if (line.compare(start, key.size() + 1, key + "=") != 0) continue;
      std::string value = userDirValue(line.substr(start + key.size() + 1), home);
      if (!value.empty()) found = value;  // the file is read like a shell script: last one wins
    }
  }
  if (found.empty()) {
    const char* variable = std::getenv(key.c_str());
    found = userDirValue(variable ? std::string(variable) : std::string(), home);
  }
  return found;
}
