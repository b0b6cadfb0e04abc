#include "plots/zspace/xy_plane_plot.h"

#include <utility>

#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/runtime/format.h"
#include "plots/scatter/scatter_plot_frame.h"
#include "plots/scatter/separation_legend.h"
#include "plots/zspace/z_intervals.h"
#include "plots/zspace/zspace_settings.h"
#include "plots/zspace/zspace_state.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"

namespace {
// What W114's picture shows: 0 no plot (never drawn, cleared, empty, cancelled), else the subset.
int16_t gXYPlaneDrawnSubset = 0;
int32_t gXYPlaneDrawnCount = 0;  // the record list's length when it was drawn

void forgetXYPlanePlot() {
  gXYPlaneDrawnSubset = 0;
  gPlotPointCount = 0;
  m008ForgetLegend();
  gDataAreaLeft = gDataAreaTop = gDataAreaRight = gDataAreaBottom = -1e30f;
  gDataAreaWidth = gDataAreaHeight = 0;
}
}  // namespace

std::string m024Form114StatusText() {
  // Over an empty subset the plane shows nothing, and in slice scope no slice is there to name:
  // the bar says why, as the Z-space windows beside it do.
  if (gActiveRecordCount == 0 || (gXYPlaneScope == 0 && !zSlicesHoldValues())) return zNoSliceText();
  if (gXYPlaneScope != 0) return " Entire Z Space";
  std::string text = " Slice " + vbFormat(double(currentZSliceInUse()), "##0") + "     ";
  if (gSliceTexts.inRange(currentZSliceInUse())) text += gSliceTexts(currentZSliceInUse());
  return text;
}

namespace {
bool drawXYPlane(DrawingTarget& target) {
  gCurrentProcName = "m024LockedInitForm114";
  const bool metafile = target.IsMetafile();
  const bool headerOnly = gHeaderOnlyRedraw == 1 && !metafile;
  if (!headerOnly) {
    gCancelRequested = 0;
    m001SetProcessingTitle(" Draw Scatter Plot");
    target.Cls();
  }
  if (!metafile && !headerOnly) {
    int16_t subset = activeSubset();
    m013BuildRecordNoArrayDirect(subset);
    gCurrentProcName = "m024LockedInitForm114";
    if (gActiveRecordCount == 0) {
      // The picture must not keep answering clicks for a plot it no longer shows.
      forgetXYPlanePlot();
      setPlotFont(target, 9);
      m009SetForeColor(target, 0);
      m009DrawText(target, 90, 90, " This subset has NO records", 0);
      return false;
    }
  }
  const PlotMeasures measures{zSpaceSettings().ZSpaceXMeasure, zSpaceSettings().ZSpaceYMeasure};
  gPlotXReversed = gCube.MeasureReversed.at(measures.x);
  gPlotYReversed = gCube.MeasureReversed.at(measures.y);
  if (!headerOnly) m018GetSeparationData(separationDimensionInUse());
  const ScatterInputs in = scatterPlotInputs(measures.x, measures.y);
  if (!headerOnly) {
    m013BuildDataArrays(1, plotDataInputsOf(in));
    gCurrentProcName = "m024LockedInitForm114";
    if (gCancelRequested == 1) {
      if (!metafile) gXYPlaneDrawnSubset = 0;
      return false;
    }
  }
  if (metafile) gHeaderOnlyRedraw = 0;
  m008DrawPlotFrame(target, in);
  if (!metafile && !headerOnly) {
    gXYPlaneDrawnSubset = gCancelRequested == 1 ? int16_t(0) : activeSubset();
    gXYPlaneDrawnCount = gActiveRecordCount;
  }
  return true;
}
}  // namespace

bool m024LockedInitForm114(DrawingTarget& target) {
  if (!target.IsMetafile()) return drawXYPlane(target);
  // A metafile draws the list the screen shows and leaves the screen's click state as it was.
  // Moved aside rather than copied: the metafile drawing builds its own plot arrays.
  ScatterClickState screen = takeScatterClickState();
  struct Restore {
    ScatterClickState& s;
    ~Restore() { restoreScatterClickState(std::move(s)); }
  } restore{screen};
  if (!m024Form114ExportRefusal().empty()) return false;
  return drawXYPlane(target);
}

std::string m024Form114ExportRefusal() {
  if (gActiveRecordCount == 0) return " This subset has NO records";
  if (gXYPlaneDrawnSubset == 0 || gXYPlaneDrawnSubset != activeSubset() ||
      gXYPlaneDrawnCount != gActiveRecordCount)
    return " The plot is out of date: press Refresh first";
  return {};
}

void m024ForgetForm114Plot() { forgetXYPlanePlot(); }
