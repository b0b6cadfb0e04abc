#pragma once
// W84 Sunflower Plot: the plot of the Single Sunflower Plot SV. A click on a sunflower selects
// or deselects it (the Subset button makes an index set of the selected bins' records), a click
// on a single point shows its record in W35; Edge Bins draws the edge bins and petals whole.

#include <memory>

#include "plots/sunflower/ui/sunflower_window_parts.h"

class PushButton;
class ShapeControl;

class Form084 : public SunflowerPlotWindow {
public:
  Form084();
  ~Form084() override;

  std::unique_ptr<PushButton> SubsetButton;
  std::unique_ptr<ShapeControl> InnerMarker;
  std::unique_ptr<ShapeControl> Marker;

  void RefreshButton_Click();
  void SubsetButton_Click();
  void Pic1_MouseDown(int button, int shift, float x, float y);

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm084Caption = " W84  Sunflower Plot ";

// Prepares W84 and draws it under the Processing window (operation 15).
void m016InitForm084();
// Lays W84 out for its size and the header placement; leaves the picture blank.
void m016ResizeForm084();
// The record of the single or brushed point within a symbol radius of (x, y), 0 when none; a
// hit rings the point with the markers.
void m016FindDataPoint(Form084& window, float x, float y, int32_t& record);
// Operation 15, the metafile row, the SV procedures and the index-set seam (at start-up).
void installSunflowerWindows();
