// MorvaneShellProject: shows one help topic beside a modal window of Morvane, and ends when
// Morvane writes a negative topic into the shell file.
#include <QApplication>

#include "helpviewer/viewer_window.h"
#include "platform/core/fonts.h"
#include "platform/forms/form_registry.h"

int main(int argc, char** argv) {
  pinFonts();
  QApplication app(argc, argv);
  const int code = m001ViewerMain();
  FormRegistry::unloadAll();
  FormRegistry::collectGarbage();
  return code;
}
