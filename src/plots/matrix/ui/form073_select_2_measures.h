#pragma once
// W73 Select 2 Measures of the Scatter Plot Array SV in Free mode: an X and a Y measure picked in
// two lists wait as the pending pair; Add appends a free plot of it, Update gives it to the
// current free plot.

#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"

class Label;
class ListGrid;
class PushButton;

class Form073 : public Form {
public:
  Form073();
  ~Form073() override;

  std::unique_ptr<PushButton> AddButton;
  std::unique_ptr<PushButton> UpdateButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Label> Label1;
  std::unique_ptr<Label> Label2;
  std::unique_ptr<ListGrid> List2;  // X measure
  std::unique_ptr<ListGrid> List1;  // Y measure

  void List1_Click();
  void List2_Click();
  void AddButton_Click();
  void UpdateButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  void pick(ListGrid& list, int16_t& pending);
  SizeMargins m_margins;
};

constexpr const char* kForm073Caption = " W73  Select 2 Measures";

// Creates W73 if needed and fills it: Add and Update off, the current free plot's pair pending and
// selected in the lists.
void m028InitForm073();
// The free plots' new layout after their count changed, the state stored, and the array's windows
// refilled (W138, W130, W172, W73, W137).
void m028RefreshFreeArray();
