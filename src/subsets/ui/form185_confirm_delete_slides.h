#pragma once
// W185-M Confirm Delete Slides: the slides that go with a subset being deleted. It deletes
// nothing itself: Delete leaves gDialogResult 0 (go on), Close 1 (stop), and W44 acts on that.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/form.h"

class ListGrid;
class Panel3D;
class PushButton;

class Form185 : public Form {
public:
  Form185();
  ~Form185() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> DeleteButton;
  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> StatusBar;  // names the subset
  std::unique_ptr<ListGrid> List1;     // the slides to be deleted

  void DeleteButton_Click();
  void CloseButton_Click();
  void HelpButton_Click();
  // Empties MessageBar, white on black.
  void ClearMessageBar();

protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  void leave(int16_t result);
};

constexpr const char* kForm185Caption = " W185-M    Confirm Delete Slides";

// Fills W185 with the slides at `positions` of CubeRecord.Slides, which refer to the subset named
// `subsetName` (its identifier and name); sets gDialogResult to 1. Does not show it.
void m031InitForm185(const std::vector<int16_t>& positions, const std::string& subsetName);
