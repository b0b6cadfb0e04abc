/*
 * Loads the selected measure subset into the change window, while the handling of clicks and
 * typing comes from MeasurePredicateWindow. m031InitForm163 runs again whenever List1_Click there
 * picks another measure, so it resets the buttons, flags and boxes before it reads the stored
 * bounds.
 */
#include "subsets/ui/form163_change_measure_predicate.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/number_parsing.h"
#include "platform/runtime/number_text.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "subsets/subset_catalogue.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/definition_window_parts.h"

Form163::Form163() : MeasurePredicateWindow(163, true) {
  setCaption(" W163-M  Change Measure Predicate");
}

namespace {
// A stored bound; texts written by an older release may hold a number the parser refuses, which
// then reads as 0 rather than stopping the window.
float storedBound(int32_t i) {
  const std::optional<double> v = parseNumber(gSubsetValues(i));
  return v ? float(*v) : 0.0f;
}
}  // namespace

void m031InitForm163() {
  gCurrentProcName = "m031InitForm163";
  Form163& w = form<Form163>();
  m001StyleButton5(*w.VerifyButton);
  m001StyleButton5(*w.CloseButton);
  m001StyleButton6(*w.HelpButton);
  w.VerifyButton->setEnabled(false);
  gPredicateVerified = 0;
  w.VerifyButton->setCaption("&Verify");
  w.MessageBar->setCaption("");
  m007DisplayMeasList(*w.List1);
  {
    SuppressEvents quiet;
    // Measures count from 1 and rows from 0, so measure 3 selects row 2. Unsuppressed, the
    // selection could reach List1_Click, which calls this function again.
    w.List1->setListIndex(gPredicateMeasure - 1);
  }
  gPredicateHasA = 0;
  gPredicateHasB = 0;
  {
    SuppressEvents quiet;
    w.Text1->setText("");
    w.Text2->setText("");
  }
  // The packed string and the count must both be in place before the unpacking, whose result
  // storedBound reads from gSubsetValues.
  gPackedValueString = gCube.SubsetValueStrings(selectedSubset());
  gSubsetValueCount = gCube.Subsets(selectedSubset()).AtomicValueCount;
  m012UnPackSubsetValueString();
  if (gSubsetValueCount >= 1) gPredicateBoundA = storedBound(1);
  if (gSubsetValueCount >= 2) gPredicateBoundB = storedBound(2);
  w.RangePanel->setCaption(measureRangeText(gPredicateMeasure, "  RANGE  "));
  w.OpX[0]->setEnabled(false);
  {
    SuppressEvents quiet;
    gPredicateHasA = 1;
    w.Text1->setText(singleToText(gPredicateBoundA));
    // White marks a bound as kept. A box left in the pending colour would be taken for an edit not
    // yet entered.
    w.Text1->setBackColor(0xFFFFFF);
    if (gPredicateOperator == 1) {
      gPredicateHasB = 1;
      w.Text2->setText(singleToText(gPredicateBoundB));
      w.Text2->setBackColor(0xFFFFFF);
    }
  }
  showBoundBoxes(w);
  {
    SuppressEvents quiet;
    // The clamp avoids option 0, disabled above, and stays within the four options: 0 becomes 1
    // and 5 becomes 3.
    w.OpX[std::clamp<int>(gPredicateOperator, 1, 3)]->setValue(true);
    w.Check1->setValue(gPredicateNot == 1 ? 1 : 0);
  }
  m031ShowMeasPredicate(w);
}
