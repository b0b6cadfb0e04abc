/*
 * Draws an array of plots, one for each chosen slice of the Z measure, and keeps the grid of the
 * screen's drawing so that a point can be traced back to its cell. m036LockedInitForm064()
 * prepares the records and has m036DrawSliceArrayFrame() settle shape, legend and geometry before
 * the cells are drawn one by one. The hit tests read the globals that this leaves behind, so they
 * need a drawing first. The other functions change the stored choice of cells, partly through a
 * pending list committed later, and turn the current slice into a stored subset.
 */
#include "plots/zspace/slice_array.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "brushing/separation_defaults.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/taking_back.h"
#include "drawing/drawing_interface.h"
#include "drawing/grid_shapes.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"
#include "plots/cell/plot_drawing_steps.h"
#include "plots/cell/plot_header.h"
#include "plots/cell/scatter_cell.h"
#include "plots/scatter/separation_legend.h"
#include "plots/zspace/z_intervals.h"
#include "plots/zspace/zspace_settings.h"
#include "plots/zspace/zspace_state.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_storage.h"
#include "drawing/header_places.h"

int16_t gSliceCellOrder = 0;
int16_t gSliceArrayXMeasure = 0;
int16_t gSliceArrayYMeasure = 0;
int16_t gSelectedSliceCell = 0;
ArrayGridGeometry gSliceArrayGeometry;
VbArray2<int16_t> gSliceCellUsed;
VbArray2<float> gSliceCellLefts;
VbArray2<float> gSliceCellTops;
// Indexed by row and then column, while the three arrays above take column and then row. Both
// count from 1, so index 0 stays unused and 7 is the highest place.
std::array<std::array<int16_t, 8>, 8> gSliceCellNumbers{};
float gSliceTitleFontSize = 9;
// 0 means that no finished drawing stands on the screen, which makes the export refuse.
int16_t gSliceArrayDrawnSubset = 0;
int16_t gPendingSliceCellCount = 0;
HeaderArray<int16_t, 36> gPendingSliceCells;
std::function<void()> gSliceArrayGrowWindow;
std::function<void()> gSliceArrayOutsideHeader;
std::function<void()> gSliceArrayHideMarker;

namespace {
constexpr int32_t kSliceTitleBand = 0x404040;
int32_t gSliceArrayDrawnCount = 0;  // the record list's length when the array was drawn

// The cell count and the shape the drawing uses: the shape table is built for the cells first,
// and a choice it does not offer draws choice 1.
void sliceArrayShape(int16_t& count, int16_t& rows, int16_t& columns) {
  // The stored count is brought into 1 to 36, the size of the cell list: 0 gives 1 and 50 gives
  // 36.
  count = sliceArrayInUse().CellCount < 1 ? int16_t(1) : sliceArrayInUse().CellCount > 36 ? int16_t(36) : sliceArrayInUse().CellCount;
  m040BuildArrayChoices(count);
  int16_t choice = sliceArrayInUse().LayoutChoice;
  if (choice < 1 || choice > gArrayChoiceCount) choice = 1;
  rows = gArrayChoiceRows(choice);
  columns = gArrayChoiceCols(choice);
  if (rows < 1 || columns < 1 || rows * columns < count) rows = columns = 1;
}

// A stored slice number outside the present cut draws the nearest slice: with 10 slices, 0 gives 1
// and 14 gives 10.
int16_t sliceOfCell(int16_t cell) {
  const int16_t s = sliceArrayInUse().CellSlices(cell);
  return s < 1 ? int16_t(1) : s > zSliceCountInUse() ? zSliceCountInUse() : s;
}
}  // namespace

const ArrayGridParams& sliceArrayGridParams() {
  static const ArrayGridParams params{.HeaderBandInside = 675};
  return params;
}

