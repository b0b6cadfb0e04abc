/*
 * Hooks the magnification windows into the program: their loaders go into the window catalogue,
 * their fill procedures into the SV procedure table, and a redraw is registered for the
 * Magnification SV. That redraw runs m019InitForm101, the same procedure that the table holds for
 * W101.
 */
#include "plots/magnify/ui/magnify_windows.h"

#include <array>

#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "plots/magnify/ui/form092_base_measure.h"
#include "plots/magnify/ui/form100_magnification_svm.h"
#include "plots/magnify/ui/form101_scatter_plot.h"
#include "plots/magnify/ui/form166_defined_range.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"
#include "workspaces/ui/window_catalogue.h"

std::span<const WindowCatalogueRow> magnificationWindowRows() {
  // Static, because the span handed out points into this array and must stay valid after the
  // function returns.
  static constexpr std::array kRows = {
      WindowCatalogueRow{92, &loadWindowForm<Form092>},
      WindowCatalogueRow{93, &loadWindowForm<Form093>},
      WindowCatalogueRow{100, &loadWindowForm<Form100>},
      WindowCatalogueRow{101, &loadWindowForm<Form101>},
      WindowCatalogueRow{166, &loadWindowForm<Form166>},
  };
  return kRows;
}

void installMagnificationWindows() {
  addWindows(magnificationWindowRows());
  installForm101();
  installSVProcedure(SVProc::m019InitForm100, [] { m019InitForm100(); });
  installSVProcedure(SVProc::m019InitForm092, [] { m019InitForm092(); });
  installSVProcedure(SVProc::m019InitForm093, [] { m019InitForm093(); });
  installSVProcedure(SVProc::m019InitForm101, [] { m019InitForm101(); });
  installSVProcedure(SVProc::m019InitForm166, [] { m019InitForm166(); });
  registerSVRedraw(SV::Magnification, [] { m019InitForm101(); });
}
