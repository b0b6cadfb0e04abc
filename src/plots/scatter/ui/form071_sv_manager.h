#pragma once
// W71 SV Manager of the Double Scatter Plot SV: switches between Based mode (W26 to W28 choose
// the base, fixed and running measures) and Free mode (W30 and W34 choose two free pairs), opens
// W41 Scatter Plot Display and chooses whether the header is drawn inside the plot or above it.

#include <memory>

#include "platform/forms/form.h"

class Label;
class Option3D;
class Panel3D;
class PushButton;

class Form071 : public Form {
public:
  Form071();
  ~Form071() override;

  std::unique_ptr<Label> Label1;
  std::unique_ptr<PushButton> DisplayButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> BasedButton;
  std::unique_ptr<PushButton> FreeButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<Panel3D> SSPanel1;
  std::unique_ptr<Option3D> InsideOption;
  std::unique_ptr<Option3D> OutsideOption;

  void DisplayButton_Click();
  void HelpButton_Click();
  void BasedButton_Click();
  void FreeButton_Click();
  void InsideOption_Click();
  void OutsideOption_Click();

private:
  void headerOption(bool inside);
};

constexpr const char* kForm071Caption = " W71  SV Manager";

// Loads W71 if needed and marks the mode and the stored header placement; does not show it.
void m017InitForm071();
