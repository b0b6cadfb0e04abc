/*
 * Prepares what array cells share when drawn: a grid shape that fits, the two measures, and the
 * point radius. Asking for the measures also sets the global axis reversals, so the call changes
 * state as well as returning a value.
 */
#include "plots/arrays/array_cells.h"

#include "cube/cube_state.h"
#include "drawing/drawing_interface.h"
#include "drawing/grid_shapes.h"
#include "drawing/scatter_cell_inputs.h"
#include "plots/cell/plot_drawing_steps.h"
#include "plots/cell/scatter_display_settings.h"
#include "plots/matrix/cell_symbol_size.h"
#include "subsets/plot_data_arrays.h"

void arrayDrawableShape(int16_t count, int16_t& layout, int16_t& rows, int16_t& columns) {
  // Only whether the choice exists matters here. For 4 cells with choice 9 the result is choice 1,
  // 1 x 4.
  int16_t offeredRows = 0, offeredColumns = 0;
  const bool offered = arrayChoiceShape(count, layout, offeredRows, offeredColumns);
  if (!offered || !arrayShapeHoldsCells(rows, columns, count)) {
    layout = 1;
    arrayChoiceShape(count, 1, rows, columns);
  }
}

PlotMeasures arrayCellPlotMeasures() {
  const PlotMeasures measures = chooseBaseFixedPlotMeasures();
  gPlotXReversed = gCube.MeasureReversed.at(measures.x);
  gPlotYReversed = gCube.MeasureReversed.at(measures.y);
  return measures;
}

void drawArrayNoRecords(DrawingTarget& t) { drawNoRecordsNotice(t, 90, 90); }

ArrayCellSymbolRadius::ArrayCellSymbolRadius(float smallerSide) {
  m028ComputeSymbolSize(scatterDisplaySettings().ScatterSymbolSize, smallerSide);
}

// Runs on an exception too. It writes -1, not the earlier value, so these objects must not be
// nested.
ArrayCellSymbolRadius::~ArrayCellSymbolRadius() { gArrayCellSymbolRadius = -1; }
