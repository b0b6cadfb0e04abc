/*
 * Draws one scatter cell from back to front: frame boxes, titles and date labels, grid and scales,
 * points, and last the counts. The steps hand each other no geometry; they read the cell frame,
 * data area and text height from shared globals, which m051DrawPlotFrame prepares before it calls
 * them. The cell frame must be set before that, as drawScatterCell does. The fore colour is shared
 * in the same way, and the text steps here that change it leave it black.
 */
#include "plots/cell/scatter_cell.h"

#include <algorithm>

#include "brushing/colour_codes.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "drawing/cell_geometry.h"
#include "drawing/date_scale_text.h"
#include "drawing/drawing_interface.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/runtime/colour_names.h"
#include "platform/runtime/format.h"
#include "plots/cell/cell_data_layers.h"
#include "plots/cell/cell_grid_scales.h"
#include "shell/error_state.h"
#include "shell/number_formatting.h"
#include "shell/processing_codes.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/plot_view.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_operations.h"

void (*gSeparationArrayDataProcedure)(DrawingTarget& target, const ScatterInputs& in) = nullptr;

namespace {

// Data type 1 marks a date measure; a measure outside the array counts as not a date.
bool isDateMeasure(int16_t measure) {
  return gCube.MeasureDataTypes.inRange(measure) && gCube.MeasureDataTypes(measure) == 1;
}

void titleFont(DrawingTarget& t) {
  setPlotFont(t, gCellTitleFontSize, false);
}

void box(DrawingTarget& t, float x1, float y1, float x2, float y2, int32_t fill, int32_t outline) {
  m009SetFillColor(t, fill);
  m009DrawSolidBox(t, x1, y1, x2, y2, outline);
}

}  // namespace

// The unit comes before the jitter mark: a jittered measure Depth in m, with both options on,
// gives "Depth  m  ((J))". The partition measures view leaves the mark out whatever the option
// says. Unlike the unit and the jitter flag, the name has no range test before it is read.
std::string scatterMeasureTitle(const ScatterDisplayBlock& display, int16_t measure) {
  std::string title = gCube.MeasureNames.at(measure);
  if (display.ShowUnits != 0 && gCube.MeasureUnits.inRange(measure) && !gCube.MeasureUnits(measure).empty())
    title += "  " + gCube.MeasureUnits(measure);
  if (gPlotView != PlotView::PartitionMeasures && display.ShowJitterMark != 0 &&
      gCube.MeasureJitter.inRange(measure) && gCube.MeasureJitter(measure) == 1)
    title += "  ((J))";
  return title;
}

// An axis from 100 to 300 gives the dates for 100, 200 and 300. A measure without a listed first
// date passes an empty one to the conversion.
void scatterDateLabels(int16_t measure, float axisMin, float axisMax, std::string out[3]) {
  const std::string first = gCube.MeasureFirstDates.inRange(measure) ? gCube.MeasureFirstDates(measure) : "";
  const float span = axisMax - axisMin;
  m008ScaleValueToDateText(first, axisMin, out[0]);
  m008ScaleValueToDateText(first, axisMin + 0.5f * span, out[1]);
  m008ScaleValueToDateText(first, axisMax, out[2]);
}

namespace {

// The words bring their own leading space: 12345 and " Data Points" give "12,345 Data Points".
std::string countText(int32_t n, const char* words) { return vbFormat(n, "#,###,###,##0") + words; }
}  // namespace

void drawScatterCell(DrawingTarget& target, const ScatterInputs& in, float left, float top, float width,
                     float height) {
  setCellFrame(left, top, width, height);
  m009SetFillStyle(target, 0);
  m051DrawPlotFrame(target, in);
}

