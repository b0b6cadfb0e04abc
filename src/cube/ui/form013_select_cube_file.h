#pragma once
// W13 Select Cube File: the locator of the Select Cube SV, listing only ".CUBE" files. One
// click on a file row makes that cube the current cube; there is no Open button.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/form.h"
#include "shell/ui/folder_watch.h"
#include "shell/ui/locator_grid.h"
#include "shell/ui/window_parts.h"

class ListGrid;
class Panel3D;
class PictureBox;
class PushButton;

class Form013 : public Form {
public:
  Form013();
  ~Form013() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> DrivesButton;
  std::unique_ptr<PushButton> BackButton;
  std::unique_ptr<PushButton> ResetButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<PictureBox> Pic2;  // Arial 9 bold: measures the status text

  // Message bar empty, white on black.
  void ClearMessageBar();
  // A message in the message bar in the given colours (the loader's notices, W56's Done).
  void showMessage(const std::string& text, int32_t backColour, int32_t foreColour);
  // The controls the locator fills.
  LocatorWindow locator();
  // Refills the grid with the shown cube (the read-only file while its copy is open).
  void refillLocator();
  // Reads the shown folder again, and refills the grid where it now lists other files (another
  // program moved, added or removed cubes, or a link's cube came back); the message bar stays
  // where nothing changed.
  void followFolder();
  // Follows the folder the list shows from now on, so that the list takes in the cubes another
  // program copies into it, removes or renames while W13 is open (followFolder).
  void watchShownFolder();

  void List1_Click();
  void BackButton_Click();
  void ResetButton_Click();
  void DrivesButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;

private:
  // By value: the read-only check may show W83, which lists other folders into the shared state.
  void clickFile(std::string file);
  void clickFolder(std::string target);
  void storeShownFolder();
  SizeMargins m_margins;  // taken at load: the border then plus the fixed band
  FolderWatch m_folderWatch;
};

// Prepares W13 (loading it) from the control record: a vanished current cube is forgotten, a
// missing folder falls back to "My Cubes", the documents folder, then the drive list.
void m007StartUpForm013();
// Shows `folder` in W13 (W214's Go) and stores it as the folder W13 starts in.
void showFolderInForm013(const std::string& folder);
// The path W13 selects: the read-only cube while its copy is open, else the current cube.
std::string m007ShownCubePath();
// W13's message bar, when W13 is loaded (the loader's and the cube builder's notices).
void showSelectCubeMessage(const std::string& text, int32_t backColour, int32_t foreColour);
