/*
 * Lets the user build a measure predicate from an operator, one or two bounds and NOT, for both
 * creating and changing a subset. Typing colours a box as pending; Enter passes it to
 * confirmBound, which keeps the number in the gPredicate globals. verify then writes the bounds as
 * text into gSubsetValues, and create uses them. An edit goes through returnToVerify, so a changed
 * predicate has to be verified again. The back colour of a box is real state here: several methods
 * read it to tell a pending bound from a kept one.
 */
#include "subsets/ui/measure_predicate_window.h"

#include <optional>

#include "cube/cube_state.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/number_parsing.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/error_reporter.h"
#include "subsets/subset_catalogue.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/definition_window_parts.h"
#include "subsets/ui/form163_change_measure_predicate.h"
#include "subsets/ui/subset_windows.h"
#include "platform/core/input_codes.h"

MeasurePredicateWindow::MeasurePredicateWindow(int number, bool change)
    : PredicateWindow(number, change, change ? 5820 : 4020) {
  QWidget* c = client();
  RangePanel = makeBar(c, "RangePanel", 1125, 4860);
  makeOperatorOptions(1485, false);
  for (int i = 0; i < 4; ++i) OpX[i]->Click = [this, i] { OpX_Click(i); };
  PanelA = makeLegend(c, "A", 60, 2355, 375);
  PanelB = makeLegend(c, "B", 60, 2730, 375);
  Text1 = std::make_unique<TextBox>(c);
  Text1->Name = "Text1";
  Text1->Move(480, 2340, 2000, 285);
  Text2 = std::make_unique<TextBox>(c);
  Text2->Name = "Text2";
  Text2->Move(480, 2715, 2000, 285);
  // Only the change window has the list of measures, which is why it is taller. In the other one
  // List1 stays null, so code shared by both must test it.
  if (change) {
    List1 = std::make_unique<ListGrid>(c);
    List1->Name = "List1";
    List1->Move(60, 3195, 4860, 2100);
    List1->Click = [this] { List1_Click(); };
  }
  Text1->Change = [this] { Text_Change(1); };
  Text2->Change = [this] { Text_Change(2); };
  Text1->KeyDown = [this](int& k, int) { Text_KeyDown(1, k); };
  Text2->KeyDown = [this](int& k, int) { Text_KeyDown(2, k); };
  Check1->Click = [this] { Check1_Click(); };
}

MeasurePredicateWindow::~MeasurePredicateWindow() = default;

void MeasurePredicateWindow::Form_Load() {
  m005PushModalForm(modalFormName(*this));
  if (m_change) {
    setSizeLimits(5100, 5820);
  } else {
    // Without a list nothing gains from more height, so 4020 is given for both height limits.
    setSizeLimits(5100, 4020, 0, 4020);
  }
}

void MeasurePredicateWindow::Form_Resize() {
  if (gSuppressEvents == 1) return;
  const int w = ScaleWidth() - 120;
  if (w <= 0) return;
  for (Panel3D* p : {MessageBar.get(), StatusBar.get(), RangePanel.get()}) p->setWidth(w);
  HelpButton->setLeft(ScaleWidth() - 435);
  // 3255 is the list's top of 3195 plus 60 below it. The list is left alone when no height
  // remains.
  if (List1 && ScaleHeight() - 3255 > 0) List1->Move(60, 3195, w, ScaleHeight() - 3255);
}

void m031ShowMeasPredicate(MeasurePredicateWindow& window) {
  gCurrentProcName = "m031ShowMeasPredicate";
  window.StatusBar->setCaption(measurePredicateText());
}

// Bound A is needed by each operator, bound B only by operator 1, BETWEEN.
void showBoundBoxes(MeasurePredicateWindow& w) {
  const bool between = gPredicateOperator == 1;
  w.Text1->setVisible(true);
  w.PanelA->setVisible(true);
  w.Text2->setVisible(between);
  w.PanelB->setVisible(between);
}

void MeasurePredicateWindow::OpX_Click(int index) {
  if (gSuppressEvents == 1) return;
  returnToVerify();
  gPredicateOperator = int16_t(index);
  DummyButton->SetFocus();
  Text1->SetFocus();
  if (index == 1) {
    Text2->setVisible(true);
    PanelB->setVisible(true);
    // BETWEEN needs a second bound, so Verify stays off until B has been entered.
    if (gPredicateHasB == 0) VerifyButton->setEnabled(false);
  } else {
    Text2->setVisible(false);
    PanelB->setVisible(false);
    // Leaving BETWEEN drops B, both flag and text, so coming back to it requires B to be typed
    // again.
    gPredicateHasB = 0;
    SuppressEvents quiet;
    Text2->setText("");
  }
  m031ShowMeasPredicate(*this);
}

void MeasurePredicateWindow::Check1_Click() {
  returnToVerify();
  clearMessageBar(*MessageBar);
  gPredicateNot = int16_t(Check1->Value() == 1 ? 1 : 0);
  // The focus is moved only when the window is visible, as the box can also change while the
  // window is being prepared.
  if (Visible()) DummyButton->SetFocus();
  // In a change window a different NOT is a change in itself, so it can be verified without
  // touching a bound.
  if (m_change) VerifyButton->setEnabled(true);
  m031ShowMeasPredicate(*this);
}

void MeasurePredicateWindow::Text_Change(int box) {
  // Text set by the program under SuppressEvents is not an edit and must not turn the box pending.
  if (gSuppressEvents == 1) return;
  returnToVerify();
  clearMessageBar(*MessageBar);
  (box == 1 ? Text1 : Text2)->setBackColor(gPendingEditColour);
}

