/*
 * Registers the three windows of the quantile-scatter plot, their drawing operations and the
 * procedures that set up or redraw them, so the rest of the program reaches them through tables.
 */
#include "plots/quantile-scatter/ui/quantile_scatter_windows.h"

#include <array>

#include "plots/quantile-scatter/ui/form183_sv_manager.h"
#include "plots/quantile-scatter/ui/form188_quantile_scatter_plot.h"
#include "plots/quantile-scatter/ui/form194_quantile_scatter_plot.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"
#include "workspaces/ui/window_catalogue.h"

std::span<const WindowCatalogueRow> quantileScatterWindowRows() {
  static constexpr std::array kRows = {
      WindowCatalogueRow{183, &loadWindowForm<Form183>},
      WindowCatalogueRow{188, &loadWindowForm<Form188>},
      WindowCatalogueRow{194, &loadWindowForm<Form194>},
  };
  // The span only points at the rows, so they must be static to outlive this call.
  return kRows;
}

void installQuantileScatterWindows() {
  addWindows(quantileScatterWindowRows());
  installForm194();
  installForm188();
  installSVProcedure(SVProc::m038InitForm183, [] { m038InitForm183(); });
  installSVProcedure(SVProc::m038InitForm194, [] { m038InitForm194(); });
  // Redrawing the current plot takes the same entry as the Refresh button.
  registerSVRedraw(SV::QuantileScatterPlot, [] { m038InitForm194(); });
}
