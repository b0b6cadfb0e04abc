#pragma once
// The SV Managers of the two quantile arrays, W17 (Q Separation Array) and W169 (Q Measure
// Array): Based or Local measure, the kind of plot in the cells (quantile, histogram,
// quantile-normal), box plots on or off, the header's place, the histogram bar width, and the
// grid layout of the cells; Order opens the Order the Array window. Both have the same controls.

#include <array>
#include <memory>

#include "drawing/header_places.h"
#include "platform/forms/form.h"

class Label;
class ListGrid;
class Option3D;
class Panel3D;
class PushButton;

class QuantileArrayManagerForm : public Form {
public:
  QuantileArrayManagerForm(int number, const char* title);
  ~QuantileArrayManagerForm() override;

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

  // The handlers act alike in both managers; each redraws its own array window through the
  // calls below.
  void BarWidthX_Click(int index);
  void BasedButton_Click();
  void LocalButton_Click();
  void PlotKind_Click(int16_t kind);
  void BoxButton_Click();
  void HeaderOption_Click(bool inside);
  void List1_Click();
  void DisplayButton_Click();
  virtual void OrderButton_Click() = 0;
  virtual void HelpButton_Click() = 0;

protected:
  // What tells the two managers apart: the array window they serve and where its settings live.
  virtual void redrawArrayIfLoaded() = 0;
  virtual void hideArrayNameBox() = 0;
  virtual void showArrayNameBox() = 0;
  // After Based or Local is stored and saved: the array drawn again with its name box.
  virtual void showMeasureChoice(bool local);
  virtual HeaderPlace headerPlace() const = 0;
  virtual void resizeArray() = 0;
  virtual int16_t layoutInForce() const = 0;
  // The layout's rows and columns stored and the cells laid out again, before the redraw.
  virtual void storeLayout(int16_t choice) = 0;

private:
  void chooseMeasure(bool local);
};

// W17: its handlers redraw W174.
class Form017 : public QuantileArrayManagerForm {
public:
  Form017();

  void OrderButton_Click() override;
  void HelpButton_Click() override;

private:
  void redrawArrayIfLoaded() override;
  void hideArrayNameBox() override;
  void showArrayNameBox() override;
  void showMeasureChoice(bool local) override;
  HeaderPlace headerPlace() const override;
  void resizeArray() override;
  int16_t layoutInForce() const override;
  void storeLayout(int16_t choice) override;
};

// W169: its handlers redraw W181.
class Form169 : public QuantileArrayManagerForm {
public:
  Form169();

  void OrderButton_Click() override;
  void HelpButton_Click() override;

private:
  void redrawArrayIfLoaded() override;
  void hideArrayNameBox() override;
  void showArrayNameBox() override;
  HeaderPlace headerPlace() const override;
  void resizeArray() override;
  int16_t layoutInForce() const override;
  void storeLayout(int16_t choice) override;
};

constexpr const char* kForm017Caption = " W17  SV Manager";

extern int16_t gShowBoxPlots;  // 1: the box-and-whisker window goes with the quantile arrays

// The manager in line with the current state: looks, header place, Based/Local, plot kind, bar
// widths, and the layouts offered for the current cell count with the stored one selected.
void m015InitForm017();
// The six bar-width buttons enabled with the current one marked, or all disabled.
void m017SetBarWidthButtons(std::array<std::unique_ptr<PushButton>, 6>& row);
void m017DisableBarWidthButtons(std::array<std::unique_ptr<PushButton>, 6>& row);
// The same for W169 from the Quantile Measure Array block.
void m015InitForm169();
// W17's and W169's SV procedures.
void installForm017();
