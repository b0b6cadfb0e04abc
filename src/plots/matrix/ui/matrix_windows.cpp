/*
 * Connects this folder's windows to the rest of the program. A table pairs window numbers with
 * their loaders, and installMatrixWindows registers that table, the procedures that fill or
 * refresh the windows, and the redraw of the two SVs. Registered code runs later, when it is
 * called through its key.
 */
#include "plots/matrix/ui/matrix_windows.h"

#include <array>

#include "plots/matrix/ui/form036_measures.h"
#include "plots/matrix/ui/form038_scatter_plot_matrix.h"
#include "plots/matrix/ui/form039_virtual_plot_matrix.h"
#include "plots/matrix/ui/form072_sv_manager.h"
#include "plots/matrix/ui/form073_select_2_measures.h"
#include "plots/matrix/ui/form130_virtual_scatter_plot_matrix.h"
#include "plots/matrix/ui/form131_base_measure.h"
#include "plots/matrix/ui/form134_array_measures.h"
#include "plots/matrix/ui/form137_scatter_plot_array.h"
#include "plots/matrix/ui/form138_sv_manager.h"
#include "plots/matrix/ui/form172_free_scatter_plots.h"
#include "plots/matrix/ui/form186_acknowledge.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"
#include "workspaces/ui/window_catalogue.h"

std::span<const WindowCatalogueRow> matrixWindowRows() {
  // Static storage keeps the rows alive after the return; the span only points at them, so an
  // ordinary local array would leave it dangling. The array takes its size from the rows, so a new
  // window needs just one more row here.
  static constexpr std::array kRows = {
      WindowCatalogueRow{36, &loadWindowForm<Form036>},
      WindowCatalogueRow{38, &loadWindowForm<Form038>},
      WindowCatalogueRow{39, &loadWindowForm<Form039>},
      WindowCatalogueRow{72, &loadWindowForm<Form072>},
      WindowCatalogueRow{73, &loadWindowForm<Form073>},
      WindowCatalogueRow{130, &loadWindowForm<Form130>},
      WindowCatalogueRow{131, &loadWindowForm<Form131>},
      WindowCatalogueRow{134, &loadWindowForm<Form134>},
      WindowCatalogueRow{137, &loadWindowForm<Form137>},
      WindowCatalogueRow{138, &loadWindowForm<Form138>},
      WindowCatalogueRow{172, &loadWindowForm<Form172>},
      WindowCatalogueRow{186, &loadWindowForm<Form186>},
  };
  return kRows;
}

void installMatrixWindows() {
  addWindows(matrixWindowRows());
  // The key and the procedure share a name, here and in the calls below. The lambda captures
  // nothing and is only stored, so no window is filled during installation.
  installSVProcedure(SVProc::m011InitForm036, [] { m011InitForm036(); });
  // The Scatter Plot Matrix SV: W38, its frames, W39's filler and the manager W72.
  installForm038();
  installSVProcedure(SVProc::m011InitForm038, [] { m011InitForm038(); });
  installSVProcedure(SVProc::m011InitForm039, [] { m011InitForm039(); });
  installSVProcedure(SVProc::m011ShowRedBox, [] { m011ShowRedBox(); });
  installSVProcedure(SVProc::m011ShowBlueBox, [] { m011ShowBlueBox(); });
  installSVProcedure(SVProc::m017InitForm072, [] { m017InitForm072(); });
  // Redrawing this SV means running W38's filler again, the same routine that is installed under
  // its own key above.
  registerSVRedraw(SV::ScatterPlotMatrix, [] { m011InitForm038(); });
  // This and the next two entries serve the free plots of the Scatter Plot Array: the measure
  // pair, the plot list, and the refresh that Form172 runs after Delete and Clear.
  installSVProcedure(SVProc::m028InitForm073, [] { m028InitForm073(); });
  installSVProcedure(SVProc::m028InitForm172, [] { m028InitForm172(); });
  installSVProcedure(SVProc::m028RefreshFreeArray, [] { m028RefreshFreeArray(); });
  // The Scatter Plot Array SV: W137 and its operation.
  installForm137();
  // The array SV is redrawn in the same way, by filling W137 again.
  registerSVRedraw(SV::ScatterPlotArray, [] { m028InitForm137(); });
  installSVProcedure(SVProc::m028InitForm138, [] { m028InitForm138(); });
  installSVProcedure(SVProc::m028InitForm130, [] { m028InitForm130(); });
  installSVProcedure(SVProc::m028InitForm131, [] { m028InitForm131(); });
  installSVProcedure(SVProc::m028InitForm134, [] { m028InitForm134(); });
}
