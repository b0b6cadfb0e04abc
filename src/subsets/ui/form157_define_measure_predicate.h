#pragma once
// W157-M Define Measure Predicate: a new atomic subset from bounds on one measure.

#include "subsets/ui/measure_predicate_window.h"

class Form157 : public MeasurePredicateWindow {
public:
  Form157();
};

void m031InitForm157();
