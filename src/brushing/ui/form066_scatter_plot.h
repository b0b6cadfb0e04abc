#pragma once
// W66 Scatter Plot: the Separation SV's plot of the base against the fixed measure in the
// separation colours. A legend click chooses the group drawn on top (and W76's button follows);
// a click on a point shows that record in W35.

#include "brushing/ui/scatter_plot_window.h"

class Form066 : public ScatterPlotWindow {
public:
  Form066();
  ~Form066() override;

  void RefreshButton_Click();
  void HelpButton_Click();
  void Pic1_MouseDown(int button, int shift, float x, float y);
};

constexpr const char* kForm066Caption = " W66  Scatter Plot";

// Styles W66's buttons and draws it under the Processing window (operation 28).
void m018InitForm066();
