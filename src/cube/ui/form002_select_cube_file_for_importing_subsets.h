#pragma once
// W2-M Select Cube File For Importing Subsets: a locator over folders and cube files. A click on
// a cube file other than the open one reads it beside the open cube and lists its subsets in
// W55; only a release-33 cube is accepted.

#include <memory>

#include "platform/forms/form.h"

class ListGrid;
class Panel3D;
class PushButton;

class Form002 : public Form {
public:
  Form002();
  ~Form002() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> DrivesButton;
  std::unique_ptr<PushButton> BackButton;
  std::unique_ptr<PushButton> ResetButton;
  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> StatusBar;  // the folder shown
  std::unique_ptr<ListGrid> List1;     // folders and cube files
  std::unique_ptr<PushButton> DummyButton;

  void ClearMessageBar();
  void List1_Click();
  void BackButton_Click();
  void ResetButton_Click();
  void DrivesButton_Click();
  void CloseButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  // Lists `folder` (cube files only) and shows it as the next level; a failure shows its message
  // and lists the level shown before again.
  void scanAndShow(std::string folder);
};

constexpr const char* kForm002Caption = " W2-M  Select Cube File For Importing Subsets";

// Prepares W2 from gOtherCubeFolder and gOtherCubePath.
void m048InitForm002();
// Refills W2's grid from the locator state.
void m048FillForm002();
