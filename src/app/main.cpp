// Morvane: the main program. Everything starts in m001Main; the event loop then drives the
// program until the main window's close request calls m001Shutdown.
#include <QApplication>
#include <string>

#include "frame/startup.h"
#include "platform/core/fonts.h"
#include "platform/forms/form_registry.h"

int main(int argc, char** argv) {
  pinFonts();
  QApplication app(argc, argv);
  // The whole argument text is one path, blanks included, taken as the bytes it came as (Qt has
  // removed its own options from argv): a file name that is not valid UTF-8 still names its file,
  // where QCoreApplication::arguments() would have replaced those bytes.
  std::string argumentText;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) argumentText += ' ';
    argumentText += argv[i];
  }
  if (!m001Main(argumentText)) return 0;
  const int result = app.exec();
  FormRegistry::unloadAll();
  FormRegistry::collectGarbage();
  return result;
}
