/*
 * Draws three scatter panels that pair a base, a fixed and a running measure, and fills the upper
 * right quadrant with status bars and a legend. m041LockedInitForm193 builds the active subset's
 * record list, then m041DrawSSPlotFrame computes the layout and draws panel by panel. Positions,
 * sizes and axis state travel in globals, so a panel's values must be set before its contents are
 * drawn. Titles, scales and status text read the layout through ssActiveLayout, which hands out
 * gPanelLayout while that is set. After a cancel request the remaining panels keep their boxes and
 * grid, and the status block is still drawn.
 */
#include "plots/scatter-scatter/scatter_scatter_plot.h"

#include <algorithm>
#include <cmath>

#include "brushing/colour_codes.h"
#include "brushing/separation_defaults.h"
#include "subsets/plot_view_inputs.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/runtime/format.h"
#include "plots/cell/cell_data_layers.h"
#include "plots/cell/cell_grid_scales.h"
#include "plots/cell/plot_header.h"
#include "plots/cell/scatter_cell.h"
#include "plots/cell/scatter_display_settings.h"
#include "plots/scatter/separation_legend.h"
#include "shell/error_state.h"
#include "shell/number_formatting.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_operations.h"

// Inputs to m041ComputeLayout, which derives the inner, panel and data area sizes from them.
float gSSPictureWidth = 0, gSSPictureHeight = 0;
float gSSOuterMargin = 90;
float gSSFrameLeft = 90, gSSFrameTop = 90;
float gSSPanelGap = 150;
float gSSInnerWidth = 0, gSSInnerHeight = 0;
float gSSPanelWidth = 0, gSSPanelHeight = 0;
float gSSPanelInset = 210;
float gSSPanelInnerWidth = 0, gSSPanelInnerHeight = 0;
float gSSMarginTopOffset = 90;
float gSSScaleBand = 210;
float gSSDataMargin = 75;
float gSSPanelLeft = 0, gSSPanelTop = 0;
float gSSPanelInnerLeft = 0, gSSPanelInnerTop = 0;
int16_t gSSHorizontalRole = 0, gSSVerticalRole = 0;
float gSSLegendTop = 0;
std::function<void(float left, float top)> gSSPlaceButtons;
// While set, this layout replaces the gSS variables for the helpers that call ssActiveLayout. It
// is not deleted here, so its owner must keep it alive during drawing.
PanelLayout* gPanelLayout = nullptr;

void panelPlotFont(DrawingTarget& t, bool bold) { setPlotFont(t, 8, bold); }

void panelPlotBox(DrawingTarget& t, float x1, float y1, float x2, float y2, int32_t colour) {
  m009SetFillColor(t, colour);
  m009DrawSolidBox(t, x1, y1, x2, y2, colour);
}

namespace {
// Colours hold red in the lowest byte and blue in the third, so 0xFF0000 is blue and 0x00FFFF is
// yellow.
constexpr int32_t kSSLightGrey = 0xE0E0E0;
constexpr int32_t kSSWhite = 0xFFFFFF;
constexpr int32_t kSSBlue = 0xFF0000;
constexpr int32_t kSSDarkRed = 0x0000C0;
constexpr int32_t kSSGrey = 0x808080;
constexpr int32_t kSSNavy = 0x800000;
constexpr int32_t kSSYellow = 0x00FFFF;
constexpr float kSSBarHeight = 225;
// The space the white rectangle keeps right of the margin box; the last horizontal label may
// reach 60 twips into it.
constexpr float kSSRightLabelRoom = 90;

bool ssIsDate(int16_t measure) {
  // The range test comes first, so a measure number outside the array counts as no date instead of
  // being looked up.
  return gCube.MeasureDataTypes.inRange(measure) && gCube.MeasureDataTypes(measure) == 1;
}

float ssQuadrantLeft() { return gSSFrameLeft + gSSPanelWidth + gSSPanelGap; }

void ssPlaceButtons() {
  if (gSSPlaceButtons) gSSPlaceButtons(ssQuadrantLeft(), gSSFrameTop);
}

std::string ssCountText(int32_t n) { return vbFormat(n, "#,###,###,##0") + " data points"; }

std::string ssQuoted(const std::string& name) { return "\"" + name + "\""; }

std::string ssSubsetLabel(int16_t subset) {
  std::string text;
  m030FormatSubsetLabel(subset, true, text);
  return text;
}
}  // namespace

