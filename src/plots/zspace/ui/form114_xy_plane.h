#pragma once
// W114 The X-Y Plane: the Z-Space Exploration SV's plot of the X measure against the Y measure
// over the current Z slice or the whole Z space. A click on a point shows its record in W35, a
// click on a legend entry selects that value.

#include <array>
#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/plot_window_parts.h"

class OptionButton;
class Panel3D;
class PictureBox;
class PushButton;
class ShapeControl;

class Form114 : public Form {
public:
  Form114();
  ~Form114() override;

  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<PushButton> RefreshButton, MetafileButton, HelpButton, DummyButton;
  std::array<std::unique_ptr<OptionButton>, 2> FX;  // 0 "Current Slice", 1 "Entire Z Space"
  std::unique_ptr<PictureBox> Pic2;  // header strip when the header is outside the plot
  std::unique_ptr<Panel3D> BasePanel;
  std::unique_ptr<PictureBox> Pic1;  // the plot
  std::unique_ptr<ShapeControl> InnerMarker, Marker;

  void FX_Click(int index);
  void RefreshButton_Click();
  void MetafileButton_Click();
  void HelpButton_Click();
  void Pic1_MouseDown(int button, int shift, float x, float y);

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm114Caption = " W114  The X-Y Plane";

extern PlotPanelMargins gForm114Margins;  // taken at load

// Prepares W114 and draws it under the Processing window (operation 35); a header-only redraw
// keeps the Processing window off the screen.
void m024InitForm114();
// A slice change: with the whole Z space shown only the header changes, so only it is redrawn.
void m024RedrawForm114ForSlice();
// Lays W114 out for its size and the header placement; leaves the picture blank.
void m024ResizeForm114();
// Operation 35's procedure and W114's metafile row.
void installForm114();
