/*
 * Gives the window catalogue a loader for each measures window, keyed by window number, and then
 * runs the windows' own installers. The rows go in first and the installers follow; windows 62 and
 * 108 have a row but no installer call here.
 */
#include "measures/ui/measures_windows.h"

#include <array>

#include "measures/ui/form062_invalid_data.h"
#include "measures/ui/form105_measures.h"
#include "measures/ui/form106_define_function.h"
#include "measures/ui/form107_selected_measure.h"
#include "measures/ui/form108_defined_measure.h"
#include "measures/ui/form120_dependencies.h"
#include "measures/ui/form144_functions_sv_manager.h"
#include "measures/ui/form145_add_measure.h"
#include "workspaces/ui/window_catalogue.h"

std::span<const WindowCatalogueRow> measuresWindowRows() {
  // Static, because the returned span only points at the array: rows held in an automatic variable
  // would be gone by the time the caller read them.
  static constexpr std::array kRows = {
      WindowCatalogueRow{62, &loadWindowForm<Form062>},
      WindowCatalogueRow{105, &loadWindowForm<Form105>},
      WindowCatalogueRow{106, &loadWindowForm<Form106>},
      WindowCatalogueRow{107, &loadWindowForm<Form107>},
      WindowCatalogueRow{108, &loadWindowForm<Form108>},
      WindowCatalogueRow{120, &loadWindowForm<Form120>},
      WindowCatalogueRow{144, &loadWindowForm<Form144>},
      WindowCatalogueRow{145, &loadWindowForm<Form145>},
  };
  return kRows;
}

void installMeasuresWindows() {
  addWindows(measuresWindowRows());
  installForm105();
  installForm106();
  installForm107();
  installForm120();
  installForm144();
  installForm145();
}
