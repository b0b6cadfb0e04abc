#pragma once
// W47 Dimensions: chooses the dimension columns of W48 Subset Record Data (and of a text file
// extracted from a subset).

#include "subsets/ui/record_columns_window.h"

class Form047 : public RecordColumnsWindow {
public:
  Form047();
};

constexpr const char* kForm047Caption = " W47  Dimensions";

// Lists the cube's dimensions with the current dimension columns selected.
void m031InitForm047();
