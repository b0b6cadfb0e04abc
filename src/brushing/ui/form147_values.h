#pragma once
// W147 Values of the Separation SV: the separation dimension's values with their record counts;
// up to eight selected rows become the separated values with Plot.

#include <memory>

#include "platform/forms/form.h"

class ListGrid;
class PictureBox;
class PushButton;

class Form147 : public Form {
public:
  Form147();
  ~Form147() override;

  std::unique_ptr<PushButton> PlotButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<ListGrid> List1;

  void PlotButton_Click();
  void HelpButton_Click();
  void List1_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm147Caption = " W147  Values";

// Lists the values with the separated ones selected; Plot disabled.
void m018InitForm147();
// The list click: the first eight selected rows are chosen, the rest deselected.
void m018ClickValuesList();
// Plot: the chosen rows become the separation, stored; W76 and W66 follow.
void m018PlotValuesButton();