void m051DrawPlotFrame(DrawingTarget& t, const ScatterInputs& in) {
  gCurrentProcName = "m051DrawPlotFrame";
  // Runs before the copies below are taken, so that they hold the sizes of this cell and not of
  // the one drawn before.
  m051ComputeCellSizes(t);
  gCellHalfTextHeight = gCellTextHeight / 2;
  const float L = gCellFrameLeft, Top = gCellFrameTop, R = gCellFrameRight, B = gCellFrameBottom;
  const float W = gCellFrameWidth, H = gCellFrameHeight;
  const float T = gCellTextHeight, C = gCellDataInset;

  // The white box lies one text line inside the grey one, which leaves a grey band on each side
  // for the titles, date labels and counts.
  box(t, L, Top, R, B, kLightGrey, kLightGrey);
  box(t, L + T, Top + T, R - T, B - T, kWhite, kWhite);
  // Codes come from the cube: one that names no colour draws in the default palette's.
  const int32_t back = paletteColourOr(in.display.ScatterBackColour, 107);
  const int32_t margin = paletteColourOr(in.display.ScatterMarginColour, 107);
  const int32_t fore = paletteColourOr(in.display.ScatterForeColour, 101);
  const int32_t edge = paletteColourOr(in.display.ScatterEdgeColour, 101);
  // With T = 200, C = 50 and a frame from (0, 0) to (4000, 3000), the margin box runs from (400,
  // 300) to (3700, 2600) and the data area from (450, 350) to (3650, 2550). The wider left and
  // bottom sides leave a white strip of one line between the grey band and the box, against half a
  // line at the top and right.
  const float mLeft = L + 2 * T, mTop = Top + T + T / 2, mRight = R - T - T / 2, mBottom = B - 2 * T;
  box(t, mLeft, mTop, mRight, mBottom, margin, edge);
  gDataAreaLeft = mLeft + C;
  gDataAreaTop = mTop + C;
  gDataAreaRight = mRight - C;
  gDataAreaBottom = mBottom - C;
  gDataAreaWidth = gDataAreaRight - gDataAreaLeft;
  gDataAreaHeight = gDataAreaBottom - gDataAreaTop;
  box(t, gDataAreaLeft, gDataAreaTop, gDataAreaRight, gDataAreaBottom, back, fore);

  const bool separationArray = gPlotView == PlotView::SeparationArray;
  if (!separationArray) m051DrawSoloTag(t, in);
  // The range labels are measured here because the grid writes them only later, while the titles
  // must already keep clear of them. The measuring is done before m051DrawTitles sets its own
  // font, which is then in force for the date labels below.
  m051DrawTitles(t, in, logRangeLabelLengths(t, in));
  const bool xDate = isDateMeasure(in.xMeasure);
  const bool yDate = isDateMeasure(in.yMeasure);
  if (xDate) m051PrintExactHorDateScale(t, in);
  if (yDate) m051PrintExactVerDateScale(t, in);
  m009SetForeColor(t, kBlack);

  if (brushSubset() != 0) {
    // In the two Z-space views only records of the current Z slice are to be flagged.
    const bool zView = gPlotView == PlotView::ZSpaceExploration || gPlotView == PlotView::ZSpaceSliceArray;
    // The cell's own measures and Show Solo and Show Others decide which brushed records it shows.
    m012BuildBrushFlagArray(0, {.xMeasure = in.xMeasure,
                                .yMeasure = in.yMeasure,
                                .showSoloOption = in.showSoloOption,
                                .showOthersOption = in.showOthersOption,
                                .currentZSliceOnly = zView});
  }
  m051DrawGrid(t, in);
  m051DrawScales(t, in);
  if (separationArray && gSeparationArrayDataProcedure) gSeparationArrayDataProcedure(t, in);
  else m051DrawData(t, in);

  // With showSoloOption 0 outside the separation array, the plain count of gPlotPointCount is left
  // out and the black box with gPlottedPointCount stands in its place. With option 1, or in the
  // separation array, only the plain count can appear.
  const bool soloApplies = !separationArray && in.showSoloOption == 0;
  // The plain count avoids the date labels: it stands in the top band, moves to the right band
  // when the horizontal dates fill the top one, and is dropped when both bands hold dates.
  if (!soloApplies && !(xDate && yDate)) {
    m009SetForeColor(t, kBlack);
    const std::string text = countText(gPlotPointCount, " Data Points");
    const float w = m009GetTextWidth(t, text);
    if (!xDate) m009DrawText(t, L + W / 2 - w / 2, Top, text, 0);
    else m009DrawText(t, R - T, Top + H / 2 + w / 2, text, 1);
  }
  // The box has no second place to go, so it is left out when dates fill the top band; a cancelled
  // drawing gets none either.
  if (gCancelRequested != 1 && !separationArray && in.showSoloOption != 1 && !xDate)
    m051DrawSoloCount(t, countText(gPlottedPointCount, " data points"));
}

