#include "brushing/brushed_records.h"

#include <algorithm>
#include <optional>

#include "brushing/colour_codes.h"
#include "cube/cube_state.h"
#include "drawing/drawing_interface.h"
#include "drawing/cell_geometry.h"
#include "drawing/measure_scales.h"
#include "drawing/scatter_cell_inputs.h"
#include "shell/error_state.h"
#include "shell/processing_progress.h"
#include "shell/progress.h"
#include "shell/sampling.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_operations.h"
#include "workspaces/current_sv.h"

int16_t gBrushSymbol = 2;
int16_t gBrushDataColour = 101;
int16_t gBrushInsideColour = 708;
int16_t gBrushBorderColour = 107;
int16_t gSymbolSampleWhite = 1;
std::string gBrushColourRole = "Data";

namespace {
constexpr float kMissing = -3.4e38f;
constexpr float kInvalid = 3.4e38f;

bool inView(std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (gCurrentSVName == k) return true;
  return false;
}
}  // namespace

int16_t brushSymbolForPlotSize(int16_t symbol, float plotSize) {
  if (plotSize > 2400) return symbol;
  if (plotSize > 1600) {
    switch (symbol) {
      case 0: return 3;
      case 1: case 2: return 4;
      case 3: case 4: return 5;
      case 5: return 6;
      default: return symbol;
    }
  }
  if (plotSize > 800) {
    switch (symbol) {
      case 0: case 1: case 2: return 5;
      case 3: case 4: case 5: return 6;
      default: return symbol;
    }
  }
  return 6;
}

void brushSymbolRadii(int16_t symbol, int16_t& outerPixels, int16_t& innerPixels) {
  static constexpr int16_t kOuter[8] = {5, 5, 5, 4, 4, 3, 2, 1};
  static constexpr int16_t kInner[8] = {4, 3, 2, 3, 2, 2, 0, 0};
  if (symbol < 0 || symbol > 7) {
    outerPixels = innerPixels = 0;
    return;
  }
  outerPixels = kOuter[symbol];
  innerPixels = kInner[symbol];
}

void m018DrawBrushSymbol(DrawingTarget& target, float x, float y, int16_t symbol, float plotSize) {
  const int32_t data = paletteColourOr(gBrushDataColour, 101);
  const int32_t inside = paletteColourOr(gBrushInsideColour, 708);
  const int32_t border = paletteColourOr(gBrushBorderColour, 107);
  int16_t outer, inner;
  brushSymbolRadii(brushSymbolForPlotSize(symbol, plotSize), outer, inner);
  if (outer == 0) return;
  const float p = gTwipsPerPixel;
  m009SetFillColor(target, data);
  m009DrawPoint(target, x, y, outer * p, border, border);
  if (inner > 0) m009DrawPoint(target, x, y, inner * p, inside, inside);
}

void m018DrawBrush(DrawingTarget& target, float xOffset) {
  gCurrentProcName = "m018DrawBrush";
  if (gBrushSubset == 0) return;
  m009SetFillStyle(target, 0);
  const float plotSize = std::min(gDataAreaWidth, gDataAreaHeight);
  showProcessingStatus1(" Draw Brush");

  // The ranges the points were placed against.
  float xLow, xHigh, yLow, yHigh;
  if (gScaleMode == 2) {
    // The separation array scales every cell to its own plot ranges.
    if (gCurrentSVName == "SeparationArray") {
      xLow = gPlotXMin, xHigh = gPlotXMax, yLow = gPlotYMin, yHigh = gPlotYMax;
    } else {
      xLow = gPlottedXMin, xHigh = gPlottedXMax, yLow = gPlottedYMin, yHigh = gPlottedYMax;
    }
  } else {
    auto range = [](int16_t measure, float plotMin, float plotMax, float& low, float& high) {
      if (gCube.MeasureRangeReduced.inRange(measure) && gCube.MeasureRangeReduced(measure) == 1) {
        low = gCube.MeasureReducedMinimums(measure);
        high = gCube.MeasureReducedMaximums(measure);
      } else {
        low = plotMin;
        high = plotMax;
      }
    };
    range(gPlotXMeasure, gPlotXMin, gPlotXMax, xLow, xHigh);
    range(gPlotYMeasure, gPlotYMin, gPlotYMax, yLow, yHigh);
  }
  const float xSpan = drawableSpan(xLow, xHigh);
  const float ySpan = drawableSpan(yLow, yHigh);

  const bool jitterApplies =
      gSampleChoice <= 0 &&
      !inView({"ScatterPlotMatrix", "SunflowerPlotMatrix", "ZSpaceExploration", "ZSpaceSliceArray"});
  const bool storePositions = !inView({"ScatterPlotMatrix", "SunflowerPlotMatrix", "SeparationArray"});
  VbArray<float>& xs = xOffset == 0 ? gBrushedPointXs : gBrushedPointXs2;
  VbArray<float>& ys = xOffset == 0 ? gBrushedPointYs : gBrushedPointYs2;

  // On a picture box every brushed point gets the same symbol, drawn in batches; a metafile
  // records each point's circles.
  std::optional<PointBatch> batch;
  if (!target.IsMetafile()) {
    int16_t outer, inner;
    brushSymbolRadii(brushSymbolForPlotSize(gBrushSymbol, plotSize), outer, inner);
    const float p = gTwipsPerPixel;
    const PointCircle symbol[2] = {{outer * p, paletteColourOr(gBrushBorderColour, 107)},
                                   {inner * p, paletteColourOr(gBrushInsideColour, 708)}};
    if (outer > 0) {
      m009SetFillColor(target, paletteColourOr(gBrushDataColour, 101));
      batch.emplace(static_cast<PictureTarget&>(target), std::span(symbol, inner > 0 ? 2 : 1));
    }
  }

  ProcessingProgress progress(gActiveRecordCount);
  for (int32_t j = 1; j <= gActiveRecordCount; ++j) {
    if (!gBrushFlags.inRange(j) || gBrushFlags(j) == 0) continue;
    const int32_t rec = gActiveRecordNumbers(j);
    float y = gCube.MeasureValues(rec, gPlotYMeasure);
    if (y == kMissing || y == kInvalid) continue;
    float x = gCube.MeasureValues(rec, gPlotXMeasure);
    if (x == kMissing || x == kInvalid) continue;
    if (jitterApplies) {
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
    else if (target.IsMetafile()) m018DrawBrushSymbol(target, px, py, gBrushSymbol, plotSize);
    if (progress.step(j)) break;
  }
}
