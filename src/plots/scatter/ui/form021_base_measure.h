#pragma once
// W21 Base Measure: the measure list of the base role.

#include "cube/ui/measure_role_window.h"

class Form021 : public MeasureRoleWindow {
public:
  Form021();

protected:
  int16_t roleMeasure() override;
  void storeRoleMeasure(int16_t measure) override;
};

constexpr const char* kForm021Caption = " W21  Base Measure";

// Creates W21 if needed and brings it up to date; does not show it.
void m008InitForm021();
