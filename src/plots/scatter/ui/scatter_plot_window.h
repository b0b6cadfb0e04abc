#pragma once
// What the sizable windows that show one scatter plot (W66, W90, W101) do alike: the inverting
// selection box over the plot, the resize that leaves the picture blank until Refresh, and (W24
// too) the press on a point.

#include <functional>
#include <memory>

#include "shell/ui/plot_window_parts.h"

// A hidden rectangle on `picture`, its line 3 pixels wide, that inverts the plot beneath: visible
// on any colour, gone when hidden.
std::unique_ptr<ShapeControl> newSelectionBoxShape(QWidget* picture);

// The resize of such a window (nothing while events are suppressed): the selected-record window
// goes, the base panel and picture fit the window and the plot takes the picture's size.
// `resized` then runs with the panel's size; last the picture is cleared for a Refresh, with no
// point or legend entry to answer a click until then. Nothing moves or runs when the window is
// too small for a plot.
void resizeScatterPlotWindow(const Form& window, const PlotPanelMargins& margins,
                             Panel3D& basePanel, PictureBox& picture, PushButton& help,
                             PushButton& refresh,
                             const std::function<void(const PlotPanelSize&)>& resized = {});

// A press at (`x`, `y`) twips on the plot: the point there gets the markers and its record is
// shown in the selected-record window; a press on no point hides that window.
void showRecordOfPointAt(ShapeControl& marker, ShapeControl& innerMarker, float x, float y);
