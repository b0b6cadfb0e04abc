#pragma once
// W94 SV Manager of the Double Sunflower Plot SV: the sunflower manager panel, and Based and
// Free, which exchange the measure-list windows of the SV (W26 to W28 or W30 and W34).

#include "plots/sunflower/ui/sunflower_manager_panel.h"

class Form094 : public SunflowerManagerPanel {
public:
  Form094();
  ~Form094() override;

  std::unique_ptr<PushButton> BasedButton;
  std::unique_ptr<PushButton> FreeButton;

  void BasedButton_Click();
  void FreeButton_Click();
};

// A single blank: the panel has no title bar, and error texts begin with it.
constexpr const char* kForm094Caption = " ";

// Loads W94 if needed and marks the mode, bin size, header placement and brushed display.
void m017InitForm094();
