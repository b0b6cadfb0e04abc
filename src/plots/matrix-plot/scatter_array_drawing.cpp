/*
 * Lays out and draws a grid of scatter cells and keeps, in globals, the geometry that hit tests
 * and markers read later. m028LockedInitForm137 gets the records and settings ready;
 * m028DrawArrayFrame settles header and legend, then the grid that has to leave room for them, and
 * calls m028DrawCell for one cell at a time. The cell tables are filled in that same pass, so they
 * match the picture. A metafile runs through the same globals, which is why the screen's values
 * are captured before it and put back after. Cell numbers start at 1, and 0 stands for no cell.
 */
#include "plots/matrix-plot/scatter_array_drawing.h"

#include <utility>
#include <vector>

#include "brushing/separation_defaults.h"
#include "cube/cube_record.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/runtime/format.h"
#include "plots/cell/plot_header.h"
#include "plots/cell/scatter_cell.h"
#include "plots/cell/scatter_display_settings.h"
#include "plots/matrix/cell_symbol_size.h"
#include "plots/matrix/plot_array_state.h"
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

int16_t gPlotArrayOrderDown = 0;
int16_t gSelectFreeModePlots = 0;
int16_t gPlotArrayClickRole = 0;
float gPlotArrayFormExtraWidth = 0;
float gPlotArrayFormExtraHeight = 0;
float gPlotArrayPanelWidth = 0;
float gPlotArrayPanelHeight = 0;
float gArrayPictureWidth = 0;
float gArrayPictureHeight = 0;
ArrayGridGeometry gPlotArrayGeometry;
int16_t gPlotArrayGridRows = 0;
int16_t gPlotArrayGridColumns = 0;
int16_t gPlotArrayCellCount = 0;
// Later lookups use this copy, because gPlotArrayOrderDown may have been changed since the cells
// were numbered.
int16_t gPlotArrayOrderDrawn = 0;
HeaderArray<float, 36> gPlotArrayCellLefts;
HeaderArray<float, 36> gPlotArrayCellTops;
VbArray2<int16_t> gPlotArrayCellNumbers;
int16_t gPlotArrayDrawSelectedCell = 0;
int16_t gPlotArraySelectedRow = 0;
int16_t gPlotArraySelectedColumn = 0;
int16_t gPlotArrayFixedCell = 0;
int16_t gPlotArrayRunningCell = 0;
PlotArrayWindowCalls gPlotArrayWindow;

