/*
 * Draws a square matrix of scatter cells, each measure against each other one, with the measure
 * names on the diagonal, on the screen or into a metafile. drawScatterMatrix runs the steps in a
 * fixed order: m011DrawPlotFrame finds the matrix area, the cell size follows from it, and scales,
 * cell boxes, names and plots follow from that. The results are globals that the screen's clicks
 * and frames read afterwards, so m011LockedInitForm038 saves them around a metafile drawing. A
 * finished screen drawing also notes its subset and record count, by which
 * m011Form038ExportRefusal tells whether the picture is still current.
 */
#include "plots/matrix-plot/scatter_matrix_drawing.h"

#include <algorithm>
#include <vector>

#include "brushing/colour_codes.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/matrix_scales.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/runtime/format.h"
#include "plots/cell/cell_data_layers.h"
#include "plots/cell/plot_header.h"
#include "plots/cell/scatter_display_settings.h"
#include "plots/matrix/scatter_matrix.h"
#include "plots/matrix/scatter_matrix_settings.h"
#include "plots/scatter/scatter_plot_frame.h"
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
#include "drawing/header_places.h"

ScatterMatrixWindowCalls gScatterMatrixWindowCalls;
// Indexed by the measure's place in the matrix, from 1, not by its number in the cube.
// m011ComputeScaleWidths fills labels and widths, and m011DrawScales reads them.
VbArray<std::string> gMatrixStartLabels, gMatrixEndLabels, gMatrixMidLabels;
VbArray<float> gMatrixStartLabelWidths, gMatrixEndLabelWidths, gMatrixMidLabelWidths;
// 0 means that no complete screen drawing stands, which m011Form038ExportRefusal reports as out of
// date.
int16_t gScatterMatrixDrawnSubset = 0;

