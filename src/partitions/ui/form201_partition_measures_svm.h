#pragma once
// W201, the manager panel of the Partition Measures SV: Display opens the symbol size window,
// Add leads through the naming of the regions to a new dimension made of the parts.

#include <memory>

#include "platform/forms/form.h"

class Label;
class PushButton;

class Form201 : public Form {
public:
  Form201();
  ~Form201() override;
  std::unique_ptr<Label> Label1;
  std::unique_ptr<PushButton> DisplayButton;
  std::unique_ptr<PushButton> AddButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;

  void DisplayButton_Click();
  void AddButton_Click();
  void HelpButton_Click();
};

void m043InitForm201();