// Returns a copy of the state at the time of the call. It must be fetched after the panel globals
// are set, and a change to the copy reaches neither gPanelLayout nor the gSS variables.
PanelLayout ssActiveLayout() {
  if (gPanelLayout) return *gPanelLayout;
  PanelLayout L;
  L.PicWidth = gSSPictureWidth;
  L.PicHeight = gSSPictureHeight;
  L.PanelMargin = gSSOuterMargin;
  L.PanelGap = gSSPanelGap;
  L.GridLeft = gSSFrameLeft;
  L.GridTop = gSSFrameTop;
  L.InnerWidth = gSSInnerWidth;
  L.InnerHeight = gSSInnerHeight;
  L.PanelWidth = gSSPanelWidth;
  L.PanelHeight = gSSPanelHeight;
  L.PanelBorder = gSSPanelInset;
  L.WhiteWidth = gSSPanelInnerWidth;
  L.WhiteHeight = gSSPanelInnerHeight;
  L.PanelLeft = gSSPanelLeft;
  L.PanelTop = gSSPanelTop;
  L.WhiteLeft = gSSPanelInnerLeft;
  L.WhiteTop = gSSPanelInnerTop;
  L.MarginTopInset = gSSMarginTopOffset;
  L.MarginLeftInset = gSSScaleBand;
  L.DataInset = gSSDataMargin;
  L.XTitleKind = gSSHorizontalRole;
  L.YTitleKind = gSSVerticalRole;
  L.SoloPadding = 60;
  L.LegendTop = gSSLegendTop;
  return L;
}

SSPanelRoles ssPanelRoles(int16_t baseVertical, int panel) {
  // The left column's horizontal measure and the bottom row's vertical one trade places when
  // the base measure is vertical; the running measure keeps its two axes.
  const int16_t across = baseVertical == 1 ? 1 : 0;
  // With baseVertical 0 the panels pair base with running, base with fixed, and running with fixed
  // (horizontal first). With 1 they pair fixed with running, fixed with base, and running with
  // base. Either way the left column shares its horizontal measure and the bottom row its vertical
  // one.
  const int16_t up = baseVertical == 1 ? 0 : 1;
  switch (panel) {
    case 0: return {across, 2};
    case 1: return {across, up};
    default: return {2, up};
  }
}

int16_t ssRoleMeasure(int16_t role) {
  switch (role) {
    case 0: return measureChoices().BaseMeasure;
    case 1: return measureChoices().FixedMeasure;
    default: return measureChoices().RunningMeasure;
  }
}

const char* ssRoleLabel(int16_t role) {
  switch (role) {
    case 0: return "Base";
    case 1: return "Fixed";
    default: return "Running";
  }
}

// Restores the fixed margins and derives the rest from the picture size. A width of 9000 at 15
// twips per pixel gives an inner width of 8805, panels of 4327.5, white rectangles of 3907.5 and a
// data area 3457.5 wide.
void m041ComputeLayout() {
  gSSOuterMargin = 90;
  gSSFrameLeft = 90;
  gSSFrameTop = 90;
  gSSPanelGap = 150;
  gSSPanelInset = 210;
  gSSMarginTopOffset = 90;
  gSSScaleBand = 210;
  gSSDataMargin = 75;
  gSSInnerWidth = gSSPictureWidth - 2 * gSSOuterMargin - gTwipsPerPixel;
  gSSInnerHeight = gSSPictureHeight - 2 * gSSOuterMargin - gTwipsPerPixel;
  gSSPanelWidth = (gSSInnerWidth - gSSPanelGap) / 2;
  gSSPanelHeight = (gSSInnerHeight - gSSPanelGap) / 2;
  gSSPanelInnerWidth = gSSPanelWidth - 2 * gSSPanelInset;
  gSSPanelInnerHeight = gSSPanelHeight - 2 * gSSPanelInset;
  // Across, the scale band lies left of the margin box and the 90 twips of gSSMarginTopOffset stay
  // free on its right. Downwards the same 90 lie above the box and the scale band below it.
  gDataAreaWidth = gSSPanelInnerWidth - gSSMarginTopOffset - 2 * gSSDataMargin - gSSScaleBand;
  gDataAreaHeight = gSSPanelInnerHeight - gSSMarginTopOffset - 2 * gSSDataMargin - gSSScaleBand;
}

