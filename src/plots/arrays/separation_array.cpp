/*
 * Draws a grid of up to 36 scatter cells, each showing the records that have one value of the
 * separation dimension, and edits the list of separated values. m033LockedInitForm162 prepares the
 * record list and the settings, m033DrawArrayFrame lays out the grid and sorts the records by
 * cell, and m033DrawCellTitles titles each cell, builds its points and draws it. During that step
 * the global record list is swapped for the cell's own. The points are drawn by m033DrawData,
 * which installSeparationArrayDrawing puts in gSeparationArrayDataProcedure, so that call has to
 * come before the first drawing.
 */
#include "plots/arrays/separation_array.h"

#include <optional>
#include <span>
#include <vector>

#include "brushing/colour_codes.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_record.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/grid_shapes.h"
#include "drawing/measure_scales.h"
#include "drawing/scatter_cell_inputs.h"
#include "plots/arrays/array_cells.h"
#include "plots/arrays/array_defaults.h"
#include "plots/cell/cell_data_layers.h"
#include "plots/cell/plot_header.h"
#include "plots/cell/scatter_cell.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/progress.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "drawing/header_places.h"

int16_t gSepArrayOrder = 0;
int16_t gSepArraySelectedCell = 0;
int16_t gSepArraySelectedRow = 0;
int16_t gSepArraySelectedColumn = 0;
ArrayGridGeometry gSepArrayGeometry;
HeaderArray<float, 36> gSepArrayCellLefts;
HeaderArray<float, 36> gSepArrayCellTops;
// Indexed by column first and then row, like gArrayCellValues; both are filled while the cells are
// drawn.
VbArray2<int16_t> gArrayCellSlots;
VbArray2<int32_t> gArrayCellValues;
// Carries the colour code of the current cell's slot from m033DrawCellTitles to m033DrawCubeData.
int16_t gSepArrayCellColourCode = 0;
int16_t gSepArrayDrawnSubset = 0;
// Kept beside the subset number so that an export can tell when the same subset has since gained
// or lost records.
int32_t gSepArrayDrawnRecordCount = 0;
std::function<void()> gSepArrayGrowWindow;
std::function<void()> gSepArrayOutsideHeader;

