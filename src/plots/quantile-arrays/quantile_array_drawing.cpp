/*
 * Draws a grid of small univariate plots, one cell per value of a dimension or one per measure,
 * and keeps what each cell showed. Both kinds run the same path: an operation prepares the record
 * list and loads its settings, a frame routine validates them and fills a QuantileArrayTwin, and
 * drawQuantileArrayFrame lays out the grid, draws the header and visits the cells. A cell draws
 * its label band, then its nested boxes, then its plot, each step leaving sizes in shared globals
 * that the next one reads, so the order matters. The kept summaries, rectangles and measures serve
 * later clicks and other windows.
 */
#include "plots/quantile-arrays/quantile_array_drawing.h"

#include <algorithm>
#include <optional>

#include "brushing/colour_codes.h"
#include "brushing/separation_counts.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/drawing_interface.h"
#include "drawing/scatter_cell_inputs.h"
#include "plots/cell/plot_header.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile/histogram.h"
#include "plots/quantile/normal_table.h"
#include "plots/quantile/quantile_normal_plot.h"
#include "plots/quantile/quantile_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/univariate_data.h"
#include "shell/error_state.h"
#include "shell/number_formatting.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/screen_metrics.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "drawing/header_places.h"

// Set just before a cell's plot is built, so it still names the last cell reached once the array
// is finished or cancelled.
int16_t gQuantileArrayCurrentCell = 0;
int16_t gBoxPlotCellCount = 0;
VbArray<int16_t> gBoxPlotMeasures;
VbArray<std::string> gBoxPlotNames;
VbArray<float> gBoxPlotMin, gBoxPlotMax;
VbArray<float> gBoxPlotLowerQuartile, gBoxPlotMedian, gBoxPlotUpperQuartile;
VbArray<int32_t> gBoxPlotLowerQuartilePos;
VbArray<float> gBoxPlotUpperQuartilePos;
VbArray<float> gBoxPlotMean, gBoxPlotStdDev;
VbArray<int16_t> gBoxPlotHasStatistics;
// Both arrays write these rectangles, so they belong to whichever was drawn last; entries beyond
// its number of drawn cells may be left from an earlier drawing.
HeaderArray<float, 36> gArrayNameLeft, gArrayNameTop, gArrayNameWidth, gArrayNameHeight;
QuantileArrayWindowCalls gForm174Calls;
QuantileArrayWindowCalls gForm181Calls;
// Bounds the cell corner and measure lists below; entries after it are left from an earlier
// drawing and must not be read as cells.
int16_t gMeasureCellCount = 0;
HeaderArray<float, 36> gMeasureCellX1, gMeasureCellY1, gMeasureCellX2, gMeasureCellY2;
HeaderArray<int16_t, 36> gMeasureCellMeasures;
HeaderArray<int32_t, 36> gMeasureCellRecordCounts;
// The whole cell's corner, label included. The label routine passes it on here because the box
// routine is given only the point below the label.
float gMeasureCellLeft = 0, gMeasureCellTop = 0;
int16_t gMeasureRoleToAssign = 0;

