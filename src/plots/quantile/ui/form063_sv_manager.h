#pragma once

#include <span>

// W63 SV Manager of the Single Quantile Plot SV: the measure the plots show (the base measure or
// one of their own), the histogram bar width, the Intervals switch that marks the selected bar on
// the quantile plot, and the doors to W18 Univariate Plot Display and W104 Univariate Range.

#include <array>
#include <memory>

#include "platform/forms/form.h"

class Label;
class PushButton;

class Form063 : public Form {
public:
  Form063();
  ~Form063() override;

  std::unique_ptr<Label> Label1;
  std::unique_ptr<PushButton> DisplayButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> BasedButton;
  std::unique_ptr<PushButton> LocalButton;
  std::array<std::unique_ptr<PushButton>, 6> BarWidthX;
  std::unique_ptr<Label> LogLabel;
  std::unique_ptr<PushButton> IntervalsButton;
  std::unique_ptr<PushButton> RangeButton;
  std::unique_ptr<PushButton> DummyButton;

  void BarWidthX_Click(int index);
  void BasedButton_Click();
  void LocalButton_Click();
  void IntervalsButton_Click();
  void DisplayButton_Click();
  void RangeButton_Click();
  void HelpButton_Click();

private:
  void chooseMeasureKind(int16_t local);
};

constexpr const char* kForm063Caption = " W63  SV Manager";

// Loads W63 if needed and shows the stored choices; does not show it.
void m017InitForm063();
// The redraws of the Single Quantile Plot after a change of its measure, and the bar markers
// while Intervals is on.
void m014RedrawQuantileSV();
// The SV's procedures and its redraw, registered once at start-up.
void installQuantileWindows();

struct WindowCatalogueRow;
// The rows of this folder's windows in the window catalogue, which installQuantileWindows() adds.
std::span<const WindowCatalogueRow> quantileWindowRows();
