/*
 * Decides which matrix, plots and lists follow a change made in a measure list. A choice is routed
 * first by the number of the list's window, and the lists without a case of their own go on to be
 * routed by the current SV. A flag change takes two steps, first the lists and then the plot.
 */
#include "plots/scatter/ui/measure_list_redraws.h"

#include "cube/ui/measure_role_window.h"
#include "drawing/ui/form146_assign_scale.h"
#include "platform/forms/form_registry.h"
#include "plots/scatter/ui/form021_base_measure.h"
#include "plots/scatter/ui/form022_fixed_measure.h"
#include "plots/scatter/ui/form024_scatter_plot.h"
#include "plots/scatter/ui/form192_running_measure.h"
#include "workspaces/current_sv.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"

void redrawAfterScatterMeasureChoice(MeasureRoleWindow& list, bool viaList) {
  switch (list.Number()) {
    case 192:
      runSVProcedure(SVProc::m010InitForm029);
      runSVProcedure(SVProc::m041InitForm193);
      break;
    case 122:
    case 123:
      runSVProcedure(SVProc::m008InitForm023);
      runSVProcedure(SVProc::m016InitForm084);
      break;
    case 26:
    case 27:
    case 28:
      runSVProcedure(SVProc::m010InitForm029);
      // These three lists serve two SVs, so the current one decides which plot follows the matrix.
      if (gCurrentSV == SV::DoubleScatterPlot) runSVProcedure(SVProc::m010InitForm025);
      else if (gCurrentSV == SV::DoubleSunflowerPlot) runSVProcedure(SVProc::m020InitForm089);
      runSVProcedure(SVProc::m008HideForm035);
      break;
    default:
      // Only a choice made by clicking in the list of W22 counts as coming from the fixed list;
      // its other choices take the same path as W21.
      m008RedrawAfterMeasureChoice(viaList && list.Number() == 22);
      break;
  }
}

void refillScatterFlagLists(MeasureRoleWindow& list) {
  m008InitForm021();
  m008InitForm022();
  // W192 is filled only when the change came from it.
  if (list.Number() == 192) m041InitForm192();
}

void redrawScatterPlotAfterFlagChange(MeasureRoleWindow& list) {
  if (list.Number() == 192) runSVProcedure(SVProc::m041InitForm193);
  else m008RedrawPlotAfterFlagChange();
}

// The plots of another SV that show these lists are redrawn by their own procedures, when their
// subsystem has registered them.
void m008RedrawPlotAfterFlagChange() {
  // In an SV other than these three a flag change redraws no plot here.
  if (gCurrentSV == SV::SingleScatterPlot) m008InitForm024();
  else if (gCurrentSV == SV::QuantileScatterPlot) runSVProcedure(SVProc::m038InitForm194);
  else if (gCurrentSV == SV::ScatterScatterPlot) runSVProcedure(SVProc::m041InitForm193);
}

void m008RedrawAfterMeasureChoice(bool fromFixedList) {
  if (gCurrentSV == SV::SingleScatterPlot) {
    runSVProcedure(SVProc::m008InitForm023);
    m008InitForm024();
    if (FormRegistry::isLoaded(146)) m049InitForm146();
  } else if (gCurrentSV == SV::QuantileScatterPlot) {
    // Both branches run the same two procedures; a click in the fixed list draws the plot before
    // the matrix, other choices the matrix first.
    if (fromFixedList) {
      runSVProcedure(SVProc::m038InitForm194);
      runSVProcedure(SVProc::m008InitForm023);
    } else {
      runSVProcedure(SVProc::m008InitForm023);
      runSVProcedure(SVProc::m038InitForm194);
    }
  } else if (gCurrentSV == SV::ScatterScatterPlot) {
    runSVProcedure(SVProc::m010InitForm029);
    runSVProcedure(SVProc::m041InitForm193);
  } else {
    // An SV without a branch of its own gets the general redraw.
    m018RedrawCurrentSV();
  }
}
