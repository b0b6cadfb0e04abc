#pragma once
// The scatter plot matrix W38: the state its drawing leaves for the clicks and the frames, the
// size rules of its cells, the choice of the base, fixed and running measures by a click on a
// cell, and the correlation coefficient of a cell. Cell (column i, row j) plots measure i of the
// matrix list horizontally against measure j vertically. Everything here is plain computation on
// the globals; the drawing itself sits in plots/matrix-plot, the window in ui/.

#include <cstdint>

#include "platform/runtime/vb_array.h"

class DrawingTarget;

constexpr int16_t kMaxScatterMatrixMeasures = 12;

// What a click on a cell chooses: 0 "Fixed Plot" (base and fixed measure), 1 "Running Plot".
// Not stored in the cube; the Scatter Plot Array presets its own Fixed/Running options from it.
extern int16_t gMatrixClickRole;
// 0 "Scatter Plots", 1 "Correlations" (the cells above the diagonal show the coefficient).
extern int16_t gMatrixCorrelationMode;
// Matrix positions (1..n, 0 = none) of the base-fixed cell (red frame) and of the base-running
// cell (blue frame).
extern int16_t gMatrixRedRow, gMatrixRedColumn, gMatrixBlueRow, gMatrixBlueColumn;

// Geometry of the latest screen drawing (twips of the picture; fonts in points).
extern float gMatrixScaleFontSize, gMatrixScaleTextHeight;
extern float gMatrixLeftScaleWidth, gMatrixRightScaleWidth;
extern float gMatrixWidth, gMatrixHeight;  // the block of all cells
extern float gMatrixLeft, gMatrixRight, gMatrixTop, gMatrixBottom;
extern float gMatrixCellGap, gMatrixCellWidth, gMatrixCellHeight;  // outer size of one cell
extern float gMatrixCellInset;                                     // data area inside the cell
extern float gMatrixDataWidth, gMatrixDataHeight;                  // one data area
// The data-area rectangle of every cell, indexed (column, row), 1..n each.
extern VbArray2<float> gMatrixCellLefts, gMatrixCellTops, gMatrixCellRights, gMatrixCellBottoms;
// Radius of the point symbols of a matrix cell (twips, 0 = one pixel).
extern float gCellSymbolRadius;

// Size rules by the number n of matrix measures and the cell size.
float matrixCellGapFor(int16_t n);               // 120; 90 from 7 measures; 60 from 10
float matrixCellInsetPixelsFor(int16_t n);       // 4; 3 from 7 measures; 2 from 10
float matrixScaleFontSizeFor(int16_t n);         // 8 below 6 measures, else 10.1428 - 0.4286 n
// The symbol radius for the scatter symbol-size option (0 Small .. 3 Pixel) in cells whose smaller
// side is `cellSide`, with `pixel` twips a pixel.
float matrixSymbolRadiusFor(int16_t sizeOption, float cellSide, float pixel);
// The name font of the diagonal cells for a data area `dataWidth` wide, and the names' indent.
struct DiagonalNameFont {
  float Size;    // points, at most 9
  float Indent;  // twips from the data area's top-left corner
};
DiagonalNameFont matrixDiagonalNameFont(float dataWidth);

// Makes the matrix list usable: at most 12 entries, each a measure of the cube (others are
// dropped); a list left empty becomes the first min(3, M) measures. The list comes from a file.
void m011CheckMatrixMeasures();

// The cell under (x, y) of the picture: false outside the block of cells (a click in a gap
// belongs to the cell before it).
bool matrixCellAt(float x, float y, int16_t& row, int16_t& column);

// Locate the cells of the base-fixed and the base-running pair in the matrix (0 when not shown).
void m011FindRedBoxCell();
void m011FindBlueBoxCell();

// A click on cell (row, column) as "Fixed Plot": the pair becomes the base and fixed measures
// (by BaseVertical) and the cell the red one.
void matrixFixedPlotClick(int16_t row, int16_t column);
// A click as "Running Plot": accepted only in the red cell's row or column; a click across the
// base turns the base over (base and fixed swap). False when refused; then nothing changed.
bool matrixRunningPlotClick(int16_t row, int16_t column);
// Keep what a Fixed Plot click chose (the base and fixed measures) or a Running Plot click chose
// (the three measures and which axis the base is on) in the cube header, saved at once: the
// choice of a matrix cell outlives the session. The sunflower plot matrix keeps its clicks so too.
void saveFixedPlotChoice();
void saveRunningPlotChoice();

// The Pearson coefficient (population form) of the plot arrays' points, counting under Solo only
// the selected entry's points (the Others points when Others is the selected entry). Sums in
// double: single-precision running sums drift over millions of points. No point, one point or a
// constant measure give 0.
void m011ComputeCorCoef(float& r);

// Picture position of point i inside a matrix cell's data area: linear over the axis ranges of
// the plot arrays, reversed axes mirrored, a range without span on the minimum's edge.
void m008ComputeCellPointPosition(int32_t i, float left, float bottom, float right, float top, float& x,
                                  float& y);

// W39's diagram of all measure pairs: the base band (a column, or a row when `orientation` is 1),
// the pairs of the matrix measures (olive on the band, silver elsewhere), the fixed cell red and
// the running cell blue (one cell: blue ring, red inside), then the grid. The cell size is set.
void m011DrawMatrixDiagram(DrawingTarget& target, int16_t orientation);
