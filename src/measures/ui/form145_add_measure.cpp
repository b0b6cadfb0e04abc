/*
 * Collects a name, unit and description for the pending measure and adds it to the cube. Enter
 * checks a box's text and keeps it in the matching gDefinedMeasure global; an accepted name
 * enables Add. Add runs the write as a Processing operation, then closes the window, clears W106
 * and selects the new measure. Close settles unkept texts first, which may itself lead to Add, and
 * otherwise discards the pending measure. A box's background colour records whether its text still
 * waits for Enter.
 */
#include "measures/ui/form145_add_measure.h"

#include "cube/cube_state.h"
#include "cube/cube_texts.h"
#include "measures/defined_measure.h"
#include "measures/measure_adding.h"
#include "measures/ui/form106_define_function.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/runtime/text.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/processing_codes.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "workspaces/sv_procedures.h"
#include "measures/ui/form105_measures.h"
#include "measures/ui/form107_selected_measure.h"
#include "measures/ui/form144_functions_sv_manager.h"

namespace {

std::unique_ptr<Label> w145Label(QWidget* c, const char* caption, int top) {
  auto l = std::make_unique<Label>(c);
  l->setCaption(caption);
  l->setFont(boldFont("Arial", 9));
  l->Move(60, top, 2400, 255);
  return l;
}

// No box cuts what is typed or pasted: Enter checks it against its field and says what the cube
// cannot keep.
std::unique_ptr<TextBox> w145Text(QWidget* c, int top) {
  auto t = std::make_unique<TextBox>(c);
  t->setFont(boldFont("Arial", 9));
  t->Move(60, top, 4425, 315);
  return t;
}

// The colour is itself the state, with no separate flag, so turning a box white is what marks its
// text as kept.
bool w145Pending(const TextBox& box) { return box.BackColor() == gPendingEditColour; }

}  // namespace

