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
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/help_windows.h"
#include "subsets/subset_catalogue.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_operations.h"
#include "subsets/subset_references.h"
#include "subsets/ui/definition_window_parts.h"
#include "subsets/ui/form152_subsets_svm.h"
#include "subsets/ui/subset_windows.h"

Form044::Form044() : Form(44, modalDefinitionStyle(FormKind::FixedBorder)) {
  setCaption(" W44-M    Confirm Delete Subset");
  Move(0, 0, 6400, 5200);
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

void m031InitForm044() {
  gCurrentProcName = "m031InitForm044";
  Form044& w = form<Form044>();
  m001StyleButton5(*w.DeleteButton);
  m001StyleButton5(*w.CloseButton);
  m001StyleButton6(*w.HelpButton);
  clearMessageBar(*w.MessageBar);
  w.DeleteButton->setEnabled(true);
  for (Panel3D* p : {w.StatusBar.get(), w.StatusBar1.get(), w.StatusBar2.get()}) p->setCaption("");
  const std::string name = subsetIdText(gCube.Subsets(gSelectedSubset));
  w.MessageBar->setCaption(" Delete Subset \"" + name + "\"");
  gDialogResult = 0;

  m012BuildDependentSubsetArray(gSelectedSubset);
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

  const std::vector<ReferencingSlide> slides = slidesReferencingSubset(gSelectedSubset);
  w.StatusBar2->setCaption(slides.empty() ? " No slides reference this subset"
                                          : " " + std::to_string(slides.size()) +
                                                " slides reference this subset . . .");
  rows.clear();
  for (const ReferencingSlide& s : slides) rows.emplace_back(vbFormat(s.Id, "###0"), s.SVName);
  fillTwoColumns(*w.List2, "ID", "Slide SVName", rows);

  const bool inArray = subsetArrayShows(gSelectedSubset);
  if (inArray) w.StatusBar->setCaption(" The Subset Array SV includes this subset");
  if (inArray || gDependentSubsetCount > 0 || !slides.empty()) {
    w.DeleteButton->setEnabled(false);
    showWarning(*w.MessageBar, " You cannot delete subset \"" + name + "\"");
    gDialogResult = 1;
  }
}

void Form044::leave(int16_t result) {
  gDialogResult = result;
  storeToSlot(*this, 44);
  Unload();
  if (auto* manager = FormRegistry::findType<Form152>()) manager->DeleteButton->SetFocus();
}

void Form044::DeleteButton_Click() { leave(0); }
void Form044::CloseButton_Click() { leave(1); }
