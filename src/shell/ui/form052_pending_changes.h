#pragma once
// W52-M Pending Changes: asks, when a notes window closes with an edit not yet confirmed, whether
// to apply it first. The answer is gDialogResult: 1 Yes (also while the window is open), 0 No.

#include <cstdint>
#include <memory>

#include "platform/forms/form.h"

class Label;
class Panel3D;
class PushButton;

extern int16_t gDialogResult;

class Form052 : public Form {
public:
  Form052();
  ~Form052() override;

  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<PushButton> YesButton;
  std::unique_ptr<PushButton> NoButton;
  // The window whose text is asked about ("In W16-M  Cube Notes"): several may ask in turn (an SV
  // switch, the program's end), and a question from the window in front names it too.
  std::unique_ptr<Label> AboutLabel;

  void YesButton_Click();
  void NoButton_Click();

protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

// The callers' side: style the buttons, centre W52 on the screen and show it modally. Returns
// true when the pending changes are to be applied. `about` is the window whose text is asked
// about: W52 names it.
bool m001AskPendingChanges(const Form& about);
