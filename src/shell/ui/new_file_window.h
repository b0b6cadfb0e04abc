#pragma once
// The Verify step of a window that creates a new file, on its controls. Any window with the
// members Text1 (the name box), StatusBar (the folder shown), StatusBar2 (the " Save as " line)
// and MessageBar works with these; the action button is passed in, since its name and word differ
// ("Create", "Extract").

#include <cstdint>
#include <string>

#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/runtime/text.h"
#include "shell/locator.h"
#include "shell/new_file_names.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/window_parts.h"

// The name box changed: a name turns the box pending and the action button back into an enabled
// Verify; an empty box is trimmed, says " Enter a file name" and turns the button off. The
// window also needs DrivesButton and BackButton, which a name enables again.
template <class W>
void m002FileNameTyped(W& w, PushButton& button) {
  clearMessageBar(*w.MessageBar);
  if (!Trim(w.Text1->Text()).empty()) {
    w.Text1->setBackColor(gPendingEditColour);
    w.StatusBar2->setCaption("");
    button.setCaption("Verify");
    button.setBackColor(kVerifyButtonColour);
    button.setEnabled(true);
    w.DrivesButton->setEnabled(true);
    w.BackButton->setEnabled(true);
  } else {
    {
      SuppressEvents quiet;
      w.Text1->setText(Trim(w.Text1->Text()));
    }
    w.Text1->setBackColor(0xFFFFFF);
    w.StatusBar2->setCaption(" Enter a file name");
    button.setCaption("Verify");
    button.setEnabled(false);
  }
}

// Checks the typed name in the folder shown. Accepted: the " Save as " line, and the button shows
// `actionWord` on `actionColour`. Refused: the reason in the message bar (and the button off when
// there is no name at all). True when accepted.
template <class W>
bool m002VerifyFileName(W& w, PushButton& button, const std::string& extension,
                        const std::string& actionWord, int32_t actionColour) {
  std::string message;
  if (!verifyNewFileName(w.StatusBar->Caption(), w.Text1->Text(), extension, message)) {
    if (Trim(w.Text1->Text()).empty()) {
      w.Text1->setBackColor(0xFFFFFF);
      button.setEnabled(false);
    }
    showWarning(*w.MessageBar, message);
    w.Text1->SetFocus();
    return false;
  }
  w.StatusBar2->setCaption(saveAsText(gOutputFilePath));
  w.Text1->setBackColor(0xFFFFFF);
  button.setCaption(actionWord);
  button.setBackColor(actionColour);
  button.SetFocus();
  return true;
}

// Brings the name box, the " Save as " line and the action button in step with `folder`, the
// folder the locator shows now.
template <class W>
void m002RefreshVerifyButton(W& w, PushButton& button, const std::string& actionWord,
                             const std::string& folder) {
  switch (refreshVerifyDecision(w.Text1->Text(), folder, button.Caption(), actionWord)) {
    case VerifyRefresh::DisableButton:
      button.setEnabled(false);
      w.Text1->SetFocus();
      return;
    case VerifyRefresh::RestoreAction:
      button.setEnabled(true);
      w.Text1->setBackColor(0xFFFFFF);
      w.StatusBar2->setCaption(saveAsText(gOutputFilePath));
      button.setBackColor(kRestoredActionColour);
      button.setCaption(actionWord);
      button.SetFocus();
      return;
    case VerifyRefresh::BackToVerify:
      button.setEnabled(true);
      w.Text1->setBackColor(gPendingEditColour);
      w.StatusBar2->setCaption("");
      button.setBackColor(kVerifyButtonColour);
      button.setCaption("Verify");
      w.Text1->SetFocus();
      return;
    case VerifyRefresh::FocusName:
      button.setEnabled(true);
      w.Text1->SetFocus();
      return;
  }
}
