/*
 * Computes the layout of a grid of cells in a picture, turns cell sizes back into picture and
 * window sizes, numbers the cells and finds the one under a point. arrayGridSetHeader has to run
 * before arrayGridFromPicture, which reads the header band and gap; arrayGridGrowToMinimum then
 * adjusts that result. No state is kept here: what one step leaves for the next is in the
 * ArrayGridGeometry passed in. Throughout, n cells have n - 1 gaps between them, hence the gap
 * added and taken off again in the formulas.
 */
#include "drawing/array_grid.h"

#include <algorithm>

namespace {
constexpr float kArrayGridEdge = 90;       // grid to picture edge, each side
constexpr float kArrayGridHeaderGap = 120;
constexpr float kArrayGridPanelFrame = 120;
}  // namespace

// Both values are reset to 0 for an outside header, so switching placement leaves no old room at
// the top.
void arrayGridSetHeader(ArrayGridGeometry& g, const ArrayGridParams& p, bool headerInside) {
  g.HeaderBand = headerInside ? p.HeaderBandInside : 0;
  g.HeaderGap = headerInside ? kArrayGridHeaderGap : 0;
}

void arrayGridFromPicture(ArrayGridGeometry& g, const ArrayGridParams& p, int16_t rows, int16_t columns,
                          float pictureWidth, float pictureHeight, float px) {
  g.PictureWidth = pictureWidth;
  g.PictureHeight = pictureHeight;
  g.PanelWidth = pictureWidth + kArrayGridPanelFrame;
  g.PanelHeight = pictureHeight + kArrayGridPanelFrame;
  g.ArrayLeft = kArrayGridEdge;
  // With the default band inside the picture this is 90 + 450 + 120 = 660, otherwise 90.
  g.ArrayTop = kArrayGridEdge + g.HeaderBand + g.HeaderGap;
  g.ArrayWidth = pictureWidth - 2 * kArrayGridEdge - (p.ArrayWidthLessPixel ? px : 0);
  g.ArrayHeight = pictureHeight - g.HeaderBand - 2 * kArrayGridEdge - g.HeaderGap - g.LegendRoom - px;
  // Counts below 1 are taken as 1, which keeps the divisions below from dividing by zero.
  const float r = rows < 1 ? 1 : rows;
  const float c = columns < 1 ? 1 : columns;
  // An area 3510 wide with gaps of 90 and 3 columns gives 3600 / 3 - 90 = 1110, and 3 cells of
  // 1110 with 2 gaps make 3510 again.
  g.CellWidth = (g.ArrayWidth + g.CellGap) / c - g.CellGap;
  g.CellHeight = (g.ArrayHeight + g.CellGap) / r - g.CellGap;
}

bool arrayGridGrowToMinimum(ArrayGridGeometry& g, const ArrayGridParams& p, int16_t rows, int16_t columns,
                            float px) {
  bool grew = false;
  if (g.CellWidth < p.MinimumCellSide) {
    g.CellWidth = p.MinimumCellSide;
    grew = true;
  }
  if (g.CellHeight < p.MinimumCellSide) {
    g.CellHeight = p.MinimumCellSide;
    grew = true;
  }
  if (!grew) return false;
  const float r = rows < 1 ? 1 : rows;
  const float c = columns < 1 ? 1 : columns;
  // Only the enlarged side may grow the picture: the other keeps what the window gave it.
  const float width = (g.CellWidth + g.CellGap) * c - g.CellGap;
  // Three columns raised from 1110 to the minimum of 1200 need 1290 * 3 - 90 = 3780 twips, and
  // height follows the same rule.
  const float height = (g.CellHeight + g.CellGap) * r - g.CellGap;
  g.ArrayWidth = std::max(g.ArrayWidth, width);
  g.ArrayHeight = std::max(g.ArrayHeight, height);
  // The formulas of arrayGridFromPicture solved for the picture. A change to the edges or the
  // pixel there must be made here too.
  g.PictureWidth = 2 * kArrayGridEdge + g.ArrayWidth + (p.ArrayWidthLessPixel ? px : 0);
  g.PictureHeight = g.ArrayHeight + g.HeaderBand + 2 * kArrayGridEdge + g.HeaderGap + g.LegendRoom + px;
  g.PanelWidth = g.PictureWidth + kArrayGridPanelFrame;
  g.PanelHeight = g.PictureHeight + kArrayGridPanelFrame;
  return true;
}

float arrayGridSmallerSide(const ArrayGridGeometry& g) { return std::min(g.CellWidth, g.CellHeight); }

