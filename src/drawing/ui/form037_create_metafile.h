#pragma once
// W37-M Create Metafile: the save chooser of the metafile export. The user walks drives and
// folders, types a name, has it verified (".emf" is always added) and presses Create, which
// draws the plot once more into that file (Processing operation 99). The folder and the last
// file written are kept in the control record, so the next export starts where this one ended.
// An existing file is never chosen; one that appears between Verify and Create is replaced
// only when the user says so.

#include <memory>
#include <string>

#include "platform/forms/form.h"

class ListGrid;
struct LocatorWindow;
class Panel3D;
class PushButton;
class TextBox;

class Form037 : public Form {
public:
  Form037();
  ~Form037() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> DrivesButton;
  std::unique_ptr<PushButton> BackButton;
  std::unique_ptr<PushButton> ResetButton;
  std::unique_ptr<PushButton> CancelButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> StatusBar;   // the folder shown
  std::unique_ptr<PushButton> CreateButton;  // "Verify" until the name is verified, then "Create"
  std::unique_ptr<TextBox> Text1;       // the file name, without ".emf"
  std::unique_ptr<Panel3D> StatusBar2;  // " Save as ..." or a prompt
  std::unique_ptr<ListGrid> List1;      // folders and files, or drives
  std::unique_ptr<PushButton> DummyButton;

  // Empty caption, white on black.
  void ClearMessageBar();
  // Redraws the locator part: status bar, list and the Drives, Back and Reset buttons, for the
  // folder of the current depth; `homePath` is the remembered folder (emptied when the folder
  // shown has vanished).
  void showLocator(std::string& homePath);
  // The window's controls as the shared locator steps take them.
  LocatorWindow locator();
  // Brings name box, " Save as " line and CreateButton in step with the folder now shown.
  void refreshVerifyButton(const std::string& folderShown);

  void DrivesButton_Click();
  void BackButton_Click();
  void ResetButton_Click();
  void CancelButton_Click();
  void HelpButton_Click();
  void CreateButton_Click();
  void List1_Click();
  void Text1_Change();
  void Text1_KeyDown(int& keyCode, int shift);

protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  void guarded(const char* action, void (Form037::*handler)());
  void verify();
  void create();
  void backToVerify(const std::string& message);
  void driveListShown();
  std::string folderShown() const;
};

// Prepares W37 before W88 sizes, places and shows it: looks, the remembered folder and file
// (forgotten when they no longer exist), the locator on that folder, an empty name.
void m009InitForm037();
