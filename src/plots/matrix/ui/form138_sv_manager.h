#pragma once
// W138 SV Manager of the Scatter Plot Array SV: Based or Free mode (and with it the measure
// windows shown), the grid shape of the current mode among those offered for its cell count,
// the header block inside or outside W137's picture, "Select Free Mode Plots", Display and Help.

#include <memory>

#include "platform/forms/form.h"

class CheckBox;
class Label;
class ListGrid;
class Option3D;
class Panel3D;
class PushButton;

class Form138 : public Form {
public:
  Form138();
  ~Form138() override;

  std::unique_ptr<Label> Label1;
  std::unique_ptr<PushButton> DisplayButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> BasedButton;
  std::unique_ptr<PushButton> FreeButton;
  std::unique_ptr<CheckBox> SelectCheck;
  std::unique_ptr<Panel3D> SSPanel1;
  std::unique_ptr<Option3D> InsideOption;
  std::unique_ptr<Option3D> OutsideOption;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> DummyButton;

  void DisplayButton_Click();
  void HelpButton_Click();
  void BasedButton_Click();
  void FreeButton_Click();
  void SelectCheck_Click();
  void InsideOption_Click();
  void OutsideOption_Click();
  void List1_Click();

private:
  void headerOption(bool inside);
};

constexpr const char* kForm138Caption = " ";

// Fills W138 from the cube header and the array state (loads it; does not show it).
void m028InitForm138();
