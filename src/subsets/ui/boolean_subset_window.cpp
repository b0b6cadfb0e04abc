/*
 * Collects the definition of a subset made from two others: two operand rows, AND or OR, and NOT.
 * The click handlers write the choice straight into gNewBooleanLeft, gNewBooleanRight,
 * gBooleanOperator and gBooleanNot, and the store functions take no arguments, so these globals
 * are the hand-over. The rows must stand in subset order with the Universal Subset first, because
 * the handlers derive subset numbers from row positions. CreateButton_Click counts the selected
 * rows again, stores, closes and then announces, while m_change decides between adding and
 * rewriting.
 */
#include "subsets/ui/boolean_subset_window.h"

#include <vector>

#include "cube/cube_state.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/suppress_events.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "subsets/subset_catalogue.h"
#include "subsets/subset_operations.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/definition_window_parts.h"
#include "subsets/ui/subset_windows.h"

BooleanSubsetWindow::BooleanSubsetWindow(int number, bool change)
    : Form(number, modalDefinitionStyle()), m_change(change) {
  Move(0, 0, 6015, 4380);
  QWidget* c = client();
  CloseButton = makeButton(c, "CloseButton", "&Close", 60, 60);
  CreateButton = makeButton(c, "CreateButton", "Cr&eate", 960, 60);
  NamesButton = makeButton(c, "NamesButton", "&Names", 1860, 60);
  // DoneButton stays null in the change window, so code that uses it has to test it first, as the
  // handler wiring below does.
  if (!change) DoneButton = makeButton(c, "DoneButton", "&Done", 2760, 60);
  HelpButton = makeButton(c, "HelpButton", "?", 5400, 60, 375);
  // Lies 3000 twips left of the client area, so it can hold the focus without being seen.
  DummyButton = makeButton(c, "DummyButton", "Dummy", -3000, 0);
  MessageBar = makeBar(c, "MessageBar", 495, 5775);
  StatusBar = makeBar(c, "StatusBar", 810, 5775);
  OpX[0] = makeOption(c, "AND", 0, 60, 1170, 855, 0xFF0000);
  OpX[1] = makeOption(c, "OR", 1, 960, 1170, 855, 0xFF0000);
  Check1 = makeNotBox(c, 1860, 1170);
  List1 = std::make_unique<ListGrid>(c);
  List1->Name = "List1";
  List1->setMultiSelect(true);
  List1->Move(60, 1550, 5775, 2400);
  for (int i = 0; i < 2; ++i) OpX[i]->Click = [this, i] { OpX_Click(i); };
  List1->Click = [this] { List1_Click(); };
  List1->MouseDown = [this](int, int, float, float) { clearMessageBar(*MessageBar); };
  Check1->Click = [this] { Check1_Click(); };
  NamesButton->Click = [this] { NamesButton_Click(); };
  CreateButton->Click = [this] { CreateButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  if (DoneButton) DoneButton->Click = [this] { DoneButton_Click(); };
  HelpButton->Click = [this] { m001ShowShellHelp(int16_t(Number()), Caption()); };
}

BooleanSubsetWindow::~BooleanSubsetWindow() = default;

void BooleanSubsetWindow::Form_Load() {
  m005PushModalForm(modalFormName(*this));
  setSizeLimits(6015, 4380);
}

void BooleanSubsetWindow::Form_Activate() { DummyButton->SetFocus(); }

void BooleanSubsetWindow::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  // The margins fit the layout: 120 is 60 on both sides, and 1610 is the list's top of 1550 plus
  // 60 below it.
  if (!freeSize(*this, 120, 1610, w, h)) return;
  MessageBar->setWidth(w);
  StatusBar->setWidth(w);
  List1->Move(60, 1550, w, h);
  // 435 is the button's width of 375 plus a margin of 60: at a client width of 5835 the button
  // starts at 5400 and ends at 5775.
  HelpButton->setLeft(ScaleWidth() - 435);
}

void BooleanSubsetWindow::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm(modalFormName(*this));
}

// Counting starts at row 1 because row 0 is the Universal Subset. Exactly two rows qualify; one or
// three give false.
bool BooleanSubsetWindow::pairShown() const {
  int selected = 0;
  for (int r = 1; r < List1->ListCount(); ++r)
    if (List1->Selected(r)) ++selected;
  return selected == 2;
}

void BooleanSubsetWindow::showDefinitionLine() {
  StatusBar->setCaption(booleanDefinitionLine(CreateButton->Enabled()));
}