namespace {

// Sizes the per-cell lists for n cells before any cell is drawn. With n below 1 the upper bound is
// 0, while gBoxPlotCellCount still takes n itself, so loops over the cells must go by the count
// and not by the bounds.
void redimBoxPlotArrays(int16_t n) {
  const int32_t ub = n < 1 ? 0 : n;
  gBoxPlotMeasures.ReDim(1, ub);
  gBoxPlotNames.ReDim(1, ub);
  for (VbArray<float>* a : {&gBoxPlotMin, &gBoxPlotMax, &gBoxPlotLowerQuartile, &gBoxPlotMedian,
                            &gBoxPlotUpperQuartile, &gBoxPlotUpperQuartilePos, &gBoxPlotMean, &gBoxPlotStdDev})
    a->ReDim(1, ub);
  gBoxPlotLowerQuartilePos.ReDim(1, ub);
  gBoxPlotHasStatistics.ReDim(1, ub);
  gBoxPlotCellCount = n;
}

// The label of cell k's value, "" for a stored value the dimension does not have.
std::string separationCellName(int16_t k) {
  // The range tests run from left to right: the dimension is checked before its value count is
  // read, and the value before its label is looked up.
  const int32_t v = uniArrayInUse().CellValues(k);
  const int16_t d = quantileArraySettings().UniArrayDimension;
  if (!gCube.DimensionValueCounts.inRange(d) || v < 1 || v > gCube.DimensionValueCounts(d)) return {};
  return gCube.ValueLabels(v, d);
}

// Uses the same test as separationCellName, so a cell with no known value gets both an empty label
// and an empty plot.
bool separationCellValueKnown(int16_t k) {
  const int32_t v = uniArrayInUse().CellValues(k);
  const int16_t d = quantileArraySettings().UniArrayDimension;
  return gCube.DimensionValueCounts.inRange(d) && v >= 1 && v <= gCube.DimensionValueCounts(d);
}

// Copies the shared univariate results into slot k. It must run after m014ComputeOctiles and
// before the next cell is built, because each build works in the same globals. Only quantile and
// quantile-normal cells come here; a histogram stores no summaries.
void keepBoxPlotSummaries(int16_t k) {
  gBoxPlotMin(k) = gUnivariateMin;
  gBoxPlotMax(k) = gUnivariateMax;
  gBoxPlotLowerQuartile(k) = gUnivariateLowerQuartile;
  gBoxPlotMedian(k) = gUnivariateMedian;
  gBoxPlotUpperQuartile(k) = gUnivariateUpperQuartile;
  gBoxPlotLowerQuartilePos(k) = gLowerQuartileIndex;
  gBoxPlotUpperQuartilePos(k) = float(gUpperQuartileIndex);
  gBoxPlotMean(k) = gUnivariateMean;
  gBoxPlotStdDev(k) = gUnivariateStdDev;
  gBoxPlotHasStatistics(k) = 1;
}

}  // namespace

std::string quantileArrayOrderText(int16_t orderDown) {
  return orderDown == 0 ? " The order is across successive rows of cells" : " The order is down successive columns of cells";
}

