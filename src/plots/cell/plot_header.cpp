/*
 * Draws the header block as rows of two half-width bands, each a filled box with one line of text
 * cut to fit. m030DrawPlotHeader fixes the block's corner and width from the layout code, then
 * draws the rows from the top down; gPlotView decides how many rows there are and what the right
 * halves say. Subset labels come from m030FormatSubsetLabel. Text takes the fore colour in force,
 * so a colour change must come before the bands it is meant for.
 */
#include "plots/cell/plot_header.h"

#include <string>
#include <string_view>
#include <utility>

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/drawing_interface.h"
#include "drawing/scatter_cell_inputs.h"
#include "plots/quantile/quantile_settings.h"
#include "platform/runtime/colour_names.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "shell/error_state.h"
#include "shell/number_formatting.h"
#include "subsets/plot_view.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "platform/runtime/text.h"

namespace {
constexpr float kRow = 225;

// One band of the block with its line of text. A line longer than the band (a long name, a wide
// slice bound) is cut with a mark 30 twips before `textRight`, so that it reads as cut and never
// runs under the band beside it or the scale mode's letter.
void box(DrawingTarget& t, float x1, float y1, float x2, float y2, int32_t colour, std::string text, float textRight) {
  m009SetFillColor(t, colour);
  m009DrawSolidBox(t, x1, y1, x2, y2, colour);
  if (text.empty()) return;
  // Measures in the target's current font, so the font has to be set before a band is drawn.
  const TextWidthInTwips width = [&t](std::string_view s) { return m009GetTextWidth(t, std::string(s)); };
  // A band from 2000 to 4000 has room for 1970 twips of text, or 1775 when textRight is 3805 to
  // spare the scale mark.
  fitNameToWidth(width, text, textRight - x1 - 30);
  m009DrawText(t, x1, y1, text, 0);
}

void box(DrawingTarget& t, float x1, float y1, float x2, float y2, int32_t colour, std::string text) {
  box(t, x1, y1, x2, y2, colour, std::move(text), x2);
}


// An index outside the array gives an empty string, which m030FormatSubsetLabel takes as a subset
// without a name.
std::string nameAt(const VbArray<std::string>& names, int16_t i) {
  return names.inRange(i) ? names(i) : std::string();
}
}  // namespace

void m030FormatSubsetLabel(int16_t subsetIndex, bool quoteFlag, std::string& text) {
  gCurrentProcName = "m030FormatSubsetLabel";
  const SubsetRecord& subset = gCube.Subsets.at(subsetIndex);
  const std::string name = nameAt(gCube.SubsetNames, subsetIndex);
  if (name.empty()) {
    text = m031GetSubsetDisplayName(subset);
    if (subset.Id != 1) text = "\"" + text;
    return;
  }
  // With the name Alpha, the prefix P and ID 12 the result is "Alpha" (P12), or Alpha (P12) when
  // quoteFlag is false.
  const std::string r = m031GetSubsetPrefix(subset) + vbFormat(subset.Id, "###0");
  text = (quoteFlag ? doubleQuoted(name) : name) + " (" + r + ")";
}

void m030DrawPlotHeader(DrawingTarget& t, int16_t layoutCode, int16_t dimension, float targetWidth) {
  gCurrentProcName = "m030DrawPlotHeader";
  setPlotFont(t, 9);

  // These are the values of layout code 1; the other codes keep them too when targetWidth is
  // negative.
  float x0 = gPlotMargin, y0, W = gPlotWidth - 2 * gPlotMargin;
  if (layoutCode != 1 && targetWidth >= 0) {
    if (layoutCode == 2) {
      x0 = 90;
      W = targetWidth - 180;
    } else {
      x0 = 0;
      W = targetWidth;
    }
  }
  // The block's top-left corner sits on the diagonal: (margin, margin), (90, 90) or (0, 0).
  y0 = x0;
  // The left half is W / 2 in single precision: an odd width is not rounded.
  const float half = toSingle(double(W) / 2.0);
  const float rest = W - half;

  std::string label;
  m030FormatSubsetLabel(activeSubset(), true, label);
  const std::string line1 = " Subset " + label;
  const std::string line2 =
      " Subset has " + vbFormat(gCube.Subsets.at(activeSubset()).RecordCount, "##,###,##0") + " Records";

  m009SetForeColor(t, kWhite);
  box(t, x0, y0, x0 + half, y0 + kRow, kBlack, line1);
  box(t, x0 + half, y0, x0 + W, y0 + kRow, kGrey, line2);
  // The quantile measure array has only the first row.
  if (gPlotView == PlotView::QuantileMeasureArray) return;

  const float y1 = y0 + kRow;
  // Without a dimension the text is empty, but the band is still painted, so the row has no hole.
  box(t, x0, y1, x0 + half, y1 + kRow, kGrey,
      dimension > 0 ? " Dimension " + doubleQuoted(nameAt(gCube.DimensionNames, dimension)) : std::string());
  std::string right;
  if (gPlotView == PlotView::QuantileSeparationArray) {
    m009SetForeColor(t, kYellow);
    right = " Measure " + doubleQuoted(nameAt(gCube.MeasureNames, quantileMeasureInUse()));
  } else if (brushSubset() != 0) {
    std::string brush;
    m030FormatSubsetLabel(brushSubset(), true, brush);
    right = " Brush is " + brush;
  }
  // The mark takes the last 195 twips of the second row, so the right text has to end before that
  // strip.
  const bool scaleMark = gPlotView != PlotView::QuantileSeparationArray &&
                         gPlotView != PlotView::QuantileMeasureArray && gPlotView != PlotView::Magnification;
  box(t, x0 + half, y1, x0 + half + rest, y1 + kRow, kBlack, right, scaleMark ? x0 + W - 195 : x0 + W);

  if (scaleMark) {
    // Painted after the right band, whose box covers the same strip and would hide the mark.
    m009SetFillColor(t, kBlack);
    m009DrawSolidBox(t, x0 + W - 195, y1, x0 + W, y1 + kRow, kBlack);
    m009SetForeColor(t, kSilver);
    const char* mark = scaleModeInUse() == 0 ? "C" : (scaleModeInUse() == 1 ? "S" : "P");
    m009DrawText(t, x0 + W - 195 + 60, y1, mark, 0);
  }

  if (gPlotView == PlotView::ZSpaceExploration || gPlotView == PlotView::ZSpaceSliceArray) {
    const float y2 = y1 + kRow;
    m009SetForeColor(t, kWhite);
    const int16_t zMeasure = gCube.Header.ZSpace.ZMeasure;
    box(t, x0, y2, x0 + half, y2 + kRow, kBlack, " Z Measure " + doubleQuoted(nameAt(gCube.MeasureNames, zMeasure)));
    std::string low, high;
    // A slice number outside 1 to 100, such as 0 or 101, shows the bounds of slice 1.
    const int16_t slice = currentZSliceInUse() >= 1 && currentZSliceInUse() <= 100 ? currentZSliceInUse() : int16_t(1);
    m001FormatNumber(gZSliceLowerBounds(slice), low);
    m001FormatNumber(gZSliceUpperBounds(slice), high);
    box(t, x0 + half, y2, x0 + W, y2 + kRow, kGrey, " ( " + low + " , " + high + " )");
  }
  m009SetForeColor(t, kBlack);
}
