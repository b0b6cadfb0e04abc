/*
 * Lists the ten quantile-array windows by number, each with the function that loads its form, and
 * hooks them into the program at start-up. installQuantileArrayWindows hands the table to the
 * window catalogue first and then runs the install functions of six of the forms.
 */
#include "plots/quantile-arrays/ui/quantile_array_windows.h"

#include <array>

#include "plots/quantile-arrays/ui/form017_sv_manager.h"
#include "plots/quantile-arrays/ui/form033_order_the_array.h"
#include "plots/quantile-arrays/ui/form113_select_measures.h"
#include "plots/quantile-arrays/ui/form148_values.h"
#include "plots/quantile-arrays/ui/form174_quantile_separation_array.h"
#include "plots/quantile-arrays/ui/form181_quantile_measure_array.h"
#include "plots/quantile-arrays/ui/form205_box_and_whisker_plots.h"
#include "workspaces/ui/window_catalogue.h"

std::span<const WindowCatalogueRow> quantileArrayWindowRows() {
  // Static storage keeps the rows alive after the return, which the answered span needs because it
  // only points at them.
  static constexpr std::array kRows = {
      WindowCatalogueRow{17, &loadWindowForm<Form017>},
      WindowCatalogueRow{33, &loadWindowForm<Form033>},
      WindowCatalogueRow{69, &loadWindowForm<Form069>},
      WindowCatalogueRow{113, &loadWindowForm<Form113>},
      WindowCatalogueRow{132, &loadWindowForm<Form132>},
      WindowCatalogueRow{148, &loadWindowForm<Form148>},
      WindowCatalogueRow{169, &loadWindowForm<Form169>},
      WindowCatalogueRow{174, &loadWindowForm<Form174>},
      WindowCatalogueRow{181, &loadWindowForm<Form181>},
      WindowCatalogueRow{205, &loadWindowForm<Form205>},
  };
  return kRows;
}

void installQuantileArrayWindows() {
  addWindows(quantileArrayWindowRows());
  installForm174();
  installForm017();
  installForm181();
  installForm113();
  installForm148();
  installForm205();
}