int ssScaleLabelCount(float extent, float lowEndWidth, float highEndWidth, float middleWidth, float zeroWidth) {
  if (extent > 4800) return 5;
  // The four zero widths are the least spacing for three labels. Labels of 400 each with a zero of
  // 100 need 1600 twips, so an extent of 1500 gets the two end labels alone.
  return lowEndWidth + highEndWidth + middleWidth + 4 * zeroWidth <= extent ? 3 : 2;
}

bool m041LockedInitForm193(DrawingTarget& target) {
  gCurrentProcName = "m041LockedInitForm193";
  // Cleared here because the panels test it as they draw: a cancel left from an earlier drawing
  // would otherwise leave them without points.
  gCancelRequested = 0;
  m001SetProcessingTitle(" Draw Scatter Scatter Plot");
  m001SetProcessingPanel(1, "");
  m001SetProcessingPanel(2, "");
  m001ProcessingDoEvents();
  int16_t subset = activeSubset();
  m013BuildRecordNoArrayDirect(subset);
  if (gActiveRecordCount == 0) {
    // An empty subset must not leave the last subset's plot standing as if it were current.
    m008ForgetLegend();
    // Comes before the message, as it clears the target and computes the layout that
    // ssQuadrantLeft reads.
    m041DrawNullFrame(target);
    panelPlotFont(target, true);
    m009SetForeColor(target, 0);
    m009DrawText(target, ssQuadrantLeft(), gSSFrameTop + 495, kSSEmptySubsetText, 0);
    return false;
  }
  m041DrawSSPlotFrame(target);
  // True means that the subset had records, and is returned after a cancelled drawing too.
  return true;
}

void m041DrawSSPlotFrame(DrawingTarget& t) {
  gCurrentProcName = "m041DrawSSPlotFrame";
  const int32_t back = paletteColourOr(scatterDisplaySettings().ScatterBackColour, 107);
  const int32_t margin = paletteColourOr(scatterDisplaySettings().ScatterMarginColour, 107);
  t.Cls();
  m009SetFillStyle(t, 0);
  // The button position and the panel corners below are read from the sizes computed here.
  m041ComputeLayout();
  panelPlotFont(t, false);
  ssPlaceButtons();
  const float lowerTop = gSSFrameTop + gSSPanelHeight + gSSPanelGap;
  // Upper left, lower left, lower right: the order must match the panel numbers of ssPanelRoles.
  // The upper right quadrant stays free for the buttons and the status block.
  const float corners[3][2] = {{gSSFrameLeft, gSSFrameTop}, {gSSFrameLeft, lowerTop}, {ssQuadrantLeft(), lowerTop}};
  for (int panel = 0; panel < 3; ++panel) {
    const SSPanelRoles roles = ssPanelRoles(gCube.Header.Choices.BaseVertical, panel);
    // ssActiveLayout passes these roles on as the title kinds, so they must be set before the
    // panel draws its role tags.
    gSSHorizontalRole = roles.Horizontal;
    gSSVerticalRole = roles.Vertical;
    const PlotMeasures measures{ssRoleMeasure(roles.Horizontal), ssRoleMeasure(roles.Vertical)};
    gSSPanelLeft = corners[panel][0];
    gSSPanelTop = corners[panel][1];
    gSSPanelInnerLeft = gSSPanelLeft + gSSPanelInset;
    gSSPanelInnerTop = gSSPanelTop + gSSPanelInset;
    panelPlotBox(t, gSSPanelLeft, gSSPanelTop, gSSPanelLeft + gSSPanelWidth, gSSPanelTop + gSSPanelHeight, kSSLightGrey);
    panelPlotBox(t, gSSPanelInnerLeft, gSSPanelInnerTop, gSSPanelInnerLeft + gSSPanelInnerWidth,
          gSSPanelInnerTop + gSSPanelInnerHeight, kSSWhite);
    const float boxLeft = gSSPanelInnerLeft + gSSScaleBand;
    const float boxTop = gSSPanelInnerTop + gSSMarginTopOffset;
    // The boxes are painted from the outside in, each over the one before: panel, white rectangle,
    // margin box, data area.
    panelPlotBox(t, boxLeft, boxTop, boxLeft + 2 * gSSDataMargin + gDataAreaWidth,
          boxTop + 2 * gSSDataMargin + gDataAreaHeight, margin);
    // The grid, the scales and the counts take their place from these four edges.
    gDataAreaLeft = boxLeft + gSSDataMargin;
    gDataAreaTop = boxTop + gSSDataMargin;
    gDataAreaRight = gDataAreaLeft + gDataAreaWidth;
    gDataAreaBottom = gDataAreaTop + gDataAreaHeight;
    panelPlotBox(t, gDataAreaLeft, gDataAreaTop, gDataAreaRight, gDataAreaBottom, back);
    m041DrawPanelContents(t, measures);
  }
  // The bold font is set first because the status block measures its texts on the target to cut
  // them to the bars.
  panelPlotFont(t, true);
  m041DrawStatusBlock(t);
  m009SetFontBold(t, false);
}

