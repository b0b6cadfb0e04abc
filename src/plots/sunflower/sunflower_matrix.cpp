/*
 * Draws the sunflower plot matrix to the window or a metafile and turns presses on it into measure
 * choices. A screen drawing builds the record list, lays out the frame, fits the cells to whole
 * hexagons, then draws scales, cells and legend; a metafile goes the same way but reuses the
 * window's cell sizes and bins. The steps pass their results through globals, so their order
 * matters: text widths come before the matrix room, the room before the cell sizes, and the cell
 * boxes before their contents. The drawn count is set last and tells whether a finished matrix is
 * on the window.
 */
#include "plots/sunflower/sunflower_matrix.h"

#include <algorithm>
#include <cmath>

#include "brushing/colour_codes.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_header_record.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/matrix_scales.h"
#include "drawing/scatter_cell_inputs.h"
#include "plots/cell/brush_layer.h"
#include "plots/cell/plot_drawing_steps.h"
#include "plots/cell/plot_header.h"
#include "plots/cell/scatter_inputs.h"
#include "plots/scatter/scatter_plot_frame.h"
#include "plots/scatter/separation_legend.h"
#include "plots/sunflower/double_sunflower_plot.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/sunflower_click_state.h"
#include "plots/sunflower/sunflower_settings.h"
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

// Both procedures may be empty and are tested before each call, so a drawing also works with no
// window attached.
std::function<void()> gForm082LayoutProcedure;
std::function<void(int16_t)> gForm082OutsideHeaderProcedure;
float gForm082WidthAllowance = 0, gForm082HeightAllowance = 0;

float gSunflowerScaleTextHeight = 0;
float gSunflowerLeftScaleWidth = 0, gSunflowerRightScaleWidth = 0;
float gSunflowerMatrixLeft = 0, gSunflowerMatrixTop = 0, gSunflowerMatrixRight = 0, gSunflowerMatrixBottom = 0;
float gSunflowerMatrixWidth = 0, gSunflowerMatrixHeight = 0;
// m020ComputeCellSizes assigns the gap and margin again on each screen layout, so a new value has
// to be changed there too.
float gSunflowerCellGap = 120, gSunflowerCellMargin = 45;
float gSunflowerCellWidth = 0, gSunflowerCellHeight = 0;
float gSunflowerCellPlotWidth = 0, gSunflowerCellPlotHeight = 0;
VbArray2<float> gSunflowerCellPlotLefts, gSunflowerCellPlotTops, gSunflowerCellPlotRights, gSunflowerCellPlotBottoms;
int16_t gSunflowerMatrixMaxDegree = 0;
// Set to 1 while a metafile is drawn; m020DrawCell then keeps the hexagon size it finds instead of
// fitting it again.
int16_t gSunflowerMatrixToMetafile = 0;
int16_t gSunflowerMatrixDrawnCount = 0;
int16_t gRedBoxRow = 0, gRedBoxColumn = 0, gBlueBoxRow = 0, gBlueBoxColumn = 0;
VbArray<std::string> gSunflowerScaleStartLabels, gSunflowerScaleEndLabels, gSunflowerScaleMidLabels;
VbArray<float> gSunflowerScaleStartWidths, gSunflowerScaleEndWidths, gSunflowerScaleMidWidths;

namespace {
constexpr float kSunflowerMatrixScaleFontSize = 8;  // points, the scale labels
// Record count of the last finished screen drawing, which the export check compares with the
// current one. A metafile drawing does not write it, so it is not part of the captured layout.
int32_t gSunflowerMatrixDrawnRecordCount = 0;

// The matrix measures as the open cube stores them, held to what a drawing can use.
SunflowerMatrixMeasureList matrixList() { return sunflowerMatrixMeasures(sunflowerSettings(), measureCount()); }
int16_t matrixN() { return matrixList().Count; }
// Counts from 1 like the matrix rows and columns. The list is read from the settings at each call,
// so a change of the stored measures shows at once.
int16_t matrixMeasure(int16_t i) { return matrixList().Measures[size_t(i)]; }
bool matrixHeaderInside() { return headerInside(HeaderPlace::SunflowerMatrix) != 0; }
// Both parts are 0 when the header stands outside the picture, so callers can add this without a
// test. With the header inside it is 450 + 120 = 570 twips.
float matrixHeaderRoom() { return gPlotHeaderHeight + gPlotHeaderGap; }

// By value: the lookup clamps the code it is given, and the stored block must stay as it is.
int32_t matrixColour(int16_t code) { return m018GetPaletteColour(code); }
}  // namespace

