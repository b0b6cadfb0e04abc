#include "plots/scatter/double_scatter_plot.h"

#include <algorithm>
#include <cmath>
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
#include "plots/scatter/double_plot_state.h"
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
#include "drawing/header_places.h"

PlotHitList gLeftPlotHits;
PlotHitList gRightPlotHits;
float gDoublePlotHalfWidth = 0;
float gRightPlotOffset = 0;
float gDoublePlotLegendRoom = 0;
std::function<void(int16_t)> gForm025OutsideHeaderProcedure;
int16_t gDoubleScatterDrawnSubset = 0;

namespace {
int32_t gDoubleDrawnRecordCount = 0;  // the record list's length when W25 was drawn

bool doubleHeaderInside() { return headerInside(HeaderPlace::DoubleScatter) != 0; }

// Copies the points the plot just drew; the arrays grow only when a drawing has more points.
void fillHitList(PlotHitList& hits) {
  const int32_t n = gPlotPointCount;
  if (n > 0 && (!hits.PointX.inRange(n) || !hits.PointY.inRange(n) || !hits.RecordNumbers.inRange(n))) {
    hits.PointX.ReDimForOverwrite(1, n);
    hits.PointY.ReDimForOverwrite(1, n);
    hits.RecordNumbers.ReDimForOverwrite(1, n);
  }
  if (n > 0 && (!gPlotPointXs.inRange(n) || !gPlotPointYs.inRange(n) || !gPlotRecordNumbers.inRange(n))) {
    hits.Count = 0;
    return;
  }
  // Arrays that grew are fresh memory, which the system clears page by page as the copy first
  // touches it: for millions of points a tenth of a second and more. The copy goes in slices
  // with a run of the event loop between them; a click meanwhile finds no points (Count is 0).
  constexpr int32_t kSlice = 1 << 20;
  for (int32_t from = 1; from <= n; from += kSlice) {
    if (from > 1) m001ProcessingDoEvents();
    const int32_t to = std::min(n, from + (kSlice - 1));
    for (int32_t i = from; i <= to; ++i) {
      hits.PointX(i) = gPlotPointXs(i);
      hits.PointY(i) = gPlotPointYs(i);
      hits.RecordNumbers(i) = gPlotRecordNumbers(i);
    }
  }
  hits.Count = n;
}

// The right plot is drawn last: nothing builds on its arrays afterwards, so its hit list takes
// them over instead of holding a copy of millions of points beside them. The plot arrays are left
// without points.
void takeHitList(PlotHitList& hits) {
  const int32_t n = gPlotPointCount;
  if (n > 0 && (!gPlotPointXs.inRange(n) || !gPlotPointYs.inRange(n) || !gPlotRecordNumbers.inRange(n))) {
    hits.Count = 0;
    return;
  }
  hits.PointX = std::exchange(gPlotPointXs, {});
  hits.PointY = std::exchange(gPlotPointYs, {});
  hits.RecordNumbers = std::exchange(gPlotRecordNumbers, {});
  gPlotPointCount = 0;
  hits.Count = n;
}

void drawOnePlot(DrawingTarget& t, bool right) {
  PlotHitList& hits = right ? gRightPlotHits : gLeftPlotHits;
  hits.Count = 0;
  const PlotMeasures measures = m010SetDoublePlotMeasures(right);
  gPlotXReversed = gCube.MeasureReversed.at(measures.x);
  gPlotYReversed = gCube.MeasureReversed.at(measures.y);
  const ScatterInputs in = scatterPlotInputs(measures.x, measures.y);
  m013BuildDataArrays(0, plotDataInputsOf(in));
  // A cancelled build leaves this half empty; the request stays, so a right plot after a
  // cancelled left one stops in its build as well.
  if (gCancelRequested == 1) return;
  const DoublePlotFrame f =
      m010DoublePlotFrameOf(right, {gDoublePlotHalfWidth, gRightPlotOffset}, gPlotHeight, gPlotHeaderHeight,
                            gPlotHeaderGap, gDoublePlotLegendRoom);
  drawScatterCell(t, in, f.left, f.top, f.right - f.left,
                  f.bottom - f.top);
  setPlotFont(t, 8);
  // Only the screen's picture answers clicks; a metafile drawing's points would be thrown away.
  if (t.IsMetafile()) return;
  if (right) takeHitList(hits);
  else fillHitList(hits);
}

// Everything a click on the screen picture relies on, kept across a drawing into a metafile.
struct DoubleClickState {
  ScatterClickState cell;
  PlotHitList left, right;
  float halfWidth, rightOffset, legendRoom, headerHeight, headerGap;
};

void drawDoublePlot(DrawingTarget& t, bool metafile) {
  gCancelRequested = 0;
  t.Cls();
  setPlotFont(t, 8);
  if (metafile) {
    m009SetFillColor(t, 0xFFFFFF);
    m009DrawSolidBox(t, 0, 0, gPlotWidth, gPlotHeight, 0xC0C0C0);
  } else {
    // The right half's points go back to the plot arrays, whose builds reuse their memory.
    gRightPlotHits.Count = 0;
    gPlotPointXs = std::exchange(gRightPlotHits.PointX, {});
    gPlotPointYs = std::exchange(gRightPlotHits.PointY, {});
    gPlotRecordNumbers = std::exchange(gRightPlotHits.RecordNumbers, {});
    int16_t subset = activeSubset();
    m013BuildRecordNoArrayDirect(subset);
    if (gActiveRecordCount == 0) {
      m010ForgetDoublePlot();
      drawNoRecordsNotice(t, 90, 90);
      return;
    }
  }
  const bool inside = doubleHeaderInside();
  gPlotHeaderHeight = inside ? 450.0f : 0.0f;
  gPlotHeaderGap = inside ? 120.0f : 0.0f;
  gPlotMargin = 90;
  m018GetSeparationData(separationDimensionInUse());
  m008BuildLegend(t, separationDimensionInUse(), 0);
  gDoublePlotLegendRoom = gLegendHeight != 0 ? gLegendHeight + 90 : 0.0f;
  const DoublePlotHalves halves = m010DoublePlotHalves(gPlotWidth, gTwipsPerPixel);
  gDoublePlotHalfWidth = halves.halfWidth;
  gRightPlotOffset = halves.rightOffset;

  m010DrawForm025Header(t);
  m010DrawLeftPlot(t);
  m010DrawRightPlot(t);
  if (gLegendHeight != 0) {
    // The legend's top follows the frames, and a legend click finds it from the cell frame,
    // whether or not a cancelled plot drew its frame.
    const DoublePlotFrame f = m010DoublePlotFrameOf(true, halves, gPlotHeight, gPlotHeaderHeight,
                                                    gPlotHeaderGap, gDoublePlotLegendRoom);
    setCellFrame(f.left, f.top, f.right - f.left, f.bottom - f.top);
    setPlotFont(t, 8);
    m008DrawLegend(t, f.bottom + 90);
  }
  if (!metafile) {
    gDoubleScatterDrawnSubset = gCancelRequested == 1 ? int16_t(0) : activeSubset();
    gDoubleDrawnRecordCount = gActiveRecordCount;
  }
}
}  // namespace