void m041DrawPanelContents(DrawingTarget& t, PlotMeasures measures) {
  m041DrawScatterPanel(t, gSSPanelTop, measures, &m041BuildDataArrays, "m041DrawPanelContents");
}

// Draws the contents of one panel whose boxes and data area globals already stand. The data step
// is a parameter, so the same drawing serves other builders; panelTop is the y of the count
// across.
void m041DrawScatterPanel(DrawingTarget& t, float panelTop, PlotMeasures measures,
                          void (*buildData)(PlotMeasures), const char* procName) {
  gCurrentProcName = procName;
  const int32_t fore = paletteColourOr(scatterDisplaySettings().ScatterForeColour, 101);
  const float p = gTwipsPerPixel;
  // The step is a whole quarter plus a pixel: a height of 3457.5 at 15 twips per pixel gives 864 +
  // 15 = 879, so the third line lies 2637 below the top.
  const float stepY = std::floor(gDataAreaHeight / 4) + p;
  const float stepX = std::floor(gDataAreaWidth / 4) + p;
  for (int k = 1; k <= 3; ++k) {
    const float y = gDataAreaTop + float(k) * stepY;
    m009DrawLine(t, gDataAreaLeft, y, gDataAreaLeft + gDataAreaWidth + p, y, fore, false);
    const float x = gDataAreaLeft + p + float(k) * stepX;
    m009DrawLine(t, x, gDataAreaTop, x, gDataAreaBottom, fore, false);
  }
  // Set for each panel, because m041DrawScales swaps the end labels of an axis according to these
  // flags.
  gPlotXReversed = gCube.MeasureReversed.at(measures.x);
  gPlotYReversed = gCube.MeasureReversed.at(measures.y);
  buildData(measures);
  // The builder may have put its own name here, as m041BuildDataArrays does.
  gCurrentProcName = procName;
  if (gCancelRequested == 1) return;
  const bool dateAcross = ssIsDate(measures.x);
  // The date labels across take the top band, so the count stands up the right band instead, as in
  // the scatter cell; the dates up that band leave it no room.
  const bool countUp = dateAcross && !ssIsDate(measures.y);
  // Option 0 shows the plotted count on its bar, option 1 the plain count of all points, and other
  // values show both, with the bar drawn later in the same place. When both measures are dates, no
  // count is printed.
  if (!dateAcross && separationShowOfView().ShowSoloOption != 0) m041PrintPanelCount(t, panelTop, ssCountText(gPlotPointCount), 0);
  if (countUp && separationShowOfView().ShowSoloOption != 0) m041PrintPanelCountUp(t, ssCountText(gPlotPointCount), false);
  if (brushSubset() != 0) m012BuildBrushFlagArray(0, brushFlagInputsFor(measures.x, measures.y));
  m041DrawTitles(t, measures);
  if (dateAcross) m041PrintExactHorDateScale(t, measures.x);
  if (ssIsDate(measures.y)) m041PrintExactVerDateScale(t, measures.y);
  m009SetForeColor(t, 0);
  m041DrawScales(t);
  // A size outside 0 to 3 leaves the radius as it was. At 15 twips per pixel, size 0 gives a
  // radius of 30.
  switch (scatterDisplaySettings().ScatterSymbolSize) {
    case 0: gSymbolRadius = 2 * p; break;
    case 1: gSymbolRadius = 3 * p; break;
    case 2: gSymbolRadius = 4 * p; break;
    case 3: gSymbolRadius = 0; break;
    default: break;
  }
  // The panels answer no point click, so no positions are kept: the layers draw straight from
  // the point arrays.
  gLogAxesEnabled = 0;
  DataLayerOptions options;
  m051DrawDataLayers(t, scatterInputsFor(measures.x, measures.y), options);
  m009SetFillStyle(t, 0);
  // A cancelled drawing gets no plotted count, since its layers may be incomplete.
  if (gCancelRequested == 1 || separationShowOfView().ShowSoloOption == 1) return;
  if (countUp) m041PrintPanelCountUp(t, ssCountText(gPlottedPointCount), true);
  else if (!dateAcross) m041PrintCountOnBar(t, panelTop, ssCountText(gPlottedPointCount), kSSWhite);
}

