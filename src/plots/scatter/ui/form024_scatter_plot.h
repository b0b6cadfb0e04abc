#pragma once
// W24 Scatter Plot: the plot of the Single Scatter Plot SV. The picture shows the records of the
// active subset on the plane of the base and fixed measures, with header, legend and cell; a
// click on a point shows its record in W35, a click on a legend entry selects that value.

#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/plot_window_parts.h"

class Panel3D;
class PictureBox;
class PushButton;
class ShapeControl;

class Form024 : public Form {
public:
  Form024();
  ~Form024() override;

  std::unique_ptr<PushButton> RefreshButton;
  std::unique_ptr<PushButton> MetafileButton;
  std::unique_ptr<PushButton> ScalesButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<PictureBox> Pic2;  // header strip when the header is outside the plot
  std::unique_ptr<Panel3D> BasePanel;
  std::unique_ptr<PictureBox> Pic1;  // the plot
  std::unique_ptr<ShapeControl> InnerMarker;
  std::unique_ptr<ShapeControl> Marker;

  void RefreshButton_Click();
  void MetafileButton_Click();
  void ScalesButton_Click();
  void HelpButton_Click();
  void Pic1_MouseDown(int button, int shift, float x, float y);

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm024Caption = " W24  Scatter Plot";

extern PlotPanelMargins gForm024Margins;  // taken at load

// Prepares W24 and draws it under the Processing window (operation 3).
void m008InitForm024();
// Lays W24 out for its size and the header placement; leaves the picture blank.
void m008ResizeForm024();
// Shows the record of the point under (x, y) of the window's picture, rings it with the markers.
void m008FindDataPoint(Form024& window, float x, float y, int32_t& record);
// Operation 3's procedure and W24's metafile row (called at start-up).
void installForm024();
