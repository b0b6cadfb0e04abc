#pragma once
// The folders of the desktop's user-dirs file (the documents and the desktop folder), read as
// `xdg-user-dir` reads them. The program's folder finder and the make-cube tool, which links no
// window code, both take them from here.

#include <string>

// The folder that `xdg-user-dir <kind>` ("DOCUMENTS", "DESKTOP") would print: from the
// user-dirs.dirs file of `configHome` (read like a shell script: the last entry wins), else from
// the environment variable XDG_<kind>_DIR; "" when neither names one. "$HOME" stands for `home`.
// The file is read within bounds: a line longer than a path can be is passed over, and a file that
// is a pipe or a device, or never ends, gives no more than its first lines.
std::string xdgUserDir(const std::string& kind, const std::string& configHome, const std::string& home);
