#pragma once
// What the cells of the Dimension, Separation and Subset Arrays are drawn with alike: the grid
// shape read from a file, the cell font, the measures a cell plots, the points' radius while the
// cells are drawn, and the notice of an empty subset.

#include <cstdint>

#include "subsets/plot_data_arrays.h"

class DrawingTarget;

// Keeps the stored layout choice and shape for `count` cells, unless the grid cannot draw them
// (a shape not offered for the count, fewer positions than cells, or more rows or columns than
// any grid offered): then choice 1 and its shape.
void arrayDrawableShape(int16_t count, int16_t& layout, int16_t& rows, int16_t& columns);

// The base measure across and the fixed measure up (the other way while the base is vertical),
// with the reversal of each.
PlotMeasures arrayCellPlotMeasures();
// " This subset has NO records" at the top left of the picture, in bold Arial 9, black.
void drawArrayNoRecords(DrawingTarget& t);

// The cells' own point radius, from their smaller side (twips), lasts for one drawing only.
class ArrayCellSymbolRadius {
public:
  explicit ArrayCellSymbolRadius(float smallerSide);
  ~ArrayCellSymbolRadius();
  ArrayCellSymbolRadius(const ArrayCellSymbolRadius&) = delete;
  ArrayCellSymbolRadius& operator=(const ArrayCellSymbolRadius&) = delete;
};
