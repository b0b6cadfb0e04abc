/*
 * Holds the picture measures, point positions and jittered values as plain globals, which one
 * routine empties again.
 */
#include "drawing/scatter_cell_inputs.h"

float gPlotWidth = 0, gPlotHeight = 0;
float gPlotMargin = 90;
float gPlotFrameLeft = 0, gPlotFrameTop = 0, gPlotFrameRight = 0, gPlotFrameBottom = 0, gPlotFrameWidth = 0,
      gPlotFrameHeight = 0;
float gPlotTextHeight = 0;

VbArray<float> gJitteredXValues, gJitteredYValues;

float gSymbolRadius = 0;
float gArrayCellSymbolRadius = -1;
VbArray<float> gPlotPointXs, gPlotPointYs;
int32_t gPlottedPointCount = 0;

// The four arrays go together; the measures, radii and point count keep their values.
void releasePlotPointArrays() {
  gPlotPointXs.Erase();
  gPlotPointYs.Erase();
  gJitteredXValues.Erase();
  gJitteredYValues.Erase();
}
