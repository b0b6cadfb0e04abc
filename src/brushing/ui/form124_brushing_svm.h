#pragma once
// W124, the Brushing SV's manager panel: Brush opens W31-M Brush Symbol, Display opens W41, and
// a notice stands while the base or fixed measure has a logarithmic scale (no box can be mapped
// to a region then).

#include <memory>

#include "platform/forms/form.h"

class Label;
class PushButton;

class Form124 : public Form {
public:
  Form124();
  ~Form124() override;

  std::unique_ptr<Label> Label1;
  std::unique_ptr<PushButton> BrushButton;
  std::unique_ptr<PushButton> DisplayButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Label> LogLabel;

  void BrushButton_Click();
  void DisplayButton_Click();
  void HelpButton_Click();
};

constexpr const char* kForm124Caption = " W124  Brushing SVm";