namespace {
constexpr int32_t kSepArrayTitleBand = 0x404040;

// The shape the grid draws: the working copy's, or choice 1's for a count it cannot hold.
void sepArrayDrawableShape(int16_t& count, int16_t& rows, int16_t& columns) {
  // Only the output values are limited; the working copy keeps its own. A count of 40 is drawn as
  // 36 and stays 40 in sepArrayInUse().
  count = sepArrayInUse().CellCount < 1 ? int16_t(1) : sepArrayInUse().CellCount > 36 ? int16_t(36) : sepArrayInUse().CellCount;
  rows = sepArrayInUse().Rows;
  columns = sepArrayInUse().Columns;
  if (arrayShapeHoldsCells(rows, columns, count)) return;
  if (!arrayChoiceShape(count, 1, rows, columns)) rows = columns = 1;
}

std::string sepArrayValueLabel(int32_t value) {
  if (!gCube.ValueLabels.inRange(value, separationDimensionInUse())) return {};
  return gCube.ValueLabels(value, separationDimensionInUse());
}

int32_t sepArraySlotColour(int16_t slot, int16_t code) { return paletteColourOr(code, defaultSeparationColourCode(slot)); }

// The records of the list for each cell, found in one pass so that a cell's build looks at its
// own records rather than the whole list. Each cell's list keeps the list's order and also holds
// the records with the smallest and largest valid value of each plot measure, so that the build
// finds the range of the whole subset (the axes of every cell share it); the cell's value filter
// leaves those out of the plot.
struct SepArrayBuckets {
  std::vector<int32_t> starts;   // by cell (0-based), into records
  std::vector<int32_t> ends;     // by cell, one past its last record
  std::vector<int32_t> records;  // record numbers, cell after cell
  std::vector<int16_t> owner;    // by cell: the cell whose list it uses (a repeated value), -1 none
};

// Works in two passes over the list: the first counts the records of each cell, the second copies
// them into one shared vector at the offsets found from the counts.
SepArrayBuckets sepArrayBucketRecords(int16_t count) {
  SepArrayBuckets b;
  // An owner of -1 makes SepArrayCellList leave the whole list in place. The early return below
  // relies on this, since it leaves starts and ends empty.
  b.owner.assign(size_t(count), -1);
  const int16_t d = separationDimensionInUse();
  if (!gCube.RecordValueNumbers.inRange(1, d) || gActiveRecordCount <= 0) return b;
  const int32_t values = gCube.DimensionValueCounts.inRange(d) ? gCube.DimensionValueCounts(d) : 0;
  std::vector<int16_t> cellOfValue(size_t(values) + 1, -1);
  for (int16_t k = 0; k < count; ++k) {
    const int32_t v = sepArrayInUse().CellValues(k + 1);
    if (v < 1 || v > values) continue;  // such a cell builds from the whole list
    // The first cell with a value owns its list and later cells with that value share it. Cells
    // showing the values 3, 5, 3 get the owners 0, 1, 0.
    if (cellOfValue[size_t(v)] < 0) cellOfValue[size_t(v)] = k;
    b.owner[size_t(k)] = cellOfValue[size_t(v)];
  }
  // The measures are matched to the axes first, because the extremes must be those of the x and y
  // that the cells plot.
  const int16_t xm = measureChoices().BaseVertical == 0 ? measureChoices().BaseMeasure : measureChoices().FixedMeasure;
  const int16_t ym = measureChoices().BaseVertical == 0 ? measureChoices().FixedMeasure : measureChoices().BaseMeasure;
  const float* xs = gCube.MeasureValues.column(xm);
  const float* ys = gCube.MeasureValues.column(ym);
  const int32_t* cellValues = gCube.RecordValueNumbers.column(d);
  const int32_t* list = gActiveRecordNumbers.data();
  const int32_t n = gActiveRecordCount;
  // Positions of the range's records: smallest x, largest x, smallest y, largest y.
  int32_t extreme[4] = {-1, -1, -1, -1};
  for (int32_t j = 0; j < n; ++j) {
    const int32_t r = list[j];
    const float x = xs[r - 1], y = ys[r - 1];
    if (isDataValue(x)) {
      // Positions in the list are stored, not record numbers, with -1 for none yet. The strict
      // comparison keeps the first of several equal records, and values that fail isDataValue take
      // no part.
      if (extreme[0] < 0 || x < xs[list[extreme[0]] - 1]) extreme[0] = j;
      if (extreme[1] < 0 || x > xs[list[extreme[1]] - 1]) extreme[1] = j;
    }
    if (isDataValue(y)) {
      if (extreme[2] < 0 || y < ys[list[extreme[2]] - 1]) extreme[2] = j;
      if (extreme[3] < 0 || y > ys[list[extreme[3]] - 1]) extreme[3] = j;
    }
  }
  // One record may be extreme in more than one way; testing by position counts it once.
  auto isExtreme = [&extreme](int32_t j) {
    return j == extreme[0] || j == extreme[1] || j == extreme[2] || j == extreme[3];
  };
  auto cellOf = [&](int32_t j) -> int16_t {
    const int32_t v = cellValues[list[j] - 1];
    return v >= 1 && v <= values ? cellOfValue[size_t(v)] : int16_t(-1);
  };
  std::vector<int32_t> sizes(size_t(count), 0);
  int32_t extremes = 0;
  for (int32_t j = 0; j < n; ++j) {
    const int16_t k = cellOf(j);
    if (k >= 0) ++sizes[size_t(k)];
    if (isExtreme(j)) ++extremes;
  }
  b.starts.assign(size_t(count) + 1, 0);
  // Each owner gets room for its own records plus every extreme. Two cells with 5 and 3 records
  // and 4 extremes give the starts 0, 9 and 16. A cell that does not own its list takes no room.
  for (int16_t k = 0; k < count; ++k)
    b.starts[size_t(k) + 1] = b.starts[size_t(k)] + sizes[size_t(k)] + (b.owner[size_t(k)] == k ? extremes : 0);
  b.records.resize(size_t(b.starts[size_t(count)]));
  // The next free place of each cell; the last start is left out because it is only the total.
  std::vector<int32_t> fill(b.starts.begin(), b.starts.end() - 1);
  for (int32_t j = 0; j < n; ++j) {
    const int16_t k = cellOf(j);
    if (k >= 0) b.records[size_t(fill[size_t(k)]++)] = list[j];
    if (!isExtreme(j)) continue;
    // An extreme record goes to every other owner, but not again to its own cell k. If the cell
    // with 5 records has one of the 4 extremes, it ends at 5 + 3 = 8 in a room of 9.
    for (int16_t c = 0; c < count; ++c)
      if (b.owner[size_t(c)] == c && c != k) b.records[size_t(fill[size_t(c)]++)] = list[j];
  }
  // An extreme record of a cell's own value went in once, so its list may end short of the room.
  b.ends = fill;
  return b;
}

// While a cell is built and drawn, the record list holds that cell's records only.
class SepArrayCellList {
public:
  // Takes the whole list out of the globals and puts the cell's records in its place. A cell
  // without a list of its own changes nothing, and m_swapped then tells the destructor to do
  // nothing.
  SepArrayCellList(const SepArrayBuckets& b, int16_t cell) {
    if (cell < 1 || size_t(cell) > b.owner.size() || b.owner[size_t(cell - 1)] < 0) return;
    const auto k = size_t(b.owner[size_t(cell - 1)]);
    const int32_t first = b.starts[k], size = b.ends[k] - first;
    m_whole = std::move(gActiveRecordNumbers);
    m_wholeCount = gActiveRecordCount;
    m_swapped = true;
    gActiveRecordNumbers = VbArray<int32_t>();
    // An empty cell still gets an array of one element; the count of 0 is what says there are no
    // records.
    gActiveRecordNumbers.ReDim(1, size < 1 ? 1 : size);
    for (int32_t i = 0; i < size; ++i) gActiveRecordNumbers(i + 1) = b.records[size_t(first + i)];
    gActiveRecordCount = size;
  }
  // Puts the whole list back however the cell ends, including the break after a cancel. Without it
  // the next cell and the export check would see only the records of one cell.
  ~SepArrayCellList() {
    if (!m_swapped) return;
    gActiveRecordNumbers = std::move(m_whole);
    gActiveRecordCount = m_wholeCount;
  }
  // A copy would restore the list a second time, from an array already moved away, so copying is
  // ruled out.
  SepArrayCellList(const SepArrayCellList&) = delete;
  SepArrayCellList& operator=(const SepArrayCellList&) = delete;

private:
  VbArray<int32_t> m_whole;
  int32_t m_wholeCount = 0;
  bool m_swapped = false;
};

void forgetDrawnSepArray() {
  gSepArrayDrawnSubset = 0;
  gSepArrayDrawnRecordCount = 0;
  gPlotPointCount = 0;
}
}  // namespace

