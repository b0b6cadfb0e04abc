#pragma once
// Settings of neighbouring subsystems that the scatter cell reads, and what its data layers leave
// behind. The scatter plots own the display options (working copies of the cube header's
// fields); they are declared here until the scatter plots' own headers hold them.

#include <cstdint>

#include "platform/runtime/vb_array.h"

struct CubeHeaderRecord;

// Scatter plot display options: colour codes and symbol choices.
extern int16_t gScatterSymbolType;  // 0 solid circle, 1 open circle
extern int16_t gScatterSymbolSize;  // 0 small, 1 medium, 2 large, 3 pixel
extern int16_t gScatterDataColour, gScatterBorderColour;
extern int16_t gScatterBackColour, gScatterMarginColour, gScatterForeColour, gScatterEdgeColour;
extern int16_t gShowUnits;       // not 0: titles carry the measure's unit
extern int16_t gShowJitterMark;  // not 0: titles of jittered measures carry "((J))"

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

// The working copies from the cube header (a cube was read or a slide applied).
void loadScatterDisplayOptions(const CubeHeaderRecord& header);