// The title font is set before the early returns, so it is in force afterwards even when no tag is
// drawn.
void m051DrawSoloTag(DrawingTarget& t, const ScatterInputs& in) {
  gCurrentProcName = "m051DrawSoloTag";
  titleFont(t);
  if (separationInUse().ValueCount == 0) return;
  std::string tag;
  // Any option but 1 gives "Solo". With option 1 the tag is "No Others" while the others are
  // shown, and there is no tag once they are hidden.
  if (in.showSoloOption != 1) tag = "Solo";
  else if (in.showOthersOption != 0) tag = "No Others";
  else return;
  const float R = gCellFrameRight, Top = gCellFrameTop, H = gCellFrameHeight, T = gCellTextHeight;
  const float px = gTwipsPerPixel;
  // The 60 twips are 30 of padding on each side, which is why the text starts at R - w + 30.
  const float w = m009GetTextWidth(t, tag) + 60;
  box(t, R - w, Top + H - T + px, R, Top + H + px, kGrey, kGrey);
  m009SetForeColor(t, kWhite);
  m009DrawText(t, R - w + 30, Top + H - T + px, tag, 0);
  m009SetForeColor(t, kBlack);
}

void drawArrayCellTitle(DrawingTarget& t, float left, float top, float right, std::string title) {
  // The same 30 twips of band are left at the end as at the start.
  const TextWidthInTwips width = [&t](std::string_view s) { return m009GetTextWidth(t, std::string(s)); };
  fitNameToWidth(width, title, right - left - 60);
  m009DrawText(t, left + 30, top, title, 0);
}

// Each title is cut to its side and centred. Only if it would then run into a range label is it
// fitted to the room beyond that label and placed again; a length of 0 skips this step.
void m051DrawTitles(DrawingTarget& t, const ScatterInputs& in, const RangeLabelLengths& rangeLabels) {
  gCurrentProcName = "m051DrawTitles";
  titleFont(t);
  const float L = gCellFrameLeft, Top = gCellFrameTop, W = gCellFrameWidth, H = gCellFrameHeight;
  const float R = gCellFrameRight, B = gCellFrameBottom;
  const float T = gCellTextHeight, px = gTwipsPerPixel;
  const TextWidthInTwips width = [&t](std::string_view s) { return m009GetTextWidth(t, std::string(s)); };
  // Between a range label and a title: half a line of blank.
  const float gap = T / 2;

  // Across the bottom band, from L + T on; a range label there starts at L + T too.
  std::string xTitle = scatterMeasureTitle(in.display, in.xMeasure);
  fitNameToWidth(width, xTitle, W - 2 * T);
  float xLeft = L + T / 2 + (W - m009GetTextWidth(t, xTitle)) / 2 - px;
  if (rangeLabels.horizontal > 0) {
    // With L = 0, W = 4000, T = 200, px = 15 and a range label of 1500, clear is 1800. A title
    // 1000 wide would start at 1585, so it moves to 1800; it fits the 2000 left there and is not
    // cut.
    const float clear = L + T + rangeLabels.horizontal + gap;
    if (xLeft < clear) {
      fitNameToWidth(width, xTitle, R - T - clear);
      // Measured again because a cut title is shorter and its centred start lies further right,
      // possibly beyond clear.
      xLeft = std::max(clear, L + T / 2 + (W - m009GetTextWidth(t, xTitle)) / 2 - px);
    }
  }
  // Up the left band, reading upwards from its start; a range label there reads upwards from
  // just above the bottom band.
  std::string yTitle = scatterMeasureTitle(in.display, in.yMeasure);
  fitNameToWidth(width, yTitle, H - 2 * T);
  // The text reads upwards, so its start is its lower end: with Top = 0, H = 3000 and a title 1000
  // long it starts at 2000 and ends at 1000.
  float yStart = Top + (H + m009GetTextWidth(t, yTitle)) / 2;
  if (rangeLabels.vertical > 0) {
    const float clear = B - T - px - rangeLabels.vertical - gap;
    // Mirrors the horizontal case: y grows downwards and the range label lies below, so a start
    // greater than clear is the one that collides, and the smaller value wins.
    if (yStart > clear) {
      fitNameToWidth(width, yTitle, clear - (Top + T));
      yStart = std::min(clear, Top + (H + m009GetTextWidth(t, yTitle)) / 2);
    }
  }

  // A date measure's title is blue like its date labels, which ties the two together.
  m009SetForeColor(t, isDateMeasure(in.xMeasure) ? kBlue : kBlack);
  m009DrawText(t, xLeft, Top + H - T, xTitle, 0);
  m009SetForeColor(t, isDateMeasure(in.yMeasure) ? kBlue : kBlack);
  m009DrawText(t, L, yStart, yTitle, 1);
  m009SetForeColor(t, kBlack);
}