const ArrayGridParams& sepArrayGridParams() {
  static const ArrayGridParams params{};
  return params;
}

// Slots 1 to 8 are separated values and 9 stands for the Others, so every value has an answer that
// can index the colour codes.
int16_t sepArraySlotOfValue(int32_t value) {
  for (int16_t i = 1; i <= separationInUse().ValueCount && i <= 8; ++i)
    if (separationInUse().ValueNumbers(i) == value) return i;
  return 9;
}

// Inserts the value before the first larger one, which keeps an ascending list ascending. Adding 6
// to 2, 5, 9 gives position 3 and the list 2, 5, 6, 9. A full list of 8 or a value already
// separated is refused with nothing changed.
bool m033SeparateValue(int32_t value) {
  const int16_t count = separationInUse().ValueCount;
  if (count >= 8 || sepArraySlotOfValue(value) != 9) return false;
  HeaderArray<int32_t, 9> values = separationInUse().ValueNumbers;
  int16_t at = int16_t(count + 1);
  for (int16_t i = 1; i <= count; ++i)
    if (values(i) > value) {
      at = i;
      break;
    }
  // Moves from the top down, so no value is overwritten before it has been copied.
  for (int16_t i = count; i >= at; --i) values(i + 1) = values(i);
  values(at) = value;
  useSeparationValues(values);
  useSeparatedValueCount(int16_t(count + 1));
  return true;
}

// Closes the gap and clears the last place: taking slot 2 from 2, 5, 6, 9 leaves 2, 6, 9, 0 with a
// count of 3. A selected slot of 4 then moves to 3.
bool m033UnSeparateSlot(int16_t slot) {
  const int16_t count = separationInUse().ValueCount;
  if (slot < 1 || slot > count) return false;
  HeaderArray<int32_t, 9> values = separationInUse().ValueNumbers;
  for (int16_t i = slot; i < count; ++i) values(i) = values(i + 1);
  values(count) = 0;
  useSeparationValues(values);
  const int16_t left = int16_t(count - 1);
  useSeparatedValueCount(left);
  // Slot 1 is the lowest a selection can name: with nothing separated it is the Others.
  if (separationInUse().SelectedSlot > left) useSelectedSeparationSlot(left < 1 ? int16_t(1) : left);
  return true;
}

