/*
 * Runs the manager panel that the two Z-space SVs derive from. A click on a mode or interchange
 * button first stores the new choice in the settings and then calls zSpaceRestartInPlace(), which
 * marks the derived data stale and starts the SV again. The derived class supplies what differs
 * through virtual functions: which SV to restart, where the plot header is kept and how the plot
 * is laid out again. The 3D buttons follow W112: they are off while it is shown and are switched
 * on again through zSpaceEnableThreeDButtons().
 */
#include "plots/zspace/ui/zspace_manager_panel.h"

#include "brushing/ui/form041_scatter_plot_display.h"
#include "cube/cube_state.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/core/colour.h"
#include "platform/forms/form_registry.h"
#include "platform/runtime/colour_names.h"
#include "plots/zspace/ui/form112_three_d_scatter_plot.h"
#include "plots/zspace/zspace_settings.h"
#include "plots/zspace/zspace_state.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/sv_manager_panels.h"
#include "shell/ui/window_parts.h"
#include "subsets/plot_view_inputs.h"
#include "workspaces/ui/sv_lifecycle.h"
#include "workspaces/ui/sv_starts.h"
#include "workspaces/ui/sv_window_list.h"

namespace {
std::unique_ptr<Label> zManagerLabel(QWidget* c, const char* caption, int left, int top, int width) {
  auto l = std::make_unique<Label>(c);
  l->setFont(boldFont("MS Sans Serif", 7.8));
  l->setCaption(caption);
  l->Move(left, top, width, 225);
  return l;
}

// An index outside the name table gives an empty name, so a status bar then shows just its " Z =
// ", " X = " or " Y = " prefix.
std::string zMeasureName(int16_t m) { return gCube.MeasureNames.inRange(m) ? gCube.MeasureNames(m) : std::string(); }
}  // namespace

void zSpaceRestartInPlace(bool sliceArraySV) {
  // The three flags must be set before the start, since the code it runs reads them:
  // m024BuildZIntervals(), for one, does nothing unless the intervals are marked stale.
  gZIntervalsStale = 1;
  gThreeDPlotStale = 1;
  gKeepSVLayout = 1;
  if (sliceArraySV) m003StartZSpaceSliceArraySV();
  else m003StartZSpaceExplorationSV();
  // W112 is filled after the SV has started, so that it draws from the new intervals. When it is
  // not visible the stale flag stays set for its next fill.
  if (FormRegistry::isVisible(112)) m024InitForm112();
}

