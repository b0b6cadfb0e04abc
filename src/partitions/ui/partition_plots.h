#pragma once
// The drawings of the two partition plots: W200's points coloured by the dimension partition
// (operation 58) and W109's points coloured by the divider diagram's parts (operation 1). Both
// draw in the partition plot frame with the scatter cell's titles and scales.

class DrawingTarget;

// The redraw of W200: operation 58 under the Processing window, drawn with the cube's scale mode.
void m044InitForm200();
// Operation 58 on W200's picture (or any target, in tests).
void m044LockedInitForm200(DrawingTarget& target);

// What both drawings share after their frame and record list: the base measure across and the
// fixed one up (the other way round when the base is vertical), and then, once the points are
// collected, the count line, the axis titles, a vertical date measure's labels, the scales and
// the symbol radius of the chosen size.
void choosePartitionAxes();
void drawPartitionPlotLabels(DrawingTarget& target);

// The partition plots' Processing operations (called at start-up).
void installPartitionPlots();
