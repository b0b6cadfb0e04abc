#include "brushing/ui/brushing_windows.h"

#include "brushing/separation_counts.h"
#include "brushing/ui/brush_subset_steps.h"
#include "brushing/ui/form031_brush_symbol.h"
#include "brushing/ui/form060_brush_subsets.h"
#include "brushing/ui/form090_scatter_plot.h"
#include "brushing/ui/form150_defined_brush.h"
#include "brushing/ui/palette_library_window.h"
#include "brushing/ui/separation_windows.h"
#include "platform/forms/form_registry.h"
#include "shell/processing_codes.h"
#include "subsets/record_list_state.h"
#include "subsets/ui/subset_windows.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"

namespace {
// Whoever else follows brush changes keeps doing so: W60 is one more follower.
void (*gBrushChangedBeforeW60)() = nullptr;

void refillForm060AfterBrushChange() {
  if (gBrushChangedBeforeW60) gBrushChangedBeforeW60();
  if (FormRegistry::isVisible(60)) m018InitForm060();
}
}  // namespace

void installBrushingWindows() {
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
  registerSVRedraw(SV::Brushing, [] { m018InitForm090(); });
  installSVProcedure(SVProc::m018InitForm150, [] { m018InitForm150(); });
  installSVProcedure(SVProc::m018DisableForm090Apply, [] { m018DisableForm090Apply(); });
  installSVProcedure(SVProc::m018UnlockBrushingLists, [] { m018UnlockBrushingLists(); });
  installSVProcedure(SVProc::m018InitForm031, [] { m018InitForm031(); });
  if (gBrushChangedProcedure != &refillForm060AfterBrushChange) {
    gBrushChangedBeforeW60 = gBrushChangedProcedure;
    gBrushChangedProcedure = &refillForm060AfterBrushChange;
  }
}
