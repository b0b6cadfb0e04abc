#pragma once
// W16-M Cube Notes: edits the notes of the open cube. Apply stores them and writes the whole
// cube record to the cube file at once; Close with an edit not applied asks W52 first.

#include <memory>

#include "platform/forms/form.h"

class Label;
class Panel3D;
class PictureBox;
class PushButton;
class TextBox;

class Form016 : public Form {
public:
  Form016();
  ~Form016() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> ApplyButton;
  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<Label> Label1;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<TextBox> Text1;

  void ApplyButton_Click();
  void CloseButton_Click();
  void HelpButton_Click();
  void Text1_Change();

protected:
  void Form_Load() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  // Stores the notes, or says in the message bar why they cannot be stored (false).
  bool apply();
};

// Prepares W16 (loading it) before it is shown: Apply grey and disabled, the notes as stored.
void m007InitForm016();
