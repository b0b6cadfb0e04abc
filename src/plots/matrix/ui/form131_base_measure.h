#pragma once
// W131 Base Measure of the Scatter Plot Array SV: the base measure that every based cell plots,
// chosen in the measure list or stepped with Prev and Next (wrapping).

#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"

class ListGrid;
class PictureBox;
class PushButton;

class Form131 : public Form {
public:
  Form131();
  ~Form131() override;

  std::unique_ptr<PushButton> PrevButton;
  std::unique_ptr<PushButton> NextButton;
  std::unique_ptr<PictureBox> PicX;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<ListGrid> List1;

  void List1_Click();
  void NextButton_Click();
  void PrevButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  void step(int16_t by, PushButton& focus);
  SizeMargins m_margins;
};

constexpr const char* kForm131Caption = " W131  Base Measure";

// Creates W131 if needed and fills it: the list with the base measure's row selected.
void m028InitForm131();
