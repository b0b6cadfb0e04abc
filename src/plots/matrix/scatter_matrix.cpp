/*
 * Maps clicks and plot points to matrix cells, and turns a clicked cell into the cube's base,
 * fixed and running measures. matrixCellAt yields the row and column, and a click handler then
 * passes the new choice to changeMeasureChoices; storing it is a separate call. The geometry
 * globals must already describe the picture when a click or a point is placed. A Running Plot
 * click also needs the red cell, set by a Fixed Plot click or by m011FindRedBoxCell.
 */
#include "plots/matrix/scatter_matrix.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "brushing/separation_defaults.h"
#include "subsets/plot_view_inputs.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/drawing_interface.h"
#include "plots/matrix/matrix_diagram.h"
#include "plots/matrix/scatter_matrix_settings.h"
#include "shell/error_state.h"
#include "subsets/plot_data_arrays.h"

int16_t gMatrixClickRole = 0;
int16_t gMatrixCorrelationMode = 0;
int16_t gMatrixRedRow = 0, gMatrixRedColumn = 0, gMatrixBlueRow = 0, gMatrixBlueColumn = 0;

float gMatrixScaleFontSize = 8, gMatrixScaleTextHeight = 0;
float gMatrixLeftScaleWidth = 0, gMatrixRightScaleWidth = 0;
float gMatrixWidth = 0, gMatrixHeight = 0;
float gMatrixLeft = 0, gMatrixRight = 0, gMatrixTop = 0, gMatrixBottom = 0;
float gMatrixCellGap = 120, gMatrixCellWidth = 0, gMatrixCellHeight = 0;
float gMatrixCellInset = 0;
float gMatrixDataWidth = 0, gMatrixDataHeight = 0;
VbArray2<float> gMatrixCellLefts, gMatrixCellTops, gMatrixCellRights, gMatrixCellBottoms;
float gCellSymbolRadius = 0;

float matrixCellGapFor(int16_t n) { return n >= 10 ? 60.0f : n >= 7 ? 90.0f : 120.0f; }

float matrixCellInsetPixelsFor(int16_t n) { return n >= 10 ? 2.0f : n >= 7 ? 3.0f : 4.0f; }

// The line takes over at 6 measures with about 7.57 points and falls to about 5 points at 12, so
// the scales shrink along with the cells.
float matrixScaleFontSizeFor(int16_t n) {
  if (n < 6) return 8.0f;
  return 10.1428f - 0.4286f * static_cast<float>(n);
}

// Radii are whole multiples of `pixel`, stepped by cell size. With 15 twips a pixel, a cell side
// of 1000 gives 30 for options 1 and 2, while a side of 1600 gives 45 for option 2. Options
// outside 0..2 give 0.
float matrixSymbolRadiusFor(int16_t sizeOption, float cellSide, float pixel) {
  switch (sizeOption) {
    case 0: return pixel;
    case 1: return cellSide < 800 ? pixel : 2 * pixel;
    case 2: return cellSide < 800 ? pixel : cellSide < 1600 ? 2 * pixel : 3 * pixel;
    default: return 0;
  }
}

// The 9 point cap is reached at a data width of 1500, since (7500 + 2400) / 1100 = 9. A width of
// 1000 gives about 6.7 points and so an indent of 45.
DiagonalNameFont matrixDiagonalNameFont(float dataWidth) {
  const float f = std::min(9.0f, (5.0f * dataWidth + 2400.0f) / 1100.0f);
  const float indent = f > 7.6f ? 60.0f : f > 6.3f ? 45.0f : f > 5.0f ? 30.0f : 15.0f;
  return {f, indent};
}

void m011CheckMatrixMeasures() {
  holdScatterMatrixMeasures(checkedScatterMatrix(scatterMatrixSettings(), measureCount()));
}

// A pitch is one cell plus the gap after it, which is why a gap counts to the cell before it: with
// height 800 and gap 120, y 850 below the top gives floor(850 / 920) + 1 = row 1. The outputs are
// left unset when the result is false.
bool matrixCellAt(float x, float y, int16_t& row, int16_t& column) {
  const int16_t n = scatterMatrixSettings().MatrixMeasureCount;
  if (n < 1 || !(y >= gMatrixTop && y <= gMatrixBottom)) return false;
  if (x < gMatrixLeft || x > gMatrixRight) return false;
  const float rowPitch = gMatrixCellHeight + gMatrixCellGap;
  const float columnPitch = gMatrixCellWidth + gMatrixCellGap;
  if (!(rowPitch > 0) || !(columnPitch > 0)) return false;
  const double r = std::floor((y - gMatrixTop) / rowPitch) + 1;
  const double c = std::floor((x - gMatrixLeft) / columnPitch) + 1;
  // Clamping happens in double, before the narrowing, so a quotient beyond n ends in the last cell
  // and cannot overflow int16_t.
  row = static_cast<int16_t>(std::clamp(r, 1.0, static_cast<double>(n)));
  column = static_cast<int16_t>(std::clamp(c, 1.0, static_cast<double>(n)));
  return true;
}