namespace {

// What differs between the two arrays' frames.
struct QuantileArrayTwin {
  // These defaults stand until the two frame routines overwrite them with the array's own header
  // place, grid and calls.
  bool headerInside = true;
  float insideHeaderHeight = 450;
  int16_t rows = 1, columns = 1, cells = 1;
  float headerPlotWidth = 0;  // the inside header's plot width
  // Must be set before the frame is drawn: the layout and the outside header both read through it
  // without testing for null.
  const QuantileArrayWindowCalls* calls = nullptr;
  // Chooses the cell routine, resets the list of drawn measure cells and rules out the shared
  // gathering of one measure's values.
  bool measureArray = false;
};

void drawQuantileArrayFrame(DrawingTarget& t, int16_t metafile, const QuantileArrayTwin& twin) {
  // A metafile neither grows nor is cleared: it is drawn at the size the picture has now, over a
  // background painted here.
  const bool picture = metafile == 0;
  setPlotFont(t, 8);
  if (!picture) {
    m009SetFillColor(t, 0xFFFFFF);
    m009DrawSolidBox(t, 0, 0, gArrayPicWidth, gArrayPicHeight, 0xC0C0C0);
  }
  ArrayLayoutRequest req;
  req.headerInside = twin.headerInside;
  req.insideHeaderHeight = twin.insideHeaderHeight;
  // Room for a header placed outside the picture: its height plus a 120 twip gap, so 450 gives 570
  // and the measure array's 225 gives 345. The layout adds it to the window's height only when the
  // header is not inside.
  req.outsideHeaderRoom = twin.insideHeaderHeight + 120;
  req.rows = twin.rows;
  req.columns = twin.columns;
  req.picture = picture;
  req.plotKind = gUnivariatePlotKind;
  // Layout comes before the clearing and before any cell, since it may resize the picture through
  // the sizer and it sets the cell size, fonts, border and gap that the cells draw with.
  quantileArrayLayoutPass(t, req, twin.calls->sizer);
  if (picture) t.Cls();
  // The measure cells append themselves to the list as they are drawn, so it has to start empty on
  // every pass.
  if (twin.measureArray) gMeasureCellCount = 0;
  setPlotFont(t, 9);
  int16_t dimension = quantileArraySettings().UniArrayDimension;
  // An inside header is drawn on the target itself, in a metafile too. An outside header goes on
  // the window's own picture and only on the screen, so a metafile then carries no header.
  if (req.headerInside) {
    gPlotWidth = twin.measureArray ? gArrayPicWidth - gTwipsPerPixel : gArrayPicWidth;
    gPlotMargin = 90;
    m030DrawPlotHeader(t, 1, dimension);
  } else if (picture && twin.calls->outsideHeader) {
    // Pic2 is as wide as the base panel; the block fills it from its left edge.
    if (DrawingTarget* header = twin.calls->outsideHeader()) m030DrawPlotHeader(*header, 0, dimension, gArrayBaseWidth);
  }
  const int16_t n = twin.cells;
  // After this the lists have a slot for each of the n cells, though fewer may be drawn if the
  // grid is too small for them or the user cancels. gBoxPlotHasStatistics tells which slots were
  // filled.
  redimBoxPlotArrays(n);
  // The bar count of the cells is the array's, and the single histogram keeps its own.
  const int16_t singleBins = gHistogramBinCount;
  // The histogram code reads its bin count from this shared global, so the array's value is lent
  // to it for the length of the loop and the single plot's value is put back after it.
  gHistogramBinCount = gHistogramBarCount;
  const std::vector<QuantileCellPlace> places = quantileArrayCellPositions(n, twin.rows, twin.columns, gArrayOrderDown);
  // The separation cells share one measure: its values are gathered by cell once, not looked
  // for among all records again for every cell.
  std::optional<UnivariateCellGather> gather;
  // Gathering pays only from two cells on, and needs a measure the cube has because its range
  // setting is looked up by number. The object is declared outside the loop so that it lives until
  // the last cell is drawn.
  if (!twin.measureArray && n >= 2 && quantileMeasureInUse() >= 1 && quantileMeasureInUse() <= measureCount())
    gather.emplace(quantileMeasureInUse(), gCube.MeasureRangeReduced.at(quantileMeasureInUse()) == 1);
  // The cell number is the position in drawing order, so the same cell content k moves to another
  // place in the grid when the order changes. If rows times columns is below n, the surplus cells
  // have no place and are not drawn.
  for (size_t i = 0; i < places.size(); ++i) {
    int16_t k = int16_t(i + 1);
    // Row and column count from 1. With the area starting at 90, cells 3000 wide and a gap of 90,
    // column 3 starts at 90 + 2 * 3090 = 6270.
    float x1 = gArrayAreaLeft + float(places[i].column - 1) * (gArrayCellWidth + gArrayCellGap);
    float y1 = gArrayAreaTop + float(places[i].row - 1) * (gArrayCellHeight + gArrayCellGap);
    float x2 = x1 + gArrayCellWidth, y2 = y1 + gArrayCellHeight;
    if (twin.measureArray)
      m015DrawMeasureCellLabel(t, k, x1, y1, x2, y2);
    else
      m015DrawSeparationCellLabel(t, k, x1, y1, x2, y2);
    // Leaves the loop rather than the function, so that the single histogram's bin count is still
    // restored below.
    if (gCancelRequested == 1) break;
  }
  gHistogramBinCount = singleBins;
}

// The cell's label band and its name rectangle; answers the top of the plot box.
float drawQuantileCellLabel(DrawingTarget& t, int16_t k, float x1, float y1, float x2, const std::string& name) {
  // The font has to be set before anything is measured, because the name is fitted and its
  // rectangle sized with the target's current font.
  setPlotFont(t, gArrayLabelFontSize);
  m009SetFillColor(t, 0x404040);
  m009DrawSolidBox(t, x1, y1, x2, y1 + gArrayLabelHeight, 0x404040);
  m009SetForeColor(t, 0xFFFFFF);
  // The full name is kept for other windows, even when the cell shows it cut.
  if (gBoxPlotNames.inRange(k)) gBoxPlotNames(k) = name;
  // A name wider than its cell is cut with a mark, inside the cell's band, rather than running
  // into the next cell or under its edge.
  std::string shown = name;
  const TextWidthInTwips width = [&t](std::string_view s) { return m009GetTextWidth(t, std::string(s)); };
  // Leaves 30 twips free on each side of the name: a cell 3000 wide offers it 2940.
  fitNameToWidth(width, shown, x2 - x1 - 60);
  m009DrawText(t, x1 + 30, y1, shown, 0);
  // The rectangle lists hold 36 entries, so a cell number outside them is drawn without leaving a
  // rectangle.
  if (k >= 1 && k <= 36) {
    gArrayNameLeft(k) = x1;
    gArrayNameTop(k) = y1;
    gArrayNameWidth(k) = m009GetTextWidth(t, shown) + 75;
    // An empty name is measured as "A", so that its rectangle still has the height of a line of
    // text.
    gArrayNameHeight(k) = m009GetTextHeight(t, name.empty() ? std::string("A") : name);
  }
  // Puts back black and plain text, so that the plot does not inherit the label's white.
  m009SetForeColor(t, 0);
  m009SetFontBold(t, false);
  // The plot box is what the label band leaves of the cell. drawQuantileCellBoxes reads this size,
  // so the label has to be drawn before the boxes.
  gArrayBoxWidth = gArrayCellWidth;
  gArrayBoxHeight = gArrayCellHeight - gArrayLabelHeight;
  return y1 + gArrayLabelHeight;
}

// The nested boxes of a cell's plot, from outside in; sets the frame and data areas.
void drawQuantileCellBoxes(DrawingTarget& t, float x, float y, int32_t fore) {
  const int32_t back = univariateColour(quantileSettings().UnivariateBackColour);
  const int32_t margin = univariateColour(quantileSettings().UnivariateMarginColour);
  const int32_t edge = univariateColour(quantileSettings().UnivariateEdgeColour);
  // Both come from the layout pass, which scales them to the cell and measures the border as the
  // height of a line in the plot font.
  const float border = gUnivariateBorderWidth, gap = gUnivariateGap;
  m009SetFillColor(t, 0xE0E0E0);
  m009DrawSolidBox(t, x, y, x + gArrayBoxWidth, y + gArrayBoxHeight, 0xE0E0E0);
  // Insets sum up from outside in. For a box from 0 to 3000 with border 200 and gap 75, the frame
  // runs from 200 to 2800, the margin box from 290 to 2710 and the data area from 365 to 2635,
  // which is 2270 wide. m015AdjustCellWidth computes the same width when it fits whole bars, so a
  // change to these insets has to be made there too.
  gUnivariateFrameLeft = x + border;
  gUnivariateFrameTop = y + border;
  gUnivariateFrameRight = x + gArrayBoxWidth - border;
  gUnivariateFrameBottom = y + gArrayBoxHeight - border;
  gUnivariateFrameWidth = gUnivariateFrameRight - gUnivariateFrameLeft;
  gUnivariateFrameHeight = gUnivariateFrameBottom - gUnivariateFrameTop;
  m009SetFillColor(t, 0xFFFFFF);
  m009DrawSolidBox(t, gUnivariateFrameLeft, gUnivariateFrameTop, gUnivariateFrameRight, gUnivariateFrameBottom, 0xFFFFFF);
  const float ml = gUnivariateFrameLeft + 90, mr = gUnivariateFrameRight - 90;
  const float mt = gUnivariateFrameTop + gap, mb = gUnivariateFrameBottom - gap;
  m009SetFillColor(t, margin);
  m009DrawSolidBox(t, ml, mt, mr, mb, edge);
  // The quantile and histogram drawers each have their own set of data area globals. Both sets are
  // filled here, so the boxes need not know which plot follows.
  gUnivariateDataLeft = gHistogramDataLeft = ml + gap;
  gUnivariateDataRight = gHistogramDataRight = mr - gap;
  gUnivariateDataTop = gHistogramDataTop = mt + gap;
  gUnivariateDataBottom = gHistogramDataBottom = mb - gap;
  gUnivariateDataWidth = gHistogramDataWidth = gUnivariateDataRight - gUnivariateDataLeft;
  gUnivariateDataHeight = gHistogramDataHeight = gUnivariateDataBottom - gUnivariateDataTop;
  m009SetFillColor(t, back);
  m009DrawSolidBox(t, gUnivariateDataLeft, gUnivariateDataTop, gUnivariateDataRight, gUnivariateDataBottom, fore);
}

// The cell's plot of `measure` by the plot kind; answers the number of values plotted. A cell
// whose values are all one value (a single record, say) is drawn too, from its own build: its
// points at mid-height or its one bar, its count and its median. Left empty, it would look like
// a cell without records.
int32_t drawQuantileCellPlot(DrawingTarget& t, int16_t k, int16_t measure, int32_t fore, bool summariesSetMeasure) {
  setPlotFont(t, gArrayPlotFontSize, false);
  // The separation array records its measure whatever the plot's outcome. The measure array asks
  // to have it recorded further down, together with the statistics, so a cell without statistics
  // gets no measure from here.
  if (!summariesSetMeasure) gBoxPlotMeasures(k) = measure;
  const QuantileBlock settings = quantileSettings();
  switch (gUnivariatePlotKind) {
    case 0:
    case 2: {
      // Three pixels plus the size setting: a setting of 2 gives 5 pixels, or 75 twips where a
      // pixel is 15.
      gUnivariateSymbolDiameter = gTwipsPerPixel * float(3 + settings.UnivariateSymbolSize);
      m014BuildQuantileData(measure);
      // Leaves before the statistics are stored, so a cancelled or empty cell is not marked as
      // having any.
      if (gCancelRequested == 1 || gUnivariateValueCount == 0) return gUnivariateValueCount;
      // Each step works on the results of the one before: values built, then quantiles, then
      // octiles, and only then are the summaries copied into the cell's slot.
      m014ComputeQuantileData();
      m014ComputeOctiles();
      keepBoxPlotSummaries(k);
      if (summariesSetMeasure) gBoxPlotMeasures(k) = measure;
      if (gUnivariatePlotKind == 0) {
        m014DrawQuantilePlot(t, settings);
      } else {
        // Only the quantile-normal plot uses normal scores, so they are computed for that kind
        // alone.
        m037ComputeNormalScores();
        m014DrawQuantileNormalPlot(t, settings);
      }
      return gUnivariateValueCount;
    }
    case 1: {
      m014BuildHistogramData(measure);
      // Nothing is drawn unless the count was completed; the cell then keeps the empty boxes
      // already on the target.
      if (gCancelRequested == 1 || gHistogramCounted != 1 || gHistogramValueCount == 0) return gHistogramValueCount;
      m014DrawHistogram(t, settings);
      // The data area's outline is drawn once more, since bars reaching its edge may have painted
      // over it.
      m009DrawEmptyBox(t, gHistogramDataLeft, gHistogramDataTop, gHistogramDataRight, gHistogramDataBottom, fore);
      return gHistogramValueCount;
    }
    // A plot kind outside 0 to 2 leaves the boxes empty and reports no values.
    default:
      return 0;
  }
}

}  // namespace

