/*
 * Draws up to nine scatter cells, one per chosen dimension, and records where cells and legend
 * entries landed so that clicks can be matched to them. m034LockedInitForm171 prepares the record
 * list and the settings, m034DrawArrayFrame lays out the grid, m034DrawCell paints each box and
 * title, and m034DrawBox adds the plot and its legend. These steps pass sizes, margins and the
 * loaded separation settings through globals, so each relies on what the one before it has set.
 * The points are built once and reused by later cells where the settings allow it.
 */
#include "plots/arrays/dimension_array.h"

#include <algorithm>
#include <vector>

#include "brushing/separation_defaults.h"
#include "subsets/plot_view_inputs.h"
#include "cube/cube_record.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/grid_shapes.h"
#include "drawing/scatter_cell_inputs.h"
#include "plots/arrays/array_cells.h"
#include "plots/arrays/array_defaults.h"
#include "plots/arrays/array_settings.h"
#include "plots/cell/plot_header.h"
#include "plots/cell/scatter_cell.h"
#include "plots/scatter/separation_legend.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "drawing/header_places.h"

int16_t gDimensionArrayOrder = 0;
ArrayGridGeometry gDimensionArrayGeometry;
float gDimensionArrayLegendFontSize = 8;
float gDimensionArrayLegendSymbolSize = 60;
HeaderArray<float, 9> gDimensionArrayCellLefts;
HeaderArray<float, 9> gDimensionArrayCellTops;
HeaderArray<int16_t, 9> gDimensionArrayLegendCounts;
VbArray2<float> gDimensionArrayLegendLefts(1, 9, 1, 9);
VbArray2<float> gDimensionArrayLegendTops(1, 9, 1, 9);
VbArray2<float> gDimensionArrayLegendWidths(1, 9, 1, 9);
VbArray2<float> gDimensionArrayLegendHeights(1, 9, 1, 9);
// Set only after a screen drawing and compared with activeSubset() before an export.
int16_t gDimensionArrayDrawnSubset = 0;
ArrayWindowCalls gDimArrayWindow;

namespace {
constexpr int32_t kDimArrayDark = 0x404040;
constexpr float kDimArrayTitleFont = 8;

// Every cell plots the same points; only their slots follow the cell's dimension. Once a cell
// has built the points, the next cells only work the slots out again, unless what a dimension
// separates also decides which points are drawn (Others hidden) or the axes (the plotted range).
bool gDimArrayPointsBuilt = false;

bool dimArrayPointsReusable() { return gDimArrayPointsBuilt && separationShowOfView().ShowOthersOption != 1 && scaleModeInUse() != 2; }

// The slot of each point's record among the separated values of `dimension` (0 = Others), as a
// build would give them; the separation settings of the dimension are loaded.
void dimArraySlotsForDimension(int16_t dimension) {
  const int32_t labels = gCube.ValueLabels.IsAllocated() ? gCube.ValueLabels.UBound(1) : 0;
  // A table from value number to slot, so the slot search runs once per value and not once per
  // point. Values without a separated slot stay at 0, and with no separated values the whole table
  // does.
  std::vector<int16_t> slotOf(size_t(labels) + 1, 0);
  if (separationInUse().ValueCount != 0)
    for (int32_t v = 1; v <= labels; ++v) m013FindSeparationSlot(v, slotOf[size_t(v)]);
  const int32_t* values = gCube.RecordValueNumbers.column(dimension);
  const int32_t* records = gPlotRecordNumbers.data();
  int16_t* slots = gRecordSeparationSlots.data();
  noteRecordSeparationSlotsWritten();
  // Only the records of the current points get a new slot; other records keep the slot they had.
  // Record numbers start at 1 and the raw columns at 0, hence r - 1.
  for (int32_t j = 0; j < gPlotPointCount; ++j) {
    const int32_t r = records[j];
    const int32_t v = values[r - 1];
    // A value of 0 or one beyond the label table would index outside slotOf, so it counts as
    // Others.
    slots[r - 1] = v > 0 && v <= labels ? slotOf[size_t(v)] : int16_t(0);
  }
}
}  // namespace