namespace {
// The last cell (rows outer) whose pair is (base, other) in the orientation of the base.
void findMatrixPairCell(int16_t other, int16_t& row, int16_t& column) {
  row = 0;
  column = 0;
  const ScatterMatrixBlock& matrix = scatterMatrixSettings();
  const int16_t n = std::min(matrix.MatrixMeasureCount, kMaxScatterMatrixMeasures);
  for (int16_t j = 1; j <= n; ++j) {
    for (int16_t i = 1; i <= n; ++i) {
      const int16_t columnMeasure = matrix.MatrixMeasures(i);
      const int16_t rowMeasure = matrix.MatrixMeasures(j);
      // A horizontal base is the measure of the cell's column, a vertical one that of its row. The
      // search does not stop at a match, so a measure listed twice marks its later cell: list 1,
      // 2, 1 with horizontal base 1 and other 2 ends at row 2, column 3.
      const bool match = measureChoices().BaseVertical == 0 ? (measureChoices().BaseMeasure == columnMeasure && other == rowMeasure)
                                            : (measureChoices().BaseMeasure == rowMeasure && other == columnMeasure);
      if (match) {
        row = j;
        column = i;
      }
    }
  }
}
}  // namespace

// The result depends on the base, its axis and the matrix list as well as on the fixed measure, so
// the search has to be repeated when one of them changes.
void m011FindRedBoxCell() { findMatrixPairCell(measureChoices().FixedMeasure, gMatrixRedRow, gMatrixRedColumn); }

void m011FindBlueBoxCell() { findMatrixPairCell(measureChoices().RunningMeasure, gMatrixBlueRow, gMatrixBlueColumn); }

// `row` and `column` are positions in the matrix list, not measure numbers, and must lie within
// its count. The red cell is taken from the click instead of being searched for, so with a
// repeated measure the clicked cell itself is marked. The blue cell is not moved here.
void matrixFixedPlotClick(int16_t row, int16_t column) {
  const int16_t rowMeasure = scatterMatrixSettings().MatrixMeasures(row);
  const int16_t columnMeasure = scatterMatrixSettings().MatrixMeasures(column);
  MeasureChoiceBlock choices = measureChoices();
  if (choices.BaseVertical == 0) {
    choices.FixedMeasure = rowMeasure;
    choices.BaseMeasure = columnMeasure;
  } else {
    choices.BaseMeasure = rowMeasure;
    choices.FixedMeasure = columnMeasure;
  }
  changeMeasureChoices(choices);
  gMatrixRedRow = row;
  gMatrixRedColumn = column;
}

bool matrixRunningPlotClick(int16_t row, int16_t column) {
  const int16_t R = gMatrixRedRow;
  const int16_t C = gMatrixRedColumn;
  if (R == 0 || C == 0) return false;
  const int16_t rowMeasure = scatterMatrixSettings().MatrixMeasures(row);
  const int16_t columnMeasure = scatterMatrixSettings().MatrixMeasures(column);
  // Along the base (the red cell's column for a horizontal base, its row for a vertical one) the
  // click names the running measure; across it, the click turns the plot over: the fixed measure
  // becomes the base, so the clicked cell again shares the base with the red cell.
  MeasureChoiceBlock choices = measureChoices();
  // Take the list 1, 2, 3 with horizontal base 1 and fixed 2, so the red cell is row 2, column 1.
  // A click on row 3, column 1 is along and makes 3 the running measure. A click on row 2, column
  // 3 is across: running becomes 3, base 2, fixed 1, and the base turns vertical. The red cell
  // still shows the same pair, so its position stays valid.
  const bool along = choices.BaseVertical == 0 ? column == C : row == R;
  const bool across = choices.BaseVertical == 0 ? row == R : column == C;
  // The red cell itself satisfies both tests; taking `along` first makes the running measure equal
  // the fixed one without turning the base.
  if (along) {
    choices.RunningMeasure = choices.BaseVertical == 0 ? rowMeasure : columnMeasure;
  } else if (across) {
    choices.RunningMeasure = choices.BaseVertical == 0 ? columnMeasure : rowMeasure;
    std::swap(choices.BaseMeasure, choices.FixedMeasure);
    choices.BaseVertical = choices.BaseVertical == 0 ? int16_t(1) : int16_t(0);
  } else {
    return false;
  }
  changeMeasureChoices(choices);
  return true;
}

