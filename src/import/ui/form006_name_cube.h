#pragma once
// W6-M Name Cube: the folder and file name of the new cube. "Verify" checks them, then the
// button reads "Create" and opens W56 Build Cube, which builds the cube at gOutputFilePath.
//
// m002VerifyFileName and m002RefreshVerifyButton work on any window with the members Text1,
// StatusBar, StatusBar2 and MessageBar, so the other save windows use them too.

#include <memory>
#include <string>

#include "import/save_name_verification.h"
#include "import/ui/import_window_parts.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form.h"
#include "shell/start_values.h"
#include "shell/locator.h"

class ListGrid;

class Form006 : public Form {
public:
  Form006();
  ~Form006() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> DrivesButton;
  std::unique_ptr<PushButton> BackButton;
  std::unique_ptr<PushButton> ResetButton;
  std::unique_ptr<PushButton> CancelButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<PushButton> CreateButton;
  std::unique_ptr<TextBox> Text1;
  std::unique_ptr<Panel3D> StatusBar2;
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> DummyButton;

  void ClearMessageBar();
  void DrivesButton_Click();
  void BackButton_Click();
  void ResetButton_Click();
  void List1_Click();
  void Text1_Change();
  void Text1_KeyDown(int& keyCode, int shift);
  void CreateButton_Click();
  void CancelButton_Click();
  void HelpButton_Click();

  LocatorControls locator();

protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  void openFolder(const std::string& folder);
  void afterMove();
  int m_widthMargin = 0;
  int m_heightMargin = 0;
};

constexpr const char* kForm006Caption = " W6-M  Name Cube";

// Sets W6 up: the start folder (the current cube's, else "My Cubes", else the documents
// folder), an empty name and "Verify" disabled.
void m002InitForm006();

// Verifies the window's typed name in the folder its StatusBar shows.
template <class W>
void m002VerifyFileName(W& w) {
  std::string message;
  if (!m002VerifyCubeName(w.StatusBar->Caption(), w.Text1->Text(), message)) {
    if (w.Text1->Text().empty()) {
      w.Text1->setBackColor(0xFFFFFF);
      w.CreateButton->setEnabled(false);
    }
    showWarning(*w.MessageBar, message);
    w.Text1->SetFocus();
    return;
  }
  w.StatusBar2->setCaption(saveAsText(gOutputFilePath));
  w.Text1->setBackColor(0xFFFFFF);
  w.CreateButton->setCaption("Create");
  w.CreateButton->setBackColor(kVerifyButtonColour);
  w.CreateButton->SetFocus();
}

// Brings the name box, the " Save as " line and the action button in step with `folder`.
template <class W>
void m002RefreshVerifyButton(W& w, PushButton& button, const std::string& actionWord,
                             const std::string& folder) {
  const bool empty = w.Text1->Text().empty();
  switch (m002RefreshVerifyDecision(empty, folder, button.Caption(), actionWord)) {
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
