#pragma once
// W167 SV manager of the Dimension Array SV: the grid shapes offered for the array's dimension
// count, the header placement, and the scatter display settings.

#include "plots/arrays/ui/array_sv_manager.h"

class Form167 : public ArraySVManager {
public:
  Form167();

  void InsideOption_Click() override;
  void OutsideOption_Click() override;
  void List1_Click() override;

private:
  void headerOption(bool inside);
};

extern int16_t gDimensionArrayChoiceCount;  // the layout choices W167 lists

// Loads W167 if needed and fills it from the cube's Dimension Array block; does not show it.
void m034InitForm167();