namespace {
int32_t gScatterMatrixDrawnRecords = 0;  // the record list's length when W38 was drawn

// The stored count is capped here, so the loops over the matrix measures should take their limit
// from this function.
int16_t matrixCount() { return std::min(scatterMatrixSettings().MatrixMeasureCount, kMaxScatterMatrixMeasures); }

// Draws `text` in lines within the data width from (x, y), broken between words, y moving down a
// line height per line.
void drawWrappedMatrixName(DrawingTarget& t, float x, float& y, float lineHeight, const std::string& text) {
  const std::vector<std::string> lines = m009WrapText(t, text, gMatrixDataWidth);
  // y moves before each line except the first, so it ends on the last line written. The caller
  // adds one line height before the next text.
  for (size_t k = 0; k < lines.size(); ++k) {
    if (k > 0) y += lineHeight;
    if (!lines[k].empty()) m009DrawText(t, x, y, lines[k], 0);
  }
}

// The geometry the clicks and the frames read, kept across a drawing into a metafile.
struct MatrixScreenState {
  float ScaleFontSize, ScaleTextHeight, LeftScaleWidth, RightScaleWidth, Width, Height;
  float Left, Right, Top, Bottom, CellGap, CellWidth, CellHeight, CellInset, DataWidth, DataHeight;
  float SymbolRadius, PlotMargin, HeaderHeight, HeaderGap;
  VbArray2<float> Lefts, Tops, Rights, Bottoms;
  ScatterClickState Cell;
};

// The order must be that of the struct's members. Nearly all are floats, so two values exchanged
// here would compile and come back in the wrong globals.
MatrixScreenState captureMatrixScreenState() {
  return {gMatrixScaleFontSize, gMatrixScaleTextHeight, gMatrixLeftScaleWidth, gMatrixRightScaleWidth,
          gMatrixWidth,         gMatrixHeight,          gMatrixLeft,           gMatrixRight,
          gMatrixTop,           gMatrixBottom,          gMatrixCellGap,        gMatrixCellWidth,
          gMatrixCellHeight,    gMatrixCellInset,       gMatrixDataWidth,      gMatrixDataHeight,
          gCellSymbolRadius,    gPlotMargin,            gPlotHeaderHeight,     gPlotHeaderGap,
          gMatrixCellLefts,     gMatrixCellTops,        gMatrixCellRights,     gMatrixCellBottoms,
          captureScatterClickState()};
}

void restoreMatrixScreenState(const MatrixScreenState& s) {
  gMatrixScaleFontSize = s.ScaleFontSize;
  gMatrixScaleTextHeight = s.ScaleTextHeight;
  gMatrixLeftScaleWidth = s.LeftScaleWidth;
  gMatrixRightScaleWidth = s.RightScaleWidth;
  gMatrixWidth = s.Width;
  gMatrixHeight = s.Height;
  gMatrixLeft = s.Left;
  gMatrixRight = s.Right;
  gMatrixTop = s.Top;
  gMatrixBottom = s.Bottom;
  gMatrixCellGap = s.CellGap;
  gMatrixCellWidth = s.CellWidth;
  gMatrixCellHeight = s.CellHeight;
  gMatrixCellInset = s.CellInset;
  gMatrixDataWidth = s.DataWidth;
  gMatrixDataHeight = s.DataHeight;
  gCellSymbolRadius = s.SymbolRadius;
  gMatrixCellLefts = s.Lefts;
  gMatrixCellTops = s.Tops;
  gMatrixCellRights = s.Rights;
  gMatrixCellBottoms = s.Bottoms;
  restoreScatterClickState(s.Cell);
  // Written after restoreScatterClickState, so that the captured margin and header sizes stand
  // whatever that call sets.
  gPlotMargin = s.PlotMargin;
  gPlotHeaderHeight = s.HeaderHeight;
  gPlotHeaderGap = s.HeaderGap;
}

// Shared by screen and metafile. Only the screen rebuilds the record list, notes what was drawn
// and has the frames shown. The answer is false just for an empty subset; a cancelled drawing
// still answers true.
bool drawScatterMatrix(DrawingTarget& target, bool metafile) {
  gCancelRequested = 0;
  m001SetProcessingTitle(" Draw Scatter Plot Matrix");
  m001SetProcessingPanel(1, "");
  m001SetProcessingPanel(2, "");
  m001ProcessingDoEvents();
  // Cleared a second time because the events handled just above may have set it.
  gCancelRequested = 0;
  m011CheckMatrixMeasures();
  if (!metafile) {
    int16_t subset = activeSubset();
    m013BuildRecordNoArrayDirect(subset);
    if (gActiveRecordCount == 0) {
      // An empty subset must not leave the last matrix standing under the new subset.
      m011ForgetDrawnMatrix();
      target.Cls();
      setPlotFont(target, 9, true);
      m009SetForeColor(target, 0);
      m009DrawText(target, 90, 90, " Subset is EMPTY: it contains no records.", 0);
      return false;
    }
  }
  target.Cls();
  m011DrawPlotFrame(target);
  const int16_t n = matrixCount();
  // n cells share the width with n - 1 gaps between them: width 6200 with 3 cells and a gap of 100
  // gives (6200 - 200) / 3 = 2000 a cell.
  gMatrixCellGap = matrixCellGapFor(n);
  gMatrixCellWidth = (gMatrixWidth - static_cast<float>(n - 1) * gMatrixCellGap) / static_cast<float>(n);
  gMatrixCellHeight = (gMatrixHeight - static_cast<float>(n - 1) * gMatrixCellGap) / static_cast<float>(n);
  // The shorter side decides, so that the symbols suit a cell that is much wider than high, or the
  // reverse. Every cell is drawn with this one radius.
  gCellSymbolRadius =
      matrixSymbolRadiusFor(scatterDisplaySettings().ScatterSymbolSize, std::min(gMatrixCellWidth, gMatrixCellHeight),
                            gTwipsPerPixel);
  m011DrawScales(target);
  m011DrawCellMatrix(target);
  if (!metafile) {
    // A cancelled drawing is noted as subset 0, so an export is refused until a drawing has run to
    // its end.
    gScatterMatrixDrawnSubset = gCancelRequested == 1 ? int16_t(0) : activeSubset();
    gScatterMatrixDrawnRecords = gActiveRecordCount;
    if (gScatterMatrixWindowCalls.showFrames) gScatterMatrixWindowCalls.showFrames();
  }
  return true;
}
}  // namespace

