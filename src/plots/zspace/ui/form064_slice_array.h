#pragma once
// W64 Slice Array: one scatter cell per chosen Z slice. A click on a cell makes its slice the
// current slice; Subset makes an XYZ subset of the current slice; Across/Down numbers the cells.

#include <array>
#include <memory>

#include "platform/forms/form.h"

class OptionButton;
class Panel3D;
class PictureBox;
class PushButton;
class ShapeControl;

class Form064 : public Form {
public:
  Form064();
  ~Form064() override;

  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<PushButton> RefreshButton, MetafileButton, SubsetButton, HelpButton, DummyButton;
  std::array<std::unique_ptr<OptionButton>, 2> DirX;  // 0 Across, 1 Down
  std::unique_ptr<PictureBox> Pic2;  // the plot header when it is outside the picture
  std::unique_ptr<Panel3D> BasePanel;
  std::unique_ptr<PictureBox> Pic1;  // the grid
  std::unique_ptr<ShapeControl> RedFrameBox;

  void RefreshButton_Click();
  void MetafileButton_Click();
  void SubsetButton_Click();
  void SubsetButton_MouseDown();
  void DirX_Click(int index);
  void HelpButton_Click();
  void Pic1_MouseDown(int button, int shift, float x, float y);

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm064Caption = " W64  Slice Array";

// Draws W64 under the Processing window (operation 45) and frames the selected cell.
void m036InitForm064();
// The order text in the status bar.
void m036ShowForm064Order();
// W64's layout for its size and header place; clears the pictures until Refresh.
void m036ResizeForm064();
// The same after the drawing enlarged the window: no clearing.
void m036FitForm064ToPicture();
// The red frame around the selected cell, hidden when it is not on the grid.
void m036ShowSelectedSliceCell();
// The plot header of a drawn array, named for the current slice; the cells are not redrawn.
void m036ShowCurrentSliceHeader();
// Operation 45's procedure, the drawing's window hooks and W64's metafile row.
void installForm064();
