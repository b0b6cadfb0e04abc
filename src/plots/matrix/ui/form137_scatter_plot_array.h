#pragma once
// W137 Scatter Plot Array: the array of operation 39 and its clicks. In Based mode a click on a
// cell makes its measure the fixed ("Fixed Plot", red frame) or running ("Running Plot", blue
// frame) measure, or, while "Select Free Mode Plots" is on, adds its plot to the free array and
// says so in W186; in Free mode a click selects the cell (violet frame); a click on a legend entry
// selects that value.

#include <array>
#include <memory>

#include "plots/matrix/ui/plot_cells_window.h"

class OptionButton;
class Panel3D;
class ShapeControl;

class Form137 : public PlotCellsWindow {
public:
  Form137();
  ~Form137() override;

  std::unique_ptr<Panel3D> StatusBar;
  std::array<std::unique_ptr<OptionButton>, 2> DirX;  // 0 "Across", 1 "Down"
  std::unique_ptr<ShapeControl> RedFrameBox;
  std::unique_ptr<ShapeControl> VioletBox;
  std::unique_ptr<ShapeControl> LittleBlueSquare;

  void DirX_Click(int index);
  void Pic1_MouseDown(int button, int shift, float x, float y) override;

  // The frame shapes around cell k of the last drawing.
  void frameCell(ShapeControl& box, int16_t cell);
  void hideMarkers();

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm137Caption = " W137  Scatter Plot Array";

// Prepares W137 and draws it under the Processing window (operation 39).
void m028InitForm137();
// Panel, status bar, pictures and help button for the window's size (not while events are off).
void m028LayoutForm137();
// Form Resize: the layout, an empty picture, the preview frame of the first cell, Refresh focused.
void m028ResizeForm137();
void m028MarkFixedPlotCell();
void m028MarkRunningPlotCell();
void m028ShowVioletBox();
// The SV start: the selected based cell is the first that shows the fixed measure, else 1.
void m028SelectPlotArrayCell();
// Operation 39's procedure, W137's metafile row and the drawing's calls on the window.
void installForm137();