void m011ForgetDrawnMatrix() {
  gScatterMatrixDrawnSubset = 0;
  m008ForgetLegend();
  // No cell lies under any point of the picture.
  gMatrixTop = gMatrixLeft = 1e30f;
  gMatrixBottom = gMatrixRight = -1e30f;
}

bool m011LockedInitForm038(DrawingTarget& target) {
  gCurrentProcName = "m011LockedInitForm038";
  if (!target.IsMetafile()) return drawScatterMatrix(target, false);
  // Captured before anything is drawn and declared before restore, which refers to it. The values
  // go back after the return value has been worked out, on either return.
  const MatrixScreenState screen = captureMatrixScreenState();
  struct Restore {
    const MatrixScreenState& s;
    ~Restore() { restoreMatrixScreenState(s); }
  } restore{screen};
  if (gActiveRecordCount == 0) return false;
  return drawScatterMatrix(target, true);
}

// An empty text means that the export may go ahead. The empty subset is tested first, so that the
// user reads that reason and not the advice to refresh.
std::string m011Form038ExportRefusal() {
  if (gActiveRecordCount == 0) return " Subset is EMPTY: it contains no records.";
  // The length is compared as well, because the same subset can have changed: drawn with 500
  // records and now holding 480, it counts as out of date.
  if (gScatterMatrixDrawnSubset == 0 || gScatterMatrixDrawnSubset != activeSubset() ||
      gScatterMatrixDrawnRecords != gActiveRecordCount)
    return " The plot is out of date: press Refresh first";
  return {};
}

// Works from the outside in: margins, header, legend and scale strips are taken off the plot size,
// and what remains is the matrix. Legend and labels must therefore be measured before the matrix
// area can be set.
void m011DrawPlotFrame(DrawingTarget& t) {
  gCurrentProcName = "m011DrawPlotFrame";
  if (gScatterMatrixWindowCalls.showCorrelationMode) gScatterMatrixWindowCalls.showCorrelationMode();
  setPlotFont(t, 8, true);
  if (t.IsMetafile()) {
    m009SetFillColor(t, 0xFFFFFF);
    m009DrawSolidBox(t, 0, 0, gPlotWidth, gPlotHeight, 0xC0C0C0);
  }
  const bool inside = headerInside(HeaderPlace::ScatterMatrix) == 1;
  gPlotHeaderHeight = inside ? 450.0f : 0.0f;
  gPlotHeaderGap = inside ? 120.0f : 0.0f;
  gPlotMargin = 90;
  const float m = gPlotMargin;

  m018GetSeparationData(separationDimensionInUse());
  m008BuildLegend(t, separationDimensionInUse(), 0);
  const float legendRoom = gLegendHeight == 0 ? 0.0f : gLegendHeight + 90;

  const int16_t n = matrixCount();
  gMatrixScaleFontSize = matrixScaleFontSizeFor(n);
  // The scale font has to be set before the text height and label widths are measured, as both are
  // used for the layout.
  setPlotFont(t, gMatrixScaleFontSize, false);
  gMatrixScaleTextHeight = m009GetTextHeight(t, "A");
  m011ComputeScaleWidths(t);

  const float th = gMatrixScaleTextHeight;
  const float H = gPlotHeaderHeight + gPlotHeaderGap;
  // A plot 9000 wide with scales of 500 and 400 leaves 9000 - 90 - 500 - 400 - 90 = 7920, running
  // from 590 to 8510.
  gMatrixWidth = gPlotWidth - m - gMatrixLeftScaleWidth - gMatrixRightScaleWidth - m;
  // One text line and one margin come off above and below. For height 9000, line height 150, a
  // legend 300 high and no header: 9000 - 480 - 390 = 8130, from 240 to 8370.
  gMatrixHeight = gPlotHeight - 2 * (m + th) - legendRoom - H;
  gMatrixTop = m + th + H;
  gMatrixBottom = gMatrixTop + gMatrixHeight;
  gMatrixLeft = m + gMatrixLeftScaleWidth;
  gMatrixRight = gMatrixLeft + gMatrixWidth;

  setPlotFont(t, 9, true);
  if (inside) m030DrawPlotHeader(t, 1, separationDimensionInUse());
  else if (gScatterMatrixWindowCalls.outsideHeader) gScatterMatrixWindowCalls.outsideHeader(separationDimensionInUse());

  setPlotFont(t, 8, true);
  m009SetFillColor(t, 0xE0E0E0);
  // This panel covers the scale strips as well as the matrix, so it must be painted before the
  // scales and cells, or it would hide them. It stays visible in the gaps between the cells.
  m009DrawSolidBox(t, gMatrixLeft - gMatrixLeftScaleWidth, gMatrixTop - th, gMatrixRight + gMatrixRightScaleWidth,
                   gMatrixBottom + th, 0xE0E0E0);
  setPlotFont(t, 8, true);
  // In the example above the legend starts at 90 + 150 + 8370 = 8610 and ends at 8910, which
  // leaves one margin below it.
  if (gLegendHeight != 0) m008DrawLegend(t, m + th + gMatrixBottom);
}