// EscStopsWalk is false, so a cancel does not end the loop over the cells in m034DrawArrayFrame.
// While the flag stays at 1, the remaining cells still get their box and title, but m034DrawBox
// returns before plotting.
const ArrayGridParams& dimArrayGridParams() {
  static const ArrayGridParams params{.HeaderBandInside = 450,
                                      .MinimumCellSide = 3000,
                                      .ArrayWidthLessPixel = false,
                                      .MarginFullSide = 4500,
                                      .MarginSlope = 0.02f,
                                      .MarginOffset = -15,
                                      .FixedFontSize = kDimArrayTitleFont,
                                      .ClipLastColumn = true,
                                      .EscStopsWalk = false};
  return params;
}

// The two branches meet at 4500, where 4500 / 750 + 2 is 8, so the size does not jump. A cell 3000
// high gets 6 points.
float dimArrayLegendFontSize(float cellHeight) { return cellHeight > 4500 ? 8.0f : cellHeight / 750 + 2; }

float dimArrayLegendSymbolSize(float cellHeight) { return cellHeight >= 3750 ? 60.0f : 45.0f; }

void m034GetDimArrayData() {
  gCurrentProcName = "m034GetDimArrayData";
  holdDrawableDimensionArray(dimensionArraySettings());
}

// The second bound of 9 keeps the search inside the array for a block whose count has not been
// through drawableDimensionArray. A dimension listed twice gives its first cell.
int16_t dimArrayCellOfDimension(const DimensionArrayBlock& array, int16_t dimension) {
  for (int16_t i = 1; i <= array.DimensionArrayCount && i <= 9; ++i)
    if (array.DimensionArrayDimensions(i) == dimension) return i;
  return 0;
}

bool m034LockedInitForm171(DrawingTarget& target) {
  gCurrentProcName = "m034LockedInitForm171";
  const bool metafile = target.IsMetafile();
  // Cleared before any work, or a cancel left over from an earlier drawing would stop this one in
  // its first cell.
  gCancelRequested = 0;
  m001SetProcessingTitle(" Draw Dimension Array");
  if (!metafile) {
    int16_t subset = activeSubset();
    m013BuildRecordNoArrayDirect(subset);
    callArrayWindow(gDimArrayWindow.HideMarker);
    target.Cls();
    if (gActiveRecordCount == 0) {
      // An empty subset must not leave the last array standing under a changed subset.
      gDimensionArrayDrawnSubset = 0;
      gPlotPointCount = 0;
      drawArrayNoRecords(target);
      return false;
    }
  } else if (gActiveRecordCount == 0) {
    return false;
  }
  // This must come before the frame, which reads count, rows and columns straight from the header.
  // A stored count of 0 is 1 from here on.
  m034GetDimArrayData();
  if (metafile) {
    // The screen's clicks and marker read the geometry of the screen's drawing: an export keeps it.
    const float plotWidth = gPlotWidth, plotHeight = gPlotHeight, plotMargin = gPlotMargin;
    // These are full copies, not references, because m034DrawArrayFrame writes its layout into the
    // same globals.
    const ArrayGridGeometry geometry = gDimensionArrayGeometry;
    const HeaderArray<float, 9> lefts = gDimensionArrayCellLefts, tops = gDimensionArrayCellTops;
    const HeaderArray<int16_t, 9> counts = gDimensionArrayLegendCounts;
    const VbArray2<float> ll = gDimensionArrayLegendLefts, lt = gDimensionArrayLegendTops;
    const VbArray2<float> lw = gDimensionArrayLegendWidths, lh = gDimensionArrayLegendHeights;
    m034DrawArrayFrame(target, true);
    gPlotWidth = plotWidth;
    gPlotHeight = plotHeight;
    gPlotMargin = plotMargin;
    gDimensionArrayGeometry = geometry;
    gDimensionArrayCellLefts = lefts;
    gDimensionArrayCellTops = tops;
    gDimensionArrayLegendCounts = counts;
    gDimensionArrayLegendLefts = ll;
    gDimensionArrayLegendTops = lt;
    gDimensionArrayLegendWidths = lw;
    gDimensionArrayLegendHeights = lh;
  } else {
    m034DrawArrayFrame(target, false);
    // An export does not set this, so a metafile never makes the screen picture count as up to
    // date.
    gDimensionArrayDrawnSubset = activeSubset();
  }
  // Each cell loaded the separation settings of its own dimension, so those of the last cell would
  // otherwise stay loaded. The range test skips the reload when no valid dimension is in use.
  if (separationDimensionInUse() >= 1 && separationDimensionInUse() <= dimensionCount())
    m018GetSeparationData(separationDimensionInUse());
  return true;
}

