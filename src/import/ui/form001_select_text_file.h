#pragma once
// W1 Select Text File: browses drives and folders for delimited text files. A click on a file
// makes it the text file of the import and refills W3 and W4 from it.

#include <memory>
#include <string>

#include "import/ui/import_window_parts.h"
#include "platform/forms/form.h"
#include "shell/ui/folder_watch.h"

class ListGrid;
class Panel3D;
class PushButton;

class Form001 : public Form {
public:
  Form001();
  ~Form001() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> DrivesButton;
  std::unique_ptr<PushButton> BackButton;
  std::unique_ptr<PushButton> ResetButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> DummyButton;

  void ClearMessageBar();
  void DrivesButton_Click();
  void BackButton_Click();
  void ResetButton_Click();
  void HelpButton_Click();
  void List1_Click();

  LocatorWindow locator();
  // Watches the folder the list shows, so that the list follows files another program writes
  // into it, or removes, while Create Cube is open (followShownFolder).
  void watchShownFolder();

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  void followShownFolder();
  FolderWatch m_folderWatch;
};

constexpr const char* kForm001Caption = " W1  Select Text File";
constexpr int16_t kTextFileFilter = 3;

extern std::string gTextFileFolder;   // folder of the chosen text file, trailing "/"
extern std::string gDocumentsFolder;  // "" until a My Documents shortcut first needs it

// Prepares W1: looks, the start folder from the control record, the first listing.
void m002StartUpForm001();
// Makes `path` the text file of the import (a click on a file row): stores it and refills W3
// and W4 with the delimiter guessed anew, "Remove Quotes" off and line 1 left to its judgement.
void chooseTextFile(const std::string& path);
// Shows `folder` in W1 (the W140 shortcuts, W214's Go) and stores it as W1's start folder.
void showFolderInForm001(const std::string& folder);
