/*
 * Connects the brushing and separation windows to the rest of the program. installBrushingWindows
 * adds the window rows to the catalogue, registers the record recount as a processing operation
 * and calls the three groups of installers. installBrushingSVWindows ties each SVProc name to its
 * m018 step, so that callers can run a step by name, and puts W60 into the chain of brush
 * followers. After that, control arrives through these registrations.
 */
#include "brushing/ui/brushing_windows.h"

#include <array>

#include "brushing/separation_counts.h"
#include "brushing/ui/brush_subset_steps.h"
#include "brushing/ui/form019_order_values.h"
#include "brushing/ui/form031_brush_symbol.h"
#include "brushing/ui/form032_dimensions.h"
#include "brushing/ui/form041_scatter_plot_display.h"
#include "brushing/ui/form060_brush_subsets.h"
#include "brushing/ui/form066_scatter_plot.h"
#include "brushing/ui/form076_sv_manager.h"
#include "brushing/ui/form090_scatter_plot.h"
#include "brushing/ui/form098_base_measure.h"
#include "brushing/ui/form124_brushing_svm.h"
#include "brushing/ui/form147_values.h"
#include "brushing/ui/form150_defined_brush.h"
#include "brushing/ui/palette_library_window.h"
#include "brushing/ui/separation_windows.h"
#include "platform/forms/form_registry.h"
#include "shell/processing_codes.h"
#include "shell/ui/error_reporter.h"
#include "subsets/record_list_state.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"
#include "workspaces/ui/window_catalogue.h"

namespace {
// Whoever else follows brush changes keeps doing so: W60 is one more follower.
void (*gBrushChangedBeforeW60)() = nullptr;

void refillForm060AfterBrushChange() {
  // The earlier follower runs first, and it is null when nobody followed brush changes before W60.
  if (gBrushChangedBeforeW60) gBrushChangedBeforeW60();
  // A hidden W60 is not refilled on a brush change.
  if (FormRegistry::isVisible(60)) m018InitForm060();
}
}  // namespace

std::span<const WindowCatalogueRow> brushingWindowRows() {
  // The array is static because the returned span only points at it; a local array would be gone
  // when the caller reads the rows.
  static constexpr std::array kRows = {
      WindowCatalogueRow{19, &loadWindowForm<Form019>},
      WindowCatalogueRow{31, &loadWindowForm<Form031>},
      WindowCatalogueRow{32, &loadWindowForm<Form032>},
      WindowCatalogueRow{41, &loadWindowForm<Form041>},
      WindowCatalogueRow{54, &loadWindowForm<Form054>},
      WindowCatalogueRow{60, &loadWindowForm<Form060>},
      WindowCatalogueRow{66, &loadWindowForm<Form066>},
      WindowCatalogueRow{76, &loadWindowForm<Form076>},
      WindowCatalogueRow{78, &loadWindowForm<Form078>},
      WindowCatalogueRow{90, &loadWindowForm<Form090>},
      WindowCatalogueRow{96, &loadWindowForm<Form096>},
      WindowCatalogueRow{97, &loadWindowForm<Form097>},
      WindowCatalogueRow{98, &loadWindowForm<Form098>},
      WindowCatalogueRow{99, &loadWindowForm<Form099>},
      WindowCatalogueRow{102, &loadWindowForm<Form102>},
      WindowCatalogueRow{124, &loadWindowForm<Form124>},
      WindowCatalogueRow{147, &loadWindowForm<Form147>},
      WindowCatalogueRow{150, &loadWindowForm<Form150>},
  };
  return kRows;
}

void installBrushingWindows() {
  addWindows(brushingWindowRows());
  // The record list and its count are read when the operation runs, not when it is registered, so
  // the recount covers the records active at that moment.
  registerProcessingProcedure(opBuildDimenActiveRecordCountArray, [] {
    m018LockedBuildDimenActiveRecordCountArray(gActiveRecordNumbers.data(), gActiveRecordCount);
  });
  installPaletteWindows();
  installBrushingSVWindows();
  installSeparationWindows();
}

void installBrushingSVWindows() {
  installForm090();
  installSVProcedure(SVProc::m018SetBrushSubsetMode, [] { m018SetBrushSubsetMode(); });
  installSVProcedure(SVProc::m018InitForm124, [] { m018InitForm124(); });
  installSVProcedure(SVProc::m018InitForm060, [] { m018InitForm060(); });
  installSVProcedure(SVProc::m018InitForm098, [] { m018InitForm098(); });
  installSVProcedure(SVProc::m018InitForm099, [] { m018InitForm099(); });
  installSVProcedure(SVProc::m018InitForm090, [] { m018InitForm090(); });
  // Redrawing the Brushing SV goes through the same W90 fill as the named procedure above, so both
  // give the same plot.
  registerSVRedraw(SV::Brushing, [] { m018InitForm090(); });
  installSVProcedure(SVProc::m018InitForm150, [] { m018InitForm150(); });
  // W150 stays open from W60's Create until its Restart: the SV's start does not open it.
  reopenWhenWindowsAreMadeAgain(150, &keepForm150Open);
  installSVProcedure(SVProc::m018DisableForm090Apply, [] { m018DisableForm090Apply(); });
  installSVProcedure(SVProc::m018UnlockBrushingLists, [] { m018UnlockBrushingLists(); });
  installSVProcedure(SVProc::m018InitForm031, [] { m018InitForm031(); });
  // The test makes a second installation harmless to the chain. Without it,
  // refillForm060AfterBrushChange would be saved as its own predecessor and would call itself
  // without end at the next brush change.
  if (gBrushChangedProcedure != &refillForm060AfterBrushChange) {
    // The predecessor has to be saved before the next line replaces it, or the earlier follower
    // would be lost.
    gBrushChangedBeforeW60 = gBrushChangedProcedure;
    gBrushChangedProcedure = &refillForm060AfterBrushChange;
  }
}
