#pragma once
// W89 Double Sunflower Plot: the plot of the Double Sunflower Plot SV. A click on a single or a
// brushed point of either plot shows its record in W35; Edge Bins draws the edge bins and petals
// whole. After a resize the picture waits for Refresh; a drawing snaps the window to whole bins.

#include <memory>

#include "plots/sunflower/ui/sunflower_window_parts.h"

class ShapeControl;

class Form089 : public SunflowerPlotWindow {
public:
  Form089();
  ~Form089() override;

  std::unique_ptr<ShapeControl> InnerMarker;
  std::unique_ptr<ShapeControl> Marker;

  void RefreshButton_Click();
  void Pic1_MouseDown(int button, int shift, float x, float y);

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm089Caption = " W89  Double Sunflower Plot ";

// Prepares W89 and draws it under the Processing window (operation 17).
void m020InitForm089();
// Lays W89 out for its size and the header placement; leaves the pictures blank.
void m020ResizeForm089();
// The record of the point found near (x, y) in the plot at `xOffset`, 0 when none; a hit rings
// the point with the markers.
void m020FindDataPoint(Form089& window, float xOffset, float x, float y, int32_t& record);
// Operation 17, the metafile row and the marker hider of W89.
void installForm089();
