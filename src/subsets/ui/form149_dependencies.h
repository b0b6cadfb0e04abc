#pragma once
// W149-M Dependencies: what refers to the dimension about to be removed; Remove is offered only
// when nothing does.

#include <memory>

#include "platform/forms/form.h"

class ListGrid;
class Panel3D;
class PushButton;

class Form149 : public Form {
public:
  Form149();
  ~Form149() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> RemoveButton;
  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<Panel3D> NoticePanel;
  std::unique_ptr<ListGrid> List1;

  void RemoveButton_Click();
  void CloseButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  void leave(int16_t result);
};

constexpr const char* kForm149Caption = " W149-M  Dependencies";

// Fills W149 for gDimensionToRemove, named in its status bar.
void m025InitForm149();
// W9's and W196's Remove: W149 at its stored place, filled and shown modally; gDialogResult 0
// when the dimension was removed, 1 when not.
void m025ShowForm149();
