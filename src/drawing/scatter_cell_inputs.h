#pragma once
// The picture a scatter cell is drawn on, and what its data layers leave behind. The display
// options are the cube header's scatter display block (plots/cell/scatter_display_settings.h).

#include <cstdint>

#include "platform/runtime/vb_array.h"

// The picture being drawn (the plot window's picture, or the metafile during an export).
extern float gPlotWidth, gPlotHeight;  // twips
extern float gPlotMargin;              // twips between the picture edge and the plot frame
// The grey frame of a whole-picture plot (the sunflower and partition plots) and the height of
// the text it is laid out with, twips.
extern float gPlotFrameLeft, gPlotFrameTop, gPlotFrameRight, gPlotFrameBottom, gPlotFrameWidth, gPlotFrameHeight;
extern float gPlotTextHeight;

// Jittered values by point number (written by the scatter plots' jitter routine).
extern VbArray<float> gJitteredXValues, gJitteredYValues;

// What the data layers leave for the click lookup of the plot windows.
extern float gSymbolRadius;                        // twips, 0 = one pixel
// The radius an array cell's size chose (twips, 0 = one pixel); -1 = the symbol-size option's.
extern float gArrayCellSymbolRadius;
extern VbArray<float> gPlotPointXs, gPlotPointYs;  // 1..gPlotPointCount, 0 = not drawn
extern int32_t gPlottedPointCount;                 // Solo: points of the selected slot drawn

// Hands back the point positions and jittered values (arrays of the plot's size): for the SV
// left, whose windows no longer answer clicks and whose next drawing builds them anew.
void releasePlotPointArrays();
