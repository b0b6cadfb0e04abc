/*
 * Composes a scatter plot of two measures on a target and keeps the state that clicks and exports
 * depend on. m008LockedInitForm024 is the way in: drawPlot builds the record list for the screen,
 * loads the separation data, builds the point arrays and leaves the layout of header, cell and
 * legend to m008DrawPlotFrame. The steps hand their results on through globals, so their order
 * matters. For a metafile the screen's click state is moved aside first and put back afterwards,
 * and the drawn subset and record count stay those of the screen.
 */
#include "plots/scatter/scatter_plot_frame.h"

#include <utility>

#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/scatter_cell_inputs.h"
#include "plots/cell/plot_drawing_steps.h"
#include "plots/cell/plot_header.h"
#include "plots/cell/scatter_cell.h"
#include "plots/scatter/separation_legend.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/plot_view.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "drawing/header_places.h"

float gPlotHeaderHeight = 450;
float gPlotHeaderGap = 120;
int16_t gHeaderOnlyRedraw = 0;
std::function<void(int16_t)> gOutsideHeaderProcedure;
int16_t gSingleScatterDrawnSubset = 0;

namespace {
int32_t gDrawnRecordCount = 0;  // the record list's length when W24 was drawn
}  // namespace

ScatterInputs scatterPlotInputs(int16_t xMeasure, int16_t yMeasure) {
  ScatterInputs in = scatterInputsFor(xMeasure, yMeasure);
  if (separationInUse().ValueCount == 0) in.showSoloOption = 1;
  return in;
}

void m008DrawPlotFrame(DrawingTarget& t, const ScatterInputs& in) {
  gCurrentProcName = "m008DrawPlotFrame";
  setPlotFont(t, 8);
  if (t.IsMetafile()) {
    m009SetFillColor(t, 0xFFFFFF);
    m009DrawSolidBox(t, 0, 0, gPlotWidth, gPlotHeight, 0xC0C0C0);
  }
  bool inside = true;
  if (gPlotView == PlotView::ZSpaceExploration || gPlotView == PlotView::ZSpaceSliceArray) {
    // The Z-space header has a third row, the Z measure and the current slice's bounds.
    inside = (gPlotView == PlotView::ZSpaceExploration ? headerInside(HeaderPlace::ZSpace)
                                                       : headerInside(HeaderPlace::ZSliceArray)) != 0;
    gPlotHeaderHeight = inside ? 675.0f : 0.0f;
  } else if (gPlotView == PlotView::SingleScatterPlot) {
    inside = headerInside(HeaderPlace::SingleScatter) != 0;
    gPlotHeaderHeight = inside ? 450.0f : 0.0f;
  } else {
    // The remaining views have no placement choice here: inside stays true and the header takes
    // its two-row height.
    gPlotHeaderHeight = 450;
  }
  gPlotHeaderGap = inside ? 120.0f : 0.0f;
  gPlotMargin = 90;

  setPlotFont(t, 9);
  if (inside) m030DrawPlotHeader(t, 1, separationDimensionInUse());
  else if (gOutsideHeaderProcedure) gOutsideHeaderProcedure(separationDimensionInUse());

  m018GetSeparationData(separationDimensionInUse());
  // The legend is built before the cell is drawn because its height decides where the cell must
  // end.
  m008BuildLegend(t, separationDimensionInUse(), 0);
  const float legendRoom = gLegendHeight == 0 ? 0.0f : gLegendHeight + gPlotMargin;
  if (gHeaderOnlyRedraw == 1) {
    // The request holds for one composition. Clearing it here lets the next one draw the cell
    // again; the header is drawn and the legend measured by now, but neither cell nor legend gets
    // drawn.
    gHeaderOnlyRedraw = 0;
    return;
  }
  const float left = gPlotMargin;
  const float top = gPlotMargin + gPlotHeaderHeight + gPlotHeaderGap;
  const float right = gPlotWidth - gPlotMargin;
  // With a height of 6000, a margin of 90 and a legend of 300, legendRoom is 390 and bottom is
  // 5520: 90 of gap, 300 of legend and 90 of margin remain below. With the header inside at 450,
  // top is 90 + 450 + 120 = 660.
  const float bottom = gPlotHeight - gPlotMargin - legendRoom;
  drawScatterCell(t, in, left, top, right - left, bottom - top);
  if (gLegendHeight != 0) {
    setPlotFont(t, 8);
    m008DrawLegend(t, gCellFrameBottom + gPlotMargin);
  }
}

ScatterClickState captureScatterClickState() {
  // The values are matched to the struct's members by position. A member added or moved there must
  // be added or moved here too, since two swapped floats would still compile.
  ScatterClickState s{gCellFrameLeft, gCellFrameTop, gCellFrameWidth, gCellFrameHeight,
                      gDataAreaLeft,  gDataAreaTop,  gDataAreaRight,  gDataAreaBottom,
                      gDataAreaWidth, gDataAreaHeight, gSymbolRadius, gPlotWidth,
                      gPlotHeight,    gPlotMargin,   gPlotPointCount, gPlotPointXs,
                      gPlotPointYs,   gPlotRecordNumbers, gLegendEntryCount, gLegendHeight,
                      gLegendRowHeight, gLegendEntryLefts, gLegendEntryTops, gLegendEntryWidths};
  return s;
}

