#include "plots/cell/cell_data_layers.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "brushing/brushed_records.h"
#include "brushing/colour_codes.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/measure_scales.h"
#include "drawing/scatter_cell_inputs.h"
#include "plots/cell/brush_layer.h"
#include "shell/error_state.h"
#include "shell/processing_progress.h"
#include "shell/progress.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/subset_choices.h"

namespace {
// Default separation colours, used when a stored code names no colour.
constexpr int16_t kSlotFallback[10] = {0, 101, 403, 905, 601, 704, 201, 505, 608, 104};

struct Pass {
  DrawingTarget& target;
  const ScatterInputs& in;
  float xOffset;
  bool storePositions;
  bool skipDrawnPixels;
};

// The pixels of the data area that the running colour pass has drawn a point on, reused from
// cell to cell (it grows, it is never given back).
std::vector<uint8_t> gDrawnPixelGrid;

// The points whose record is in `slot` (all points when slot < 0), in one colour set. A
// picture box gets them in batches of one symbol; a metafile records every point.
// Returns false when the user cancelled.
bool drawPoints(const Pass& pass, int slot, int32_t pixelColour, int32_t circleColour, int32_t* counter) {
  const PointCircle symbol{gSymbolRadius, gSymbolRadius != 0 ? circleColour : pixelColour};
  std::optional<PointBatch> batch;
  if (!pass.target.IsMetafile()) batch.emplace(static_cast<PictureTarget&>(pass.target), std::span(&symbol, 1));
  // A point whose pixel already got a point of this pass adds (almost) nothing to the picture;
  // in a small cell of millions of points most of them do.
  const float pixel = gTwipsPerPixel > 0 ? gTwipsPerPixel : 15.0f;
  int gridWidth = 0, gridHeight = 0;
  if (batch && pass.skipDrawnPixels) {
    gridWidth = std::max(0, int(gDataAreaWidth / pixel) + 1);
    gridHeight = std::max(0, int(gDataAreaHeight / pixel) + 1);
    const size_t cells = size_t(gridWidth) * size_t(gridHeight);
    if (gDrawnPixelGrid.size() < cells) gDrawnPixelGrid.resize(cells);
    std::fill_n(gDrawnPixelGrid.begin(), cells, uint8_t(0));
  }
  ProcessingProgress progress(gPlotPointCount);
  // The loop runs once per point, millions of times a cell: the arrays are read through plain
  // pointers and a linear cell maps its points without the per-point checks of the general mapping.
  const LinearPlotMapping mapping(pass.xOffset, gPlotXMin, gPlotXSpan, gPlotYMin, gPlotYSpan);
  const float* xs = gPlotXValues.data();
  const float* ys = gPlotYValues.data();
  const int32_t* records = slot >= 0 ? gPlotRecordNumbers.data() : nullptr;
  const int16_t* slots = slot >= 0 ? gRecordSeparationSlots.data() : nullptr;
  const int32_t count = gPlotPointCount;
  for (int32_t j = 1; j <= count; ++j) {
    if (slots != nullptr && slots[records[j - 1] - 1] != slot) continue;
    float px, py;
    if (mapping.linear) {
      mapping.position(xs[j - 1], ys[j - 1], px, py);
    } else {
      m049PlotPositionLog(pass.xOffset, xs[j - 1], gPlotXMin, gPlotXSpan, ys[j - 1], gPlotYMin, gPlotYSpan, px, py);
    }
    if (pass.storePositions) {
      gPlotPointXs(j) = px;
      gPlotPointYs(j) = py;
    }
    if (gridWidth > 0) {
      const float gx = (px - gDataAreaLeft - pass.xOffset) / pixel;
      const float gy = (py - gDataAreaTop) / pixel;
      if (gx >= 0 && gy >= 0 && gx < float(gridWidth) && gy < float(gridHeight)) {
        uint8_t& drawn = gDrawnPixelGrid[size_t(int(gy)) * size_t(gridWidth) + size_t(int(gx))];
        if (drawn != 0) {
          if (counter) ++*counter;
          if (progress.step(j)) return false;
          continue;
        }
        drawn = 1;
      }
    }
    if (batch) batch->add(px, py);
    else m009DrawPoint(pass.target, px, py, gSymbolRadius, pixelColour, circleColour);
    if (counter) ++*counter;
    if (progress.step(j)) return false;
  }
  return true;
}

int32_t slotColour(int slot) {
  return paletteColourOr(gSeparationColourCodes(slot), kSlotFallback[slot]);
}

void symbolFillStyle(const Pass& pass) {
  m009SetFillStyle(pass.target, pass.in.display.ScatterSymbolType == 1 ? 1 : 0);
}

void drawUnseparated(const Pass& pass) {
  gCurrentProcName = "m051DrawUnseparatedData";
  showProcessingStatus1(" Draw Unseparated Data");
  symbolFillStyle(pass);
  const ScatterDisplayBlock& display = pass.in.display;
  const int32_t data = paletteColourOr(display.ScatterDataColour, 101);
  const int32_t border = paletteColourOr(display.ScatterBorderColour, 101);
  m009SetFillColor(pass.target, data);
  // In Solo mode the cell reports the points it drew: with nothing separated, all of them (not
  // the count another cell left behind).
  const bool solo = pass.in.showSoloOption != 1;
  if (solo) gPlottedPointCount = 0;
  drawPoints(pass, -1, data, display.ScatterSymbolType == 1 ? data : border, solo ? &gPlottedPointCount : nullptr);
}

void drawOthers(const Pass& pass) {
  gCurrentProcName = "m051DrawOthers";
  if (pass.in.showOthersOption == 1) return;
  showProcessingStatus1(" Draw Others");
  symbolFillStyle(pass);
  const int32_t c = slotColour(9);
  if (pass.in.display.ScatterSymbolType != 1) m009SetFillColor(pass.target, c);
  drawPoints(pass, 0, c, c, nullptr);
}

void drawNotOnTop(const Pass& pass) {
  gCurrentProcName = "m051DrawNotOnTop";
  symbolFillStyle(pass);
  for (int slot = gSeparatedValueCount; slot >= 1; --slot) {
    if (slot == gSelectedSeparationSlot) continue;
    showProcessingStatus1(" Draw Not On Top");
    const int32_t c = slotColour(slot);
    m009SetFillColor(pass.target, c);
    drawPoints(pass, slot, c, c, nullptr);
    m001ProcessingDoEvents();
  }
}

void drawOnTop(const Pass& pass) {
  gCurrentProcName = "m051DrawOnTop";
  showProcessingStatus1(" Draw On Top");
  symbolFillStyle(pass);
  const bool solo = pass.in.showSoloOption != 1;
  if (solo) gPlottedPointCount = 0;
  const int slot = gSelectedSeparationSlot;
  // A selected slot outside the separated values names no colour; Others' colour stands in.
  const int32_t c = slotColour(slot >= 1 && slot <= 9 ? slot : 9);
  m009SetFillColor(pass.target, c);
  drawPoints(pass, slot, c, c, solo ? &gPlottedPointCount : nullptr);
}
}  // namespace

