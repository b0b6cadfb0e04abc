#pragma once
// W205 Box and Whisker Plots: one box-and-whisker row per cell of the quantile array shown, in a
// picture that scrolls inside its viewport. The two check boxes switch the adjacent values and
// the outside data (kept in the cube header); a click on a cell's name selects the cell, which
// the header bands then describe and the array window marks.

#include <memory>

#include "platform/forms/form.h"

class CheckBox;
class HScrollBar;
class PictureBox;
class PushButton;
class ShapeControl;
class Timer;
class VScrollBar;

class Form205 : public Form {
public:
  Form205();
  ~Form205() override;

  std::unique_ptr<PushButton> MetafileButton;
  std::unique_ptr<CheckBox> AdjacentValueCheck;
  std::unique_ptr<CheckBox> OutlierCheck;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<HScrollBar> HScroll;
  std::unique_ptr<VScrollBar> VScroll;
  std::unique_ptr<PictureBox> Pic1;
  std::unique_ptr<PictureBox> Pic2;
  std::unique_ptr<ShapeControl> NameBox;
  std::unique_ptr<PushButton> DummyButton;
  // Started by a resize that changes the width the rows can take: the picture is drawn again
  // for the new width once the user has stopped resizing, not at every step of a drag.
  std::unique_ptr<Timer> WidthTimer;

  void AdjacentValueCheck_Click();
  void OutlierCheck_Click();
  void HScroll_Change();
  void VScroll_Change();
  void Pic2_MouseDown(int button, int shift, float x, float y);
  void HelpButton_Click();
  void MetafileButton_Click();
  void WidthTimer_Timer();

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm205Caption = " W205  Box and Whisker Plots";

// Sets W205 up and draws it (operation 59) for the width of its view, then shrinks the window
// to the picture's height; nothing while the arrays show histograms.
void m037InitForm205();
// Lays W205 out for its size, keeping the scroll positions as fractions; a new width starts
// the WidthTimer, whose redraw gives the boxes that width.
void m037ResizeForm205();
// Cell 1 selected again, the name boxes hidden, W205 redrawn when it shows.
void m037ResetSelectedCell();
// W205 drawn again when it shows: whatever redraws an array for a new measure, subset, sample
// or look redraws its box plots with it, or they would go on naming what the array no longer
// shows.
void m037RedrawShownBoxPlots();
// The name box of W174 or W181 on the selected cell's caption.
void m037ShowNameBox174();
void m037ShowNameBox181();
// W205 drawn and shown when the box plots are on and the cells are not histograms.
void m037ShowBoxPlots();
// Operation 59, W205's metafile row and its SV procedures.
void installForm205();
