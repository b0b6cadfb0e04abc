/*
 * Holds the layout and handlers that the sunflower plot windows share. A resize goes through
 * fitSunflowerWindow(), which works from the window inwards to panel and plot; after a drawing has
 * settled its own size, snapSunflowerWindow() works from the panel outwards to the window. Both
 * use the same allowances and header drop, so a change to one must be made in the other.
 */
#include "plots/sunflower/ui/sunflower_window_parts.h"

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/scatter_cell_inputs.h"
#include "drawing/ui/form088_create_metafile.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/core/fonts.h"
#include "platform/forms/form.h"
#include "platform/picture/picture_box.h"
#include "plots/cell/plot_header.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/sunflower_settings.h"
#include "shell/suppress_events.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/help_windows.h"

namespace {
// Where the header strip stands, and how far the panel moves down while the header is outside.
constexpr int kSunflowerStripTop = 555;
constexpr int kSunflowerStripHeight = 450;
constexpr float kSunflowerOutsideHeaderDrop = 570;

float sunflowerHeaderDrop(const SunflowerWindowLayout& l) {
  return l.HeaderInside ? 0.0f : kSunflowerOutsideHeaderDrop;
}

// With the header outside, the panel starts at 1125, which is 555 + 570. The strip ends at 555 +
// 450 = 1005, so the two do not overlap.
void placeSunflowerParts(const SunflowerWindowLayout& l) {
  l.BasePanel.Move(60, l.HeaderInside ? kSunflowerStripTop : 1125, int(l.PanelWidth), int(l.PanelHeight));
  l.HeaderStrip.Move(60, kSunflowerStripTop, int(l.PanelWidth), kSunflowerStripHeight);
}
}  // namespace

std::unique_ptr<CheckBox> newEdgeBinCheck(QWidget* container) {
  auto check = std::make_unique<CheckBox>(container);
  check->setCaption("Edge Bins");
  check->setFont(FontSpec{.Name = "Arial", .Size = 9, .Bold = true});
  check->Move(5220, 150, 1215, 225);
  return check;
}

std::unique_ptr<PictureBox> newSunflowerHeaderStrip(QWidget* container) {
  auto strip = std::make_unique<PictureBox>(container);
  strip->setBorderStyle(0);
  strip->Move(60, kSunflowerStripTop, 6840, kSunflowerStripHeight);
  strip->setFillStyle(0);
  strip->setVisible(false);
  return strip;
}

bool fitSunflowerWindow(const SunflowerWindowLayout& l) {
  l.PanelWidth = float(l.Window.Width()) - l.WidthAllowance;
  l.PanelHeight = float(l.Window.Height()) - l.HeightAllowance - sunflowerHeaderDrop(l);
  // At the limit of 240 the plot still gets 120 each way, because the 60 left free on each side is
  // taken off below.
  if (l.PanelWidth < 240 || l.PanelHeight < 240) return false;
  placeSunflowerParts(l);
  gPlotWidth = l.PanelWidth - 120;
  gPlotHeight = l.PanelHeight - 120;
  l.Picture.Move(60, 60, int(gPlotWidth), int(gPlotHeight));
  l.Help.setLeft(int(l.PanelWidth + 60 - 375));
  l.HeaderStrip.Cls();
  l.Picture.Cls();
  return true;
}

// Nothing is cleared here, unlike in fitSunflowerWindow(): the drawing just made has to stay in
// the picture.
void snapSunflowerWindow(const SunflowerWindowLayout& l) {
  placeSunflowerParts(l);
  l.Picture.Move(60, 60, int(gPlotWidth), int(gPlotHeight));
  l.Help.setLeft(int(l.PanelWidth + 60 - 375));
  // The guard lasts to the end of the function and so covers both size changes; the first one
  // alone would leave the new width beside the old height.
  SuppressEvents guard;
  l.Window.setWidth(int(l.PanelWidth + l.WidthAllowance));
  l.Window.setHeight(int(l.PanelHeight + l.HeightAllowance + sunflowerHeaderDrop(l)));
}

void drawSunflowerOutsideHeader(PictureBox& strip, int16_t dimension) {
  strip.setVisible(true);
  strip.Cls();
  m030DrawPlotHeader(strip, 0, dimension, strip.ScaleWidth());
}

void showSunflowerProcessing(int16_t code) {
  // The scale mode object needs a name: an unnamed temporary would end at once and give the old
  // mode back before the drawing ran.
  const ScaleModeInUse noPlotScale(sunflowerScaleMode(scaleModeInUse()));
  m001ShowProcessing(code);
}

SunflowerPlotWindow::SunflowerPlotWindow(int windowNumber, void (*redraw)())
    : Form(windowNumber, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                                   .MinButton = false, .MaxButton = false}),
      m_redraw(redraw) {}

SunflowerPlotWindow::~SunflowerPlotWindow() = default;

// The base constructor makes none of these controls, so call this after they exist. RefreshButton
// gets no handler here.
void SunflowerPlotWindow::wireSunflowerControls() {
  MetafileButton->Click = [this] { MetafileButton_Click(); };
  EdgeBinCheck->Click = [this] { EdgeBinCheck_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

void SunflowerPlotWindow::MetafileButton_Click() {
  m001CloseHelpWindow2();
  m019OpenMetafileWindow(int16_t(Number()), Pic1->ScaleWidth(), Pic1->ScaleHeight());
}

void SunflowerPlotWindow::EdgeBinCheck_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Edge Bin Check", [&] {
    // A value other than 1 is stored as 0, before the redraw that reads it.
    gEdgeBins = int16_t(EdgeBinCheck->Value() == 1 ? 1 : 0);
    DummyButton->SetFocus();
    m_redraw();
  });
}

void SunflowerPlotWindow::HelpButton_Click() { m001ShowHelpWindow(int16_t(Number()), Caption()); }
