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
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "subsets/subset_catalogue.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/definition_window_parts.h"
#include "subsets/ui/form155_select_left_field.h"
#include "subsets/ui/subset_windows.h"

VbArray<std::string> gDimenListValues;

DimensionPredicateWindow::DimensionPredicateWindow(int number, bool change)
    : Form(number, modalDefinitionStyle()), m_change(change) {
  Move(0, 0, 5100, 6000);
  QWidget* c = client();
  CloseButton = makeButton(c, "CloseButton", "&Close", 60, 60);
  VerifyButton = makeButton(c, "VerifyButton", "&Verify", 960, 60);
  if (!change) DoneButton = makeButton(c, "DoneButton", "&Done", 1860, 60);
  HelpButton = makeButton(c, "HelpButton", "?", 4500, 60, 375);
  DummyButton = makeButton(c, "DummyButton", "Dummy", -3000, 0);
  MessageBar = makeBar(c, "MessageBar", 495, 4860);
  StatusBar = makeBar(c, "StatusBar", 810, 4860);
  Check1 = makeNotBox(c, 60, 1170);
  static const char* const kOps[] = {"IN", "BETWEEN", "LESS", "GREATER"};
  static const char* const kLegends[] = {"", "A <= X <= B", "X < A", "X > A"};
  for (int i = 0; i < 4; ++i) {
    const int top = 1170 + 255 * (i == 0 ? 0 : i - 1);
    const int left = i == 0 ? 960 : 2100;
    OpX[i] = makeOption(c, kOps[i], i, left, top, 1155, 0xFF0000);
    if (i > 0) {
      std::string legend = kLegends[i];
      if (change && i == 1) legend += " ";
      OpLegend[i] = makeLegend(c, "", 3300, top, 1400);
      OpLegend[i]->setCaption(legend);
    }
    OpX[i]->Click = [this, i] { OpX_Click(i); };
  }
  List1 = std::make_unique<ListGrid>(c);
  List1->Name = "List1";
  List1->setMultiSelect(true);
  List1->Move(60, 2205, 4860, 3300);
  List1->Click = [this] { List1_Changed(); };
  Check1->Click = [this] { Check1_Click(); };
  VerifyButton->Click = [this] { VerifyButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  if (DoneButton) DoneButton->Click = [this] { DoneButton_Click(); };
  HelpButton->Click = [this] { m001ShowShellHelp(int16_t(Number()), Caption()); };
}

DimensionPredicateWindow::~DimensionPredicateWindow() = default;

void DimensionPredicateWindow::Form_Load() {
  m005PushModalForm("Form" + std::to_string(Number()));
  setSizeLimits(5100, 4770);
}

void DimensionPredicateWindow::Form_Activate() { CloseButton->SetFocus(); }

void DimensionPredicateWindow::Form_Resize() {
  if (gSuppressEvents == 1) return;
  const int w = ScaleWidth() - 120;
  const int h = ScaleHeight() - 2205;
  if (w <= 0 || h <= 0) return;
  MessageBar->setWidth(w);
  StatusBar->setWidth(w);
  List1->Move(60, 2205, w, h);
  HelpButton->setLeft(ScaleWidth() - 435);
}

void DimensionPredicateWindow::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form" + std::to_string(Number()));
}

void m031BuildDimenList(DimensionPredicateWindow& window) {
  gCurrentProcName = "m031BuildDimenList";
  const int16_t d = gPredicateDimension;
  const int32_t v = gCube.DimensionValueCounts(d);
  ListGrid& list = *window.List1;
  gDimenListValues.Erase();
  VbArray<int32_t> counts;
  if (v > 0) {
    gDimenListValues.ReDim(1, v);
    counts.ReDim(1, v);
  }
  list.setRedraw(false);
  list.setColumns(2);
  int valueWidth = list.TextWidth("Value", true) + 120;
  int countWidth = list.TextWidth("Count", true) + 120;
  list.Clear();
  for (int32_t i = 1; i <= v; ++i) {
    gDimenListValues(i) = gCube.ValueLabels(i, d);
    counts(i) = gCube.DimenRecordCounts(i, d);
  }
  if (v > 1) m035SortStringLongArrays(v, gDimenListValues, counts);
  for (int32_t i = 1; i <= v; ++i) {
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
  list.setRedraw(true);
}

void m031ShowDimenPredicate(DimensionPredicateWindow& window) {
  gCurrentProcName = "m031ShowDimenPredicate";
  window.StatusBar->setCaption(dimensionPredicateText());
}

void DimensionPredicateWindow::returnToVerify() {
  if (gPredicateVerified != 1) return;
  gPredicateVerified = 0;
  VerifyButton->setCaption("&Verify");
  clearMessageBar(*MessageBar);
}

void DimensionPredicateWindow::List1_Changed() {
  if (gSuppressEvents == 1) return;
  returnToVerify();
  clearMessageBar(*MessageBar);
  VerifyButton->setEnabled(true);
  StatusBar->setCaption("");
  if (m_change) VerifyButton->SetFocus();
}

void DimensionPredicateWindow::OpX_Click(int index) {
  if (gSuppressEvents == 1) return;
  returnToVerify();
  clearMessageBar(*MessageBar);
  VerifyButton->setEnabled(true);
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
  const std::string refusal = dimensionChoiceRefusal(gPredicateOperator, int32_t(rows.size()));
  if (!refusal.empty()) {
    showWarning(*MessageBar, refusal);
    return;
  }
  gSubsetValueCount = int32_t(rows.size());
  gSubsetValues.ReDim(1, gSubsetValueCount);
  for (size_t i = 0; i < rows.size(); ++i) gSubsetValues(int32_t(i + 1)) = gDimenListValues(rows[i] + 1);
  VerifyButton->setCaption("Cr&eate");
  MessageBar->setCaption(" Create the subset . . .");
  gPredicateVerified = 1;
  VerifyButton->setEnabled(true);
  VerifyButton->SetFocus();
  if (!m_change) m031ShowDimenPredicate(*this);
}

void DimensionPredicateWindow::create() {
  clearMessageBar(*MessageBar);
  // The values were checked under this operator; anything else goes back through Verify.
  if (!dimensionChoiceRefusal(gPredicateOperator, gSubsetValueCount).empty()) {
    returnToVerify();
    return;
  }
  runHandler(this, "Create Button", [this] {
    gPredicateFieldKind = 0;
    if (m_change) {
      m031ChangeAtomicSubset();
      CloseButton_Click();
    } else {
      m031AddAtomicSubset();
      finishAddRoad(*this);
    }
    announceStoredSubset("Atomic", !m_change, m_change);
  });
}

void DimensionPredicateWindow::VerifyButton_Click() {
  if (gPredicateVerified == 0) {
    verify();
  } else {
    create();
  }
}

void DimensionPredicateWindow::CloseButton_Click() {
  storeToSlot(*this, Number());
  Unload();
  if (!m_change && FormRegistry::findType<Form155>()) m031InitForm155();
}

void DimensionPredicateWindow::DoneButton_Click() { finishAddRoad(*this); }
