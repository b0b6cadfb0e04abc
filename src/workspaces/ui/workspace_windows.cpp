/*
 * Pairs eleven window numbers with the loaders of their forms, hands these rows to the window
 * catalogue and then runs installForm103Lists.
 */
#include "workspaces/ui/workspace_windows.h"

#include <array>

#include "shell/ui/form000_help.h"
#include "shell/ui/form014_error_notification.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/form053_please_confirm_delete.h"
#include "shell/ui/form214_saved_locations.h"
#include "workspaces/ui/form012_no_dimensions_notice.h"
#include "workspaces/ui/form061_no_cube_notice.h"
#include "workspaces/ui/form091_sampling_options.h"
#include "workspaces/ui/form103_cube_slides.h"
#include "workspaces/ui/form119_sv_window_list.h"
#include "workspaces/ui/window_catalogue.h"

std::span<const WindowCatalogueRow> workspaceWindowRows() {
  // The returned span only points at this array, so the array must be static to outlive the call.
  // A row holds a function address, so building the table loads no form.
  static constexpr std::array kRows = {
      WindowCatalogueRow{0, &loadWindowForm<Form000>},
      WindowCatalogueRow{12, &loadWindowForm<Form012>},
      WindowCatalogueRow{14, &loadWindowForm<Form014>},
      WindowCatalogueRow{51, &loadWindowForm<Form051>},
      WindowCatalogueRow{52, &loadWindowForm<Form052>},
      WindowCatalogueRow{53, &loadWindowForm<Form053>},
      WindowCatalogueRow{61, &loadWindowForm<Form061>},
      WindowCatalogueRow{91, &loadWindowForm<Form091>},
      WindowCatalogueRow{103, &loadWindowForm<Form103>},
      WindowCatalogueRow{119, &loadWindowForm<Form119>},
      WindowCatalogueRow{214, &loadWindowForm<Form214>},
  };
  return kRows;
}

void installWorkspaceWindows() {
  // A second run adds no duplicate rows, because addWindows overwrites the row of a number it
  // already holds.
  addWindows(workspaceWindowRows());
  installForm103Lists();
}