void saveFixedPlotChoice() { storeMeasureChoices(); }

void saveRunningPlotChoice() { storeMeasureChoices(); }

// One pass keeps running means and sums of squared deviations, so the points need no earlier pass
// for the means.
void m011ComputeCorCoef(float& r) {
  r = 0;
  const bool solo = separationShowOfView().ShowSoloOption != 1;
  // The Others entry comes after the values; its points carry slot 0.
  const SeparationRecord& separation = separationInUse();
  const int16_t wanted = separation.SelectedSlot == separation.ValueCount + 1 ? int16_t(0) : separation.SelectedSlot;
  double k = 0, mx = 0, my = 0, sxx = 0, syy = 0, sxy = 0;
  for (int32_t p = 1; p <= gPlotPointCount; ++p) {
    if (solo) {
      // Slots are indexed by record number, not by point number; a point whose record has no slot
      // entry is left out under Solo.
      const int32_t rec = gPlotRecordNumbers(p);
      if (!gRecordSeparationSlots.inRange(rec) || gRecordSeparationSlots(rec) != wanted) continue;
    }
    const double x = gPlotXValues(p);
    const double y = gPlotYValues(p);
    if (k == 0) {
      mx = x;
      my = y;
    }
    k += 1;
    // The deviations are from the means before this point, and the weight corrects for that, so
    // the means must be updated last. For values 1 and 3 the second step adds 0.5 * 2 * 2 = 2, the
    // same as the squared deviations from the mean 2.
    const double w = (k - 1) / k;
    const double dx = x - mx;
    const double dy = y - my;
    sxx += w * dx * dx;
    syy += w * dy * dy;
    sxy += w * dx * dy;
    mx += dx / k;
    my += dy / k;
  }
  if (k == 0) return;
  const double d = std::sqrt(sxx / k) * std::sqrt(syy / k);
  if (d == 0) return;
  // Rounding can push the quotient slightly past 1 in size, hence the clamp.
  r = static_cast<float>(std::clamp(sxy / k / d, -1.0, 1.0));
}

// The unnamed right and top arguments play no part: the extent comes from gMatrixDataWidth and
// gMatrixDataHeight. Y is subtracted from the bottom because picture coordinates grow downwards.
// With left 100, width 1000 and an axis from 0 to 10, the value 2.5 lands at 350, or at 850 when
// reversed.
void m008ComputeCellPointPosition(int32_t i, float left, float bottom, float, float, float& x,
                                  float& y) {
  const float vx = gPlotXValues(i);
  const float vy = gPlotYValues(i);
  // A constant measure's values stand in the middle of the cell, as in every scatter plot.
  if (gPlotXSpan == 0) x = left + gMatrixDataWidth / 2;
  else if (gPlotXReversed == 1) x = left + (gPlotXMax - vx) / gPlotXSpan * gMatrixDataWidth;
  else x = left + (vx - gPlotXMin) / gPlotXSpan * gMatrixDataWidth;
  if (gPlotYSpan == 0) y = bottom - gMatrixDataHeight / 2;
  else if (gPlotYReversed == 1) y = bottom - (gPlotYMax - vy) / gPlotYSpan * gMatrixDataHeight;
  else y = bottom - (vy - gPlotYMin) / gPlotYSpan * gMatrixDataHeight;
}

// The base band's length follows the number of measures in the cube, not the number in the matrix
// list.
void m011DrawMatrixDiagram(DrawingTarget& target, int16_t orientation) {
  gCurrentProcName = "m011DrawMatrixDiagram";
  const ScatterMatrixBlock& matrix = scatterMatrixSettings();
  const int16_t n = std::min(matrix.MatrixMeasureCount, kMaxScatterMatrixMeasures);
  std::vector<int16_t> measures;
  for (int16_t i = 1; i <= n; ++i) measures.push_back(matrix.MatrixMeasures(i));
  drawMatrixMeasuresDiagram(target, orientation != 0,
                            {.measures = measures,
                             .bandLength = static_cast<float>(measureCount()) * gMatrixDiagramCellSize});
}
