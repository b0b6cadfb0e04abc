#include "cube/ui/cube_loading_windows.h"

#include "cube/cube_loading.h"
#include "cube/temp_cube.h"
#include "cube/ui/cube_windows.h"
#include "cube/ui/form013_select_cube_file.h"
#include "cube/ui/form111_save_read_only_copy.h"
#include "platform/forms/form_registry.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/ui/form051_processing.h"

namespace {
// After the cube was closed: W13 shows no cube selected, the cube windows and the main window's
// cube line are emptied.
void afterCloseCube() {
  if (Form013* w = FormRegistry::findType<Form013>()) {
    LocatorWindow grid = w->locator();
    std::string none;
    m004InitLocator02(grid, none);
  }
  m007RefreshCubeWindows();
  m006ShowCurrentCube();
}
}  // namespace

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
  gAskSaveReadOnlyCube = &m007AskSaveReadOnlyCube;
  gAfterCloseCube = &afterCloseCube;
}
