#pragma once
// W156-M Define Dimension Predicate: a new atomic subset from values of one dimension.

#include "subsets/ui/dimension_predicate_window.h"

class Form156 : public DimensionPredicateWindow {
public:
  Form156();
};

void m031InitForm156();
