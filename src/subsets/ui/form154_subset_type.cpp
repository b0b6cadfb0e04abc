/*
 * Offers the two ways to build a new subset and opens W155 or W43 as a modal window above this
 * one. m031InitForm154 sets the button states and shows the identifier; each button then prepares
 * its window, places it and waits in ShowModal. This window may be gone when that call returns, so
 * both handlers check before touching it.
 */
#include "subsets/ui/form154_subset_type.h"

#include "cube/cube_state.h"
#include "platform/controls/label.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/definition_window_parts.h"
#include "subsets/ui/form043_define_boolean_subset.h"
#include "subsets/ui/form155_select_left_field.h"
#include "subsets/ui/subset_windows.h"

namespace {
// The two headings stack without a gap: the first starts at 60 and is 255 high, so the second
// starts at 315.
std::unique_ptr<Label> heading(QWidget* c, int top, int32_t back) {
  auto l = std::make_unique<Label>(c);
  l->Move(60, top, 2655, 255);
  l->setAlignment(2);
  l->setBackColor(back);
  l->setForeColor(0xFFFFFF);
  l->setFont(boldFont());
  return l;
}
}  // namespace

Form154::Form154() : Form(154, modalDefinitionStyle(FormKind::FixedBorder)) {
  setCaption(" W154-M  Subset Type");
  setDesignedSize(2775, 1380);
  QWidget* c = client();
  Label1 = heading(c, 60, 0x808080);
  Label1->setCaption("Assigned Identifier");
  Label2 = heading(c, 315, 0);
  AtomicButton = makeButton(c, "AtomicButton", "&Atomic", 60, 690);
  BooleanButton = makeButton(c, "BooleanButton", "&Boolean", 960, 690);
  CloseButton = makeButton(c, "CloseButton", "&Close", 1860, 690);
  AtomicButton->Click = [this] { AtomicButton_Click(); };
  BooleanButton->Click = [this] { BooleanButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
}

Form154::~Form154() = default;

void Form154::Form_Load() { m005PushModalForm("Form154"); }
void Form154::Form_Activate() { CloseButton->SetFocus(); }
// Undoes the push made in Form_Load, whether this window's Close or W155's Done caused the unload.
void Form154::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form154");
}

void m031InitForm154() {
  gCurrentProcName = "m031InitForm154";
  Form154& w = form<Form154>();
  for (PushButton* b : {w.CloseButton.get(), w.AtomicButton.get(), w.BooleanButton.get()})
    m001StyleButton5(*b);
  // A count of 2 leaves the button disabled; 3 is the first that enables it.
  w.BooleanButton->setEnabled(gCube.Header.SubsetCount > 2);
  w.Label2->setCaption(m031AssignSubsetId());
}

void Form154::AtomicButton_Click() {
  runHandler(this, "Atomic Button", [this] {
    AtomicButton->setBackColor(kButtonBusyColour);
    // W155 is filled before ShowModal, since the lines after that call wait until it has closed.
    m031InitForm155();
    Form155& w = form<Form155>();
    placeFromSlot(w, 155);
    w.ShowModal();
    // Done on W155 unloads this window as well, so the colour is reset only if it is still loaded,
    // as it is after W155's Close.
    if (isLoaded()) AtomicButton->setBackColor(kButtonIdleColour);
  });
}

void Form154::BooleanButton_Click() {
  runHandler(this, "Boolean Button", [this] {
    BooleanButton->setBackColor(kButtonBusyColour);
    m031InitForm043();
    Form043& w = form<Form043>();
    placeFromSlot(w, 43);
    w.ShowModal();
    if (isLoaded()) BooleanButton->setBackColor(kButtonIdleColour);
  });
}

void Form154::CloseButton_Click() {
  storeToSlot(*this, 154, false);
  Unload();
}