DoublePlotHalves m010DoublePlotHalves(float plotWidth, float t) {
  if (t <= 0) t = 15;
  const float half = t * std::floor((plotWidth / 2 + 30) / t);
  return {half, plotWidth - half - t};
}

DoublePlotFrame m010DoublePlotFrameOf(bool rightPlot, const DoublePlotHalves& h, float plotHeight,
                                      float headerHeight, float headerGap, float legendRoom) {
  constexpr float m = 90;
  const float x0 = rightPlot ? h.rightOffset : 0.0f;
  return {x0 + m, m + headerHeight + headerGap, x0 + h.halfWidth - m, plotHeight - m - legendRoom};
}

PlotMeasures m010SetDoublePlotMeasures(bool right) {
  int16_t first = 0, second = 0;
  if (freeMode() == 0) {
    first = measureChoices().BaseMeasure;
    second = right ? measureChoices().RunningMeasure : measureChoices().FixedMeasure;
  } else {
    const MeasurePair pair = freePair(DoublePlot::Scatter, right ? 2 : 1);
    first = pair.first;
    second = pair.second;
  }
  return measureChoices().BaseVertical == 0 ? PlotMeasures{first, second} : PlotMeasures{second, first};
}

void m010DrawForm025Header(DrawingTarget& t) {
  gCurrentProcName = "m010DrawForm025Header";
  setPlotFont(t, 9);
  // With the header outside, the metafile carries no header block: the strip shows it.
  if (doubleHeaderInside()) m030DrawPlotHeader(t, 1, separationDimensionInUse());
  else if (gForm025OutsideHeaderProcedure) gForm025OutsideHeaderProcedure(separationDimensionInUse());
  setPlotFont(t, 8);
}

