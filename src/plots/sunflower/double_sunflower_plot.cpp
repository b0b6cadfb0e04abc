/*
 * Draws two sunflower plots side by side, on the screen or into a metafile, and finds the point
 * under a click. m020LockedInitForm089 is the entry: it draws the frame, on the screen snaps the
 * picture to whole bins and redraws the frame, then draws the left and the right plot in that
 * order. Both plots use the same global bins, point arrays and data area, so the left plot's
 * clickable points are copied before the right plot replaces them. A clipboard export first
 * computes its own bin grid, which waits until the metafile of that size is drawn, and the
 * screen's click state is put back after each step.
 */
#include "plots/sunflower/double_sunflower_plot.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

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
#include "plots/cell/plot_frame_as_cell.h"
#include "plots/cell/plot_header.h"
#include "plots/cell/scatter_cell.h"
#include "plots/scatter/double_plot_state.h"
#include "plots/scatter/double_scatter_plot.h"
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

// These three hooks may be empty; each call tests for that first, and the drawing then goes on
// without the step.
std::function<void()> gForm089LayoutProcedure;
std::function<void(int16_t)> gForm089OutsideHeaderProcedure;
std::function<void()> gSunflowerEscNoticesProcedure;
// Added to the panel size when the snapped picture is compared with the window's minimum size.
float gForm089WidthAllowance = 0, gForm089HeightAllowance = 0;
float gSunflowerPanelWidth = 0, gSunflowerPanelHeight = 0;
float gLeftPanelLeft = 0, gLeftPanelWidth = 0, gRightPanelLeft = 0, gRightPanelWidth = 0;
LeftSunflowerCopies gLeftSunflowerCopies;
// 1 only after both plots were completed on the screen; the export is refused while it is 0.
int16_t gDoubleSunflowerDrawn = 0;

