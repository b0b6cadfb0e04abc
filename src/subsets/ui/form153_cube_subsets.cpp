/*
 * Runs the subset list window and keeps it in step with the shared selection and with gCube, which
 * supplies names and counts. A list click settles a typed name, moves selectedSubset(), then
 * refreshes the name box, the buttons and, while it is shown, W158. Active, Brush and Clear change
 * the shared choice and end in afterChoice(), which refreshes list, status bars and buttons. A
 * rename passes through Text1_Change, which marks the edit, and Enter, which stores and saves the
 * name before m031InitForm153 refills the window. Changes the code itself makes to the name box
 * run under SuppressEvents, so Text1_Change ignores them.
 */
#include "subsets/ui/form153_cube_subsets.h"

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/cube_texts.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "shell/ui/pending_text.h"
#include "subsets/subset_catalogue.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/form158_subset_definition.h"
#include "subsets/ui/form159_active_subset_and_brush.h"
#include "subsets/ui/subset_windows.h"
#include "platform/core/input_codes.h"

void (*gEnableSubsetButtonsProcedure)() = nullptr;

namespace {

// The pointer is null until a manager sets it, so the window must also work without one.
void enableManager() {
  if (gEnableSubsetButtonsProcedure) gEnableSubsetButtonsProcedure();
}
}  // namespace

Form153::Form153()
    : Form(153, FormStyle{.Kind = FormKind::Sizable, .ControlBox = false, .MinButton = false,
                          .MaxButton = false}) {
  // Passes the address of the member, which holds no control yet; Text1 is made further down, so
  // nothing may read the box through it before then.
  holdPendingTexts({&Text1});
  setCaption(kForm153Caption);
  Move(0, 0, 6435, 5400);
  QWidget* c = client();
  ActiveButton = newButton(c, "ActiveButton", "Acti&ve", 60, 60, 855);
  BrushButton = newButton(c, "BrushButton", "&Brush", 960, 60, 855);
  ClearButton = newButton(c, "ClearButton", "Cl&ear", 1860, 60, 855);
  ShowButton = newButton(c, "ShowButton", "&Show", 2760, 60, 855);
  HelpButton = newButton(c, "HelpButton", "?", 5760, 60, 375);
  const BarLook plain = blackPanelLook();
  MessageBar = newBar(c, "MessageBar", 60, 495, 6075, 255, plain);
  StatusBar = newBar(c, "StatusBar", 60, 810, 6075, 255, plain);
  StatusBar2 = newBar(c, "StatusBar2", 60, 1125, 6075, 255, plain);
  Text1 = std::make_unique<TextBox>(c);
  Text1->Name = "Text1";
  Text1->Move(720, 1440, 5415, 285);
  Text1->setFont(plainFont("Arial", 9));
  List1 = std::make_unique<ListGrid>(c);
  List1->Name = "List1";
  List1->Move(60, 1800, 6075, 3000);
  Timer1 = std::make_unique<Timer>(c);
  Timer1->setInterval(5000);
  Timer1->setEnabled(false);
  Timer1->OnTimer = [this] { Timer1_Timer(); };
  ActiveButton->Click = [this] { ActiveButton_Click(); };
  BrushButton->Click = [this] { BrushButton_Click(); };
  ClearButton->Click = [this] { ClearButton_Click(); };
  ShowButton->Click = [this] { m031ToggleForm158(*ShowButton); };
  HelpButton->Click = [this] { m001ShowHelpWindow(153, Caption()); };
  List1->Click = [this] { List1_Click(); };
  Text1->Change = [this] { Text1_Change(); };
  Text1->KeyDown = [this](int& k, int s) { Text1_KeyDown(k, s); };
}

Form153::~Form153() = default;

void Form153::Form_Load() {
  // The fixed band is 120 wide, 60 on each side of the list, and 2010 high, 1800 above it and 210
  // below.
  m_margins = sizeMargins(*this, 120, 2010);
  setSizeLimits(6315, 4800);
}

