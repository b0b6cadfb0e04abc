#pragma once
// W5-M Select Variables: the variables that go into the cube, every one selected at first.

#include <memory>

#include "platform/forms/form.h"

class ListGrid;
class Panel3D;
class PushButton;

class Form005 : public Form {
public:
  Form005();
  ~Form005() override;

  std::unique_ptr<PushButton> NextButton;
  std::unique_ptr<PushButton> CancelButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> DummyButton;

  void NextButton_Click();
  void CancelButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

constexpr const char* kForm005Caption = " W5-M  Select Variables";

// Fills W5 with every variable, all selected.
void m002InitForm005();
