#include "plots/zspace/ui/zspace_windows.h"

#include "cube/cube_state.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/shape_controls.h"
#include "plots/scatter/ui/form035_selected_record.h"
#include "plots/zspace/ui/form112_three_d_scatter_plot.h"
#include "plots/zspace/ui/form114_xy_plane.h"
#include "plots/zspace/z_intervals.h"
#include "plots/zspace/zspace_state.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/ui/form051_processing.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/ui/subset_windows.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"

void m024BuildSameCountZIntervals() {
  gCurrentProcName = "m024BuildSameCountZIntervals";
  m001ShowProcessing(opBuildSameCountZIntervals);
  m024SetSameCountZRange();
}

void m024BuildZIntervals() {
  gCurrentProcName = "m024BuildZIntervals";
  if (gZIntervalsStale != 1) return;
  gZIntervalsStale = 0;
  if (gZSliceSameCount == 0) m024BuildEqualWidthZIntervals();
  else if (gZSliceSameCount == 1) m024BuildSameCountZIntervals();
}

void m024PrepareZSpace() {
  gCurrentProcName = "m024PrepareZSpace";
  m013BuildRecordNoArray(gCube.Header.ActiveSubset);
  gZIntervalsStale = 1;
  m036GetSliceArrayData();
  m024BuildZIntervals();
  m036BuildSliceIntervals();
}

void installZSpaceWindows() {
  installForm114();
  installForm112();
  registerProcessingProcedure(opBuildSameCountZIntervals, [] { m024LockedBuildSameCountZIntervals(); });
  registerMarkerHider("ZSpaceExploration", [] {
    if (Form114* w = FormRegistry::findType<Form114>()) {
      w->Marker->setVisible(false);
      w->InnerMarker->setVisible(false);
    }
  });
  registerSVProcedure("m024InitForm114", [] { m024InitForm114(); });
  registerSVProcedure("m024InitForm112", [] { m024InitForm112(); });
  registerSVProcedure("m024PrepareZSpace", [] { m024PrepareZSpace(); });
  registerSVRedraw("ZSpaceExploration", [] {
    callSVProcedure("m024InitForm087");
    m024InitForm114();
    gThreeDPlotStale = 1;
    m024InitForm112();
  });
  registerSVRedraw("ZSpaceSliceArray", [] {
    callSVProcedure("m036InitForm064");
    gThreeDPlotStale = 1;
    m024InitForm112();
  });
}