void m015DrawArrayFrame(DrawingTarget& t, int16_t metafile) {
  gCurrentProcName = "m015DrawArrayFrame";
  // Has to precede the reading of rows, columns and cell count below, because it may replace them
  // with the default shape.
  m015ValidateUniArrayData();
  QuantileArrayTwin twin;
  twin.headerInside = headerInside(HeaderPlace::QSeparationArray) != 0;
  twin.insideHeaderHeight = 450;
  twin.rows = uniArrayInUse().Rows;
  twin.columns = uniArrayInUse().Columns;
  twin.cells = uniArrayInUse().CellCount;
  twin.calls = &gForm174Calls;
  drawQuantileArrayFrame(t, metafile, twin);
}

void m015DrawQuantileMeasureArrayFrame(DrawingTarget& t, int16_t metafile) {
  gCurrentProcName = "m015DrawQuantileMeasureArrayFrame";
  // Runs before the working block is read, so the grid and the measures taken from it are the
  // corrected ones.
  m015ValidateMultiArrayData();
  QuantileArrayTwin twin;
  twin.headerInside = headerInside(HeaderPlace::QMeasureArray) != 0;
  twin.insideHeaderHeight = 225;
  twin.rows = quantileMeasureArrayWorking().QuantileArrayRows;
  twin.columns = quantileMeasureArrayWorking().QuantileArrayColumns;
  twin.cells = quantileMeasureArrayWorking().QuantileArrayMeasureCount;
  twin.calls = &gForm181Calls;
  twin.measureArray = true;
  drawQuantileArrayFrame(t, metafile, twin);
}

