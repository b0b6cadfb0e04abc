#include "cube/ui/cube_windows.h"

#include <array>

#include "cube/cube_loading.h"
#include "cube/ui/form058_cube_information.h"
#include "platform/forms/form_registry.h"
#include "shell/error_state.h"
#include "shell/ui/main_window.h"

namespace {
struct Filler {
  int windowNumber;
  void (*fill)();
};
// In the order the windows are refilled.
std::array<Filler, 3> gFillers{{{9, nullptr}, {10, nullptr}, {8, nullptr}}};
}  // namespace

void registerCubeWindowFiller(int windowNumber, void (*filler)()) {
  for (Filler& f : gFillers)
    if (f.windowNumber == windowNumber) f.fill = filler;
}

void m007RefreshCubeWindows() {
  gCurrentProcName = "m007RefreshCubeWindows";
  for (const Filler& f : gFillers)
    if (f.fill && FormRegistry::isLoaded(f.windowNumber)) f.fill();
  if (Form058* w = FormRegistry::findType<Form058>()) {
    m007InitForm058();
    w->ZOrder(0);
  }
}

