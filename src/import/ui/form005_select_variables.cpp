/*
 * Lets the user pick the variables for the cube and hands the picks on to W7. m002InitForm005
 * fills the list and selects its rows; Next turns the selected rows into gChosenVariables and
 * gChosenVariableCount, closes this window and opens W7 modally. Next sets gDialogResult to 0,
 * Cancel sets it to 1. Form_Load and Form_QueryUnload push and pop the modal stack under the same
 * name, so the two must stay paired.
 */
#include "import/ui/form005_select_variables.h"

#include <algorithm>

#include "import/dimension_choice.h"
#include "import/ui/form007_dimensions_and_measures.h"
#include "import/ui/import_window_parts.h"
#include "import/variable_types.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

Form005::Form005()
    : Form(5, FormStyle{.MdiChild = false, .ControlBox = false, .MinButton = false,
                        .MaxButton = false, .ShowInTaskbar = false}) {
  setCaption(kForm005Caption);
  setDesignedSize(3948, 3252);
  NextButton = makeButton(client(), "NextButton", "&Next", 60, 60);
  CancelButton = makeButton(client(), "CancelButton", "&Cancel", 1140, 60);
  HelpButton = makeButton(client(), "HelpButton", "?", 3510, 60, 375, 375);
  StatusBar = makeBar(client(), "StatusBar", 60, 525, 3825);
  List1 = std::make_unique<ListGrid>(client());
  List1->Name = "List1";
  List1->Move(60, 870, 3825, 2310);
  List1->setMultiSelect(true);
  DummyButton = makeButton(client(), "DummyButton", "", -2000, 60);
  NextButton->Click = [this] { NextButton_Click(); };
  CancelButton->Click = [this] { CancelButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  List1->MouseDown = [this](int, int, float, float) { clearMessageBar(*StatusBar); };
}

Form005::~Form005() = default;

void Form005::Form_Load() {
  setSizeLimits(4065, 3660);
  m005PushModalForm("Form005");
}

void Form005::Form_Activate() { DummyButton->SetFocus(); }

void Form005::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, 120, 945, w, h)) return;
  List1->Move(List1->Left(), List1->Top(), w, h);
  StatusBar->setWidth(w);
  // Keeps the help button flush with the list's right edge: the list starts at 60 and the button
  // is 375 wide, so w = 3825 gives 3510, the place set in the constructor.
  HelpButton->setLeft(w + 60 - 375);
}

void Form005::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form005");
}

void Form005::NextButton_Click() {
  gErrorOccurred = 0;
  try {
    gChosenVariableCount = 0;
    // The upper bound is at least 1, so without variables the array gets the bounds 1 to 1 and not
    // 1 to 0.
    gChosenVariables.ReDim(1, std::max<int16_t>(gVariableCount, 1));
    // List rows count from 0 and variables from 1, so row i - 1 must stand for variable i. With
    // rows 0 and 2 of three selected, gChosenVariables starts with 1 and 3 and the count is 2.
    for (int16_t i = 1; i <= gVariableCount; ++i)
      if (List1->Selected(i - 1)) gChosenVariables(++gChosenVariableCount) = i;
    // W7 without rows could only lead to a cube without variables.
    if (gChosenVariableCount == 0) {
      showWarning(*StatusBar, " Select at least one variable");
      return;
    }
    gDialogResult = 0;
    storeToSlot(*this, 5);
    Unload();
    // The choice rows must be set up before m006InitForm007, which fills W7 from them.
    m006InitDimenMeasChoice();
    m006InitForm007();
    Form007& w7 = form<Form007>();
    placeFromSlot(w7, 7);
    w7.ShowModal();
  } catch (const RuntimeError& e) {
    // The form is looked up by number because the error may come after Unload.
    m005ReportError(errorActionText(kForm005Caption, "Create Button"), FormRegistry::find(5), e);
  }
}

void Form005::CancelButton_Click() {
  gErrorOccurred = 0;
  try {
    gDialogResult = 1;
    storeToSlot(*this, 5);
    Unload();
  } catch (const RuntimeError& e) {
    m005ReportError(errorActionText(kForm005Caption, "Cancel Button"), FormRegistry::find(5), e);
  }
}

void Form005::HelpButton_Click() { m001ShowShellHelp(5, Caption()); }

void m002InitForm005() {
  Form005& w = form<Form005>();
  m001StyleButton5(*w.NextButton);
  m001StyleButton5(*w.CancelButton);
  m001StyleButton6(*w.HelpButton);
  clearMessageBar(*w.StatusBar);
  ListGrid& list = *w.List1;
  // Holds events back until the function returns, while the rows are filled and selected.
  SuppressEvents suppress;
  fillVariableList(list);
  for (int i = 0; i < list.ListCount(); ++i) list.setSelected(i, true);
}
