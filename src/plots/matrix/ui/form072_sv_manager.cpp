/*
 * Runs the small manager window from which W41 is opened and the placement of the matrix header is
 * switched. Both placement options end in headerOption, which passes the window's controls and a
 * redraw action to the shared m017HeaderOptionClick. m017InitForm072 marks the option that matches
 * the stored placement.
 */
#include "plots/matrix/ui/form072_sv_manager.h"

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
#include "plots/matrix/ui/form038_scatter_plot_matrix.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/sv_manager_panels.h"
#include "shell/ui/window_parts.h"

Form072::Form072()
    : Form(72, FormStyle{.Kind = FormKind::Borderless, .MdiChild = true, .ControlBox = false,
                         .MinButton = false, .MaxButton = false, .ShowInTaskbar = false}) {
  setCaption(kForm072Caption);
  Move(0, 0, 2868, 2832);
  QWidget* c = client();
  // The form is borderless and has no title bar, so this label carries the title inside the client
  // area.
  Label1 = newSVManagerTitle(c, " W72  Scatter Plot Matrix SVm");
  DisplayButton = newButton(c, "", "&Display", 60, 330, 975);
  HelpButton = newButton(c, "", "?", 2415, 330, 375);
  DummyButton = newSVManagerDummy(c, 900);
  newHeaderOptions(c, {.top = 900}, SSPanel1, InsideOption, OutsideOption);

  DisplayButton->Click = [this] { DisplayButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  InsideOption->Click = [this] { InsideOption_Click(); };
  OutsideOption->Click = [this] { OutsideOption_Click(); };
}

Form072::~Form072() = default;

void Form072::DisplayButton_Click() { m018OpenForm041(); }

void Form072::HelpButton_Click() { m001ShowHelpWindow(72, " W72  Scatter Plot Matrix"); }

void Form072::InsideOption_Click() { headerOption(true); }
void Form072::OutsideOption_Click() { headerOption(false); }

void Form072::headerOption(bool inside) {
  // The redraw needs both calls in this order: m011ResizeForm038 fits the panel to the header
  // placement and blanks the picture, then m011InitForm038 draws at the new size. Without the
  // first the panel would keep its old top and height; without the second the matrix would stay
  // blank.
  m017HeaderOptionClick({.panel = this,
                         .dummyButton = DummyButton.get(),
                         .insideOption = InsideOption.get(),
                         .outsideOption = OutsideOption.get(),
                         .place = HeaderPlace::ScatterMatrix,
                         .redraw = [] { m011ResizeForm038(); m011InitForm038(); }},
                        inside);
}

void m017InitForm072() {
  Form072& w = form<Form072>();
  m001StyleButton5(*w.DisplayButton);
  m001StyleButton6(*w.HelpButton);
  // Reads the same HeaderPlace::ScatterMatrix setting that m011ResizeForm038 lays W38 out by, so
  // the mark and the layout agree.
  m017MarkHeaderOption(*w.InsideOption, *w.OutsideOption, headerInside(HeaderPlace::ScatterMatrix));
}
