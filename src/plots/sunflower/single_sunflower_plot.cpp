/*
 * Draws one hexagon-binned plot of the active subset to the screen or to a metafile, and reports
 * why an export must wait. The layout globals are shared: the frame step sets the bands and data
 * area, the snapping step fits them to whole bins, and the binning, drawing and legend steps read
 * the result, so their order matters. A screen drawing lays out the frame twice, before and after
 * snapping, and rebuilds the record list. A metafile drawing rescales the hexagon on the existing
 * bin grid, and the plot size is put back afterwards.
 */
#include "plots/sunflower/single_sunflower_plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "brushing/colour_codes.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/metafile_export.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/runtime/format.h"
#include "plots/cell/brush_layer.h"
#include "plots/cell/cell_grid_scales.h"
#include "plots/cell/scatter_inputs.h"
#include "plots/cell/plot_drawing_steps.h"
#include "plots/cell/plot_header.h"
#include "plots/cell/scatter_cell.h"
#include "plots/scatter/scatter_plot_frame.h"
#include "plots/scatter/separation_legend.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/sunflower_click_state.h"
#include "plots/sunflower/sunflower_settings.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_operations.h"
#include "drawing/header_places.h"

std::function<void()> gForm084LayoutProcedure;
std::function<void(int16_t)> gForm084OutsideHeaderProcedure;
float gForm084WidthAllowance = 0, gForm084HeightAllowance = 0;
float gSunflowerBasePanelWidth = 0, gSunflowerBasePanelHeight = 0;
int16_t gSingleSunflowerDrawn = 0;

namespace {
// Set by layDataArea and read again by m016SnapSunflowerBins, so a frame must have been laid out
// before the bins are snapped.
float gSunflowerOuterBand = 0, gSunflowerInnerBand = 0;
int32_t gSunflowerDrawnRecordCount = 0;

// By value: the lookup clamps the code it is given, and the stored block must stay as it is.
int32_t colourOf(int16_t code) { return m018GetPaletteColour(code); }

// The scatter cell's titles and scales over the sunflower frame, on linear axes: the bins map
// linearly, and the points and labels must follow the same mapping.
void drawTitlesAndScales(DrawingTarget& t, const ScatterInputs& in) {
  setCellFrame(gPlotFrameLeft, gPlotFrameTop, gPlotFrameWidth, gPlotFrameHeight);
  // The edges are kept across m051ComputeCellSizes and put back, so that the ticks line up with
  // the frame already drawn and with the bins.
  const float left = gDataAreaLeft, top = gDataAreaTop, right = gDataAreaRight, bottom = gDataAreaBottom;
  m051ComputeCellSizes(t);
  gDataAreaLeft = left;
  gDataAreaTop = top;
  gDataAreaRight = right;
  gDataAreaBottom = bottom;
  gAxisKindsText = "StdVerStdHor";
  gLogXLeftRoom = gLogXRightRoom = gLogYTopRoom = gLogYBottomRoom = 0;
  for (int k = 1; k <= 5; ++k) {
    // Five ticks at the quarters: with left 580 and right 3460 they stand at 580, 1300, 2020, 2740
    // and 3460, on the data area's edges and the frame's three inner grid lines.
    gLinearXTickXs(k) = left + float(k - 1) * (right - left) / 4;
    gLinearYTickYs(k) = top + float(k - 1) * (bottom - top) / 4;
  }
  m051DrawTitles(t, in);
  if (gCube.MeasureDataTypes.at(in.xMeasure) == 1) m051PrintExactHorDateScale(t, in);
  if (gCube.MeasureDataTypes.at(in.yMeasure) == 1) m051PrintExactVerDateScale(t, in);
  m009SetForeColor(t, 0);
  m051DrawScales(t, in);
}

void layDataArea(bool inside) {
  gPlotHeaderHeight = inside ? 450.0f : 0.0f;
  gPlotHeaderGap = inside ? 120.0f : 0.0f;
  // The outer band lies left and below, the inner band above and right. With a margin of 90 and a
  // text height of 200 they are 580 and 480 twips.
  gSunflowerOuterBand = 2 * (gPlotMargin + gPlotTextHeight);
  gSunflowerInnerBand = gSunflowerOuterBand - gPlotTextHeight / 2;
  gDataAreaWidth = gPlotWidth - gSunflowerOuterBand - gSunflowerInnerBand;
  gDataAreaHeight = gPlotHeight - gSunflowerOuterBand - gSunflowerInnerBand - (gLegendHeight + gPlotMargin) -
                    gPlotHeaderHeight - gPlotHeaderGap;
}

}  // namespace

