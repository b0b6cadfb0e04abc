#pragma once
// W26 Base Measure: the base role of the double plots in Based mode; its yellow key is always crossed.

#include "cube/ui/measure_role_window.h"

class Form026 : public MeasureRoleWindow {
public:
  Form026();
};

constexpr const char* kForm026Caption = " W26  Base Measure";

// Creates W26 if needed and brings it up to date; does not show it.
void m010InitForm026();
