#pragma once
// W29 Virtual Scatter Plot Matrix of the Double Scatter, Double Sunflower and Scatter-Scatter
// Plot SVs. In Based mode it shows the base band, the base-fixed and the base-running cell, and a
// click sets the base and the measure gMatrixClickPair names; in Free mode it shows the two free
// pairs, and a click sets the pair of the plot gDoublePlotSelectedSide names.

#include <cstdint>

#include "plots/matrix/ui/virtual_matrix_window.h"

class Form029 : public VirtualMatrixWindow {
public:
  Form029();
  void Pic1_MouseDown(int button, int shift, float x, float y) override;

protected:
  void redrawAfterSwitch() override;
};

constexpr const char* kForm029Caption = " W29  Virtual Scatter Plot Matrix";

// Creates W29 if needed and fills it: button looks, Switch face, size, diagram.
void m010InitForm029();
// Clears the target and draws the free pairs of the current SV's double plot (none in any other
// SV), then the grid.
void m010DrawFreeMatrixDiagram(DrawingTarget& target, int16_t baseVertical);
// A W29 click on (row, column), without the refills and redraws: the measures it assigns, changed
// and stored through their owner. False when it assigns nothing.
bool m010AssignMatrixClick(int16_t row, int16_t column);
