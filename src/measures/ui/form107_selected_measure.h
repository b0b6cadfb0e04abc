#pragma once
// W107 Selected Measure: the quantile plot of the selected measure over every record.

#include "measures/ui/functions_plot_window.h"

class Form107 : public FunctionsPlotWindow {
public:
  Form107();
};

constexpr const char* kForm107Caption = " W107  Selected Measure";

// W107 for gFunctionsSelectedMeasure: its name in the status bar, the plot by operation 32.
void m023InitForm107();
// W108's caption back to its own after a transformation named itself there; W107 to the front.
void m023ResetForm108Caption();
void m023BringForm107ToFront();
// Registers the procedures and Processing operations of W107 and W108.
void installForm107();
