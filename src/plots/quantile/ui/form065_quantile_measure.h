#pragma once
// W65 Quantile Measure: the list of the cube's measures from which the univariate plots take
// theirs, with Prev and Next; a member of the measure-list family without jitter or reversal.
// Based, the choice is the base measure; Local, the quantile plots' own measure.

#include "cube/ui/measure_role_window.h"

class Form065 : public MeasureRoleWindow {
public:
  Form065();

protected:
  int16_t roleMeasure() override;
  void storeRoleMeasure(int16_t measure) override;
  void redrawAfterChoice(bool viaList) override;
};

// Fills W65 for the Based or Local choice; does not show it.
void m014InitForm065();
// After a choice in W65: the plots of the current SV that show the quantile measure.
void m014RedrawAfterQuantileMeasure();
