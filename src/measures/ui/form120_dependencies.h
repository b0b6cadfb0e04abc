#pragma once
// W120-M Dependencies: what would go with the selected defined measure, and Remove, which takes
// the measure out of the cube with all of it.

#include <memory>

#include "platform/forms/form.h"

class Label;
class ListGrid;
class Panel3D;
class PushButton;

class Form120 : public Form {
public:
  Form120();
  ~Form120() override;

  std::unique_ptr<Panel3D> MessageBar, StatusBar;
  std::unique_ptr<Label> NoticePanel;
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> RemoveButton, CloseButton, HelpButton, DummyButton;

  void RemoveButton_Click();
  void CloseButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

constexpr const char* kForm120Caption = " W120-M  Dependencies";

void m023InitForm120();
// Registers Processing operation 25.
void installForm120();
