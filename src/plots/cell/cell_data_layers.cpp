#include "plots/cell/cell_data_layers.h"

#include <optional>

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

namespace {
// Default separation colours, used when a stored code names no colour.
constexpr int16_t kSlotFallback[10] = {0, 101, 403, 905, 601, 704, 201, 505, 608, 104};

struct Pass {
  DrawingTarget& target;
  float xOffset;
  bool storePositions;
};

// The points whose record is in `slot` (all points when slot < 0), in one colour set. A
// picture box gets them in batches of one symbol; a metafile records every point.
// Returns false when the user cancelled.
bool drawPoints(const Pass& pass, int slot, int32_t pixelColour, int32_t circleColour, int32_t* counter) {
  const PointCircle symbol{gSymbolRadius, gSymbolRadius != 0 ? circleColour : pixelColour};
  std::optional<PointBatch> batch;
  if (!pass.target.IsMetafile()) batch.emplace(static_cast<PictureTarget&>(pass.target), std::span(&symbol, 1));
  ProcessingProgress progress(gPlotPointCount);
  for (int32_t j = 1; j <= gPlotPointCount; ++j) {
    if (slot >= 0 && gRecordSeparationSlots(gPlotRecordNumbers(j)) != slot) continue;
    float px, py;
    m049PlotPositionLog(pass.xOffset, gPlotXValues(j), gPlotXMin, gPlotXSpan, gPlotYValues(j), gPlotYMin,
                        gPlotYSpan, px, py);
    if (pass.storePositions) {
      gPlotPointXs(j) = px;
      gPlotPointYs(j) = py;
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

void symbolFillStyle(DrawingTarget& target) { m009SetFillStyle(target, gScatterSymbolType == 1 ? 1 : 0); }

void drawUnseparated(const Pass& pass) {
  gCurrentProcName = "m051DrawUnseparatedData";
  showProcessingStatus1(" Draw Unseparated Data");
  symbolFillStyle(pass.target);
  const int32_t data = paletteColourOr(gScatterDataColour, 101);
  const int32_t border = paletteColourOr(gScatterBorderColour, 101);
  m009SetFillColor(pass.target, data);
  // In Solo mode the cell reports the points it drew: with nothing separated, all of them (not
  // the count another cell left behind).
  const bool solo = gShowSoloOption != 1;
  if (solo) gPlottedPointCount = 0;
  drawPoints(pass, -1, data, gScatterSymbolType == 1 ? data : border, solo ? &gPlottedPointCount : nullptr);
}

void drawOthers(const Pass& pass) {
  gCurrentProcName = "m051DrawOthers";
  if (gShowOthersOption == 1) return;
  showProcessingStatus1(" Draw Others");
  symbolFillStyle(pass.target);
  const int32_t c = slotColour(9);
  if (gScatterSymbolType != 1) m009SetFillColor(pass.target, c);
  drawPoints(pass, 0, c, c, nullptr);
}

void drawNotOnTop(const Pass& pass) {
  gCurrentProcName = "m051DrawNotOnTop";
  symbolFillStyle(pass.target);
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
  symbolFillStyle(pass.target);
  const bool solo = gShowSoloOption != 1;
  if (solo) gPlottedPointCount = 0;
  const int slot = gSelectedSeparationSlot;
  // A selected slot outside the separated values names no colour; Others' colour stands in.
  const int32_t c = slotColour(slot >= 1 && slot <= 9 ? slot : 9);
  m009SetFillColor(pass.target, c);
  drawPoints(pass, slot, c, c, solo ? &gPlottedPointCount : nullptr);
}
}  // namespace

void m051DrawData(DrawingTarget& target, float xOffset) {
  gCurrentProcName = "m051DrawData";
  switch (gScatterSymbolSize) {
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
  const bool store = xOffset == 0;
  if (store) {
    gPlotPointXs.ReDim(1, gPlotPointCount);
    gPlotPointYs.ReDim(1, gPlotPointCount);
  }
  const Pass pass{target, xOffset, gPlotPointXs.inRange(gPlotPointCount) && gPlotPointYs.inRange(gPlotPointCount)};

  if (gSeparatedValueCount == 0) {
    drawUnseparated(pass);
  } else if (gShowSoloOption == 0) {
    drawOnTop(pass);
  } else {
    const bool othersSelected = gSelectedSeparationSlot == gSeparatedValueCount + 1;
    if (!othersSelected) drawOthers(pass);
    drawNotOnTop(pass);
    if (othersSelected) drawOthers(pass);
    else drawOnTop(pass);
  }
  if (gCancelRequested == 1) return;
  if (gBrushSubset != 0) m018DrawBrush(target, xOffset);
  m009SetFillStyle(target, 0);
  m009SetFillColor(target, 0);
}

void m051DrawBrush(DrawingTarget& target) { m018DrawBrush(target, 0); }