// The empty subset is tested first, because it also has a drawn subset of 0 and would otherwise be
// told to refresh, which could not help.
std::string m034Form171ExportRefusal() {
  if (gActiveRecordCount == 0) return " This subset has NO records";
  if (gDimensionArrayDrawnSubset == 0 || gDimensionArrayDrawnSubset != activeSubset())
    return " The plot is out of date: press Refresh first";
  return {};
}

void m034SetCellFont(DrawingTarget& t, float size) { setPlotFont(t, size); }

void m034DrawArrayFrame(DrawingTarget& t, bool isMetafile) {
  gCurrentProcName = "m034DrawArrayFrame";
  const ArrayGridParams& p = dimArrayGridParams();
  ArrayGridGeometry& g = gDimensionArrayGeometry;
  const DimensionArrayBlock& array = dimensionArraySettings();
  const int16_t count = array.DimensionArrayCount, rows = array.DimensionArrayRows, columns = array.DimensionArrayColumns;
  const bool inside = headerInside(HeaderPlace::DimensionArray) == 1;
  // The header setting goes into the geometry before the cells are worked out from the picture
  // size; m034ComputeSelectedCell keeps the same order so that both arrive at the same cells.
  arrayGridSetHeader(g, p, inside);
  arrayGridFromPicture(g, p, rows, columns, g.PictureWidth, g.PictureHeight, gTwipsPerPixel);
  // The metafile test comes first, so for an export the geometry is not enlarged at all, and the
  // window is told only when the grid did grow.
  if (!isMetafile && arrayGridGrowToMinimum(g, p, rows, columns, gTwipsPerPixel))
    callArrayWindow(gDimArrayWindow.GrowWindow);

  // Read after the growth step, so that the plot header is laid out in the enlarged picture.
  gPlotWidth = g.PictureWidth;
  gPlotHeight = g.PictureHeight;
  if (isMetafile) {
    m009SetFillColor(t, 0xFFFFFF);
    m009DrawSolidBox(t, 0, 0, gPlotWidth, gPlotHeight, 0xC0C0C0);
  }
  m034SetCellFont(t, 9);
  // This margin serves the plot header only; the cells get theirs from the smaller cell side
  // below.
  gPlotMargin = 90;
  if (inside) m030DrawPlotHeader(t, 1, separationDimensionInUse());
  else callArrayWindow(gDimArrayWindow.OutsideHeader);
  if (columns < 1) return;

  const float m = arrayGridSmallerSide(g);
  // A named local lives until the frame is finished. Written as a temporary it would be destroyed
  // at the end of this line, before a cell is drawn.
  const ArrayCellSymbolRadius symbols(m);
  gPlotMargin = arrayGridPlotMargin(p, m);
  gDimensionArrayLegendFontSize = dimArrayLegendFontSize(g.CellHeight);
  gDimensionArrayLegendSymbolSize = dimArrayLegendSymbolSize(g.CellHeight);
  g.CellFontSize = arrayGridCellFontSize(p, m);
  m034SetCellFont(t, g.CellFontSize);
  // The band height is measured in the cell font selected just above, so the order of these two
  // steps decides whether the titles fit their band.
  g.TitleBandHeight = m009GetTextHeight(t, "ABC");
  // A cell that stops early, through a cancel or an invalid dimension, then has no legend entries
  // for a click to hit.
  gDimensionArrayLegendCounts.fill(0);
  // The first cell of every drawing must build its points afresh, since the record list or the
  // measures may have changed since the last one.
  gDimArrayPointsBuilt = false;

  const std::vector<ArrayCellPosition> cells = arrayCellPositions(count, rows, columns, gDimensionArrayOrder);
  for (size_t k = 0; k < cells.size(); ++k) {
    const ArrayRect r = arrayCellRect(g, cells[k]);
    // Positions are indexed from 0 but cells are numbered from 1, as in the header block and the
    // HeaderArray globals.
    m034DrawCell(t, int16_t(k + 1), r.Left, r.Top, arrayCellRight(g, p, r.Left, gTwipsPerPixel), r.Top + r.Height);
    if (p.EscStopsWalk && gCancelRequested == 1) break;
  }
  if (array.DimensionArraySelectedCell != 0) callArrayWindow(gDimArrayWindow.ShowMarker);
}