namespace {
// Compared with the active record count to tell whether the drawing still matches the subset.
int32_t gDoubleSunflowerDrawnRecordCount = 0;
// The bin grid a clipboard export computed for its picture size, applied by the drawing of that
// picture only; the screen's grid is never changed by it.
struct Form089MetafileGrid {
  float width = 0, height = 0;  // twips, the picture the grid was computed for
  int16_t rows = 0, columns = 0;
};
// Holds a value only from the preparation of an export until the next metafile drawing.
std::optional<Form089MetafileGrid> gForm089PendingGrid;

// Twips of the frame around each data area: the outer band left and below, the inner band right
// and above (half a text line less).
float doubleSunflowerBand() { return 2 * (gPlotMargin + gPlotTextHeight); }
float doubleSunflowerInner() { return doubleSunflowerBand() - gPlotTextHeight / 2; }
float doubleSunflowerLegendRoom() { return gLegendHeight + gPlotMargin; }
// 450 + 120 = 570 twips with the header inside the picture, otherwise 0; m020DrawForm089PlotFrame
// sets both parts.
float doubleSunflowerHeaderRoom() { return gPlotHeaderHeight + gPlotHeaderGap; }

bool doubleSunflowerHeaderInside() { return headerInside(HeaderPlace::DoubleSunflower) != 0; }

// A measure the cube does not have becomes measure 1: with 4 measures, both 0 and 5 give 1.
int16_t doubleSunflowerMeasure(int16_t m) { return m >= 1 && m <= measureCount() ? m : int16_t(1); }

// By value: the lookup clamps the code it is given, and the stored block must stay as it is.
int32_t doubleSunflowerColour(int16_t code) { return m018GetPaletteColour(code); }

// The grey panel, white band, margin box, data area and quarter grid of one plot at `offset`.
void drawDoubleSunflowerPanel(DrawingTarget& t, float offset, const SunflowerBlock& settings) {
  const float tt = gPlotTextHeight;
  const float left = offset + gPlotMargin, top = gPlotMargin + doubleSunflowerHeaderRoom();
  const float right = offset + gDoublePlotHalfWidth - gPlotMargin;
  const float bottom = gPlotHeight - gPlotMargin - doubleSunflowerLegendRoom();
  const int32_t fore = doubleSunflowerColour(settings.SunflowerForeColour);
  m009SetFillStyle(t, 0);
  m009SetFillColor(t, 0xE0E0E0);
  // The boxes are painted from the outside in, each covering the middle of the one before; another
  // order would hide the inner ones.
  m009DrawSolidBox(t, left, top, right, bottom, 0xE0E0E0);
  m009SetFillColor(t, 0xFFFFFF);
  m009DrawSolidBox(t, left + tt, top + tt, right - tt, bottom - tt, 0xFFFFFF);
  m009SetFillColor(t, doubleSunflowerColour(settings.SunflowerMarginColour));
  // These insets leave the box reaching one gPlotMargin beyond the data area on every side.
  m009DrawSolidBox(t, left + 2 * tt, top + 1.5f * tt, right - 1.5f * tt, bottom - 2 * tt,
                   doubleSunflowerColour(settings.SunflowerEdgeColour));
  m009SetFillColor(t, doubleSunflowerColour(settings.SunflowerBackColour));
  // The data-area globals describe the left plot; the right plot is the same area moved by the
  // offset.
  const float dl = gDataAreaLeft + offset, dr = gDataAreaRight + offset;
  m009DrawSolidBox(t, dl, gDataAreaTop, dr, gDataAreaBottom, fore);
  // With a top of 500 and a height of 4000 the horizontal lines fall at 1500, 2500 and 3500.
  for (int k = 1; k <= 3; ++k) {
    const float y = gDataAreaTop + float(k) * gDataAreaHeight / 4;
    const float x = dl + float(k) * gDataAreaWidth / 4;
    m009DrawLine(t, dl, y, dr, y, fore, false);
    m009DrawLine(t, x, gDataAreaTop, x, gDataAreaBottom, fore, false);
  }
  // Offset 0 stands for the left plot. Only that plot sets the frame globals, from which the top
  // of the legend is derived; top and bottom are the same for the right one.
  if (offset == 0) {
    gLeftPanelLeft = left;
    gLeftPanelWidth = right - left;
    gPlotFrameLeft = left;
    gPlotFrameRight = right;
    gPlotFrameWidth = right - left;
    gPlotFrameTop = top;
    gPlotFrameBottom = bottom;
    gPlotFrameHeight = bottom - top;
  } else {
    gRightPanelLeft = left;
    gRightPanelWidth = right - left;
  }
}

// The scatter cell's titles and scales over one plot's panel, on linear axes (the bins map
// linearly); the data-area globals are the left plot's again afterwards.
void drawDoubleSunflowerTitlesAndScales(DrawingTarget& t, float offset, const ScatterInputs& in) {
  // Has to live until the last drawing call below, as the titles and scales are placed by the
  // shifted cell.
  PlotFrameAsCell cell(t, offset);
  m051DrawTitles(t, in);
  // Measures of data type 1 get an exact date scale in addition to the ordinary scales.
  if (gCube.MeasureDataTypes.at(in.xMeasure) == 1) m051PrintExactHorDateScale(t, in);
  if (gCube.MeasureDataTypes.at(in.yMeasure) == 1) m051PrintExactVerDateScale(t, in);
  m009SetForeColor(t, 0);
  m051DrawScales(t, in);
}

// The petal legend of one plot, centred under its own panel.
void buildDoubleSunflowerLegend(DrawingTarget& t, float offset, const SunflowerBlock& settings) {
  m016BuildSunFlowerLegend(t, settings);
  // Without petals there are no entries, and the spans below would read entries that were not
  // built.
  const int k = gSunflowerMaxDegree;
  if (k == 0) return;
  const float panelLeft = offset == 0 ? gLeftPanelLeft : gRightPanelLeft;
  const float panelWidth = offset == 0 ? gLeftPanelWidth : gRightPanelWidth;
  const float longSpan = gLegendEntryLefts(k) + gLegendEntryWidths(k) - gLegendEntryLefts(1);
  // The short entries have their own widths, so they need a shift of their own to be centred.
  const float shortSpan =
      gShortLegendEntryLefts[size_t(k)] + gShortLegendEntryWidths[size_t(k)] - gShortLegendEntryLefts[1];
  // Panel left 90, panel width 3000, span 2000 and first entry at 100 give a shift of 90 + 500 -
  // 100 = 490, so the entries start at 590, with 500 free on both sides.
  const float longShift = panelLeft + (panelWidth - longSpan) / 2 - gLegendEntryLefts(1);
  const float shortShift = panelLeft + (panelWidth - shortSpan) / 2 - gShortLegendEntryLefts[1];
  for (int i = 1; i <= k; ++i) {
    gLegendEntryLefts(i) += longShift;
    gShortLegendEntryLefts[size_t(i)] += shortShift;
  }
}

// The click search asks the same question, so brushed points answer only when the settings have
// them drawn.
bool doubleSunflowerBrushed(const SunflowerBlock& settings) {
  return brushSubset() != 0 && settings.SunflowerShowBrushed != 0;
}

// Runs all steps for one plot: measures, point arrays, brush flags, scales, bins, flowers, legend
// and brush. A cancel returns early, and the caller tests gCancelRequested again to stop the whole
// drawing.
void drawOneDoubleSunflower(DrawingTarget& t, bool rightPlot, const SunflowerBlock& settings) {
  const float offset = rightPlot ? gRightPlotOffset : 0.0f;
  const PlotMeasures measures = m020SetDoubleSunflowerMeasures(rightPlot);
  const ScatterInputs in = scatterInputsFor(measures.x, measures.y);
  // Called with the left plot only, so once for each double drawing.
  if (!rightPlot && gSunflowerEscNoticesProcedure) gSunflowerEscNoticesProcedure();
  gPlotXReversed = gCube.MeasureReversed.at(measures.x);
  gPlotYReversed = gCube.MeasureReversed.at(measures.y);
  m013BuildDataArrays(0, plotDataInputsOf(in));
  if (gCancelRequested == 1) return;
  // The point count is centred over the data area at the top of the panel; an x measure with a
  // date scale goes without it.
  if (gCube.MeasureDataTypes.at(measures.x) != 1) {
    const std::string count = vbFormat(gPlotPointCount, "#,###,###,##0") + " data points";
    setPlotFont(t, 8);
    m009SetForeColor(t, 0);
    m009DrawText(t, gDataAreaLeft + offset + (gDataAreaWidth - m009GetTextWidth(t, count)) / 2,
                 gPlotMargin + doubleSunflowerHeaderRoom(), count, 0);
  }
  const bool brushed = doubleSunflowerBrushed(settings);
  if (brushed) {
    m012BuildBrushFlagArray(rightPlot ? 1 : 0, brushFlagInputsWithoutSolo(measures.x, measures.y));
    // The right plot builds its flags into the same array, so the left plot's are kept for later
    // clicks.
    if (!rightPlot) gLeftSunflowerCopies.BrushFlags = gBrushFlags;
  }
  drawDoubleSunflowerTitlesAndScales(t, offset, in);
  // The lattice fills the data area exactly, also where it is not a whole number of nominal
  // hexagons (the 15 twips the picture's odd half adds, or a metafile's own size).
  gHexagonWidth = gDataAreaWidth / float(std::max<int16_t>(gBinColumns - 1, 1));
  // The outer bin centres lie on the edges, so 11 rows over 4000 twips are 10 steps of 400. The
  // lower limit of 1 avoids a division by zero with a single row.
  gHexagonHeight = gDataAreaHeight / float(std::max<int16_t>(gBinRows - 1, 1));
  // The centres depend on the fitted sizes just set and must be there before the points are
  // counted into bins.
  m016BuildBinCentres();
  m001SetProcessingPanel(1, " Accumulate Bin Counts");
  m001SetProcessingPanel(2, "");
  m001ProcessingDoEvents();
  m016FillHexagonBins(settings);
  if (gCancelRequested == 1) return;
  // Whatever size the flower drawing leaves behind, the fitted one is put back, so the right plot
  // and later code start from the same lattice.
  const float fittedW = gHexagonWidth, fittedH = gHexagonHeight;
  m016DrawSunFlowerPlot(t, offset, settings, gPlotMargin);
  gHexagonWidth = fittedW;
  gHexagonHeight = fittedH;
  buildDoubleSunflowerLegend(t, offset, settings);
  m016DrawSunFlowerLegend(t, gSunflowerLegendTop, settings);
  if (!rightPlot) {
    LeftSunflowerCopies& c = gLeftSunflowerCopies;
    c.SinglePointCount = gSinglePointCount;
    // The arrays can be longer than the count; only the used entries are copied.
    c.SinglePointXs.assign(gSinglePointXs.begin(), gSinglePointXs.begin() + gSinglePointCount);
    c.SinglePointYs.assign(gSinglePointYs.begin(), gSinglePointYs.begin() + gSinglePointCount);
    // Record numbers are stored instead of indexes, so that a click on the left plot does not
    // depend on gPlotRecordNumbers, which by then belongs to the right plot.
    c.SinglePointRecords.resize(size_t(gSinglePointCount));
    for (int32_t i = 0; i < gSinglePointCount; ++i)
      c.SinglePointRecords[size_t(i)] = gPlotRecordNumbers(gSinglePointIndexes[size_t(i)]);
  }
  // Comes last so that the brushed points lie on top of the flowers.
  if (brushed) m018DrawBrush(t, in, offset);
}

// No plot on the picture any more: nothing of an old drawing may answer a click.
void forgetDoubleSunflower() {
  gDoubleSunflowerDrawn = 0;
  gSinglePointCount = 0;
  gSunflowerCount = 0;
  gLeftSunflowerCopies = LeftSunflowerCopies{};
}

// Returns true only when both plots were completed; an empty subset or a cancel gives false.
bool drawDoubleSunflower(DrawingTarget& t, bool metafile) {
  startPlotDrawing(" Draw Double Sunflower Plot");
  // A copy: a window could change the stored settings while the drawing lets events through.
  const SunflowerBlock settings = sunflowerSettings();
  t.Cls();
  // This first frame supplies the data area and text height that the snapping below needs; on the
  // screen it is erased and drawn again once the size is known.
  m020DrawForm089PlotFrame(t, settings);
  if (!metafile) {
    forgetDoubleSunflower();
    m020SnapForm089Bins();
    // Runs after the snapping, which sets the panel size, and before the second frame is drawn at
    // that size.
    if (gForm089LayoutProcedure) gForm089LayoutProcedure();
    t.Cls();
    m020DrawForm089PlotFrame(t, settings);
    int16_t subset = activeSubset();
    // Only the screen drawing rebuilds the record list; a metafile uses the one already there.
    m013BuildRecordNoArrayDirect(subset);
    if (gActiveRecordCount == 0) {
      gPlotPointCount = 0;
      // An empty subset must not leave a bare frame that looks like two plots of nothing.
      t.Cls();
      drawNoRecordsNotice(t, gPlotMargin, gPlotMargin);
      return false;
    }
  }
  m001SetProcessingTitle(" Draw Left Sunflower Plot");
  m020DrawLeftPlot(t, settings);
  if (gCancelRequested == 1) return false;
  m001SetProcessingTitle(" Draw Right Sunflower Plot");
  m020DrawRightPlot(t, settings);
  if (gCancelRequested == 1) return false;
  if (!metafile) {
    // Set after the right plot, so a drawing cancelled halfway counts as not drawn.
    gDoubleSunflowerDrawn = 1;
    gDoubleSunflowerDrawnRecordCount = gActiveRecordCount;
  }
  return true;
}
}  // namespace

