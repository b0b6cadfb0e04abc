#include "plots/cell/scatter_display_state.h"

#include "cube/cube_events.h"
#include "drawing/scatter_cell_inputs.h"

void installScatterDisplay() {
  CubeEventHooks row;
  row.copySettings = &loadScatterDisplayOptions;
  addCubeEventHooks(row);
}
