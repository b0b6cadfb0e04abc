#pragma once
// W95 SV Manager of the Sunflower Plot Matrix SV: the sunflower manager panel for the matrix.

#include "plots/sunflower/ui/sunflower_manager_panel.h"

class Form095 : public SunflowerManagerPanel {
public:
  Form095();
  ~Form095() override;
};

constexpr const char* kForm095Caption = " W95  SV Manager";

// Loads W95 if needed and marks the bin size, header placement and brushed display.
void m017InitForm095();
