#pragma once
// W28 Running Measure: the running role of the double plots in Based mode; a click on its blue
// key makes the next W29 click set the base and running measure.

#include "cube/ui/measure_role_window.h"

class Form028 : public MeasureRoleWindow {
public:
  Form028();
};

constexpr const char* kForm028Caption = " W28  Running Measure";

// Creates W28 if needed and brings it up to date; does not show it.
void m010InitForm028();
