#pragma once
// W106 Define Function: the definition box, the option for missing values, and the buttons that
// verify the definition (and generate its values for every record), take it back for editing,
// list the invalid values, add the result as a measure, and restart the Functions SV.

#include <array>
#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"

class Label;
class OptionButton;
class Panel3D;
class PushButton;
class TextBox;

class Form106 : public Form {
public:
  Form106();
  ~Form106() override;

  std::unique_ptr<Panel3D> MessageBar, StatusBar;
  std::unique_ptr<PushButton> VerifyButton, ChangeButton, InvalidButton, AddButton, RestartButton,
      HelpButton, DummyButton;
  std::unique_ptr<Label> ZeroLabel;
  std::array<std::unique_ptr<OptionButton>, 2> ZX;
  std::unique_ptr<TextBox> Text1;

  void ClearMessageBar();
  void VerifyButton_Click();
  void ChangeButton_Click();
  void InvalidButton_Click();
  void AddButton_Click();
  void RestartButton_Click();
  void HelpButton_Click();
  void Text1_Change();
  void ZX_Click(int index);

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  SizeMargins m_margins;
};

constexpr const char* kForm106Caption = " W106  Define Function";

// The empty state: nothing typed, only the box enabled.
void m023InitForm106();
void m023FocusForm106Text();
// Verify: status 1 when the definition was refused or Esc stopped the generation.
void m023VerifyDefinition(int16_t& status);
// The state after a transformation: only Restart and Add enabled, the box disabled.
void m023LockForm106AfterGenerate();
// Discards the pending measure and empties W106 (Change, and W145's Add and Close).
void m023ClearDefinedMeasure();
// Registers the SV procedures and the Processing operation of W106 and W62.
void installForm106();
