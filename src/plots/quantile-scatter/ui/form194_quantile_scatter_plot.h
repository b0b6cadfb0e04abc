#pragma once
// W194 Quantile-Scatter Plot: the scatter of the base and fixed measures with its two marginal
// panels and the header block (operation 57). A click on a legend entry puts that value on top; a
// resize shows the empty frame until Refresh.

#include <memory>

#include "platform/forms/form.h"
#include "plots/quantile-scatter/quantile_scatter_plot.h"

class Panel3D;
class PictureBox;
class PushButton;

class Form194 : public Form {
public:
  Form194();
  ~Form194() override;

  std::unique_ptr<Panel3D> BasePanel;
  std::unique_ptr<PictureBox> Pic1;
  std::unique_ptr<PushButton> RefreshButton;  // inside Pic1, placed by every W194 drawing
  std::unique_ptr<PushButton> HelpButton;     // inside Pic1, placed by every W194 drawing
  std::unique_ptr<PushButton> DummyButton;

  void RefreshButton_Click();
  void HelpButton_Click();
  void Pic1_MouseDown(int button, int shift, float x, float y);

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm194Caption = " W194  Quantile-Scatter Plot";

extern float gQSFormExtraWidth;   // outer width - inner width + 120
extern float gQSFormExtraHeight;  // outer height - inner height + 165
extern QSLegend gForm194Legend;   // the legend of W194's last drawing

// The redraw entry: styles the buttons and draws W194 under the Processing window (operation 57).
void m038InitForm194();
// Sizes W194's panel and picture for the window's size and shows the empty frame until Refresh.
void m038AdjustForm194();
// The legend click shared by W194 and W188: stores the separation slot under (x, y) of `legend`
// and answers true when one was hit.
bool m038SelectLegendEntry(const QSLegend& legend, float x, float y);
// Operation 57's procedure and the drawing's button placement.
void installForm194();