// The values fill SunflowerMatrixLayout by position, so their order must match the order of its
// fields. Two swapped floats would still compile.
SunflowerMatrixLayout captureSunflowerMatrixLayout() {
  return {gSunflowerMatrixLeft,     gSunflowerMatrixTop,      gSunflowerMatrixRight,    gSunflowerMatrixBottom,
          gSunflowerMatrixWidth,    gSunflowerMatrixHeight,   gSunflowerCellWidth,      gSunflowerCellHeight,
          gSunflowerCellPlotWidth,  gSunflowerCellPlotHeight, gSunflowerCellPlotLefts,  gSunflowerCellPlotTops,
          gSunflowerCellPlotRights, gSunflowerCellPlotBottoms, gSunflowerMatrixDrawnCount};
}

void restoreSunflowerMatrixLayout(const SunflowerMatrixLayout& s) {
  gSunflowerMatrixLeft = s.left;
  gSunflowerMatrixTop = s.top;
  gSunflowerMatrixRight = s.right;
  gSunflowerMatrixBottom = s.bottom;
  gSunflowerMatrixWidth = s.width;
  gSunflowerMatrixHeight = s.height;
  gSunflowerCellWidth = s.cellWidth;
  gSunflowerCellHeight = s.cellHeight;
  gSunflowerCellPlotWidth = s.plotWidth;
  gSunflowerCellPlotHeight = s.plotHeight;
  gSunflowerCellPlotLefts = s.lefts;
  gSunflowerCellPlotTops = s.tops;
  gSunflowerCellPlotRights = s.rights;
  gSunflowerCellPlotBottoms = s.bottoms;
  gSunflowerMatrixDrawnCount = s.drawn;
}

// Measures with whatever font is set on the target, so the caller must select the scale font
// first. The two side widths it leaves decide how much room the matrix gets.
void m020ComputeScaleWidths(DrawingTarget& t) {
  gCurrentProcName = "m020ComputeScaleWidths";
  const int16_t n = matrixN();
  for (auto* a : {&gSunflowerScaleStartLabels, &gSunflowerScaleEndLabels, &gSunflowerScaleMidLabels}) a->ReDim(1, n);
  for (auto* a : {&gSunflowerScaleStartWidths, &gSunflowerScaleEndWidths, &gSunflowerScaleMidWidths}) a->ReDim(1, n);
  gSunflowerLeftScaleWidth = 0;
  gSunflowerRightScaleWidth = 0;
  for (int16_t i = 1; i <= n; ++i) {
    const int16_t m = matrixMeasure(i);
    const bool reduced = gCube.MeasureRangeReduced.at(m) == 1;
    // A reduced range takes the place of the full one, and a reversed measure swaps its ends, so
    // the start label always belongs to the left or top end as drawn. The middle value is the same
    // either way.
    float start = reduced ? gCube.MeasureReducedMinimums.at(m) : gCube.MeasureMinimums.at(m);
    float end = reduced ? gCube.MeasureReducedMaximums.at(m) : gCube.MeasureMaximums.at(m);
    if (gCube.MeasureReversed.at(m) == 1) std::swap(start, end);
    const float mid = (start + end) / 2;
    m001FormatNumber(start, gSunflowerScaleStartLabels(i));
    m001FormatNumber(end, gSunflowerScaleEndLabels(i));
    m001FormatNumber(mid, gSunflowerScaleMidLabels(i));
    gSunflowerScaleStartWidths(i) = m009GetTextWidth(t, gSunflowerScaleStartLabels(i));
    gSunflowerScaleEndWidths(i) = m009GetTextWidth(t, gSunflowerScaleEndLabels(i));
    gSunflowerScaleMidWidths(i) = m009GetTextWidth(t, gSunflowerScaleMidLabels(i));
    const float widest =
        std::max({gSunflowerScaleStartWidths(i), gSunflowerScaleEndWidths(i), gSunflowerScaleMidWidths(i)});
    // Odd rows have their scale on the right and even rows on the left, as in m020DrawScales. With
    // three measures, 1 and 3 share the right width and 2 sets the left; a single measure leaves
    // the left at 0.
    float& side = i % 2 == 0 ? gSunflowerLeftScaleWidth : gSunflowerRightScaleWidth;
    side = std::max(side, widest);
  }
}