// The screen path builds the record list for the active subset and notes what it drew; the
// metafile path uses the list as it stands and leaves those notes alone. Returns false when there
// are no records or the drawing was cancelled.
bool m036LockedInitForm064(DrawingTarget& target) {
  gCurrentProcName = "m036LockedInitForm064";
  const bool metafile = target.IsMetafile();
  gCancelRequested = 0;
  m001SetProcessingTitle(" Draw Z-Space Slice Array");
  if (!metafile) {
    int16_t subset = activeSubset();
    m013BuildRecordNoArrayDirect(subset);
    gCurrentProcName = "m036LockedInitForm064";
    if (gActiveRecordCount == 0) {
      // An empty subset must not leave the last array, or its marker, standing as if current:
      // the picture says why it shows none, and nothing may answer a click or be exported.
      gSliceArrayDrawnSubset = 0;
      gSliceArrayDrawnCount = 0;
      m008ForgetLegend();
      if (gSliceArrayHideMarker) gSliceArrayHideMarker();
      target.Cls();
      drawNoRecordsNotice(target, 90, 90);
      return false;
    }
    target.Cls();
    if (gSliceArrayHideMarker) gSliceArrayHideMarker();
    m036DrawSliceArrayFrame(target, false);
    // A cancelled array is noted as subset 0, so m036Form064ExportRefusal() asks for a Refresh
    // instead of exporting half a drawing.
    gSliceArrayDrawnSubset = gCancelRequested == 1 ? int16_t(0) : activeSubset();
    // The length is kept beside the subset number because the same subset can later hold a
    // different number of records.
    gSliceArrayDrawnCount = gActiveRecordCount;
    return gCancelRequested != 1;
  }
  if (gActiveRecordCount == 0) return false;
  // The screen's clicks and marker read the grid of the screen's drawing: an export keeps it.
  const float plotWidth = gPlotWidth, plotHeight = gPlotHeight, plotMargin = gPlotMargin;
  // These must be copies, not references, since the frame drawing writes over the originals. A new
  // global that the hit tests read needs saving here and giving back below.
  const ArrayGridGeometry geometry = gSliceArrayGeometry;
  const VbArray2<int16_t> used = gSliceCellUsed;
  const VbArray2<float> lefts = gSliceCellLefts, tops = gSliceCellTops;
  const auto numbers = gSliceCellNumbers;
  const float fontSize = gSliceTitleFontSize;
  m036DrawSliceArrayFrame(target, true);
  gPlotWidth = plotWidth;
  gPlotHeight = plotHeight;
  gPlotMargin = plotMargin;
  gSliceArrayGeometry = geometry;
  gSliceCellUsed = used;
  gSliceCellLefts = lefts;
  gSliceCellTops = tops;
  gSliceCellNumbers = numbers;
  gSliceTitleFontSize = fontSize;
  return gCancelRequested != 1;
}

std::string m036SliceSubsetRefusal() {
  if (gActiveRecordCount == 0 || !zSlicesHoldValues()) return zNoSliceText();
  return {};
}

// An empty text means that the export may go ahead.
std::string m036Form064ExportRefusal() {
  if (gActiveRecordCount == 0) return " This subset has NO records";
  if (gSliceArrayDrawnSubset == 0 || gSliceArrayDrawnSubset != activeSubset() ||
      gSliceArrayDrawnCount != gActiveRecordCount)
    return " The plot is out of date: press Refresh first";
  return {};
}

