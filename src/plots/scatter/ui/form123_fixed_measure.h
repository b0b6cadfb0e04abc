#pragma once
// W123 Fixed Measure: the fixed role of the Single Sunflower Plot SV, with a red colour key.

#include "cube/ui/measure_role_window.h"

class Form123 : public MeasureRoleWindow {
public:
  Form123();
};

constexpr const char* kForm123Caption = " W123   Fixed Measure";

// Creates W123 if needed and brings it up to date; does not show it.
void m008InitForm123();
