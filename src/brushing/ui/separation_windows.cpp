/*
 * Connects the Separation SV to the program's registries for processing operations, marker hiding,
 * SV procedures, redraws and active-subset steps. Installing only hands over callbacks; windows
 * are touched later, when a registry calls one.
 */
#include "brushing/ui/separation_windows.h"

#include "brushing/separation_choice.h"
#include "brushing/ui/form019_order_values.h"
#include "brushing/ui/form032_dimensions.h"
#include "brushing/ui/form066_scatter_plot.h"
#include "brushing/ui/form076_sv_manager.h"
#include "brushing/ui/form147_values.h"
#include "cube/ui/form035_selected_record.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/scatter/brushing_plot.h"
#include "shell/processing_codes.h"
#include "shell/ui/form051_processing.h"
#include "subsets/plot_data_arrays.h"
#include "workspaces/current_sv.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"

namespace {
// The values without records in the new subset drop out of the separation; the others stay.
void separationStepAfterActiveSubset() {
  // The order matters: W147 is set up for the new subset before its list is clicked and its values
  // are plotted.
  m018InitForm147();
  m018ClickValuesList();
  m018PlotValuesButton();
}
}  // namespace

void installSeparationWindows() {
  registerProcessingProcedure(opInitForm066, [] {
    Form066& w = form<Form066>();
    // The plot takes the picture's present size just before drawing, so that the drawing fits the
    // window as it now stands.
    gPlotWidth = w.Pic1->ScaleWidth();
    gPlotHeight = w.Pic1->ScaleHeight();
    m018LockedInitForm066(*w.Pic1);
  });
  registerMarkerHider(SV::Separation, [] {
    // Without an existing W66 there are no markers to hide, and the callback does nothing.
    if (Form066* w = FormRegistry::findType<Form066>()) {
      w->Marker->setVisible(false);
      w->InnerMarker->setVisible(false);
    }
  });
  // No window is involved here: the procedure just makes value button 1 the selected one.
  installSVProcedure(SVProc::m018SelectFirstValueButton, [] { gSelectedValueButton = 1; });
  installSVProcedure(SVProc::m018CountDimensionValues,
                      [] { m001ShowProcessing(opBuildDimenActiveRecordCountArray); });
  installSVProcedure(SVProc::m018InitForm076, [] { m018InitForm076(); });
  installSVProcedure(SVProc::m018InitForm147, [] { m018InitForm147(); });
  installSVProcedure(SVProc::m018ClickValuesList, [] { m018ClickValuesList(); });
  installSVProcedure(SVProc::m018PlotValuesButton, [] { m018PlotValuesButton(); });
  installSVProcedure(SVProc::m018InitForm032, [] { m018InitForm032(); });
  installSVProcedure(SVProc::m018InitForm019, [] { m018InitForm019(); });
  installSVProcedure(SVProc::m018InitForm066, [] { m018InitForm066(); });
  registerSVRedraw(SV::Separation, [] { m018InitForm066(); });
  registerActiveSubsetStep(SV::Separation, &separationStepAfterActiveSubset);
}