// Outside free mode both plots share the base measure, and the left one pairs it with the fixed
// measure, the right one with the running measure. In free mode each plot has its stored pair.
PlotMeasures m020SetDoubleSunflowerMeasures(bool rightPlot) {
  int16_t first = 0, second = 0;
  if (freeMode() == 0) {
    first = measureChoices().BaseMeasure;
    second = rightPlot ? measureChoices().RunningMeasure : measureChoices().FixedMeasure;
  } else {
    const MeasurePair pair = freePair(DoublePlot::Sunflower, rightPlot ? 2 : 1);
    first = pair.first;
    second = pair.second;
  }
  first = doubleSunflowerMeasure(first);
  second = doubleSunflowerMeasure(second);
  // With base 2, fixed 5 and BaseVertical 1 the left plot gets x 5 and y 2.
  return measureChoices().BaseVertical == 1 ? PlotMeasures{second, first} : PlotMeasures{first, second};
}

// Computes the shared geometry from gPlotWidth and gPlotHeight and then paints header and panels.
// The order matters: margin, header and legend sizes and the text height go into the bands, and
// the bands into the data area.
void m020DrawForm089PlotFrame(DrawingTarget& t, const SunflowerBlock& settings) {
  gCurrentProcName = "m020DrawForm089PlotFrame";
  setPlotFont(t, 8);
  // A metafile starts without a background, so it gets a white sheet with a grey edge.
  if (t.IsMetafile()) {
    m009SetFillColor(t, 0xFFFFFF);
    m009DrawSolidBox(t, 0, 0, gPlotWidth, gPlotHeight, 0xC0C0C0);
  }
  const bool inside = doubleSunflowerHeaderInside();
  gPlotHeaderHeight = inside ? 450.0f : 0.0f;
  gPlotHeaderGap = inside ? 120.0f : 0.0f;
  gPlotMargin = 90;
  m018GetSeparationData(separationDimensionInUse());
  gLegendHeight = 210;
  gDoublePlotHalfWidth = gPlotWidth / 2;
  // With a width of 6030 and 15 twips per pixel the half is 3015 and the right plot starts at
  // 3000.
  gRightPlotOffset = gPlotWidth - gDoublePlotHalfWidth - gTwipsPerPixel;
  // Measured in the 8 point font set above; a different font here would change every band.
  gPlotTextHeight = m009GetTextHeight(t, "A");
  const float band = doubleSunflowerBand(), inner = doubleSunflowerInner();
  gDataAreaWidth = gDoublePlotHalfWidth - band - inner;
  gDataAreaHeight = gPlotHeight - band - inner - doubleSunflowerLegendRoom() - doubleSunflowerHeaderRoom();
  gDataAreaLeft = band;
  gDataAreaRight = gDataAreaLeft + gDataAreaWidth;
  gDataAreaTop = inner + doubleSunflowerHeaderRoom();
  gDataAreaBottom = gDataAreaTop + gDataAreaHeight;

  setPlotFont(t, 9);
  if (inside) m030DrawPlotHeader(t, 1, separationDimensionInUse());
  else if (!t.IsMetafile() && gForm089OutsideHeaderProcedure) gForm089OutsideHeaderProcedure(separationDimensionInUse());

  setPlotFont(t, 8);
  drawDoubleSunflowerPanel(t, 0, settings);
  drawDoubleSunflowerPanel(t, gRightPlotOffset, settings);
  // gPlotFrameBottom comes from the left panel just drawn. For a height of 10000 it is 9610, so
  // the legend runs from 9700 to 9910, leaving 90 below it.
  gSunflowerLegendTop = gPlotMargin + gPlotFrameBottom;
}