void m010DrawLeftPlot(DrawingTarget& t) {
  gCurrentProcName = "m010DrawLeftPlot";
  drawOnePlot(t, false);
}

void m010DrawRightPlot(DrawingTarget& t) {
  gCurrentProcName = "m010DrawRightPlot";
  drawOnePlot(t, true);
}

void m010LockedInitForm025(DrawingTarget& t) {
  gCurrentProcName = "m010LockedInitForm025";
  if (!t.IsMetafile()) {
    drawDoublePlot(t, false);
    return;
  }
  // Moved aside rather than copied: the metafile drawing fills arrays of its own.
  DoubleClickState screen{takeScatterClickState(),
                          std::exchange(gLeftPlotHits, {}),
                          std::exchange(gRightPlotHits, {}),
                          gDoublePlotHalfWidth,
                          gRightPlotOffset,
                          gDoublePlotLegendRoom,
                          gPlotHeaderHeight,
                          gPlotHeaderGap};
  struct Restore {
    DoubleClickState& s;
    ~Restore() {
      restoreScatterClickState(std::move(s.cell));
      gLeftPlotHits = std::move(s.left);
      gRightPlotHits = std::move(s.right);
      gDoublePlotHalfWidth = s.halfWidth;
      gRightPlotOffset = s.rightOffset;
      gDoublePlotLegendRoom = s.legendRoom;
      gPlotHeaderHeight = s.headerHeight;
      gPlotHeaderGap = s.headerGap;
    }
  } restore{screen};
  if (gActiveRecordCount == 0) return;
  drawDoublePlot(t, true);
}

int32_t m010FindHitIndex(const PlotHitList& hits, float x, float y) {
  const float r2 = gSymbolRadius * gSymbolRadius;
  const int32_t n = hits.Count;
  if (n <= 0 || !hits.PointX.inRange(n) || !hits.PointY.inRange(n)) return 0;
  for (int32_t i = 1; i <= n; ++i) {
    // A point the plot did not draw keeps position (0, 0), which no frame reaches.
    if (hits.PointX(i) == 0 && hits.PointY(i) == 0) continue;
    const double dx = double(x) - hits.PointX(i);
    const double dy = double(y) - hits.PointY(i);
    if (float(dx * dx + dy * dy) <= r2) return i;
  }
  return 0;
}

void m010ForgetDoublePlot() {
  gDoubleScatterDrawnSubset = 0;
  gLeftPlotHits.Count = 0;
  gRightPlotHits.Count = 0;
  m008ForgetLegend();
}

void m010ReleaseDoublePlot() {
  m010ForgetDoublePlot();
  gLeftPlotHits = {};
  gRightPlotHits = {};
}

std::string m010Form025ExportRefusal() {
  if (gActiveRecordCount == 0) return " This subset has NO records";
  if (gDoubleScatterDrawnSubset == 0 || gDoubleScatterDrawnSubset != activeSubset() ||
      gDoubleDrawnRecordCount != gActiveRecordCount)
    return " The plot is out of date: press Refresh first";
  return {};
}
