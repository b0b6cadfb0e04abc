/*
 * Draws the brush symbol over a scatter cell's points for the records flagged in gBrushFlags.
 * m018DrawBrush settles the value ranges, the jitter and whether positions are kept, then makes
 * one pass over the active record list. On a picture the placed points go into a batch of one
 * shared symbol; on a metafile m018DrawBrushSymbol draws each. Ranges and jitter have to match
 * those of the cell's points, or the symbols would lie beside them.
 */
#include "plots/cell/brush_layer.h"

#include <algorithm>
#include <optional>

#include "brushing/brushed_records.h"
#include "brushing/colour_codes.h"
#include "cube/cube_state.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/measure_scales.h"
#include "drawing/scatter_cell_inputs.h"
#include "shell/error_state.h"
#include "shell/processing_progress.h"
#include "shell/progress.h"
#include "shell/sampling.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/plot_view.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_operations.h"

namespace {
// Both markers are compared for equality, so a value is left out only when it holds exactly one of
// these floats.
constexpr float kBrushLayerMissing = -3.4e38f;
constexpr float kBrushLayerInvalid = 3.4e38f;

bool inBrushLayerView(std::initializer_list<PlotView> views) {
  for (PlotView v : views)
    if (gPlotView == v) return true;
  return false;
}
}  // namespace

void m018DrawBrushSymbol(DrawingTarget& target, float x, float y, const BrushSymbolBlock& brush, int16_t symbol,
                         float plotSize) {
  const int32_t data = paletteColourOr(brush.BrushDataColour, 101);
  const int32_t inside = paletteColourOr(brush.BrushInsideColour, 708);
  const int32_t border = paletteColourOr(brush.BrushBorderColour, 107);
  int16_t outer, inner;
  brushSymbolRadii(brushSymbolForPlotSize(symbol, plotSize), outer, inner);
  if (outer == 0) return;
  // The radii are in pixels and the drawing is in twips: at 15 twips a pixel, a radius of 4
  // becomes 60.
  const float p = gTwipsPerPixel;
  m009SetFillColor(target, data);
  m009DrawPoint(target, x, y, outer * p, border, border);
  // Drawn after the outer circle, which would otherwise cover it.
  if (inner > 0) m009DrawPoint(target, x, y, inner * p, inside, inside);
}

