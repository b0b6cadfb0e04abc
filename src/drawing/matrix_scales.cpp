/*
 * Places a measure's scale texts along a matrix row or column, using label widths measured
 * beforehand.
 */
#include "drawing/matrix_scales.h"

#include "drawing/drawing_interface.h"

void drawMatrixRowScale(DrawingTarget& t, const MatrixScaleLabels& labels, float labelTop, float cellHeight,
                        float textHeight, const std::function<float(float width)>& x) {
  const float h = textHeight;
  if (!labels.oneValue()) m009DrawText(t, x(labels.endWidth), labelTop, labels.end, 0);
  // Centred, then lowered a quarter of the text height: with cells 1000 high and text 200, it
  // starts 450 below labelTop.
  m009DrawText(t, x(labels.middleWidth), labelTop + cellHeight / 2 - h / 2 + 0.25f * h, labels.middle, 0);
  if (!labels.oneValue()) m009DrawText(t, x(labels.startWidth), labelTop + cellHeight - h + 0.5f * h, labels.start, 0);
}

void drawMatrixColumnScale(DrawingTarget& t, const MatrixScaleLabels& labels, float cellLeft, float cellWidth,
                           float y) {
  if (labels.oneValue()) {
    m009DrawText(t, cellLeft + (cellWidth - labels.middleWidth) / 2, y, labels.middle, 0);
    return;
  }
  m009DrawText(t, cellLeft, y, labels.start, 0);
  // Right-aligned by its width, then moved 30 twips past the column's edge.
  m009DrawText(t, cellLeft + cellWidth - labels.endWidth + 30, y, labels.end, 0);
}
