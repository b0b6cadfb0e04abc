#pragma once
// W6-M Name Cube: the folder and file name of the new cube. "Verify" checks them, then the
// button reads "Create" and opens W56 Build Cube, which builds the cube at gOutputFilePath.

#include <memory>
#include <string>

#include "import/ui/import_window_parts.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form.h"
#include "shell/start_values.h"
#include "shell/locator.h"
#include "shell/ui/new_file_window.h"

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

  LocatorWindow locator();

protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  void openFolder(const std::string& folder);
  void afterMove();
};

constexpr const char* kForm006Caption = " W6-M  Name Cube";

// Sets W6 up: the start folder (the current cube's, else "My Cubes", else the documents
// folder), an empty name and "Verify" disabled.
void m002InitForm006();