bool m033LockedInitForm162(DrawingTarget& target) {
  gCurrentProcName = "m033LockedInitForm162";
  const bool metafile = target.IsMetafile();
  // Reset here because the result and the drawn subset below are both decided by this flag.
  gCancelRequested = 0;
  m001SetProcessingTitle(" Draw Separation Array");
  if (!metafile) {
    int16_t subset = activeSubset();
    m013BuildRecordNoArrayDirect(subset);
    if (gActiveRecordCount == 0) {
      // An empty subset must not leave the last array standing under a changed subset.
      forgetDrawnSepArray();
      target.Cls();
      drawArrayNoRecords(target);
      return false;
    }
    target.Cls();
  } else if (gActiveRecordCount == 0) {
    return false;
  }
  // Loaded before either path, since the frame looks up each cell's slot and colour in these
  // settings.
  m018GetSeparationData(separationDimensionInUse());
  if (metafile) {
    // The screen's clicks and marker read the grid of the screen's drawing: an export keeps it.
    const float plotWidth = gPlotWidth, plotHeight = gPlotHeight, plotMargin = gPlotMargin;
    const ArrayGridGeometry geometry = gSepArrayGeometry;
    const HeaderArray<float, 36> lefts = gSepArrayCellLefts, tops = gSepArrayCellTops;
    const VbArray2<int16_t> slots = gArrayCellSlots;
    const VbArray2<int32_t> values = gArrayCellValues;
    m033DrawArrayFrame(target, true);
    gPlotWidth = plotWidth;
    gPlotHeight = plotHeight;
    gPlotMargin = plotMargin;
    gSepArrayGeometry = geometry;
    gSepArrayCellLefts = lefts;
    gSepArrayCellTops = tops;
    gArrayCellSlots = slots;
    gArrayCellValues = values;
    return gCancelRequested != 1;
  }
  m033DrawArrayFrame(target, false);
  // A cancelled drawing counts as no array, so the export is refused until a full drawing has been
  // made.
  gSepArrayDrawnSubset = gCancelRequested == 1 ? int16_t(0) : activeSubset();
  // By now each cell has given the whole list back, so this is the count of the subset and not of
  // the last cell.
  gSepArrayDrawnRecordCount = gActiveRecordCount;
  return gCancelRequested != 1;
}

// The empty list is tested first to give the more exact message. The record count catches a list
// that was rebuilt for the same subset with a different number of records.
std::string m033Form162ExportRefusal() {
  if (gActiveRecordCount == 0) return " This subset has NO records";
  if (gSepArrayDrawnSubset == 0 || gSepArrayDrawnSubset != activeSubset() ||
      gSepArrayDrawnRecordCount != gActiveRecordCount)
    return " The plot is out of date: press Refresh first";
  return {};
}

