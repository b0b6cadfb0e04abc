#pragma once
// W32 Dimensions of the Separation SV: a click makes a dimension the separating one; Clear
// removes the separated values of the current dimension.

#include <memory>

#include "platform/forms/form.h"

class ListGrid;
class PushButton;

class Form032 : public Form {
public:
  Form032();
  ~Form032() override;

  std::unique_ptr<PushButton> ClearButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<ListGrid> List1;

  void ClearButton_Click();
  void HelpButton_Click();
  void List1_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm032Caption = " W32  Dimensions";

void m018InitForm032();
