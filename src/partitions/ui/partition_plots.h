#pragma once
// The drawings of the two partition plots: W200's points coloured by the dimension partition
// (operation 58) and W109's points coloured by the divider diagram's parts (operation 1). Both
// draw in the partition plot frame with the scatter cell's titles and scales.

#include "subsets/plot_data_arrays.h"

class DrawingTarget;
class Form;
class Panel3D;
class PictureBox;
class PushButton;

// Twips from the top of W109 and W200 to their base panel: the buttons and the message bar lie
// above the plot.
constexpr int kPartitionPlotTop = 810;

// Fits the base panel, the message bar and the picture of W109 or W200 to the window's new size,
// the panel never getting the window's `borderWidth` across or `borderHeight` down, and keeps the
// help button at the right edge. The plot sizes follow; false, with nothing moved, when the
// panel would be too small to hold a plot.
bool fitPartitionPlotPanel(const Form& window, int borderWidth, int borderHeight, Panel3D& basePanel,
                           Panel3D& messageBar, PictureBox& picture, PushButton& help);

// The redraw of W200: operation 58 under the Processing window, drawn with the cube's scale mode.
void m044InitForm200();
// Operation 58 on W200's picture (or any target, in tests).
void m044LockedInitForm200(DrawingTarget& target);

// What both drawings share after their frame and record list: the base measure across and the
// fixed one up (the other way round when the base is vertical), and then, once the points are
// collected, the count line, the axis titles, a vertical date measure's labels, the scales and
// the symbol radius of the chosen size.
PlotMeasures choosePartitionAxes();
void drawPartitionPlotLabels(DrawingTarget& target, PlotMeasures measures);
// What both drawings begin with: the target cleared, the plot frame drawn and the records of the
// active subset listed. False when the subset is empty: no point is plotted and `messageBar` (the
// window's, when it is open) says so.
bool startPartitionPlot(DrawingTarget& target, Panel3D* messageBar);

// The partition plots' Processing operations (called at start-up).
void installPartitionPlots();
