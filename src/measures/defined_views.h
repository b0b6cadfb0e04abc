#pragma once
// The quantile plots of the Functions SV: W107 the selected measure over every record of the
// cube, W108 the pending defined measure. Both draw inside a frame of fixed size, whatever the
// window, with the quantile plot of the univariate plots inside it.

class DrawingTarget;

// The value list of the pending measure: its valid values over all records, sorted.
void m023BuildQuantileData();
// The fixed frame: picture 4980 x 4680 twips, data area (465, 465) to (4185, 4215).
void m023DrawForm107Frame(DrawingTarget& target);
// Operations 32 and 30 onto `target`, already cleared. False when there is nothing to plot
// (fewer than two values, or all equal): the caller clears the picture again.
bool m023DrawSelectedMeasurePlot(DrawingTarget& target);
bool m023DrawDefinedMeasurePlot(DrawingTarget& target);
