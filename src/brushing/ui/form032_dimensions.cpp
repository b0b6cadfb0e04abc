/*
 * Switches the separation to another dimension or empties the current one. A click in the list
 * stores the dimension and loads its separation data; Clear resets the working settings and writes
 * them back. Both finish by refreshing the dependent windows, which must come last because these
 * show the working settings.
 */
#include "brushing/ui/form032_dimensions.h"

#include "brushing/separation_choice.h"
#include "brushing/separation_defaults.h"
#include "brushing/ui/form066_scatter_plot.h"
#include "brushing/ui/form076_sv_manager.h"
#include "brushing/ui/form147_values.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/ui/content_lists.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

Form032::Form032()
    : Form(32, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                         .MinButton = false, .MaxButton = false}) {
  setCaption(kForm032Caption);
  Move(3945, 120, 2220, 3135);
  QWidget* c = client();
  ClearButton = newButton(c, "", "&Clear", 60, 60, 975);
  HelpButton = newButton(c, "", "?", 1665, 60, 375);
  DummyButton = newButton(c, "", "Dummy", -2000, 60, 795);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 540, 1980, 2115);
  ClearButton->Click = [this] { ClearButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  List1->Click = [this] { List1_Click(); };
}

Form032::~Form032() = default;

void Form032::Form_Load() { setSizeLimits(2220, 3135); }

void Form032::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  // With no room left the controls stay where they are.
  if (!freeSize(*this, 120, 615, w, h)) return;
  List1->Move(List1->Left(), List1->Top(), w, h);
  // Keeps the button at the list's right edge: w = 1980 gives 1665, as in the constructor.
  HelpButton->setLeft(w + 60 - 375);
}

void Form032::HelpButton_Click() { m001ShowHelpWindow(32, Caption()); }

void Form032::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click Dimension", helpWindowToUnload(), [&] {
    const int d = List1->ListIndex() + 1;
    // List rows count from 0 and dimensions from 1, so no selection gives 0. A click on the
    // dimension already in use ends here without reloading anything.
    if (d < 1 || d == separationDimensionInUse()) return;
    setSeparationDimension(int16_t(d));
    m018GetSeparationData(separationDimensionInUse());
    // The result is used as a button number from 1 to 9; 4, for instance, enables ButtonX[3]. The
    // manager window is looked up because it may not be open.
    const int16_t released = m018FitValueButtonToCount();
    if (released >= 1 && released <= 9)
      if (Form076* w = FormRegistry::findType<Form076>()) w->ButtonX[size_t(released - 1)]->setEnabled(true);
    m018InitForm147();
    m018InitForm076();
    m018InitForm066();
  });
}

void Form032::ClearButton_Click() {
  runHandler(this, "Clear Button", helpWindowToUnload(), [&] {
    // Count, selected button and slot are all reset before m018PutSeparationData, so that it
    // stores the emptied state.
    useSeparatedValueCount(0);
    gSelectedValueButton = 1;
    useSelectedSeparationSlot(1);
    m018PutSeparationData(separationDimensionInUse());
    m018InitForm032();
    m018InitForm147();
    DummyButton->SetFocus();
    m018InitForm076();
    m018InitForm066();
  });
}

void m018InitForm032() {
  gCurrentProcName = "m018InitForm032";
  Form032& w = form<Form032>();
  m001StyleButton5(*w.ClearButton);
  m001StyleButton6(*w.HelpButton);
  m007DisplayDimenList(*w.List1);
  // Keeps List1_Click from taking the highlight below for a user's choice. A dimension number
  // outside the list sets no highlight.
  SuppressEvents quiet;
  if (separationDimensionInUse() >= 1 && separationDimensionInUse() <= w.List1->ListCount())
    w.List1->setListIndex(separationDimensionInUse() - 1);
}
