#pragma once
// W15 SV manager of the Separation Array SV: the grid shapes offered for the array's cell count,
// the header placement, and the scatter display settings.

#include <memory>

#include "platform/forms/form.h"

class Label;
class ListGrid;
class Option3D;
class Panel3D;
class PushButton;

class Form015 : public Form {
public:
  Form015();
  ~Form015() override;

  std::unique_ptr<Label> Label1;
  std::unique_ptr<PushButton> DisplayButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<Panel3D> SSPanel1;
  std::unique_ptr<Option3D> OutsideOption;
  std::unique_ptr<Option3D> InsideOption;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<ListGrid> List1;

  void DisplayButton_Click();
  void HelpButton_Click();
  void List1_Click();
  void InsideOption_Click();
  void OutsideOption_Click();

private:
  void headerOption(bool inside);
};

constexpr const char* kForm015Caption = " ";

// Loads W15 if needed and fills it for the separation dimension's array; does not show it.
void m033InitForm015();