// Formats the three scale labels of each measure and sizes the strips beside the matrix by the
// widest. The target must already have the scale font, since the widths are measured in it.
void m011ComputeScaleWidths(DrawingTarget& t) {
  gCurrentProcName = "m011ComputeScaleWidths";
  const int16_t n = matrixCount();
  // At least one element, so that the bounds stay valid when there are no measures.
  for (auto* a : {&gMatrixStartLabels, &gMatrixEndLabels, &gMatrixMidLabels}) a->ReDim(1, std::max<int16_t>(n, 1));
  for (auto* a : {&gMatrixStartLabelWidths, &gMatrixEndLabelWidths, &gMatrixMidLabelWidths})
    a->ReDim(1, std::max<int16_t>(n, 1));
  float even = 0, odd = 0;
  for (int16_t k = 1; k <= n; ++k) {
    const int16_t measure = scatterMatrixSettings().MatrixMeasures(k);
    float lo = gCube.MeasureMinimums(measure), hi = gCube.MeasureMaximums(measure);
    if (gCube.MeasureRangeReduced(measure) == 1) {
      lo = gCube.MeasureReducedMinimums(measure);
      hi = gCube.MeasureReducedMaximums(measure);
    }
    // The labels follow the axis direction: a range reduced to 2 to 6 and reversed starts at 6 and
    // ends at 2. The middle stays 4 either way.
    if (gCube.MeasureReversed(measure) == 1) std::swap(lo, hi);
    const float mid = (lo + hi) / 2;
    m001FormatNumber(lo, gMatrixStartLabels(k));
    m001FormatNumber(hi, gMatrixEndLabels(k));
    m001FormatNumber(mid, gMatrixMidLabels(k));
    gMatrixStartLabelWidths(k) = m009GetTextWidth(t, gMatrixStartLabels(k));
    gMatrixEndLabelWidths(k) = m009GetTextWidth(t, gMatrixEndLabels(k));
    gMatrixMidLabelWidths(k) = m009GetTextWidth(t, gMatrixMidLabels(k));
    const float widest = std::max({gMatrixStartLabelWidths(k), gMatrixEndLabelWidths(k), gMatrixMidLabelWidths(k)});
    // Even rows have their scale on the left and odd ones on the right, so each strip needs room
    // only for its own half. m011DrawScales must use the same split.
    if (k % 2 == 0) even = std::max(even, widest);
    else odd = std::max(odd, widest);
  }
  // Left labels end one pixel before the matrix, so the second pixel stays free at their outer
  // side.
  gMatrixLeftScaleWidth = even + 2 * gTwipsPerPixel;
  gMatrixRightScaleWidth = odd + 2 * gTwipsPerPixel;
}

