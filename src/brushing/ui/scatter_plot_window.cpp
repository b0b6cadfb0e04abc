/*
 * Holds what single-plot windows share. Loading records the panel margins and size limits; a
 * resize refits the panel and picture from those margins, puts the plot size into globals and
 * blanks the picture. A press runs through m008FindDataPoint, which looks in the point arrays of
 * the last drawing, and on to the selected-record window.
 */
#include "brushing/ui/scatter_plot_window.h"

#include "cube/ui/form035_selected_record.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/scatter/point_lookup.h"
#include "plots/scatter/separation_legend.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "subsets/plot_data_arrays.h"

ScatterPlotWindow::ScatterPlotWindow(int windowNumber, int panelTop, int minWidth, int minHeight)
    : Form(windowNumber, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                                   .MinButton = false, .MaxButton = false}),
      m_panelTop(panelTop),
      m_minWidth(minWidth),
      m_minHeight(minHeight) {}

ScatterPlotWindow::~ScatterPlotWindow() = default;

void ScatterPlotWindow::newPlotParts(QWidget* container, int32_t markerColour) {
  newPlotPicture(container, m_panelTop, 6840, 6840, BasePanel, Pic1);
  Marker = newPointMarker(Pic1->widget(), markerColour, 5);
  InnerMarker = newPointMarker(Pic1->widget(), 0x00FFFF, 3);
}

void ScatterPlotWindow::Form_Load() {
  m_panelMargins = plotPanelMargins(*this, m_panelTop);
  setSizeLimits(m_minWidth, m_minHeight);
}

void ScatterPlotWindow::Form_Resize() {
  if (gSuppressEvents == 1) return;
  try {
    // An exception while hiding the record window is swallowed, so that the resize still goes on
    // to fit the panel.
    m008HideForm035();
  } catch (...) {
  }
  const PlotPanelSize panel = fitPlotPanel(*this, m_panelMargins, *BasePanel, *Pic1, *HelpButton);
  if (panel.Width == 0) return;
  // The plot is 120 twips smaller than the panel each way: a panel 6960 wide gives a plot width of
  // 6840.
  gPlotWidth = float(panel.Width - 120);
  gPlotHeight = float(panel.Height - 120);
  plotResized(panel);
  gPlotPointCount = 0;
  m008ForgetLegend();
  clearPlotForRefresh(*this, *Pic1, *RefreshButton);
}

void ScatterPlotWindow::plotResized(const PlotPanelSize&) {}

std::unique_ptr<ShapeControl> newSelectionBoxShape(QWidget* picture) {
  auto box = std::make_unique<ShapeControl>(picture);
  box->setShape(0);
  box->setBorderWidth(3);
  box->setDrawMode(6);  // inverts the plot beneath: visible on any colour, gone when hidden
  box->setVisible(false);
  return box;
}

void m008FindDataPoint(ShapeControl& marker, ShapeControl& innerMarker, float x, float y,
                       int32_t& record) {
  gCurrentProcName = "m008FindDataPoint";
  // Cleared first, so that a miss returns 0; the markers then stay as they were.
  record = 0;
  const int32_t i = m008FindPointIndex(x, y);
  if (i == 0) return;
  record = gPlotRecordNumbers(i);
  for (ShapeControl* m : {&marker, &innerMarker}) {
    // A box of 300 twips centred on the point: a point at (1000, 2000) gets its box from (850,
    // 1850) to (1150, 2150).
    m->Move(int(gPlotPointXs(i) - 150), int(gPlotPointYs(i) - 150), 300, 300);
    m->setVisible(true);
  }
}

void showRecordOfPointAt(ShapeControl& marker, ShapeControl& innerMarker, float x, float y) {
  int32_t record = 0;
  m008FindDataPoint(marker, innerMarker, x, y, record);
  if (record != 0) m008ShowSelectedRecord(record);
  else m008HideForm035();
}
