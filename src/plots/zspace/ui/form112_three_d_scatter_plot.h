#pragma once
// W112 3D Scatter Plot: the records of the record list in an oblique view of the box of the
// Z-space X, Y and Z measures, every record or those of the current slice, with shadows on three
// faces. Its close box hides it; it draws again when shown and stale.

#include <array>
#include <memory>

#include "platform/forms/form.h"

class OptionButton;
class Panel3D;
class PictureBox;
class PushButton;

class Form112 : public Form {
public:
  Form112();
  ~Form112() override;

  std::unique_ptr<Panel3D> MessageBar, ScaleModePanel, OptionPanel, BasePanel;
  std::array<std::unique_ptr<OptionButton>, 2> OptionX;  // 0 "Entire Z Space", 1 "Current Slice"
  std::unique_ptr<PushButton> MetafileButton, DisplayButton, HelpButton, DummyButton;
  std::unique_ptr<PictureBox> Pic1;

  void ClearMessageBar();
  void OptionX_Click(int index);
  void DisplayButton_Click();
  void MetafileButton_Click();
  void HelpButton_Click();

protected:
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

constexpr const char* kForm112Caption = " W112  3D Scatter Plot";

// The message bar's text for the current settings: " Entire Z Space", or the current slice with
// its bounds text in double parentheses.
std::string m024Form112MessageText();
// Draws W112 when it is shown, not closed by the user, and stale (operation 49).
void m024InitForm112();
// The 3D buttons of the SV managers: shows W112 again, not hidden any more, and draws it.
void m024ShowForm112();
// Operation 49's procedure and W112's metafile row.
void installForm112();
