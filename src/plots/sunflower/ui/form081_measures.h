#pragma once
// W81 Measures of the Sunflower Plot Matrix SV: one to six measures chosen in a multi-select list;
// Plot makes them, in measure order, the rows and columns of the sunflower plot matrix W82.

#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"

class ListGrid;
class Panel3D;
class PushButton;

class Form081 : public Form {
public:
  Form081();
  ~Form081() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> PlotButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> DummyButton;

  void List1_Click();
  void PlotButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  SizeMargins m_margins;
};

constexpr const char* kForm081Caption = " W81  Measures";
// Said when a seventh measure was chosen: the matrix holds six at most.
constexpr const char* kForm081SixMeasuresText = " Six measures at most: the seventh is not selected";

// Loads W81 if needed and fills it: the count message, Plot disabled, the list with the rows of
// the matrix measures selected.
void m020InitForm081();