void m034DrawCell(DrawingTarget& t, int16_t cell, float left, float top, float right, float bottom) {
  gCurrentProcName = "m034DrawCell";
  const ArrayGridGeometry& g = gDimensionArrayGeometry;
  // The corner is stored before the early return below, so a cell without a valid dimension has a
  // position too.
  gDimensionArrayCellLefts(cell) = left;
  gDimensionArrayCellTops(cell) = top;
  m034SetCellFont(t, g.CellFontSize);
  m009SetFillStyle(t, 0);
  // On a picture the box is filled dark; a metafile gets a dark outline around a white fill.
  m009SetFillColor(t, 0xFFFFFF);
  // Both kinds of target get this white box with a dark outline; the title band is then painted
  // over its top.
  m009DrawSolidBox(t, left, top, right, bottom, kDimArrayDark);
  m009SetFillColor(t, kDimArrayDark);
  m009DrawSolidBox(t, left, top, right, top + g.TitleBandHeight, kDimArrayDark);
  m009SetForeColor(t, 0xFFFFFF);
  const int16_t d = dimensionArraySettings().DimensionArrayDimensions(cell);
  // Such a cell keeps its box and an empty title band. The text colour is set to black on this
  // path too, so that white does not carry over to what is drawn next.
  if (d < 1 || d > dimensionCount()) {
    m009SetForeColor(t, 0);
    return;
  }
  drawArrayCellTitle(t, left, top, right, gCube.DimensionNames.at(d) + " ");
  m009SetForeColor(t, 0);
  m009SetFontBold(t, false);
  m034DrawBox(t, cell, left, top + g.TitleBandHeight);
}

void m034DrawBox(DrawingTarget& t, int16_t cell, float x, float y) {
  gCurrentProcName = "m034DrawBox";
  const ArrayGridGeometry& g = gDimensionArrayGeometry;
  const int16_t d = dimensionArraySettings().DimensionArrayDimensions(cell);
  // The legend, the cell inputs and the slots below all depend on the loaded separation settings,
  // so this cell's dimension is loaded before any of them.
  m018GetSeparationData(d);
  gPlotWidth = g.CellWidth;
  gPlotHeight = g.CellHeight - g.TitleBandHeight;

  // The legend is built in the font it will later be drawn in, and before the plot, because its
  // height decides how much room the plot gets.
  m034SetCellFont(t, gDimensionArrayLegendFontSize);
  m008BuildLegend(t, d, x);
  m034SetCellFont(t, g.CellFontSize);
  // A cell without a legend gives up no margin for one either.
  const float legendShare = gLegendHeight != 0 ? gLegendHeight + gPlotMargin : 0.0f;

  const PlotMeasures measures = arrayCellPlotMeasures();
  // Made with this cell's dimension's separation loaded (above): the build and the cell take
  // Solo and Others from this one value.
  const ScatterInputs in = arrayCellInputsFor(measures.x, measures.y);
  // Each record's separation slot is its place among this cell's dimension's chosen values.
  if (dimArrayPointsReusable()) {
    // The points and axes of an earlier cell still hold, so only the slots that colour the records
    // are worked out again.
    dimArraySlotsForDimension(d);
  } else {
    // The build runs with this cell's dimension as the separation dimension. Afterwards the user's
    // choice is put back and the settings are loaded for this cell once more, since the plot and
    // legend still need them.
    const int16_t separation = separationDimensionInUse();
    useSeparationDimension(d);
    m013BuildDataArrays(0, plotDataInputsOf(in));
    useSeparationDimension(separation);
    m018GetSeparationData(d);
    if (gCancelRequested == 1) return;
    // Set only after a build that was not cancelled, so a partial set of points is never reused by
    // the next cell.
    gDimArrayPointsBuilt = true;
  }
  if (gCancelRequested == 1) return;

  // For a cell 4000 high with a title band of 240, a margin of 75 and a legend of 500, gPlotHeight
  // is 3760 and the plot gets 3760 - 150 - 575 = 3035.
  drawScatterCell(t, in, x + gPlotMargin, y + gPlotMargin,
                  gPlotWidth - 2 * gPlotMargin, gPlotHeight - 2 * gPlotMargin - legendShare);
  // The rectangle arrays hold nine entries per cell, so a legend of 11 entries can be clicked in
  // its first 9 only.
  const int16_t entries = gLegendEntryCount > 9 ? int16_t(9) : gLegendEntryCount;
  gDimensionArrayLegendCounts(cell) = entries;
  if (gLegendHeight == 0) return;
  // This uses the frame bottom of the plot just drawn, so the legend can be placed only after
  // drawScatterCell.
  const float legendTop = gCellFrameBottom + gPlotMargin;
  for (int16_t e = 1; e <= entries; ++e) {
    gDimensionArrayLegendLefts(cell, e) = gLegendEntryLefts(e);
    // Entry tops are relative to the legend, so its top is added; the lefts are stored as they
    // come, since m008BuildLegend was given the cell's x.
    gDimensionArrayLegendTops(cell, e) = legendTop + gLegendEntryTops(e);
    gDimensionArrayLegendWidths(cell, e) = gLegendEntryWidths(e);
    gDimensionArrayLegendHeights(cell, e) = gLegendRowHeight;
  }
  m034SetCellFont(t, gDimensionArrayLegendFontSize);
  // The spacing is a shared global, set for this one legend and put back to 60 right after it.
  gArrayLegendSpacing = gDimensionArrayLegendSymbolSize;
  m008DrawLegend(t, legendTop);
  gArrayLegendSpacing = 60;
  m034SetCellFont(t, g.CellFontSize);
}

