/*
 * Lays out, draws and hit-tests the legend from shared arrays indexed from 1 to gLegendEntryCount.
 * Building measures the entries, flows them into rows and centres each row once. Drawing and the
 * click lookup then read that geometry and add the legend top passed in, so both need the same top
 * for a click to match the picture. The chosen entry number also serves as the separation slot
 * number. With a count of 0, drawing does nothing and no click finds an entry.
 */
#include "plots/scatter/separation_legend.h"

#include "brushing/colour_codes.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/drawing_interface.h"
#include "drawing/scatter_cell_inputs.h"
#include "subsets/plot_view.h"
#include "subsets/plot_view_inputs.h"
#include "shell/error_state.h"
#include "platform/runtime/colour_names.h"

int16_t gLegendEntryCount = 0;
float gLegendHeight = 0;
float gLegendRowHeight = 0;
HeaderArray<float, 9> gLegendEntryLefts;
HeaderArray<float, 9> gLegendEntryTops;
HeaderArray<float, 9> gLegendEntryWidths;
HeaderArray<int32_t, 9> gLegendEntryColours;
HeaderArray<std::string, 9> gLegendEntryTexts;
float gArrayLegendSpacing = 60;

namespace {

std::string valueLabel(int32_t value, int16_t dimension) {
  if (!gCube.ValueLabels.inRange(value, dimension)) return {};
  return gCube.ValueLabels(value, dimension);
}
}  // namespace

std::string m008LegendText(const std::string& label) {
  if (label.size() <= 40) return label;
  return label.substr(0, 37) + "...";
}

void m008BuildLegend(DrawingTarget& target, int16_t dimension, float xOffset) {
  gCurrentProcName = "m008BuildLegend";
  gLegendEntryCount = 0;
  gLegendHeight = 0;
  if (separationInUse().ValueCount <= 0) return;
  const int32_t valueCount =
      gCube.DimensionValueCounts.inRange(dimension) ? gCube.DimensionValueCounts(dimension) : 0;
  // With 3 separated values out of 5 and ShowOthersOption 0 the legend gets 4 entries, the last
  // being Others; with all 5 separated there is no Others entry.
  const bool others = separationInUse().ValueCount < valueCount && separationShowOfView().ShowOthersOption == 0;
  gLegendEntryCount = int16_t(separationInUse().ValueCount + (others ? 1 : 0));
  for (int16_t i = 1; i <= gLegendEntryCount; ++i) {
    const bool isOthers = i > separationInUse().ValueCount;
    const std::string text =
        isOthers ? std::string("Others") : m008LegendText(valueLabel(separationInUse().ValueNumbers(i), dimension));
    // Others takes its colour from slot 9 whatever its place in the legend, so as entry 4 it does
    // not use code 4.
    int16_t code = isOthers ? separationInUse().ColourCodes(9) : separationInUse().ColourCodes(i);
    gLegendEntryColours(i) = paletteColourOr(code, defaultSeparationColourCode(isOthers ? 9 : i));
    gLegendEntryTexts(i) = text;
    // The 240 covers the dot and padding: at spacing 60 the text starts 210 into the box, which
    // leaves 30 after it.
    gLegendEntryWidths(i) = m009GetTextWidth(target, text) + 240;
  }
  gLegendRowHeight = m009GetTextHeight(target, "ABC");
  const float gap = gPlotMargin;
  const float startX = gPlotMargin + xOffset;
  const float limit = gPlotWidth + xOffset - gPlotMargin;
  float top = 0;
  gLegendEntryLefts(1) = startX;
  gLegendEntryTops(1) = 0;
  gLegendHeight = gLegendRowHeight;
  for (int16_t i = 2; i <= gLegendEntryCount; ++i) {
    float x = gLegendEntryLefts(i - 1) + gLegendEntryWidths(i - 1) + gap;
    if (x + gLegendEntryWidths(i) > limit) {
      // With a row height of 200 the second row starts at 260 and the legend grows from 200 to
      // 460.
      top += gLegendRowHeight + 60;
      gLegendHeight += gLegendRowHeight + 60;
      x = startX;
    }
    gLegendEntryLefts(i) = x;
    // Entries of one row get the identical top, which the exact comparison in m008CenterLegend
    // depends on.
    gLegendEntryTops(i) = top;
  }
  m008CenterLegend(xOffset);
}

// Must run once per layout: the used width is measured from the left margin, so rows already
// shifted would be moved again. With 6000 available and 4000 used, a row moves right by 1000.
void m008CenterLegend(float xOffset) {
  const float available = gPlotWidth - 2 * gPlotMargin;
  const float startX = gPlotMargin + xOffset;
  int16_t first = 1;
  while (first <= gLegendEntryCount) {
    // A row is the run of entries sharing the first one's top.
    int16_t last = first;
    while (last + 1 <= gLegendEntryCount && gLegendEntryTops(last + 1) == gLegendEntryTops(first)) ++last;
    const float used = gLegendEntryLefts(last) + gLegendEntryWidths(last) - startX;
    const float shift = (available - used) / 2;
    for (int16_t i = first; i <= last; ++i) gLegendEntryLefts(i) += shift;
    first = int16_t(last + 1);
  }
}

void m008DrawLegend(DrawingTarget& target, float legendTop) {
  gCurrentProcName = "m008DrawLegend";
  const float s = gPlotView == PlotView::DimensionArray ? gArrayLegendSpacing : 60.0f;
  for (int16_t i = 1; i <= gLegendEntryCount; ++i) {
    const float L = gLegendEntryLefts(i);
    const float Y = legendTop + gLegendEntryTops(i);
    const float W = gLegendEntryWidths(i);
    // Set for each entry because the dot of the entry before left its own fill colour.
    m009SetFillColor(target, kLightGrey);
    m009DrawSolidBox(target, L, Y, L + W, Y + gLegendRowHeight, i == separationInUse().SelectedSlot ? 0 : kLightGrey);
    const int32_t c = gLegendEntryColours(i);
    m009SetFillColor(target, c);
    m009DrawPoint(target, L + 1.5f * s, Y + gLegendRowHeight / 2, s, c, c);
    m009DrawText(target, L + 3.5f * s, Y, gLegendEntryTexts(i), 0);
  }
}

int16_t m008LegendEntryAt(float x, float y, float legendTop) {
  for (int16_t i = 1; i <= gLegendEntryCount; ++i) {
    const float L = gLegendEntryLefts(i);
    const float Y = legendTop + gLegendEntryTops(i);
    if (x >= L && x <= L + gLegendEntryWidths(i) && y >= Y && y <= Y + gLegendRowHeight) return i;
  }
  return 0;
}

int16_t m008ChooseLegendEntryAt(float x, float y, float legendTop) {
  const int16_t entry = m008LegendEntryAt(x, y, legendTop);
  if (entry == 0) return 0;
  useSelectedSeparationSlot(entry);
  m018PutSeparationData(separationDimensionInUse());
  return entry;
}

// The plot windows test the height before they look up an entry, so both values are cleared.
void m008ForgetLegend() {
  gLegendEntryCount = 0;
  gLegendHeight = 0;
}
