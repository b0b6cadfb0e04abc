/*
 * Opens the dimension predicate window in a fresh state; its behaviour comes from
 * DimensionPredicateWindow, and m031InitForm156 resets the shared predicate globals together with
 * the controls that show them.
 */
#include "subsets/ui/form156_define_dimension_predicate.h"

#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "subsets/subset_storage.h"

Form156::Form156() : DimensionPredicateWindow(156, false) {
  setCaption(" W156-M  Define Dimension Predicate");
}

void m031InitForm156() {
  gCurrentProcName = "m031InitForm156";
  Form156& w = form<Form156>();
  gPredicateVerified = 0;
  m001StyleButton5(*w.VerifyButton);
  m001StyleButton5(*w.CloseButton);
  m001StyleButton5(*w.DoneButton);
  m001StyleButton6(*w.HelpButton);
  w.MessageBar->setCaption("");
  w.StatusBar->setCaption("");
  gPredicateOperator = 0;
  gPredicateNot = 0;
  {
    // Operator and negation are already reset above, so the controls are matched to them without
    // running their handlers.
    SuppressEvents quiet;
    w.OpX[0]->setValue(true);
    w.Check1->setValue(0);
  }
  m031BuildDimenList(w);
}
