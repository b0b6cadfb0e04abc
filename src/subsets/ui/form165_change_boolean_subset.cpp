/*
 * Loads the operator, NOT and the two operands of a boolean subset into the change window. Create
 * and Names start disabled, and events are suppressed while the options and rows are set.
 */
#include "subsets/ui/form165_change_boolean_subset.h"

#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "subsets/subset_operations.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/subset_windows.h"

Form165::Form165() : BooleanSubsetWindow(165, true) { setCaption(" W165-M  Change Boolean Subset"); }

void m031InitForm165() {
  gCurrentProcName = "m031InitForm165";
  Form165& w = form<Form165>();
  for (PushButton* b : {w.CloseButton.get(), w.CreateButton.get(), w.NamesButton.get()})
    m001StyleButton5(*b);
  m001StyleButton6(*w.HelpButton);
  w.MessageBar->setCaption("");
  w.StatusBar->setCaption("");
  w.CreateButton->setEnabled(false);
  w.NamesButton->setEnabled(false);
  {
    SuppressEvents quiet;
    // An operator other than 1 selects option 0.
    w.OpX[gBooleanOperator == 1 ? 1 : 0]->setValue(true);
    w.Check1->setValue(gBooleanNot == 1 ? 1 : 0);
  }
  m031BuildSubsetList(*w.List1);
  // This guard lasts to the end of the function and so covers both row selections.
  SuppressEvents quiet;
  // An operand below 1 or beyond the list is skipped; operand 3 selects row 2.
  for (int16_t n : {gNewBooleanLeft, gNewBooleanRight})
    if (n >= 1 && n <= w.List1->ListCount()) w.List1->setSelected(n - 1, true);
}
