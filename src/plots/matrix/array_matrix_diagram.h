#pragma once
// The virtual matrix diagrams of the Scatter Plot Array (W130): in Based mode the base band, the
// cells of the array measures and the fixed and running plots; in Free mode the free plots and
// the current one. Cell size and painters are the shared ones of matrix_diagram.h.

#include <cstdint>

class DrawingTarget;

void m028DrawBasedMatrixDiagram(DrawingTarget& target, int16_t& baseVertical);
void m028DrawFreeMatrixDiagram(DrawingTarget& target, int16_t& baseVertical);