void BooleanSubsetWindow::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [this] {
    // The Universal Subset is never an operand.
    if (List1->ListCount() > 0 && List1->Selected(0)) {
      // While this object lives, List1_Click returns at its first line, so deselecting row 0
      // cannot run the handler a second time from within itself.
      SuppressEvents quiet;
      List1->setSelected(0, false);
    }
    std::vector<int16_t> chosen;
    // Row r is subset r + 1, so rows 2 and 5 give the operands 3 and 6. The scan runs upwards,
    // which makes the lower number the left operand whatever the order of the clicks.
    for (int r = 1; r < List1->ListCount(); ++r)
      if (List1->Selected(r)) chosen.push_back(int16_t(r + 1));
    if (chosen.size() == 2) {
      // Enabling comes before showDefinitionLine(), which passes the button's enabled state on to
      // the text, and before the button is given the focus.
      CreateButton->setEnabled(true);
      NamesButton->setEnabled(true);
      NamesButton->setBackColor(gBooleanShowNames == 1 ? kButtonBusyColour : kButtonIdleColour);
      gNewBooleanLeft = chosen[0];
      gNewBooleanRight = chosen[1];
      showDefinitionLine();
      CreateButton->SetFocus();
      MessageBar->setCaption(" Create the subset . . .");
    } else {
      // The pending operands keep their earlier values here. Create therefore has to test the rows
      // through pairShown() and not the globals.
      showWarning(*MessageBar, " You must select exactly two subsets");
      CreateButton->setEnabled(false);
      StatusBar->setCaption("");
    }
  });
}

void BooleanSubsetWindow::OpX_Click(int index) {
  if (gSuppressEvents == 1) return;
  gBooleanOperator = int16_t(index);
  // In a change window a new operator alone is worth storing, so Create is offered if the pair is
  // selected. In a define window the button's state is left to List1_Click.
  if (m_change) {
    CreateButton->setEnabled(pairShown());
  } else {
    DummyButton->SetFocus();
  }
  showDefinitionLine();
}

void BooleanSubsetWindow::Check1_Click() {
  if (gSuppressEvents == 1) return;
  clearMessageBar(*MessageBar);
  gBooleanNot = int16_t(Check1->Value() == 1 ? 1 : 0);
  if (m_change) CreateButton->setEnabled(pairShown());
  showDefinitionLine();
}

// Switches the wording of the definition line between names and IDs; the pending operands,
// operator and NOT stay as they are.
void BooleanSubsetWindow::NamesButton_Click() {
  gBooleanShowNames = int16_t(gBooleanShowNames == 1 ? 0 : 1);
  NamesButton->setBackColor(gBooleanShowNames == 1 ? kButtonBusyColour : kButtonIdleColour);
  showDefinitionLine();
}

void BooleanSubsetWindow::CreateButton_Click() {
  runHandler(this, m_change ? "Create Button" : "Apply Button", [this] {
    clearMessageBar(*MessageBar);
    if (!pairShown()) {
      CreateButton->setEnabled(false);
      showWarning(*MessageBar, " You must select exactly two subsets");
      return;
    }
    // Nothing can reference a subset that does not exist yet, so only a change is checked; the
    // check of an addition would look for the subset merely selected in W153 and refuse wrongly.
    if (m_change) {
      gAddingSubset = 0;
      int16_t refused = 0;
      std::string message;
      m012VerifyBooleanSubset(refused, message);
      if (refused == 1) {
        showWarning(*MessageBar, message);
        return;
      }
    }
    // Storing comes first, so an error raised there skips the closing and the notice.
    if (m_change) {
      m031ChangeBooleanSubset();
      CloseButton_Click();
    } else {
      m012AddBooleanSubset();
      finishAddRoad(*this);
    }
    announceStoredSubset("Boolean", !m_change);
  });
}

void BooleanSubsetWindow::CloseButton_Click() {
  // The rectangle is taken from the window, so it has to be stored before Unload.
  storeToSlot(*this, Number());
  Unload();
}

void BooleanSubsetWindow::DoneButton_Click() {
  // An operand picked is a definition begun; Yes goes on through Create, which says what is still
  // missing (" You must select exactly two subsets") and keeps the window when it refuses.
  runHandler(this, "Done Button",
             [this] { doneAfterAsking(*this, operandPicked(), [this] { CreateButton_Click(); }); });
}

// One row is enough here, while pairShown() wants two: a half-made choice already makes Done ask.
bool BooleanSubsetWindow::operandPicked() const {
  for (int r = 1; r < List1->ListCount(); ++r)
    if (List1->Selected(r)) return true;
  return false;
}
