#include "plots/scatter/brushing_plot.h"

#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/scatter_cell_inputs.h"
#include "plots/scatter/scatter_plot_frame.h"
#include "plots/scatter/separation_legend.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"

namespace {
int16_t brushingReversedOf(int16_t measure) {
  return gCube.MeasureReversed.inRange(measure) ? gCube.MeasureReversed(measure) : int16_t(0);
}

// The steps of operation 3 on the plot of the Brushing or the Separation SV.
void drawBaseFixedPlot(DrawingTarget& target) {
  gCancelRequested = 0;
  m001SetProcessingTitle(" Draw Scatter Plot");
  m001SetProcessingPanel(1, "");
  m001SetProcessingPanel(2, "");
  m001ProcessingDoEvents();
  if (!target.IsMetafile()) {
    int16_t subset = gCube.Header.ActiveSubset;
    m013BuildRecordNoArrayDirect(subset);
    if (gActiveRecordCount == 0) {
      gPlotPointCount = 0;
      m008ForgetLegend();
      gDataAreaLeft = gDataAreaTop = gDataAreaRight = gDataAreaBottom = -1e30f;
      gDataAreaWidth = gDataAreaHeight = 0;
      target.Cls();
      m009SetFontName(target, "Arial");
      m009SetFontSize(target, 9);
      m009SetFontBold(target, true);
      m009SetForeColor(target, 0);
      m009DrawText(target, 90, 90, " This subset has NO records", 0);
      return;
    }
  }
  if (gBaseVertical != 0) {
    gPlotXMeasure = gFixedMeasure;
    gPlotYMeasure = gBaseMeasure;
  } else {
    gPlotXMeasure = gBaseMeasure;
    gPlotYMeasure = gFixedMeasure;
  }
  gPlotXReversed = brushingReversedOf(gPlotXMeasure);
  gPlotYReversed = brushingReversedOf(gPlotYMeasure);
  m018GetSeparationData(gSeparationDimension);
  m013BuildDataArrays(0);
  if (gCancelRequested == 1) return;
  target.Cls();
  m008DrawPlotFrame(target);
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
