/*
 * Turns a set of records into a new subset in two steps. Create builds the records and shows their
 * count; Subset, enabled only when there are some, adds the subset to the cube and, if there is
 * room, a slide describing it. The window is modal: its name is pushed on the modal stack at load
 * and popped when it unloads. m037ShowForm182 places and prepares it before showing it.
 */
#include "subsets/ui/form182_create_index_set.h"

#include "cube/cube_state.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "subsets/index_set_creation.h"
#include "subsets/ui/definition_window_parts.h"
#include "subsets/ui/form159_active_subset_and_brush.h"
#include "workspaces/slides.h"
#include "workspaces/ui/slide_showing.h"

namespace {
constexpr int kForm182SunflowerWindow = 84;  // the plot whose view the new slide keeps
}  // namespace

Form182::Form182() : Form(182, modalDefinitionStyle(FormKind::FixedBorder)) {
  setCaption(kForm182Caption);
  setDesignedSize(4920, 1140);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 4815);
  CreateButton = newButton(c, "CreateButton", "C&reate", 60, 375, 975);
  SubsetButton = newButton(c, "SubsetButton", "&Subset", 1140, 375, 975);
  CloseButton = newButton(c, "CloseButton", "&Close", 2220, 375, 975);
  HelpButton = newButton(c, "HelpButton", "?", 4500, 375, 375);
  StatusBar = newBar(c, "StatusBar", 60, 855, 4815);
  CreateButton->Click = [this] { CreateButton_Click(); };
  SubsetButton->Click = [this] { SubsetButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form182::~Form182() = default;

// The name must match the one popped in Form_QueryUnload, so that the two calls stay a pair.
void Form182::Form_Load() { m005PushModalForm("Form182"); }

void Form182::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form182");
}

void Form182::CreateButton_Click() {
  runHandler(this, "Create Button", [&] {
    // Create works once for each preparation: only m037InitForm182 enables it again.
    CreateButton->setEnabled(false);
    m037BuildIndexSetRecords();
    // An empty set would be a subset of nothing: Subset stays off and the bar says why.
    if (gNewIndexSetCount == 0) {
      StatusBar->setCaption(indexSetSubsetRefusal());
      return;
    }
    StatusBar->setCaption(indexSetCountText(gNewIndexSetCount));
    SubsetButton->setEnabled(true);
  });
}

void Form182::SubsetButton_Click() {
  runHandler(this, "Save Button", [&] {
    // The refusal is asked for again at the click, before anything is added; an empty text means
    // that the subset may be created.
    const std::string refusal = indexSetSubsetRefusal();
    if (!refusal.empty()) {
      SubsetButton->setEnabled(false);
      showWarning(*MessageBar, refusal);
      return;
    }
    // The subset is added before the slide, because the slide's text needs its name. If the slides
    // are full the subset still stands, and only the status bar mentions the slide.
    const std::string name = m037AddIndexSetSubset();
    if (slideAddRefusal().empty())
      m022AddSlide(slideWindowRect(kForm182SunflowerWindow),
                   "Slide added when subset \"" + name + "\" was created.");
    else
      StatusBar->setCaption(" No slide added: the cube's slides are full");
    // Refreshes the subset list only if W159 exists, so that the new subset appears there.
    if (FormRegistry::findType<Form159>()) m031InitForm159();
    MessageBar->setCaption(" Subset \"" + name + "\" added to Cube.");
    // Turned off so that a second click cannot add the same set again.
    SubsetButton->setEnabled(false);
    // An optional hook, called after the subset has been made from the selection.
    if (gSunflowerBinSelection.clearAndRedraw) gSunflowerBinSelection.clearAndRedraw();
  });
}

void Form182::CloseButton_Click() {
  runHandler(this, "Close Button", [&] {
    // The place is stored while the window still exists, ahead of Unload.
    storeToSlot(*this, 182, false);
    Unload();
  });
}

void Form182::HelpButton_Click() {
  runHandler(this, "Help Button", [&] { m001ShowShellHelp(182, Caption()); });
}

void m037InitForm182() {
  gCurrentProcName = "m037InitForm182";
  Form182& w = form<Form182>();
  m001StyleButton5(*w.CreateButton);
  m001StyleButton5(*w.CloseButton);
  m001StyleButton5(*w.SubsetButton);
  m001StyleButton6(*w.HelpButton);
  w.CreateButton->setEnabled(true);
  w.SubsetButton->setEnabled(false);
  w.StatusBar->setCaption("");
  clearMessageBar(*w.MessageBar);
}

void m037ShowForm182() {
  // Each showing starts afresh: m037InitForm182 enables Create, disables Subset and empties the
  // bars left from an earlier use.
  Form182& w = form<Form182>();
  placeFromSlot(w, 182, false);
  m037InitForm182();
  w.ShowModal();
}
