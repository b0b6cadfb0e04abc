#pragma once
// W25 Double Scatter Plot: the plot of the Double Scatter Plot SV. The picture shows the records
// of the active subset twice side by side, under one header block and above one legend; a click
// on a point of either plot shows its record in W35, a click on a legend entry selects that value.

#include <cstdint>
#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/plot_window_parts.h"

class Panel3D;
class PictureBox;
class PushButton;
class ShapeControl;

class Form025 : public Form {
public:
  Form025();
  ~Form025() override;

  std::unique_ptr<PushButton> RefreshButton;
  std::unique_ptr<PushButton> MetafileButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<PictureBox> Pic2;  // header strip when the header is outside the plot
  std::unique_ptr<Panel3D> BasePanel;
  std::unique_ptr<PictureBox> Pic1;  // the two plots
  std::unique_ptr<ShapeControl> InnerMarker;
  std::unique_ptr<ShapeControl> Marker;

  void RefreshButton_Click();
  void MetafileButton_Click();
  void HelpButton_Click();
  void Pic1_MouseDown(int button, int shift, float x, float y);

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm025Caption = " W25  Double Scatter Plot";

extern PlotPanelMargins gForm025Margins;  // taken at load

// Prepares W25 and draws it under the Processing window (operation 8).
void m010InitForm025();
// Lays W25 out for its size and the header placement; leaves the picture blank.
void m010ResizeForm025();
// The record of the point under (x, y) in one plot (offset 0 the left plot, else the right),
// ringed with the markers; 0 when no point is hit.
void m010FindDataPoint(Form025& window, float offset, float x, float y, int32_t& record);
// Closes W35 (keeping its rectangle in slot 35) and hides W25's markers.
void m010HideForm035();
// Operation 8's procedure, W25's metafile row and outside header (called at start-up).
void installForm025();
