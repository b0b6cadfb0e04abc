#pragma once
// W188 Quantile-Scatter Plot: a fixed-size copy of W194's plot (operation 48), whose drawing is
// also the one exported as a metafile (operations 51 and 99). A click on a legend entry puts that
// value on top, as on W194.

#include <memory>

#include "platform/forms/form.h"
#include "plots/quantile-scatter/quantile_scatter_plot.h"

class Panel3D;
class PictureBox;

class Form188 : public Form {
public:
  Form188();
  ~Form188() override;

  std::unique_ptr<Panel3D> BasePanel;
  std::unique_ptr<PictureBox> Pic1;

  void Pic1_MouseDown(int button, int shift, float x, float y);

protected:
  void Form_Activate() override;
};

constexpr const char* kForm188Caption = " W188  Quantile-Scatter Plot";

extern QSLegend gForm188Legend;  // the legend of W188's last drawing
extern bool gForm188Drawn;       // W188's picture holds a drawing (not only its white start)

// The redraw entry: keep 0 clears W188's picture before drawing; draws under the Processing
// window (operation 48).
void m038InitForm188(int16_t& keep);
// Operation 48's procedure and W188's metafile row (operations 51 and 99).
void installForm188();