// The order matters: header and legend decide the room left for the grid, the grid gives the cell
// size, the cell size gives the title font, and that font gives the height of the title band.
void m036DrawSliceArrayFrame(DrawingTarget& t, bool isMetafile) {
  gCurrentProcName = "m036DrawSliceArrayFrame";
  const ArrayGridParams& p = sliceArrayGridParams();
  ArrayGridGeometry& g = gSliceArrayGeometry;
  setPlotFont(t, 8);
  if (isMetafile) {
    m009SetFillColor(t, 0xFFFFFF);
    m009DrawSolidBox(t, 0, 0, g.PictureWidth, g.PictureHeight, 0xC0C0C0);
  }
  const bool inside = headerInside(HeaderPlace::ZSliceArray) != 0;
  arrayGridSetHeader(g, p, inside);
  int16_t count = 0, rows = 0, columns = 0;
  sliceArrayShape(count, rows, columns);
  useSliceArrayLayout(sliceArrayInUse().LayoutChoice, rows, columns);

  // For the legend and the header the plot is the whole picture with a margin of 90. The margin is
  // replaced by the cells' own further down.
  gPlotMargin = 90;
  gPlotWidth = g.PictureWidth;
  gPlotHeight = g.PictureHeight;
  m018GetSeparationData(separationDimensionInUse());
  m008BuildLegend(t, separationDimensionInUse(), 0);
  // A legend 300 high reserves 390. It is drawn at the picture's height less 390, so it starts
  // where its room starts and leaves 90 free below.
  g.LegendRoom = gLegendHeight == 0 ? 0.0f : gLegendHeight + 90;
  arrayGridFromPicture(g, p, rows, columns, g.PictureWidth, g.PictureHeight, gTwipsPerPixel);
  // Growing is for the screen alone; an export keeps the picture size it has. The geometry is
  // worked out again afterwards because the hook may have changed the picture's size.
  if (!isMetafile && arrayGridGrowToMinimum(g, p, rows, columns, gTwipsPerPixel)) {
    if (gSliceArrayGrowWindow) gSliceArrayGrowWindow();
    arrayGridFromPicture(g, p, rows, columns, g.PictureWidth, g.PictureHeight, gTwipsPerPixel);
    gPlotWidth = g.PictureWidth;
    gPlotHeight = g.PictureHeight;
  }

  // The screen is cleared after any growth, so the header and cells start on an empty picture of
  // the final size. A metafile has its background box already.
  if (!isMetafile) t.Cls();
  setPlotFont(t, 9);
  if (inside) m030DrawPlotHeader(t, 1, separationDimensionInUse());
  else if (!isMetafile && gSliceArrayOutsideHeader) gSliceArrayOutsideHeader();

  gSliceCellLefts.ReDim(1, columns, 1, rows);
  gSliceCellTops.ReDim(1, columns, 1, rows);
  // Each cell makes its own slice the current one, so the user's slice is remembered here and
  // given back after the loop.
  const int16_t savedSlice = currentZSliceInUse();
  const float m = arrayGridSmallerSide(g);
  gPlotMargin = arrayGridPlotMargin(p, m);
  gSliceTitleFontSize = arrayGridCellFontSize(p, m);
  g.CellFontSize = gSliceTitleFontSize;
  setPlotFont(t, gSliceTitleFontSize, false);
  // Measured after the title font is set, since the band must fit that font.
  g.TitleBandHeight = m009GetTextHeight(t, "ABC");

  gSliceCellUsed.ReDim(1, columns, 1, rows);
  // Places are marked column by column: with 3 rows, k = 4 gives column 2, row 2.
  for (int16_t k = 0; k < count; ++k) gSliceCellUsed(int16_t(k / rows + 1), int16_t(k % rows + 1)) = 1;
  for (auto& row : gSliceCellNumbers) row.fill(0);
  const std::vector<ArrayCellPosition> cells = arrayCellPositions(count, rows, columns, gSliceCellOrder);
  for (size_t k = 0; k < cells.size(); ++k) {
    const ArrayRect r = arrayCellRect(g, cells[k]);
    gSliceCellLefts(cells[k].Column, cells[k].Row) = r.Left;
    gSliceCellTops(cells[k].Column, cells[k].Row) = r.Top;
    gSliceCellNumbers[size_t(cells[k].Row)][size_t(cells[k].Column)] = int16_t(k + 1);
    m036DrawSliceCell(t, int16_t(k + 1), r.Left, r.Top);
  }
  useCurrentZSlice(savedSlice);
  // The legend was built at size 8, so that size is set again before it is drawn.
  setPlotFont(t, 8);
  if (gLegendHeight != 0) m008DrawLegend(t, g.PictureHeight - 90 - gLegendHeight);
}

