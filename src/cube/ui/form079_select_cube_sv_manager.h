#pragma once
// W79, the manager panel of the Select Cube SV: Notes, Deselect and Delete for the current cube,
// and the folder shortcuts that move W13 to "My Cubes", the documents folder, the desktop or a
// saved location.

#include <memory>
#include <string>

#include "platform/forms/form.h"

class Label;
class PushButton;

class Form079 : public Form {
public:
  Form079();
  ~Form079() override;

  std::unique_ptr<Label> TitleLabel;
  std::unique_ptr<PushButton> NotesButton;
  std::unique_ptr<PushButton> DeselectButton;
  std::unique_ptr<PushButton> DeleteButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> SavedLocationsButton;
  std::unique_ptr<Label> SavedLocationsLabel;
  std::unique_ptr<PushButton> MyCubesButton;
  std::unique_ptr<Label> MyCubesLabel;
  std::unique_ptr<PushButton> MyDocumentsButton;
  std::unique_ptr<Label> MyDocumentsLabel;
  std::unique_ptr<PushButton> DesktopButton;
  std::unique_ptr<Label> DesktopLabel;
  std::unique_ptr<PushButton> DummyButton;

  void NotesButton_Click();
  void DeselectButton_Click();
  void DeleteButton_Click();
  void HelpButton_Click();
  void SavedLocationsButton_Click();
  void MyCubesButton_Click();
  void MyDocumentsButton_Click();
  void DesktopButton_Click();

private:
  // Moves W13 to a shortcut folder (fetched once and kept for the run).
  void goToFolder(std::string& kept, std::string (*fetch)(), const char* action);
};

// Styles W79's buttons (loading it) and enables them by the cube state.
void m007InitForm079();

extern std::string gMyCubesFolder;     // each with a final "/"; "" until its button is used
extern std::string gMyDocumentsFolder;