namespace {
constexpr float kPlotArrayHeaderBand = 450;

// The cells' own point radius lasts for one drawing only.
class PlotArraySymbolRadius {
public:
  explicit PlotArraySymbolRadius(float smallerSide) {
    m028ComputeSymbolSize(scatterDisplaySettings().ScatterSymbolSize, smallerSide);
  }
  // Puts -1 back whichever way the drawing function is left.
  ~PlotArraySymbolRadius() { gArrayCellSymbolRadius = -1; }
  PlotArraySymbolRadius(const PlotArraySymbolRadius&) = delete;
  PlotArraySymbolRadius& operator=(const PlotArraySymbolRadius&) = delete;
};

// What the screen's clicks, markers and legend read, kept across a drawing into a metafile.
struct PlotArrayScreenState {
  ArrayGridGeometry Geometry;
  int16_t Rows, Columns, Count, Order, DrawSelected, SelectedRow, SelectedColumn, FixedCell, RunningCell;
  HeaderArray<float, 36> Lefts, Tops;
  VbArray2<int16_t> Numbers;
  float PlotWidth, PlotHeight, PlotMargin;
  int16_t LegendCount;
  float LegendHeight;
  HeaderArray<float, 9> LegendLefts, LegendTops, LegendWidths;
};

// The values stand in the order of the struct's members. Many neighbours share a type, so a
// swapped pair would still compile and come back in the wrong global. A new field needs its place
// in the struct, here and in restorePlotArrayScreen.
PlotArrayScreenState capturePlotArrayScreen() {
  return {gPlotArrayGeometry,     gPlotArrayGridRows,      gPlotArrayGridColumns,      gPlotArrayCellCount,
          gPlotArrayOrderDrawn,   gPlotArrayDrawSelectedCell, gPlotArraySelectedRow,   gPlotArraySelectedColumn,
          gPlotArrayFixedCell,    gPlotArrayRunningCell,   gPlotArrayCellLefts,        gPlotArrayCellTops,
          gPlotArrayCellNumbers,  gPlotWidth,              gPlotHeight,                gPlotMargin,
          gLegendEntryCount,      gLegendHeight,           gLegendEntryLefts,          gLegendEntryTops,
          gLegendEntryWidths};
}

void restorePlotArrayScreen(const PlotArrayScreenState& s) {
  gPlotArrayGeometry = s.Geometry;
  gPlotArrayGridRows = s.Rows;
  gPlotArrayGridColumns = s.Columns;
  gPlotArrayCellCount = s.Count;
  gPlotArrayOrderDrawn = s.Order;
  gPlotArrayDrawSelectedCell = s.DrawSelected;
  gPlotArraySelectedRow = s.SelectedRow;
  gPlotArraySelectedColumn = s.SelectedColumn;
  gPlotArrayFixedCell = s.FixedCell;
  gPlotArrayRunningCell = s.RunningCell;
  gPlotArrayCellLefts = s.Lefts;
  gPlotArrayCellTops = s.Tops;
  gPlotArrayCellNumbers = s.Numbers;
  gPlotWidth = s.PlotWidth;
  gPlotHeight = s.PlotHeight;
  gPlotMargin = s.PlotMargin;
  gLegendEntryCount = s.LegendCount;
  gLegendHeight = s.LegendHeight;
  gLegendEntryLefts = s.LegendLefts;
  gLegendEntryTops = s.LegendTops;
  gLegendEntryWidths = s.LegendWidths;
}

bool plotArrayFreeMode() { return freeMode() != 0; }

// The number of cells the current mode asks for; at 0 m028LockedInitForm137 draws no cells and
// answers false.
int16_t plotArrayModeCount() {
  const PlotArrayBlock& array = plotArraySettings();
  return plotArrayFreeMode() ? array.FreePlotCount : array.PlotArrayMeasureCount;
}

// The first cell in numbering order whose array measure is `measure` (based mode only).
int16_t plotArrayFirstCellOf(int16_t measure) {
  // Measure 0 is turned away, so that a choice not made cannot match a measure slot that holds 0.
  if (plotArrayFreeMode() || measure == 0) return 0;
  const PlotArrayBlock& array = plotArraySettings();
  // Bounded by the drawn cells and by the stored measures, so neither a measure without a cell nor
  // a slot past the end of the list is matched.
  for (int16_t k = 1; k <= gPlotArrayCellCount && k <= array.PlotArrayMeasureCount; ++k)
    if (array.PlotArrayMeasures(k) == measure) return k;
  return 0;
}
}  // namespace

const ArrayGridParams& plotArrayGridParams() {
  static const ArrayGridParams params{.HeaderBandInside = kPlotArrayHeaderBand};
  return params;
}

bool plotArrayGridFor(ArrayGridGeometry& g, int16_t rows, int16_t columns, float pictureWidth, float pictureHeight,
                      bool mayGrow) {
  const ArrayGridParams& p = plotArrayGridParams();
  arrayGridFromPicture(g, p, rows, columns, pictureWidth, pictureHeight, gTwipsPerPixel);
  // Without mayGrow the growing step is not even called, and g keeps the cells that fit the given
  // picture.
  if (!mayGrow || !arrayGridGrowToMinimum(g, p, rows, columns, gTwipsPerPixel)) return false;
  // The cells again from the grown picture, as every later drawing at this size will get them.
  arrayGridFromPicture(g, p, rows, columns, g.PictureWidth, g.PictureHeight, gTwipsPerPixel);
  return true;
}