// Draws the label first and hands the height below it to m015DrawBox, which fills the rest of the
// cell.
void m015DrawSeparationCellLabel(DrawingTarget& t, int16_t& k, float& x1, float& y1, float& x2, float&) {
  gCurrentProcName = "m015DrawSeparationCellLabel";
  float y = drawQuantileCellLabel(t, k, x1, y1, x2, separationCellName(k));
  m015DrawBox(t, k, x1, y);
}

// Expects the box size left by the label routine; x and y are the corner of the plot box, not of
// the cell.
void m015DrawBox(DrawingTarget& t, int16_t& k, float& x, float& y) {
  gCurrentProcName = "m015DrawBox";
  const int32_t fore = univariateColour(quantileSettings().UnivariateForeColour);
  drawQuantileCellBoxes(t, x, y, fore);
  gQuantileArrayCurrentCell = k;
  // A stored value the dimension lacks has no records: the cell keeps its empty boxes.
  if (!separationCellValueKnown(k)) return;
  // Has to be set before the plot is built: it is what limits the shared measure to this cell's
  // value, as every separation cell passes the same measure.
  gUnivariateCellValue = uniArrayInUse().CellValues(k);
  drawQuantileCellPlot(t, k, quantileMeasureInUse(), fore, false);
}

void m015DrawMeasureCellLabel(DrawingTarget& t, int16_t& k, float& x1, float& y1, float& x2, float&) {
  gCurrentProcName = "m015DrawMeasureCellLabel";
  // A measure number the cube does not have gives an empty label, and the box routine then leaves
  // the plot empty.
  const int16_t m = quantileMeasureArrayWorking().QuantileArrayMeasures(k);
  const std::string name = gCube.MeasureNames.inRange(m) ? gCube.MeasureNames(m) : std::string();
  float y = drawQuantileCellLabel(t, k, x1, y1, x2, name);
  // Stored before the box is drawn, since the box routine takes the cell's outer corners for its
  // hit list and role frame from here.
  gMeasureCellLeft = x1;
  gMeasureCellTop = y1;
  m015DrawQuantileMeasureBox(t, k, x1, y);
}

