/*
 * Edits units in gWorkingUnits, a copy that reaches the cube only when Apply calls
 * m007ApplyWorkingUnits. gUnitsSelectedRow is the current measure, counted from 1, with 0 for
 * none. A click normally loads that measure's unit into the entry; while gUnitsRepeat is set, it
 * writes gUnitRepeatText to the clicked measure instead. The entry's back colour tells whether
 * typed text still waits, and settleTypedUnit must clear that up before the row changes or the
 * units are applied.
 */
#include "cube/ui/form057_units.h"

#include "cube/cube_contents.h"
#include "cube/cube_state.h"
#include "cube/cube_texts.h"
#include "cube/ui/content_lists.h"
#include "cube/ui/content_window_parts.h"
#include "cube/ui/form008_measures.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"
#include "shell/control_file.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "shell/ui/pending_text.h"
#include "platform/runtime/colour_names.h"
#include "platform/core/input_codes.h"

namespace {
}  // namespace

Form057::Form057()
    : Form(57, FormStyle{.Kind = FormKind::Sizable,
                         .MdiChild = false,
                         .ControlBox = false,
                         .MinButton = false,
                         .MaxButton = false,
                         .ShowInTaskbar = false}) {
  setCaption(kForm057Caption);
  setDesignedSize(3948, 3624);
  QWidget* c = client();
  MessageBar = makeMessageBar(c, 60, 60, 3825, 225);
  ApplyButton = makeButton(c, "&Apply", 60, 375, 975, 375);
  CancelButton = makeButton(c, "&Cancel", 1140, 375, 915, 375);
  RepeatCheck = std::make_unique<CheckBox>(c);
  RepeatCheck->setCaption("Repeat");
  FontSpec bold;
  bold.Name = "Arial";
  bold.Size = 9;
  bold.Bold = true;
  RepeatCheck->setFont(bold);
  RepeatCheck->Move(2340, 450, 975, 225);
  HelpButton = makeButton(c, "?", 3510, 375, 375, 375);
  // The whole unit shows: its length is checked when it is stored.
  Text1 = makeEntry(c, 60, 855, 3825, 225, 0);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 1200, 3825, 2355);
  DummyButton = makeButton(c, "", -2000, 375, 975, 375);

  List1->Click = [this] { List1_Click(); };
  Text1->Change = [this] { Text1_Change(); };
  Text1->KeyDown = [this](int& k, int s) { Text1_KeyDown(k, s); };
  RepeatCheck->Click = [this] { RepeatCheck_Click(); };
  ApplyButton->Click = [this] { ApplyButton_Click(); };
  CancelButton->Click = [this] { CancelButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form057::~Form057() = default;

void Form057::Form_Load() {
  setSizeLimits(4065, 4035);
  // Paired with the pop under the same name in Form_QueryUnload.
  m005PushModalForm("Form057");
}

// DummyButton lies outside the visible area, at -2000, and takes the focus so that no visible
// control has it.
void Form057::Form_Activate() { DummyButton->SetFocus(); }

void Form057::Form_Resize() {
  if (gSuppressEvents == 1) return;
  // The frame is known only once the window is shown: the margins follow it.
  int w = 0, h = 0;
  if (!freeSize(*this, 120, 1275, w, h)) return;
  List1->Move(List1->Left(), List1->Top(), w, h);
  MessageBar->setWidth(w);
  HelpButton->setLeft(w + 60 - 375);
}

void Form057::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form057");
}

void Form057::ClearMessageBar() { clearMessageBar(*MessageBar); }

// m007InitForm057 also empties the entry and the message bar. A caller therefore writes the
// entry's text again after this call, and a warning has to be shown after it, not before.
void Form057::refillKeepingTop() {
  const int top = List1->TopIndex();
  m007InitForm057();
  List1->setTopIndex(top);
}

void Form057::storePlacement() {
  gControl.WindowLeft(57) = float(Left());
  gControl.WindowTop(57) = float(Top());
  gControl.WindowWidth(57) = float(Width());
  gControl.WindowHeight(57) = float(Height());
  writeControlRecord();
}

void Form057::List1_Click() {
  if (gSuppressEvents == 1) return;
  const int index = List1->ListIndex();
  if (index < 0) return;
  runHandler(this, "Click List", helpWindowToUnload(), [&] {
    // Another measure's row: the unit typed for the last one is asked about first. Kept and
    // refused, the list stays on its measure with the reason in the bar.
    if (index + 1 != gUnitsSelectedRow) {
      // Must run before gUnitsSelectedRow changes, because a typed unit is stored under that row.
      const bool settled = settleTypedUnit();
      // A unit taken refilled the list on its own row: the list marks the row the step went to.
      SuppressEvents quiet;
      // With row 2 current and index 4 clicked, the list ends on index 4 if the step is settled
      // and back on index 1 if the unit was refused.
      List1->setListIndex(settled ? index : gUnitsSelectedRow - 1);
      if (!settled) return;
    }
    gUnitsSelectedRow = int16_t(index + 1);
    if (gUnitsRepeat == 0) {
      {
        SuppressEvents quiet;
        Text1->setText(gWorkingUnits(gUnitsSelectedRow));
      }
      Text1->SetFocus();
      return;
    }
    // In Repeat mode the click itself is the edit: the unit is overwritten at once, without Enter.
    gWorkingUnits(gUnitsSelectedRow) = gUnitRepeatText;
    refillKeepingTop();
    SuppressEvents quiet;
    // The refill emptied the entry, so the repeated unit is shown again.
    Text1->setText(gUnitRepeatText);
  });
}

