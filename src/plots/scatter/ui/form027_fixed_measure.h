#pragma once
// W27 Fixed Measure: the fixed role of the double plots in Based mode; a click on its red key
// makes the next W29 click set the base and fixed measure.

#include "cube/ui/measure_role_window.h"

class Form027 : public MeasureRoleWindow {
public:
  Form027();
};

constexpr const char* kForm027Caption = " W27  Fixed Measure";

// Creates W27 if needed and brings it up to date; does not show it.
void m010InitForm027();
