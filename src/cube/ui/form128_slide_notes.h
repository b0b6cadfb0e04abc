#pragma once
// W128-M Slide Notes: the notes of the slide being shown, to edit. Apply stores them into the
// slide and writes the cube at once; Close with an edit not applied asks whether to apply it.

#include <memory>

#include "platform/forms/form.h"

class Label;
class Panel3D;
class PushButton;
class TextBox;

class Form128 : public Form {
public:
  Form128();
  ~Form128() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> ApplyButton;
  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Label> Label1;
  std::unique_ptr<TextBox> Text1;  // the notes being edited

  void Text1_Change();
  void ApplyButton_Click();
  void CloseButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  bool apply();  // false when the notes are refused (too long to store)
};

constexpr const char* kForm128Caption = " W128-M  Slide Notes";

// Shows the notes of gSlideBuffer without leading and trailing blanks; Apply grey and disabled.
void m007InitForm128();
