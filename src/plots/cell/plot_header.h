#pragma once
// The header block above a plot: which subset is shown and how many records it holds, which
// dimension separates the points, which subset is brushed (or, in the quantile separation array,
// which measure is shown), the Z slice in the Z-space views, and the scale mode.

#include <cstdint>
#include <string>

class DrawingTarget;

// layoutCode 1: inside the plot margin at (gPlotMargin, gPlotMargin), width gPlotWidth - 2 x gPlotMargin), on a
// picture or into a metafile. 2: at (90, 90) across targetWidth - 180. Any other: at (0, 0)
// across targetWidth (the window's separate header picture). targetWidth is the picture's width
// in twips; a metafile has none, so codes other than 1 with no width draw as code 1.
void m030DrawPlotHeader(DrawingTarget& target, int16_t layoutCode, int16_t dimension, float targetWidth = -1);

// The display label of a subset: its name (quoted when asked) and "(" prefix and ID ")", or
// without a name "Universal Subset" for ID 1, else the prefix and ID between double quotes.
void m030FormatSubsetLabel(int16_t subsetIndex, bool quoteFlag, std::string& text);
