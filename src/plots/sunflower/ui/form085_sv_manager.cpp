/*
 * Supplies what sets the W85 manager panel apart from the other sunflower managers, and helpers
 * for the brushed-records check box and for opening settings windows. The panel's behaviour comes
 * from SunflowerManagerPanel, which is given a table of captions, positions, window slots and
 * callbacks. Stored settings reach the plot through a redraw.
 */
#include "plots/sunflower/ui/form085_sv_manager.h"

#include <string>

#include "cube/cube_state.h"
#include "platform/controls/check_box.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/sunflower_settings.h"
#include "plots/sunflower/ui/form084_sunflower_plot.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/window_parts.h"
#include "workspaces/current_sv.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"
#include "plots/sunflower/ui/form082_sunflower_plot_matrix.h"
#include "plots/sunflower/ui/form089_double_sunflower_plot.h"
#include "drawing/header_places.h"

namespace {
// The plot of the current SV after a bin-size change; other SVs store the size only.
void redrawSunflowerSV() {
  if (gCurrentSV == SV::SingleSunflowerPlot) m016InitForm084();
  else if (gCurrentSV == SV::DoubleSunflowerPlot) m020InitForm089();
  else if (gCurrentSV == SV::SunflowerPlotMatrix) m020InitForm082();
}

// Outside the sunflower SVs W80 opens where it was last.
int form085DisplaySlot() {
  // The slot follows the current SV, so W80 has a place of its own in each of the three;
  // m016OpenSunflowerSettings takes 0 as no placement.
  if (gCurrentSV == SV::SingleSunflowerPlot) return 80;
  if (gCurrentSV == SV::DoubleSunflowerPlot) return 428;
  if (gCurrentSV == SV::SunflowerPlotMatrix) return 434;
  return 0;
}

SunflowerManagerSpec specForm085() {
  // Resizing and the plain redraw are tied to W84, while the redraw after a bin-size change goes
  // by the current SV.
  return {.windowNumber = 85,
          .caption = kForm085Caption,
          .title = " W85  Single Sunflower Plot SVm",
          .helpCaption = " W85  Single Sunflower Plot",
          .flowersCaption = "&Flowers",
          .binTop = 960,
          .headerTop = 1560,
          .buttonsTop = 2280,
          .brushedTop = 3255,
          .flowersSlot = 77,
          .petalsSlot = 121,
          .displaySlotNow = &form085DisplaySlot,
          .place = HeaderPlace::SingleSunflower,
          .resizePlot = &m016ResizeForm084,
          .redrawPlot = &m016InitForm084,
          .redrawAfterBinSize = &redrawSunflowerSV};
}
}  // namespace

Form085::Form085() : SunflowerManagerPanel(specForm085()) {}

Form085::~Form085() = default;

std::unique_ptr<CheckBox> newSunflowerBrushedCheck(QWidget* container, int top) {
  auto check = std::make_unique<CheckBox>(container);
  check->setCaption("Display brushed records");
  check->setFont(boldFont("Arial", 8.4));
  check->setBackColor(0);
  check->setForeColor(0xFFFFFF);
  check->Move(60, top, 2745, 225);
  return check;
}

void sunflowerBrushedCheckClick(CheckBox& brushedCheck, PushButton& dummy) {
  // Setting the box from code under suppression must neither store the value nor redraw.
  if (gSuppressEvents == 1) return;
  // One setting for the three sunflower SVs.
  const int16_t show = int16_t(brushedCheck.Value() == 1 ? 1 : 0);
  dummy.SetFocus();
  // The setting is stored before the redraw, which would otherwise still draw by the old one.
  setSunflowerShowBrushed(show);
  m018RedrawCurrentSV();
}

void m016OpenSunflowerSettings(int16_t windowNumber, int slot, void (*fillProcedure)()) {
  // The fill comes first because it loads the window that the lookup then needs. Placing comes
  // before ShowModal, which returns only when the window is closed.
  fillProcedure();
  Form* w = FormRegistry::find(windowNumber);
  if (!w) return;
  if (slot != 0) placeFromSlot(*w, slot, false);
  w->ShowModal();
}

void m017InitForm085() {
  gCurrentProcName = "m017InitForm085";
  form<Form085>().fillFromCube();
}
