#pragma once
// W46 Measures: chooses the measure columns of W48 Subset Record Data (and of a text file
// extracted from a subset).

#include "subsets/ui/record_columns_window.h"

class Form046 : public RecordColumnsWindow {
public:
  Form046();
};

constexpr const char* kForm046Caption = " W46  Measures";

// Lists the cube's measures with the current measure columns selected.
void m031InitForm046();
