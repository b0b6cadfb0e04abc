#pragma once
// W189 Select Subsets of the Subset Array SV: the subsets the array shows, up to sixteen, chosen
// in the list of all subsets and plotted with Plot.

#include <memory>

#include "platform/forms/form.h"
#include "platform/runtime/vb_array.h"

class ListGrid;
class Panel3D;
class PushButton;

class Form189 : public Form {
public:
  Form189();
  ~Form189() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> PlotButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<ListGrid> List1;

  void PlotButton_Click();
  void HelpButton_Click();
  void List1_Click();
  void ClearMessageBar();

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  int m_extraWidth = 0;
  int m_extraHeight = 0;
};

constexpr const char* kForm189Caption = " W189  Select Subsets";

// W189's choice until Plot: how many, their positions (in list order) and their IDs.
extern int16_t gSubsetArrayChosenCount;
extern VbArray<int16_t> gSubsetArrayChosenPositions;
extern VbArray<int16_t> gSubsetArrayChosenIds;

// Loads W189 if needed and fills it, the array's subsets selected; does not show it.
void m040InitForm189();
