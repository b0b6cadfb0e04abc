#pragma once
// W192 Running Measure: the measure list of the running role, with the jitter check.

#include "cube/ui/measure_role_window.h"

class Form192 : public MeasureRoleWindow {
public:
  Form192();
};

constexpr const char* kForm192Caption = " W192  Running Measure";

// Creates W192 if needed and brings it up to date; does not show it.
void m041InitForm192();
