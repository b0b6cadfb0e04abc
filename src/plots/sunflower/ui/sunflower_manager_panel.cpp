/*
 * Holds the controls and handlers that the sunflower SV managers share; what differs between the
 * plots comes in a SunflowerManagerSpec with captions, positions, slots and redraw functions. A
 * click on a bin size stores the option, updates gSunflowerBinSize and calls the spec's redraw,
 * while Display, Flowers and Petals open settings windows at the slots the spec names. The
 * constructor only builds the panel, so fillFromCube has to run afterwards to style the buttons
 * and mark the stored choices.
 */
#include "plots/sunflower/ui/sunflower_manager_panel.h"

#include <algorithm>
#include <string>

#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/sunflower_settings.h"
#include "plots/sunflower/ui/form085_sv_manager.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/sv_manager_panels.h"
#include "shell/ui/window_parts.h"
#include "workspaces/ui/redraw_current_sv.h"
#include "plots/sunflower/ui/form077_sunflower_display.h"
#include "plots/sunflower/ui/form080_sunflower_plot_display.h"
#include "plots/sunflower/ui/form121_sunflower_petals.h"

namespace {
// Steps of 420 with buttons 375 wide leave gaps of 45; the last button ends at 2535, within the
// panel's 2868.
constexpr int kSunflowerManagerBinLefts[6] = {60, 480, 900, 1320, 1740, 2160};
}  // namespace

SunflowerManagerPanel::SunflowerManagerPanel(const SunflowerManagerSpec& spec)
    : Form(spec.windowNumber, FormStyle{.Kind = FormKind::Borderless, .MdiChild = true, .ControlBox = false,
                                        .MinButton = false, .MaxButton = false, .ShowInTaskbar = false}),
      m_spec(spec) {
  setCaption(spec.caption);
  Move(0, 0, 2868, 3576);
  QWidget* c = client();
  Label1 = newSVManagerTitle(c, spec.title);
  DisplayButton = newButton(c, "", "Displ&ay", 60, 330, 975);
  HelpButton = newButton(c, "", "?", 2415, 330, 375);
  for (size_t i = 0; i < 6; ++i) {
    // The index i is both the place in kSunflowerBinSizes and the option number that a click
    // stores.
    BX[i] = newButton(c, "", std::to_string(kSunflowerBinSizes[i]), kSunflowerManagerBinLefts[i], spec.binTop,
                      375);
    BX[i]->Click = [this, i] { BX_Click(int(i)); };
  }
  newHeaderOptions(c, {.top = spec.headerTop}, SSPanel1, InsideOption, OutsideOption);
  FlowersButton = newButton(c, "", spec.flowersCaption, 60, spec.buttonsTop, 975);
  PetalsButton = newButton(c, "", "&Petals", 1140, spec.buttonsTop, 975);
  BrushedCheck = newSunflowerBrushedCheck(c, spec.brushedTop);
  DummyButton = newSVManagerDummy(c, 330);

  DisplayButton->Click = [this] { DisplayButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  InsideOption->Click = [this] { InsideOption_Click(); };
  OutsideOption->Click = [this] { OutsideOption_Click(); };
  FlowersButton->Click = [this] { FlowersButton_Click(); };
  PetalsButton->Click = [this] { PetalsButton_Click(); };
  BrushedCheck->Click = [this] { BrushedCheck_Click(); };
}

SunflowerManagerPanel::~SunflowerManagerPanel() = default;

// Plain pointers for the row helpers. BX keeps the ownership, so the array must not outlive the
// panel.
std::array<PushButton*, 6> SunflowerManagerPanel::binSizeRow() {
  std::array<PushButton*, 6> row{};
  for (size_t i = 0; i < 6; ++i) row[i] = BX[i].get();
  return row;
}

void SunflowerManagerPanel::BX_Click(int index) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Select Bin Size", [&] {
    // The option is stored first because the pixel size is worked out from the settings, and both
    // must be in place before the redraw.
    setSunflowerBinSizeOption(int16_t(index));
    gSunflowerBinSize = sunflowerBinSizePixels(sunflowerSettings());
    const std::array<PushButton*, 6> row = binSizeRow();
    // The whole row is enabled before the new mark is set, so no button stays disabled from an
    // earlier choice.
    for (PushButton* b : row) b->setEnabled(true);
    m017MarkButtonInRow(row, int16_t(index));
    // A spec with redrawAfterBinSize gets that call in place of redrawPlot, not both; with
    // neither, the choice is only stored and marked.
    if (m_spec.redrawAfterBinSize) m_spec.redrawAfterBinSize();
    else if (m_spec.redrawPlot) m_spec.redrawPlot();
  });
}