void m041BuildDataArrays(PlotMeasures measures) {
  gCurrentProcName = "m041BuildDataArrays";
  // After Esc the later panels keep their boxes and grid only.
  if (gCancelRequested == 1) return;
  // Sizes the point arrays to the record list (kept when they have that size already), finds the
  // subset's range, takes the axis ranges by scale mode or a reduced range, and jitters.
  m013BuildDataArrays(0, plotDataInputsOfView(measures));
}

void m041PrintPanelCount(DrawingTarget& t, float y, const std::string& text, int32_t colour) {
  const float w = m009GetTextWidth(t, text);
  m009SetForeColor(t, colour);
  m009DrawText(t, gDataAreaLeft + (gDataAreaWidth - w) / 2, y, text, 0);
  m009SetForeColor(t, 0);
}

void m041PrintPanelCountUp(DrawingTarget& t, const std::string& text, bool onBar) {
  const PanelLayout L = ssActiveLayout();
  const float w = m009GetTextWidth(t, text);
  const float x = L.WhiteLeft + L.WhiteWidth;
  // Upright text starts at its lower end and runs up, so half its width is added to the middle.
  // With the white rectangle 3000 high from 300 and a text of 1000, it starts at 2300 and ends at
  // 1300, around the middle at 1800.
  const float y = L.WhiteTop + (L.WhiteHeight + w) / 2;
  // The bar stays one pixel inside the 210 twips of the panel's inset, so it does not reach the
  // panel's edge.
  if (onBar) panelPlotBox(t, x, y - w - 15, x + 210 - gTwipsPerPixel, y + 45, 0);
  m009SetForeColor(t, onBar ? kSSWhite : 0);
  m009DrawText(t, x, y, text, 1);
  m009SetForeColor(t, 0);
}

void m041PrintCountOnBar(DrawingTarget& t, float y, const std::string& text, int32_t colour) {
  const float w = m009GetTextWidth(t, text);
  // Must stay the same centring as in m041PrintPanelCount, so that the bar lands on the plain
  // count when both are shown.
  const float x = gDataAreaLeft + (gDataAreaWidth - w) / 2;
  panelPlotBox(t, x - 45, y, x + w + 15, y + 210 - gTwipsPerPixel, 0);
  m009SetForeColor(t, colour);
  m009DrawText(t, x, y, text, 0);
  m009SetForeColor(t, 0);
}

