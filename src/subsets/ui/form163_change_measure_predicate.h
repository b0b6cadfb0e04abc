#pragma once
// W163-M Change Measure Predicate: rewrites the selected atomic measure subset, possibly on
// another measure.

#include "subsets/ui/measure_predicate_window.h"

class Form163 : public MeasurePredicateWindow {
public:
  Form163();
};

void m031InitForm163();
