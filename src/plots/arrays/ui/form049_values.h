#pragma once
// W49 Values of the Separation Array SV: the values of the separation dimension with their record
// counts; the selected rows (at most 36) become the array's cells with Plot.

#include <memory>

#include "platform/forms/form.h"
#include "platform/runtime/vb_array.h"

class ListGrid;
class PushButton;

class Form049 : public Form {
public:
  Form049();
  ~Form049() override;

  std::unique_ptr<PushButton> PlotButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<ListGrid> List1;

  void PlotButton_Click();
  void HelpButton_Click();
  void List1_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm049Caption = " W49  Values";

// One flag per row of W49's list (1-based rows): 1 = the row's value gets a cell.
extern VbArray<int16_t> gSepArrayValueFlags;

// Loads W49 if needed and lists the separation dimension's values, the cells' rows selected.
void m033InitForm049();
// W49's list click: the flags from the selection, at most 36; none selected selects the first.
void m033ClickValuesList();
// W49's Plot: the flagged values become the cells, in list order.
void m033PlotValues();
void m033PlotSeparationArray();
// The array laid out anew for its sepArrayInUse().CellCount cells (the shape the picture suits best),
// stored as the separation dimension's and drawn, W15 refilled.
void plotSepArrayCells();
