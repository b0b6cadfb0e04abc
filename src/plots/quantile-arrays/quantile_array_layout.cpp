/*
 * Works out where the cells of a plot array go and how large they, their fonts and their borders
 * are. quantileArrayLayoutPass starts from the picture's present size, divides it into cells, and
 * on the screen enlarges picture and window when cells would be too small or a histogram needs
 * whole bars. Results are left in globals that the drawing code reads, so a pass must precede any
 * cell. Cell order is computed apart from the sizes.
 */
#include "plots/quantile-arrays/quantile_array_layout.h"

#include <algorithm>
#include <cmath>

#include "drawing/drawing_interface.h"
#include "plots/quantile/quantile_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "shell/error_state.h"
#include "shell/screen_metrics.h"

float gArrayCellGap = 90;
float gArrayHeaderHeight = 450;
float gArrayHeaderGap = 120;
// Both the starting point and a result of the layout: the pass divides this size into cells and
// overwrites it when the picture has to grow.
float gArrayPicWidth = 0, gArrayPicHeight = 0;
float gArrayBaseWidth = 0, gArrayBaseHeight = 0;
float gArrayFormExtraWidth = 0;
float gArrayFormExtraHeight = 0;
float gArrayAreaLeft = 0, gArrayAreaTop = 0, gArrayAreaWidth = 0, gArrayAreaHeight = 0;
float gArrayCellWidth = 0, gArrayCellHeight = 0;
float gArrayLabelFontSize = 9, gArrayLabelHeight = 0;
float gArrayPlotFontSize = 8;
float gArrayBoxWidth = 0, gArrayBoxHeight = 0;
// Changed only by m015AdjustCellWidth, so a pass that skips it, as for a metafile, leaves the
// count of an earlier pass in force.
int16_t gHistogramBarCount = 1;
int16_t gArrayOrderDown = 0;
// 0 draws quantile plots, 1 histograms and 2 quantile-normal plots; only 1 makes the layout fit
// cell widths to whole bars.
int16_t gUnivariatePlotKind = 0;

std::vector<QuantileCellPlace> quantileArrayCellPositions(int16_t cellCount, int16_t rows, int16_t columns,
                                                           int16_t orderDown) {
  std::vector<QuantileCellPlace> places;
  if (rows < 1 || columns < 1) return places;
  const int32_t n = std::min<int32_t>(cellCount, int32_t(rows) * columns);
  if (n < 1) return places;
  places.reserve(size_t(n));
  // Both orders fill the same places and differ only in the sequence. Five cells in 2 rows and 3
  // columns go (1,1), (2,1), (1,2), (2,2), (1,3) down the columns, or (1,1), (1,2), (1,3), (2,1),
  // (2,2) across the rows; (2,3) stays empty either way.
  if (orderDown == 1) {
    for (int32_t k = 0; k < n; ++k) places.push_back({int16_t(k % rows + 1), int16_t(k / rows + 1)});
    return places;
  }
  // Position (r, c) is occupied when its column-major index is below n.
  for (int16_t r = 1; r <= rows; ++r)
    for (int16_t c = 1; c <= columns; ++c)
      if (int32_t(c - 1) * rows + (r - 1) < n) places.push_back({r, c});
  return places;
}

void m015ComputeArrayFormSize(float& cellWidth, float& cellHeight, int16_t& columns, int16_t& rows, float& width,
                              float& height) {
  const float gap = gArrayCellGap;
  // n columns have n - 1 gaps between them: three cells of 3000 with gaps of 90 take 3 * 3090 - 90
  // = 9180. The header height and gap used below are those of the last layout pass.
  width = 2 * gap + ((gap + cellWidth) * columns - gap) + 120 + gArrayFormExtraWidth;
  height = ((gap + cellHeight) * rows - gap) + gArrayHeaderHeight + 2 * gap + gArrayHeaderGap + gTwipsPerPixel + 120 +
           gArrayFormExtraHeight;
}

void m015AdjustCellWidth(float& cellWidth, int16_t& changed) {
  gCurrentProcName = "m015AdjustCellWidth";
  changed = 0;
  gBarWidthPixels = m014BarWidthPixels(quantileSettings().BarWidthOption);
  gBarWidthTwips = gBarWidthPixels * gTwipsPerPixel;
  // Without a usable bar width the cell and the earlier bar count are left as they are.
  if (gBarWidthTwips <= 0) return;
  // The insets of drawQuantileCellBoxes taken off both sides. The border and gap must already be
  // set for this cell size.
  const float dataWidth = cellWidth - 2 * gUnivariateBorderWidth - 2 * 90 - 2 * gUnivariateGap;
  const float bars = std::floor(dataWidth / gBarWidthTwips);
  // The upper limit leaves room for the increment below within int16_t; a negative width counts as
  // 0 bars and ends as 1.
  gHistogramBarCount = int16_t(std::clamp(bars, 0.0f, 32766.0f));
  if (float(gHistogramBarCount) * gBarWidthTwips == dataWidth && gHistogramBarCount >= 1) return;
  // Rounds up so the cell only widens: 1000 twips of data at 30 a bar hold 33 bars (990), so 34
  // are used and the cell grows by 20.
  ++gHistogramBarCount;
  cellWidth = 2 * 90 + float(gHistogramBarCount) * gBarWidthTwips + 2 * gUnivariateGap + 2 * gUnivariateBorderWidth;
  changed = 1;
}

