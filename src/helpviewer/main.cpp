// MorvaneShellProject: shows one help topic beside a modal window of Morvane, and ends when
// Morvane writes a negative topic into the shell file.
#include <QApplication>

#include "helpviewer/viewer_window.h"
#include "platform/core/fonts.h"
#include "platform/forms/form_registry.h"
#include "platform/system/special_folders.h"
#include "shell/settings_folders.h"

int main(int argc, char** argv) {
  pinFonts();
  QApplication app(argc, argv);
  // The settings folder holds Morvane's single-instance lock, found as Morvane finds it.
  gSpecialFolderFinders.localAppData = &SpecialFolders::localAppDataFolder;
  const int code = m001ViewerMain();
  FormRegistry::unloadAll();
  FormRegistry::collectGarbage();
  return code;
}