void m033DrawArrayFrame(DrawingTarget& t, bool isMetafile) {
  gCurrentProcName = "m033DrawArrayFrame";
  const ArrayGridParams& p = sepArrayGridParams();
  ArrayGridGeometry& g = gSepArrayGeometry;
  int16_t count = 0, rows = 0, columns = 0;
  // m033ComputeSelectedCell takes its shape from the same function, so a cell number means the
  // same place in both.
  sepArrayDrawableShape(count, rows, columns);
  const bool inside = headerInside(HeaderPlace::SeparationArray) == 1;
  arrayGridSetHeader(g, p, inside);
  arrayGridFromPicture(g, p, rows, columns, g.PictureWidth, g.PictureHeight, gTwipsPerPixel);
  // The geometry grows even when no window callback is set; the callback only lets the window
  // follow.
  if (!isMetafile && arrayGridGrowToMinimum(g, p, rows, columns, gTwipsPerPixel) && gSepArrayGrowWindow)
    gSepArrayGrowWindow();

  gPlotWidth = g.PictureWidth;
  gPlotHeight = g.PictureHeight;
  if (isMetafile) {
    m009SetFillColor(t, 0xFFFFFF);
    m009DrawSolidBox(t, 0, 0, gPlotWidth, gPlotHeight, 0xC0C0C0);
  }
  gPlotMargin = 90;
  if (inside) m030DrawPlotHeader(t, 1, separationDimensionInUse());
  else if (!isMetafile && gSepArrayOutsideHeader) gSepArrayOutsideHeader();

  const float m = arrayGridSmallerSide(g);
  gPlotMargin = arrayGridPlotMargin(p, m);
  g.CellFontSize = arrayGridCellFontSize(p, m);
  // The font must be set before the text height is measured, or the title band would be sized for
  // another font.
  setPlotFont(t, g.CellFontSize);
  g.TitleBandHeight = m009GetTextHeight(t, "ABC");
  gArrayCellSlots.ReDim(1, columns, 1, rows);
  gArrayCellValues.ReDim(1, columns, 1, rows);

  const std::vector<ArrayCellPosition> cells = arrayCellPositions(count, rows, columns, gSepArrayOrder);
  // Done once, while the global list still holds the whole subset; inside the loop it would see
  // the list of a single cell.
  const SepArrayBuckets buckets = sepArrayBucketRecords(count);
  for (size_t k = 0; k < cells.size(); ++k) {
    const ArrayRect r = arrayCellRect(g, cells[k]);
    // Declared inside the loop so that its destructor restores the whole list before the next cell
    // takes its own.
    const SepArrayCellList cellList(buckets, int16_t(k + 1));
    m033DrawCellTitles(t, int16_t(k + 1), cells[k].Row, cells[k].Column, r.Left, r.Top, r.Left + r.Width,
                       r.Top + r.Height);
    if (gCancelRequested == 1) break;
  }
}

void m033DrawCellTitles(DrawingTarget& t, int16_t cell, int16_t row, int16_t column, float left, float top,
                        float right, float bottom) {
  gCurrentProcName = "m033DrawCellTitles";
  const ArrayGridGeometry& g = gSepArrayGeometry;
  gSepArrayCellLefts(cell) = left;
  gSepArrayCellTops(cell) = top;
  const int32_t value = sepArrayInUse().CellValues(cell);
  // A value that is not separated gets slot 9, which also picks the colour code below.
  const int16_t slot = sepArraySlotOfValue(value);
  gArrayCellSlots(column, row) = slot;
  gArrayCellValues(column, row) = value;
  gSepArrayCellColourCode = separationInUse().ColourCodes(slot);

  setPlotFont(t, g.CellFontSize);
  m009SetFillStyle(t, 0);
  m009SetFillColor(t, kSepArrayTitleBand);
  m009DrawSolidBox(t, left, top, right, top + g.TitleBandHeight, kSepArrayTitleBand);
  m009SetForeColor(t, 0xFFFFFF);
  drawArrayCellTitle(t, left, top, right, sepArrayValueLabel(value));
  m009SetForeColor(t, 0);
  m009SetFontBold(t, false);

  const PlotMeasures measures = arrayCellPlotMeasures();
  // Set before the points are built and drawn; m033DrawData takes the number of the cell to draw
  // from gSeparationArrayCell.
  gSeparationArrayCell = cell;
  gSeparationArrayCellValue = value;
  const ScatterInputs in = arrayCellInputsFor(measures.x, measures.y);
  // At this point the record list holds the cell's own records and the extremes, so the build runs
  // over a short list but still finds the range of the whole subset.
  m013BuildDataArrays(0, plotDataInputsOf(in));
  // After a cancel the cell keeps its title and is left without a plot.
  if (gCancelRequested == 1) return;
  drawScatterCell(t, in, left, top + g.TitleBandHeight, g.CellWidth,
                  bottom - top - g.TitleBandHeight);
}

void m033DrawData(DrawingTarget& t, const ScatterInputs& in) {
  gCurrentProcName = "m033DrawData";
  // Sizes are set in pixels and turned into twips: at 15 twips per pixel, choice 1 gives a radius
  // of 45. Choice 3 gives 0, for which m033DrawCubeData uses the pixel colour, and other choices
  // keep the radius already set.
  switch (in.display.ScatterSymbolSize) {
    case 0: gSymbolRadius = 2 * gTwipsPerPixel; break;
    case 1: gSymbolRadius = 3 * gTwipsPerPixel; break;
    case 2: gSymbolRadius = 4 * gTwipsPerPixel; break;
    case 3: gSymbolRadius = 0; break;
    default: break;
  }
  gLogAxesEnabled = 1;
  if (gPlotPointCount <= 0) return;
  showProcessingStatus1(" Draw Data");
  m033DrawCubeData(t, in, gSeparationArrayCell);
  // The brush is drawn after the data so that brushed points lie on top, and it is skipped after a
  // cancel or when no brush subset is set.
  if (gCancelRequested != 1 && brushSubset() != 0) m051DrawBrush(t, in);
  m009SetFillStyle(t, 0);
  m009SetFillColor(t, 0);
}

