/*
 * Turns clicks on the header options and the list of shapes into changes of the subset array's
 * settings and has the plot window follow. A header click passes a redraw that lays the window out
 * again before drawing it; a list click stores the new layout and redraws. m040InitForm187 goes
 * the other way and fills the controls from the settings.
 */
#include "plots/arrays/ui/form187_subset_array_sv.h"

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "drawing/grid_shapes.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "plots/arrays/array_defaults.h"
#include "plots/arrays/array_settings.h"
#include "plots/arrays/subset_array.h"
#include "plots/arrays/ui/form190_subset_array.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/sv_manager_panels.h"
#include "drawing/header_places.h"

Form187::Form187() : ArraySVManager(187, " W187  Subset Array SVm", " W187  Subset Array SV") {}

void Form187::InsideOption_Click() { headerOption(true); }
void Form187::OutsideOption_Click() { headerOption(false); }

void Form187::headerOption(bool inside) {
  m017HeaderOptionClick({.panel = this,
                         .dummyButton = DummyButton.get(),
                         .insideOption = InsideOption.get(),
                         .outsideOption = OutsideOption.get(),
                         .place = HeaderPlace::SubsetArray,
                         .redraw = [] { m040ResizeForm190(); m040InitForm190(); }},
                        inside);
}

void Form187::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] {
    const int a = List1->ListIndex() + 1;
    // Rows count from 0 and layouts from 1, so row 2 is layout 3. No row (-1) gives 0 and stops
    // here.
    if (a < 1 || a == subsetArraySettings().SubsetArrayLayout) return;
    m040BuildArrayChoices(subsetArraySettings().SubsetArrayCount);
    if (a > gArrayChoiceCount) return;
    setSubsetArrayLayout(int16_t(a), gArrayChoiceRows(a), gArrayChoiceCols(a));
    m040InitForm190();
    // The redraw has hidden the grey box; this gives it the new cell size.
    m040PlaceGrayCellBox();
  });
}

void m040InitForm187() {
  gCurrentProcName = "m040InitForm187";
  Form187& w = form<Form187>();
  m040GetSubsetArrayData();
  const SubsetArrayBlock& array = subsetArraySettings();
  w.fill(headerInside(HeaderPlace::SubsetArray) == 1, array.SubsetArrayCount, array.SubsetArrayLayout);
}
