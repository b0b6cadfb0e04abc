#pragma once
// The data points of a scatter cell, drawn in layers so that what the user singles out lies on
// top: Others first, then the separated values from the last to the first, the selected value
// last, and the brushed records over everything. Without separation one pass draws every point
// in the Data and Border colours; in Solo mode only the selected value is drawn.
//
// Every drawn point's position goes to gPlotPointXs/Ys (by point number) for the click lookup.
// Progress goes to the Processing window every 1000 points, where Esc ends the running pass.
// A picture that paints every point as the same stamp gets, of the points of a pass that land
// on one pixel, only the last: the picture is the same, and millions of points cost millions
// of positions but not millions of stamps.

#include "plots/cell/scatter_inputs.h"

class DrawingTarget;

// All layers of the current cell. The offset is added to every horizontal position (the right
// half of a side-by-side plot); with an offset the position arrays are kept as they are and must
// already hold every point.
void m051DrawData(DrawingTarget& target, const ScatterInputs& in, float xOffset = 0);
// The layers alone, for a cell that sets gSymbolRadius, the data area and the mapping itself (a
// matrix cell).
struct DataLayerOptions {
  float xOffset = 0;
  bool storePositions = false;   // gPlotPointXs/Ys for the click lookup (sized by the caller)
  bool soloShowsOthers = false;  // Solo with the Others entry selected draws the Others
};
void m051DrawDataLayers(DrawingTarget& target, const ScatterInputs& in, const DataLayerOptions& options);
// The brush layer alone (also the separation array's point drawer calls it).
void m051DrawBrush(DrawingTarget& target, const ScatterInputs& in);
