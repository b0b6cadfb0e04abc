#include "shell/ui/startup.h"

#include <QCoreApplication>

#include "platform/forms/form_registry.h"
#include "shell/error_state.h"

// Until the full shutdown sequence is in place: every window goes and the event loop ends.
void m001Shutdown() {
  gCurrentProcName = "m001Shutdown";
  FormRegistry::unloadAll();
  QCoreApplication::quit();
}
