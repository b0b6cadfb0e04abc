/*
 * Builds a borderless panel of buttons and header options and passes each click on to shared code.
 * The constructor creates the controls and connects their handlers, while m017InitForm070 styles
 * the buttons and marks the option that matches the stored header placement. Both options end in
 * headerOption, which differs from its counterparts in other managers by the place it names and
 * the plot it redraws.
 */
#include "plots/scatter/ui/form070_sv_manager.h"

#include "brushing/ui/form041_scatter_plot_display.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "drawing/header_places.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/core/colour.h"
#include "platform/forms/form_registry.h"
#include "platform/runtime/colour_names.h"
#include "plots/scatter/ui/form024_scatter_plot.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/sv_manager_panels.h"
#include "shell/ui/window_parts.h"

// The handlers capture this, which holds because the form owns the controls that call them.
Form070::Form070()
    : Form(70, FormStyle{.Kind = FormKind::Borderless, .MdiChild = true, .ControlBox = false,
                         .MinButton = false, .MaxButton = false, .ShowInTaskbar = false}) {
  setCaption(kForm070Caption);
  Move(0, 0, 2868, 2832);
  QWidget* c = client();
  Label1 = newSVManagerTitle(c, " W70   Single Scatter Plot SVm");
  DisplayButton = newButton(c, "", "&Display", 60, 330, 975);
  HelpButton = newButton(c, "", "?", 2415, 330, 375);
  DummyButton = newSVManagerDummy(c, 330);
  newHeaderOptions(c, {.top = 900}, SSPanel1, InsideOption, OutsideOption);

  DisplayButton->Click = [this] { DisplayButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  InsideOption->Click = [this] { InsideOption_Click(); };
  OutsideOption->Click = [this] { OutsideOption_Click(); };
}

// Defined here, where the control types are complete; the header only declares them, and
// unique_ptr needs the full type to delete its object.
Form070::~Form070() = default;

void Form070::DisplayButton_Click() { m018OpenForm041(); }

void Form070::HelpButton_Click() { m001ShowHelpWindow(70, " W70  Single Scatter Plot"); }

void Form070::InsideOption_Click() { headerOption(true); }
void Form070::OutsideOption_Click() { headerOption(false); }

void Form070::headerOption(bool inside) {
  // The shared handler gets plain pointers and the form keeps ownership. The redraw step resizes
  // W24 before filling it, so the plot is drawn for the new layout.
  m017HeaderOptionClick({.panel = this,
                         .dummyButton = DummyButton.get(),
                         .insideOption = InsideOption.get(),
                         .outsideOption = OutsideOption.get(),
                         .place = HeaderPlace::SingleScatter,
                         .redraw = [] { m008ResizeForm024(); m008InitForm024(); }},
                        inside);
}

void m017InitForm070() {
  Form070& w = form<Form070>();
  m001StyleButton5(*w.DisplayButton);
  m001StyleButton6(*w.HelpButton);
  m017MarkHeaderOption(*w.InsideOption, *w.OutsideOption,
                       headerInside(HeaderPlace::SingleScatter));
}
