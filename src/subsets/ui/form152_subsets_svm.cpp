/*
 * Runs the panel from which subsets are added, changed and deleted. Its handlers pass data to the
 * modal windows through globals: they fill these first, then call the window's init procedure,
 * then show it. Change copies the selected subset's definition into the predicate or Boolean
 * globals according to its kind, while Delete asks for confirmation and then reports what went.
 * m031EnableSubsetButtons decides from the selected, active and brush subsets which buttons can be
 * pressed, and Delete relies on that, as it does not test the subset again.
 */
#include "subsets/ui/form152_subsets_svm.h"

#include "cube/cube_state.h"
#include "platform/controls/label.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/runtime/text.h"
#include "shell/error_state.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "subsets/subset_catalogue.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_operations.h"
#include "subsets/subset_storage.h"
#include "platform/controls/text_box.h"
#include "subsets/ui/definition_window_parts.h"
#include "shell/ui/form052_pending_changes.h"
#include "subsets/ui/form044_confirm_delete_subset.h"
#include "subsets/ui/form045_change_subset_warning.h"
#include "subsets/ui/form153_cube_subsets.h"
#include "subsets/ui/form154_subset_type.h"
#include "subsets/ui/form163_change_measure_predicate.h"
#include "subsets/ui/form164_change_dimension_predicate.h"
#include "subsets/ui/form165_change_boolean_subset.h"
#include "subsets/ui/subset_windows.h"


namespace {
// The subset about to be deleted as W153's list shows it: its identifier, and its name in quotes
// or, without one, its definition as it stands. What happened comes first, so that a long
// definition cut by the bar leaves it said.
std::string deletedSubsetText(int16_t subset) {
  const std::string& name = gCube.SubsetNames.at(subset);
  const std::string words = name.empty() ? subsetDefinitionText(gCube, subset) : doubleQuoted(name);
  // A subset with neither name nor definition text ends at "deleted", without the colon.
  return " Subset " + subsetIdText(gCube.Subsets.at(subset)) + " has been deleted" + (words.empty() ? "" : ": " + words);
}
}  // namespace

