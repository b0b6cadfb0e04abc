#pragma once
// The virtual scatter plot matrices: a square diagram with one cell for every ordered pair of the
// cube's measures (row = the measure on the vertical axis, column = the one on the horizontal),
// in which coloured cells show the pairs the plots use. The geometry and the cell painters are
// shared by every matrix diagram of the program; they draw only through the drawing interface.

#include <cstdint>
#include <span>

#include "platform/gdi/core/drawing_target.h"

extern float gMatrixDiagramCellSize;  // twips: the side of one cell including its 30-twip gap
extern float gMatrixDiagramSize;      // twips: cell size times the measure count

// Windows colour values of the diagrams.
constexpr int32_t kMatrixYellow = 0x00FFFF;     // the base band
constexpr int32_t kMatrixRed = 0x0000FF;        // the base-fixed cell
constexpr int32_t kMatrixBlue = 0xFF0000;       // the base-running cell
constexpr int32_t kMatrixGreen = 0x00FF00;      // the left plot's free pair
constexpr int32_t kMatrixMagenta = 0xFF00FF;    // the right plot's free pair
constexpr int32_t kMatrixSilver = 0xC0C0C0;     // a pair of the chosen matrix measures
constexpr int32_t kMatrixOlive = 0x00C0C0;      // such a pair on the base band
constexpr int32_t kMatrixLightGreen = 0x80FF80; // a free plot of the array
constexpr int32_t kMatrixPink = 0xFF80FF;       // the array's current free plot
constexpr int32_t kMatrixBlack = 0x000000;      // grid lines
// The Switch button's face: white while the base measure is vertical, light grey otherwise.
constexpr int32_t kSwitchFaceVertical = 0xFFFFFF;
constexpr int32_t kSwitchFaceHorizontal = 0xE0E0E0;

// The cell side for `measureCount` measures: a budget of 3600 twips up to 9 measures, 4800 up to
// 19, 6000 beyond, split over the measures and rounded down to a multiple of 60, never below 60.
float matrixCellSizeFor(int16_t measureCount);
// Sets gMatrixDiagramCellSize and gMatrixDiagramSize for `measureCount` measures.
void m008SetMatrixDiagramSize(int16_t measureCount);

// The 1-based row or column of a press at `position` twips along a side of `side` twips holding
// `measureCount` cells; a press on a gap or a grid line belongs to the cell before it, one
// beyond the side to the last cell.
int16_t matrixCellOfPress(float position, float side, int16_t measureCount);

// The cell of a pair (base, other) in the orientation rule: the measure on the vertical axis names
// the row, which is the base measure when `baseVertical` is not 0.
struct MatrixCell {
  int16_t row;
  int16_t column;
};
MatrixCell matrixCellOfPair(int16_t base, int16_t other, int16_t baseVertical);

// Cell (row, column) as a box bordered and filled in `colour`; the fill colour stays set.
void m008DrawCell(DrawingTarget& target, int16_t row, int16_t column, int32_t colour);
// The cell in `outer`, then a box 30 twips inside it in `inner`: a ring around a square.
void m008DrawDoubleCell(DrawingTarget& target, int16_t row, int16_t column, int32_t outer, int32_t inner);
// The black grid through the gaps: the horizontal lines, then the vertical ones.
void m008DrawMatrixGrid(DrawingTarget& target, int16_t measureCount);
// Clears the target and draws the base-measure diagram for the base, fixed and running
// measures: the yellow band when `band` is not 0, the red base-fixed cell when
// `fixedCell` is 1, the blue base-running cell when `runningCell` is 1, then the grid.
void m008DrawMatrixDiagram(DrawingTarget& target, int16_t baseVertical, int16_t band, int16_t fixedCell,
                           int16_t runningCell);

// What a diagram of the matrix measures draws besides the base band and the red and blue cells.
struct MatrixMeasurePairs {
  std::span<const int16_t> measures;  // the matrix measures: a cell for each ordered pair of them
  float bandLength = 0;               // twips: how far the base band reaches
  // True: the red and the blue cell only while the fixed and the running measure are both
  // measures of the cube; false: each for its own measure.
  bool marksNeedBoth = false;
};
// Clears the target and draws the diagram of the matrix measures for the base, fixed and
// running measures: the yellow band of the base, a silver cell for each pair of the matrix
// measures (olive on the band), the red base-fixed and the blue base-running cell (blue with red
// inside when they are one), then the grid.
void drawMatrixMeasuresDiagram(DrawingTarget& target, bool baseVertical, const MatrixMeasurePairs& pairs);

// The two free pairs of a double plot, each a first and a second measure; 0 marks nothing.
struct FreeMatrixPairs {
  int16_t leftFirst = 0;
  int16_t leftSecond = 0;
  int16_t rightFirst = 0;
  int16_t rightSecond = 0;
};
// Clears the target and draws the free-mode diagram: the left pair green, then the right pair
// magenta (so a pair both plots show is magenta), then the grid; no band. A pair's first measure
// takes the base's place in the orientation rule.
void drawFreeMatrixDiagram(DrawingTarget& target, int16_t baseVertical, const FreeMatrixPairs& pairs);
