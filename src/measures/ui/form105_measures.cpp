/*
 * Lists the cube's measures and keeps the marked row in step with gFunctionsSelectedMeasure, the
 * choice shared with the other measure windows. A click writes that global and sets up Form107
 * again; Remove hands over to the modal Form120 and reads the global afresh when it returns. Rows
 * marked by the program are set under SuppressEvents, so they do not come back as clicks.
 * installForm105 makes the procedures available to other code and hooks the list into the cube
 * events.
 */
#include "measures/ui/form105_measures.h"

#include "cube/cube_events.h"
#include "cube/cube_state.h"
#include "cube/ui/content_lists.h"
#include "measures/defined_measure.h"
#include "measures/ui/form107_selected_measure.h"
#include "measures/ui/form120_dependencies.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/help_windows.h"
#include "workspaces/sv_procedures.h"

Form105::Form105()
    : Form(105, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm105Caption);
  Move(0, 2880, 4800, 3690);
  QWidget* c = client();
  RemoveButton = newButton(c, "", "&Remove", 60, 60, 975);
  HelpButton = newButton(c, "", "?", 4245, 60, 375);
  // Lies left of the visible area: it exists to take the focus, which m023FocusForm105Dummy gives
  // it.
  DummyButton = newButton(c, "", "Dummy", -2000, 60, 795);
  StatusBar = newBar(c, "StatusBar", 60, 525, 4560, 225);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 840, 4560, 2400);
  List1->Click = [this] { List1_Click(); };
  RemoveButton->Click = [this] { RemoveButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form105::~Form105() = default;

void Form105::Form_Load() { setSizeLimits(4800, 3690); }

void Form105::Form_Resize() {
  if (gSuppressEvents == 1) return;
  const int w = ScaleWidth() - 120, h = ScaleHeight() - 930;
  if (w <= 0 || h <= 0) return;
  List1->Move(60, 840, w, h);
  StatusBar->setWidth(w);
  // Keeps the button flush with the list's right edge: at w = 4560 this is 60 + 4560 - 375 = 4245,
  // the position set in the constructor.
  HelpButton->setLeft(60 + w - 375);
}

void Form105::selectMeasureRow() {
  SuppressEvents quiet;
  // Rows count from 0 and measures from 1. A choice of 0, meaning none, gives row -1 and leaves
  // the list as it is.
  const int row = gFunctionsSelectedMeasure - 1;
  if (row >= 0 && row < List1->ListCount()) {
    List1->setListIndex(row);
    List1->setSelected(row, true);
  }
}

void Form105::List1_Click() {
  if (gSuppressEvents == 1) return;
  const int n = List1->ListIndex() + 1;
  // A list index of -1, no current row, gives n = 0 and must not become the choice.
  if (n <= 0) return;
  StatusBar->setCaption("");
  // Only measures numbered above OriginalMeasureCount can be removed: with 5 original ones, row 6
  // enables the button and row 5 disables it.
  RemoveButton->setEnabled(n > gCube.Header.OriginalMeasureCount);
  // Stored before Form107 is set up again, since that window plots the chosen measure.
  gFunctionsSelectedMeasure = int16_t(n);
  m023InitForm107();
}

void Form105::RemoveButton_Click() {
  m023InitForm120();
  Form120& w = form<Form120>();
  placeFromSlot(w, 120, false);
  // Blocks until Form120 is closed, so the code below sees the cube and the choice as the dialog
  // left them.
  w.ShowModal();
  // A store that took the file's cube (the removal refused over another program's change, which
  // the file keeps) has made every window again from it: this one is gone, and what it would
  // draw now is the cube before the refusal.
  if (!isLoaded() || gErrorOccurred == 1) return;
  // Beyond the count only after a failed removal has reset the workspace.
  if (gFunctionsSelectedMeasure > measureCount()) {
    // With 5 original measures and 6 left, a choice of 7 becomes 6 and its row is marked below.
    // With 5 left, a choice of 6 becomes 5, which is an original one, so the choice is cleared to
    // 0 and Remove is turned off.
    --gFunctionsSelectedMeasure;
    if (gFunctionsSelectedMeasure <= gCube.Header.OriginalMeasureCount) {
      gFunctionsSelectedMeasure = 0;
      RemoveButton->setEnabled(false);
      return;
    }
  }
  selectMeasureRow();
  m023InitForm107();
}

void Form105::HelpButton_Click() { m001ShowHelpWindow(105, Caption()); }

void m023InitForm105() {
  gCurrentProcName = "m023InitForm105";
  Form105& w = form<Form105>();
  m001StyleButton5(*w.RemoveButton);
  m001StyleButton6(*w.HelpButton);
  w.StatusBar->setCaption("");
  {
    SuppressEvents quiet;
    m007DisplayMeasList(*w.List1);
  }
  // The same test as in List1_Click, repeated because the row is marked without a click event.
  w.RemoveButton->setEnabled(gFunctionsSelectedMeasure > gCube.Header.OriginalMeasureCount);
  w.selectMeasureRow();
}

void m023SelectForm105Measure() {
  if (Form105* w = FormRegistry::findType<Form105>()) {
    SuppressEvents quiet;
    // A new measure is appended last, so its row is measureCount() - 1. Only the list is changed
    // here; gFunctionsSelectedMeasure is left to the caller.
    const int row = measureCount() - 1;
    w->List1->setListIndex(row);
    w->List1->setSelected(row, true);
  }
}

void m023ShowForm105Added() {
  if (Form105* w = FormRegistry::findType<Form105>())
    w->StatusBar->setCaption(" Measure \"" + gCube.MeasureNames(measureCount()) + "\" added to Cube");
}

void m023EnableForm105Remove() {
  if (Form105* w = FormRegistry::findType<Form105>()) w->RemoveButton->setEnabled(true);
}

namespace {
// W105's list from gCube (the file's cube while a store's question waits), the measure this
// program has chosen in `held` marked where gCube holds one of its name.
void listMeasuresInForm105(const CubeRecord& held) {
  Form105* w = FormRegistry::findType<Form105>();
  if (!w) return;
  SuppressEvents quiet;
  m007DisplayMeasList(*w->List1);
  // Clears the mark first, so that no row stays current when gCube has no measure of the chosen
  // name.
  w->List1->setListIndex(-1);
  const int16_t chosen = gFunctionsSelectedMeasure;
  // The choice counts in `held`, not in gCube, so it is checked against the bounds and count there
  // before its name is read.
  if (!held.MeasureNames.inRange(chosen) || chosen > held.Header.MeasureCount) return;
  for (int16_t m = 1; m <= measureCount(); ++m)
    if (gCube.MeasureNames(m) == held.MeasureNames(chosen)) {
      // The match goes by name because the numbers may differ: a choice of 6 that gCube holds as
      // measure 7 marks row 6.
      w->List1->setListIndex(m - 1);
      w->List1->setSelected(m - 1, true);
    }
}
}  // namespace

void installForm105() {
  CubeEventHooks lists;
  lists.elementsListed = &listMeasuresInForm105;
  addCubeEventHooks(lists);
  installSVProcedure(SVProc::m023InitForm105, [] { m023InitForm105(); });
  installSVProcedure(SVProc::m023FocusForm105Dummy, [] {
    if (Form105* w = FormRegistry::findType<Form105>(); w && w->Visible()) w->DummyButton->SetFocus();
  });
  installSVProcedure(SVProc::m023SelectForm105Measure, &m023SelectForm105Measure);
  installSVProcedure(SVProc::m023ShowForm105Added, &m023ShowForm105Added);
  installSVProcedure(SVProc::m023EnableForm105Remove, &m023EnableForm105Remove);
}
