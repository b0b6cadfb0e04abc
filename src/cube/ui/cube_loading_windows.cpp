#include "cube/ui/cube_loading_windows.h"

#include "cube/cube_loading.h"
#include "shell/control_file.h"
#include "shell/error_state.h"

void m007StartReadCube() {
  gCurrentProcName = "m007StartReadCube";
  // The Active Subset and Brush window keeps its place in the control record across the load.
  if (controlFileIsOpen()) writeControlRecord();
  // PROCESSING WINDOW: operation 38 placed off the screen (Left -6000); until then run directly.
  m007LockedReadCube();
}

void installCubeLoadingWindows() { gStartReadCube = &m007StartReadCube; }
