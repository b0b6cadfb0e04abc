#pragma once
// W17 SV Manager of the Q Separation Array SV: Based or Local measure, the kind of plot in the
// cells (quantile, histogram, quantile-normal), box plots on or off, the header's place, the
// histogram bar width, and the grid layout of the cells; Order opens W33.

#include <array>
#include <memory>

#include "platform/forms/form.h"

class Label;
class ListGrid;
class Option3D;
class Panel3D;
class PushButton;

class Form017 : public Form {
public:
  Form017();
  ~Form017() override;

  std::unique_ptr<Label> Label1;
  std::unique_ptr<PushButton> DisplayButton;
  std::unique_ptr<PushButton> OrderButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> BasedButton;
  std::unique_ptr<PushButton> LocalButton;
  std::unique_ptr<PushButton> QuantileButton;
  std::unique_ptr<PushButton> HistogramButton;
  std::unique_ptr<PushButton> QNormalButton;
  std::unique_ptr<PushButton> BoxButton;
  std::unique_ptr<Panel3D> SSPanel2;
  std::unique_ptr<Option3D> InsideOption;
  std::unique_ptr<Option3D> OutsideOption;
  std::unique_ptr<Panel3D> SSPanel1;
  std::array<std::unique_ptr<PushButton>, 6> BarWidthX;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> DummyButton;

  void BarWidthX_Click(int index);
  void BasedButton_Click();
  void LocalButton_Click();
  void PlotKind_Click(int16_t kind);
  void BoxButton_Click();
  void HeaderOption_Click(bool inside);
  void List1_Click();
  void OrderButton_Click();
  void DisplayButton_Click();
  void HelpButton_Click();
};

constexpr const char* kForm017Caption = " W17  SV Manager";

extern int16_t gShowBoxPlots;  // 1: the box-and-whisker window goes with the quantile arrays

// The manager in line with the current state: looks, header place, Based/Local, plot kind, bar
// widths, and the layouts offered for the current cell count with the stored one selected.
void m015InitForm017();
// The six bar-width buttons enabled with the current one marked, or all disabled.
void m017SetBarWidthButtons(std::array<std::unique_ptr<PushButton>, 6>& row);
void m017DisableBarWidthButtons(std::array<std::unique_ptr<PushButton>, 6>& row);
// W17's SV procedure.
void installForm017();
