// Morvane: the main program. Everything starts in m001Main; the event loop then drives the
// program until the main window's close request calls m001Shutdown.
#include <QApplication>
#include <QStringList>

#include "platform/core/fonts.h"
#include "platform/forms/form_registry.h"
#include "shell/ui/startup.h"

int main(int argc, char** argv) {
  pinFonts();
  QApplication app(argc, argv);
  // The whole argument text is one path, blanks included.
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  if (!m001Main(arguments.join(' ').toStdString())) return 0;
  const int result = app.exec();
  FormRegistry::unloadAll();
  FormRegistry::collectGarbage();
  return result;
}
