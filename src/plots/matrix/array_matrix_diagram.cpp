/*
 * Paints the two Scatter Plot Array diagrams on a target that each function clears first. Both
 * turn measure pairs into cells through arrayDiagramCell, which skips any pair with a measure
 * outside the cube, and both finish with the shared grid. Later boxes cover earlier ones, so the
 * paint order decides which colour a shared cell shows. The cell size is a global that
 * m008SetMatrixDiagramSize has to set before either function runs.
 */
#include "plots/matrix/array_matrix_diagram.h"

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/drawing_interface.h"
#include "plots/matrix/matrix_diagram.h"
#include "plots/matrix/plot_array_state.h"
#include "shell/error_state.h"

namespace {
bool arrayDiagramMeasure(int16_t m) { return m >= 1 && m <= gMeasureCount; }

// The cell of the plot of `vertical` against `horizontal` measure in the orientation: with the
// base vertical the roles of row and column swap.
void arrayDiagramCell(DrawingTarget& t, int16_t horizontal, int16_t vertical, int16_t baseVertical, int32_t colour) {
  if (!arrayDiagramMeasure(horizontal) || !arrayDiagramMeasure(vertical)) return;
  if (baseVertical == 0) m008DrawCell(t, vertical, horizontal, colour);
  else m008DrawCell(t, horizontal, vertical, colour);
}
}  // namespace

void m028DrawBasedMatrixDiagram(DrawingTarget& t, int16_t& baseVertical) {
  gCurrentProcName = "m028DrawBasedMatrixDiagram";
  const float s = gMatrixDiagramCellSize;
  const float side = float(gMeasureCount) * s;
  const int16_t b = measureChoices().BaseMeasure;
  const PlotArrayBlock& array = plotArraySettings();
  const int16_t selected = plotArrayWorkingSelectedCell();
  // A selection outside the 36 array places falls back to cell 1, which keeps the index into
  // PlotArrayMeasures within range.
  const int16_t cell = selected >= 1 && selected <= 36 ? selected : 1;
  const int16_t f = array.PlotArrayMeasures(cell);
  const int16_t r = measureChoices().RunningMeasure;
  t.Cls();
  m009SetFillColor(t, kMatrixYellow);
  if (arrayDiagramMeasure(b)) {
    // With 600-twip cells and base measure 3 the band runs from 1200 to 1770, stopping 30 short so
    // the gap for the grid line stays free.
    const float at = float(b - 1) * s;
    if (baseVertical == 0) m009DrawSolidBox(t, at, 0, at + s - 30, side, kMatrixYellow);
    else m009DrawSolidBox(t, 0, at, side, at + s - 30, kMatrixYellow);
  }
  for (int16_t i = 1; i <= array.PlotArrayMeasureCount && i <= 36; ++i)
    arrayDiagramCell(t, b, array.PlotArrayMeasures(i), baseVertical, kMatrixOlive);
  // When fixed and running measure coincide, the blue cell would hide the red one completely, so a
  // single cell carries both colours.
  if (f == r && arrayDiagramMeasure(b) && arrayDiagramMeasure(f)) {
    if (baseVertical == 0) m008DrawDoubleCell(t, f, b, kMatrixRed, kMatrixBlue);
    else m008DrawDoubleCell(t, b, f, kMatrixRed, kMatrixBlue);
  } else {
    arrayDiagramCell(t, b, f, baseVertical, kMatrixRed);
    arrayDiagramCell(t, b, r, baseVertical, kMatrixBlue);
  }
  m008DrawMatrixGrid(t, gMeasureCount);
}

void m028DrawFreeMatrixDiagram(DrawingTarget& t, int16_t& baseVertical) {
  gCurrentProcName = "m028DrawFreeMatrixDiagram";
  t.Cls();
  const PlotArrayBlock& array = plotArraySettings();
  const int16_t current = array.CurrentFreePlot;
  for (int16_t i = 1; i <= array.FreePlotCount && i <= 36; ++i)
    arrayDiagramCell(t, array.FreePlotXMeasures(i), array.FreePlotYMeasures(i), baseVertical, kMatrixLightGreen);
  // Painted after the light green cells, so the current plot stays pink even when another free
  // plot has the same pair.
  if (current >= 1 && current <= array.FreePlotCount && current <= 36)
    arrayDiagramCell(t, array.FreePlotXMeasures(current), array.FreePlotYMeasures(current), baseVertical,
                     kMatrixPink);
  m008DrawMatrixGrid(t, gMeasureCount);
}
