#include "plots/scatter/ui/scatter_windows.h"

#include "cube/cube_state.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/shape_controls.h"
#include "plots/scatter/scatter_jitter.h"
#include "plots/scatter/ui/form021_base_measure.h"
#include "plots/scatter/ui/form022_fixed_measure.h"
#include "plots/scatter/ui/form024_scatter_plot.h"
#include "plots/scatter/ui/form035_selected_record.h"
#include "plots/scatter/ui/form070_sv_manager.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list_state.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"

void installScatterWindows() {
  gPlotJitterProcedure = &m008JitterData;
  installForm024();
  registerMarkerHider("SingleScatterPlot", [] {
    if (Form024* w = FormRegistry::findType<Form024>()) {
      w->Marker->setVisible(false);
      w->InnerMarker->setVisible(false);
    }
  });
  registerSVProcedure("m008InitForm021", [] { m008InitForm021(); });
  registerSVProcedure("m008InitForm022", [] { m008InitForm022(); });
  registerSVProcedure("m008InitForm024", [] { m008InitForm024(); });
  registerSVProcedure("m017InitForm070", [] { m017InitForm070(); });
  registerSVProcedure("m008HideForm035", [] { m008HideForm035(); });
  // The Subsets SV opens W35 on the record last chosen (record 1 of a cube just made current).
  registerSVProcedure("m008InitForm035", [] {
    m008InitForm035(gSelectedRecordNo <= gRecordCount ? gSelectedRecordNo : 0);
  });
  registerSVRedraw("SingleScatterPlot", [] { m008InitForm024(); });
}