// Turns the free picture size into one that holds a whole number of bins, and sets gPlotWidth and
// gPlotHeight to it. The frame must be drawn again afterwards, since its data area belongs to the
// old size.
void m020SnapForm089Bins() {
  setHexagonSize(gSunflowerBinSize * gTwipsPerPixel);
  const float w = gHexagonWidth, h = gHexagonHeight;
  int32_t rows = binsAcross(gDataAreaHeight, h);
  int32_t columns = binsAcross(gDataAreaWidth, w);
  const float band = doubleSunflowerBand(), inner = doubleSunflowerInner();
  // Each pass works out the sizes for the present counts; the loop ends once growBinGridToMinimum
  // has nothing to add to rows or columns.
  for (;;) {
    // 21 columns of 150 twips span 20 steps, so 3000 twips.
    gDataAreaWidth = float(columns - 1) * w;
    gDataAreaHeight = float(rows - 1) * h;
    const float half = gDataAreaWidth + band + inner;
    // The extra 30 twips give each half 15 more than it needs; drawOneDoubleSunflower stretches
    // the lattice over them.
    gPlotWidth = 2 * half + 30;
    gPlotHeight = gDataAreaHeight + band + inner + doubleSunflowerLegendRoom() + doubleSunflowerHeaderRoom();
    gSunflowerPanelWidth = gPlotWidth + 120;
    gSunflowerPanelHeight = gPlotHeight + 120;
    if (!growBinGridToMinimum(gSunflowerPanelWidth + gForm089WidthAllowance,
                              gSunflowerPanelHeight + gForm089HeightAllowance,
                              kForm089MinWidth, kForm089MinHeight, rows, columns))
      break;
  }
  setBinGrid(rows, columns);
  m016BuildBinCentres();
}

