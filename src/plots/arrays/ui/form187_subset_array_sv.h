#pragma once
// W187 SV manager of the Subset Array SV: the grid shapes offered for the array's subset count,
// the header placement, and the scatter display settings.

#include "plots/arrays/ui/array_sv_manager.h"

class Form187 : public ArraySVManager {
public:
  Form187();

  void InsideOption_Click() override;
  void OutsideOption_Click() override;
  void List1_Click() override;

private:
  void headerOption(bool inside);
};

// Loads W187 if needed and fills it from the cube's Subset Array settings; does not show it.
void m040InitForm187();
