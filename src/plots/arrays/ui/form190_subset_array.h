#pragma once
// W190 Subset Array: the grid of scatter cells, one per chosen subset, under the header strip and
// over the separation legend. A click on a cell makes its subset the active subset (the marker
// moves, nothing is redrawn); a click on a legend entry selects that value.

#include <memory>

#include "plots/arrays/ui/array_plot_window.h"

class Form190 : public ArrayPlotWindow {
public:
  Form190();
  ~Form190() override;

  std::unique_ptr<ShapeControl> GrayCellBox;  // the cell size after a resize, until redrawn

  void RefreshButton_Click();
  void MetafileButton_Click();
  void HelpButton_Click();
  void DirX_Click(int index) override;
  void Pic1_MouseDown(int button, int shift, float x, float y);

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm190Caption = " W190  Subset Array";

// Redraws W190 under the Processing window (operation 2); loads it when needed.
void m040InitForm190();
// W190's layout for its size and header placement: pictures cleared, the grey box where cell 1
// would now lie, Refresh offered.
void m040ResizeForm190();
// The same after the grid enlarged the window: nothing cleared, neither box touched.
void m040RelayoutForm190();
// The grey box sized for one cell of the current layout, left hidden.
void m040PlaceGrayCellBox();
// Frames the cell of the active subset, or hides the marker when no cell shows it.
void m040ShowSelectedCellBox();
// W190's picture size for choosing a layout by its proportions.
void subsetArrayPictureSize(float& width, float& height);
// Operation 2's procedure, the window calls of the drawing and W190's metafile row.
void installSubsetArrayWindows();