// The corner tables keep their old values; the count of 0 is what stops plotArrayHitCell from
// reading them.
void plotArrayForgetCells() {
  gPlotArrayCellCount = 0;
  gPlotArrayFixedCell = 0;
  gPlotArrayRunningCell = 0;
  m008ForgetLegend();
}

// The cell number is not checked here, so the caller must pass one from 1 to the current mode's
// count.
void plotArrayCellPair(int16_t cell, int16_t& x, int16_t& y) {
  const PlotArrayBlock& array = plotArraySettings();
  if (plotArrayFreeMode()) {
    x = array.FreePlotXMeasures(cell);
    y = array.FreePlotYMeasures(cell);
  } else {
    x = measureChoices().BaseMeasure;
    y = array.PlotArrayMeasures(cell);
  }
}

int16_t plotArrayCellOfMeasure(int16_t measure) { return plotArrayFirstCellOf(measure); }

bool m028LockedInitForm137(DrawingTarget& target) {
  gCurrentProcName = "m028LockedInitForm137";
  int16_t metafile = target.IsMetafile() ? 1 : 0;
  // A cancel left over from an earlier drawing must not stop this one.
  gCancelRequested = 0;
  m001SetProcessingTitle(" Draw Scatter Plot Array");
  m001SetProcessingPanel(1, "");
  m001SetProcessingPanel(2, "");
  m001ProcessingDoEvents();
  if (metafile == 1) {
    // The screen's clicks and markers read the screen's cells: the export gives them back.
    if (gActiveRecordCount == 0) return false;
    // Declared before restore, which refers to it and so is destroyed first. Both returns below
    // then put the screen's values back, as would an exception.
    const PlotArrayScreenState screen = capturePlotArrayScreen();
    struct Restore {
      const PlotArrayScreenState& s;
      ~Restore() { restorePlotArrayScreen(s); }
    } restore{screen};
    m028LoadArrayState();
    if (plotArrayModeCount() == 0) return false;
    m028DrawArrayFrame(target, metafile);
    return true;
  }
  // Only a screen drawing rebuilds the record list; an export draws from the list as it stands.
  // The list comes first, because the test below loads the array settings only when there are
  // records and then asks them for the cell count.
  int16_t subset = activeSubset();
  m013BuildRecordNoArrayDirect(subset);
  gCurrentProcName = "m028LockedInitForm137";
  // An empty subset must not leave the last array standing under the new subset.
  if (gActiveRecordCount == 0 || (m028LoadArrayState(), plotArrayModeCount() == 0)) {
    target.Cls();
    plotArrayForgetCells();
    return false;
  }
  target.Cls();
  m028DrawArrayFrame(target, metafile);
  return true;
}

