/*
 * Puts the current SV back at its default placement from three tables, and does so when the SV has
 * all three; otherwise the control record is just written.
 */
#include "workspaces/ui/sv_docking.h"

#include "cube/cube_loading.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "workspaces/current_sv.h"
#include "workspaces/default_layouts.h"
#include "workspaces/sv_tables.h"
#include "workspaces/ui/sv_layouts.h"
#include "workspaces/ui/sv_starts.h"

void m003DockCurrentSV() {
  gCurrentProcName = "m003DockCurrentSV";
  const DefaultLayout* defaults = findDefaultLayout(gCurrentSV);
  const SVLayoutTable* layout = findSVLayoutTable(gCurrentSV);
  const SVDockTable* dock = findSVDockTable(gCurrentSV);
  if (defaults && layout && dock) {
    if (defaults->closableMatrixWindow != 0)
      gControl.WindowHidden(defaults->closableMatrixWindow) = 0;
    // Must come before applySVLayout, which reads the rectangles from the control record.
    writeDefaultLayout(*defaults);
    applySVLayout(*layout);
    runSVSteps(dock->always);
    if (gNoCubeOpen == 0) runSVSteps(dock->withCube);
  }
  writeControlRecord();
}
