#include "shell/settings_folders.h"

#include "platform/runtime/errors.h"
#include "platform/runtime/filesystem.h"
#include "shell/error_state.h"

std::string gDesktopFolder;

SpecialFolderFinders gSpecialFolderFinders;

namespace {

// Asks one finder; "" or no finder raises 14002 with the source and text of the asking procedure.
std::string locate(std::string (*finder)(), const char* source, const char* description) {
  std::string folder = finder ? finder() : std::string();
  if (folder.empty()) raiseError(kFolderNotLocatedError, description, source);
  return folder;
}

std::string localAppDataBase() {
  std::string base = locate(gSpecialFolderFinders.localAppData, "m029GetLocalAppDataFolder",
                            "User's local application data folder could not be located");
  // A fresh account may not have its data folder yet (it always exists where the layout of
  // these folders was first made), so it is made here with its parents.
  if (!FileSystem::folderExists(base)) FileSystem::createFolder(base, true);
  return base;
}

// folder/name, created (this level only) when it is not a folder yet.
std::string makeLevel(const std::string& folder, const std::string& name) {
  std::string path = FileSystem::buildPath(folder, name);
  if (!FileSystem::folderExists(path)) FileSystem::createFolder(path);
  return path;
}

}  // namespace

std::string m029MakeAppFolders(const std::string& baseFolder) {
  gCurrentProcName = "m029MakeAppFolders";
  return makeLevel(makeLevel(baseFolder, "Kelvory"), "Morvane");
}

std::string m029GetLocalAppDataFolder() {
  gCurrentProcName = "m029GetLocalAppDataFolder";
  return makeLevel(m029MakeAppFolders(localAppDataBase()), "3.3");
}

std::string m029GetControlFilePath() {
  gCurrentProcName = "m029GetControlFilePath";
  return FileSystem::buildPath(makeLevel(m029GetLocalAppDataFolder(), "66"), "ControlFile.QDX");
}

std::string m029GetPalettesFilePath() {
  gCurrentProcName = "m029GetPalettesFilePath";
  return FileSystem::buildPath(m029GetLocalAppDataFolder(), "PalettesFile.QDX");
}

std::string m029GetSavedLocationsPath() {
  gCurrentProcName = "m029GetSavedLocationsPath";
  return FileSystem::buildPath(m029GetLocalAppDataFolder(), "SavedLocations.QDX");
}

std::string m029GetTempFilePath(const std::string& fileName) {
  gCurrentProcName = "m029GetTempFilePath";
  return FileSystem::buildPath(makeLevel(localAppDataBase(), "Temp"), fileName);
}

std::string m029GetUserPersonalFolder() {
  gCurrentProcName = "m029GetUserPersonalFolder";
  return locate(gSpecialFolderFinders.personal, "m029GetUserPersonalFolder",
                "User's My Docmument folder could not be located");
}

std::string m029GetMyCubesFolder() {
  gCurrentProcName = "m029GetMyCubesFolder";
  return FileSystem::buildPath(m029GetUserPersonalFolder(), "My Cubes");
}

std::string m029GetUserDesktop() {
  gCurrentProcName = "m029GetUserDesktop";
  return locate(gSpecialFolderFinders.desktop, "m029GetUserDesktop",
                "User's Desktop folder could not be located");
}

std::string instanceLockFolder() {
  try {
    return m029GetLocalAppDataFolder();
  } catch (const RuntimeError&) {
    return {};
  }
}
