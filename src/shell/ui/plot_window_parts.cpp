/*
 * Builds and fits the pieces of a single-plot window: a base panel with the picture inside it, two
 * buttons and the hidden markers. plotPanelMargins records how much larger the window is than its
 * panel, and fitPlotPanel takes that off each new window size to place panel, picture and help
 * button again. Drawing is left to the window: clearPlotForRefresh only empties the picture and
 * offers Refresh.
 */
#include "shell/ui/plot_window_parts.h"

#include <cmath>

#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"

float gBasePanelWidth = 0;
float gBasePanelHeight = 0;

void newPlotPicture(QWidget* container, int top, int width, int height,
                    std::unique_ptr<Panel3D>& basePanel, std::unique_ptr<PictureBox>& picture) {
  basePanel = std::make_unique<Panel3D>(container);
  basePanel->Move(60, top, width, height);
  picture = std::make_unique<PictureBox>(basePanel->inner());
  picture->setBorderStyle(0);
  picture->Move(60, 60, width - 120, height - 120);
  picture->setBackColor(0xFFFFFF);
  picture->setForeColor(0);
  picture->setFillStyle(0);
}

void placePlotButtons(PushButton& refresh, PushButton& help, float left, float top) {
  refresh.Move(int(std::lround(left)), int(std::lround(top)), 375, 375);
  help.Move(int(std::lround(left + 375 + 120)), int(std::lround(top)), 375, 375);
}

std::unique_ptr<ShapeControl> newPointMarker(QWidget* picture, int32_t colour, int width) {
  auto m = std::make_unique<ShapeControl>(picture);
  m->setShape(3);
  m->setBorderColor(colour);
  m->setBorderWidth(width);
  m->Move(0, 0, 300, 300);
  m->setVisible(false);
  return m;
}

std::unique_ptr<ShapeControl> newCellFrame(QWidget* picture, int32_t colour) {
  auto m = std::make_unique<ShapeControl>(picture);
  m->setShape(0);
  m->setBorderColor(colour);
  m->setBorderWidth(3);
  m->Move(0, 0, 300, 300);
  m->setVisible(false);
  return m;
}

// With outer width 6000 and inner width 5880 the margin is 240, so a window widened to 8000 gets a
// panel of 7760 in an inner width of 7880, 60 free on each side. Below the panel 75 stay free.
PlotPanelMargins plotPanelMargins(const Form& window, int panelTop) {
  return {panelTop, window.Width() - window.ScaleWidth() + 120,
          window.Height() - window.ScaleHeight() + panelTop + 75};
}

PlotPanelSize fitPlotPanel(const Form& window, const PlotPanelMargins& margins,
                           Panel3D& basePanel, PictureBox& picture, PushButton& help) {
  const int panelWidth = window.Width() - margins.Width;
  const int panelHeight = window.Height() - margins.Height;
  if (panelWidth < 240 || panelHeight < 240) return {};
  basePanel.Move(60, margins.Top, panelWidth, panelHeight);
  picture.Move(60, 60, panelWidth - 120, panelHeight - 120);
  help.setLeft(panelWidth + 60 - 375);
  return {panelWidth, panelHeight};
}

PlotPanelSize fitPlotPanel(const Form& window, const PlotPanelMargins& margins,
                           Panel3D& basePanel, PictureBox& picture, PushButton& help,
                           const PlotHeaderStrip& strip) {
  PlotPanelMargins below = margins;
  // An outside strip 300 high moves the panel down by 420 and adds 420 to the height margin, so
  // the panel loses height at its top and its lower edge stays put.
  if (strip.Outside) {
    below.Top += strip.Height + 120;
    below.Height += strip.Height + 120;
  }
  const PlotPanelSize panel = fitPlotPanel(window, below, basePanel, picture, help);
  // A width of 0 means nothing was moved, so the strip keeps its place and its drawing too.
  if (panel.Width == 0) return panel;
  strip.Picture.Move(60, strip.Top, panel.Width, strip.Height);
  strip.Picture.Cls();
  return panel;
}

bool panelKeepsSize(const Panel3D& panel, float width, float height) {
  return float(panel.Width()) == width && float(panel.Height()) == height;
}

void clearPlotForRefresh(const Form& window, PictureBox& picture, PushButton& refresh) {
  picture.Cls();
  // Enabled first, since a disabled button cannot take the focus.
  refresh.setEnabled(true);
  if (window.Visible()) refresh.SetFocus();
}
