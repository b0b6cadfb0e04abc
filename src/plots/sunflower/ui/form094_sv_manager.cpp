/*
 * Supplies the shared manager panel with the slots, captions and redraw functions of the double
 * sunflower plot, and adds the switch between two sets of measure windows. A switch stores and
 * unloads the windows of the old mode, fills and shows those of the new one, then sets the mode
 * and redraws. The mode is kept outside the panel, so m017InitForm094 marks the buttons from
 * freeMode().
 */
#include "plots/sunflower/ui/form094_sv_manager.h"

#include <initializer_list>

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/ui/form035_selected_record.h"
#include "drawing/header_places.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "plots/scatter/ui/form026_base_measure.h"
#include "plots/scatter/ui/form027_fixed_measure.h"
#include "plots/scatter/ui/form028_running_measure.h"
#include "plots/scatter/ui/form029_virtual_scatter_plot_matrix.h"
#include "plots/scatter/ui/form030_left_measures.h"
#include "plots/scatter/ui/form034_right_measures.h"
#include "plots/sunflower/ui/form089_double_sunflower_plot.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/sv_manager_panels.h"
#include "shell/ui/window_parts.h"
#include "workspaces/current_sv.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/sv_window_list.h"

namespace {
// Draws nothing unless the double sunflower plot is the current SV.
void redrawForm094Plot() {
  if (gCurrentSV == SV::DoubleSunflowerPlot) m020InitForm089();
}

SunflowerManagerSpec specForm094() {
  return {.windowNumber = 94,
          .caption = kForm094Caption,
          .title = " W94  Double Sunflower Plot SVm",
          .helpCaption = " W94  Double Sunflower Plot",
          .flowersCaption = "Flo&wers",
          .brushedTop = 3255,
          .displaySlot = 428,
          .flowersSlot = 427,
          .petalsSlot = 448,
          .place = HeaderPlace::DoubleSunflower,
          .resizePlot = &m020ResizeForm089,
          .redrawPlot = &redrawForm094Plot};
}

// The windows of the mode that goes keep their rectangles in their own slots.
void storeAndUnloadForm094Windows(std::initializer_list<int> windows) {
  for (int n : windows) {
    if (Form* w = FormRegistry::find(n)) {
      // The rectangle has to be stored before Unload takes the window away. A window that is not
      // loaded is passed over.
      storeToSlot(*w, n, true, false);
      w->Unload();
    }
  }
  // One write after the loop covers all the slots changed in it.
  writeControlRecord();
}

// The filler loads the window, so it runs before the window is placed at its slot.
void showForm094Window(int n, void (*fill)()) {
  fill();
  // The result is used without a test, so n must be the number of the window that fill loads.
  Form& w = *FormRegistry::find(n);
  placeFromSlot(w, n);
  w.Show();
}

// The mode is set first, so the matrix window and the plot are built after it has changed. The
// double scatter plot is served as well, through its SV procedure; with any other SV no plot is
// drawn.
void finishForm094Switch(int16_t freeMode) {
  setFreeMode(freeMode);
  m010InitForm029();
  if (gCurrentSV == SV::DoubleScatterPlot) runSVProcedure(SVProc::m010InitForm025);
  else if (gCurrentSV == SV::DoubleSunflowerPlot) m020InitForm089();
  m008HideForm035();
  if (FormRegistry::isVisible(119)) m001ShowSVWindowList();
}
}  // namespace

Form094::Form094() : SunflowerManagerPanel(specForm094()) {
  QWidget* c = client();
  BasedButton = newButton(c, "", "&Based", 60, 900, 975);
  FreeButton = newButton(c, "", "&Free", 1140, 900, 975);
  BasedButton->Click = [this] { BasedButton_Click(); };
  FreeButton->Click = [this] { FreeButton_Click(); };
}

Form094::~Form094() = default;

void Form094::BasedButton_Click() {
  runHandler(this, "Based Button", [&] {
    // The disabled button shows the mode in force and cannot be clicked again; only the other one
    // can.
    BasedButton->setEnabled(false);
    FreeButton->setEnabled(true);
    storeAndUnloadForm094Windows({30, 34});
    showForm094Window(26, &m010InitForm026);
    showForm094Window(27, &m010InitForm027);
    showForm094Window(28, &m010InitForm028);
    finishForm094Switch(0);
  });
}

void Form094::FreeButton_Click() {
  runHandler(this, "Free Button", [&] {
    BasedButton->setEnabled(true);
    FreeButton->setEnabled(false);
    storeAndUnloadForm094Windows({26, 27, 28});
    showForm094Window(30, &m010InitForm030);
    showForm094Window(34, &m010InitForm034);
    finishForm094Switch(1);
  });
}

void m017InitForm094() {
  gCurrentProcName = "m017InitForm094";
  Form094& w = form<Form094>();
  m001StyleButton1(*w.BasedButton);
  m001StyleButton1(*w.FreeButton);
  m017MarkBasedFree(*w.BasedButton, *w.FreeButton, freeMode());
  w.fillFromCube();
}
