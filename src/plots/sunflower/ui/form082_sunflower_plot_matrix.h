#pragma once
// W82 Sunflower Plot Matrix: the matrix of the Sunflower Plot Matrix SV. A left click on a cell
// makes its row and column the base and fixed measures (red frame), a right click in the red
// cell's row or column chooses the running measure (blue frame). After a resize the picture waits
// for Refresh; a drawing snaps the window to whole bins.

#include <memory>

#include "plots/sunflower/ui/sunflower_window_parts.h"

class ShapeControl;

class Form082 : public SunflowerPlotWindow {
public:
  Form082();
  ~Form082() override;

  std::unique_ptr<ShapeControl> BlueBox;
  std::unique_ptr<ShapeControl> RedBox;

  void RefreshButton_Click();
  void Pic1_MouseDown(int button, int shift, float x, float y);

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm082Caption = " W82  Sunflower Plot Matrix ";

// Prepares W82 and draws it under the Processing window (operation 19).
void m020InitForm082();
// Lays W82 out for its size and the header placement; leaves the pictures blank, frames hidden.
void m020ResizeForm082();
// Place the red and the blue frame on their cells; a pair not in the matrix leaves its frame.
void m020ShowRedBox();
void m020ShowBlueBox();
// Operation 19, the metafile row and the SV procedures of W82 (at start-up).
void installForm082();
