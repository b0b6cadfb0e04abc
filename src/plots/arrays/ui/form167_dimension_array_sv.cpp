/*
 * Lets the user pick a grid shape and a header placement for the Dimension Array and passes the
 * result on to W171. Filling the window records how many shapes are offered; a click in the list
 * is checked against that number, then against the shapes rebuilt for the stored dimension count.
 * A picked shape is stored before W171 redraws and its marker is placed again.
 */
#include "plots/arrays/ui/form167_dimension_array_sv.h"

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "drawing/grid_shapes.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "plots/arrays/array_defaults.h"
#include "plots/arrays/array_settings.h"
#include "plots/arrays/dimension_array.h"
#include "plots/arrays/ui/form171_dimension_array.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/sv_manager_panels.h"
#include "drawing/header_places.h"

int16_t gDimensionArrayChoiceCount = 0;

Form167::Form167() : ArraySVManager(167, " W167  Dimension Array SVm", " W167  Dimension Array SV") {}

void Form167::InsideOption_Click() { headerOption(true); }
void Form167::OutsideOption_Click() { headerOption(false); }

void Form167::headerOption(bool inside) {
  // The redraw lays W171 out first: that step clears its pictures, so the drawing has to follow
  // it.
  m017HeaderOptionClick({.panel = this,
                         .dummyButton = DummyButton.get(),
                         .insideOption = InsideOption.get(),
                         .outsideOption = OutsideOption.get(),
                         .place = HeaderPlace::DimensionArray,
                         .redraw = [] { m034ResizeForm171(); m034InitForm171(); }},
                        inside);
}

void Form167::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] {
    const int k = List1->ListIndex() + 1;
    if (k < 1 || k > gDimensionArrayChoiceCount) return;
    // W170's Plot button builds the same choice table for its own selection, so it is rebuilt here
    // before k indexes it.
    m040BuildArrayChoices(dimensionArraySettings().DimensionArrayCount);
    if (k > gArrayChoiceCount) return;
    setDimensionArrayLayout(int16_t(k), gArrayChoiceRows(k), gArrayChoiceCols(k));
    callArrayWindow(gDimArrayWindow.HideMarker);
    m034InitForm171();
    m034ShowSelectedCellBox();
  });
}

void m034InitForm167() {
  gCurrentProcName = "m034InitForm167";
  Form167& w = form<Form167>();
  m034GetDimArrayData();
  const DimensionArrayBlock& array = dimensionArraySettings();
  w.fill(headerInside(HeaderPlace::DimensionArray) == 1, array.DimensionArrayCount, array.DimensionArrayLayout);
  gDimensionArrayChoiceCount = gArrayChoiceCount;
}