void m051DrawData(DrawingTarget& target, const ScatterInputs& in, float xOffset) {
  gCurrentProcName = "m051DrawData";
  switch (in.display.ScatterSymbolSize) {
    case 0: gSymbolRadius = 2 * gTwipsPerPixel; break;
    case 1: gSymbolRadius = 3 * gTwipsPerPixel; break;
    case 2: gSymbolRadius = 4 * gTwipsPerPixel; break;
    case 3: gSymbolRadius = 0; break;
    default: break;
  }
  if (gArrayCellSymbolRadius >= 0) gSymbolRadius = gArrayCellSymbolRadius;
  gLogAxesEnabled = 1;
  if (gPlotPointCount <= 0) return;
  showProcessingStatus1(" Draw Data");
  // Only a picture on the screen answers clicks: the positions of a metafile drawing would be
  // two arrays of the plot's size that nothing reads (and would overwrite the screen's).
  const bool metafile = target.IsMetafile();
  if (xOffset == 0 && !metafile) {
    gPlotPointXs.ReDim(1, gPlotPointCount);
    gPlotPointYs.ReDim(1, gPlotPointCount);
  }
  DataLayerOptions options;
  options.xOffset = xOffset;
  options.storePositions =
      !metafile && gPlotPointXs.inRange(gPlotPointCount) && gPlotPointYs.inRange(gPlotPointCount);
  m051DrawDataLayers(target, in, options);
}

void m051DrawDataLayers(DrawingTarget& target, const ScatterInputs& in, const DataLayerOptions& options) {
  if (gPlotPointCount <= 0) return;
  const bool soloShowsOthers = options.soloShowsOthers;
  const float xOffset = options.xOffset;
  const Pass pass{target, in, xOffset, options.storePositions, options.skipDrawnPixels};

  if (gSeparatedValueCount == 0) {
    drawUnseparated(pass);
  } else if (in.showSoloOption == 0) {
    if (soloShowsOthers && gSelectedSeparationSlot == gSeparatedValueCount + 1) drawOthers(pass);
    else drawOnTop(pass);
  } else {
    const bool othersSelected = gSelectedSeparationSlot == gSeparatedValueCount + 1;
    if (!othersSelected) drawOthers(pass);
    drawNotOnTop(pass);
    if (othersSelected) drawOthers(pass);
    else drawOnTop(pass);
  }
  if (gCancelRequested == 1) return;
  if (brushSubset() != 0) m018DrawBrush(target, in, xOffset);
  m009SetFillStyle(target, 0);
  m009SetFillColor(target, 0);
}

void m051DrawBrush(DrawingTarget& target, const ScatterInputs& in) { m018DrawBrush(target, in, 0); }
