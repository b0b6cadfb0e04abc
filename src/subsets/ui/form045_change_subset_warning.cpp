/*
 * Asks whether a subset that other subsets refer to should still be changed, and lists those
 * subsets. m031InitForm045 reads gDependentSubsetCount and gDependentSubsets, which must already
 * be built for selectedSubset(), since nothing here builds them. Both buttons end in leave, which
 * hands the answer back in gDialogResult.
 */
#include "subsets/ui/form045_change_subset_warning.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/start_values.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/help_windows.h"
#include "subsets/subset_catalogue.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_operations.h"
#include "subsets/ui/definition_window_parts.h"
#include "subsets/ui/subset_windows.h"

Form045::Form045() : Form(45, modalDefinitionStyle()) {
  setCaption(" W45-M  Replace Subset Warning");
  Move(0, 0, 6400, 4000);
  QWidget* c = client();
  ReplaceButton = makeButton(c, "ReplaceButton", "&Replace", 60, 60);
  CloseButton = makeButton(c, "CloseButton", "&Close", 960, 60);
  HelpButton = makeButton(c, "HelpButton", "?", 5800, 60, 375);
  MessageBar = makeBar(c, "MessageBar", 495, 6160);
  StatusBar = makeBar(c, "StatusBar", 810, 6160);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 1125, 6160, 2300);
  ReplaceButton->Click = [this] { leave(1); };
  CloseButton->Click = [this] { leave(0); };
  asksWithNegativeAnswer(CloseButton.get());
  HelpButton->Click = [this] { m001ShowShellHelp(45, Caption()); };
}

Form045::~Form045() = default;

void Form045::Form_Load() { m005PushModalForm("Form045"); }
void Form045::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form045");
}

// The result is 1 to go ahead and 0 to close without it, the reverse of W44, where 0 lets the
// deletion proceed. The slot is stored before Unload, while the window is still loaded.
void Form045::leave(int16_t result) {
  gDialogResult = result;
  storeToSlot(*this, 45);
  Unload();
}

void m031InitForm045(const std::string& mode) {
  gCurrentProcName = "m031InitForm045";
  Form045& w = form<Form045>();
  // Any other mode keeps the Replace captions set in the constructor.
  if (mode == "Change") {
    w.setCaption(" W45-M  Change Subset Warning");
    w.ReplaceButton->setCaption("Ch&ange");
  }
  m001StyleButton5(*w.ReplaceButton);
  m001StyleButton5(*w.CloseButton);
  m001StyleButton6(*w.HelpButton);
  showNotice(*w.MessageBar, " " + std::to_string(gDependentSubsetCount) +
                                      " other subsets reference subset \"" +
                                      subsetIdText(gCube.Subsets(selectedSubset())) + "\"");
  w.StatusBar->setCaption(" Do you still want to change it?");
  ListGrid& list = *w.List1;
  list.setRedraw(false);
  list.Clear();
  list.setColumns(3);
  // Widths start from the header texts, so an empty list still shows them whole. With a margin of
  // 120, a header measuring 500 gives 620, and a name measuring 900 then widens that column to
  // 1020. The loop widens only columns 1 and 2; the id column keeps its header's width.
  int widths[3] = {list.TextWidth("Subset") + 120, list.TextWidth("Name") + 120,
                   list.TextWidth("Description") + 120};
  for (int16_t i = 1; i <= gDependentSubsetCount; ++i) {
    const int16_t k = gDependentSubsets(i);
    // Loaded anew for each k before its description is built, so that the global and the header
    // passed belong to the same subset.
    gPackedValueString = gCube.SubsetValueStrings(k);
    std::string description;
    m012BuildSubsetDesc(gCube, gCube.Subsets(k), description);
    const std::string id = subsetIdText(gCube.Subsets(k));
    const std::string& name = gCube.SubsetNames(k);
    widths[1] = std::max(widths[1], list.TextWidth(name) + 120);
    widths[2] = std::max(widths[2], list.TextWidth(description) + 120);
    // The tabs split the cells, so their order must match kHeaders and widths.
    list.AddItem(id + "\t" + name + "\t" + description);
  }
  static const char* const kHeaders[] = {"Subset", "Name", "Description"};
  for (int c = 0; c < 3; ++c) {
    list.setColWidth(c, widths[c]);
    list.setColHeaderText(c, kHeaders[c]);
  }
  // A long subset name is cut; every shorter one reads whole, what each subset is after it.
  list.setNameColumns({1});
  list.setColumnHeaders(true);
  list.setRedraw(true);
}