void m011DrawScales(DrawingTarget& t) {
  gCurrentProcName = "m011DrawScales";
  setPlotFont(t, gMatrixScaleFontSize, false);
  const float th = m009GetTextHeight(t, "A");
  const float p = gTwipsPerPixel;
  const int16_t n = matrixCount();
  const float gap = gMatrixCellGap;
  auto labelsOf = [](int16_t k) {
    return MatrixScaleLabels{gMatrixStartLabels(k),      gMatrixMidLabels(k),      gMatrixEndLabels(k),
                             gMatrixStartLabelWidths(k), gMatrixMidLabelWidths(k), gMatrixEndLabelWidths(k)};
  };
  // The top of row 3 with a matrix top of 240, cells 1000 high and a gap of 100 is 240 + 2 * 1100
  // = 2440. Left labels are placed by their own width so that they end at the matrix; right ones
  // all start at one x.
  auto rowLabels = [&](int16_t k, bool left) {
    const float r = gMatrixTop + static_cast<float>(k - 1) * (gMatrixCellHeight + gap);
    drawMatrixRowScale(t, labelsOf(k), r - 0.2f * th, gMatrixCellHeight, th,
                       [&](float width) { return left ? gMatrixLeft - width - p : gMatrixRight + 3 * p; });
  };
  auto columnLabels = [&](int16_t k, float y) {
    const float c = gMatrixLeft + static_cast<float>(k - 1) * (gMatrixCellWidth + gap);
    drawMatrixColumnScale(t, labelsOf(k), c, gMatrixCellWidth, y);
  };
  // Rows and columns alternate sides, so neighbouring scales do not crowd each other: 2, 4 and so
  // on at the left and top, 1, 3 and so on at the right and bottom.
  for (int16_t k = 2; k <= n; k += 2) rowLabels(k, true);
  for (int16_t k = 1; k <= n; k += 2) rowLabels(k, false);
  for (int16_t k = 2; k <= n; k += 2) columnLabels(k, gMatrixTop - 0.9f * th);
  for (int16_t k = 1; k <= n; k += 2) columnLabels(k, gMatrixBottom);
}

// Paints the boxes first and records each cell's inner area, then writes the names and draws the
// plots, both of which read those areas.
void m011DrawCellMatrix(DrawingTarget& t) {
  gCurrentProcName = "m011DrawCellMatrix";
  const int32_t margin = paletteColourOr(scatterDisplaySettings().ScatterMarginColour, 107);
  const int32_t back = paletteColourOr(scatterDisplaySettings().ScatterBackColour, 107);
  const int32_t fore = paletteColourOr(scatterDisplaySettings().ScatterForeColour, 101);
  const int32_t edge = paletteColourOr(scatterDisplaySettings().ScatterEdgeColour, 101);
  const int16_t n = matrixCount();
  gMatrixCellInset = matrixCellInsetPixelsFor(n) * gTwipsPerPixel;
  const int32_t side = std::max<int16_t>(n, 1);
  for (auto* a : {&gMatrixCellLefts, &gMatrixCellTops, &gMatrixCellRights, &gMatrixCellBottoms})
    a->ReDim(1, side, 1, side);
  m009SetFillStyle(t, 0);
  const float in = gMatrixCellInset;
  float top = gMatrixTop;
  for (int16_t j = 1; j <= n; ++j) {
    const float bottom = top + gMatrixCellHeight;
    float left = gMatrixLeft;
    for (int16_t i = 1; i <= n; ++i) {
      const float right = left + gMatrixCellWidth;
      m009SetFillColor(t, margin);
      m009DrawSolidBox(t, left, top, right, bottom, edge);
      m009SetFillColor(t, back);
      m009DrawSolidBox(t, left + in, top + in, right - in, bottom - in, fore);
      // Indexed (column, row), the reverse of the argument order of m011DrawCell. A cell from 590
      // to 2590 with an inset of 30 is stored as 620 to 2560, a data width of 1940.
      gMatrixCellLefts(i, j) = left + in;
      gMatrixCellTops(i, j) = top + in;
      gMatrixCellRights(i, j) = right - in;
      gMatrixCellBottoms(i, j) = bottom - in;
      left = right + gMatrixCellGap;
    }
    top = bottom + gMatrixCellGap;
  }
  // The cells are all the same size, so the first one gives the data size for the whole matrix.
  // The names are wrapped to this width, so it must be known before m011DrawDiagonalCells.
  if (n >= 1) {
    gMatrixDataWidth = gMatrixCellRights(1, 1) - gMatrixCellLefts(1, 1);
    gMatrixDataHeight = gMatrixCellBottoms(1, 1) - gMatrixCellTops(1, 1);
  }
  m009SetFontBold(t, true);
  m011DrawDiagonalCells(t);
  m011DrawMatrixPlot(t);
  m011HighlightFixedMeasure();
}

