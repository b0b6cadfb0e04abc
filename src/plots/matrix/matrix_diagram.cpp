/*
 * Computes the geometry of the square measure diagrams, paints them and maps presses back to
 * cells. m008SetMatrixDiagramSize stores the cell size in a global that starts at 0 and that the
 * painters read, so it has to run before any drawing. The three whole-diagram functions clear the
 * target, paint from background to foreground and draw the grid last. matrixCellOfPair decides
 * which measure names the row, so marks and base band agree in either orientation.
 */
#include "plots/matrix/matrix_diagram.h"

#include <algorithm>
#include <cmath>

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/drawing_interface.h"
#include "shell/error_state.h"

float gMatrixDiagramCellSize = 0;
float gMatrixDiagramSize = 0;

float matrixCellSizeFor(int16_t measureCount) {
  const int16_t m = std::max<int16_t>(measureCount, 1);
  const float budget = m <= 9 ? 3600.0f : m <= 19 ? 4800.0f : 6000.0f;
  // The share is taken in single precision, as the side of a cell always was.
  const float share = budget / static_cast<float>(m);
  // Seven measures get 3600 / 7 = 514 twips each, which is 8 whole steps of 60, so the cell is
  // 480. Beyond 100 measures the share drops below one step and the minimum of 60 applies.
  const int steps = static_cast<int>(std::floor(share / 60.0f));
  return 60.0f * static_cast<float>(std::max(1, steps));
}

void m008SetMatrixDiagramSize(int16_t measureCount) {
  gMatrixDiagramCellSize = matrixCellSizeFor(measureCount);
  // Taken from the rounded cell, so the diagram can be smaller than its budget: seven cells of 480
  // make 3360, not 3600.
  gMatrixDiagramSize = gMatrixDiagramCellSize * static_cast<float>(std::max<int16_t>(measureCount, 1));
}

int16_t matrixCellOfPress(float position, float side, int16_t measureCount) {
  if (measureCount < 1) return 1;
  // The negated comparison also catches a side that is not a number, which a plain test for side
  // <= 0 would let through.
  if (!(side > 0) || !std::isfinite(position)) return 1;
  const float share = position / side;
  // On a side of 3360 with seven cells, a press at 1000 gives 2.08, floored to 2, hence cell 3,
  // which starts at 960.
  const double cell = std::floor(static_cast<float>(measureCount) * share) + 1.0;
  // Clamped while still a double, because converting a value outside the int16_t range would be
  // undefined. A press exactly on the far edge computes to one cell too many and is brought back
  // here.
  return static_cast<int16_t>(std::clamp(cell, 1.0, static_cast<double>(measureCount)));
}

MatrixCell matrixCellOfPair(int16_t base, int16_t other, int16_t baseVertical) {
  if (baseVertical != 0) return {base, other};
  return {other, base};
}

void m008DrawCell(DrawingTarget& target, int16_t row, int16_t column, int32_t colour) {
  const float cs = gMatrixDiagramCellSize;
  const float x = static_cast<float>(column - 1) * cs;
  const float y = static_cast<float>(row - 1) * cs;
  m009SetFillColor(target, colour);
  // Each box ends 30 twips before the next cell begins; with 480-twip cells, column 3 covers 960
  // to 1410.
  m009DrawSolidBox(target, x, y, x + cs - 30, y + cs - 30, colour);
}

void m008DrawDoubleCell(DrawingTarget& target, int16_t row, int16_t column, int32_t outer, int32_t inner) {
  m008DrawCell(target, row, column, outer);
  const float cs = gMatrixDiagramCellSize;
  const float x = static_cast<float>(column - 1) * cs;
  const float y = static_cast<float>(row - 1) * cs;
  m009SetFillColor(target, inner);
  // The outer box ends at cs - 30, so ending at cs - 60 leaves a 30-twip ring on the right and
  // bottom, matching the left and top.
  m009DrawSolidBox(target, x + 30, y + 30, x + cs - 60, y + cs - 60, inner);
}

void m008DrawMatrixGrid(DrawingTarget& target, int16_t measureCount) {
  const float cs = gMatrixDiagramCellSize;
  const float side = cs * static_cast<float>(measureCount);
  for (int16_t k = 1; k < measureCount; ++k) {
    // The middle of the 30-twip gap: between 480-twip cells the gap spans 450 to 480 and the line
    // lies at 465. Lines run only between cells, so the diagram gets no outer border and a single
    // measure gets no line.
    const float at = static_cast<float>(k) * cs - 15;
    m009DrawLine(target, 0, at, side, at, kMatrixBlack, false);
  }
  for (int16_t k = 1; k < measureCount; ++k) {
    const float at = static_cast<float>(k) * cs - 15;
    m009DrawLine(target, at, 0, at, side, kMatrixBlack, false);
  }
}

namespace {
bool isMatrixMeasure(int16_t m) { return m >= 1 && m <= gMeasureCount; }
}  // namespace

