/*
 * Sets up the window that defines a boolean subset. Form043 only passes its number and a false
 * flag to BooleanSubsetWindow; m031InitForm043 then clears the bars, disables Create and Names,
 * and resets the operator and NOT together in the globals and the controls.
 */
#include "subsets/ui/form043_define_boolean_subset.h"

#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/subset_windows.h"

Form043::Form043() : BooleanSubsetWindow(43, false) { setCaption(" W43-M  Define Boolean Subset"); }

void m031InitForm043() {
  gCurrentProcName = "m031InitForm043";
  Form043& w = form<Form043>();
  for (PushButton* b : {w.CloseButton.get(), w.CreateButton.get(), w.DoneButton.get(),
                        w.NamesButton.get()})
    m001StyleButton5(*b);
  m001StyleButton6(*w.HelpButton);
  w.MessageBar->setCaption("");
  w.StatusBar->setCaption("");
  w.CreateButton->setEnabled(false);
  w.NamesButton->setEnabled(false);
  gBooleanOperator = 0;
  gBooleanNot = 0;
  {
    // Setting the controls in code must not count as a user's choice, so events stay suppressed
    // for this block only.
    SuppressEvents quiet;
    w.OpX[0]->setValue(true);
    w.Check1->setValue(0);
  }
  m031BuildSubsetList(*w.List1);
}