void m011DrawDiagonalCells(DrawingTarget& t) {
  gCurrentProcName = "m011DrawDiagonalCells";
  m009SetForeColor(t, paletteColourOr(scatterDisplaySettings().ScatterForeColour, 101));
  const DiagonalNameFont font = matrixDiagonalNameFont(gMatrixDataWidth);
  setPlotFont(t, font.Size, true);
  const float h = m009GetTextHeight(t, "A");
  for (int16_t k = 1; k <= matrixCount(); ++k) {
    const int16_t measure = scatterMatrixSettings().MatrixMeasures(k);
    const float x = gMatrixCellLefts(k, k) + font.Indent;
    // Passed by reference and moved on by each wrapped text, so the units start below a name of
    // any number of lines, and the jitter mark below both.
    float y = gMatrixCellTops(k, k) + font.Indent;
    drawWrappedMatrixName(t, x, y, h, gCube.MeasureNames(measure));
    if (!gCube.MeasureUnits(measure).empty()) {
      y += h;
      drawWrappedMatrixName(t, x, y, h, gCube.MeasureUnits(measure));
    }
    if (gCube.MeasureJitter(measure) == 1) {
      y += h;
      drawWrappedMatrixName(t, x, y, h, "((J))");
    }
  }
  m009SetForeColor(t, 0);
}

namespace {
// The measures of cell (column i, row j): the column's across, the row's up.
PlotMeasures matrixCellMeasures(int16_t i, int16_t j) {
  return {scatterMatrixSettings().MatrixMeasures(i), scatterMatrixSettings().MatrixMeasures(j)};
}

// Builds the plot data arrays of cell (column i, row j), the measures of the column on X and of
// the row on Y, and draws the cell. Answers whether the user cancelled.
bool drawMatrixCell(DrawingTarget& t, int16_t i, int16_t j, bool built) {
  // In correlation mode the cells above the diagonal, where the column number exceeds the row
  // number, show the coefficient; those below still show points.
  const int16_t correlation = gMatrixCorrelationMode == 1 && i > j ? 1 : 0;
  const PlotMeasures measures = matrixCellMeasures(i, j);
  // With built set, the caller has already left this cell's data in the arrays, with the axes the
  // right way round.
  if (!built) {
    gPlotXReversed = gCube.MeasureReversed(measures.x);
    gPlotYReversed = gCube.MeasureReversed(measures.y);
    m013BuildDataArrays(0, plotDataInputsOfView(measures));
  }
  if (gCancelRequested != 1) {
    // The flags depend on which measure is on which axis, so they are made for the mirrored cell
    // too. A correlation cell draws no points and needs none.
    if (correlation == 0 && brushSubset() != 0) m012BuildBrushFlagArray(0, brushFlagInputsFor(measures.x, measures.y));
    m011DrawCell(t, j, i, measures, correlation);
  }
  // Lets a cancel come in between two cells; the flag is read after it, so that the screen loop
  // can stop at once.
  m001ProcessingDoEvents();
  return gCancelRequested == 1;
}
}  // namespace

