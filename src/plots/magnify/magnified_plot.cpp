#include "plots/magnify/magnified_plot.h"

#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "plots/cell/plot_drawing_steps.h"
#include "plots/magnify/magnify_box.h"
#include "plots/scatter/scatter_plot_frame.h"
#include "plots/scatter/separation_legend.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"

namespace {
// Nothing of an earlier plot may answer a click or map a box once the picture no longer shows it.
void forgetMagnifiedPlot() {
  gMagnifiedPlot.Shown = false;
  gPlotPointCount = 0;
  m008ForgetLegend();
}
}  // namespace

bool m019LockedInitForm101(DrawingTarget& target) {
  gCurrentProcName = "m019LockedInitForm101";
  startPlotDrawing(" Draw Scatter Plot");
  int16_t subset = activeSubset();
  m013BuildRecordNoArrayDirect(subset);
  if (gActiveRecordCount == 0) {
    // The last plot must not stand under the header of a subset that has no records.
    forgetMagnifiedPlot();
    target.Cls();
    drawNoRecordsNotice(target, 90, 90);
    return false;
  }
  const PlotMeasures measures = chooseBaseFixedPlotMeasures();
  gPlotXReversed = plotMeasureReversed(measures.x);
  gPlotYReversed = plotMeasureReversed(measures.y);
  m018GetSeparationData(separationDimensionInUse());
  const ScatterInputs in = scatterPlotInputs(measures.x, measures.y);
  m013BuildDataArrays(0, plotDataInputsOf(in));
  if (gCancelRequested == 1) {
    // The picture keeps an older plot, whose ranges the new arrays no longer describe.
    forgetMagnifiedPlot();
    return false;
  }
  target.Cls();
  m008DrawPlotFrame(target, in);
  MagnifiedPlot& p = gMagnifiedPlot;
  p.Shown = true;
  p.BaseMeasure = measureChoices().BaseMeasure;
  p.FixedMeasure = measureChoices().FixedMeasure;
  p.BaseVertical = measureChoices().BaseVertical != 0 ? 1 : 0;
  p.XMeasure = measures.x;
  p.YMeasure = measures.y;
  p.Area = {gDataAreaLeft, gDataAreaTop, gDataAreaRight, gDataAreaBottom, gDataAreaWidth, gDataAreaHeight};
  p.Axes = {gPlotXMin, gPlotXMax, gPlotYMin, gPlotYMax, gPlotXReversed, gPlotYReversed};
  p.Pixel = gTwipsPerPixel;
  return true;
}
