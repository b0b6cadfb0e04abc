/*
 * Registers this folder's two windows at start: their loaders go into the window catalogue, and
 * their init functions are bound to the procedure codes and to the redraw of the SV.
 */
#include "plots/scatter-scatter/ui/scatter_scatter_windows.h"

#include <array>

#include "plots/scatter-scatter/ui/form191_sv_manager.h"
#include "plots/scatter-scatter/ui/form193_scatter_scatter_plot.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"
#include "workspaces/ui/window_catalogue.h"

std::span<const WindowCatalogueRow> scatterScatterWindowRows() {
  // Static storage, because the returned span only refers to the rows and must stay valid after
  // the call.
  static constexpr std::array kRows = {
      WindowCatalogueRow{191, &loadWindowForm<Form191>},
      WindowCatalogueRow{193, &loadWindowForm<Form193>},
  };
  return kRows;
}

void installScatterScatterWindows() {
  addWindows(scatterScatterWindowRows());
  installForm193();
  installSVProcedure(SVProc::m041InitForm191, [] { m041InitForm191(); });
  installSVProcedure(SVProc::m041InitForm193, [] { m041InitForm193(); });
  registerSVRedraw(SV::ScatterScatterPlot, [] { m041InitForm193(); });
}
