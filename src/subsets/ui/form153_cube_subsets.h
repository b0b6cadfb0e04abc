#pragma once
// W153 Cube Subsets: the subset list of the Subsets SV. Besides Active, Brush and Clear it shows
// the active subset's record count, lets the user rename the selected subset, and carries the
// timed notices of the definition windows.

#include <memory>
#include <string>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"
#include "shell/ui/pending_text.h"

class Label;
class ListGrid;
class Panel3D;
class PushButton;
class TextBox;
class Timer;

class Form153 : public Form, public PendingTextBoxes {
public:
  Form153();
  ~Form153() override;

  std::unique_ptr<PushButton> ActiveButton;
  std::unique_ptr<PushButton> BrushButton;
  std::unique_ptr<PushButton> ClearButton;
  std::unique_ptr<PushButton> ShowButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<Panel3D> StatusBar2;
  std::unique_ptr<TextBox> Text1;
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<Timer> Timer1;

  void ActiveButton_Click();
  void BrushButton_Click();
  void ClearButton_Click();
  void List1_Click();
  void Text1_Change();
  void Text1_KeyDown(int& keyCode, int shift);
  void Timer1_Timer();

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  void afterChoice();
  SizeMargins m_margins;  // taken at load: the border then plus the fixed band
};

void m031InitForm153();
void m031EnableForm153Buttons();
void m031ShowActiveSubsetStatus();
// A notice on W153's message bar for five seconds.
void m031ShowTimedMessage(const std::string& text);
// Set by the Subsets SV manager: its buttons follow the selection.
extern void (*gEnableSubsetButtonsProcedure)();

constexpr const char* kForm153Caption = " W153  Cube Subsets";

// The Subsets SV's own start and close: W153 filled and shown (W159 and W158 never beside it),
// and on close W153 unloaded and W158 hidden with its rectangle kept.
void m031StartSubsetsSVWindows();
void m031CloseSubsetsSVWindows();
