#pragma once
// W39 Virtual Plot Matrix of the Scatter Plot Matrix SV: the diagram of the matrix measures with
// three status bars above it naming the base, fixed and running measure. Its filler,
// m011InitForm039, belongs to the scatter plot matrix.

#include <memory>

#include "plots/scatter/ui/virtual_matrix_window.h"

class Panel3D;

class Form039 : public VirtualMatrixWindow {
public:
  Form039();
  ~Form039() override;

  std::unique_ptr<Panel3D> StatusBar1;  // " Base Meas "
  std::unique_ptr<Panel3D> StatusBar2;  // " Fixed Meas "
  std::unique_ptr<Panel3D> StatusBar3;  // " Running Meas "

protected:
  void redrawAfterSwitch() override;
};

constexpr const char* kForm039Caption = " W39  Virtual Plot Matrix";

// Sizes W39 to the cube's measures and draws its diagram and the three measure names.
void m011InitForm039();
