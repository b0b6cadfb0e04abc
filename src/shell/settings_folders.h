#pragma once
// Where the program keeps a user's files, and the standard folders its file windows offer. Each
// call asks again and creates the missing folder levels on the way (nothing is cached), so a
// folder deleted while the program runs comes back at the next call that needs it.
//
// Below the local application data folder:
//   Kelvory/Morvane/3.3          the settings folder: PalettesFile.QDX, SavedLocations.QDX
//   Kelvory/Morvane/3.3/66       ControlFile.QDX
//   Temp                         temporary copies of read-only cubes
// Results use "/" and carry no trailing separator. A special folder that cannot be located
// raises error 14002; a folder that cannot be created raises the file system's own error.

#include <cstdint>
#include <string>

// The user's special folders as this platform finds them. This library sees no windowing
// system, so start-up hands in the platform's finders before the first call:
//   gSpecialFolderFinders = {&SpecialFolders::localAppDataFolder,
//                            &SpecialFolders::personalFolder, &SpecialFolders::desktopFolder};
// A finder that is missing or answers "" counts as a folder that could not be located.
struct SpecialFolderFinders {
  std::string (*localAppData)() = nullptr;  // per-user application data ($XDG_DATA_HOME ...)
  std::string (*personal)() = nullptr;      // the documents folder
  std::string (*desktop)() = nullptr;       // the desktop folder
};
extern SpecialFolderFinders gSpecialFolderFinders;

constexpr int32_t kFolderNotLocatedError = 14002;

// The settings folder <local application data>/Kelvory/Morvane/3.3, created when missing.
std::string m029GetLocalAppDataFolder();
// base/Kelvory/Morvane, each level created when missing.
std::string m029MakeAppFolders(const std::string& baseFolder);
// <settings folder>/66/ControlFile.QDX; creates the settings folder and "66" when missing.
std::string m029GetControlFilePath();
// <settings folder>/PalettesFile.QDX.
std::string m029GetPalettesFilePath();
// <settings folder>/SavedLocations.QDX.
std::string m029GetSavedLocationsPath();
// <local application data>/Temp/name; creates "Temp" when missing. The name is used unchanged.
std::string m029GetTempFilePath(const std::string& fileName);
// The user's documents folder.
std::string m029GetUserPersonalFolder();
// <documents>/My Cubes; never created here, its path is given all the same.
std::string m029GetMyCubesFolder();
// The user's desktop folder.
std::string m029GetUserDesktop();
// The desktop folder once a Desktop shortcut has asked for it ("" until then).
extern std::string gDesktopFolder;

// Where Morvane's single-instance lock lives, for both programs: Morvane holds it for its whole
// run, and the help viewer probes it to learn whether Morvane started it. The folder is the
// settings folder, so that two copies that would write the same settings files cannot both run,
// whatever else of their environments differs; "" (the lock's own default place) when the
// settings folder cannot be made, where the control file then reports why.
constexpr const char* kInstanceLockName = "Morvane";
std::string instanceLockFolder();
