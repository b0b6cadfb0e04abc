#include "shell/stale_temporary_files.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "platform/runtime/errors.h"
#include "platform/runtime/filesystem.h"
#include "records/record_file.h"
#include "shell/settings_folders.h"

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

void noteTemporaryFolderIn(const std::string& listPath, const std::string& folder) {
  const std::vector<std::string> noted = notedTemporaryFolders(listPath);
  if (std::find(noted.begin(), noted.end(), folder) != noted.end()) return;
  // Appended, not saved atomically: a save here would note its own folder again, and a line cut
  // short by a kill names no folder, which start-up passes over.
  std::ofstream(listPath, std::ios::app | std::ios::binary) << folder << '\n';
}

std::vector<std::string> notedTemporaryFolders(const std::string& listPath) {
  if (!FileSystem::fileExists(listPath)) return {};
  try {
    return FileSystem::readAllLines(listPath);
  } catch (const RuntimeError&) {
    return {};
  }
}

std::string temporaryFolderListPath() {
  return FileSystem::buildPath(m029GetLocalAppDataFolder(), "TemporaryFolders.txt");
}

void installTemporaryFolderNotes() {
  setTemporaryFolderNote([](const std::string& folder) {
    try {
      noteTemporaryFolderIn(temporaryFolderListPath(), folder);
    } catch (const RuntimeError&) {
      // No settings folder: the file is left to the user, as before there was a list.
    }
  });
}
