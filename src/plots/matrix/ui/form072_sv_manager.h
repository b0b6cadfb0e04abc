#pragma once
// W72 SV Manager of the Scatter Plot Matrix SV: opens W41 Scatter Plot Display and chooses
// whether the matrix's header block is drawn inside the plot or on the strip above it.

#include <memory>

#include "platform/forms/form.h"

class Label;
class Option3D;
class Panel3D;
class PushButton;

class Form072 : public Form {
public:
  Form072();
  ~Form072() override;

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

constexpr const char* kForm072Caption = " W72  SV Manager";

// Loads W72 if needed and marks the stored header placement; does not show it.
void m017InitForm072();
