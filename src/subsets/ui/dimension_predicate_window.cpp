/*
 * Lets the user define an atomic predicate by picking values of one dimension and an operator.
 * m031BuildDimenList() must run for gPredicateDimension first, since it fills both the list and
 * gDimenListValues, and verify() translates selected rows through that array into gSubsetValues.
 * create() then leaves the storing to the base class. Clicks on the list, an operator or NOT
 * withdraw a passed Verify, so that a choice is checked again before it is stored.
 */
#include "subsets/ui/dimension_predicate_window.h"

#include <algorithm>
#include <vector>

#include "cube/cube_state.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/sorting.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "subsets/subset_catalogue.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/definition_window_parts.h"
#include "subsets/ui/form155_select_left_field.h"
#include "subsets/ui/subset_windows.h"

// Labels in the order of the list rows: row r, counted from 0, is element r + 1. Sorting or
// refilling one without the other would make verify() store the wrong values.
VbArray<std::string> gDimenListValues;

DimensionPredicateWindow::DimensionPredicateWindow(int number, bool change)
    : PredicateWindow(number, change, 6000) {
  // Creates OpX and Check1, so it has to come before their click handlers are attached.
  makeOperatorOptions(1170, change);
  for (int i = 0; i < 4; ++i) OpX[i]->Click = [this, i] { OpX_Click(i); };
  List1 = std::make_unique<ListGrid>(client());
  List1->Name = "List1";
  List1->setMultiSelect(true);
  List1->Move(60, 2205, 4860, 3300);
  List1->Click = [this] { List1_Changed(); };
  Check1->Click = [this] { Check1_Click(); };
}

DimensionPredicateWindow::~DimensionPredicateWindow() = default;

void DimensionPredicateWindow::Form_Load() {
  m005PushModalForm(modalFormName(*this));
  setSizeLimits(5100, 4770);
}

void DimensionPredicateWindow::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, 120, 2205, w, h)) return;
  MessageBar->setWidth(w);
  StatusBar->setWidth(w);
  // The list's top is fixed at 2205, below the last option row, which starts at 1680 and ends at
  // 1935.
  List1->Move(60, 2205, w, h);
  HelpButton->setLeft(ScaleWidth() - 435);
}

void m031BuildDimenList(DimensionPredicateWindow& window) {
  gCurrentProcName = "m031BuildDimenList";
  const int16_t d = gPredicateDimension;
  const int32_t v = gCube.DimensionValueCounts(d);
  ListGrid& list = *window.List1;
  gDimenListValues.Erase();
  VbArray<int32_t> counts;
  // A dimension without values leaves both arrays empty; the loops then do not run and the list
  // shows just its headers.
  if (v > 0) {
    gDimenListValues.ReDim(1, v);
    counts.ReDim(1, v);
  }
  list.setRedraw(false);
  list.setColumns(2);
  // Both widths start from the header text and grow to the widest entry, with 120 added as
  // padding.
  int valueWidth = list.TextWidth("Value", true) + 120;
  int countWidth = list.TextWidth("Count", true) + 120;
  list.Clear();
  for (int32_t i = 1; i <= v; ++i) {
    gDimenListValues(i) = gCube.ValueLabels(i, d);
    counts(i) = gCube.DimenRecordCounts(i, d);
  }
  // Labels and counts are sorted as a pair so that a count stays with its label. These are copies,
  // so the order of the values in the cube is untouched.
  if (v > 1) m035SortStringLongArrays(v, gDimenListValues, counts);
  for (int32_t i = 1; i <= v; ++i) {
    // 1234567 becomes "1,234,567" and 0 stays "0". The width is measured on this text, so the
    // separators are included.
    const std::string count = vbFormat(counts(i), "#,###,###,##0");
    valueWidth = std::max(valueWidth, list.TextWidth(gDimenListValues(i)) + 120);
    countWidth = std::max(countWidth, list.TextWidth(count) + 120);
    list.AddItem(gDimenListValues(i) + "\t" + count);
  }
  list.setColWidth(0, valueWidth);
  list.setColHeaderText(0, "Value");
  list.setColWidth(1, countWidth);
  list.setColHeaderText(1, "Count");
  list.setColumnHeaders(true);
  list.setYieldingColumns({0}, 1);
  list.setRedraw(true);
}