void m020DrawLeftPlot(DrawingTarget& t, const SunflowerBlock& settings) {
  gCurrentProcName = "m020DrawLeftPlot";
  // Emptied first, so that a cancelled drawing leaves no points of the previous one to click.
  gLeftSunflowerCopies = LeftSunflowerCopies{};
  drawOneDoubleSunflower(t, false, settings);
}

void m020DrawRightPlot(DrawingTarget& t, const SunflowerBlock& settings) {
  gCurrentProcName = "m020DrawRightPlot";
  drawOneDoubleSunflower(t, true, settings);
}

bool m020LockedInitForm089(DrawingTarget& t) {
  gCurrentProcName = "m020LockedInitForm089";
  // Read from the settings for either target, before the branch, because the snapping of the
  // screen picture uses it.
  gSunflowerBinSize = sunflowerBinSizePixels(sunflowerSettings());
  if (!t.IsMetafile()) return drawDoubleSunflower(t, false);
  // The screen's drawing answers later clicks: the metafile gives its geometry back.
  SunflowerClickRestore restore(takeSunflowerClickState());
  // The grid is used only for the picture it was computed for; a metafile of another size keeps
  // the current bin counts.
  if (gForm089PendingGrid && gForm089PendingGrid->width == gPlotWidth && gForm089PendingGrid->height == gPlotHeight) {
    gBinRows = gForm089PendingGrid->rows;
    gBinColumns = gForm089PendingGrid->columns;
  }
  // Dropped whether it was used or not, so it cannot reach a later drawing.
  gForm089PendingGrid.reset();
  if (gActiveRecordCount == 0) return false;
  return drawDoubleSunflower(t, true);
}

