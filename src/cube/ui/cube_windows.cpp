/*
 * Refills the cube windows that are loaded and leaves the others alone.
 */
#include "cube/ui/cube_windows.h"

#include "cube/cube_loading.h"
#include "cube/ui/form008_measures.h"
#include "cube/ui/form009_dimensions.h"
#include "cube/ui/form010_values.h"
#include "cube/ui/form058_cube_information.h"
#include "platform/forms/form_registry.h"
#include "shell/error_state.h"
#include "shell/ui/frame_calls.h"

void m007RefreshCubeWindows() {
  gCurrentProcName = "m007RefreshCubeWindows";
  // W9 goes first: its set-up puts an out-of-range gSelectedDimension back to 1 before W10 is
  // filled.
  if (FormRegistry::isLoaded(9)) m007InitForm009();
  if (FormRegistry::isLoaded(10)) m007InitForm010();
  if (FormRegistry::isLoaded(8)) m007InitForm008();
  if (Form058* w = FormRegistry::findType<Form058>()) {
    m007InitForm058();
    w->ZOrder(0);
  }
}

