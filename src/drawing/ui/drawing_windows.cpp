/*
 * Ties window numbers 37, 88 and 146 to the functions that load their forms and adds these rows to
 * the window catalogue.
 */
#include "drawing/ui/drawing_windows.h"

#include <array>

#include "drawing/ui/form037_create_metafile.h"
#include "drawing/ui/form088_create_metafile.h"
#include "drawing/ui/form146_assign_scale.h"
#include "workspaces/ui/window_catalogue.h"

std::span<const WindowCatalogueRow> drawingWindowRows() {
  // Static, because the returned span only points at the rows.
  static constexpr std::array kRows = {
      WindowCatalogueRow{37, &loadWindowForm<Form037>},
      WindowCatalogueRow{88, &loadWindowForm<Form088>},
      WindowCatalogueRow{146, &loadWindowForm<Form146>},
  };
  return kRows;
}

void installDrawingWindows() { addWindows(drawingWindowRows()); }