// Header band, legend room and gap must be in the geometry before plotArrayGridFor divides the
// picture. The header and cells wait until the grid is final, because growing changes the
// picture's size.
void m028DrawArrayFrame(DrawingTarget& t, int16_t& isMetafile) {
  gCurrentProcName = "m028DrawArrayFrame";
  const ArrayGridParams& p = plotArrayGridParams();
  ArrayGridGeometry& g = gPlotArrayGeometry;
  const bool metafile = isMetafile == 1;
  setPlotFont(t, 8);
  if (metafile) {
    m009SetFillColor(t, 0xFFFFFF);
    m009DrawSolidBox(t, 0, 0, gArrayPictureWidth, gArrayPictureHeight, 0xC0C0C0);
  }
  const bool inside = headerInside(HeaderPlace::PlotArray) == 1;
  arrayGridSetHeader(g, p, inside);
  g.CellGap = 90;
  gPlotMargin = 90;
  // The picture's size before any growth; both globals are set again once the grid is settled.
  gPlotWidth = gArrayPictureWidth;
  gPlotHeight = gArrayPictureHeight;

  // A dimension number outside 1 to dimensionCount() counts as no separation: no data are fetched,
  // and the old legend is forgotten without a new one being built.
  const bool separates = separationDimensionInUse() >= 1 && separationDimensionInUse() <= dimensionCount();
  if (separates) m018GetSeparationData(separationDimensionInUse());
  m008ForgetLegend();
  if (separates) m008BuildLegend(t, separationDimensionInUse(), 0);
  // A legend 300 high reserves 390, the extra 90 being the margin that plotArrayLegendTop leaves
  // below it.
  g.LegendRoom = gLegendHeight != 0 ? gLegendHeight + 90 : 0.0f;

  const bool free = plotArrayFreeMode();
  const PlotArrayBlock& array = plotArraySettings();
  const int16_t rows = free ? array.FreeArrayRows : array.PlotArrayRows;
  const int16_t columns = free ? array.FreeArrayColumns : array.PlotArrayColumns;
  // A metafile keeps its size, so its cells may be smaller than the screen's smallest.
  if (plotArrayGridFor(g, rows, columns, gArrayPictureWidth, gArrayPictureHeight, !metafile)) {
    // The new sizes are stored before GrowWindow runs, so that the window finds them in step with
    // the grid.
    gArrayPictureWidth = g.PictureWidth;
    gArrayPictureHeight = g.PictureHeight;
    gPlotArrayPanelWidth = g.PanelWidth;
    gPlotArrayPanelHeight = g.PanelHeight;
    if (gPlotArrayWindow.GrowWindow) gPlotArrayWindow.GrowWindow();
  }
  // The screen is cleared once its size is final; a metafile keeps the background box drawn above.
  if (!metafile) t.Cls();

  setPlotFont(t, 9);
  gPlotWidth = g.PictureWidth;
  gPlotHeight = g.PictureHeight;
  gPlotMargin = 90;
  if (inside) m030DrawPlotHeader(t, 1, separationDimensionInUse());
  else if (!metafile && gPlotArrayWindow.OutsideHeader) gPlotArrayWindow.OutsideHeader();

  // Margin and symbol radius both follow the cell's shorter side, so they have to wait for the
  // final grid.
  const float side = arrayGridSmallerSide(g);
  gPlotMargin = arrayGridPlotMargin(p, side);
  // This has to be a named local: a temporary would reset the radius before the first cell is
  // drawn.
  const PlotArraySymbolRadius symbols(side);
  const int16_t count = plotArrayModeCount();
  gPlotArrayGridRows = rows;
  gPlotArrayGridColumns = columns;
  gPlotArrayOrderDrawn = gPlotArrayOrderDown == 1 ? int16_t(1) : int16_t(0);
  gPlotArrayDrawSelectedCell = free ? array.CurrentFreePlot : plotArrayWorkingSelectedCell();
  // At least 1 by 1, so that the bounds hold for a grid without rows or columns. Positions without
  // a cell stay 0: 5 cells in 2 rows of 3 leave one such place.
  gPlotArrayCellNumbers.ReDim(1, rows < 1 ? 1 : rows, 1, columns < 1 ? 1 : columns);
  const std::vector<ArrayCellPosition> cells = arrayCellPositions(count, rows, columns, gPlotArrayOrderDrawn);
  gPlotArrayCellCount = int16_t(cells.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    int16_t k = int16_t(i + 1);
    ArrayRect r = arrayCellRect(g, cells[i]);
    gPlotArrayCellLefts(k) = r.Left;
    gPlotArrayCellTops(k) = r.Top;
    gPlotArrayCellNumbers(cells[i].Row, cells[i].Column) = k;
    // Row and column are stored only when the selected cell is among those placed; otherwise they
    // keep their former values.
    if (k == gPlotArrayDrawSelectedCell) {
      gPlotArraySelectedRow = cells[i].Row;
      gPlotArraySelectedColumn = cells[i].Column;
    }
    m028DrawCell(t, k, r.Left, r.Top);
  }
  // These searches stop at gPlotArrayCellCount, so they must follow its assignment. In free mode
  // both answer 0.
  gPlotArrayFixedCell = plotArrayFirstCellOf(measureChoices().FixedMeasure);
  gPlotArrayRunningCell = plotArrayFirstCellOf(measureChoices().RunningMeasure);

  // The legend was built at size 8, so that size is set again after the header and cells.
  setPlotFont(t, 8);
  m001ProcessingDoEvents();
  if (gLegendHeight != 0) m008DrawLegend(t, plotArrayLegendTop());
}

