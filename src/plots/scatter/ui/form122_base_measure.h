#pragma once
// W122 Base Measure: the base role of the Single Sunflower Plot SV, with a yellow colour key.

#include "cube/ui/measure_role_window.h"

class Form122 : public MeasureRoleWindow {
public:
  Form122();
};

constexpr const char* kForm122Caption = " W122  Base Measure";

// Creates W122 if needed and brings it up to date; does not show it.
void m008InitForm122();
