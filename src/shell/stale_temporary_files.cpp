#include "shell/stale_temporary_files.h"

#include <algorithm>
#include <cctype>

#include "platform/runtime/errors.h"
#include "platform/runtime/filesystem.h"

namespace {
bool staleNameEndsWithNoCase(const std::string& text, const std::string& end) {
  if (text.size() < end.size()) return false;
  return std::equal(end.begin(), end.end(), text.end() - std::ptrdiff_t(end.size()), [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
  });
}

void removeStaleIn(const std::string& folder, bool cubeCopies, std::chrono::system_clock::time_point startedAt,
                   std::vector<std::string>& failures) {
  if (folder.empty() || !FileSystem::folderExists(folder)) return;
  const FileSystem::FolderListing listing = FileSystem::listFolder(folder, true);
  for (const FileSystem::FolderEntry& e : listing.files) {
    if (e.modified >= startedAt) continue;
    if (!isAtomicSaveLeftover(e.name) && !(cubeCopies && isTemporaryCubeCopy(e.name))) continue;
    const std::string path = FileSystem::buildPath(folder, e.name);
    try {
      FileSystem::deleteFile(path);
    } catch (const RuntimeError& error) {
      failures.push_back(path + ": " + error.Description);
    }
  }
}
}  // namespace

bool isAtomicSaveLeftover(const std::string& name) {
  constexpr size_t kSuffix = 7;  // "." and the six characters mkstemp chose
  if (name.size() < 1 + kSuffix + 5 || name[0] != '.') return false;
  const size_t dot = name.size() - kSuffix;
  if (name[dot] != '.') return false;
  for (size_t i = dot + 1; i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  const std::string target = name.substr(1, dot - 1);
  return staleNameEndsWithNoCase(target, ".CUBE") || staleNameEndsWithNoCase(target, ".QDX");
}

bool isTemporaryCubeCopy(const std::string& name) { return name.size() > 5 && staleNameEndsWithNoCase(name, ".CUBE"); }

std::vector<std::string> removeStaleTemporaryFiles(const std::vector<std::string>& folders,
                                                   const std::string& temporaryCubeFolder,
                                                   std::chrono::system_clock::time_point startedAt) {
  std::vector<std::string> failures;
  std::vector<std::string> seen;
  for (const std::string& folder : folders) {
    if (std::find(seen.begin(), seen.end(), folder) != seen.end()) continue;
    seen.push_back(folder);
    removeStaleIn(folder, false, startedAt, failures);
  }
  removeStaleIn(temporaryCubeFolder, true, startedAt, failures);
  return failures;
}
