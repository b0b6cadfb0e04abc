/*
 * Rebuilds a measure grid from the cube's names with redraw held back, then restores the caller's
 * redraw setting.
 */
#include "plots/matrix/ui/matrix_measure_lists.h"

#include <string>

#include "cube/cube_state.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"

void fillMatrixMeasureList(ListGrid& list) {
  const bool redraw = list.Redraw();
  list.setRedraw(false);
  list.Clear();
  list.setColumns(2);
  list.setColHeaderText(1, "Measure");
  for (int16_t m = 1; m <= measureCount(); ++m) {
    // A measure without a name entry still gets a row, which keeps rows and measure numbers in
    // step.
    const std::string name = gCube.MeasureNames.inRange(m) ? gCube.MeasureNames(m) : std::string();
    list.AddItem(vbFormat(m, "##0") + "\t" + name);
  }
  list.FitColumns(0);
  list.setNameColumns({1});
  list.setRedraw(redraw);
}
