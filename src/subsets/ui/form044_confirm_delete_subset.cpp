#include "subsets/ui/form044_confirm_delete_subset.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "subsets/subset_catalogue.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_operations.h"
#include "subsets/subset_references.h"
#include "subsets/ui/definition_window_parts.h"
#include "subsets/ui/form152_subsets_svm.h"
#include "subsets/ui/form185_confirm_delete_slides.h"
#include "subsets/ui/subset_windows.h"

Form044::Form044() : Form(44, modalDefinitionStyle(FormKind::FixedBorder)) {
  setCaption(" W44-M    Confirm Delete Subset");
  setDesignedSize(6280, 4780);
  QWidget* c = client();
  DeleteButton = makeButton(c, "DeleteButton", "&Delete", 60, 60);
  CloseButton = makeButton(c, "CloseButton", "&Close", 960, 60);
  HelpButton = makeButton(c, "HelpButton", "?", 5800, 60, 375);
  MessageBar = makeBar(c, "MessageBar", 495, 6160);
  StatusBar = makeBar(c, "StatusBar", 810, 6160);
  StatusBar1 = makeBar(c, "StatusBar1", 1125, 6160);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 1440, 6160, 1500);
  StatusBar2 = makeBar(c, "StatusBar2", 3000, 6160);
  List2 = std::make_unique<ListGrid>(c);
  List2->Move(60, 3315, 6160, 1400);
  DeleteButton->Click = [this] { DeleteButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  asksWithNegativeAnswer(CloseButton.get());
  HelpButton->Click = [this] { m001ShowShellHelp(44, Caption()); };
}

Form044::~Form044() = default;

void Form044::Form_Load() { m005PushModalForm("Form044"); }
void Form044::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form044");
}

namespace {
void fillTwoColumns(ListGrid& list, const char* first, const char* second,
                    const std::vector<std::pair<std::string, std::string>>& rows) {
  list.setRedraw(false);
  list.Clear();
  list.setColumns(2);
  int w0 = list.TextWidth(first) + 120;
  int w1 = list.TextWidth(second) + 120;
  for (const auto& [a, b] : rows) {
    w0 = std::max(w0, list.TextWidth(a) + 120);
    w1 = std::max(w1, list.TextWidth(b) + 120);
    list.AddItem(a + "\t" + b);
  }
  list.setColWidth(0, w0);
  list.setColWidth(1, w1);
  list.setColHeaderText(0, first);
  list.setColHeaderText(1, second);
  list.setColumnHeaders(true);
  list.setRedraw(true);
}
}  // namespace

namespace {
// ": " and the subset's name, or its definition where it has none; "" for a subset with neither.
std::string subsetKnownAs(int16_t subset) {
  std::string known = gCube.SubsetNames.inRange(subset) ? Trim(gCube.SubsetNames(subset)) : std::string();
  if (known.empty()) known = subsetDefinitionText(gCube, subset);
  return known.empty() ? "" : ": " + known;
}
}  // namespace

void m031InitForm044() {
  gCurrentProcName = "m031InitForm044";
  Form044& w = form<Form044>();
  m001StyleButton5(*w.DeleteButton);
  m001StyleButton5(*w.CloseButton);
  m001StyleButton6(*w.HelpButton);
  clearMessageBar(*w.MessageBar);
  w.DeleteButton->setEnabled(true);
  for (Panel3D* p : {w.StatusBar.get(), w.StatusBar1.get(), w.StatusBar2.get()}) p->setCaption("");
  const std::string name = subsetIdText(gCube.Subsets(selectedSubset()));
  // The identifier alone may be another subset than the one the user means where another
  // program's store renumbered the subsets: its name, or its definition where it has none, tells
  // which one goes (the bar's tip holds it whole where the bar cuts it).
  const std::string shown = " \"" + name + "\"" + subsetKnownAs(selectedSubset());
  w.MessageBar->setCaption(" Delete Subset" + shown);
  w.MessageBar->setToolTipText(Trim(w.MessageBar->Caption()));
  gDialogResult = 0;

  m012BuildDependentSubsetArray(selectedSubset());
  w.StatusBar1->setCaption(gDependentSubsetCount == 0
                               ? " No other subsets reference this subset"
                               : " " + std::to_string(gDependentSubsetCount) +
                                     " other subsets reference this subset . . .");
  std::vector<std::pair<std::string, std::string>> rows;
  for (int16_t i = 1; i <= gDependentSubsetCount; ++i) {
    const int16_t k = gDependentSubsets(i);
    gPackedValueString = gCube.SubsetValueStrings(k);
    std::string description;
    m012BuildSubsetDesc(gCube, gCube.Subsets(k), description);
    rows.emplace_back(subsetIdText(gCube.Subsets(k)), description);
  }
  fillTwoColumns(*w.List1, "ID", "Description", rows);

  m022GetSlidesReferencingSubset(selectedSubset());
  w.StatusBar2->setCaption(gReferencingSlideCount == 0
                               ? " No slides reference this subset"
                               : " " + std::to_string(gReferencingSlideCount) +
                                     " slides reference this subset . . .");
  rows.clear();
  for (int16_t i = 1; i <= gReferencingSlideCount; ++i)
    rows.emplace_back(vbFormat(gReferencingSlideIds(i), "###0"), gReferencingSlideSVNames(i));
  fillTwoColumns(*w.List2, "ID", "Slide SVName", rows);

  const bool inArray = subsetArrayShows(selectedSubset());
  if (inArray) w.StatusBar->setCaption(" The Subset Array SV includes this subset");
  if (inArray || gDependentSubsetCount > 0 || gReferencingSlideCount > 0) {
    w.DeleteButton->setEnabled(false);
    showWarning(*w.MessageBar, " You cannot delete subset" + shown);
    w.MessageBar->setToolTipText(Trim(w.MessageBar->Caption()));
    gDialogResult = 1;
  }
}

void Form044::leave(int16_t result) {
  gDialogResult = result;
  storeToSlot(*this, 44);
  Unload();
  if (auto* manager = FormRegistry::findType<Form152>()) manager->DeleteButton->SetFocus();
}

// The slides that name the subset as their active or brush subset go with it, once W185 has
// listed them and the user confirmed. W44's own check refuses such a subset already, so this
// pass guards against a header whose identifiers and the check disagree.
void Form044::DeleteButton_Click() {
  runHandler(this, "Delete Button", [&] {
    const std::vector<int16_t> slides = slidesNamingSubsetId(gCube.Subsets(selectedSubset()).Id);
    if (!slides.empty()) {
      m001CloseHelpWindow2();
      DeleteButton->setBackColor(0xFFFFFF);
      m031InitForm185(slides, subsetIdText(gCube.Subsets(selectedSubset())));
      Form185& confirm = form<Form185>();
      placeFromSlot(confirm, 185);
      confirm.ShowModal();
      DeleteButton->setBackColor(0xE0E0E0);
      if (gDialogResult != 0) {
        gDialogResult = 1;
        return;
      }
      removeSlidesAt(slides);
    }
    leave(0);
  });
}
void Form044::CloseButton_Click() {
  leave(1);
  // Nothing deleted: what another program stored while the window was open is taken in now, not
  // at the next store or SV move.
  takeInWhatTheFileHolds();
}
