#pragma once
// W34 Right Measures: the free pair of the right plot of a double plot.

#include "plots/scatter/ui/pair_measures_window.h"

class Form034 : public PairMeasuresWindow {
public:
  Form034();
};

constexpr const char* kForm034Caption = " W34  Right Measures";

// Loads W34 if needed and brings it up to date; does not show it.
void m010InitForm034();
