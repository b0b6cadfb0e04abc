#pragma once
// What the cells of the Dimension, Separation and Subset Arrays are drawn with alike: the cell
// font, the measures a cell plots, the points' radius while the cells are drawn, and the notice
// of an empty subset.

class DrawingTarget;

// Bold Arial of `size` points.
void arrayCellFont(DrawingTarget& t, float size);
// The base measure across and the fixed measure up (the other way while the base is vertical),
// with the reversal of each.
void arrayCellPlotMeasures();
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
