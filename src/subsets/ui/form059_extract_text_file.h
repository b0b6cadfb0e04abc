#pragma once
// W59-M Extract Text File From Subset: a folder and a new file name for writing the records of
// one subset, the one W48 lists, as a tab-separated text file.

#include <memory>
#include <string>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"

class ListGrid;
struct LocatorWindow;
class Panel3D;
class PushButton;
class TextBox;

class Form059 : public Form {
public:
  Form059();
  ~Form059() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> DrivesButton;
  std::unique_ptr<PushButton> BackButton;
  std::unique_ptr<PushButton> ResetButton;
  std::unique_ptr<PushButton> CancelButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> StatusBar;    // the folder shown
  std::unique_ptr<Panel3D> SubsetBar;    // the subset being extracted
  std::unique_ptr<PushButton> ExtractButton;  // "Verify" until the name is checked, then "Extract"
  std::unique_ptr<TextBox> Text1;        // the file name, without ".txt"
  std::unique_ptr<Panel3D> StatusBar2;   // " Save as ..." or " Enter a file name"
  std::unique_ptr<ListGrid> List1;       // folders and files, or drives
  std::unique_ptr<PushButton> DummyButton;

  void ClearMessageBar();
  void DrivesButton_Click();
  void BackButton_Click();
  void ResetButton_Click();
  void List1_Click();
  void Text1_Change();
  void Text1_KeyDown(int& keyCode, int shift);
  void ExtractButton_Click();
  void CancelButton_Click();

  // The window's controls as the shared locator steps take them.
  LocatorWindow locator();
  // Shows the locator's level gLocatorDepth (the drive list at 0).
  void showLocator();
  // The subset that SubsetBar names and Extract writes, given when the window was prepared.
  int16_t subset() const { return m_subset; }
  void setSubset(int16_t subset) { m_subset = subset; }

protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  void refreshVerifyButton(const std::string& folder);
  void driveListShown();
  void verify();
  void extract();
  std::string folderShown() const;
  SizeMargins m_margins;  // taken at load: the border then plus the fixed band
  int16_t m_subset = 1;    // W59 is modal: no subset can change while it is open
};

// Prepares W59 for writing `subset`, which its SubsetBar names as W48 does.
void m013InitForm059(int16_t subset);
// Writes the records of `subset` to the verified path, keeps the file and its folder in the
// control record, closes W59 and starts the Create Cube SV on the new file.
void m013ExtractTextFile(int16_t subset);
