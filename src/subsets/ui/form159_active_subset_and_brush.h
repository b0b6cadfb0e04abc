#pragma once
// W159 Active Subset and Brush: the subset list beside the plots of every SV that draws records.
// Active makes the selected subset the one every plot draws, Brush the one the plots mark; both
// redraw the current SV at once. The main window's Subset button shows and hides it.

#include <cstdint>
#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"

class ListGrid;
class PushButton;

extern int16_t gSubsetWindowShown;      // 1 while W159 is open
extern int16_t gSubsetDefinitionShown;  // 1 while W158 is to be shown beside W159 or W153

class Form159 : public Form {
public:
  Form159();
  ~Form159() override;

  std::unique_ptr<PushButton> ActiveSubsetButton;
  std::unique_ptr<PushButton> BrushSubsetButton;
  std::unique_ptr<PushButton> ClearButton;
  std::unique_ptr<PushButton> ShowButton;
  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<ListGrid> List1;

  void ActiveSubsetButton_Click();
  void BrushSubsetButton_Click();
  void ClearButton_Click();
  void ShowButton_Click();
  void CloseButton_Click();
  void List1_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  SizeMargins m_margins;  // taken at load: the border then plus the fixed band
};

void m031InitForm159();
void m031EnableForm159Buttons();
// Lets W159's list take clicks again, when W159 is loaded.
void m031UnlockForm159List();
// The main window's Subset button: shows W159 (and W158 when it was on) or hides both.
void m031ToggleForm159();
// After an SV start in an SV that uses subsets: W159 and W158 back when they were on.
void m031ShowSubsetWindowsAfterSVStart();
// Hides W159 and W158 without changing the flags (an SV start that does not use subsets).
void m031HideSubsetWindows();
// The Show button of W159 and W153: W158 on or off.
void m031ToggleForm158(PushButton& showButton);

constexpr const char* kForm159Caption = " W159  Active Subset and Brush";