// Works in two directions: the available room gives a first count of bins, then the counts give
// the final sizes back. The matrix width and height are therefore input and output, and the caller
// must set them anew before each call.
void m020ComputeCellSizes() {
  gCurrentProcName = "m020ComputeCellSizes";
  const int16_t n = matrixN();
  gSunflowerCellGap = 120;
  gSunflowerCellMargin = 45;
  const float gaps = float(n - 1) * gSunflowerCellGap;
  // For three measures the gaps take 2 * 120 = 240 twips. A room of 9240 then gives cells of 3000,
  // and a plot width of 2910 inside the two margins.
  gSunflowerCellWidth = (gSunflowerMatrixWidth - gaps) / float(n);
  gSunflowerCellHeight = (gSunflowerMatrixHeight - gaps) / float(n);
  gSunflowerCellPlotWidth = gSunflowerCellWidth - 2 * gSunflowerCellMargin;
  gSunflowerCellPlotHeight = gSunflowerCellHeight - 2 * gSunflowerCellMargin;
  // The hexagon size must be set before the next two lines count bins with it. At least two rows
  // and columns are kept, so the division by count less one in m020DrawCell has a real span.
  setHexagonSize(gSunflowerBinSize * gTwipsPerPixel);
  int32_t rows = std::max<int32_t>(binsAcross(gSunflowerCellPlotHeight, gHexagonHeight), 2);
  int32_t columns = std::max<int32_t>(binsAcross(gSunflowerCellPlotWidth, gHexagonWidth), 2);
  const float th = gSunflowerScaleTextHeight;
  // Each pass derives the sizes from the present counts, then asks whether the window would fall
  // below its minimum; if the grid was grown, the sizes are worked out again. Ten columns of 300
  // twips give a plot width of 9 * 300 = 2700, a cell of 2790 and, for three measures, a matrix of
  // 8370 + 240 = 8610.
  for (;;) {
    gSunflowerCellPlotWidth = float(columns - 1) * gHexagonWidth;
    gSunflowerCellPlotHeight = float(rows - 1) * gHexagonHeight;
    gSunflowerCellWidth = gSunflowerCellPlotWidth + 2 * gSunflowerCellMargin;
    gSunflowerCellHeight = gSunflowerCellPlotHeight + 2 * gSunflowerCellMargin;
    gSunflowerMatrixWidth = float(n) * gSunflowerCellWidth + gaps;
    gSunflowerMatrixHeight = float(n) * gSunflowerCellHeight + gaps;
    const float pictureWidth = gSunflowerMatrixWidth + gSunflowerLeftScaleWidth + gSunflowerRightScaleWidth + 180;
    const float pictureHeight = 2 * (90 + th) + gSunflowerMatrixHeight + 300;
    if (!growBinGridToMinimum(pictureWidth + 120 + gForm082WidthAllowance,
                              pictureHeight + 120 + gForm082HeightAllowance,
                              kForm082MinWidth, kForm082MinHeight, rows, columns))
      break;
  }
  // The cells share this one grid, so it is stored once the counts are final, and the bin centres
  // are built from it afterwards.
  setBinGrid(rows, columns);
  m016BuildBinCentres();
}