void m015DrawQuantileMeasureBox(DrawingTarget& t, int16_t& k, float& x, float& y) {
  gCurrentProcName = "m015DrawQuantileMeasureBox";
  const int32_t fore = univariateColour(quantileSettings().UnivariateForeColour);
  drawQuantileCellBoxes(t, x, y, fore);
  gQuantileArrayCurrentCell = k;
  const int16_t measure = quantileMeasureArrayWorking().QuantileArrayMeasures(k);
  // Appends the cell before its plot is built, so a cell that is cancelled or has no values can
  // still be clicked. The lists hold 36 entries, and a further cell would not be recorded.
  if (gMeasureCellCount < 36) {
    const int16_t j = ++gMeasureCellCount;
    gMeasureCellX1(j) = gMeasureCellLeft;
    gMeasureCellX2(j) = gMeasureCellLeft + gArrayCellWidth;
    gMeasureCellY1(j) = gMeasureCellTop;
    gMeasureCellY2(j) = gMeasureCellTop + gArrayCellHeight;
    gMeasureCellMeasures(j) = measure;
  }
  // Role frames are optional: without a window to take them the cells are drawn unmarked.
  if (gForm181Calls.roleFrame) {
    const QuantileCellFrame frame = quantileCellFrame(gMeasureCellLeft, gMeasureCellTop,
                                                      gMeasureCellLeft + gArrayCellWidth,
                                                      gMeasureCellTop + gArrayCellHeight);
    // In Local mode only the quantile measure's cell is marked, in violet. Otherwise the cell gets
    // at most one frame here, the first match of base, fixed and running; m015RoleFrames works out
    // the little squares for further roles.
    if (quantileSettings().QuantileLocalMeasure == 1) {
      if (measure == quantileMeasureInUse()) gForm181Calls.roleFrame(QuantileRoleShape::Violet, frame);
    } else if (measure == measureChoices().BaseMeasure) {
      gForm181Calls.roleFrame(QuantileRoleShape::Green, frame);
    } else if (measure == measureChoices().FixedMeasure) {
      gForm181Calls.roleFrame(QuantileRoleShape::Red, frame);
    } else if (measure == measureChoices().RunningMeasure) {
      gForm181Calls.roleFrame(QuantileRoleShape::Blue, frame);
    }
  }
  // A measure the cube lacks has no values: the cell keeps its empty boxes.
  int32_t count = 0;
  if (measure >= 1 && measure <= measureCount()) count = drawQuantileCellPlot(t, k, measure, fore, true);
  // Stored for every cell, constant ones too, so that W132 never lists an old count.
  if (k >= 1 && k <= 36) gMeasureCellRecordCounts(k) = count;
}

