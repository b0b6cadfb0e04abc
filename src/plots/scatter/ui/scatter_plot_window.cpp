/*
 * Holds the shared steps of windows with one scatter plot: making the selection box, fitting the
 * plot to a new window size and answering a press on a point. After a resize the point count is
 * zero and the legend forgotten, so clicks find nothing until the plot is drawn again.
 */
#include "plots/scatter/ui/scatter_plot_window.h"

#include <cstdint>

#include "drawing/scatter_cell_inputs.h"
#include "platform/forms/form.h"
#include "platform/picture/shape_controls.h"
#include "plots/scatter/separation_legend.h"
#include "plots/scatter/ui/form024_scatter_plot.h"
#include "plots/scatter/ui/form035_selected_record.h"
#include "shell/suppress_events.h"
#include "subsets/plot_data_arrays.h"

std::unique_ptr<ShapeControl> newSelectionBoxShape(QWidget* picture) {
  auto box = std::make_unique<ShapeControl>(picture);
  box->setShape(0);
  box->setBorderWidth(3);
  box->setDrawMode(6);  // inverts the plot beneath: visible on any colour, gone when hidden
  box->setVisible(false);
  return box;
}

void resizeScatterPlotWindow(const Form& window, const PlotPanelMargins& margins,
                             Panel3D& basePanel, PictureBox& picture, PushButton& help,
                             PushButton& refresh,
                             const std::function<void(const PlotPanelSize&)>& resized) {
  if (gSuppressEvents == 1) return;
  // A failure to hide the record window must not stop the resize, so it is swallowed.
  try {
    m008HideForm035();
  } catch (...) {
  }
  const PlotPanelSize panel = fitPlotPanel(window, margins, basePanel, picture, help);
  if (panel.Width == 0) return;
  // The plot is 120 twips smaller than the panel each way: a panel 3000 wide gives a plot 2880
  // wide.
  gPlotWidth = float(panel.Width - 120);
  gPlotHeight = float(panel.Height - 120);
  if (resized) resized(panel);
  gPlotPointCount = 0;
  m008ForgetLegend();
  clearPlotForRefresh(window, picture, refresh);
}

void showRecordOfPointAt(ShapeControl& marker, ShapeControl& innerMarker, float x, float y) {
  // The record stays 0 when no point lies at the press.
  int32_t record = 0;
  m008FindDataPoint(marker, innerMarker, x, y, record);
  if (record != 0) m008ShowSelectedRecord(record);
  else m008HideForm035();
}
