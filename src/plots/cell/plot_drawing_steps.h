#pragma once
// Steps that the drawings of the scatter and sunflower plots take alike: the Processing window's
// start, the plane of the base and fixed measure, the font of their texts, and the notice that
// stands in place of a plot of a subset without records.

#include <cstdint>
#include <string>

#include "subsets/plot_data_arrays.h"

class DrawingTarget;

// A drawing starts: no Esc is pending, the Processing window shows `title` with both panels
// empty, and the event loop runs once so that they paint.
void startPlotDrawing(const std::string& title);

// The base measure on the horizontal axis and the fixed one on the vertical, or the other way
// round when the base is vertical: the plot measures, for the data-array build and the drawing's
// inputs.
PlotMeasures chooseBaseFixedPlotMeasures();

// The reversal flag of `measure`'s axis (1 = reversed), or 0 for a measure the cube does not
// list.
int16_t plotMeasureReversed(int16_t measure);

// Says on a cleared picture, in bold 9-point Arial in black at (`left`, `top`) twips, that the
// subset has no records.
void drawNoRecordsNotice(DrawingTarget& target, float left, float top);
