#pragma once
// W44-M Confirm Delete Subset: what refers to the selected subset, and the confirmation of its
// deletion when nothing does.

#include <memory>

#include "platform/forms/form.h"

class ListGrid;
class Panel3D;
class PushButton;

class Form044 : public Form {
public:
  Form044();
  ~Form044() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> DeleteButton;
  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> StatusBar;   // the Subset Array notice
  std::unique_ptr<Panel3D> StatusBar1;  // the referencing subsets
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<Panel3D> StatusBar2;  // the referencing slides
  std::unique_ptr<ListGrid> List2;

  void DeleteButton_Click();
  void CloseButton_Click();

protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  void leave(int16_t result);
};

// Fills W44 for selectedSubset(); gDialogResult 0 when the deletion is allowed, 1 when refused.
void m031InitForm044();
