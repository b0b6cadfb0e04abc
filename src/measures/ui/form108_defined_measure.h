#pragma once
// W108 Defined Measure: the quantile plot of the pending defined measure; a transformation
// names itself in the caption.

#include "measures/ui/functions_plot_window.h"

class Form108 : public FunctionsPlotWindow {
public:
  Form108();
};

constexpr const char* kForm108Caption = " W108  Defined Measure";

// " NO NAME (not ADDed yet)" and operation 30 while values are pending, else empty.
void m023InitForm108();