void SunflowerManagerPanel::InsideOption_Click() { headerOption(true); }
void SunflowerManagerPanel::OutsideOption_Click() { headerOption(false); }

void SunflowerManagerPanel::headerOption(bool inside) {
  // The redraw lambda takes its own copy of the spec along and so does not reach back into the
  // panel when it runs.
  const SunflowerManagerSpec s = m_spec;
  m017HeaderOptionClick({.panel = this,
                         .dummyButton = DummyButton.get(),
                         .insideOption = InsideOption.get(),
                         .outsideOption = OutsideOption.get(),
                         .headerInside = s.headerInside,
                         .redraw =
                             [s] {
                               // The layout comes first, since the header placement is part of it.
                               // m020ResizeForm089, for one, also marks the old drawing as gone,
                               // so a redraw has to follow.
                               if (s.resizePlot) s.resizePlot();
                               if (s.redrawPlot) s.redrawPlot();
                             }},
                        inside);
}

void SunflowerManagerPanel::BrushedCheck_Click() { sunflowerBrushedCheckClick(*BrushedCheck, *DummyButton); }

void SunflowerManagerPanel::DisplayButton_Click() {
  m001CloseHelpWindow2();
  // When displaySlotNow is set, it picks the slot at the moment of the click and the fixed
  // displaySlot is not used.
  m016OpenSunflowerSettings(80, m_spec.displaySlotNow ? m_spec.displaySlotNow() : m_spec.displaySlot,
                            &m016InitForm080);
}

void SunflowerManagerPanel::FlowersButton_Click() {
  runHandler(this, "Flowers Button", [&] {
    m001CloseHelpWindow2();
    // One settings window serves several SVs; the slot from the spec gives it a place of its own
    // for each.
    m016OpenSunflowerSettings(77, m_spec.flowersSlot, &m016InitForm077);
  });
}

void SunflowerManagerPanel::PetalsButton_Click() { m016OpenSunflowerSettings(121, m_spec.petalsSlot, &m016InitForm121); }

void SunflowerManagerPanel::HelpButton_Click() { m001ShowHelpWindow(int16_t(m_spec.windowNumber), m_spec.helpCaption); }

void SunflowerManagerPanel::fillFromCube() {
  m001StyleButton5(*DisplayButton);
  m001StyleButton5(*FlowersButton);
  m001StyleButton5(*PetalsButton);
  m001StyleButton6(*HelpButton);
  const std::array<PushButton*, 6> row = binSizeRow();
  m017StyleButtonRow(row);
  // The controls below are set by code; with events suppressed this is not taken for clicks, which
  // would store and redraw.
  SuppressEvents quiet;
  // A stored option out of range (a damaged file or slide) marks the largest button, and the
  // drawings use that size too (sunflowerBinSizeOptionInUse), so the size in use is the size shown.
  const SunflowerBlock& settings = sunflowerSettings();
  m017MarkButtonInRow(row, sunflowerBinSizeOptionInUse(settings));
  // Set here as in BX_Click, so that the working pixel size agrees with the cube's settings even
  // if no size button is clicked.
  gSunflowerBinSize = sunflowerBinSizePixels(settings);
  m017SetBrushedCheck(*BrushedCheck, settings.SunflowerShowBrushed);
  m017MarkHeaderOption(*InsideOption, *OutsideOption, m_spec.headerInside ? *m_spec.headerInside : 0);
}
