#pragma once
// W118 Select Slice: the Z slices with their bounds and record counts; Prev, Next and a click
// choose the current slice; the slice count and the way the slices are cut.

#include <array>
#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"
#include "shell/ui/pending_text.h"

class Label;
class ListGrid;
class OptionButton;
class Panel3D;
class PushButton;
class TextBox;

class Form118 : public Form, public PendingTextBoxes {
public:
  Form118();
  ~Form118() override;

  std::unique_ptr<PushButton> PrevButton, NextButton, HelpButton, DummyButton;
  std::unique_ptr<Label> Text1Label;
  std::unique_ptr<TextBox> Text1;
  std::unique_ptr<Panel3D> SliceModeFrame;
  std::array<std::unique_ptr<OptionButton>, 2> SX;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<ListGrid> List1;

  void List1_Click();
  void NextButton_Click();
  void PrevButton_Click();
  void HelpButton_Click();
  void SX_Click(int index);
  void Text1_Change();
  void Text1_KeyDown(int keyCode);

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  void sliceChosen(bool viaList);
  SizeMargins m_margins;
};

// Loads W118 if needed and fills it; does not show it.
void m024InitForm118();
