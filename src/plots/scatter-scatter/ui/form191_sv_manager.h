#pragma once
// W191 SV Manager of the Scatter-Scatter Plot SV: opens W41 Scatter Plot Display and the help.

#include <memory>

#include "platform/forms/form.h"

class Label;
class PushButton;

class Form191 : public Form {
public:
  Form191();
  ~Form191() override;

  std::unique_ptr<Label> Label1;
  std::unique_ptr<PushButton> DisplayButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;

  void DisplayButton_Click();
  void HelpButton_Click();
};

constexpr const char* kForm191Caption = " W191  Scatter-Scatter Plot SV";

// Loads W191 if needed and styles its buttons; does not show it.
void m041InitForm191();
