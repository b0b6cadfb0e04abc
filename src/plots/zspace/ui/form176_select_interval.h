#pragma once
// W176 Select Interval: the slices of the slice array's cells, in cell order. A click, Prev or
// Next makes a cell's slice the current slice and frames the cell in W64.

#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"

class ListGrid;
class Panel3D;
class PushButton;

class Form176 : public Form {
public:
  Form176();
  ~Form176() override;

  std::unique_ptr<Panel3D> MessageBar, StatusBar;
  std::unique_ptr<PushButton> PrevButton, NextButton, HelpButton, DummyButton;
  std::unique_ptr<ListGrid> List1;

  void List1_Click();
  void NextButton_Click();
  void PrevButton_Click();
  void HelpButton_Click();
  void ClearMessageBar();

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  void cellChosen();
  SizeMargins m_margins;
};

// Loads W176 if needed and fills it; does not show it.
void m036InitForm176();
