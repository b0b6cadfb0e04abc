#pragma once
// W134 Array Measures of the Scatter Plot Array SV: up to 50 measures chosen in a multi-select
// list; Plot makes the first 36 of them, in measure order, the cells of the based array.

#include <memory>

#include "platform/forms/form.h"
#include "platform/runtime/vb_array.h"
#include "shell/ui/window_parts.h"

class ListGrid;
class Panel3D;
class PushButton;

class Form134 : public Form {
public:
  Form134();
  ~Form134() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> PlotButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<ListGrid> List1;

  void List1_Click();
  void PlotButton_Click();
  void HelpButton_Click();
  void ClearMessageBar();

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  SizeMargins m_margins;
};

constexpr const char* kForm134Caption = " W134  Array Measures";

// 1 To M: 1 where the measure's row was selected at the last click of W134's list.
extern VbArray<int16_t> gArrayMeasureSelectedFlags;

// Creates W134 if needed and fills it: the count message, Plot disabled, the rows of the based
// cells' measures selected.
void m028InitForm134();