// Fixes the vertical and horizontal places that the scales, cells and legend read later, so it
// must run before them. On the screen it also changes the picture size and lets the window lay
// itself out.
void m020DrawForm082PlotFrame(DrawingTarget& t) {
  gCurrentProcName = "m020DrawForm082PlotFrame";
  const bool metafile = t.IsMetafile();
  setPlotFont(t, 8, true);
  if (metafile) {
    m009SetFillColor(t, 0xFFFFFF);
    m009DrawSolidBox(t, 0, 0, gPlotWidth, gPlotHeight, 0xC0C0C0);
  }
  const bool inside = matrixHeaderInside();
  // Set before the matrix height is worked out below, since matrixHeaderRoom adds these two
  // values.
  gPlotHeaderHeight = inside ? 450.0f : 0.0f;
  gPlotHeaderGap = inside ? 120.0f : 0.0f;
  gPlotMargin = 90;
  gLegendHeight = 210;
  setPlotFont(t, kSunflowerMatrixScaleFontSize, false);
  gSunflowerScaleTextHeight = m009GetTextHeight(t, "A");
  const float th = gSunflowerScaleTextHeight;
  m020ComputeScaleWidths(t);
  // A metafile keeps the screen's cells and bins, so it shows what the window shows.
  if (!metafile) {
    gSunflowerMatrixWidth = gPlotWidth - 90 - gSunflowerLeftScaleWidth - gSunflowerRightScaleWidth - 90;
    // The 300 twips are what remains under the legend's top: two strips of 90 plus a text line,
    // one above and one below the matrix, are taken off separately.
    gSunflowerMatrixHeight = gPlotHeight - 2 * (90 + th) - 300 - matrixHeaderRoom();
    m020ComputeCellSizes();
  }
  // The matrix was snapped to whole hexagons, so the picture is sized again around it with the
  // same sums that were subtracted above. Changing a margin in one place alone would shift the
  // matrix within its picture.
  gPlotWidth = gSunflowerMatrixWidth + gSunflowerLeftScaleWidth + gSunflowerRightScaleWidth + 180;
  gPlotHeight = 2 * (90 + th) + gSunflowerMatrixHeight + 300 + matrixHeaderRoom();
  if (!metafile) {
    // The extra 120 twips match those m020ComputeCellSizes adds when it tests the window's minimum
    // size.
    gSunflowerPanelWidth = gPlotWidth + 120;
    gSunflowerPanelHeight = gPlotHeight + 120;
    if (gForm082LayoutProcedure) gForm082LayoutProcedure();
  }
  gSunflowerMatrixTop = 90 + th + matrixHeaderRoom();
  gSunflowerMatrixBottom = gSunflowerMatrixTop + gSunflowerMatrixHeight;
  gSunflowerMatrixLeft = 90 + gSunflowerLeftScaleWidth;
  gSunflowerMatrixRight = gSunflowerMatrixLeft + gSunflowerMatrixWidth;
  setPlotFont(t, 9, true);
  // A header outside the picture belongs to the window, so a metafile drawing does not ask for it.
  if (inside) m030DrawPlotHeader(t, 1, separationDimensionInUse());
  else if (!metafile && gForm082OutsideHeaderProcedure) gForm082OutsideHeaderProcedure(separationDimensionInUse());
  setPlotFont(t, 8, true);
  m009SetFillStyle(t, 0);
  m009SetFillColor(t, 0xE0E0E0);
  // The grey ground reaches over the scale strips: by the label widths at the sides and one text
  // line above and below.
  m009DrawSolidBox(t, gSunflowerMatrixLeft - gSunflowerLeftScaleWidth, gSunflowerMatrixTop - th,
                   gSunflowerMatrixRight + gSunflowerRightScaleWidth, gSunflowerMatrixBottom + th, 0xE0E0E0);
  gSunflowerLegendTop = th + 90 + gSunflowerMatrixBottom;
  // The legend chooses its short form against this width.
  gPlotFrameLeft = gPlotMargin;
  gPlotFrameRight = gPlotWidth - gPlotMargin;
  gPlotFrameWidth = gPlotFrameRight - gPlotFrameLeft;
}

// Uses the font size with which m020ComputeScaleWidths measured the labels; another size here
// would make the stored widths wrong.
void m020DrawScales(DrawingTarget& t) {
  gCurrentProcName = "m020DrawScales";
  setPlotFont(t, kSunflowerMatrixScaleFontSize, false);
  const float h = m009GetTextHeight(t, "A");
  const int16_t n = matrixN();
  const float rowPitch = gSunflowerCellHeight + gSunflowerCellGap;
  const float columnPitch = gSunflowerCellWidth + gSunflowerCellGap;
  auto labelsOf = [](int16_t k) {
    return MatrixScaleLabels{gSunflowerScaleStartLabels(k), gSunflowerScaleMidLabels(k), gSunflowerScaleEndLabels(k),
                             gSunflowerScaleStartWidths(k), gSunflowerScaleMidWidths(k), gSunflowerScaleEndWidths(k)};
  };
  // Even rows come first, with labels left of the matrix, then odd rows on the right. Neighbouring
  // rows thus use opposite sides and their end labels do not meet.
  for (int16_t parity : {0, 1}) {
    for (int16_t r = 1; r <= n; ++r) {
      if (r % 2 != parity) continue;
      const float y0 = gSunflowerMatrixTop + float(r - 1) * rowPitch - 0.2f * h;
      drawMatrixRowScale(t, labelsOf(r), y0, gSunflowerCellHeight, h, [&](float width) {
        // The left labels end at the matrix edge, so their own width is subtracted; the right ones
        // start one pixel beyond the edge.
        return r % 2 == 0 ? gSunflowerMatrixLeft - width : gSunflowerMatrixRight + gTwipsPerPixel;
      });
    }
  }
  for (int16_t parity : {0, 1}) {
    for (int16_t c = 1; c <= n; ++c) {
      if (c % 2 != parity) continue;
      const float x0 = gSunflowerMatrixLeft + float(c - 1) * columnPitch;
      // Columns alternate like the rows: even ones are labelled one text line above the matrix,
      // odd ones 30 twips below it.
      const float y = c % 2 == 0 ? gSunflowerMatrixTop - h : gSunflowerMatrixBottom + 30;
      drawMatrixColumnScale(t, labelsOf(c), x0, gSunflowerCellWidth, y);
    }
  }
}