void m018DrawBrush(DrawingTarget& target, const ScatterInputs& in, float xOffset) {
  gCurrentProcName = "m018DrawBrush";
  if (brushSubset() == 0) return;
  m009SetFillStyle(target, 0);
  // The shorter side decides the symbol's size: an area of 3000 by 1800 gets the symbol for 1800.
  const float plotSize = std::min(gDataAreaWidth, gDataAreaHeight);
  showProcessingStatus1(" Draw Brush");

  // The ranges the points were placed against.
  float xLow, xHigh, yLow, yHigh;
  if (in.scaleMode == 2) {
    // The separation array scales every cell to its own plot ranges.
    if (gPlotView == PlotView::SeparationArray) {
      xLow = gPlotXMin, xHigh = gPlotXMax, yLow = gPlotYMin, yHigh = gPlotYMax;
    } else {
      xLow = gPlottedXMin, xHigh = gPlottedXMax, yLow = gPlottedYMin, yHigh = gPlottedYMax;
    }
  } else {
    auto range = [](int16_t measure, float plotMin, float plotMax, float& low, float& high) {
      // Each axis is judged by itself, so x can run over a reduced range while y keeps the plot's.
      // A measure without an entry here also keeps the plot's range.
      if (gCube.MeasureRangeReduced.inRange(measure) && gCube.MeasureRangeReduced(measure) == 1) {
        low = gCube.MeasureReducedMinimums(measure);
        high = gCube.MeasureReducedMaximums(measure);
      } else {
        low = plotMin;
        high = plotMax;
      }
    };
    range(in.xMeasure, gPlotXMin, gPlotXMax, xLow, xHigh);
    range(in.yMeasure, gPlotYMin, gPlotYMax, yLow, yHigh);
  }
  const float xSpan = drawableSpan(xLow, xHigh);
  const float ySpan = drawableSpan(yLow, yHigh);

  // With a sample chosen, or in one of these views, the symbols go to the measured values without
  // jitter.
  const bool jitterApplies =
      sampleChoice() <= 0 &&
      !inBrushLayerView({PlotView::ScatterPlotMatrix, PlotView::SunflowerPlotMatrix, PlotView::ZSpaceExploration,
                         PlotView::ZSpaceSliceArray});
  const bool storePositions =
      !inBrushLayerView({PlotView::ScatterPlotMatrix, PlotView::SunflowerPlotMatrix, PlotView::SeparationArray});
  // The two halves of a double plot keep separate positions, so the second does not overwrite the
  // first. The arrays are not dimensioned here; a place they lack is skipped below.
  VbArray<float>& xs = xOffset == 0 ? gBrushedPointXs : gBrushedPointXs2;
  VbArray<float>& ys = xOffset == 0 ? gBrushedPointYs : gBrushedPointYs2;

  // On a picture box every brushed point gets the same symbol, drawn in batches; a metafile
  // is handed each point's circles and writes the last of those on one unit.
  std::optional<PointBatch> batch;
  if (!target.IsMetafile()) {
    int16_t outer, inner;
    brushSymbolRadii(brushSymbolForPlotSize(in.brush.BrushSymbol, plotSize), outer, inner);
    const float p = gTwipsPerPixel;
    const PointCircle symbol[2] = {{outer * p, paletteColourOr(in.brush.BrushBorderColour, 107)},
                                   {inner * p, paletteColourOr(in.brush.BrushInsideColour, 708)}};
    // With an outer radius of 0 there is no batch, and the loop draws nothing on the picture but
    // still stores positions.
    if (outer > 0) {
      m009SetFillColor(target, paletteColourOr(in.brush.BrushDataColour, 101));
      batch.emplace(static_cast<PictureTarget&>(target), std::span(symbol, inner > 0 ? 2 : 1));
    }
  }

  ProcessingProgress progress(gActiveRecordCount);
  for (int32_t j = 1; j <= gActiveRecordCount; ++j) {
    if (!gBrushFlags.inRange(j) || gBrushFlags(j) == 0) continue;
    // Flags and stored positions go by the place in the list, values and jitter by record number.
    // With record 57 in place 3, flag 3 is tested, the values of record 57 are read and the
    // position is stored at 3.
    const int32_t rec = gActiveRecordNumbers(j);
    float y = gCube.MeasureValues(rec, in.yMeasure);
    if (y == kBrushLayerMissing || y == kBrushLayerInvalid) continue;
    float x = gCube.MeasureValues(rec, in.xMeasure);
    if (x == kBrushLayerMissing || x == kBrushLayerInvalid) continue;
    if (jitterApplies) {
      // The jittered values have their own numbering, so the record number is first turned into an
      // index. A record missing from either table keeps its measured value.
      if (gPlotJitterY == 1 && gYJitterPointIndexes.inRange(rec)) {
        const int32_t i = gYJitterPointIndexes(rec);
        if (gJitteredYValues.inRange(i)) y = gJitteredYValues(i);
      }
      if (gPlotJitterX == 1 && gXJitterPointIndexes.inRange(rec)) {
        const int32_t i = gXJitterPointIndexes(rec);
        if (gJitteredXValues.inRange(i)) x = gJitteredXValues(i);
      }
    }
    float px, py;
    m049PlotPositionLog(xOffset, x, xLow, xSpan, y, yLow, ySpan, px, py);
    if (storePositions && xs.inRange(j) && ys.inRange(j)) {
      xs(j) = px;
      ys(j) = py;
    }
    if (batch) batch->add(px, py);
    else if (target.IsMetafile()) m018DrawBrushSymbol(target, px, py, in.brush, in.brush.BrushSymbol, plotSize);
    // Stopping here leaves the stored positions of the remaining records unwritten.
    if (progress.step(j)) break;
  }
}


