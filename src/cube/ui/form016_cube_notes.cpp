/*
 * Edits a copy of gCube.Notes in a text box and stores it only through apply, which both Apply and
 * Close use. The back colour of Text1 doubles as the record of an edit not yet applied:
 * Text1_Change has it set against the stored notes, apply and m007InitForm016 turn it white, and
 * CloseButton_Click reads it to decide whether to ask. m007InitForm016 has to run before the
 * window is shown, since the constructor loads no notes.
 */
#include "cube/ui/form016_cube_notes.h"

#include <utility>

#include "cube/cube_contents.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/cube_texts.h"
#include "cube/ui/form058_cube_information.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"
#include "records/record_file.h"
#include "shell/control_file.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "shell/ui/pending_text.h"

namespace {
constexpr int32_t kApplyIdleFace = 0xE0E0E0;

}  // namespace

Form016::Form016()
    : Form(16, FormStyle{.Kind = FormKind::Sizable,
                         .MdiChild = false,
                         .ControlBox = false,
                         .MinButton = false,
                         .MaxButton = false,
                         .ShowInTaskbar = false}) {
  setCaption(" W16-M  Cube Notes");
  setDesignedSize(5892, 3084);
  MessageBar = newBar(client(), "MessageBar", 60, 60, 5775, 225, blackPanelLook());
  ApplyButton = newButton(client(), "ApplyButton", "&Apply", 60, 375, 975);
  CloseButton = newButton(client(), "CloseButton", "&Close", 1140, 375, 975);
  Label1 = std::make_unique<Label>(client());
  // The whole room between Close and "?": two lines of the hint, not three cut to two.
  Label1->Move(2175, 330, 3225, 450);
  Label1->setCaption("To Copy, Cut and Paste text, use Ctrl+C, Cntl+X and Ctrl+V");
  Label1->setAlignment(2);
  Label1->setWordWrap(true);
  Label1->setFont(boldFont());
  HelpButton = newButton(client(), "HelpButton", "?", 5460, 375, 375);
  Text1 = std::make_unique<TextBox>(client(), true);
  Text1->Name = "Text1";
  Text1->Move(60, 870, 5775, 2145);
  Text1->setScrollBars(2);
  Text1->setFont(plainFont("Arial", 9));
  Text1->setBackColor(0xFFFFFF);
  Text1->setForeColor(0);

  ApplyButton->Click = [this] { ApplyButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  Text1->Change = [this] { Text1_Change(); };
}

Form016::~Form016() = default;

void Form016::Form_Load() {
  // The push onto the modal stack is matched by the pop in Form_QueryUnload, under the same name.
  setSizeLimits(6015, 3495, 15000, 0);
  m005PushModalForm("Form016");
}

void Form016::Form_QueryUnload(int&, int) {
  // Without a shell file (it failed to open) there is no viewer to close.
  if (gShellFileNumber > 0) m001CloseShellHelp();
  m005PopModalForm("Form016");
}

void Form016::Form_Resize() {
  if (gSuppressEvents == 1) return;
  // The frame is known only once the window is shown: the offsets follow it.
  int w = 0, h = 0;
  freeSize(*this, 120, 945, w, h);  // too small: the moves below fail, ignored
  ignoringErrors([&] { Text1->Move(Text1->Left(), Text1->Top(), w, h); });
  ignoringErrors([&] { MessageBar->setWidth(w); });
  // Keeps the button's right edge level with that of Text1, which starts at 60: a free width of
  // 5775 gives 5775 + 60 - 375 = 5460, the place set in the constructor.
  ignoringErrors([&] { HelpButton->setLeft(w + 60 - 375); });
}

// Runs on each change of the text. Apply is enabled even when the user has typed the stored notes
// back, because only the box's colour depends on the comparison with gCube.Notes.
void Form016::Text1_Change() {
  if (gSuppressEvents == 1) return;
  showEditState(*Text1, gCube.Notes);
  ApplyButton->setEnabled(true);
}

// The result turns true only in the last step, so refused notes, or a step that fails earlier,
// report false and CloseButton_Click can tell that nothing was confirmed as stored.
bool Form016::apply() {
  bool stored = false;
  runHandler(this, "Apply Button", [&] {
    // Notes the cube cannot keep stay unstored and pending, and the bar says why.
    StoredText checked = storedText(Text1->Text(), kCubeNotesText);
    if (!checked.refusal.empty()) {
      showWarning(*MessageBar, checked.refusal);
      return;
    }
    clearMessageBar(*MessageBar);
    // White again means no edit is pending, so a Close after this does not ask.
    Text1->setBackColor(0xFFFFFF);
    m007StoreCubeNotes(std::move(checked.text));
    // Follows the store so that W58 is set up from the notes just kept; it is brought to the front
    // only if it is registered.
    m007InitForm058();
    if (Form* w = FormRegistry::find(58)) w->ZOrder(0);
    stored = true;
  });
  return stored;
}

void Form016::ApplyButton_Click() { apply(); }

// With no pending edit, or when the question is answered false, the window closes without storing.
// When it is answered true, apply must succeed first. The order of the tests matters: the question
// is asked only for a pending edit, and apply runs only after a true answer.
void Form016::CloseButton_Click() {
  runHandler(this, "Close Button", [&] {
    // Notes the cube cannot keep keep the window open with them, rather than dropping them.
    if (Text1->BackColor() == gPendingEditColour && m001AskPendingChanges(*this) && !apply()) return;
    if (!isLoaded()) return;  // the error reporter unloaded the window
    // Position and size are read from the live window, so they go into the control record before
    // Unload.
    gControl.WindowLeft(16) = float(Left());
    gControl.WindowTop(16) = float(Top());
    gControl.WindowWidth(16) = float(Width());
    gControl.WindowHeight(16) = float(Height());
    writeControlRecord();
    Unload();
  });
}

void Form016::HelpButton_Click() { m001ShowShellHelp(16, Caption()); }

void m007InitForm016() {
  Form016& w = form<Form016>();
  m001StyleButton5(*w.ApplyButton);
  m001StyleButton5(*w.CloseButton);
  m001StyleButton6(*w.HelpButton);
  w.MessageBar->setCaption("");
  w.ApplyButton->setBackColor(kApplyIdleFace);
  w.ApplyButton->setEnabled(false);
  w.Text1->setBackColor(0xFFFFFF);
  // Must stand before setText: otherwise Text1_Change would run and enable Apply again, although
  // the text is just what the cube holds.
  SuppressEvents quiet;
  w.Text1->setText(gCube.Notes);
}
