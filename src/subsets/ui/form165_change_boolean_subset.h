#pragma once
// W165-M Change Boolean Subset: new operands, operator or NOT for the selected boolean subset.

#include "subsets/ui/boolean_subset_window.h"

class Form165 : public BooleanSubsetWindow {
public:
  Form165();
};

void m031InitForm165();