void m016DrawPlotFrame(DrawingTarget& t, const SunflowerBlock& settings) {
  gCurrentProcName = "m016DrawPlotFrame";
  setPlotFont(t, 8);
  if (t.IsMetafile()) {
    m009SetFillColor(t, 0xFFFFFF);
    m009DrawSolidBox(t, 0, 0, gPlotWidth, gPlotHeight, 0xC0C0C0);
  }
  const bool inside = headerInside(HeaderPlace::SingleSunflower) != 0;
  gPlotMargin = 90;
  m018GetSeparationData(separationDimensionInUse());
  gLegendHeight = 210;
  // Measured in the 8 point font set above; layDataArea builds both bands from it, so it must come
  // first.
  gPlotTextHeight = m009GetTextHeight(t, "A");
  layDataArea(inside);
  gDataAreaLeft = gSunflowerOuterBand;
  gDataAreaRight = gDataAreaLeft + gDataAreaWidth;
  gDataAreaTop = gSunflowerInnerBand + gPlotHeaderHeight + gPlotHeaderGap;
  gDataAreaBottom = gDataAreaTop + gDataAreaHeight;
  gPlotFrameLeft = gPlotMargin;
  gPlotFrameTop = gPlotMargin + gPlotHeaderHeight + gPlotHeaderGap;
  gPlotFrameRight = gPlotWidth - gPlotMargin;
  gPlotFrameBottom = gPlotHeight - gPlotMargin - (gLegendHeight + gPlotMargin);
  gPlotFrameWidth = gPlotFrameRight - gPlotFrameLeft;
  gPlotFrameHeight = gPlotFrameBottom - gPlotFrameTop;

  setPlotFont(t, 9);
  if (inside) m030DrawPlotHeader(t, 1, separationDimensionInUse());
  else if (gForm084OutsideHeaderProcedure) gForm084OutsideHeaderProcedure(separationDimensionInUse());

  setPlotFont(t, 8);
  const float tt = gPlotTextHeight;
  const int32_t fore = colourOf(settings.SunflowerForeColour);
  m009SetFillStyle(t, 0);
  m009SetFillColor(t, 0xE0E0E0);
  // The boxes are painted from the outside in, each covering the middle of the one before.
  m009DrawSolidBox(t, gPlotFrameLeft, gPlotFrameTop, gPlotFrameRight, gPlotFrameBottom, 0xE0E0E0);
  m009SetFillColor(t, 0xFFFFFF);
  m009DrawSolidBox(t, gPlotFrameLeft + tt, gPlotFrameTop + tt, gPlotFrameRight - tt, gPlotFrameBottom - tt, 0xFFFFFF);
  m009SetFillColor(t, colourOf(settings.SunflowerMarginColour));
  // This box ends one gPlotMargin outside the data area on all four sides. That is the same room
  // that is passed to m016DrawSunFlowerPlot, where edge hexagons are cut when gEdgeBins is 1.
  m009DrawSolidBox(t, gPlotFrameLeft + 2 * tt, gPlotFrameTop + 1.5f * tt, gPlotFrameRight - 1.5f * tt,
                   gPlotFrameBottom - 2 * tt, colourOf(settings.SunflowerEdgeColour));
  m009SetFillColor(t, colourOf(settings.SunflowerBackColour));
  m009DrawSolidBox(t, gDataAreaLeft, gDataAreaTop, gDataAreaRight, gDataAreaBottom, fore);
  for (int k = 1; k <= 3; ++k) {
    const float y = gDataAreaTop + float(k) * gDataAreaHeight / 4;
    const float x = gDataAreaLeft + float(k) * gDataAreaWidth / 4;
    m009DrawLine(t, gDataAreaLeft, y, gDataAreaRight, y, fore, false);
    m009DrawLine(t, x, gDataAreaTop, x, gDataAreaBottom, fore, false);
  }
  // With a margin of 90 and a legend height of 210, the frame ends 390 twips above the plot's
  // bottom and the legend starts 300 above it, which leaves one margin below the legend.
  gSunflowerLegendTop = gPlotMargin + gPlotFrameBottom;
}

