#pragma once
// W36 Measures of the Scatter Plot Matrix SV: up to 12 measures chosen in a multi-select list;
// Plot makes them, in measure order, the rows and columns of the scatter plot matrix W38.

#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"

class ListGrid;
class Panel3D;
class PushButton;

class Form036 : public Form {
public:
  Form036();
  ~Form036() override;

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

constexpr const char* kForm036Caption = " W36  Measures";

// Creates W36 if needed and fills it: the count message, Plot disabled, the list with the rows of
// the matrix measures selected.
void m011InitForm036();
// " 3 Measures Selected": the message of a matrix of `count` measures.
std::string matrixMeasuresMessage(int16_t count);