void m008DrawMatrixDiagram(DrawingTarget& target, int16_t baseVertical, int16_t band, int16_t fixedCell,
                           int16_t runningCell) {
  gCurrentProcName = "m008DrawMatrixDiagram";
  const int16_t m = gMeasureCount;
  const float cs = gMatrixDiagramCellSize;
  const int16_t b = measureChoices().BaseMeasure;
  target.Cls();
  m009SetFillColor(target, kMatrixYellow);
  if (band != 0 && isMatrixMeasure(b)) {
    const float from = static_cast<float>(b - 1) * cs;
    const float side = static_cast<float>(m) * cs;
    if (baseVertical != 0) m009DrawSolidBox(target, 0, from, side, from + cs - 30, kMatrixYellow);
    else m009DrawSolidBox(target, from, 0, from + cs - 30, side, kMatrixYellow);
  }
  if (fixedCell == 1 && isMatrixMeasure(b) && isMatrixMeasure(measureChoices().FixedMeasure)) {
    const MatrixCell c = matrixCellOfPair(b, measureChoices().FixedMeasure, baseVertical);
    m008DrawCell(target, c.row, c.column, kMatrixRed);
  }
  // Painted after the fixed cell, so when both measures are the same this diagram shows plain
  // blue, without the double cell that drawMatrixMeasuresDiagram uses.
  if (runningCell == 1 && isMatrixMeasure(b) && isMatrixMeasure(measureChoices().RunningMeasure)) {
    const MatrixCell c = matrixCellOfPair(b, measureChoices().RunningMeasure, baseVertical);
    m008DrawCell(target, c.row, c.column, kMatrixBlue);
  }
  m008DrawMatrixGrid(target, m);
}

void drawMatrixMeasuresDiagram(DrawingTarget& target, bool baseVertical, const MatrixMeasurePairs& pairs) {
  const int16_t m = gMeasureCount;
  const float s = gMatrixDiagramCellSize;
  const int16_t b = measureChoices().BaseMeasure;
  const auto valid = [m](int16_t measure) { return measure >= 1 && measure <= m; };
  target.Cls();
  m009SetFillColor(target, kMatrixYellow);
  if (valid(b)) {
    const float from = static_cast<float>(b - 1) * s;
    if (baseVertical) m009DrawSolidBox(target, 0, from, pairs.bandLength, from + s - 30, kMatrixYellow);
    else m009DrawSolidBox(target, from, 0, from + s - 30, pairs.bandLength, kMatrixYellow);
  }
  m009SetFillColor(target, kMatrixSilver);
  // Both loops run over the same list, so a measure is also paired with itself: three measures
  // give nine cells, diagonal included.
  for (const int16_t a : pairs.measures)
    for (const int16_t c : pairs.measures) {
      if (!valid(a) || !valid(c)) continue;
      // The base names a row when it is vertical and a column otherwise, so the test looks at the
      // index that runs along the band.
      const bool onBand = baseVertical ? a == b : c == b;
      m008DrawCell(target, a, c, onBand ? kMatrixOlive : kMatrixSilver);
    }
  const int16_t fixedMeasure = measureChoices().FixedMeasure, runningMeasure = measureChoices().RunningMeasure;
  // With fixed measure 2 and running measure 0, marksNeedBoth suppresses both marks; without it
  // the red cell still appears.
  if (valid(b) && (!pairs.marksNeedBoth || (valid(fixedMeasure) && valid(runningMeasure)))) {
    const int16_t vertical = baseVertical ? 1 : 0;
    const MatrixCell fixed = matrixCellOfPair(b, fixedMeasure, vertical);
    const MatrixCell running = matrixCellOfPair(b, runningMeasure, vertical);
    // The validity test keeps two equal but unset measures, such as 0 and 0, from being painted as
    // a double cell.
    if (valid(fixedMeasure) && fixedMeasure == runningMeasure) {
      m008DrawDoubleCell(target, fixed.row, fixed.column, kMatrixBlue, kMatrixRed);
    } else {
      if (valid(fixedMeasure)) m008DrawCell(target, fixed.row, fixed.column, kMatrixRed);
      if (valid(runningMeasure)) m008DrawCell(target, running.row, running.column, kMatrixBlue);
    }
  }
  m008DrawMatrixGrid(target, m);
}

void drawFreeMatrixDiagram(DrawingTarget& target, int16_t baseVertical, const FreeMatrixPairs& pairs) {
  target.Cls();
  auto mark = [&](int16_t first, int16_t second, int32_t colour) {
    // One measure out of range drops the whole pair, since a cell needs both a row and a column.
    if (!isMatrixMeasure(first) || !isMatrixMeasure(second)) return;
    const MatrixCell c = matrixCellOfPair(first, second, baseVertical);
    m008DrawCell(target, c.row, c.column, colour);
  };
  mark(pairs.leftFirst, pairs.leftSecond, kMatrixGreen);
  mark(pairs.rightFirst, pairs.rightSecond, kMatrixMagenta);
  m008DrawMatrixGrid(target, gMeasureCount);
}