// Draws the title bar and then the plot in what is left of the cell: a cell 2000 high with a band
// of 200 leaves 1800. It changes the current slice and leaves it changed; the caller gives it
// back.
void m036DrawSliceCell(DrawingTarget& t, int16_t cell, float left, float top) {
  const ArrayGridGeometry& g = gSliceArrayGeometry;
  const int16_t slice = sliceOfCell(cell);
  setPlotFont(t, gSliceTitleFontSize, false);
  m009SetFillStyle(t, 0);
  m009SetFillColor(t, kSliceTitleBand);
  m009DrawSolidBox(t, left, top, left + g.CellWidth, top + g.TitleBandHeight, kSliceTitleBand);
  m009SetForeColor(t, 0xFFFFFF);
  drawArrayCellTitle(t, left, top, left + g.CellWidth, gSliceTexts.inRange(slice) ? gSliceTexts(slice) : std::string());
  m009SetForeColor(t, 0);

  const PlotMeasures measures{gSliceArrayXMeasure, gSliceArrayYMeasure};
  gPlotXReversed = gCube.MeasureReversed.at(measures.x);
  gPlotYReversed = gCube.MeasureReversed.at(measures.y);
  // No argument below carries the slice, so it has to be made current before the inputs and data
  // arrays are built.
  useCurrentZSlice(slice);
  // A cancelled drawing still gives every cell its title bar, but no more plots.
  if (gCancelRequested == 1) return;
  const ScatterInputs in = arrayCellInputsFor(measures.x, measures.y);
  m013BuildDataArrays(1, plotDataInputsOf(in));
  // Building the data can itself be cancelled, and arrays left half built must not be plotted.
  if (gCancelRequested == 1) return;
  drawScatterCell(t, in, left, top + g.TitleBandHeight, g.CellWidth,
                  g.CellHeight - g.TitleBandHeight);
}

// Row and column 0 mean that no cell is selected or that the selected number is not in the grid.
void m036FindSelectedCell(int16_t& row, int16_t& column) {
  row = 0;
  column = 0;
  const int16_t columns = int16_t(gSliceCellUsed.IsAllocated() ? gSliceCellUsed.UBound(1) : 0);
  const int16_t rows = int16_t(gSliceCellUsed.IsAllocated() ? gSliceCellUsed.UBound(2) : 0);
  if (gSelectedSliceCell == 0) return;
  for (int16_t c = 1; c <= columns && c <= 7; ++c)
    for (int16_t r = 1; r <= rows && r <= 7; ++r)
      if (gSliceCellUsed(c, r) == 1 && gSliceCellNumbers[size_t(r)][size_t(c)] == gSelectedSliceCell) {
        row = r;
        column = c;
        return;
      }
}

// Returns the cell's number, or 0 for a point outside the cells. The title bar counts as part of
// its cell, and on an edge shared by two cells the one met first, going along the rows, wins.
int16_t sliceArrayHitCell(float x, float y, int16_t& row, int16_t& column) {
  row = column = 0;
  if (!gSliceCellUsed.IsAllocated()) return 0;
  const ArrayGridGeometry& g = gSliceArrayGeometry;
  const int16_t columns = int16_t(gSliceCellUsed.UBound(1)), rows = int16_t(gSliceCellUsed.UBound(2));
  int16_t seen = 0;
  for (int16_t r = 1; r <= rows && r <= 7; ++r)
    for (int16_t c = 1; c <= columns && c <= 7; ++c) {
      if (gSliceCellUsed(c, r) != 1) continue;
      // Used places are counted as they are met, and the search ends once they pass the stored
      // count: with a count of 4, a fifth place is not tested.
      if (++seen > sliceArrayInUse().CellCount) return 0;
      const float left = gSliceCellLefts(c, r), top = gSliceCellTops(c, r);
      if (x >= left && x <= left + g.CellWidth && y >= top && y <= top + g.CellHeight) {
        row = r;
        column = c;
        return gSliceCellNumbers[size_t(r)][size_t(c)];
      }
    }
  return 0;
}

