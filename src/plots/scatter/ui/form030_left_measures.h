#pragma once
// W30 Left Measures: the free pair of the left plot of a double plot.

#include "plots/scatter/ui/pair_measures_window.h"

class Form030 : public PairMeasuresWindow {
public:
  Form030();
};

constexpr const char* kForm030Caption = " W30  Left Measures";

// Loads W30 if needed and brings it up to date; does not show it.
void m010InitForm030();
