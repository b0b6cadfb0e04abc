#pragma once
// W182-M Create Index Set: the records of the bins clicked in the sunflower plot become a new
// index-set subset, which at once becomes the brush subset.

#include <memory>

#include "platform/forms/form.h"

class Panel3D;
class PushButton;

class Form182 : public Form {
public:
  Form182();
  ~Form182() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> CreateButton;
  std::unique_ptr<PushButton> SubsetButton;
  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> StatusBar;

  void CreateButton_Click();
  void SubsetButton_Click();
  void CloseButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

constexpr const char* kForm182Caption = " W182-M  Create Index Set";

// Prepares W182 before it is shown: Subset disabled, both bars empty.
void m037InitForm182();
// The sunflower plot's Subset button: W182 at its stored place, prepared and shown modally.
void m037ShowForm182();