// Paints the boxes of all cells first and records their plot areas, then fills in names and plots.
// The later steps take their places from the recorded arrays.
void m020DrawCellMatrix(DrawingTarget& t, const SunflowerBlock& settings) {
  gCurrentProcName = "m020DrawCellMatrix";
  const int32_t back = matrixColour(settings.SunflowerBackColour);
  const int32_t margin = matrixColour(settings.SunflowerMarginColour);
  const int32_t fore = matrixColour(settings.SunflowerForeColour);
  const int32_t edge = matrixColour(settings.SunflowerEdgeColour);
  const int16_t n = matrixN();
  // A metafile writes into the arrays as the screen drawing dimensioned them, and
  // m020LockedInitForm082 puts the screen's values back afterwards.
  if (!t.IsMetafile()) {
    for (auto* a : {&gSunflowerCellPlotLefts, &gSunflowerCellPlotTops, &gSunflowerCellPlotRights,
                    &gSunflowerCellPlotBottoms})
      a->ReDim(1, n, 1, n);
  }
  m009SetFillStyle(t, 0);
  m009SetFillColor(t, 0xFFFFFF);
  const float m = gSunflowerCellMargin;
  for (int16_t r = 1; r <= n; ++r) {
    const float y = gSunflowerMatrixTop + float(r - 1) * (gSunflowerCellHeight + gSunflowerCellGap);
    for (int16_t c = 1; c <= n; ++c) {
      const float x = gSunflowerMatrixLeft + float(c - 1) * (gSunflowerCellWidth + gSunflowerCellGap);
      m009SetFillColor(t, margin);
      m009DrawSolidBox(t, x, y, x + gSunflowerCellWidth, y + gSunflowerCellHeight, edge);
      m009SetFillColor(t, back);
      m009DrawSolidBox(t, x + m, y + m, x + m + gSunflowerCellPlotWidth, y + m + gSunflowerCellPlotHeight, fore);
      m009SetFillColor(t, margin);
      gSunflowerCellPlotLefts(r, c) = x + m;
      gSunflowerCellPlotTops(r, c) = y + m;
      gSunflowerCellPlotRights(r, c) = x + m + gSunflowerCellPlotWidth;
      gSunflowerCellPlotBottoms(r, c) = y + m + gSunflowerCellPlotHeight;
    }
  }
  m020DrawDiagonalCells(t, fore);
  m020DrawMatrixPlot(t, settings);
}

namespace {
// Writes `text` from (x, y) on in lines within `width`, broken between words; y moves down a
// line height per line and ends on the last line.
void drawWrappedMatrixText(DrawingTarget& t, const std::string& text, float x, float& y, float width, float h) {
  const std::vector<std::string> lines = m009WrapText(t, text, width);
  for (size_t k = 0; k < lines.size(); ++k) {
    // The first line stays at the given y, so after the call y is the top of the last line written
    // and a caller adds one height to go on below it.
    if (k > 0) y += h;
    m009DrawText(t, x, y, lines[k], 0);
  }
}
}  // namespace