// When several cells show the same slice, the first is returned. The stored numbers are compared
// as they are, without the limits sliceOfCell() applies.
int16_t sliceArrayCellOfSlice(int16_t slice) {
  for (int16_t j = 1; j <= sliceArrayInUse().CellCount && j <= 36; ++j)
    if (sliceArrayInUse().CellSlices(j) == slice) return j;
  return 0;
}

void m036ChooseSliceArrayLayout() {
  const SliceArrayRecord& cells = sliceArrayInUse();
  const int16_t count = std::clamp<int16_t>(cells.CellCount, 1, 36);
  m040BuildArrayChoices(count);
  int16_t choice = cells.LayoutChoice;
  m040ChooseArrayLayout(count, choice, gSliceArrayGeometry.PictureWidth, gSliceArrayGeometry.PictureHeight);
  // Rows and columns go back as stored; the next frame drawing works them out from the new choice
  // and stores them.
  useSliceArrayLayout(choice, cells.Rows, cells.Columns);
  m036PutSliceArrayData();
}

// On false, count is left as it was. Otherwise the number is rounded and brought into 1 to 100:
// "-3" gives 1 and "250" gives 100. Text without a digit, such as a lone point, is refused.
bool zSliceCountFromText(const std::string& text, int16_t& count) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  size_t i = b;
  bool negative = false;
  if (i < e && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Digits and at most one point: no exponent, no words, so every accepted text is a finite
  // number; a long one is simply large.
  double value = 0, scale = 0;
  int digits = 0;
  bool point = false;
  for (; i < e; ++i) {
    const char ch = text[i];
    if (ch == '.' && !point) {
      point = true;
      // The scale falls to 0.1, then 0.01 and so on, so "2.75" adds 0.7 and then 0.05 to the 2.
      scale = 1;
      continue;
    }
    // A second point ends up here too and is refused, as it is not a digit.
    if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
    ++digits;
    // Once the value reaches a million, further digits set it back to a million, so a very long
    // number cannot overflow and still ends as 100.
    if (!point) value = value < 1e6 ? value * 10 + (ch - '0') : 1e6;
    else if (scale < 1e12) value += (ch - '0') * (scale /= 10);
  }
  if (digits == 0) return false;
  if (negative) value = -value;
  const double rounded = std::nearbyint(value);
  count = rounded < 1 ? int16_t(1) : rounded > 100 ? int16_t(100) : int16_t(rounded);
  return true;
}

// The cells start again as slices 1, 2, 3 and so on: 50 slices give 36 cells showing slices 1 to
// 36. With fewer, the list entries past the count keep their old numbers.
void zSetSliceCount(int16_t n) {
  setZSliceCount(n);
  const int16_t cells = n < 36 ? n : int16_t(36);
  gSliceListCount = cells;
  HeaderArray<int16_t, 36> slices = sliceArrayInUse().CellSlices;
  for (int16_t j = 1; j <= cells; ++j) slices(j) = j;
  useSliceArrayCells(cells, slices);
}

// List rows count from 0 and slices from 1, so row 4 becomes slice 5. Rows past the 36th are
// dropped. With no rows, slice 1 is made pending, but 0 is returned so that the caller can tell.
int16_t zPendingCellsFromRows(const int* rows, int count) {
  gPendingSliceCellCount = 0;
  for (int i = 0; i < count && gPendingSliceCellCount < 36; ++i)
    gPendingSliceCells(++gPendingSliceCellCount) = int16_t(rows[i] + 1);
  if (gPendingSliceCellCount == 0) {
    gPendingSliceCellCount = 1;
    gPendingSliceCells(1) = 1;
    return 0;
  }
  return gPendingSliceCellCount;
}

void zCommitPendingCells() {
  if (gPendingSliceCellCount < 1) return;
  HeaderArray<int16_t, 36> slices = sliceArrayInUse().CellSlices;
  for (int16_t j = 1; j <= gPendingSliceCellCount; ++j) slices(j) = gPendingSliceCells(j);
  useSliceArrayCells(gPendingSliceCellCount, slices);
  // With the count back at 0, a second commit does nothing.
  gPendingSliceCellCount = 0;
}