void m028DrawCell(DrawingTarget& t, int16_t& cell, float& left, float& top) {
  gCurrentProcName = "m028DrawCell";
  int16_t x = 0, y = 0;
  plotArrayCellPair(cell, x, y);
  // With BaseVertical 1, base measure 3 and array measure 5 are drawn as x = 5 and y = 3. Free
  // pairs are swapped in the same way.
  if (measureChoices().BaseVertical == 1) std::swap(x, y);
  // Read after the swap, so that a reversed measure stays reversed on whichever axis it lands.
  gPlotXReversed = gCube.MeasureReversed.at(x);
  gPlotYReversed = gCube.MeasureReversed.at(y);
  // After Esc the remaining cells still build their data but are not drawn.
  m013BuildDataArrays(0, plotDataInputsOfView({x, y}));
  gCurrentProcName = "m028DrawCell";
  if (gCancelRequested == 1) return;
  drawScatterCell(t, arrayCellInputsFor(x, y), left, top, gPlotArrayGeometry.CellWidth,
                  gPlotArrayGeometry.CellHeight);
}

void m028LocateSelectedCell() {
  gCurrentProcName = "m028LocateSelectedCell";
  // Worked out from the grid, count and order of the last drawing, not from the settings, which
  // may already describe another grid.
  const std::vector<ArrayCellPosition> cells =
      arrayCellPositions(gPlotArrayCellCount, gPlotArrayGridRows, gPlotArrayGridColumns, gPlotArrayOrderDrawn);
  const int16_t k = plotArraySettings().CurrentFreePlot;
  if (k < 1 || size_t(k) > cells.size()) return;
  gPlotArraySelectedRow = cells[size_t(k - 1)].Row;
  gPlotArraySelectedColumn = cells[size_t(k - 1)].Column;
}

int16_t plotArrayHitCell(float x, float y) {
  // With no cells the tables may still hold the corners of an earlier drawing. They count from 1,
  // so the address of element 1 is the start of each list.
  if (gPlotArrayCellCount < 1) return 0;
  return arrayHitCell(gPlotArrayGeometry, &gPlotArrayCellLefts(1), &gPlotArrayCellTops(1), gPlotArrayCellCount, x,
                      y);
}

// Picture height 6000 and a legend 300 high give 5610, which leaves 90 below the legend.
float plotArrayLegendTop() { return gPlotArrayGeometry.PictureHeight - 90 - gLegendHeight; }

bool plotArrayAddBasedCellToFree(PlotArrayBlock& a, int16_t cell) {
  // The refusals come before the first write, so a false answer leaves the block untouched. With
  // 35 plots the new one becomes number 36, the last that fits.
  if (a.FreePlotCount >= 36 || a.FreePlotCount < 0 || cell < 1 || cell > 36) return false;
  // Raised first, because the new count is also the slot number: with 4 plots the pair goes into
  // slot 5, which then becomes the current one.
  ++a.FreePlotCount;
  // The base is always the x measure of the new pair, whichever axis it is drawn on.
  a.FreePlotXMeasures(a.FreePlotCount) = measureChoices().BaseMeasure;
  a.FreePlotYMeasures(a.FreePlotCount) = a.PlotArrayMeasures(cell);
  a.CurrentFreePlot = a.FreePlotCount;
  m028GridForCellCount(a.FreePlotCount, a.FreeArrayLayout, a.FreeArrayRows, a.FreeArrayColumns);
  return true;
}

// Call it after the add: the cell number shown is the count of free plots at the time of the call.
std::string plotArrayAddedText(bool added) {
  if (!added)
    return std::string(" The selected plot was NOT added to the Free Mode Array") +
           " since the maximum of 36 cells has been reached";
  return std::string(" The selected plot has been added to the Free Mode Array") + " as cell number " +
         vbFormat(plotArraySettings().FreePlotCount, "#0");
}
