#pragma once
// W170 Dimensions of the Dimension Array SV: the dimensions the array shows, up to nine, chosen
// in a list of all dimensions and plotted with Plot.

#include <memory>

#include "cube/cube_header_record.h"
#include "platform/forms/form.h"
#include "platform/runtime/vb_array.h"

class ListGrid;
class PictureBox;
class PushButton;

class Form170 : public Form {
public:
  Form170();
  ~Form170() override;

  std::unique_ptr<PushButton> PlotButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<ListGrid> List1;

  void PlotButton_Click();
  void HelpButton_Click();
  void List1_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  int m_extraWidth = 0;
  int m_extraHeight = 0;
};

constexpr const char* kForm170Caption = " W170  Dimensions";

// 1 for each dimension chosen in W170's list (1 To the dimension count), and how many.
extern VbArray<int16_t> gDimensionArraySelectionFlags;
extern int16_t gDimensionArraySelectionCount;

// Loads W170 if needed and fills it, the array's dimensions selected; does not show it.
void m034InitForm170();
// W170's choice becomes the dimensions of `array` (the cube's block with the grid chosen for
// them): the cell of the previously selected dimension stays selected (under its new number) or
// none is; the block is stored and the array redrawn.
void m034ApplyDimensionSelection(DimensionArrayBlock array);
