#pragma once
// What the three sunflower plot windows (W82, W84, W89) have alike: their common controls and
// handlers, the Edge Bins box and the header strip above the plot, the layout that lets the
// header stand outside the picture, the snap of the window to whole bins after a drawing, and the
// scale range their drawing uses.

#include <cstdint>
#include <memory>

#include "platform/forms/form.h"

class CheckBox;
class Panel3D;
class PictureBox;
class PushButton;
class QWidget;

// The controls every sunflower plot window has. Each window makes them in its own constructor, in
// the order of its own tab order, and then wires the handlers below with wireSunflowerControls().
class SunflowerPlotWindow : public Form {
public:
  ~SunflowerPlotWindow() override;

  std::unique_ptr<PushButton> RefreshButton;
  std::unique_ptr<PushButton> MetafileButton;
  std::unique_ptr<CheckBox> EdgeBinCheck;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<PictureBox> Pic2;  // header strip when the header is outside the plot
  std::unique_ptr<Panel3D> BasePanel;
  std::unique_ptr<PictureBox> Pic1;  // the plot

  void MetafileButton_Click();
  // Takes the box's value and draws the window again.
  void EdgeBinCheck_Click();
  void HelpButton_Click();

protected:
  // `redraw` draws the window again (under the Processing window) when Edge Bins changes.
  SunflowerPlotWindow(int windowNumber, void (*redraw)());
  void wireSunflowerControls();

private:
  void (*m_redraw)();
};

// The Edge Bins check box at the top right of the window.
std::unique_ptr<CheckBox> newEdgeBinCheck(QWidget* container);
// The hidden strip at (60, 555) that shows the header while it stands outside the plot.
std::unique_ptr<PictureBox> newSunflowerHeaderStrip(QWidget* container);

// A sunflower window's parts that move with its size, and the globals its drawing reads them
// from: the base panel's size (`PanelWidth`, `PanelHeight`) and what the window exceeds it by.
struct SunflowerWindowLayout {
  Form& Window;
  PictureBox& HeaderStrip;
  Panel3D& BasePanel;
  PictureBox& Picture;
  PushButton& Help;
  float& PanelWidth;
  float& PanelHeight;
  float WidthAllowance = 0;
  float HeightAllowance = 0;
  bool HeaderInside = true;
};
// Takes the panel size from the window's new size and fits the panel, the picture (gPlotWidth x
// gPlotHeight), the strip and the help button to it, all cleared. Returns false, with only the
// panel size taken, when the panel would be too small to hold a plot.
bool fitSunflowerWindow(const SunflowerWindowLayout& layout);
// Lays the parts out for the panel size a drawing chose and sizes the window round them, without
// the resize this causes running the window's own resize.
void snapSunflowerWindow(const SunflowerWindowLayout& layout);

// Shows the header of `dimension` in the strip, for a header standing outside the plot.
void drawSunflowerOutsideHeader(PictureBox& strip, int16_t dimension);
// Runs processing operation `code`; the drawing uses a subset's range where the scale range says
// Plot, and the scale range is given back afterwards.
void showSunflowerProcessing(int16_t code);