void m051PrintExactHorDateScale(DrawingTarget& t, const ScatterInputs& in) {
  gCurrentProcName = "m051PrintExactHorDateScale";
  std::string labels[3];
  scatterDateLabels(in.xMeasure, gPlotXMin, gPlotXMax, labels);
  const float L = gCellFrameLeft, Top = gCellFrameTop, W = gCellFrameWidth, T = gCellTextHeight;
  m009SetForeColor(t, kBlue);
  m009DrawText(t, L + T, Top, labels[0], 0);
  m009DrawText(t, L + W / 2 - m009GetTextWidth(t, labels[1]) / 2, Top, labels[1], 0);
  // Drawing starts at the left end of a text, so the last label is set back by its own width to
  // end one text line before the frame's right edge.
  m009DrawText(t, L + W - T - m009GetTextWidth(t, labels[2]), Top, labels[2], 0);
  m009SetForeColor(t, kBlack);
}

void m051PrintExactVerDateScale(DrawingTarget& t, const ScatterInputs& in) {
  gCurrentProcName = "m051PrintExactVerDateScale";
  std::string labels[3];
  scatterDateLabels(in.yMeasure, gPlotYMin, gPlotYMax, labels);
  const float Top = gCellFrameTop, H = gCellFrameHeight, R = gCellFrameRight, B = gCellFrameBottom;
  const float T = gCellTextHeight;
  m009SetForeColor(t, kBlue);
  m009DrawText(t, R - T, B - T, labels[0], 1);
  // As the labels read upwards, the middle one starts half its length below the centre, and the
  // last one its full length below the top band.
  m009DrawText(t, R - T, Top + H / 2 + m009GetTextWidth(t, labels[1]) / 2, labels[1], 1);
  m009DrawText(t, R - T, Top + T + m009GetTextWidth(t, labels[2]), labels[2], 1);
  m009SetForeColor(t, kBlack);
}

// Sets no font, so the count is measured and drawn in the one the steps before it left on the
// target.
void m051DrawSoloCount(DrawingTarget& t, const std::string& text) {
  gCurrentProcName = "m051DrawSoloCount";
  const float w = m009GetTextWidth(t, text);
  const float x = gCellFrameLeft + gCellFrameWidth / 2 - w / 2;
  const float Top = gCellFrameTop;
  // The box is black inside too, whatever fill an earlier step left (an empty cell draws no data).
  box(t, x - 45, Top, x + w + 15, Top + gCellTextHeight, kBlack, kBlack);
  m009SetForeColor(t, kWhite);
  m009DrawText(t, x, Top, text, 0);
  m009SetForeColor(t, kBlack);
}