int16_t dimArrayLegendEntryAt(int16_t cell, float x, float y) {
  // The arrays are indexed from 1 to 9, so cell 0, meaning no cell, must be turned away here.
  if (cell < 1 || cell > 9) return 0;
  for (int16_t e = 1; e <= gDimensionArrayLegendCounts(cell) && e <= 9; ++e) {
    const float l = gDimensionArrayLegendLefts(cell, e), t = gDimensionArrayLegendTops(cell, e);
    // Both edges count as inside: an entry at left 100 with width 300 is hit from x = 100 to x =
    // 400. On an edge shared by two entries the lower number wins.
    if (x >= l && x <= l + gDimensionArrayLegendWidths(cell, e) && y >= t &&
        y <= t + gDimensionArrayLegendHeights(cell, e))
      return e;
  }
  return 0;
}

// Works the layout out again from the stored picture size without drawing anything. It also
// updates the stored corner of the cell and leaves gPlotMargin at 75.
bool m034ComputeSelectedCell(int16_t cell, float& left, float& top) {
  gCurrentProcName = "m034ComputeSelectedCell";
  ArrayGridGeometry& g = gDimensionArrayGeometry;
  const ArrayGridParams& p = dimArrayGridParams();
  arrayGridSetHeader(g, p, headerInside(HeaderPlace::DimensionArray) == 1);
  const DimensionArrayBlock& array = dimensionArraySettings();
  arrayGridFromPicture(g, p, array.DimensionArrayRows, array.DimensionArrayColumns, g.PictureWidth, g.PictureHeight,
                       gTwipsPerPixel);
  gPlotMargin = 75;
  const std::vector<ArrayCellPosition> cells = arrayCellPositions(
      array.DimensionArrayCount, array.DimensionArrayRows, array.DimensionArrayColumns, gDimensionArrayOrder);
  // With four cells, asking for cell 5 or cell 0 returns false and leaves left and top as the
  // caller had them.
  if (cell < 1 || size_t(cell) > cells.size()) return false;
  const ArrayRect r = arrayCellRect(g, cells[size_t(cell - 1)]);
  left = gDimensionArrayCellLefts(cell) = r.Left;
  top = gDimensionArrayCellTops(cell) = r.Top;
  return true;
}