void m011DrawMatrixPlot(DrawingTarget& t) {
  gCurrentProcName = "m011DrawMatrixPlot";
  const int16_t n = matrixCount();
  if (t.IsMetafile()) {
    // A metafile keeps its records in drawing order: row by row, as it always was.
    for (int16_t j = 1; j <= n; ++j)
      for (int16_t i = 1; i <= n; ++i)
        if (i != j) drawMatrixCell(t, i, j, false);
    return;
  }
  // On the screen the two cells of a pair of measures follow each other, so that the arrays one
  // build made serve the mirrored cell too, with X and Y changing places: each build is a pass
  // over every record, which on a big cube streams from memory. A jittered axis is jittered per
  // build, so its mirrored cell builds afresh.
  for (int16_t j = 1; j <= n; ++j) {
    // Runs over the cells above the diagonal and draws each mirror straight after. With 3 measures
    // that makes 3 builds for 6 cells when nothing is jittered.
    for (int16_t i = j + 1; i <= n; ++i) {
      if (drawMatrixCell(t, i, j, false)) return;
      const PlotMeasures built = matrixCellMeasures(i, j);
      // Jitter can be switched on for an axis of the plot or for a single measure, and either one
      // rules out sharing the arrays.
      const bool jittered = gPlotJitterX != 0 || gPlotJitterY != 0 ||
                            gCube.MeasureJitter.at(built.x) != 0 || gCube.MeasureJitter.at(built.y) != 0;
      if (!jittered) swapPlotDataAxes();
      if (drawMatrixCell(t, j, i, !jittered)) return;
    }
  }
}

void m011DrawCell(DrawingTarget& t, int16_t row, int16_t column, PlotMeasures measures, int16_t correlation) {
  gCurrentProcName = "m011DrawCell";
  // Without points the empty cell box stays as it was painted.
  if (gPlotPointCount == 0) return;
  const float left = gMatrixCellLefts(column, row);
  const float top = gMatrixCellTops(column, row);
  const float right = gMatrixCellRights(column, row);
  const float bottom = gMatrixCellBottoms(column, row);
  if (correlation == 1) {
    float r = 0;
    // Computed from the data arrays just built, so this cell's build must come first.
    m011ComputeCorCoef(r);
    // The limits are exclusive: a data height of 750 gives size 8, and exactly 800 also gives 8,
    // not 9.
    const float size = gMatrixDataHeight > 800 ? 9.0f : gMatrixDataHeight > 700 ? 8.0f : gMatrixDataHeight > 600 ? 7.0f : 6.0f;
    setPlotFont(t, size, true);
    const std::string text = vbFormat(r, "0.000");
    m009SetFillColor(t, 0x808080);
    m009DrawSolidBox(t, left, top, right, bottom, 0x808080);
    m009SetForeColor(t, 0xFFFFFF);
    // Centred by half the spare room: in a width of 1940 a text 400 wide starts 770 from the left
    // edge.
    m009DrawText(t, left + (gMatrixDataWidth - m009GetTextWidth(t, text)) / 2,
                 top + (gMatrixDataHeight - m009GetTextHeight(t, text)) / 2, text, 0);
    m009SetForeColor(t, 0);
    return;
  }
  // The scatter cell's layers, on this cell's data area with the matrix's own symbol radius and a
  // linear mapping; no point positions are kept (a click on the matrix picks a cell, not a point).
  gDataAreaLeft = left;
  gDataAreaTop = top;
  gDataAreaRight = right;
  gDataAreaBottom = bottom;
  gDataAreaWidth = gMatrixDataWidth;
  gDataAreaHeight = gMatrixDataHeight;
  gSymbolRadius = gCellSymbolRadius;
  gLogAxesEnabled = 0;
  DataLayerOptions options;
  options.soloShowsOthers = true;
  m051DrawDataLayers(t, scatterInputsFor(measures.x, measures.y), options);
  m009SetFillStyle(t, 0);
  m009SetFillColor(t, 0);
}

void m011HighlightFixedMeasure() {}
