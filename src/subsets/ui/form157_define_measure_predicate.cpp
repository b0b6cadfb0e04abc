/*
 * Resets the measure predicate window for a new entry, leaving its behaviour to
 * MeasurePredicateWindow. The caller must set gPredicateMeasure before m031InitForm157, which
 * shows that measure's range.
 */
#include "subsets/ui/form157_define_measure_predicate.h"

#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "subsets/subset_catalogue.h"
#include "subsets/subset_storage.h"

Form157::Form157() : MeasurePredicateWindow(157, false) {
  setCaption(" W157-M  Define Measure Predicate");
}

void m031InitForm157() {
  gCurrentProcName = "m031InitForm157";
  Form157& w = form<Form157>();
  for (PushButton* b : {w.VerifyButton.get(), w.CloseButton.get(), w.DoneButton.get()})
    m001StyleButton5(*b);
  m001StyleButton6(*w.HelpButton);
  w.VerifyButton->setEnabled(false);
  gPredicateVerified = 0;
  w.MessageBar->setCaption("");
  w.StatusBar->setCaption("");
  // Must match the option set below. The start is 2 because choice 0 is disabled in this window.
  gPredicateOperator = 2;
  gPredicateNot = 0;
  // Both bounds start as absent, in line with the two boxes emptied below.
  gPredicateHasA = 0;
  gPredicateHasB = 0;
  {
    SuppressEvents quiet;
    w.Text1->setText("");
    w.Text2->setText("");
    w.OpX[2]->setValue(true);
    w.Check1->setValue(0);
  }
  m031ShowMeasPredicate(w);
  showBoundBoxes(w);
  w.RangePanel->setCaption(measureRangeText(gPredicateMeasure, "  RANGE IS  "));
  w.OpX[0]->setEnabled(false);
}
