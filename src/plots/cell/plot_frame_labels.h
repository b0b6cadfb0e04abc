#pragma once
// The scatter cell's axis titles, scale labels and date labels for a plot laid out on a whole
// picture (gPlotFrame*, gDataArea*, gPlotTextHeight) instead of in a cell: the plot frame stands
// for the cell frame while they are drawn, and the data area the plot laid out stays as it is.
// Both axes are linear, ticked at the quarters of the data area. `xOffset` (twips) shifts
// everything to the right, for a plot drawn in the right part of a picture.

#include <cstdint>
#include <string>

class DrawingTarget;
struct ScatterInputs;

void m008DrawTitles(DrawingTarget& target, const ScatterInputs& in, float xOffset);
void m008DrawScales(DrawingTarget& target, const ScatterInputs& in, float xOffset);
void m008PrintExactVerDateScale(DrawingTarget& target, const ScatterInputs& in, float xOffset);
// `text` centred over the data area at `y`, in `colour`; the fore colour is black afterwards.
void m008DrawCentredText(DrawingTarget& target, float y, float xOffset, const std::string& text,
                         int32_t colour);