// The text comes from the pending globals, not from the rows selected at the moment, so it matches
// the list only after verify() has copied the selection.
void m031ShowDimenPredicate(DimensionPredicateWindow& window) {
  gCurrentProcName = "m031ShowDimenPredicate";
  window.StatusBar->setCaption(dimensionPredicateText());
}

void DimensionPredicateWindow::List1_Changed() {
  if (gSuppressEvents == 1) return;
  returnToVerify();
  clearMessageBar(*MessageBar);
  VerifyButton->setEnabled(true);
  // gSubsetValues still holds the earlier selection, so the old predicate text would no longer fit
  // the rows.
  StatusBar->setCaption("");
  if (m_change) VerifyButton->SetFocus();
}

void DimensionPredicateWindow::OpX_Click(int index) {
  if (gSuppressEvents == 1) return;
  returnToVerify();
  clearMessageBar(*MessageBar);
  VerifyButton->setEnabled(true);
  // Must be set before the predicate is shown below, because the text is built from it.
  gPredicateOperator = int16_t(index);
  DummyButton->SetFocus();
  if (m_change) {
    m031ShowDimenPredicate(*this);
  } else {
    StatusBar->setCaption("");
  }
  VerifyButton->SetFocus();
}

void DimensionPredicateWindow::Check1_Click() {
  // Runs also while events are suppressed: the change window's initialisation relies on it to
  // show a negated subset's predicate.
  returnToVerify();
  clearMessageBar(*MessageBar);
  VerifyButton->setEnabled(true);
  gPredicateNot = int16_t(Check1->Value() == 1 ? 1 : 0);
  if (m_change) {
    // During the initialisation the window may not be visible yet, and the focus is then left
    // alone.
    if (Visible()) DummyButton->SetFocus();
    m031ShowDimenPredicate(*this);
  } else {
    StatusBar->setCaption("");
    DummyButton->SetFocus();
  }
}

void DimensionPredicateWindow::verify() {
  clearMessageBar(*MessageBar);
  std::vector<int> rows;
  for (int r = 0; r < List1->ListCount(); ++r)
    if (List1->Selected(r)) rows.push_back(r);
  // The refusal depends on the operator and the number of rows. It comes before the pending values
  // are touched, so a refused choice leaves the earlier ones in place.
  const std::string refusal = dimensionChoiceRefusal(gPredicateOperator, int32_t(rows.size()));
  if (!refusal.empty()) {
    showWarning(*MessageBar, refusal);
    return;
  }
  gSubsetValueCount = int32_t(rows.size());
  gSubsetValues.ReDim(1, gSubsetValueCount);
  // With rows 0 and 3 selected, elements 1 and 4 of gDimenListValues become values 1 and 2.
  for (size_t i = 0; i < rows.size(); ++i) gSubsetValues(int32_t(i + 1)) = gDimenListValues(rows[i] + 1);
  offerCreate();
  if (!m_change) m031ShowDimenPredicate(*this);
}

void DimensionPredicateWindow::create() {
  // The values were checked under this operator; anything else goes back through Verify.
  createPredicate([] { return dimensionChoiceRefusal(gPredicateOperator, gSubsetValueCount).empty(); },
                  0);
}

// A selected row counts even after Verify has passed, since nothing is stored until Create.
bool DimensionPredicateWindow::hasUnstoredPredicate() const {
  if (m_change) return false;  // the change windows have no Done
  for (int r = 0; r < List1->ListCount(); ++r)
    if (List1->Selected(r)) return true;
  return false;
}

void DimensionPredicateWindow::storeBegunPredicate() {
  if (gPredicateVerified == 0) {
    verify();  // a count of values the operator cannot take is said here, as Verify says it
    // verify() returns nothing; the flag still being 0 is the sign that it refused, and its
    // message is then left standing.
    if (gPredicateVerified == 0) return;
  }
  create();
}

void DimensionPredicateWindow::CloseButton_Click() {
  PredicateWindow::CloseButton_Click();
  // W155 is refreshed if it is still open. When the user chose to store instead, finishAddRoad()
  // has already unloaded it and the lookup finds nothing.
  if (!m_change && FormRegistry::findType<Form155>()) m031InitForm155();
}