QuantileCellFrame quantileCellFrame(float left, float top, float right, float bottom) {
  // Starts 15 twips outside the top-left corner and reaches 30 beyond the right edge and 45 below
  // the bottom. A cell from (90, 600) to (3090, 3600) gets left 75, top 585, width 3045 and height
  // 3060.
  return QuantileCellFrame{QuantileRoleShape::Green, left - 15, top - 15, right - left + 45, bottom - top + 60};
}

// Works from the list of drawn cells and the present roles, so marks can be renewed after a role
// changes without drawing the array again. A measure shown in several cells is marked in each of
// them.
std::vector<QuantileCellFrame> m015RoleFrames() {
  std::vector<QuantileCellFrame> marks;
  auto square = [&](QuantileRoleShape shape, float left, float top) { marks.push_back({shape, left, top, 0, 0}); };
  for (int16_t i = 1; i <= gMeasureCellCount && i <= 36; ++i) {
    const float l = gMeasureCellX1(i), t = gMeasureCellY1(i), r = gMeasureCellX2(i), b = gMeasureCellY2(i);
    const int16_t m = gMeasureCellMeasures(i);
    const bool fixed = m == measureChoices().FixedMeasure, base = m == measureChoices().BaseMeasure, running = m == measureChoices().RunningMeasure;
    QuantileCellFrame frame = quantileCellFrame(l, t, r, b);
    // The cell gets one large frame, tested in the order fixed, base, running; the roles that lose
    // become squares. With three roles and a right edge of 3000, the blue square stands at 2595
    // and the green at 2805; a single square takes the 2805 place.
    if (fixed) {
      frame.shape = QuantileRoleShape::Red;
      marks.push_back(frame);
      if (base && running) {
        square(QuantileRoleShape::LittleBlue, r - 405, b - 180);
        square(QuantileRoleShape::LittleGreen, r - 195, b - 180);
      } else if (base) {
        square(QuantileRoleShape::LittleGreen, r - 195, b - 180);
      } else if (running) {
        square(QuantileRoleShape::LittleBlue, r - 195, b - 180);
      }
    } else if (base) {
      frame.shape = QuantileRoleShape::Green;
      marks.push_back(frame);
      if (running) square(QuantileRoleShape::LittleBlue, r - 195, b - 180);
    } else if (running) {
      frame.shape = QuantileRoleShape::Blue;
      marks.push_back(frame);
    }
  }
  return marks;
}

