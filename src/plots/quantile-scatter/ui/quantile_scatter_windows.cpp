#include "plots/quantile-scatter/ui/quantile_scatter_windows.h"

#include "plots/quantile-scatter/ui/form183_sv_manager.h"
#include "plots/quantile-scatter/ui/form188_quantile_scatter_plot.h"
#include "plots/quantile-scatter/ui/form194_quantile_scatter_plot.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"

void installQuantileScatterWindows() {
  installForm194();
  installForm188();
  installSVProcedure(SVProc::m038InitForm183, [] { m038InitForm183(); });
  installSVProcedure(SVProc::m038InitForm194, [] { m038InitForm194(); });
  registerSVRedraw(SV::QuantileScatterPlot, [] { m038InitForm194(); });
}