void Form153::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, m_margins, w, h)) return;
  List1->Move(60, 1800, w, h);
  for (Panel3D* p : {MessageBar.get(), StatusBar.get(), StatusBar2.get()}) p->setWidth(w);
  // Keeps the right edges of button and list together: a list 6075 wide ends at 6135, so the
  // 375-wide button starts at 5760.
  HelpButton->setLeft(w + 60 - 375);
}

void m031ShowActiveSubsetStatus() {
  Form153& w = form<Form153>();
  w.StatusBar->setCaption(" Active Subset is " + quotedSubsetLabel(activeSubset()));
  w.StatusBar2->setCaption(" Active Subset has " +
                           vbFormat(gCube.Subsets.at(activeSubset()).RecordCount, "##,###,##0") +
                           " Records");
}

void m031EnableForm153Buttons() {
  Form153& w = form<Form153>();
  w.ActiveButton->setEnabled(canBecomeActiveSubset(selectedSubset()));
  w.BrushButton->setEnabled(canBecomeBrushSubset(selectedSubset()));
  // A brush of 0 means none is set, which leaves nothing to clear.
  w.ClearButton->setEnabled(brushSubset() != 0);
}

void m031InitForm153() {
  gCurrentProcName = "m031InitForm153";
  Form153& w = form<Form153>();
  for (PushButton* b : {w.ActiveButton.get(), w.BrushButton.get(), w.ClearButton.get()})
    m001StyleButton5(*b);
  m001StyleButton5(*w.ShowButton);
  m001StyleButton6(*w.HelpButton);
  clearMessageBar(*w.MessageBar);
  m031ShowActiveSubsetStatus();
  const int16_t count = gCube.Header.SubsetCount;
  // The upper limit comes first so that the result is at least 1 even with no subsets: with a
  // count of 5, a selection of 7 becomes 5; with a count of 0 it becomes 0 and then 1.
  if (selectedSubset() > count) setSelectedSubset(count);
  if (selectedSubset() < 1) setSelectedSubset(1);
  if (count >= 2) {
    gNewRegionSubset = gCube.Subsets(selectedSubset());
    gPackedValueString = gCube.SubsetValueStrings(selectedSubset());
  }
  {
    // Without this the new text would run Text1_Change, which treats it as typed by the user.
    SuppressEvents quiet;
    w.Text1->setText(gCube.SubsetNames(selectedSubset()));
    w.Text1->setBackColor(0xFFFFFF);
    w.Text1->setEnabled(selectedSubset() != 1);
  }
  m031EnableForm153Buttons();
  m031BuildSubsetList(*w.List1);
  markSubsetRow(*w.List1, selectedSubset());
  // Leaves up to three rows in view above the selected one: subset 10 is row 9 and the top row
  // becomes 6, while subset 3 gives -1, raised to 0.
  w.List1->setTopIndex(std::max(selectedSubset() - 4, 0));
  // Closing W153 hides W158 without resetting this flag, so the next start brings the definition
  // back.
  if (gSubsetDefinitionShown == 1) {
    w.ShowButton->setBackColor(kButtonBusyColour);
    m031ShowForm158();
  } else {
    w.ShowButton->setBackColor(kButtonIdleColour);
  }
}

void m031ShowTimedMessage(const std::string& text) {
  Form153& w = form<Form153>();
  showNotice(*w.MessageBar, text);
  w.Timer1->setEnabled(true);
}

// Stops itself after one tick; left running, it would wipe whatever message stood on the bar five
// seconds later.
void Form153::Timer1_Timer() {
  clearMessageBar(*MessageBar);
  Timer1->setEnabled(false);
}

// The list is rebuilt before the row is marked, because the mark belongs on the new rows.
void Form153::afterChoice() {
  m031BuildSubsetList(*List1);
  markSubsetRow(*List1, selectedSubset());
  m031ShowActiveSubsetStatus();
  m031EnableForm153Buttons();
  enableManager();
}

void Form153::ActiveButton_Click() {
  runHandler(this, "Active Button", [this] {
    // The same test sets the button's enabled state, so a change to the rule belongs in
    // canBecomeActiveSubset, where both follow it.
    if (!canBecomeActiveSubset(selectedSubset())) return;
    m031SetActiveSubset(selectedSubset());
    afterChoice();
    m031CountActiveSubsetValues();
  });
}