void m041DrawTitles(DrawingTarget& t, PlotMeasures measures) {
  gCurrentProcName = "m041DrawTitles";
  const PanelLayout L = ssActiveLayout();
  // Set before any title is measured, because the cutting and centring below depend on the widths
  // in this font.
  panelPlotFont(t, false);
  const TextWidthInTwips width = [&t](std::string_view s) { return m009GetTextWidth(t, std::string(s)); };
  const float p = gTwipsPerPixel;

  // Each title stays centred on its axis and is cut with a mark before it reaches the red role
  // tag at the start of its line, or the panel's end.
  const float gap = 60;
  std::string across = scatterMeasureTitle(scatterDisplaySettings(), measures.x);
  const float centreX = L.PanelLeft + 105 + L.PanelWidth / 2 - p;
  const float tagRight = L.PanelLeft + L.PanelBorder + m009GetTextWidth(t, ssRoleLabel(L.XTitleKind)) + gap;
  // A centred title grows to both sides, so the room on its tighter side counts twice. With the
  // panel at 90 and 4000 wide, a pixel of 15 and a tag of 300, the centre is 2180 and the tag's
  // room ends at 660; the title may take 2 * 1520 = 3040.
  fitNameToWidth(width, across,
                 std::min({L.WhiteWidth, 2 * (centreX - tagRight), 2 * (L.PanelLeft + L.PanelWidth - centreX)}));
  const float y = L.WhiteTop + L.WhiteHeight + p;
  m009SetForeColor(t, ssIsDate(measures.x) ? kSSBlue : 0);
  m009DrawText(t, centreX - m009GetTextWidth(t, across) / 2, y, across, 0);
  m009SetForeColor(t, kSSDarkRed);
  m009DrawText(t, L.PanelLeft + L.PanelBorder, y, ssRoleLabel(L.XTitleKind), 0);

  std::string up = scatterMeasureTitle(scatterDisplaySettings(), measures.y);
  const float centreY = L.WhiteTop + L.WhiteHeight / 2;
  // The tag starts at the panel's lower end and runs up, so its top is its start less its width.
  // The title's room lies between that top and the centre.
  const float tagTop = L.PanelTop + L.PanelHeight - L.PanelBorder - m009GetTextWidth(t, ssRoleLabel(L.YTitleKind)) - gap;
  fitNameToWidth(width, up, std::min({L.WhiteHeight, 2 * (tagTop - centreY), 2 * (centreY - L.PanelTop)}));
  m009SetForeColor(t, ssIsDate(measures.y) ? kSSBlue : 0);
  m009DrawText(t, L.PanelLeft, centreY + m009GetTextWidth(t, up) / 2, up, 1);
  m009SetForeColor(t, kSSDarkRed);
  m009DrawText(t, L.PanelLeft, L.PanelTop + L.PanelHeight - L.PanelBorder, ssRoleLabel(L.YTitleKind), 1);
  m009SetForeColor(t, 0);
}

void m041DrawScales(DrawingTarget& t) {
  gCurrentProcName = "m041DrawScales";
  const PanelLayout L = ssActiveLayout();
  panelPlotFont(t, false);
  m009SetForeColor(t, 0);
  const float zero = m009GetTextWidth(t, "0");
  const float H = gDataAreaHeight;
  const float W = gDataAreaWidth;

  // A constant measure's axis shows its one value in the middle, where its points are.
  const bool yFlat = gPlotYSpan == 0 && gPlotYMin == gPlotYMax;
  const bool xFlat = gPlotXSpan == 0 && gPlotXMin == gPlotXMax;
  if (gPlotYSpan != 0 || yFlat) {
    // Top down: maximum, upper quarter, middle, lower quarter, minimum (swapped when reversed).
    const auto labels = linearAxisLabels(gPlotYMin, gPlotYMax, gPlotYSpan, gPlotYReversed == 1, true);
    float w[5];
    for (int k = 0; k < 5; ++k) w[k] = m009GetTextWidth(t, labels[size_t(k)]);
    const int count = ssScaleLabelCount(H, w[0], w[4], w[2], zero);
    // These are the lower ends of upright texts. The first label starts its own width below the
    // top edge and so ends on it, the inner three are centred on their quarters, and the last
    // starts on the bottom edge.
    const float starts[5] = {gDataAreaTop + w[0], gDataAreaTop + 0.25f * H + w[1] / 2,
                             gDataAreaTop + 0.5f * H + w[2] / 2, gDataAreaTop + 0.75f * H + w[3] / 2,
                             gDataAreaBottom};
    for (int k = 0; k < 5; ++k) {
      // A flat axis shows the middle label alone; otherwise both ends are shown, three labels add
      // the middle, and five add the quarters.
      const bool shown = yFlat ? k == 2 : k == 0 || k == 4 || count == 5 || (count == 3 && k == 2);
      if (shown) m009DrawText(t, L.WhiteLeft, starts[k], labels[size_t(k)], 1);
    }
  }

  if (gPlotXSpan != 0 || xFlat) {
    const auto labels = linearAxisLabels(gPlotXMin, gPlotXMax, gPlotXSpan, gPlotXReversed == 1, false);
    float w[5];
    for (int k = 0; k < 5; ++k) w[k] = m009GetTextWidth(t, labels[size_t(k)]);
    const int count = ssScaleLabelCount(W, w[0], w[4], w[2], zero);
    const float y = gDataAreaBottom + L.DataInset;
    // This is 150 twips right of the data area. In this file's own layout the white rectangle ends
    // 75 + 90 = 165 right of it, so a label stops 15 short of that edge.
    const float rightLimit = gDataAreaRight + kSSRightLabelRoom + 60;
    float xs[5] = {std::max(gDataAreaLeft - w[0] / 2, L.WhiteLeft + 30), gDataAreaLeft + 0.25f * W - w[1] / 2,
                   gDataAreaLeft + 0.5f * W - w[2] / 2, gDataAreaLeft + 0.75f * W - w[3] / 2,
                   gDataAreaRight - w[4] / 2};
    // A last label 400 wide, centred on the right edge, would pass that edge by 200; it moves 50
    // to the left to end at the limit.
    if (xs[4] + w[4] > rightLimit) xs[4] = rightLimit - w[4];
    for (int k = 0; k < 5; ++k) {
      const bool shown = xFlat ? k == 2 : k == 0 || k == 4 || count == 5 || (count == 3 && k == 2);
      if (shown) m009DrawText(t, xs[k], y, labels[size_t(k)], 0);
    }
  }
}