void m020DrawDiagonalCells(DrawingTarget& t, int32_t colour) {
  gCurrentProcName = "m020DrawDiagonalCells";
  setPlotFont(t, 8, true);
  m009SetForeColor(t, colour);
  const float h = m009GetTextHeight(t, "A");
  for (int16_t i = 1; i <= matrixN(); ++i) {
    const int16_t m = matrixMeasure(i);
    const float x = gSunflowerCellPlotLefts(i, i) + gTwipsPerPixel;
    float y = gSunflowerCellPlotTops(i, i);
    drawWrappedMatrixText(t, gCube.MeasureNames.at(m), x, y, gSunflowerCellPlotWidth, h);
    const std::string& unit = gCube.MeasureUnits.at(m);
    if (!unit.empty()) {
      // The unit starts on the line under the last line of the name, however many lines the name
      // was broken into.
      y += h;
      drawWrappedMatrixText(t, unit, x, y, gSunflowerCellPlotWidth, h);
    }
  }
  m009SetForeColor(t, 0);
}

// Draws the off-diagonal cells one after another through the shared plot arrays, which hold one
// pair at a time. Data, reversal flags and brush flags must therefore be rebuilt for a cell before
// m020DrawCell runs.
void m020DrawMatrixPlot(DrawingTarget& t, const SunflowerBlock& settings) {
  gCurrentProcName = "m020DrawMatrixPlot";
  const int16_t n = matrixN();
  const bool brushed = brushSubset() != 0 && settings.SunflowerShowBrushed != 0;
  for (int16_t r = 1; r <= n; ++r) {
    for (int16_t c = 1; c <= n; ++c) {
      if (c == r) continue;
      // The column gives x and the row gives y: cell (1, 2) plots the second matrix measure across
      // against the first one upwards.
      const PlotMeasures measures{matrixMeasure(c), matrixMeasure(r)};
      // The plot arrays are built against the cell's data area.
      gDataAreaWidth = gSunflowerCellPlotWidth;
      gDataAreaHeight = gSunflowerCellPlotHeight;
      m013BuildDataArrays(0, plotDataInputsOfView(measures));
      // Cancel is tested after each long step and after events are let through. The return leaves
      // the cells drawn so far, and drawSunflowerMatrix then reports failure.
      if (gCancelRequested == 1) return;
      gPlotXReversed = gCube.MeasureReversed.at(measures.x);
      gPlotYReversed = gCube.MeasureReversed.at(measures.y);
      if (brushed) m012BuildBrushFlagArray(0, brushFlagInputsWithoutSolo(measures.x, measures.y));
      m020DrawCell(t, r, c, measures, settings);
      if (gCancelRequested == 1) return;
      m001ProcessingDoEvents();
      if (gCancelRequested == 1) return;
    }
  }
}

void m020DrawCell(DrawingTarget& t, int16_t row, int16_t column, PlotMeasures measures,
                  const SunflowerBlock& settings) {
  gCurrentProcName = "m020DrawCell";
  if (gSunflowerMatrixToMetafile != 1) {
    // Stretches the hexagons so that the gaps between bin centres fill the plot area exactly: 2700
    // twips with 10 columns give 2700 / 9 = 300. The lower limit of 1 avoids a division by zero.
    gHexagonWidth = gSunflowerCellPlotWidth / float(std::max<int16_t>(gBinColumns - 1, 1));
    gHexagonHeight = gSunflowerCellPlotHeight / float(std::max<int16_t>(gBinRows - 1, 1));
  }
  // Kept so that the size can be put back after the plot is drawn. In a metafile it is not fitted
  // again, and a changed size would carry over into the next cell.
  const float fittedW = gHexagonWidth, fittedH = gHexagonHeight;
  m016BuildBinCentres();
  gDataAreaLeft = gSunflowerCellPlotLefts(row, column);
  gDataAreaTop = gSunflowerCellPlotTops(row, column);
  gDataAreaRight = gSunflowerCellPlotRights(row, column);
  gDataAreaBottom = gSunflowerCellPlotBottoms(row, column);
  gDataAreaWidth = gSunflowerCellPlotWidth;
  gDataAreaHeight = gSunflowerCellPlotHeight;
  // Cleared for each cell so that the value belongs to this cell alone; the matrix maximum
  // collects the highest afterwards for the common legend.
  gSunflowerMaxDegree = 0;
  m016FillHexagonBins(settings);
  if (gCancelRequested == 1) return;
  m016DrawSunFlowerPlot(t, 0, settings, gSunflowerCellMargin);
  gHexagonWidth = fittedW;
  gHexagonHeight = fittedH;
  gSunflowerMatrixMaxDegree = std::max(gSunflowerMatrixMaxDegree, gSunflowerMaxDegree);
  m001ProcessingDoEvents();
  // Comes after the sunflowers, so the brushed points lie on top of them.
  if (brushSubset() != 0 && settings.SunflowerShowBrushed != 0) m018DrawBrush(t, scatterInputsFor(measures.x, measures.y), 0);
}

