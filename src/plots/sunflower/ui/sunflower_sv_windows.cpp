/*
 * Joins the sunflower windows to the rest of the program. A fixed table pairs window numbers with
 * the functions that load their forms, and one call adds it to the window catalogue, runs two
 * window installers and registers the drawing procedures under their keys. The registered lambdas
 * take no arguments and look nothing up until they are run, so no form is made by registering
 * them.
 */
#include "plots/sunflower/ui/sunflower_sv_windows.h"

#include <array>

#include "plots/sunflower/double_sunflower_plot.h"
#include "plots/sunflower/ui/form077_sunflower_display.h"
#include "plots/sunflower/ui/form080_sunflower_plot_display.h"
#include "plots/sunflower/ui/form081_measures.h"
#include "plots/sunflower/ui/form082_sunflower_plot_matrix.h"
#include "plots/sunflower/ui/form084_sunflower_plot.h"
#include "plots/sunflower/ui/form085_sv_manager.h"
#include "plots/sunflower/ui/form086_virtual_plot_matrix.h"
#include "plots/sunflower/ui/form089_double_sunflower_plot.h"
#include "plots/sunflower/ui/form094_sv_manager.h"
#include "plots/sunflower/ui/form095_sv_manager.h"
#include "plots/sunflower/ui/form121_sunflower_petals.h"
#include "shell/ui/frame_calls.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"
#include "workspaces/ui/window_catalogue.h"

// The table is a constexpr static, so the returned span stays valid for the whole run and the
// catalogue may hold on to it.
std::span<const WindowCatalogueRow> sunflowerWindowRows() {
  static constexpr std::array kRows = {
      WindowCatalogueRow{77, &loadWindowForm<Form077>},
      WindowCatalogueRow{80, &loadWindowForm<Form080>},
      WindowCatalogueRow{81, &loadWindowForm<Form081>},
      WindowCatalogueRow{82, &loadWindowForm<Form082>},
      WindowCatalogueRow{84, &loadWindowForm<Form084>},
      WindowCatalogueRow{85, &loadWindowForm<Form085>},
      WindowCatalogueRow{86, &loadWindowForm<Form086>},
      WindowCatalogueRow{89, &loadWindowForm<Form089>},
      WindowCatalogueRow{94, &loadWindowForm<Form094>},
      WindowCatalogueRow{95, &loadWindowForm<Form095>},
      WindowCatalogueRow{121, &loadWindowForm<Form121>},
  };
  return kRows;
}

void installSunflowerSVWindows() {
  addWindows(sunflowerWindowRows());
  gSunflowerEscNoticesProcedure = [] { showEscapeNotices(true); };
  installForm089();
  installSVProcedure(SVProc::m020InitForm089, [] { m020InitForm089(); });
  installSVProcedure(SVProc::m020ResizeForm089, [] { m020ResizeForm089(); });
  installSVProcedure(SVProc::m017InitForm094, [] { m017InitForm094(); });
  // The redraw of this SV runs the same procedure as its first drawing, registered above, so
  // m020InitForm089() has to stand being run again on a window already filled.
  registerSVRedraw(SV::DoubleSunflowerPlot, [] { m020InitForm089(); });

  installForm082();
  installSVProcedure(SVProc::m020InitForm081, [] { m020InitForm081(); });
  installSVProcedure(SVProc::m020InitForm086, [] { m020InitForm086(); });
  installSVProcedure(SVProc::m017InitForm095, [] { m017InitForm095(); });
}
