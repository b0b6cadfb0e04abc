/*
 * Lists the slides that would go with a subset and asks whether to go on. The answer travels in
 * gDialogResult: m031InitForm185 presets 1, and both buttons end in leave, where Delete stores 0
 * and Close stores 1. The caller fills the window first and reads the result after it has closed.
 */
#include "subsets/ui/form185_confirm_delete_slides.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "subsets/ui/form044_confirm_delete_subset.h"

namespace {
// The parts of the client area that the list does not use: 60 on either side, and in height the
// list's top of 1200 plus 75 below it.
constexpr int kForm185BandWidth = 120;
constexpr int kForm185BandHeight = 1275;
}  // namespace

Form185::Form185()
    : Form(185, FormStyle{.Kind = FormKind::Sizable,
                          .MdiChild = false,
                          .ControlBox = false,
                          .MinButton = false,
                          .MaxButton = false,
                          .ShowInTaskbar = false}) {
  setCaption(kForm185Caption);
  Move(0, 0, 6015, 4020);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 5775);
  DeleteButton = newButton(c, "DeleteButton", "&Delete", 60, 375, 975);
  CloseButton = newButton(c, "CloseButton", "&Close", 1140, 375, 975);
  HelpButton = newButton(c, "HelpButton", "?", 5460, 375, 375);
  StatusBar = newBar(c, "StatusBar", 60, 855, 5775);
  List1 = std::make_unique<ListGrid>(c);
  List1->setFont(plainFont("MS Sans Serif", 7.8));
  List1->Move(60, 1200, 5775, 2340);
  DeleteButton->Click = [this] { DeleteButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  asksWithNegativeAnswer(CloseButton.get());
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form185::~Form185() = default;

void Form185::Form_Load() {
  // The limits equal the size set in the constructor.
  setSizeLimits(6015, 4020);
  m005PushModalForm("Form185");
}

// Puts the focus on the answer that stops, so a stray key press does not land on Delete.
void Form185::Form_Activate() { CloseButton->SetFocus(); }

void Form185::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  // Without free room the controls keep their last layout.
  if (!freeSize(*this, kForm185BandWidth, kForm185BandHeight, w, h)) return;
  MessageBar->setWidth(w);
  StatusBar->setWidth(w);
  List1->Move(List1->Left(), List1->Top(), w, h);
  // Keeps the "?" flush with the right edge of the bars: a width of 5775 gives 5460, its designed
  // place.
  HelpButton->setLeft(w + 60 - 375);
}

void Form185::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form185");
}

void Form185::ClearMessageBar() { clearMessageBar(*MessageBar); }

// Common exit for both answers. The result and the placement are stored before Unload, and nothing
// after it touches this window's members. The focus then returns to W44 if that window is still
// registered.
void Form185::leave(int16_t result) {
  gDialogResult = result;
  storeToSlot(*this, 185);
  Unload();
  if (Form044* confirm = FormRegistry::findType<Form044>()) confirm->DeleteButton->SetFocus();
}

void Form185::DeleteButton_Click() {
  runHandler(this, "Delete Button", [&] { leave(0); });
}

void Form185::CloseButton_Click() {
  runHandler(this, "Close Button", [&] { leave(1); });
}

void Form185::HelpButton_Click() {
  runHandler(this, "Help Button", [&] { m001ShowShellHelp(185, Caption()); });
}

void m031InitForm185(const std::vector<int16_t>& positions, const std::string& subsetName) {
  gCurrentProcName = "m031InitForm185";
  Form185& w = form<Form185>();
  m001StyleButton5(*w.DeleteButton);
  m001StyleButton5(*w.CloseButton);
  m001StyleButton6(*w.HelpButton);
  w.DeleteButton->setEnabled(true);
  showWarning(*w.MessageBar, " The following slides will be deleted");
  w.StatusBar->setCaption(" These Slides reference Subset \"" + subsetName + "\"");
  // Presetting the answer that stops means that only a click on Delete can let the deletion go on.
  gDialogResult = 1;

  ListGrid& list = *w.List1;
  const int w0 = list.TextWidth("Slide ID", true) + 120;
  // Starts at the width of the heading and grows to the longest description; 120 is added as
  // padding each time.
  int w1 = list.TextWidth("Description", true) + 120;
  // Drawing stays off while the list is cleared and filled, and must be turned on again at the
  // end.
  list.setRedraw(false);
  list.Clear();
  list.setColumns(2);
  list.setColumnHeaders(true);
  for (int16_t p : positions) {
    // A position outside the cube's slides is skipped, so the list can be shorter than positions.
    if (!gCube.Slides.inRange(p)) continue;
    const SlideHeadRecord& head = gCube.Slides(p).Head;
    const std::string description = Trim(head.Description);
    w1 = std::max(w1, list.TextWidth(description) + 120);
    // The tab separates the two columns, and the final 0 of the format gives at least one digit.
    list.AddItem(vbFormat(head.Id, "####0") + "\t" + description);
  }
  // The widths are set after the loop because the second is known only once every description has
  // been measured.
  list.setColWidth(0, w0);
  list.setColWidth(1, w1);
  list.setColHeaderText(0, "Slide ID");
  list.setColHeaderText(1, "Description");
  list.setRedraw(true);
}