void m016SnapSunflowerBins() {
  setHexagonSize(gSunflowerBinSize * gTwipsPerPixel);
  const float w = gHexagonWidth, h = gHexagonHeight;
  // With a bin width of 360, a span of 3000 gives floor(3030 / 360) + 1 = 9 columns and a snapped
  // width of 8 * 360 = 2880. The 30 twips let a span just short of a whole bin round up.
  int32_t rows = binsAcross(gDataAreaHeight, h);
  int32_t columns = binsAcross(gDataAreaWidth, w);
  const bool inside = headerInside(HeaderPlace::SingleSunflower) != 0;
  const float headerRoom = inside ? gPlotHeaderHeight + gPlotHeaderGap : 0.0f;
  for (;;) {
    gDataAreaWidth = float(columns - 1) * w;
    gDataAreaHeight = float(rows - 1) * h;
    gPlotWidth = gDataAreaWidth + gSunflowerOuterBand + gSunflowerInnerBand;
    gPlotHeight = gDataAreaHeight + gSunflowerOuterBand + gSunflowerInnerBand + gLegendHeight + gPlotMargin + headerRoom;
    gSunflowerBasePanelWidth = gPlotWidth + 120;
    gSunflowerBasePanelHeight = gPlotHeight + 120;
    // Each pass adds at most one row and one column, and the sizes are then worked out afresh,
    // until the window is large enough both ways.
    if (!growBinGridToMinimum(gSunflowerBasePanelWidth + gForm084WidthAllowance,
                              gSunflowerBasePanelHeight + gForm084HeightAllowance,
                              kForm084MinWidth, kForm084MinHeight, rows, columns))
      break;
  }
  setBinGrid(rows, columns);
}

void m016ComputeHexagonSize(float, float) {
  gCurrentProcName = "m016ComputeHexagonSize";
  // Rounded in pixels before the change to twips: 24 pixels on a plot 8000 wide become 36 for a
  // metafile 12000 wide. m016DrawSunFlowerPlot keeps this size for a metafile, while on the screen
  // it sets its own.
  setHexagonSize(float(m009Nearest(gMetafileWidth / gOnScreenPlotWidth * gSunflowerBinSize)) * gTwipsPerPixel);
}

