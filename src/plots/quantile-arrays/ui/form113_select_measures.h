#pragma once
// W113 Select Measures: the measures of the Quantile Measure Array, one cell each, at most 36;
// Plot makes them the cells and redraws W181.

#include <memory>

#include "platform/forms/form.h"

class ListGrid;
class Panel3D;
class PushButton;

class Form113 : public Form {
public:
  Form113();
  ~Form113() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> PlotButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<ListGrid> List1;

  void ClearMessageBar();
  void List1_Click();
  void PlotButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  float m_widthAllowance = 0;
  float m_heightAllowance = 0;
};

constexpr const char* kForm113Caption = " W113  Select Measures";

// The list of the cube's measures with those of the array selected.
void m015InitForm113();
void installForm113();
