#pragma once
// W140, the side panel of the Create Cube SV: a title strip and shortcuts that move W1 to the
// documents folder, the desktop folder or a saved location, and Help.

#include <memory>

#include "platform/forms/form.h"

class Label;
class PushButton;

class Form140 : public Form {
public:
  Form140();
  ~Form140() override;

  std::unique_ptr<Label> Label1;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> SavedLocationsButton;
  std::unique_ptr<Label> SavedLocationsLabel;
  std::unique_ptr<PushButton> MyDocumentsButton;
  std::unique_ptr<Label> MyDocumentsLabel;
  std::unique_ptr<PushButton> DesktopButton;
  std::unique_ptr<Label> DesktopLabel;
  std::unique_ptr<PushButton> DummyButton;

  void HelpButton_Click();
  void SavedLocationsButton_Click();
  void MyDocumentsButton_Click();
  void DesktopButton_Click();
};

constexpr const char* kForm140HelpCaption = " W140  Create Cube";

// The looks of W140's buttons, before the SV shows it.
void m002InitForm140Buttons();
