#pragma once
// W23 Virtual Scatter Plot Matrix of the Single Scatter, Single Sunflower and Quantile Scatter
// Plot SVs: the base band and the base-fixed cell; a click on a cell chooses base and fixed.

#include "plots/matrix/ui/virtual_matrix_window.h"

class Form023 : public VirtualMatrixWindow {
public:
  Form023();
  void Pic1_MouseDown(int button, int shift, float x, float y) override;

protected:
  void redrawAfterSwitch() override;
};

constexpr const char* kForm023Caption = " W23  Virtual Scatter Plot Matrix";

// Creates W23 if needed and fills it: button looks, Switch face, size, diagram.
void m008InitForm023();
