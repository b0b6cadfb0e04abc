#include "cube/ui/cube_loading_windows.h"

#include "cube/cube_loading.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/ui/form051_processing.h"

void m007StartReadCube() {
  gCurrentProcName = "m007StartReadCube";
  // The Active Subset and Brush window keeps its place in the control record across the load.
  if (controlFileIsOpen()) writeControlRecord();
  // The read runs under the Processing window, which the user does not see for it.
  m001ShowProcessing(opReadCube, false);
}

void installCubeLoadingWindows() {
  registerProcessingProcedure(opReadCube, [] { m007LockedReadCube(); });
  gStartReadCube = &m007StartReadCube;
}
