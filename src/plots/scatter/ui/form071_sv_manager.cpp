/*
 * Switches a double plot between two sets of measure windows and keeps the cube's mode, the matrix
 * and the plot in step. A switch flips the two mode buttons, stores and unloads the windows of the
 * old mode, fills and shows those of the new one, and ends in finishForm071Switch. That order
 * matters, because the matrix and the plot are redrawn last, from the mode just stored. The
 * display, help and header controls leave the mode alone.
 */
#include "plots/scatter/ui/form071_sv_manager.h"

#include "brushing/ui/form041_scatter_plot_display.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/header_places.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/core/colour.h"
#include "platform/forms/form_registry.h"
#include "platform/runtime/colour_names.h"
#include "plots/scatter/ui/form025_double_scatter_plot.h"
#include "plots/scatter/ui/form026_base_measure.h"
#include "plots/scatter/ui/form027_fixed_measure.h"
#include "plots/scatter/ui/form028_running_measure.h"
#include "plots/scatter/ui/form029_virtual_scatter_plot_matrix.h"
#include "plots/scatter/ui/form030_left_measures.h"
#include "plots/scatter/ui/form034_right_measures.h"
#include "shell/control_file.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/sv_manager_panels.h"
#include "shell/ui/window_parts.h"
#include "workspaces/ui/sv_window_list.h"

namespace {
// The windows of the mode that goes keep their rectangles in their own slots.
void storeAndUnloadForm071Windows(std::initializer_list<int> windows) {
  for (int n : windows) {
    // A window that is not loaded is skipped, and nothing is stored for it.
    if (Form* w = FormRegistry::find(n)) {
      // The rectangle has to be taken while the window still exists, so storing comes before
      // Unload.
      storeToSlot(*w, n, true, false);
      w->Unload();
    }
  }
  // The slots are written out once for the whole group, after the loop.
  writeControlRecord();
}

// The filler loads the window, so it runs before the window is placed at its slot.
void showForm071Window(int n, void (*fill)()) {
  fill();
  // The result of find is used without a test, so the filler passed in must be the one that loads
  // window n.
  Form& w = *FormRegistry::find(n);
  placeFromSlot(w, n);
  w.Show();
}

// What follows either switch: the mode into the cube, the matrix and the plot redrawn.
void finishForm071Switch(int16_t freeMode) {
  // The mode is set before the redraws because m010InitForm029 chooses between the free and the
  // based diagram by it.
  setFreeMode(freeMode);
  m010InitForm029();
  m010InitForm025();
  if (Form* plot = FormRegistry::find(25)) plot->ZOrder(0);
  // The window list is rebuilt only if it is on screen, since the switch has changed which windows
  // are loaded. It is raised after the plot, so it ends up in front.
  if (FormRegistry::isVisible(119)) {
    m001ShowSVWindowList();
    FormRegistry::find(119)->ZOrder(0);
  }
}
}  // namespace

Form071::Form071()
    : Form(71, FormStyle{.Kind = FormKind::Borderless, .MdiChild = true, .ControlBox = false,
                         .MinButton = false, .MaxButton = false, .ShowInTaskbar = false}) {
  setCaption(kForm071Caption);
  Move(0, 0, 2868, 2832);
  QWidget* c = client();
  Label1 = newSVManagerTitle(c, " W71  Double Scatter Plot SVm");
  DisplayButton = newButton(c, "", "&Display", 60, 330, 975);
  HelpButton = newButton(c, "", "?", 2415, 330, 375);
  BasedButton = newButton(c, "", "&Based", 60, 960, 975);
  FreeButton = newButton(c, "", "&Free", 1140, 960, 975);
  DummyButton = newSVManagerDummy(c, 330);
  newHeaderOptions(c, {.top = 1620, .outsideHeight = 195}, SSPanel1, InsideOption, OutsideOption);

  DisplayButton->Click = [this] { DisplayButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  BasedButton->Click = [this] { BasedButton_Click(); };
  FreeButton->Click = [this] { FreeButton_Click(); };
  InsideOption->Click = [this] { InsideOption_Click(); };
  OutsideOption->Click = [this] { OutsideOption_Click(); };
}

// Defined here because unique_ptr needs the complete control types, which the header only
// declares.
Form071::~Form071() = default;

void Form071::DisplayButton_Click() {
  runHandler(this, "Display Button", helpWindowToUnload(), [&] { m018OpenForm041(); });
}

void Form071::HelpButton_Click() {
  runHandler(this, "Help Button", helpWindowToUnload(),
             [&] { m001ShowHelpWindow(71, " W71  Double Scatter Plot"); });
}

void Form071::BasedButton_Click() {
  runHandler(this, "Based Button", [&] {
    // The button of the mode in use is the disabled one, so a second click cannot run the same
    // switch again.
    BasedButton->setEnabled(false);
    FreeButton->setEnabled(true);
    // W30 and W34 belong to Free mode and go before the three role lists appear.
    storeAndUnloadForm071Windows({30, 34});
    showForm071Window(26, &m010InitForm026);
    showForm071Window(27, &m010InitForm027);
    showForm071Window(28, &m010InitForm028);
    // 0 is Based mode, the value that w29ShowsFreePairs tests for.
    finishForm071Switch(0);
  });
}

void Form071::FreeButton_Click() {
  runHandler(this, "Free Button", [&] {
    BasedButton->setEnabled(true);
    FreeButton->setEnabled(false);
    // The mirror of the Based switch: three role lists go, two pair windows come, and the mode
    // becomes 1.
    storeAndUnloadForm071Windows({26, 27, 28});
    showForm071Window(30, &m010InitForm030);
    showForm071Window(34, &m010InitForm034);
    finishForm071Switch(1);
  });
}

void Form071::InsideOption_Click() { headerOption(true); }
void Form071::OutsideOption_Click() { headerOption(false); }

void Form071::headerOption(bool inside) {
  // The same shared handler as in W70, here with the double plot's own header place, so the two
  // SVs keep separate placements. W25 is resized before it is filled.
  m017HeaderOptionClick({.panel = this,
                         .dummyButton = DummyButton.get(),
                         .insideOption = InsideOption.get(),
                         .outsideOption = OutsideOption.get(),
                         .place = HeaderPlace::DoubleScatter,
                         .redraw = [] { m010ResizeForm025(); m010InitForm025(); }},
                        inside);
}

void m017InitForm071() {
  Form071& w = form<Form071>();
  m001StyleButton5(*w.DisplayButton);
  m001StyleButton1(*w.BasedButton);
  m001StyleButton1(*w.FreeButton);
  m001StyleButton6(*w.HelpButton);
  // The enabled state of the two buttons is set again from the stored mode at each call, so the
  // panel also follows a mode that was changed elsewhere.
  m017MarkBasedFree(*w.BasedButton, *w.FreeButton, freeMode());
  m017MarkHeaderOption(*w.InsideOption, *w.OutsideOption, headerInside(HeaderPlace::DoubleScatter));
}
