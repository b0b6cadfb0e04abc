#pragma once
// W162 Separation Array: the grid of scatter cells, one per chosen value of the separation
// dimension. A click on a cell selects it; Separate and Un-Sep add its value to the separated
// values or take it out, Clear separates nothing, Across/Down numbers the cells, Switch swaps
// the axes.

#include <array>
#include <memory>

#include "platform/forms/form.h"

class OptionButton;
class Panel3D;
class PictureBox;
class PushButton;
class ShapeControl;

class Form162 : public Form {
public:
  Form162();
  ~Form162() override;

  std::unique_ptr<PushButton> RefreshButton;
  std::unique_ptr<PushButton> SwitchButton;
  std::unique_ptr<PushButton> MetafileButton;
  std::unique_ptr<PushButton> SeparateButton;
  std::unique_ptr<PushButton> ClearButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<Panel3D> OrderPanel;
  std::array<std::unique_ptr<OptionButton>, 2> DirX;  // 0 Across, 1 Down
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<PictureBox> Pic2;  // header strip when the header is outside the grid
  std::unique_ptr<Panel3D> BasePanel;
  std::unique_ptr<PictureBox> Pic1;  // the grid
  std::unique_ptr<ShapeControl> RedCellBox;

  void RefreshButton_Click();
  void SwitchButton_Click();
  void MetafileButton_Click();
  void SeparateButton_Click();
  void ClearButton_Click();
  void HelpButton_Click();
  void DirX_Click(int index);
  void Pic1_MouseDown(int button, int shift, float x, float y);

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm162Caption = " W162  Separation Array";
constexpr const char* kSeparateCaption = "S&eparate";
constexpr const char* kUnSepCaption = "&Un-Sep";

// Redraws W162 under the Processing window (operation 41); loads it when needed.
void m033InitForm162();
// W162's layout for its size and header placement; clears the pictures.
void m033LayoutForm162();
// The same after the grid enlarged the window: no clearing, no marker.
void m033RelayoutForm162();
// Shows the marker around the selected cell, or hides it.
void m033ShowSelectedCellBox();
// W162's picture size for choosing a layout by its proportions (0 x 0, taken as square, before
// it was laid out).
void sepArrayPictureSize(float& width, float& height);
// Operation 41's procedure, the window hooks of the drawing and W162's metafile row.
void installForm162();