void Form057::Text1_Change() {
  if (gSuppressEvents == 1) return;
  ClearMessageBar();
  // Row 0 has no stored unit to hand to showEditState, so the entry is then simply marked pending.
  if (gUnitsSelectedRow >= 1) showEditState(*Text1, gWorkingUnits(gUnitsSelectedRow));
  else Text1->setBackColor(gPendingEditColour);
}

void Form057::Text1_KeyDown(int& keyCode, int) {
  if (keyCode != KeyCode::Return || Text1->BackColor() != gPendingEditColour) return;
  runHandler(this, "Enter Text", helpWindowToUnload(), [&] { takeTypedUnit(); });
}

bool Form057::takeTypedUnit() {
  ClearMessageBar();
  const StoredText checked = storedText(Text1->Text(), kUnitText);
  if (!checked.refusal.empty()) {
    showWarning(*MessageBar, checked.refusal);
    return false;
  }
  const std::string& unit = checked.text;
  // Stored before the refill, because the list is built from gWorkingUnits.
  gWorkingUnits(gUnitsSelectedRow) = unit;
  refillKeepingTop();
  {
    SuppressEvents quiet;
    Text1->setText(unit);
  }
  // White marks the unit as settled; left pending, it would be asked about again at the next row
  // or at Apply.
  Text1->setBackColor(kWhite);
  return true;
}

bool Form057::settleTypedUnit() {
  if (Text1->BackColor() != gPendingEditColour) return true;
  // After a yes, the result of takeTypedUnit is passed on, so a refused unit holds the caller
  // where it is.
  if (m001AskPendingChanges(*this)) return takeTypedUnit();
  Text1->setBackColor(kWhite);  // dropped: the entry shows the next unit as stored
  return true;
}

void Form057::RepeatCheck_Click() {
  if (gSuppressEvents == 1) return;
  if (RepeatCheck->Value() != 0 && Text1->BackColor() != kWhite) {
    // An unconfirmed unit the cube cannot keep is said, and nothing is repeated.
    const std::string refusal = storedText(Text1->Text(), kUnitText).refusal;
    if (!refusal.empty()) {
      showWarning(*MessageBar, refusal);
      // The tick is taken back without running this handler again. gUnitsRepeat has not been
      // touched yet, so it still agrees with the box.
      SuppressEvents quiet;
      RepeatCheck->setValue(0);
      return;
    }
  }
  // Set before any refill below, because m007InitForm057 sets the tick from gUnitsRepeat and would
  // otherwise clear it again.
  gUnitsRepeat = int16_t(RepeatCheck->Value());
  if (gUnitsRepeat != 0) {
    const std::string unit = storedText(Text1->Text(), kUnitText).text;
    gUnitRepeatText = unit;
    if (Text1->BackColor() != kWhite) {
      // An unconfirmed unit is what the user means to repeat: it goes to its measure first.
      Text1->setBackColor(kWhite);
      gWorkingUnits(gUnitsSelectedRow) = unit;
      refillKeepingTop();
      SuppressEvents quiet;
      Text1->setText(unit);
    }
    // Locked while Repeat is on, so the entry cannot drift away from gUnitRepeatText.
    Text1->setLocked(true);
  } else {
    Text1->setLocked(false);
  }
  DummyButton->SetFocus();
}

void Form057::ApplyButton_Click() {
  runHandler(this, "Apply Button", [&] {
    // A refused unit keeps the window open with the reason in the bar, and nothing is applied.
    if (!settleTypedUnit()) return;
    m007ApplyWorkingUnits();
    // The measures window is refilled only if it is already loaded.
    if (FormRegistry::findType<Form008>()) m007InitForm008();
    m001CloseShellHelp();
    storePlacement();
    Unload();
  });
}

// Leaves gWorkingUnits unapplied and asks nothing about a typed unit, but still keeps the window's
// placement.
void Form057::CancelButton_Click() {
  gDialogResult = 1;
  storePlacement();
  Unload();
}

void Form057::HelpButton_Click() { m001ShowShellHelp(57, Caption()); }

void m007InitForm057() {
  gCurrentProcName = "m007InitForm057";
  Form057& w = form<Form057>();
  m001StyleButton5(*w.ApplyButton);
  m001StyleButton5(*w.CancelButton);
  m001StyleButton6(*w.HelpButton);
  w.MessageBar->setCaption("");
  // Covers everything below: setting the text, the tick and the list row must not act as a user's
  // typing or clicks, which could store units or ask questions.
  SuppressEvents quiet;
  w.Text1->setText("");
  w.RepeatCheck->setValue(gUnitsRepeat != 0 ? 1 : 0);
  showContentList(*w.List1, unitContentList(gCube, gWorkingUnits));
  if (gUnitsSelectedRow != 0) w.List1->setListIndex(gUnitsSelectedRow - 1);
}
