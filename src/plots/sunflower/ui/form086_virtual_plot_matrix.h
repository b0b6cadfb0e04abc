#pragma once
// W86 Virtual Plot Matrix of the Sunflower Plot Matrix SV: the diagram of all measure pairs of the
// cube, with the pairs the sunflower matrix holds, the base measure's band and the base-fixed
// (red) and base-running (blue) pairs; three bars name the base, fixed and running measures.
// Switch turns the base measure between the vertical and the horizontal axis.

#include <cstdint>

#include "plots/matrix/ui/measure_bars_matrix_window.h"

class DrawingTarget;

class Form086 : public MeasureBarsMatrixWindow {
public:
  Form086();
  ~Form086() override;

protected:
  void redrawAfterSwitch() override;
};

constexpr const char* kForm086Caption = " W86  Virtual Plot Matrix";

// Sizes W86 to the cube's measures and draws its diagram and the three measure names.
void m020InitForm086();
// The diagram on `target` for the sunflower matrix measures and the base, fixed and
// running measures; the red and blue pairs are drawn also when they are not matrix pairs.
void m020DrawMatrixDiagram(DrawingTarget& target, int16_t baseVertical);
