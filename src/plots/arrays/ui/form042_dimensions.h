#pragma once
// W42 Dimensions of the Separation Array SV: which dimension separates, and Separated, which
// makes the separated values the array's cells.

#include <memory>

#include "platform/forms/form.h"

class ListGrid;
class PushButton;

class Form042 : public Form {
public:
  Form042();
  ~Form042() override;

  std::unique_ptr<PushButton> SeparatedButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<ListGrid> List1;

  void SeparatedButton_Click();
  void HelpButton_Click();
  void List1_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm042Caption = " W42  Dimensions";

// Loads W42 if needed and fills it; does not show it.
void m033InitForm042();
