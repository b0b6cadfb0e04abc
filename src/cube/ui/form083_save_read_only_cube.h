#pragma once
// W83-M Save Read-Only Cube: a ".CUBE" locator with a name box in which the user names the new
// cube file that the changed copy of a read-only cube is saved to. Verify checks the name in the
// shown folder; Create writes the cube there and makes it the current cube.

#include <memory>
#include <string>

#include "platform/forms/form.h"
#include "platform/runtime/errors.h"
#include "shell/ui/locator_grid.h"

class ListGrid;
class Panel3D;
class PictureBox;
class PushButton;
class TextBox;

class Form083 : public Form {
public:
  Form083();
  ~Form083() override;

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
  std::unique_ptr<PictureBox> Pic2;

  void ClearMessageBar();
  LocatorWindow locator();
  std::string startFolder();
  void refillLocator();

  void CreateButton_Click();
  void CancelButton_Click();
  void Text1_Change();
  void Text1_KeyDown(int& keyCode, int shift);
  void List1_Click();
  void BackButton_Click();
  void ResetButton_Click();
  void DrivesButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  void verifyFileName();
  void refreshVerifyButton();
  void setVerify(bool enabled);
  void reportError(const std::string& action, const RuntimeError& e);
};

// Prepares W83 (loading it): starts in "My Cubes", else the documents folder, else the drives.
void m007InitForm083();