// Takes the wanted picture size in width and height and returns the size that fits whole bins. It
// changes the data-area and bin globals as well, so a caller that needs the screen's values must
// save them, as m020PrepareForm089ClipboardExport does.
void m020ComputeForm089MetafileGeometry(float& width, float& height) {
  gCurrentProcName = "m020ComputeForm089MetafileGeometry";
  const float band = doubleSunflowerBand(), inner = doubleSunflowerInner();
  // The frame takes the header rows from the height when the header is inside the picture;
  // leaving them out would flatten the lattice by that much.
  const float headerRoom = doubleSunflowerHeaderInside() ? 570.0f : 0.0f;
  // The legend height and margin that m020DrawForm089PlotFrame sets; the two must change together,
  // or the computed picture and its frame no longer agree.
  const float legendRoom = 210.0f + 90.0f;
  gDataAreaWidth = width / 2 - band - inner;
  gDataAreaHeight = height - band - inner - legendRoom - headerRoom;
  // Without a screen plot the scale is 1 and the bin size stays as set.
  const float screenW = gOnScreenPlotWidth > 0 ? gOnScreenPlotWidth : width;
  // Bins grow with the picture, in whole pixels: bins of 10 pixels on a plot 6000 wide become 20
  // in a picture 12000 wide.
  const float p = float(m009Nearest(width / screenW * (gSunflowerBinSize * gTwipsPerPixel) / gTwipsPerPixel));
  setHexagonSize(std::max(p, 1.0f) * gTwipsPerPixel);
  const float w = gHexagonWidth, h = gHexagonHeight;
  // At least two rows and two columns, so that the data area has at least one step each way.
  int32_t rows = std::max<int32_t>(binsAcross(gDataAreaHeight, h), 2);
  int32_t columns = std::max<int32_t>(binsAcross(gDataAreaWidth, w), 2);
  // Adds a row or column at a time until the picture is no smaller than the plot on the screen;
  // the hexagon size stays fixed meanwhile.
  for (;;) {
    gDataAreaWidth = float(columns - 1) * w;
    gDataAreaHeight = float(rows - 1) * h;
    height = gDataAreaHeight + band + inner + legendRoom + headerRoom;
    width = 2 * (gDataAreaWidth + band + inner) + 30;
    bool grew = false;
    if (width < gOnScreenPlotWidth) {
      ++columns;
      grew = true;
    }
    if (height < gOnScreenPlotHeight) {
      ++rows;
      grew = true;
    }
    if (!grew) break;
  }
  // The counts are stored in 16 bits, so 40000 rows would be cut to 32767.
  gBinRows = int16_t(std::min<int32_t>(rows, 32767));
  gBinColumns = int16_t(std::min<int32_t>(columns, 32767));
  m016BuildBinCentres();
}

