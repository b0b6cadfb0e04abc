#pragma once
// W39 Virtual Plot Matrix of the Scatter Plot Matrix SV: the diagram of the matrix measures with
// three status bars above it naming the base, fixed and running measure. Its filler,
// m011InitForm039, belongs to the scatter plot matrix.

#include "plots/matrix/ui/measure_bars_matrix_window.h"

class Form039 : public MeasureBarsMatrixWindow {
public:
  Form039();
  ~Form039() override;

protected:
  void redrawAfterSwitch() override;
};

constexpr const char* kForm039Caption = " W39  Virtual Plot Matrix";

// Sizes W39 to the cube's measures and draws its diagram and the three measure names.
void m011InitForm039();
