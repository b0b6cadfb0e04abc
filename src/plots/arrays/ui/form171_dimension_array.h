#pragma once
// W171 Dimension Array: the grid of scatter cells, one per chosen dimension, each coloured by its
// dimension with its legend. A click on a cell makes its dimension the separation dimension; a
// click on a legend entry selects that value. Switch swaps the axes of every cell.

#include <memory>

#include "plots/arrays/ui/array_plot_window.h"

class Form171 : public ArrayPlotWindow {
public:
  Form171();
  ~Form171() override;

  std::unique_ptr<PushButton> SwitchButton;

  void RefreshButton_Click();
  void SwitchButton_Click();
  void MetafileButton_Click();
  void HelpButton_Click();
  void DirX_Click(int index) override;
  void Pic1_MouseDown(int button, int shift, float x, float y);

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm171Caption = " W171  Dimension Array";

// Redraws W171 under the Processing window (operation 43); loads it when needed.
void m034InitForm171();
// W171's layout for its size and header placement; clears the pictures, keeps the marker on the
// selected cell's new place and offers Refresh.
void m034ResizeForm171();
// The same after the grid enlarged the window: nothing cleared, the marker left alone.
void m034RelayoutForm171();
// Hides the marker; with a selected cell, makes its dimension the working separation dimension
// and frames the cell.
void m034ShowSelectedCellBox();
// The window size that gives cells of that size (twips) in a columns x rows grid.
void m034ComputeForm171Size(float cellWidth, float cellHeight, int16_t columns, int16_t rows, float& width,
                            float& height);
// W171's picture size for choosing a layout by its proportions.
void dimArrayPictureSize(float& width, float& height);
// The SV start's step before W171 is drawn: the first cell showing the separation dimension is
// selected (none when no cell does) and stored.
void m034SelectDimensionArrayCell();
// Operation 43's procedure, the window calls of the drawing and W171's metafile row.
void installDimensionArrayWindows();