void m015SetMeasureFromCell(int16_t& cell) {
  gCurrentProcName = "m015SetMeasureFromCell";
  // Clicks outside the drawn cells change nothing; after an empty subset the count is 0, so every
  // click is ignored.
  if (cell < 1 || cell > gMeasureCellCount || cell > 36) return;
  const int16_t m = gMeasureCellMeasures(cell);
  switch (gMeasureRoleToAssign) {
    case 0: setBaseMeasure(m); break;
    case 1: setFixedMeasure(m); break;
    case 2: setRunningMeasure(m); break;
    default: return;
  }
}

QuantileCellFrame m015SelectForm181Cell(int16_t& cell) {
  gCurrentProcName = "m015SelectForm181Cell";
  // The default frame has width and height 0, by which a caller can tell that no cell was picked
  // and the measure was left alone.
  if (cell < 1 || cell > gMeasureCellCount || cell > 36) return {};
  setQuantileMeasure(gMeasureCellMeasures(cell));
  QuantileCellFrame frame =
      quantileCellFrame(gMeasureCellX1(cell), gMeasureCellY1(cell), gMeasureCellX2(cell), gMeasureCellY2(cell));
  frame.shape = QuantileRoleShape::Violet;
  return frame;
}

namespace {
// What both arrays do before they draw: the Processing window's title and, for the screen, the
// active subset's record list (and, with `countValues`, the records of each value of the
// dimensions). False when the subset is empty: the picture is cleared, since an old array left on
// the screen would read as the new subset's.
bool startQuantileArrayDrawing(DrawingTarget& t, const char* title, bool countValues) {
  // A cancel left from an earlier drawing would otherwise stop this one after its first cell.
  gCancelRequested = 0;
  m001SetProcessingTitle(title);
  m001SetProcessingPanel(1, "");
  m001SetProcessingPanel(2, "");
  m001ProcessingDoEvents();
  // A metafile repeats what the screen shows, so the record list and counts are used as they stand
  // and no subset is rebuilt.
  if (t.IsMetafile()) return true;
  int16_t subset = activeSubset();
  m013BuildRecordNoArrayDirect(subset);
  if (gActiveRecordCount == 0) {
    t.Cls();
    return false;
  }
  // Counts over the record list just built, so it cannot come before the rebuild or run for an
  // empty subset.
  if (countValues) m018LockedBuildDimenActiveRecordCountArray(gActiveRecordNumbers.data(), gActiveRecordCount);
  t.Cls();
  return true;
}
}  // namespace

std::string m015LockedInitForm181(DrawingTarget& t) {
  gCurrentProcName = "m015LockedInitForm181";
  if (!startQuantileArrayDrawing(t, " Draw Multi-Measure Array", false)) {
    // No record, no cell: the frames that mark the measures' roles and the clicks that pick a
    // cell must not find the cells of the view drawn before.
    gMeasureCellCount = 0;
    return kQuantileArrayEmptySubsetText;
  }
  // Takes the block from the header again, so edits in the working copy that were not stored are
  // replaced before the drawing.
  m015GetMultiArrayData();
  m015DrawQuantileMeasureArrayFrame(t, t.IsMetafile() ? 1 : 0);
  return quantileArrayOrderText(gArrayOrderDown);
}

std::string m015LockedInitForm174(DrawingTarget& t) {
  gCurrentProcName = "m015LockedInitForm174";
  if (!startQuantileArrayDrawing(t, " Draw Quantile Plot Array", true)) return kQuantileArrayEmptySubsetText;
  // Loads the chosen dimension's record afresh; cells or a shape not yet stored are lost here. The
  // frame routine then validates what was loaded.
  m015GetUniArrayData(quantileArraySettings().UniArrayDimension);
  m015DrawArrayFrame(t, t.IsMetafile() ? 1 : 0);
  return quantileArrayOrderText(gArrayOrderDown);
}
