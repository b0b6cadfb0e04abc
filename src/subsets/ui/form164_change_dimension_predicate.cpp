/*
 * Loads the selected dimension subset into the change window: operator and NOT first, then the
 * list of the dimension's values, then a selection for the values the subset holds. The handling
 * of events is left to DimensionPredicateWindow.
 */
#include "subsets/ui/form164_change_dimension_predicate.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_storage.h"

extern VbArray<std::string> gDimenListValues;

Form164::Form164() : DimensionPredicateWindow(164, true) {
  setCaption(" W164-M  Change Dimension Predicate");
}

void m031InitForm164() {
  gCurrentProcName = "m031InitForm164";
  Form164& w = form<Form164>();
  const int32_t v = gCube.DimensionValueCounts(gPredicateDimension);
  m001StyleButton5(*w.VerifyButton);
  m001StyleButton5(*w.CloseButton);
  m001StyleButton6(*w.HelpButton);
  w.VerifyButton->setEnabled(false);
  gPredicateVerified = 0;
  w.MessageBar->setCaption("");
  gPackedValueString = gCube.SubsetValueStrings(selectedSubset());
  gSubsetValueCount = gCube.Subsets(selectedSubset()).AtomicValueCount;
  m012UnPackSubsetValueString();
  {
    SuppressEvents quiet;
    // All four options can be chosen here, so the clamp only keeps the index within 0 to 3.
    w.OpX[std::clamp<int>(gPredicateOperator, 0, 3)]->setValue(true);
    w.Check1->setValue(gPredicateNot == 1 ? 1 : 0);
  }
  m031BuildDimenList(w);
  for (int32_t k = 1; k <= gSubsetValueCount; ++k) {
    for (int32_t i = 1; i <= v; ++i) {
      // Values are matched by their text. A stored value that the dimension does not have selects
      // nothing, and the search ends at the first match.
      if (gDimenListValues(i) == gSubsetValues(k)) {
        SuppressEvents quiet;
        // The value array counts from 1 and the rows from 0, so value 4 selects row 3.
        w.List1->setSelected(i - 1, true);
        break;
      }
    }
  }
}
