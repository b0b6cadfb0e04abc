#pragma once
// The user's special folders, found the way this platform's desktops find them. Every call asks
// again (nothing is cached), so a changed environment is seen at once. Results are absolute,
// UTF-8, with "/" separators and no trailing separator; an empty result means the folder could
// not be located, and the caller raises its own error for that.

#include <string>

namespace SpecialFolders {

// The user's home: $HOME, else the account's entry in the user database.
std::string homeFolder();

// Per-user application data: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::string localAppDataFolder();

// The documents folder: XDG_DOCUMENTS_DIR from the user-dirs.dirs file of the configuration
// folder ($XDG_CONFIG_HOME or ~/.config), else from the environment, else the home folder.
std::string personalFolder();

// The desktop folder: XDG_DESKTOP_DIR found as above, else ~/Desktop.
std::string desktopFolder();

// The temporary folder: $TMPDIR when it is an existing absolute folder, else /tmp.
std::string temporaryFolder();

// The folder of the running executable (the help files and the help viewer sit beside it).
std::string programFolder();

// Stands in for the Windows folder, whose only use is to find the system text editor beside it:
// /usr/bin is where this platform keeps its system programs.
std::string windowsFolder();

}  // namespace SpecialFolders