namespace {

void quantileArrayCellSize(int16_t rows, int16_t columns, float& width, float& height) {
  // The inverse of the area computed when growing: (9180 + 90) / 3 - 90 gives back 3000.
  width = (gArrayAreaWidth + gArrayCellGap) / float(columns) - gArrayCellGap;
  height = (gArrayAreaHeight + gArrayCellGap) / float(rows) - gArrayCellGap;
}

// Pic1 and the window grown to hold the area of cells of this size.
void quantileArrayGrowToCells(const ArrayLayoutRequest& req, float cellWidth, float cellHeight,
                              const ArrayWindowSizer& sizer) {
  const float gap = gArrayCellGap, tpp = gTwipsPerPixel;
  gArrayAreaWidth = (cellWidth + gap) * float(req.columns) - gap;
  gArrayAreaHeight = (cellHeight + gap) * float(req.rows) - gap;
  // Adds back exactly what the layout pass subtracts from the picture, so dividing the grown area
  // returns the requested cells.
  gArrayPicWidth = 2 * gap + gArrayAreaWidth + tpp;
  gArrayPicHeight = gArrayAreaHeight + gArrayHeaderHeight + 2 * gap + gArrayHeaderGap + tpp;
  gArrayBaseWidth = gArrayPicWidth + 120;
  gArrayBaseHeight = gArrayPicHeight + 120;
  // The outside header's band is added once here, never on top of the window's present height.
  const float outside = req.headerInside ? 0.0f : req.outsideHeaderRoom;
  if (sizer) sizer(gArrayBaseWidth + gArrayFormExtraWidth, gArrayBaseHeight + gArrayFormExtraHeight + outside);
}

float quantileArrayTextHeight(DrawingTarget& t, float size, bool bold) {
  setPlotFont(t, size, bold);
  return m009GetTextHeight(t, "ABC");
}

}  // namespace

void quantileArrayLayoutPass(DrawingTarget& t, const ArrayLayoutRequest& req, const ArrayWindowSizer& sizer) {
  gCurrentProcName = "quantileArrayLayoutPass";
  gArrayHeaderHeight = req.headerInside ? req.insideHeaderHeight : 0;
  gArrayHeaderGap = req.headerInside ? 120 : 0;
  gArrayCellGap = 90;
  const float gap = gArrayCellGap, tpp = gTwipsPerPixel;
  gArrayAreaLeft = gap;
  gArrayAreaTop = gap + gArrayHeaderHeight + gArrayHeaderGap;
  gArrayAreaWidth = gArrayPicWidth - 2 * gap - tpp;
  gArrayAreaHeight = gArrayPicHeight - gArrayHeaderHeight - 2 * gap - gArrayHeaderGap - tpp;
  // Leaves before dividing by zero; the cell sizes then keep their earlier values.
  if (req.rows < 1 || req.columns < 1) return;
  float cellWidth = 0, cellHeight = 0;
  quantileArrayCellSize(req.rows, req.columns, cellWidth, cellHeight);
  // Each side is raised to the minimum separately, so a cell that is only too narrow keeps its
  // height.
  if (req.picture && (cellWidth < kArrayMinimumCell || cellHeight < kArrayMinimumCell)) {
    cellWidth = std::max(cellWidth, kArrayMinimumCell);
    cellHeight = std::max(cellHeight, kArrayMinimumCell);
    quantileArrayGrowToCells(req, cellWidth, cellHeight, sizer);
    quantileArrayCellSize(req.rows, req.columns, cellWidth, cellHeight);
  }
  float s = std::min(cellWidth, cellHeight);
  // Small cells scale with their shorter side: where 1500 is within the scaled range, the gap is
  // 45, the plot font 6 and the label font 7.
  gUnivariateGap = s > kArrayScaledSizeLimit ? 75 : 0.05f * s - 30;
  gArrayPlotFontSize = s > kArrayScaledSizeLimit ? 8 : s / 300 + 1;
  // Has to be known before bars are fitted, since the border is part of what m015AdjustCellWidth
  // subtracts.
  gUnivariateBorderWidth = quantileArrayTextHeight(t, gArrayPlotFontSize, false);
  if (req.picture && req.plotKind == 1) {
    int16_t changed = 0;
    m015AdjustCellWidth(cellWidth, changed);
    if (changed == 1) {
      s = std::min(cellHeight, cellWidth);
      quantileArrayGrowToCells(req, cellWidth, cellHeight, sizer);
    }
  }
  // Taken from the final area, after both possible enlargements.
  quantileArrayCellSize(req.rows, req.columns, gArrayCellWidth, gArrayCellHeight);
  gArrayLabelFontSize = s > kArrayScaledSizeLimit ? 9 : s / 300 + 2;
  gArrayLabelHeight = quantileArrayTextHeight(t, gArrayLabelFontSize, true);
  gArrayBoxWidth = gArrayCellWidth;
  gArrayBoxHeight = gArrayCellHeight - gArrayLabelHeight;
}