namespace {
bool drawSunflowerMatrix(DrawingTarget& t, bool metafile) {
  gSunflowerMatrixToMetafile = metafile ? 1 : 0;
  startPlotDrawing(" Draw Sunflower Plot Matrix");
  // A copy: a window could change the stored settings while the drawing lets events through.
  const SunflowerBlock settings = sunflowerSettings();
  // Must be set before the frame is drawn, because the cell sizes are worked out there from this
  // bin size.
  gSunflowerBinSize = sunflowerBinSizePixels(settings);
  if (!metafile) {
    // Cleared at the start and set again after the legend, so a cancelled or empty drawing leaves
    // 0 and the export is refused.
    gSunflowerMatrixDrawnCount = 0;
    gRedBoxRow = gRedBoxColumn = gBlueBoxRow = gBlueBoxColumn = 0;
    gSinglePointCount = 0;
    int16_t subset = activeSubset();
    // Fills the record list for the active subset; the count tested below comes after it. A
    // metafile skips this and draws the records already listed.
    m013BuildRecordNoArrayDirect(subset);
    t.Cls();
    if (gActiveRecordCount == 0) {
      // The old matrix must not stay as if it showed this subset.
      drawNoRecordsNotice(t, 90, 90);
      return false;
    }
  }
  m018GetSeparationData(separationDimensionInUse());
  m020DrawForm082PlotFrame(t);
  m001ProcessingDoEvents();
  m020DrawScales(t);
  gSunflowerMatrixMaxDegree = 0;
  if (gSunflowerEscNoticesProcedure) gSunflowerEscNoticesProcedure();
  m020DrawCellMatrix(t, settings);
  if (gCancelRequested == 1) return false;
  // The legend reads the maximum of a single plot, which at this point is the last cell's. If the
  // cells reached 4, 9 and 7, this sets 9 so the legend covers them all.
  gSunflowerMaxDegree = gSunflowerMatrixMaxDegree;
  m016BuildSunFlowerLegend(t, settings);
  m016DrawSunFlowerLegend(t, gSunflowerLegendTop, settings);
  if (!metafile) {
    gSunflowerMatrixDrawnCount = matrixN();
    gSunflowerMatrixDrawnRecordCount = gActiveRecordCount;
    m020FindRedBoxCell();
    m020FindBlueBoxCell();
  }
  return true;
}
}  // namespace

bool m020LockedInitForm082(DrawingTarget& t) {
  gCurrentProcName = "m020LockedInitForm082";
  if (!t.IsMetafile()) return drawSunflowerMatrix(t, false);
  // The screen's matrix answers later clicks: the metafile gives its geometry back.
  SunflowerClickRestore restore(takeSunflowerClickState());
  // Resets the flag on every way out, so that the next screen drawing fits its hexagons again.
  struct MetafileFlag {
    ~MetafileFlag() { gSunflowerMatrixToMetafile = 0; }
  } flag;
  // The drawn count was copied, not cleared, when the state was set aside, so this still asks
  // about the window's matrix. The early return also restores that state.
  if (gActiveRecordCount == 0 || gSunflowerMatrixDrawnCount == 0) return false;
  return drawSunflowerMatrix(t, true);
}

namespace {
// The last cell (rows outer) whose pair is (base, other) in the orientation of BaseVertical.
void findSunflowerPairCell(int16_t other, int16_t& row, int16_t& column) {
  // Row and column 0 remain when no cell matches, for instance when one of the two measures is not
  // in the matrix.
  row = 0;
  column = 0;
  const int16_t n = matrixN();
  for (int16_t i = 1; i <= n; ++i)
    for (int16_t j = 1; j <= n; ++j) {
      const int16_t a = matrixMeasure(i), b = matrixMeasure(j);
      // i is the row and j the column. With BaseVertical 0, base 2 and other 5, the match is the
      // row of measure 5 and the column of measure 2.
      if ((measureChoices().BaseVertical == 0 && b == measureChoices().BaseMeasure && a == other) ||
          (measureChoices().BaseVertical == 1 && a == measureChoices().BaseMeasure && b == other)) {
        row = i;
        column = j;
      }
    }
}
}  // namespace

