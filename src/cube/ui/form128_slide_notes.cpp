/*
 * Edits the notes of the current slide as a draft in a text box, starting from gSlideBuffer, which
 * must already hold that slide when m007InitForm128 runs. Typing marks the draft as pending; the
 * colour of the box is that mark, and Close reads it to decide whether to ask. Apply and Close
 * both store through apply(), which checks the text, updates the buffer and the slide, and saves
 * the slides. Close also records the window's place and size.
 */
#include "cube/ui/form128_slide_notes.h"

#include <utility>

#include "cube/cube_contents.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/cube_texts.h"
#include "cube/slide_buffer.h"
#include "cube/ui/content_window_parts.h"
#include "cube/ui/form074_slide_notes.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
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
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "shell/ui/pending_text.h"
#include "platform/runtime/colour_names.h"

namespace {
constexpr int32_t kApplyButtonGrey = 0xE0E0E0;
}  // namespace

Form128::Form128()
    : Form(128, FormStyle{.Kind = FormKind::Sizable,
                          .MdiChild = false,
                          .ControlBox = false,
                          .MinButton = false,
                          .MaxButton = false,
                          .ShowInTaskbar = false}) {
  setCaption(kForm128Caption);
  setDesignedSize(5892, 3084);
  QWidget* c = client();
  MessageBar = makeMessageBar(c, 60, 60, 5775, 225);
  ApplyButton = makeButton(c, "&Apply", 60, 375, 975, 375);
  CloseButton = makeButton(c, "&Close", 1140, 375, 975, 375);
  HelpButton = makeButton(c, "?", 5460, 375, 375, 375);
  Label1 = makeBoldLabel(c, "To Copy, Cut and Paste text, use Ctrl+C, Cntl+X and Ctrl+V", 2175,
                         330, 3225, 450);  // two lines between Close and "?", not three cut
  Label1->setAlignment(2);
  Label1->setWordWrap(true);
  Text1 = std::make_unique<TextBox>(c, true);
  Text1->setFont(plainFont("Arial", 9));
  Text1->setScrollBars(2);
  Text1->Move(60, 870, 5775, 2145);
  Text1->Change = [this] { Text1_Change(); };
  ApplyButton->Click = [this] { ApplyButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form128::~Form128() = default;

void Form128::Form_Load() {
  setSizeLimits(6015, 3495, 15000, 0);
  // Undone by the pop in Form_QueryUnload under the same name.
  m005PushModalForm("Form128");
}

void Form128::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  // 945 is the box's top at 870 plus 75 below it. When there is not enough room, the controls stay
  // where they are.
  if (!freeSize(*this, 120, 945, w, h)) return;
  Text1->Move(Text1->Left(), Text1->Top(), w, h);
  MessageBar->setWidth(w);
  HelpButton->setLeft(w + 60 - 375);
}

void Form128::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form128");
}

void Form128::Text1_Change() {
  if (gSuppressEvents == 1) return;
  // Compared with the trimmed notes because m007InitForm128 shows them trimmed; otherwise stored
  // blanks would count as an edit.
  showEditState(*Text1, Trim(gSlideBuffer.Notes));
  ApplyButton->setEnabled(true);
}

bool Form128::apply() {
  // Notes the cube cannot keep (too long, or characters it has no byte for) stay unstored and
  // pending.
  StoredText checked = storedText(Text1->Text(), kSlideNotesText);
  // Tested before anything is changed, so a refusal leaves the buffer, the slide and the file as
  // they were.
  if (!checked.refusal.empty()) {
    showWarning(*MessageBar, checked.refusal);
    return false;
  }
  clearMessageBar(*MessageBar);
  // Removes the pending mark, so Close right after Apply asks nothing.
  Text1->setBackColor(kWhite);
  gSlideBuffer.Notes = std::move(checked.text);
  // Slides count from 1. With no current slide, or a number outside the cube, only the buffer
  // takes the notes and nothing is saved.
  if (gCurrentSlide >= 1 && gCube.Slides.inRange(gCurrentSlide)) {
    // The whole buffer replaces the slide, not just its notes, so the buffer must belong to
    // gCurrentSlide.
    gCube.Slides(gCurrentSlide) = gSlideBuffer;
    saveCubeParts({CubePart::Slides});
  }
  // Looked up first because form<Form074>() would load the window; an open one is refilled with
  // the new notes and brought to the front.
  if (FormRegistry::findType<Form074>()) {
    m007InitForm074();
    form<Form074>().ZOrder(0);
  }
  return true;
}

void Form128::ApplyButton_Click() {
  runHandler(this, "Apply Button", [&] {
    // The result is not needed here: a refusal already shows in the message bar and the window
    // stays open either way.
    apply();
  });
}

void Form128::CloseButton_Click() {
  // The question comes only with a pending edit, and apply() runs only when the answer is to
  // apply. If it then refuses, the handler returns before the placement is written.
  runHandler(this, "Close Button", [&] {
    // Notes too long to store keep the window open with them, rather than dropping them.
    if (Text1->BackColor() == gPendingEditColour && m001AskPendingChanges(*this) && !apply()) return;
    // Read while the window still exists, and written to the control file before Unload.
    gControl.WindowLeft(128) = float(Left());
    gControl.WindowTop(128) = float(Top());
    gControl.WindowWidth(128) = float(Width());
    gControl.WindowHeight(128) = float(Height());
    writeControlRecord();
    Unload();
  });
}

void Form128::HelpButton_Click() { m001ShowShellHelp(128, Caption()); }

void m007InitForm128() {
  gCurrentProcName = "m007InitForm128";
  Form128& w = form<Form128>();
  m001StyleButton5(*w.ApplyButton);
  m001StyleButton5(*w.CloseButton);
  m001StyleButton6(*w.HelpButton);
  w.MessageBar->setCaption("");
  w.ApplyButton->setBackColor(kApplyButtonGrey);
  w.ApplyButton->setEnabled(false);
  w.Text1->setBackColor(kWhite);
  // Stays in force to the end of the function, so setText does not run Text1_Change, which would
  // enable Apply again.
  SuppressEvents quiet;
  w.Text1->setText(Trim(gSlideBuffer.Notes));
}