void Form153::BrushButton_Click() {
  runHandler(this, "Brush Button", [this] {
    if (!canBecomeBrushSubset(selectedSubset())) return;
    m031SetBrushSubset(selectedSubset());
    afterChoice();
  });
}

void Form153::ClearButton_Click() {
  runHandler(this, "Clear Button", [this] {
    m031ClearBrushSubset();
    afterChoice();
  });
}

void Form153::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [this] {
    // Rows count from 0 and subsets from 1; with no row chosen ListIndex() is -1 and n is 0.
    const int n = List1->ListIndex() + 1;
    if (n == 0) return;
    // The name shown belongs to the subset shown: one typed and not kept is asked about before
    // another subset takes the box, and stays while the same row is clicked again.
    if (n == selectedSubset() && hasPendingText()) return;
    if (n != selectedSubset()) {
      // Must run while selectedSubset() is still the old subset, whose row is its number less one.
      // A false result ends the click before the selection moves.
      if (!settlePendingTextForAnotherRow(*this, *List1, selectedSubset() - 1)) return;
      SuppressEvents quiet;
      List1->setListIndex(n - 1);
    }
    setSelectedSubset(int16_t(n));
    {
      SuppressEvents quiet;
      // Set by hand because Text1_Change is suppressed here; a pending colour left over from the
      // last subset would let Enter store this name as an edit.
      Text1->setBackColor(0xFFFFFF);
      if (n == 1) {
        Text1->setText("");
        Text1->setEnabled(false);
      } else {
        Text1->setEnabled(true);
        Text1->setText(gCube.SubsetNames(selectedSubset()));
      }
    }
    if (n != 1) Text1->SetFocus();
    m031EnableForm153Buttons();
    if (gSubsetDefinitionShown == 1) m031InitForm158();
    enableManager();
    if (gInitForm048Procedure) gInitForm048Procedure();
  });
}

void Form153::Text1_Change() {
  if (gSuppressEvents == 1) return;
  // A refusal of the name before belongs to the text before.
  clearMessageBar(*MessageBar);
  // The bar is already empty, so a tick still due could only remove a later message.
  Timer1->setEnabled(false);
  showEditState(*Text1, gCube.SubsetNames(selectedSubset()));
}

void Form153::Text1_KeyDown(int& keyCode, int) {
  // The pending colour doubles as the flag for an unstored edit: without it Enter does nothing.
  if (keyCode != KeyCode::Return || Text1->BackColor() != gPendingEditColour) return;
  runHandler(this, "Enter Text", [this] {
    const StoredText checked = storedText(Text1->Text(), kSubsetNameText);
    if (!checked.refusal.empty()) {
      // A notice's timer may still be running, and its tick would clear the refusal too early.
      Timer1->setEnabled(false);
      showWarning(*MessageBar, checked.refusal);
      return;
    }
    const std::string& name = checked.text;
    {
      SuppressEvents quiet;
      Text1->setText(name);
      Text1->setBackColor(0xFFFFFF);
    }
    // The name must be in gCube before the save and before m031InitForm153, which fills the name
    // box from there.
    gCube.SubsetNames(selectedSubset()) = name;
    saveCubeParts({CubePart::SubsetNames});
    m031InitForm153();
    if (gInitForm048Procedure) gInitForm048Procedure();
  });
}

void m031StartSubsetsSVWindows() {
  m031HideSubsetWindows();
  // With nothing selected the active subset is taken, or 1 if there is none: active 3 gives 3,
  // active 0 gives 1.
  if (selectedSubset() < 1) setSelectedSubset(activeSubset() < 1 ? int16_t(1) : activeSubset());
  Form153& w = form<Form153>();
  placeFromSlot(w, 153);
  m031InitForm153();
  w.Show();
}

void m031CloseSubsetsSVWindows() {
  if (auto* w = FormRegistry::findType<Form153>()) {
    // The place is read from the window, so it is stored before Unload.
    storeToSlot(*w, 153);
    w->Unload();
  }
  if (gSubsetDefinitionShown == 1) m031HideForm158();
}