Form145::Form145()
    : Form(145, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = false, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  // The addresses of the three pointers are passed, not the boxes, because the boxes are created
  // further down.
  holdPendingTexts({&Text1, &Text2, &Text3});
  setCaption(kForm145Caption);
  Move(3000, 2000);
  setDesignedSize(4704, 3312);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 4425, 225, BarLook{.blank = true});
  AddButton = newButton(c, "", "&Add", 60, 375, 975);
  CloseButton = newButton(c, "", "&Close", 1140, 375, 975);
  HelpButton = newButton(c, "", "?", 4110, 375, 375);
  StatusBar = newBar(c, "StatusBar", 60, 840, 4425, 225);
  Label1 = w145Label(c, "Name (required)", 1125);
  Text1 = w145Text(c, 1380);
  Label2 = w145Label(c, "Unit (optional)", 1755);
  Text2 = w145Text(c, 2010);
  Label3 = w145Label(c, "Description (optional)", 2385);
  Text3 = w145Text(c, 2640);
  int box = 0;
  // box runs 0, 1, 2 for name, unit and description. Each handler captures its own copy, which
  // picks the kept text to compare with and the branch in Text_KeyDown, so the order of this list
  // must match both.
  for (TextBox* t : {Text1.get(), Text2.get(), Text3.get()}) {
    t->Change = [this, t, box] {
      // m023InitForm145 empties the boxes under SuppressEvents, and that must not count as an edit
      // by the user.
      if (gSuppressEvents == 1) return;
      StatusBar->setCaption("");
      // What Enter kept in this box (nothing at first): typed back to it, nothing is pending.
      const std::string* kept[3] = {&gDefinedMeasureName, &gDefinedMeasureUnit, &gDefinedMeasureDescription};
      showEditState(*t, *kept[box]);
    };
    t->KeyDown = [this, box](int& key, int) { Text_KeyDown(box, key); };
    ++box;
  }
  AddButton->Click = [this] { AddButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form145::~Form145() = default;

void Form145::Form_Load() { m005PushModalForm("Form145"); }

void Form145::Form_Activate() {
  if (Text1->Enabled()) Text1->SetFocus();
}

void Form145::Form_QueryUnload(int&, int) {
  m005PopModalForm("Form145");
  m001CloseShellHelp();
}

// A unit or description the cube cannot keep is said; the box keeps it, pending, and the focus.
bool Form145::refused(const StoredText& checked, TextBox& box) {
  // An empty refusal means the text can be stored; clearing the bar also removes the warning from
  // an earlier try.
  if (checked.refusal.empty()) {
    clearMessageBar(*MessageBar);
    return false;
  }
  showWarning(*MessageBar, checked.refusal);
  box.SetFocus();
  return true;
}

// Enter leads from name to unit to description to Add, keeping each pending text on the way. Key
// code 13 is Enter, and other keys are ignored here.
void Form145::Text_KeyDown(int box, int keyCode) {
  if (keyCode != 13) return;
  if (box == 0) {
    // With no pending name there is nothing to check and the focus stays, whereas the two optional
    // boxes move on even when nothing is pending.
    if (!w145Pending(*Text1)) return;
    clearMessageBar(*MessageBar);
    const StoredText checked = storedText(Text1->Text(), kNameText);
    const std::string& name = checked.text;
    // The field check comes first, and the rule for new measure names is asked only about text
    // that passed it, so one reason is shown at a time.
    const std::string refusal =
        checked.refusal.empty() ? m023NewMeasureNameRefusal(name) : checked.refusal;
    if (!refusal.empty()) {
      StatusBar->setCaption(" Name a new \"F\" measure");
      showWarning(*MessageBar, refusal);
      Text1->SetFocus();
      return;
    }
    Text1->setBackColor(0xFFFFFF);
    // m023InitForm145 switches Add off, and this accepted name is what switches it on; unit and
    // description have no say in it.
    AddButton->setEnabled(true);
    gDefinedMeasureName = name;
    MessageBar->setCaption(" ADD new \"F\" measure");
    StatusBar->setCaption("");
    Text2->SetFocus();
  } else if (box == 1) {
    if (w145Pending(*Text2)) {
      const StoredText checked = storedText(Text2->Text(), kUnitText);
      // Returns before anything is kept, so the global holds its earlier value and the box stays
      // pending.
      if (refused(checked, *Text2)) return;
      gDefinedMeasureUnit = checked.text;
      Text2->setBackColor(0xFFFFFF);
    }
    // Reached with nothing pending too, so an empty unit can be passed with Enter.
    Text3->SetFocus();
  } else {
    if (w145Pending(*Text3)) {
      const StoredText checked = storedText(Text3->Text(), kDescriptionText);
      if (refused(checked, *Text3)) return;
      gDefinedMeasureDescription = checked.text;
      Text3->setBackColor(0xFFFFFF);
    }
    // Without an accepted name Add is disabled, and the focus stays in the description.
    if (AddButton->Enabled()) AddButton->SetFocus();
  }
}

void Form145::AddButton_Click() {
  // Cleared so that the test after the operation sees an error from this add alone.
  gErrorOccurred = 0;
  m001ShowProcessing(opAddFMeasure, true);
  // A failed write was reported and the workspace reset: nothing was added.
  if (gErrorOccurred == 1) return;
  // The new measure is taken as the last one, so its number equals the new count: 7 measures
  // before the add give 8. It is held in a local until the selection is set further down.
  const int16_t added = measureCount();
  m023InitForm105();
  m023SelectForm105Measure();
  m023ShowForm105Added();
  storeToSlot(*this, 145, false);
  Unload();
  m023ClearDefinedMeasure();
  m023InitForm144();
  // Set after W106 and W144 are back in their starting state and before m023InitForm107, which
  // reads the selection for the name and plot it shows.
  gFunctionsSelectedMeasure = added;
  m023EnableForm105Remove();
  m023InitForm107();
}

// Confirming the texts here means adding the measure. The base class deals with the pending boxes
// first, and its false ends the attempt; a missing name also gives false and puts the focus in the
// name box.
bool Form145::confirmPendingText() {
  if (!PendingTextBoxes::confirmPendingText()) return false;
  if (!AddButton->Enabled()) {
    // A unit or description kept, but no name yet: the measure cannot be added.
    StatusBar->setCaption(" Name the new measure");
    Text1->SetFocus();
    return false;
  }
  AddButton_Click();
  return true;
}

void Form145::CloseButton_Click() {
  // Yes adds the measure, and Add closes the window.
  if (!settlePendingText(*this) || !isLoaded()) return;
  storeToSlot(*this, 145, false);
  Unload();
  // Leaving without Add drops the generated values, so W106 is emptied and the transformations in
  // W144 become available again.
  m023ClearDefinedMeasure();
  m023InitForm144();
}

void Form145::HelpButton_Click() { m001ShowShellHelp(145, Caption()); }

void m023InitForm145() {
  gCurrentProcName = "m023InitForm145";
  Form145& w = form<Form145>();
  m001StyleButton5(*w.AddButton);
  m001StyleButton5(*w.CloseButton);
  m001StyleButton6(*w.HelpButton);
  // Stays off until Enter accepts a name in the first box.
  w.AddButton->setEnabled(false);
  clearMessageBar(*w.MessageBar);
  w.MessageBar->setCaption(" Prepare to ADD . . .");
  w.StatusBar->setCaption(" Name the new measure");
  // The boxes start empty, and so does what they keep: a name kept in a W145 left by Close is a
  // new text to keep in the next, not one already kept.
  gDefinedMeasureName.clear();
  gDefinedMeasureUnit.clear();
  gDefinedMeasureDescription.clear();
  // Covers the loop below, whose setText calls would otherwise run the Change handlers and clear
  // the status bar just set.
  SuppressEvents quiet;
  for (TextBox* t : {w.Text1.get(), w.Text2.get(), w.Text3.get()}) {
    t->setText("");
    t->setEnabled(true);
    t->setBackColor(0xFFFFFF);
  }
}

// The boxes are emptied and the window placed before ShowModal, which hands control to the user
// and so has to come last.
void m023OpenForm145() {
  m023InitForm145();
  Form145& w = form<Form145>();
  placeFromSlot(w, 145, false);
  w.ShowModal();
}

void installForm145() {
  installSVProcedure(SVProc::m023OpenForm145, [] { m023OpenForm145(); });
  // AddButton_Click reaches the actual write through this registration, which must therefore be in
  // place before the window is used.
  registerProcessingProcedure(opAddFMeasure, [] { m023LockedAddFMeasure(); });
}