void m033DrawCubeData(DrawingTarget& t, const ScatterInputs& in, int16_t cell) {
  gCurrentProcName = "m033DrawCubeData";
  const int32_t value = sepArrayInUse().CellValues(cell);
  const int16_t found = sepArraySlotOfValue(value);
  // The filter below uses 0 for the Others, while found keeps the 9 that the colour lookup needs.
  const int16_t slot = found == 9 ? int16_t(0) : found;
  const int32_t data = paletteColourOr(in.display.ScatterDataColour, 101);
  const bool open = in.display.ScatterSymbolType == 1;
  m009SetFillStyle(t, open ? 1 : 0);
  // Open symbols have no fill, so their outline takes the data colour; filled ones use the border
  // colour.
  const int32_t outline = open ? data : paletteColourOr(in.display.ScatterBorderColour, 101);
  showProcessingStatus1(" Draw On Top");

  int32_t fill = data, pixel = data, circle = outline;
  // As soon as any value is separated, the colour of the cell's slot replaces fill, pixel and
  // outline alike.
  if (separationInUse().ValueCount != 0) fill = pixel = circle = sepArraySlotColour(found, gSepArrayCellColourCode);
  m009SetFillColor(t, fill);
  const PointCircle symbol{gSymbolRadius, gSymbolRadius != 0 ? circle : pixel};
  std::optional<PointBatch> batch;
  // Only a picture is drawn in batches, and the cast relies on a target that is not a metafile
  // being a PictureTarget. The symbol is declared before the batch, so it outlives the span that
  // points to it.
  if (!t.IsMetafile()) batch.emplace(static_cast<PictureTarget&>(t), std::span(&symbol, 1));
  const int32_t* values = gCube.RecordValueNumbers.column(separationDimensionInUse());
  ProcessingProgress progress(gPlotPointCount);
  for (int32_t k = 1; k <= gPlotPointCount; ++k) {
    const int32_t r = gPlotRecordNumbers(k);
    bool keep;
    // A cell of the Others compares the record's value directly, since slot 0 does not tell one
    // value from another. A separated cell goes through the record's slot, which is checked for 1
    // to 8 before it is used as an index. Both ways drop the extreme records of other values.
    if (slot == 0) {
      keep = values[r - 1] == value;
    } else {
      const int16_t s = gRecordSeparationSlots(r);
      keep = s >= 1 && s <= 8 && separationInUse().ValueNumbers(s) == value;
    }
    if (keep) {
      float px, py;
      m051PlotPoint(k, px, py);
      if (batch) batch->add(px, py);
      else m009DrawPoint(t, px, py, gSymbolRadius, pixel, circle);
    }
    // Leaves the loop instead of returning, so the points collected so far are still flushed to
    // the picture.
    if (progress.step(k)) break;
  }
  if (batch) batch->flush();
  m001ProcessingDoEvents();
}

bool m033ComputeSelectedCell(int16_t cell, float& left, float& top) {
  gCurrentProcName = "m033ComputeSelectedCell";
  int16_t count = 0, rows = 0, columns = 0;
  sepArrayDrawableShape(count, rows, columns);
  ArrayGridGeometry& g = gSepArrayGeometry;
  const ArrayGridParams& p = sepArrayGridParams();
  arrayGridSetHeader(g, p, headerInside(HeaderPlace::SeparationArray) == 1);
  arrayGridFromPicture(g, p, rows, columns, g.PictureWidth, g.PictureHeight, gTwipsPerPixel);
  const std::vector<ArrayCellPosition> cells = arrayCellPositions(count, rows, columns, gSepArrayOrder);
  // The list has at most 36 cells, so a number that passes also fits the arrays of corners written
  // below.
  if (cell < 1 || size_t(cell) > cells.size()) return false;
  const ArrayRect r = arrayCellRect(g, cells[size_t(cell - 1)]);
  left = gSepArrayCellLefts(cell) = r.Left;
  top = gSepArrayCellTops(cell) = r.Top;
  return true;
}

void installSeparationArrayDrawing() { gSeparationArrayDataProcedure = &m033DrawData; }
