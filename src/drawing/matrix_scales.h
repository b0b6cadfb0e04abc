#pragma once
// The scales of a plot matrix: each matrix position (a measure's row and column of cells) carries
// its measure's start, middle and end values beside its row and under or over its column. The
// scatter plot matrix and the sunflower plot matrix draw them alike.

#include <functional>
#include <string>

class DrawingTarget;

// The three texts of one position and their widths in the scale font (twips).
struct MatrixScaleLabels {
  std::string start, middle, end;
  float startWidth = 0, middleWidth = 0, endWidth = 0;
  // A measure of one value has the same text at both ends; its points stand in the middle of its
  // cells, so its value is written once, in the middle, as every plot writes such an axis.
  bool oneValue() const { return start == end; }
};

// Beside a row of cells: the end at `labelTop`, the middle at the row's middle, the start at its
// foot (`cellHeight` the cells' height, `textHeight` the scale font's). A label `w` wide starts at
// x(w).
void drawMatrixRowScale(DrawingTarget& target, const MatrixScaleLabels& labels, float labelTop, float cellHeight,
                        float textHeight, const std::function<float(float width)>& x);
// Along a column of cells from `cellLeft`, `cellWidth` wide, at height y: the start at the
// column's left, the end at its right, or the one value centred.
void drawMatrixColumnScale(DrawingTarget& target, const MatrixScaleLabels& labels, float cellLeft, float cellWidth,
                           float y);
