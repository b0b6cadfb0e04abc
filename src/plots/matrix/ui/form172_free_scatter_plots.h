#pragma once
// W172 Free Scatter Plots of the Scatter Plot Array SV in Free mode: the list of the free plots;
// a click makes one current, Delete removes the current one, Clear keeps only the first.

#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"

class ListGrid;
class PushButton;

class Form172 : public Form {
public:
  Form172();
  ~Form172() override;

  std::unique_ptr<PushButton> DeleteButton;
  std::unique_ptr<PushButton> ClearButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<ListGrid> List1;

  void List1_Click();
  void DeleteButton_Click();
  void ClearButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  SizeMargins m_margins;
};

constexpr const char* kForm172Caption = " W172  Free Scatter Plots";

// Creates W172 if needed and fills it: one row per free plot (number, "Measure 1", "Measure 2")
// with the current one selected; Delete and Clear only from two free plots on.
void m028InitForm172();