void m020PrepareForm089ClipboardExport() {
  // Gives the screen's geometry back on return; the computed grid survives only in
  // gForm089PendingGrid.
  SunflowerClickRestore restore(takeSunflowerClickState());
  m020ComputeForm089MetafileGeometry(gMetafileWidth, gMetafileHeight);
  gForm089PendingGrid = Form089MetafileGrid{gMetafileWidth, gMetafileHeight, gBinRows, gBinColumns};
}

bool m020ClickIsRightPlot(float x) { return x > gRightPlotOffset; }

// Allows 30 twips around the data area: with its left edge at 300, x 270 still counts and 269 does
// not.
bool m020ClickNearDataArea(bool rightPlot, float x, float y) {
  const float offset = rightPlot ? gRightPlotOffset : 0.0f;
  return x >= gDataAreaLeft + offset - 30 && x <= gDataAreaRight + offset + 30 && y >= gDataAreaTop - 30 &&
         y <= gDataAreaBottom + 30;
}

// Returns the record number of the first point within reach, or 0. px and py are written only on a
// hit, and single points are tried before brushed ones.
int32_t m020SearchDoublePoint(bool rightPlot, float x, float y, float& px, float& py) {
  // Compared as squares, which saves the root: with a radius of 45, a press 30 off both ways gives
  // 1800 against 2025 and hits.
  const float tolerance = gSymbolRadius * gSymbolRadius;
  auto near = [&](float qx, float qy) {
    const float dx = qx - x, dy = qy - y;
    return dx * dx + dy * dy <= tolerance;
  };
  if (!rightPlot) {
    const LeftSunflowerCopies& c = gLeftSunflowerCopies;
    for (int32_t i = 0; i < c.SinglePointCount && size_t(i) < c.SinglePointXs.size(); ++i)
      if (near(c.SinglePointXs[size_t(i)], c.SinglePointYs[size_t(i)])) {
        px = c.SinglePointXs[size_t(i)];
        py = c.SinglePointYs[size_t(i)];
        return c.SinglePointRecords[size_t(i)];
      }
  } else {
    // The global arrays still hold the right plot, which was drawn last, so it needs no copies.
    for (int32_t i = 0; i < gSinglePointCount; ++i)
      if (near(gSinglePointXs[size_t(i)], gSinglePointYs[size_t(i)])) {
        px = gSinglePointXs[size_t(i)];
        py = gSinglePointYs[size_t(i)];
        return gPlotRecordNumbers(gSinglePointIndexes[size_t(i)]);
      }
  }
  if (!doubleSunflowerBrushed(sunflowerSettings())) return 0;
  const VbArray<int16_t>& flags = rightPlot ? gBrushFlags : gLeftSunflowerCopies.BrushFlags;
  const VbArray<float>& xs = rightPlot ? gBrushedPointXs2 : gBrushedPointXs;
  const VbArray<float>& ys = rightPlot ? gBrushedPointYs2 : gBrushedPointYs;
  // Flags and brushed positions are indexed by the place in the active record list, counted from
  // 1. Places outside an array are skipped, as the arrays may be shorter than the list.
  for (int32_t j = 1; j <= gActiveRecordCount; ++j) {
    if (!flags.inRange(j) || flags(j) == 0 || !xs.inRange(j) || !ys.inRange(j)) continue;
    if (near(xs(j), ys(j))) {
      px = xs(j);
      py = ys(j);
      return gActiveRecordNumbers(j);
    }
  }
  return 0;
}

// An empty text means that the export may go ahead.
std::string m020Form089ExportRefusal() {
  if (gActiveRecordCount == 0) return " This subset has NO records";
  // Also refuses after a cancelled drawing, which leaves the drawn flag at 0.
  if (gDoubleSunflowerDrawn == 0 || gDoubleSunflowerDrawnRecordCount != gActiveRecordCount)
    return " The plot is out of date: press Refresh first";
  return {};
}
