#pragma once
// W43-M Define Boolean Subset: a new subset made of two others with AND or OR.

#include "subsets/ui/boolean_subset_window.h"

class Form043 : public BooleanSubsetWindow {
public:
  Form043();
};

void m031InitForm043();
