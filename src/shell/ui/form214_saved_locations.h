#pragma once
// W214-M Saved Locations: the user's favourite folders for the two file windows that pick an
// input file (W1 text files, W13 cube files). Add keeps the folder the opening window shows,
// Remove forgets one, Go moves the opening window to the chosen folder.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/form.h"

class ListGrid;
class Panel3D;
class PushButton;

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

protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

constexpr const char* kForm214Caption = " W214 Saved Locations";

// Sets W214 up for the opening window's folder ("My Computer" at the drive list).
void m002InitForm214(const std::string& currentFolder);

// What Go does for an opener: shows the folder in that window and stores it as its start
// folder. A file window registers itself under its form name ("Form001", "Form013").
using SavedLocationTarget = std::function<void(const std::string& folder)>;
void registerSavedLocationTarget(const std::string& caller, SavedLocationTarget target);
