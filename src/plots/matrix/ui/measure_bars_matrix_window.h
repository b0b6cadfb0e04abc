#pragma once
// A virtual plot matrix with three bars above its diagram that name the base, fixed and running
// measures: W39 of the Scatter Plot Matrix SV and W86 of the Sunflower Plot Matrix SV.

#include <cstdint>
#include <memory>

#include "plots/matrix/ui/virtual_matrix_window.h"

class DrawingTarget;
class Panel3D;

class MeasureBarsMatrixWindow : public VirtualMatrixWindow {
public:
  ~MeasureBarsMatrixWindow() override;

  std::unique_ptr<Panel3D> StatusBar1;  // " Base Meas "
  std::unique_ptr<Panel3D> StatusBar2;  // " Fixed Meas "
  std::unique_ptr<Panel3D> StatusBar3;  // " Running Meas "

  // The window and its bars sized to the diagram, the diagram drawn by `draw` for BaseVertical,
  // and the three measures named.
  void showDiagram(void (*draw)(DrawingTarget&, int16_t baseVertical));

protected:
  // The bars start `barWidth` twips wide.
  MeasureBarsMatrixWindow(int windowNumber, const char* caption, int barWidth);
};
