#pragma once
// W214-M Saved Locations: the user's favourite folders for the two file windows that pick an
// input file (W1 text files, W13 cube files). Add keeps the folder the opening window shows,
// Remove forgets one, Go moves the opening window to the chosen folder. Each opening hands W214
// the folder and what Go does; W214 knows no file window by name.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/form.h"

class ListGrid;
class Panel3D;
class PushButton;

// What Go does with the chosen folder: the opening file window shows it in its locator and
// stores it as the folder it starts in.
using SavedLocationTarget = std::function<void(const std::string& folder)>;

class Form214 : public Form {
public:
  Form214();
  ~Form214() override;

  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> RemoveButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> GoButton;
  std::unique_ptr<PushButton> AddButton;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> DummyButton;

  void ClearMessageBar();
  void PopulateList1(const std::vector<std::string>& savedLocs, int16_t locs);
  void AddButton_Click();
  void RemoveButton_Click();
  void GoButton_Click();
  void CloseButton_Click();
  void HelpButton_Click();
  void List1_Click();

  // The opening window's shown folder ("My Computer" at the drive list) and its Go step.
  void setOpener(std::string folder, SavedLocationTarget goTarget);
  // Fills the list with the first `count` folders and keeps them (the spare slot included after
  // an opening) for Go.
  void showFolders(std::vector<std::string> folders, int16_t count);

protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  std::string m_openerFolder;  // trimmed; "My Computer" at the drive list
  SavedLocationTarget m_goTarget;
  std::vector<std::string> m_shownFolders;
};

constexpr const char* kForm214Caption = " W214 Saved Locations";

// Sets W214 up for the opening window's folder ("My Computer" at the drive list), with the step
// Go takes for that window.
void m002InitForm214(const std::string& currentFolder, SavedLocationTarget goTarget);

// The Saved Locations buttons of the file windows' side panels: the in-program help closed, W214
// set up for `shownFolder` (the trimmed status text of the file window; empty, as after a
// missing folder, is the drive list), placed at its stored rectangle and shown modal.
void openSavedLocations(const std::string& shownFolder, SavedLocationTarget goTarget);