namespace {
void sliceSubsetRange(int16_t m, float& low, float& high) {
  if (gCube.MeasureRangeReduced.at(m) != 0) {
    low = gCube.MeasureReducedMinimums.at(m);
    high = gCube.MeasureReducedMaximums.at(m);
  } else {
    low = gCube.MeasureMinimums.at(m);
    high = gCube.MeasureMaximums.at(m);
  }
}

// The members of `subset` among all records, without a sample and without touching the list.
int32_t countSliceSubsetRecords(const SubsetRecord& subset) {
  const int32_t n = recordCount();
  if (n <= 0) return 0;
  VbArray<int32_t> all;
  all.ReDimForOverwrite(1, n);
  for (int32_t r = 1; r <= n; ++r) all(r) = r;
  // The truth table has no argument for its records, so the full list takes the place of the
  // global one meanwhile. The user's list is moved aside, not copied, and Restore brings it back
  // on a normal return and on an exception alike.
  VbArray<int32_t> kept = std::move(gActiveRecordNumbers);
  const int32_t keptCount = gActiveRecordCount;
  struct Restore {
    VbArray<int32_t>& kept;
    int32_t count;
    ~Restore() {
      gActiveRecordNumbers = std::move(kept);
      gActiveRecordCount = count;
    }
  } restore{kept, keptCount};
  gActiveRecordNumbers = std::move(all);
  gActiveRecordCount = n;
  VbArray<int16_t> table(1, n);
  int32_t count = 0;
  m013BuildXYZTruthTable(subset, table, count);
  return count;
}
}  // namespace

// Turns the current slice into a new region subset: X and Y take the measures' whole ranges in
// use, and Z takes the slice's bounds. The records are then counted, and the subset is appended
// and saved.
std::string m036AddSliceSubset() {
  gCurrentProcName = "m036AddSliceSubset";
  const CubeHeaderRecord& h = gCube.Header;
  // Checked before the addition, because 32767 is the largest id or count an int16_t can hold.
  if (h.LastSubsetId >= 32767 || h.SubsetCount >= 32767) raiseError(ErrorNumber::Overflow, "Overflow");
  const int16_t id = int16_t(h.LastSubsetId + 1);
  gNewRegionSubset = SubsetRecord{};
  SubsetRecord& s = gNewRegionSubset;
  s.Id = id;
  s.Kind = 3;
  s.RegionType = 3;
  s.RegionXMeasure = zSpaceSettings().ZSpaceXMeasure;
  sliceSubsetRange(zSpaceSettings().ZSpaceXMeasure, s.RegionXLow, s.RegionXHigh);
  s.RegionYMeasure = zSpaceSettings().ZSpaceYMeasure;
  sliceSubsetRange(zSpaceSettings().ZSpaceYMeasure, s.RegionYLow, s.RegionYHigh);
  s.RegionZMeasure = zSpaceSettings().ZMeasure;
  const int16_t k = std::clamp<int16_t>(currentZSliceInUse(), 1, 100);
  // An equal-width slice's box holds the records the slice draws and counts: on the cut it
  // shares with the slice before, a value belongs to that slice.
  if (!ZSliceMembers(k).zRange(s.RegionZLow, s.RegionZHigh)) {
    s.RegionZLow = gZSliceLowerBounds(k);
    s.RegionZHigh = gZSliceUpperBounds(k);
  }
  // The count reads the region, so all three pairs of limits must be set before it.
  s.RecordCount = countSliceSubsetRecords(s);

  // Read before the append, because taking the subset back after a failed save needs the earlier
  // last id and selection.
  const int16_t lastId = h.LastSubsetId, selected = selectedSubset();
  const int16_t n = appendCubeSubset(s, "");
  gPackedValueString.clear();
  // What the file does not hold must not stay in memory either.
  takingBackOnFailure([] { saveWholeCube(); }, [&] { takeBackSubsetAppend(n, lastId, selected); });
  return subsetAddedAndStoredLabel();
}
