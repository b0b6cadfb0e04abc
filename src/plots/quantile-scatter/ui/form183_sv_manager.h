#pragma once
// W183 SV Manager of the Quantile-Scatter Plot SV: the kind of the marginal panels (quantile plot
// or histogram), the histogram bar width, and W18 and W41 for the display settings of the
// marginal panels and of the scatter.

#include <array>
#include <memory>

#include "platform/forms/form.h"

class Label;
class PushButton;

class Form183 : public Form {
public:
  Form183();
  ~Form183() override;

  std::unique_ptr<Label> Label1;
  std::unique_ptr<PushButton> QDisplayButton;
  std::unique_ptr<PushButton> SDisplayButton;
  std::unique_ptr<PushButton> HelpButton;
  std::array<std::unique_ptr<PushButton>, 6> BarWidthX;
  std::unique_ptr<PushButton> QuantileButton;
  std::unique_ptr<PushButton> HistogramButton;
  std::unique_ptr<PushButton> DummyButton;

  void BarWidthX_Click(int index);
  void QuantileButton_Click();
  void HistogramButton_Click();
  void QDisplayButton_Click();
  void SDisplayButton_Click();
  void HelpButton_Click();
};

// The window's caption, which its failure texts begin with; Label1 shows the SV's title.
constexpr const char* kForm183Caption = " W63  SV Manager";
constexpr const char* kForm183Title = " W183  Quantile-Scatter Plot SV";

// Loads W183 if needed and marks the kind and bar width in force; does not show it.
void m038InitForm183();