// Creates the controls and connects their clicks, but leaves the measure names and the enabled
// states to fillPanel(), which therefore has to run before the panel is of use. The panel is a
// borderless MDI child, 2868 wide, with the height chosen by the derived class.
ZSpaceManagerPanel::ZSpaceManagerPanel(int windowNumber, const char* title, int height)
    : Form(windowNumber, FormStyle{.Kind = FormKind::Borderless, .MdiChild = true, .ControlBox = false,
                                   .MinButton = false, .MaxButton = false, .ShowInTaskbar = false}) {
  setCaption(" ");
  Move(0, 0, 2868, height);
  QWidget* c = client();
  Label2 = newSVManagerTitle(c, title);
  StatusBar1 = newBar(c, "StatusBar1", 60, 330, 2745);
  StatusBar2 = newBar(c, "StatusBar2", 60, 585, 2745);
  StatusBar3 = newBar(c, "StatusBar3", 60, 840, 2745);
  BasedButton = newButton(c, "", "&Based", 60, 1170, 975);
  LocalButton = newButton(c, "", "&Local", 1095, 1170, 975);
  HelpButton = newButton(c, "", "?", 2430, 1170, 375);
  Label1 = zManagerLabel(c, " Z-X-Y Permutations . . .", 60, 1650, 2745);
  ZXButton = newButton(c, "", "", 60, 1935, 375, 300);
  Label3 = zManagerLabel(c, "Interchange Z and X", 540, 1980, 2265);
  ZYButton = newButton(c, "", "", 60, 2295, 375, 300);
  Label4 = zManagerLabel(c, "Interchange Z and Y", 540, 2340, 2265);
  XYButton = newButton(c, "", "", 60, 2655, 375, 300);
  Label5 = zManagerLabel(c, "Interchange X and Y", 540, 2700, 2265);
  ThreeDButton = newButton(c, "", "3&D Plot", 60, 3120, 975);
  DisplayButton = newButton(c, "", "&Display", 1095, 3120, 975);
  DummyButton = newSVManagerDummy(c, 3120);
  newHeaderOptions(c, {.top = 3600, .outsideFirst = true}, SSPanel1, InsideOption, OutsideOption);

  // The handlers capture `this`. That holds because the buttons are members and are destroyed with
  // the panel.
  BasedButton->Click = [this] { BasedButton_Click(); };
  LocalButton->Click = [this] { LocalButton_Click(); };
  XYButton->Click = [this] { XYButton_Click(); };
  ZXButton->Click = [this] { ZXButton_Click(); };
  ZYButton->Click = [this] { ZYButton_Click(); };
  ThreeDButton->Click = [this] { ThreeDButton_Click(); };
  DisplayButton->Click = [this] { DisplayButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  InsideOption->Click = [this] { InsideOption_Click(); };
  OutsideOption->Click = [this] { OutsideOption_Click(); };
}

// Defined here and not in the header, where the control classes are only declared: unique_ptr
// needs the complete types to delete them.
ZSpaceManagerPanel::~ZSpaceManagerPanel() = default;

// Can be called again at any time to bring the panel in line with the settings, as it reads them
// afresh and keeps no state of its own.
void ZSpaceManagerPanel::fillPanel() {
  m001StyleButton5(*DisplayButton);
  m001StyleButton5(*ThreeDButton);
  m001StyleButton1(*BasedButton);
  m001StyleButton1(*LocalButton);
  m001StyleButton6(*HelpButton);
  m017ShowHeaderChoice(*InsideOption, *OutsideOption, headerInside(headerPlace()) == 1);
  // The enabled button is the one that would change something. In mode 0 (Based) the Based button
  // is off and Local is on; in mode 1 it is the other way round.
  BasedButton->setEnabled(zSpaceSettings().ZSpaceMeasureMode == 1);
  LocalButton->setEnabled(zSpaceSettings().ZSpaceMeasureMode == 0);
  m001StyleButton5(*ZXButton);
  m001StyleButton5(*ZYButton);
  m001StyleButton5(*XYButton);
  // Read from W112's visibility, so a panel filled while the 3D plot is already open starts with
  // the button off.
  ThreeDButton->setEnabled(!FormRegistry::isVisible(112));
  StatusBar1->setCaption(" Z = " + zMeasureName(zSpaceSettings().ZMeasure));
  StatusBar2->setCaption(" X = " + zMeasureName(zSpaceSettings().ZSpaceXMeasure));
  StatusBar3->setCaption(" Y = " + zMeasureName(zSpaceSettings().ZSpaceYMeasure));
}

void ZSpaceManagerPanel::BasedButton_Click() {
  runHandler(this, "Based Button", [&] {
    BasedButton->setEnabled(false);
    LocalButton->setEnabled(true);
    // The mode is stored before the restart, because the restarted SV takes its mode from the
    // settings. The same order holds in LocalButton_Click() and the three interchange handlers.
    zSpaceChooseMode(0);
    zSpaceRestartInPlace(sliceArraySV());
  });
}

void ZSpaceManagerPanel::LocalButton_Click() {
  runHandler(this, "Local Button", [&] {
    LocalButton->setEnabled(false);
    BasedButton->setEnabled(true);
    zSpaceChooseMode(1);
    zSpaceRestartInPlace(sliceArraySV());
  });
}

void ZSpaceManagerPanel::XYButton_Click() {
  runHandler(this, "Click X-Y button", [&] {
    // The interchange changes the stored measures and not the panel's bars; these show the new
    // names when fillPanel() next runs.
    zSpaceInterchange(ZSpaceSwap::XY);
    zSpaceRestartInPlace(sliceArraySV());
  });
}

void ZSpaceManagerPanel::ZXButton_Click() {
  runHandler(this, "Click Z-X button", [&] {
    zSpaceInterchange(ZSpaceSwap::ZX);
    zSpaceRestartInPlace(sliceArraySV());
  });
}

void ZSpaceManagerPanel::ZYButton_Click() {
  runHandler(this, "Click Z-Y button", [&] {
    zSpaceInterchange(ZSpaceSwap::ZY);
    zSpaceRestartInPlace(sliceArraySV());
  });
}

void ZSpaceManagerPanel::ThreeDButton_Click() {
  runHandler(this, "3D Plot Button", [&] {
    // Switched off before W112 appears. The button comes back through zSpaceEnableThreeDButtons()
    // when W112 is closed.
    ThreeDButton->setEnabled(false);
    m024ShowForm112();
    // W119 is refreshed only when it is on screen, so that opening the 3D plot does not bring up
    // the list by itself.
    if (FormRegistry::isVisible(119)) m001ShowSVWindowList();
  });
}

void ZSpaceManagerPanel::DisplayButton_Click() {
  runHandler(this, "Display Button", [&] { m018OpenForm041(); });
}

void ZSpaceManagerPanel::HelpButton_Click() { m001ShowHelpWindow(int16_t(Number()), helpCaption()); }

void ZSpaceManagerPanel::InsideOption_Click() { headerOption(true); }
void ZSpaceManagerPanel::OutsideOption_Click() { headerOption(false); }

// Both header options end here. The shared header code gets this panel's controls and header
// place, and calls back into relayOutPlot(), so that each derived panel redraws its own plot.
void ZSpaceManagerPanel::headerOption(bool inside) {
  m017HeaderOptionClick({.panel = this,
                         .dummyButton = DummyButton.get(),
                         .insideOption = InsideOption.get(),
                         .outsideOption = OutsideOption.get(),
                         .place = headerPlace(),
                         .redraw = [this] { relayOutPlot(); }},
                        inside);
}

namespace {
void enableThreeDButtons(bool enabled) {
  for (int n : {87, 168})
    if (auto* w = dynamic_cast<ZSpaceManagerPanel*>(FormRegistry::find(n))) w->ThreeDButton->setEnabled(enabled);
}
}  // namespace

void zSpaceEnableThreeDButtons() { enableThreeDButtons(true); }

void m024Disable3DButtons() { enableThreeDButtons(false); }