// Must run after the data build, which settles the axis range that the three labels are made from.
// They stand at the left end, the middle and the right end of the white rectangle.
void m041PrintExactHorDateScale(DrawingTarget& t, int16_t measure) {
  gCurrentProcName = "m041PrintExactHorDateScale";
  const PanelLayout L = ssActiveLayout();
  std::string labels[3];
  scatterDateLabels(measure, gPlotXMin, gPlotXMax, labels);
  m009SetForeColor(t, kSSBlue);
  const float w1 = m009GetTextWidth(t, labels[1]);
  const float w2 = m009GetTextWidth(t, labels[2]);
  m009DrawText(t, L.WhiteLeft, L.PanelTop, labels[0], 0);
  m009DrawText(t, L.WhiteLeft + (L.WhiteWidth - w1) / 2, L.PanelTop, labels[1], 0);
  m009DrawText(t, L.WhiteLeft + L.WhiteWidth - w2, L.PanelTop, labels[2], 0);
  m009SetForeColor(t, 0);
}

void m041PrintExactVerDateScale(DrawingTarget& t, int16_t measure) {
  gCurrentProcName = "m041PrintExactVerDateScale";
  const PanelLayout L = ssActiveLayout();
  std::string labels[3];
  scatterDateLabels(measure, gPlotYMin, gPlotYMax, labels);
  m009SetForeColor(t, kSSBlue);
  // The dates take the band right of the white rectangle, the one m041PrintPanelCountUp writes in,
  // so the two must not be used in the same panel.
  const float x = L.WhiteLeft + L.WhiteWidth;
  m009DrawText(t, x, L.WhiteTop + L.WhiteHeight, labels[0], 1);
  m009DrawText(t, x, L.WhiteTop + (L.WhiteHeight + m009GetTextWidth(t, labels[1])) / 2, labels[1], 1);
  m009DrawText(t, x, L.WhiteTop + m009GetTextWidth(t, labels[2]), labels[2], 1);
  m009SetForeColor(t, 0);
}

void m041DrawSoloBadge(DrawingTarget& t) {
  gCurrentProcName = "m041DrawSoloBadge";
  const PanelLayout L = ssActiveLayout();
  if (separationInUse().ValueCount == 0) return;
  std::string text;
  // Any option but 1 gives SOLO, whatever the other option holds. With 1 the badge depends on
  // ShowOthersOption, and nothing is drawn when that is 0.
  if (separationShowOfView().ShowSoloOption != 1) text = "SOLO";
  else if (separationShowOfView().ShowOthersOption != 0) text = "NO OTHERS";
  else return;
  // Placed from the grid and not from PanelLeft, which by now belongs to the last panel drawn. The
  // badge takes the lowest 210 twips of the quadrant.
  const float xL = L.GridLeft + L.PanelWidth + L.PanelGap;
  const float yB = L.GridTop + L.PanelHeight;
  panelPlotBox(t, xL, yB - 210, xL + m009GetTextWidth(t, text) + L.SoloPadding, yB, 0);
  m009SetForeColor(t, kSSWhite);
  m009DrawText(t, xL + 30, yB - 210, text, 0);
  m009SetForeColor(t, 0);
}