namespace {
bool drawSingleSunflower(DrawingTarget& t, bool metafile) {
  startPlotDrawing(" Draw Sunflower Plot");
  // A copy: a window could change the stored settings while the drawing lets events through.
  const SunflowerBlock settings = sunflowerSettings();
  t.Cls();
  m016DrawPlotFrame(t, settings);
  if (metafile) {
    // Both exports scale the screen's hexagon to the metafile's width, on the screen's bin grid.
    m016ComputeHexagonSize(gMetafileWidth, gMetafileHeight);
    m016BuildBinCentres();
  } else {
    // Must precede the snapping, which takes the hexagon size from it.
    gSunflowerBinSize = sunflowerBinSizePixels(settings);
    m016SnapSunflowerBins();
    m016BuildBinCentres();
    if (gForm084LayoutProcedure) gForm084LayoutProcedure();
    t.Cls();
    // Drawn again because the frame and the right and bottom edges still belong to the size before
    // snapping.
    m016DrawPlotFrame(t, settings);
    int16_t subset = activeSubset();
    m013BuildRecordNoArrayDirect(subset);
    if (gActiveRecordCount == 0) {
      gSingleSunflowerDrawn = 0;
      // With no points the call below returns right after its resets, before it draws anything.
      gPlotPointCount = 0;
      m016DrawSunFlowerPlot(t, 0, settings, gPlotMargin);  // empties the sunflower table and the single points
      // An empty subset must not leave a bare frame that looks like a plot of nothing.
      t.Cls();
      drawNoRecordsNotice(t, gPlotMargin, gPlotMargin);
      return false;
    }
  }
  const PlotMeasures measures = chooseBaseFixedPlotMeasures();
  const ScatterInputs in = scatterInputsFor(measures.x, measures.y);
  gPlotXReversed = gCube.MeasureReversed.at(measures.x);
  gPlotYReversed = gCube.MeasureReversed.at(measures.y);
  m013BuildDataArrays(0, plotDataInputsOf(in));
  if (gCancelRequested == 1) {
    // A cancelled metafile leaves the flag alone, since the screen's picture has not been touched.
    if (!metafile) gSingleSunflowerDrawn = 0;
    return false;
  }
  if (gCube.MeasureDataTypes.at(measures.x) != 1) {
    const std::string count = vbFormat(gPlotPointCount, "#,###,###,##0") + " data points";
    setPlotFont(t, 8);
    m009SetForeColor(t, 0);
    m009DrawText(t, (gPlotWidth - m009GetTextWidth(t, count)) / 2, gPlotMargin + gPlotHeaderHeight + gPlotHeaderGap,
                 count, 0);
  }
  const bool brushed = brushSubset() != 0 && settings.SunflowerShowBrushed != 0;
  if (brushed) m012BuildBrushFlagArray(0, brushFlagInputsWithoutSolo(measures.x, measures.y));
  drawTitlesAndScales(t, in);
  m001SetProcessingPanel(1, " Accumulate Bin Counts");
  m001SetProcessingPanel(2, "");
  m001ProcessingDoEvents();
  m016FillHexagonBins(settings);
  // Checked before drawing, as a cancelled fill leaves counts for only part of the points.
  if (gCancelRequested == 1) {
    if (!metafile) gSingleSunflowerDrawn = 0;
    return false;
  }
  m016DrawSunFlowerPlot(t, 0, settings, gPlotMargin);
  // The legend has one entry per petal degree up to the highest that the plot just drew, so it
  // must follow the plot.
  m016BuildSunFlowerLegend(t, settings);
  m016DrawSunFlowerLegend(t, gSunflowerLegendTop, settings);
  // Drawn last so that the sunflowers do not cover the brushed points.
  if (brushed) m018DrawBrush(t, in, 0);
  if (!metafile) {
    gSingleSunflowerDrawn = 1;
    // m016Form084ExportRefusal compares this with the current count to tell that the record list
    // has changed since the drawing.
    gSunflowerDrawnRecordCount = gActiveRecordCount;
  }
  return true;
}
}  // namespace

bool m016LockedInitForm084(DrawingTarget& t) {
  gCurrentProcName = "m016LockedInitForm084";
  // Returns before the restorers are made, so a screen drawing's new geometry stays in force.
  if (!t.IsMetafile()) return drawSingleSunflower(t, false);
  // The screen's geometry answers later clicks: a metafile drawing must give it back.
  SunflowerClickRestore restore(takeSunflowerClickState());
  // The metafile's size below is the plot's only while it draws.
  struct RestorePlotSize {
    // Taken when the object is made, before the metafile's size is assigned, and given back on
    // every return, a cancelled drawing included.
    float width = gPlotWidth, height = gPlotHeight;
    ~RestorePlotSize() {
      gPlotWidth = width;
      gPlotHeight = height;
    }
  } restorePlotSize;
  if (gActiveRecordCount == 0) return false;
  // The hexagons are scaled to the metafile's width, so the plot must take the metafile's size
  // too: the file export would otherwise lay the scaled bins over the screen's smaller frame.
  if (gMetafileWidth > 0 && gMetafileHeight > 0) {
    gPlotWidth = gMetafileWidth;
    gPlotHeight = gMetafileHeight;
  }
  return drawSingleSunflower(t, true);
}

std::string m016Form084ExportRefusal() {
  if (gActiveRecordCount == 0) return " This subset has NO records";
  if (gSingleSunflowerDrawn == 0 || gSunflowerDrawnRecordCount != gActiveRecordCount)
    return " The plot is out of date: press Refresh first";
  return {};
}
