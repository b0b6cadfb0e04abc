#pragma once
// W22 Fixed Measure: the measure list of the fixed role.

#include "cube/ui/measure_role_window.h"

class Form022 : public MeasureRoleWindow {
public:
  Form022();

protected:
  int16_t roleMeasure() override;
  void storeRoleMeasure(int16_t measure) override;
};

constexpr const char* kForm022Caption = " W22  Fixed Measure";

// Creates W22 if needed and brings it up to date; does not show it.
void m008InitForm022();
