/*
 * Draws the frame, labels and points of the partition plots and fits their panels to the window. A
 * drawing first clears its target and lists the active subset's records, then chooses the axes and
 * collects the points, and only then writes labels, which include the point count. The steps hand
 * results on through shared globals such as gActiveRecordCount, gPlotPointCount and gSymbolRadius,
 * so their order matters.
 */
#include "partitions/ui/partition_plots.h"

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/drawing_interface.h"
#include "drawing/scatter_cell_inputs.h"
#include "partitions/partition_plot.h"
#include "partitions/partition_plot_frame.h"
#include "partitions/partition_state.h"
#include "partitions/ui/form200_current_partition.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/format.h"
#include "plots/cell/plot_drawing_steps.h"
#include "plots/cell/plot_frame_labels.h"
#include "plots/cell/scatter_inputs.h"
#include "plots/cell/scatter_display_settings.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/plot_window_parts.h"
#include "shell/ui/window_parts.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"

namespace {

void startPartitionDrawing() {
  gCancelRequested = 0;
  m001SetProcessingTitle(" Draw Scatter Plot");
}

}  // namespace

// The reversal flags are set together with the axes, before the callers build data arrays or draw
// scales for them.
PlotMeasures choosePartitionAxes() {
  const PlotMeasures measures = chooseBaseFixedPlotMeasures();
  gPlotXReversed = gCube.MeasureReversed.at(measures.x);
  gPlotYReversed = gCube.MeasureReversed.at(measures.y);
  return measures;
}

void drawPartitionPlotLabels(DrawingTarget& target, PlotMeasures measures) {
  const ScatterInputs in = scatterInputsFor(measures.x, measures.y);
  m008DrawCentredText(target, gPlotMargin, 0, vbFormat(gPlotPointCount, "#,###,###,##0") + " data points", 0);
  m008DrawTitles(target, in, 0);
  if (gCube.MeasureDataTypes.at(measures.y) == 1) m008PrintExactVerDateScale(target, in, 0);
  m009SetForeColor(target, 0);
  m008DrawScales(target, in, 0);
  // Set here so that the points, drawn after the labels, get the chosen size.
  gSymbolRadius = partitionSymbolRadius(scatterDisplaySettings().ScatterSymbolSize);
}

void m044InitForm200() {
  gCurrentProcName = "m044InitForm200";
  Form200* w = FormRegistry::findType<Form200>();
  if (!w) return;
  m001StyleButton7(*w->RefreshButton);
  m001StyleButton6(*w->HelpButton);
  clearMessageBar(*w->MessageBar);
  // The partitions are seen against the whole cube's ranges, whatever the scatter plots use.
  const ScaleModeInUse cubeScale(0);
  // The drawing runs inside this call while cubeScale is still alive; the scale mode it sets lasts
  // until the method returns.
  m001ShowProcessing(opInitForm200);
}

bool startPartitionPlot(DrawingTarget& target, Panel3D* messageBar) {
  target.Cls();
  m043DrawPlotFrame(target);
  int16_t subset = activeSubset();
  m013BuildRecordNoArrayDirect(subset);
  if (gActiveRecordCount != 0) return true;
  // Clears the count left by an earlier drawing, as the caller stops here and collects no points.
  gPlotPointCount = 0;
  if (messageBar) showWarning(*messageBar, " Subset is EMPTY: it contains no records.");
  return false;
}

void m044LockedInitForm200(DrawingTarget& target) {
  gCurrentProcName = "m044LockedInitForm200";
  startPartitionDrawing();
  Form200* w = FormRegistry::findType<Form200>();
  if (!startPartitionPlot(target, w ? w->MessageBar.get() : nullptr)) return;
  const WorkingPartition& partition = workingPartition();
  // Needs the record list that startPartitionPlot has just built, and must precede the points,
  // which are coloured by part.
  m044BuildActiveRecordParts(partition);
  const PlotMeasures measures = choosePartitionAxes();
  if (!m044BuildDataArrays(measures)) return;
  drawPartitionPlotLabels(target, measures);
  m044DrawData(target, partition.PartitionSelectedPart);
}

bool fitPartitionPlotPanel(const Form& window, int borderWidth, int borderHeight, Panel3D& basePanel,
                           Panel3D& messageBar, PictureBox& picture, PushButton& help) {
  gBasePanelWidth = float(window.Width() - borderWidth);
  gBasePanelHeight = float(window.Height() - borderHeight);
  // Nothing has moved yet, but the two panel globals already hold the rejected size; gPlotWidth
  // and gPlotHeight keep their last values.
  if (gBasePanelWidth < 240 || gBasePanelHeight < 240) return false;
  basePanel.Move(60, kPartitionPlotTop, int(gBasePanelWidth), int(gBasePanelHeight));
  messageBar.setWidth(int(gBasePanelWidth));
  // Leaves 60 twips on either side of the picture: a panel 3000 wide gives a plot of 2880.
  gPlotWidth = gBasePanelWidth - 120;
  gPlotHeight = gBasePanelHeight - 120;
  picture.Move(60, 60, int(gPlotWidth), int(gPlotHeight));
  // The panel starts at 60, so the button begins 375 twips before its right edge: at 2685 for a
  // width of 3000.
  help.setLeft(int(gBasePanelWidth + 60 - 375));
  DoEvents();
  return true;
}

void installPartitionPlots() {
  // Reads the plot size from the picture just before drawing, so the frame and scales match the
  // window as it is now.
  registerProcessingProcedure(opInitForm200, [] {
    Form200& w = form<Form200>();
    gPlotWidth = w.Pic1->ScaleWidth();
    gPlotHeight = w.Pic1->ScaleHeight();
    m044LockedInitForm200(*w.Pic1);
  });
}