void restoreScatterClickState(const ScatterClickState& s) {
  setCellFrame(s.CellLeft, s.CellTop, s.CellWidth, s.CellHeight);
  gDataAreaLeft = s.DataLeft;
  gDataAreaTop = s.DataTop;
  gDataAreaRight = s.DataRight;
  gDataAreaBottom = s.DataBottom;
  gDataAreaWidth = s.DataWidth;
  gDataAreaHeight = s.DataHeight;
  gSymbolRadius = s.SymbolRadius;
  gPlotWidth = s.PlotWidth;
  gPlotHeight = s.PlotHeight;
  gPlotMargin = s.PlotMargin;
  gPlotPointCount = s.PointCount;
  gPlotPointXs = s.PointXs;
  gPlotPointYs = s.PointYs;
  gPlotRecordNumbers = s.RecordNumbers;
  gLegendEntryCount = s.LegendCount;
  gLegendHeight = s.LegendHeight;
  gLegendRowHeight = s.LegendRowHeight;
  gLegendEntryLefts = s.LegendLefts;
  gLegendEntryTops = s.LegendTops;
  gLegendEntryWidths = s.LegendWidths;
}

ScatterClickState takeScatterClickState() {
  // The arrays leave the globals before the capture, which copies whatever it finds and so copies
  // empty arrays. gPlotPointCount keeps its value meanwhile, so readers must check the array
  // bounds as well as the count.
  VbArray<float> xs = std::exchange(gPlotPointXs, {});
  VbArray<float> ys = std::exchange(gPlotPointYs, {});
  VbArray<int32_t> records = std::exchange(gPlotRecordNumbers, {});
  ScatterClickState s = captureScatterClickState();
  s.PointXs = std::move(xs);
  s.PointYs = std::move(ys);
  s.RecordNumbers = std::move(records);
  return s;
}

void restoreScatterClickState(ScatterClickState&& s) {
  VbArray<float> xs = std::exchange(s.PointXs, {});
  VbArray<float> ys = std::exchange(s.PointYs, {});
  VbArray<int32_t> records = std::exchange(s.RecordNumbers, {});
  // The cast picks the copying overload for the plain values. The point arrays in s are empty by
  // then, and the real ones follow by move; afterwards s holds no points and cannot be restored a
  // second time.
  restoreScatterClickState(static_cast<const ScatterClickState&>(s));
  gPlotPointXs = std::move(xs);
  gPlotPointYs = std::move(ys);
  gPlotRecordNumbers = std::move(records);
}

namespace {
// Nothing of an earlier plot may answer a click once the picture no longer shows it.
void forgetDrawnPlot() {
  gSingleScatterDrawnSubset = 0;
  gPlotPointCount = 0;
  m008ForgetLegend();
  // Four equal edges far off the picture and a size of zero leave no data area for a click to fall
  // in.
  gDataAreaLeft = gDataAreaTop = gDataAreaRight = gDataAreaBottom = -1e30f;
  gDataAreaWidth = gDataAreaHeight = 0;
}

// Returns false for an empty subset or a cancelled build, true once the frame was composed. The
// target is cleared after the arrays are complete, so a cancelled build returns before that step.
bool drawPlot(DrawingTarget& target, bool metafile) {
  startPlotDrawing(" Draw Scatter Plot");
  if (!metafile) {
    int16_t subset = activeSubset();
    m013BuildRecordNoArrayDirect(subset);
    if (gActiveRecordCount == 0) {
      // An empty subset must not leave the last plot standing under the new header.
      forgetDrawnPlot();
      target.Cls();
      drawNoRecordsNotice(target, gPlotMargin, gPlotMargin);
      return false;
    }
  }
  // The measure choice (W21, W22, and the base's orientation) names the two measures: the plot
  // data arrays are built for them, and the cell draws them from its inputs.
  const PlotMeasures measures = chooseBaseFixedPlotMeasures();
  gPlotXReversed = gCube.MeasureReversed.at(measures.x);
  // The points take their separation slots from the working copy: load it before the arrays.
  m018GetSeparationData(separationDimensionInUse());
  gPlotYReversed = gCube.MeasureReversed.at(measures.y);
  const ScatterInputs in = scatterPlotInputs(measures.x, measures.y);
  m013BuildDataArrays(0, plotDataInputsOf(in));
  if (gCancelRequested == 1) {
    // The point arrays may be half built here, so the screen counts as showing no plot and an
    // export is refused until a drawing succeeds. A metafile leaves the mark alone, as it
    // describes the screen.
    if (!metafile) gSingleScatterDrawnSubset = 0;
    return false;
  }
  target.Cls();
  m008DrawPlotFrame(target, in);
  if (!metafile) {
    // A cancel can also arrive while the cell is being drawn. The picture is then incomplete and
    // is recorded as no plot, although the function still returns true.
    gSingleScatterDrawnSubset = gCancelRequested == 1 ? int16_t(0) : activeSubset();
    gDrawnRecordCount = gActiveRecordCount;
  }
  return true;
}
}  // namespace

bool m008LockedInitForm024(DrawingTarget& target) {
  gCurrentProcName = "m008LockedInitForm024";
  if (!target.IsMetafile()) return drawPlot(target, false);
  // Moved aside rather than copied: the metafile drawing builds its own points.
  ScatterClickState screen = takeScatterClickState();
  // The destructor puts the screen's state back on each way out, early returns included. It refers
  // to screen, which therefore has to be declared before it.
  struct Restore {
    ScatterClickState& s;
    ~Restore() { restoreScatterClickState(std::move(s)); }
  } restore{screen};
  if (gActiveRecordCount == 0) return false;
  return drawPlot(target, true);
}

std::string m008Form024ExportRefusal() {
  if (gActiveRecordCount == 0) return " This subset has NO records";
  // If subset 2 was drawn with 500 records, choosing subset 3 or a list that now holds 480 records
  // makes the plot out of date.
  if (gSingleScatterDrawnSubset == 0 || gSingleScatterDrawnSubset != activeSubset() ||
      gDrawnRecordCount != gActiveRecordCount)
    return " The plot is out of date: press Refresh first";
  return {};
}
