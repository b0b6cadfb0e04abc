#pragma once
// W130 Virtual Scatter Plot Matrix of the Scatter Plot Array SV: the array's cells, or in Free mode
// the free plots. Its filler, m028InitForm130, belongs to the scatter plot array.

#include "plots/matrix/ui/virtual_matrix_window.h"

class Form130 : public VirtualMatrixWindow {
public:
  Form130();

protected:
  void redrawAfterSwitch() override;
};

constexpr const char* kForm130Caption = " W130  Virtual Scatter Plot Matrix";

// Sizes W130 to the measure count (loading it) and draws the diagram of the current mode.
void m028InitForm130();
