#pragma once
// W70 SV Manager of the Single Scatter Plot SV: opens W41 Scatter Plot Display and chooses
// whether the plot header is drawn inside the plot or on the strip above it.

#include <memory>

#include "platform/forms/form.h"

class Label;
class Option3D;
class Panel3D;
class PushButton;

class Form070 : public Form {
public:
  Form070();
  ~Form070() override;

  std::unique_ptr<Label> Label1;
  std::unique_ptr<PushButton> DisplayButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<Panel3D> SSPanel1;
  std::unique_ptr<Option3D> InsideOption;
  std::unique_ptr<Option3D> OutsideOption;

  void DisplayButton_Click();
  void HelpButton_Click();
  void InsideOption_Click();
  void OutsideOption_Click();

private:
  void headerOption(bool inside);
};

constexpr const char* kForm070Caption = " W70  SV Manager";

// Loads W70 if needed and marks the stored header placement; does not show it.
void m017InitForm070();
