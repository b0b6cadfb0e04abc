#pragma once
// W164-M Change Dimension Predicate: rewrites the selected atomic dimension subset.

#include "subsets/ui/dimension_predicate_window.h"

class Form164 : public DimensionPredicateWindow {
public:
  Form164();
};

void m031InitForm164();