void m020FindRedBoxCell() { findSunflowerPairCell(measureChoices().FixedMeasure, gRedBoxRow, gRedBoxColumn); }
void m020FindBlueBoxCell() { findSunflowerPairCell(measureChoices().RunningMeasure, gBlueBoxRow, gBlueBoxColumn); }

// Edges count as inside. The test is written as a negated "inside", so a coordinate that is not a
// number is refused as well. Row and column stay unchanged on false.
bool m020MatrixCellAt(float x, float y, int16_t& row, int16_t& column) {
  if (!(y >= gSunflowerMatrixTop && y <= gSunflowerMatrixBottom && x >= gSunflowerMatrixLeft &&
        x <= gSunflowerMatrixRight))
    return false;
  const int16_t n = matrixN();
  const auto cellOf = [n](float offset, float pitch) {
    // With cells of 3000 and gaps of 120 the pitch is 3120: an offset of 3050 lies in the first
    // gap and gives 1, an offset of 3120 gives 2. A pitch of 0 gives 1 without dividing.
    const int32_t k = pitch > 0 ? int32_t(std::floor(offset / pitch)) + 1 : 1;
    return int16_t(std::clamp<int32_t>(k, 1, n));
  };
  row = cellOf(y - gSunflowerMatrixTop, gSunflowerCellHeight + gSunflowerCellGap);
  column = cellOf(x - gSunflowerMatrixLeft, gSunflowerCellWidth + gSunflowerCellGap);
  return true;
}

// Changes a copy of the choices and hands it over whole, so base and fixed measure change
// together. The red cell is set directly from the press, not searched for, so it is the pressed
// cell even if the pair occurs twice.
void m020ChooseRedCell(int16_t row, int16_t column) {
  const int16_t r = matrixMeasure(row), c = matrixMeasure(column);
  MeasureChoiceBlock choices = measureChoices();
  if (choices.BaseVertical == 1) {
    choices.BaseMeasure = r;
    choices.FixedMeasure = c;
  } else {
    choices.FixedMeasure = r;
    choices.BaseMeasure = c;
  }
  changeMeasureChoices(choices);
  gRedBoxRow = row;
  gRedBoxColumn = column;
}

// The running measure has to share the base with the red cell, so a press outside the red row and
// column changes nothing. Without a red cell there is nothing to relate the press to.
bool m020ChooseRunningCell(int16_t row, int16_t column) {
  if (gRedBoxRow == 0 || gRedBoxColumn == 0) return false;
  const int16_t r = matrixMeasure(row), c = matrixMeasure(column);
  const bool red = row == gRedBoxRow && column == gRedBoxColumn;
  const bool sameRow = row == gRedBoxRow, sameColumn = column == gRedBoxColumn;
  MeasureChoiceBlock choices = measureChoices();
  if (choices.BaseVertical == 1) {
    if (red || sameRow) {
      choices.RunningMeasure = c;
    } else if (sameColumn) {
      choices.RunningMeasure = r;
      // Turning the base keeps the red cell where it is. With base 2 in the row and fixed 5 in the
      // column, a press in that column on the row of 7 gives running 7, base 5 and fixed 2; with
      // BaseVertical 0 the red pair is still row 2, column 5.
      std::swap(choices.BaseMeasure, choices.FixedMeasure);
      choices.BaseVertical = 0;
    } else {
      return false;
    }
  } else if (choices.BaseVertical == 0) {
    if (red || sameColumn) {
      choices.RunningMeasure = r;
    } else if (sameRow) {
      choices.RunningMeasure = c;
      // The mirrored turn: the base moves from the column to the row the two cells share, and
      // BaseVertical changes with it so that the red cell keeps its pair.
      std::swap(choices.BaseMeasure, choices.FixedMeasure);
      choices.BaseVertical = 1;
    } else {
      return false;
    }
  } else {
    return false;
  }
  changeMeasureChoices(choices);
  return true;
}

std::string m020Form082ExportRefusal() {
  // Tested first, because a drawing without records also leaves the drawn count at 0 and would
  // otherwise be reported as out of date.
  if (gActiveRecordCount == 0) return " This subset has NO records";
  // Compares record counts, so a subset that has grown or shrunk since the last finished drawing
  // asks for a refresh.
  if (gSunflowerMatrixDrawnCount == 0 || gSunflowerMatrixDrawnRecordCount != gActiveRecordCount)
    return " The plot is out of date: press Refresh first";
  return {};
}

