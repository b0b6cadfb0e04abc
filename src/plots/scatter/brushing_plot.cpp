/*
 * Draws the scatter plot of the base and fixed measures for two windows, whose entry points differ
 * only in the procedure name they record. One shared routine builds the record list, chooses the
 * measures, fetches the separation data, fills the point arrays and then draws the frame from the
 * same inputs.
 */
#include "plots/scatter/brushing_plot.h"

#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/scatter_cell_inputs.h"
#include "plots/cell/plot_drawing_steps.h"
#include "plots/scatter/scatter_plot_frame.h"
#include "plots/scatter/separation_legend.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"

namespace {
// The steps of operation 3 on the plot of the Brushing or the Separation SV.
void drawBaseFixedPlot(DrawingTarget& target) {
  startPlotDrawing(" Draw Scatter Plot");
  // A metafile skips this block and so draws from the record list as it already stands.
  if (!target.IsMetafile()) {
    int16_t subset = activeSubset();
    m013BuildRecordNoArrayDirect(subset);
    if (gActiveRecordCount == 0) {
      gPlotPointCount = 0;
      m008ForgetLegend();
      // Corners at -1e30 and a zero extent put the data area far from any real picture coordinate.
      gDataAreaLeft = gDataAreaTop = gDataAreaRight = gDataAreaBottom = -1e30f;
      gDataAreaWidth = gDataAreaHeight = 0;
      target.Cls();
      drawNoRecordsNotice(target, 90, 90);
      return;
    }
  }
  const PlotMeasures measures = chooseBaseFixedPlotMeasures();
  gPlotXReversed = plotMeasureReversed(measures.x);
  gPlotYReversed = plotMeasureReversed(measures.y);
  m018GetSeparationData(separationDimensionInUse());
  const ScatterInputs in = scatterPlotInputs(measures.x, measures.y);
  m013BuildDataArrays(0, plotDataInputsOf(in));
  // Tested before Cls, so a cancelled build leaves the previous picture standing.
  if (gCancelRequested == 1) return;
  target.Cls();
  m008DrawPlotFrame(target, in);
}
}  // namespace

void m018LockedInitForm090(DrawingTarget& target) {
  gCurrentProcName = "m018LockedInitForm090";
  drawBaseFixedPlot(target);
}

void m018LockedInitForm066(DrawingTarget& target) {
  gCurrentProcName = "m018LockedInitForm066";
  drawBaseFixedPlot(target);
}