void m041DrawStatusBlock(DrawingTarget& t) {
  gCurrentProcName = "m041DrawStatusBlock";
  const PanelLayout L = ssActiveLayout();
  m041DrawSoloBadge(t);
  // Set before the legend is built, so that the width in force is that of the quadrant it will
  // stand in.
  gPlotMargin = 90;
  gPlotWidth = L.PanelWidth;
  if (separationDimensionInUse() > 0) {
    m018GetSeparationData(separationDimensionInUse());
    m008BuildLegend(t, separationDimensionInUse(), 0);
  } else {
    m008ForgetLegend();
  }

  const float xL = L.GridLeft + L.PanelWidth + L.PanelGap;
  const float xR = xL + L.PanelWidth;
  float y = L.GridTop + 495;
  // A line too long for its bar (a long name) ends with a mark before the bar's end, or before
  // the separation badge on the dimension's bar.
  const TextWidthInTwips width = [&t](std::string_view v) { return m009GetTextWidth(t, std::string(v)); };
  // The bar takes y by reference and does not advance it, so each call needs its own step down. An
  // empty text still paints the bar, which keeps the rows in place when no dimension or brush is
  // chosen.
  auto bar = [&](int32_t fill, std::string text, float textRight) {
    panelPlotBox(t, xL, y, xR, y + kSSBarHeight, fill);
    m009SetForeColor(t, kSSWhite);
    fitNameToWidth(width, text, textRight - xL - 30);
    if (!text.empty()) m009DrawText(t, xL, y, text, 0);
  };
  bar(0, " Subset " + ssSubsetLabel(activeSubset()), xR);
  y += kSSBarHeight;
  // A subset number outside the list shows 0 records instead of being looked up.
  const int32_t records = gCube.Subsets.inRange(activeSubset()) ? gCube.Subsets(activeSubset()).RecordCount : 0;
  bar(kSSGrey, " Subset has " + vbFormat(records, "##,###,##0") + " Records", xR);
  y += kSSBarHeight;
  std::string dimension;
  if (separationDimensionInUse() > 0) dimension = " Dimension " + ssQuoted(gCube.DimensionNames.at(separationDimensionInUse()));
  bar(0, dimension, xR - 120);
  panelPlotBox(t, xR - 120, y, xR, y + kSSBarHeight, 0);
  m009SetForeColor(t, kSSYellow);
  m009DrawText(t, xR - 120, y, "S", 0);
  m009SetForeColor(t, kSSWhite);
  y += kSSBarHeight;
  bar(kSSGrey, brushSubset() != 0 ? " Brush is " + ssSubsetLabel(brushSubset()) : std::string(), xR);
  y += kSSBarHeight;
  bar(kSSNavy, " Base Meas " + ssQuoted(gCube.MeasureNames.at(measureChoices().BaseMeasure)), xR);
  y += kSSBarHeight;
  bar(kSSNavy, " Fixed Meas " + ssQuoted(gCube.MeasureNames.at(measureChoices().FixedMeasure)), xR);
  y += kSSBarHeight;
  bar(kSSNavy, " Running Meas " + ssQuoted(gCube.MeasureNames.at(measureChoices().RunningMeasure)), xR);
  y += kSSBarHeight;
  m009SetForeColor(t, 0);

  if (gLegendHeight != 0) {
    // Seven bars of 225 below a start of 495 end at 2070, so the legend begins 2220 twips below
    // the top of the grid.
    const float legendTop = y + 150;
    // The shift is added to the stored positions, so it relies on the legend being built anew in
    // this call; repeated on the same entries it would move them right again.
    for (int16_t i = 1; i <= gLegendEntryCount; ++i) gLegendEntryLefts(i) += xL;
    m008DrawLegend(t, legendTop);
    // L is a copy, so the new top is written to the layout it came from. Without a legend the
    // former value stays.
    if (gPanelLayout) gPanelLayout->LegendTop = legendTop;
    else gSSLegendTop = legendTop;
  }
}

// Leaves an empty upper left panel and the buttons. The layout is computed here as well, because
// m041DrawSSPlotFrame does not run for an empty subset.
void m041DrawNullFrame(DrawingTarget& t) {
  gCurrentProcName = "m041DrawNullFrame";
  t.Cls();
  m009SetFillStyle(t, 0);
  m041ComputeLayout();
  ssPlaceButtons();
  panelPlotBox(t, gSSFrameLeft, gSSFrameTop, gSSFrameLeft + gSSPanelWidth, gSSFrameTop + gSSPanelHeight, kSSLightGrey);
}
