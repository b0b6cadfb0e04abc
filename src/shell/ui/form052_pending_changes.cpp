/*
 * Asks a modal Yes or No question and hands the answer back through gDialogResult.
 * m001AskPendingChanges names the window concerned, centres the form and shows it; each button
 * writes its answer and unloads, and the caller's side then reads the global. Loading pushes the
 * form's name on the modal stack and unloading pops it, so the two must stay paired.
 */
#include "shell/ui/form052_pending_changes.h"

#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/core/screen.h"
#include "platform/forms/form_registry.h"
#include "platform/runtime/text.h"
#include "shell/modal_stack.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/window_parts.h"

int16_t gDialogResult = 0;

Form052::Form052()
    : Form(52, FormStyle{.Kind = FormKind::FixedBorder,
                         .MdiChild = false,
                         .ControlBox = false,
                         .MinButton = false,
                         .MaxButton = false,
                         .ShowInTaskbar = false}) {
  setCaption(" W52-M  Pending Changes");
  setDesignedSize(5124, 1056);
  StatusBar = newBar(client(), "", 120, 120, 4875, 225, {.font = plainFont()});
  StatusBar->setCaption(" You have pending changes. Do you want to Apply them?");
  YesButton = newButton(client(), "", "&Yes", 120, 540, 975);
  NoButton = newButton(client(), "", "&No", 1200, 540, 975);
  // Beside the buttons, in two lines at most: the longest caption wraps once.
  AboutLabel = std::make_unique<Label>(client());
  AboutLabel->Move(2295, 510, 2709, 450);
  AboutLabel->setFont(plainFont());
  AboutLabel->setVisible(false);
  YesButton->Click = [this] { YesButton_Click(); };
  NoButton->Click = [this] { NoButton_Click(); };
  asksWithNegativeAnswer(NoButton.get());
}

Form052::~Form052() = default;

void Form052::Form_Load() { m005PushModalForm("Form052"); }

void Form052::Form_Activate() {
  YesButton->SetFocus();
  // Yes is preset on activation, so a close that goes through neither button leaves the answer at
  // 1.
  gDialogResult = 1;
}

void Form052::Form_QueryUnload(int&, int) { m005PopModalForm("Form052"); }

void Form052::YesButton_Click() {
  gDialogResult = 1;
  Unload();
}

void Form052::NoButton_Click() {
  gDialogResult = 0;
  Unload();
}

bool m001AskPendingChanges(const Form& about) {
  Form052& w = form<Form052>();
  w.AboutLabel->setCaption("In " + Trim(about.Caption()));
  w.AboutLabel->setVisible(true);
  m001StyleButton5(*w.YesButton);
  m001StyleButton5(*w.NoButton);
  // Half the free space goes on each side: a window 5124 wide on a screen of 19200 gets a left
  // edge of 7038.
  w.Move((Screen::Width() - w.Width()) / 2, (Screen::Height() - w.Height()) / 2);
  w.ShowModal();
  // The answer lives in a global because the form has already unloaded itself by this point.
  return gDialogResult != 0;
}