void MeasurePredicateWindow::Text_KeyDown(int box, int& keyCode) {
  if (keyCode != KeyCode::Return) return;
  TextBox& self = box == 1 ? *Text1 : *Text2;
  // Enter does nothing in a box whose bound is already kept.
  if (self.BackColor() != gPendingEditColour) return;
  runHandler(this, "Enter Text", [this, box] { confirmBound(box); });
}

void MeasurePredicateWindow::confirmBound(int box) {
  TextBox& self = box == 1 ? *Text1 : *Text2;
  TextBox& other = box == 1 ? *Text2 : *Text1;
  // The state of the other box decides at the end whether the focus goes there or on to Verify.
  const bool otherPending = other.BackColor() == gPendingEditColour;
  const bool otherEmpty = Trim(other.Text()).empty();
  returnToVerify();
  clearMessageBar(*MessageBar);
  float& bound = box == 1 ? gPredicateBoundA : gPredicateBoundB;
  int16_t& has = box == 1 ? gPredicateHasA : gPredicateHasB;
  const int16_t otherHas = box == 1 ? gPredicateHasB : gPredicateHasA;
  // A refusal clears the flag but leaves the box in the pending colour, by which
  // storeBegunPredicate recognises it.
  auto refuse = [&](const std::string& message) {
    has = 0;
    m031ShowMeasPredicate(*this);
    showWarning(*MessageBar, message);
    VerifyButton->setEnabled(false);
  };
  const std::string text = Trim(self.Text());
  const std::optional<double> number = parseNumber(text);
  // The limit is the largest finite float, so the conversion below cannot overflow: 1e39 is
  // refused.
  if (!number || *number > 3.4028234663852886e38 || *number < -3.4028234663852886e38) {
    refuse(" Enter a numeric value");
    return;
  }
  bound = float(*number);
  has = 1;
  // The order is checked only when both bounds are present. Equal bounds pass: 5 and 5 are
  // accepted, 10 and 5 are refused.
  if (otherHas == 1 && gPredicateBoundA > gPredicateBoundB) {
    refuse(boundOrderRefusal());
    return;
  }
  self.setBackColor(0xFFFFFF);
  {
    SuppressEvents quiet;
    // Writes back the number as kept in single precision, so the box shows the value that will be
    // used; suppressed, or it would turn pending again.
    self.setText(singleToText(bound));
  }
  m031ShowMeasPredicate(*this);
  // The other operators need one bound and go straight to Verify. BETWEEN first sends the user to
  // the other box if that is empty or pending.
  if (gPredicateOperator != 1) {
    VerifyButton->setEnabled(true);
    VerifyButton->SetFocus();
  } else if (otherPending || otherEmpty) {
    other.SetFocus();
  } else {
    VerifyButton->setEnabled(true);
    VerifyButton->SetFocus();
  }
}

void MeasurePredicateWindow::verify() {
  const std::string refusal = measureChoiceRefusal(gPredicateOperator, gPredicateHasA,
                                                   gPredicateHasB, gPredicateBoundA,
                                                   gPredicateBoundB);
  if (!refusal.empty()) {
    showWarning(*MessageBar, refusal);
    return;
  }
  int32_t n = 0;
  gSubsetValues.ReDim(1, 2);
  // The count rises with each bound written: 2 and 8 under operator 1 fill slots 1 and 2, while
  // another operator fills slot 1 only.
  if (gPredicateHasA == 1) gSubsetValues(++n) = singleToText(gPredicateBoundA);
  if (gPredicateHasB == 1 && gPredicateOperator == 1) gSubsetValues(++n) = singleToText(gPredicateBoundB);
  gSubsetValueCount = n;
  offerCreate();
}

void MeasurePredicateWindow::create() {
  // The bounds were collected under this operator; anything else goes back through Verify.
  createPredicate([] { return gSubsetValueCount == (gPredicateOperator == 1 ? 2 : 1); }, 1);
}

// Only a bound typed and not yet kept with Enter is asked about, as in every other window: a bound
// kept is the user's answer already, and Done leaves it as Close does.
bool MeasurePredicateWindow::hasUnstoredPredicate() const {
  if (m_change) return false;  // the change windows have no Done
  return Text1->BackColor() == gPendingEditColour ||
         (Text2->Visible() && Text2->BackColor() == gPendingEditColour);
}

// Does in one go what Enter, Verify and Create do in turn, and stops at the first refusal so that
// nothing is created from an incomplete predicate.
void MeasurePredicateWindow::storeBegunPredicate() {
  for (int box : {1, 2}) {
    TextBox& text = box == 1 ? *Text1 : *Text2;
    // A hidden B plays no part in the current operator, so its colour is ignored.
    if (box == 2 && !text.Visible()) break;
    if (text.BackColor() != gPendingEditColour) continue;
    confirmBound(box);
    if (text.BackColor() == gPendingEditColour) return;  // refused: its message is shown
  }
  if (gPredicateVerified == 0) {
    verify();  // a bound still missing (B of BETWEEN) is said here, as Verify says it
    if (gPredicateVerified == 0) return;
  }
  create();
}

void MeasurePredicateWindow::List1_Click() {
  if (gSuppressEvents == 1 || !List1) return;
  const int row = List1->ListIndex();
  if (row < 0) return;
  runHandler(this, "Click List", [this, row] {
    clearMessageBar(*MessageBar);
    // Row 0 is measure 1. The number is set first because m031InitForm163 reads it for the range
    // text and the selected row; that call also reloads the stored bounds, replacing those typed
    // for the previous measure.
    gPredicateMeasure = int16_t(row + 1);
    m031InitForm163();
    Text1->SetFocus();
  });
}