float arrayGridPlotMargin(const ArrayGridParams& p, float m) {
  // With the default slope and offset the two branches meet: 0.05 * 2100 - 30 = 75. A side of 1200
  // gets 30.
  return m >= p.MarginFullSide ? 75.0f : p.MarginSlope * m + p.MarginOffset;
}

float arrayGridCellFontSize(const ArrayGridParams& p, float m) {
  if (p.FixedFontSize > 0) return p.FixedFontSize;
  // Continuous at the limit as well, since 2100 / 300 + 2 = 9; a side of 1200 gets 6 points.
  return m > 2100 ? 9.0f : m / 300 + 2;
}

// With count 4, rows 3 and columns 2, both orders fill column 1 and the top of column 2. Order 1
// puts cell 2 at row 2, column 1; order 0 puts it at row 1, column 2. Any order other than 1 is
// treated as 0.
std::vector<ArrayCellPosition> arrayCellPositions(int16_t count, int16_t rows, int16_t columns, int16_t order) {
  std::vector<ArrayCellPosition> cells;
  if (rows < 1 || columns < 1 || count < 1 || count > rows * columns) return cells;
  cells.reserve(size_t(count));
  // Counts down each column: k = 4 with 3 rows gives row 4 % 3 + 1 = 2 and column 4 / 3 + 1 = 2.
  if (order == 1) {
    for (int16_t k = 0; k < count; ++k)
      cells.push_back({int16_t(k % rows + 1), int16_t(k / rows + 1)});
    return cells;
  }
  // A position (r, c) is occupied when it is among the first `count` taken down the columns.
  for (int16_t r = 1; r <= rows; ++r)
    for (int16_t c = 1; c <= columns; ++c)
      if ((c - 1) * rows + r <= count) cells.push_back({r, c});
  return cells;
}

ArrayRect arrayCellRect(const ArrayGridGeometry& g, ArrayCellPosition at) {
  return {(g.CellWidth + g.CellGap) * float(at.Column - 1) + g.ArrayLeft,
          (g.CellHeight + g.CellGap) * float(at.Row - 1) + g.ArrayTop, g.CellWidth, g.CellHeight};
}

float arrayCellRight(const ArrayGridGeometry& g, const ArrayGridParams& p, float left, float px) {
  const float right = left + g.CellWidth;
  return p.ClipLastColumn ? std::min(right, g.ArrayLeft + g.ArrayWidth - px) : right;
}

int16_t arrayHitCell(const ArrayGridGeometry& g, const float* lefts, const float* tops, int16_t count, float x,
                     float y) {
  // All four edges belong to the cell, and the lowest-numbered match wins. Both arrays need at
  // least count entries.
  for (int16_t i = 0; i < count; ++i)
    if (x >= lefts[i] && x <= lefts[i] + g.CellWidth && y >= tops[i] && y <= tops[i] + g.CellHeight)
      return int16_t(i + 1);
  return 0;
}

ArrayCellPosition arrayCellPositionAt(const ArrayGridGeometry& g, float left, float top) {
  // Half a cell is added so that a small rounding error in the corner can't select the neighbour.
  // With cells of 1110, gaps of 90 and the grid at 90, a left of 1290 gives 1755 / 1200, cut to 1,
  // so column 2.
  const auto column = int16_t(int((left + g.CellWidth / 2 - g.ArrayLeft) / (g.CellWidth + g.CellGap)) + 1);
  const auto row = int16_t(int((top + g.CellHeight / 2 - g.ArrayTop) / (g.CellHeight + g.CellGap)) + 1);
  return {row, column};
}

ArrayRect arrayMarkerRect(const ArrayGridGeometry& g, float left, float top) {
  // Reaches 45 twips past the cell at the left, top and right, and 60 below it.
  return {left - 45, top - 45, g.CellWidth + 90, g.CellHeight + 105};
}

void arrayWindowSizeForCell(const ArrayGridGeometry& g, float cellWidth, float cellHeight, int16_t columns,
                            int16_t rows, float px, float& windowWidth, float& windowHeight) {
  // Three columns of 1110 with gaps of 90 need 3510 for the cells, 180 for the edges and 120 for
  // the panel, so 3810 plus the window's extra width.
  windowWidth = 2 * kArrayGridEdge + ((g.CellGap + cellWidth) * float(columns) - g.CellGap) +
                kArrayGridPanelFrame + g.FrameExtraWidth;
  windowHeight = ((g.CellGap + cellHeight) * float(rows) - g.CellGap) + g.HeaderBand + 2 * kArrayGridEdge +
                 g.HeaderGap + g.LegendRoom + px + kArrayGridPanelFrame + g.FrameExtraHeight;
}
