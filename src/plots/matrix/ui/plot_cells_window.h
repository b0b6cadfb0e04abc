#pragma once
// What W38 Scatter Plot Matrix and W137 Scatter Plot Array have in common: a picture of plot cells
// under the Refresh, Metafile and ? buttons, the "Fixed Plot" (red) and "Running Plot" (blue)
// options that say what a click on a cell chooses, and the strip above the picture that holds the
// plot header while it stands outside.

#include <cstdint>
#include <memory>

#include "platform/forms/form.h"

class OptionButton;
class Panel3D;
class PictureBox;
class PushButton;
class QWidget;
class ShapeControl;

class PlotCellsWindow : public Form {
public:
  ~PlotCellsWindow() override;

  std::unique_ptr<PushButton> RefreshButton;
  std::unique_ptr<PushButton> MetafileButton;
  std::unique_ptr<Panel3D> SSPanel1;  // the window's own pair of options
  std::unique_ptr<OptionButton> OptionF;
  std::unique_ptr<OptionButton> OptionR;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<PictureBox> Pic2;  // the header when it stands outside the picture
  std::unique_ptr<Panel3D> BasePanel;
  std::unique_ptr<PictureBox> Pic1;  // the cells
  std::unique_ptr<ShapeControl> BlueBox;

  void OptionF_Click();
  void OptionR_Click();
  void RefreshButton_Click();
  void MetafileButton_Click();
  void HelpButton_Click();
  virtual void Pic1_MouseDown(int button, int shift, float x, float y) = 0;

  // Shows the header strip and draws the plot header of `dimension` on it.
  void drawOutsideHeader(int16_t dimension);
  // The looks of the three buttons, and the option of the click role set with events off.
  void styleButtons();
  void showClickRole();

protected:
  // `clickRole` is the global that says what a click on a cell chooses (0 the fixed plot, 1 the
  // running plot); `init` prepares and draws the window, as Refresh asks.
  PlotCellsWindow(int windowNumber, int16_t& clickRole, void (*init)());

  // "Fixed Plot" at (`left`, `fixedTop`) and "Running Plot" at (`left`, `runningTop`).
  void newClickRoleOptions(QWidget* container, int left, int fixedTop, int runningTop);
  // The hidden header strip at (60, `top`), `width` x 450 twips.
  void newHeaderStrip(QWidget* container, int top, int width);
  // Connects the controls above to their handlers, once they are all made.
  void connectPlotCellsControls();

private:
  int16_t& m_clickRole;
  void (*m_init)();
};

// An option button in bold Arial 8 at a twips rectangle.
std::unique_ptr<OptionButton> newPlotCellsOption(QWidget* container, const char* caption, int left, int top,
                                                 int width, int height);