Form152::Form152()
    : Form(152, FormStyle{.Kind = FormKind::Borderless, .ControlBox = false, .MinButton = false,
                          .MaxButton = false}) {
  Move(0, 0, 3105, 1335);
  QWidget* c = client();
  Label2 = std::make_unique<Label>(c);
  Label2->Move(0, 0, 3105, 255);
  Label2->setCaption(" W152  Subsets SVm");
  Label2->setBackColor(0x808080);
  Label2->setForeColor(0xFFFFFF);
  Label2->setFont(plainFont("Arial", 9));
  // Three buttons and the "?" across the panel's 3105 twips, none covering another.
  AddButton = makeButton(c, "AddButton", "&Add", 60, 360, 825);
  ChangeButton = makeButton(c, "ChangeButton", "&Change", 930, 360, 825);
  DeleteButton = makeButton(c, "DeleteButton", "&Delete", 1800, 360, 825);
  ImportButton = makeButton(c, "ImportButton", "&Import", 60, 5000);
  // Starts at 2670, 45 past Delete's right edge at 2625, and ends at 3045, leaving 60 to the
  // panel's edge.
  HelpButton = makeButton(c, "HelpButton", "?", 3105 - 60 - 375, 360, 375);
  DummyButton = makeButton(c, "DummyButton", "Dummy", -3000, 0);
  AddButton->Click = [this] { AddButton_Click(); };
  ChangeButton->Click = [this] { ChangeButton_Click(); };
  DeleteButton->Click = [this] { DeleteButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form152::~Form152() = default;

void m031EnableSubsetButtons() {
  gCurrentProcName = "m031EnableSubsetButtons";
  // Outside the Subsets SV the panel is not loaded and nothing needs setting.
  Form152* panel = FormRegistry::findType<Form152>();
  if (!panel) return;
  Form152& w = *panel;
  for (PushButton* b : {w.AddButton.get(), w.ChangeButton.get(), w.DeleteButton.get(),
                        w.ImportButton.get()})
    m001StyleButton5(*b);
  m001StyleButton6(*w.HelpButton);
  w.AddButton->setEnabled(true);
  const int16_t s = selectedSubset();
  // Tested first in both conditions below: the short circuit keeps Subsets(s) from being read with
  // a number outside 1..SubsetCount.
  const bool exists = s >= 1 && s <= gCube.Header.SubsetCount;
  // Subset 1 and the active subset can be neither changed nor deleted. Kind 3 blocks only Change,
  // which has no window for it, and being the brush subset blocks only Delete. With 5 subsets, 3
  // active and 4 selected, of Kind 3 and not the brush, Change is off and Delete is on.
  w.ChangeButton->setEnabled(exists && s != 1 && s != activeSubset() &&
                             gCube.Subsets(s).Kind != 3);
  w.DeleteButton->setEnabled(exists && s != 1 && s != activeSubset() && s != brushSubset());
}

void Form152::AddButton_Click() {
  runHandler(this, "Add Button", [this] {
    AddButton->setBackColor(kButtonBusyColour);
    // Set before m031InitForm154 and kept through the modal call, so that both see an addition in
    // progress; ChangeButton_Click sets it to 0 for its own windows.
    gAddingSubset = 1;
    m031InitForm154();
    Form154& w154 = form<Form154>();
    placeFromSlot(w154, 154, false);
    w154.ShowModal();
    gAddingSubset = 0;
    AddButton->setBackColor(kButtonIdleColour);
    m001StyleButton5(*AddButton);
    AddButton->SetFocus();
    // The name box is ready for the subset just created.
    if (selectedSubset() > 1) {
      if (auto* w153 = FormRegistry::findType<Form153>()) {
        w153->Text1->setEnabled(true);
        w153->Text1->SetFocus();
      }
    }
  });
  // An exception in the body skips the reset inside it; this one still clears the flag once
  // runHandler returns.
  gAddingSubset = 0;
}

void Form152::ChangeButton_Click() {
  runHandler(this, "Change Button", [this] {
    m001CloseHelpWindow();
    const int16_t s = selectedSubset();
    // Checked again despite the button's state, because the number goes on to index the cube's
    // subsets. Subset 1 is turned away too.
    if (s < 2 || s > gCube.Header.SubsetCount) return;
    // Other subsets may be built on this one. If there are any, W45 warns first, and a result
    // other than 1 leaves everything as it was.
    m012BuildDependentSubsetArray(s);
    if (gDependentSubsetCount != 0) {
      m031InitForm045("Change");
      Form045& warning = form<Form045>();
      placeFromSlot(warning, 45);
      warning.ShowModal();
      if (gDialogResult != 1) return;
    }
    ChangeButton->setBackColor(kButtonBusyColour);
    gAddingSubset = 0;
    // Taken by value, so the choice of window and the fields handed to it come from one state of
    // the record.
    const SubsetRecord subset = gCube.Subsets(s);
    // Kind 1 is a single predicate, on a dimension when AtomicClass is 1 and otherwise on a
    // measure; Kind 2 joins two subsets. For another kind no window opens.
    if (subset.Kind == 1) {
      gPredicateOperator = subset.AtomicOperator;
      gPredicateNot = subset.AtomicNot;
      if (subset.AtomicClass == 1) {
        gPredicateDimension = subset.AtomicDimension;
        m031InitForm164();
        Form164& w = form<Form164>();
        placeFromSlot(w, 164);
        w.ShowModal();
      } else {
        gPredicateMeasure = subset.AtomicMeasure;
        m031InitForm163();
        Form163& w = form<Form163>();
        placeFromSlot(w, 163);
        w.ShowModal();
      }
    } else if (subset.Kind == 2) {
      // Loaded before m031InitForm165, so that the window can start from the present definition.
      gNewBooleanLeft = subset.BooleanLeft;
      gNewBooleanRight = subset.BooleanRight;
      gBooleanNot = subset.BooleanNot;
      gBooleanOperator = subset.BooleanOperator;
      m031InitForm165();
      Form165& w = form<Form165>();
      placeFromSlot(w, 165);
      w.ShowModal();
    }
    ChangeButton->setBackColor(kButtonIdleColour);
  });
}

void Form152::DeleteButton_Click() {
  runHandler(this, "Delete Button", [this] {
    DummyButton->SetFocus();
    m001CloseHelpWindow();
    DeleteButton->setBackColor(kButtonBusyColour);
    m031InitForm044();
    Form044& confirm = form<Form044>();
    placeFromSlot(confirm, 44, false);
    confirm.ShowModal();
    DeleteButton->setBackColor(kButtonIdleColour);
    // Here 1 means the deletion was declined, the reverse of the warning in ChangeButton_Click,
    // where 1 means go on.
    if (gDialogResult != 1) {
      // Named before the delete takes the subset's number away; said once the store has ended, as
      // a Create says what it stored (also after a store that took in another program's change,
      // whose windows made again put the notice back).
      const std::string deleted = deletedSubsetText(selectedSubset());
      m012DeleteSubset();
      // W153 is looked up after the delete, since its windows may have been made again meanwhile;
      // if it is not loaded, no message is shown.
      if (FormRegistry::findType<Form153>()) m031ShowTimedMessage(deleted);
    }
  });
}

void Form152::HelpButton_Click() {
  m001CloseHelpWindow();
  m001ShowHelpWindow(152, " W152  Subsets");
}
