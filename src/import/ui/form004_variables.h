#pragma once
// W4 Variables: one row per field of the header line with its data type. Choosing a row shows
// its type; the type options change it, and W4 counts the sample values that do not fit.
// "Repeat" gives every variable clicked afterwards the type captured when it was ticked.

#include <memory>

#include "platform/controls/control_array.h"
#include "platform/forms/form.h"

class CheckBox;
class Label;
class ListGrid;
class OptionButton;
class Panel3D;
class PushButton;

class Form004 : public Form {
public:
  Form004();
  ~Form004() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> HelpButton;
  ControlArray<OptionButton> TypeX;  // 0 Numeric, 1 Date, 2 Character
  std::unique_ptr<CheckBox> RepeatCheck;
  std::unique_ptr<Label> RepeatCheckText;
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> DummyButton;

  void ClearMessageBar();
  void List1_Click();
  void TypeX_Click(int index);
  void RepeatCheck_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm004Caption = " W4  Variables";

// Fills W4 from the variables.
void m002InitForm004();
// The value checks of the selected variable: W4's message and the marked cells of W3.
void m002CheckNumeric();
void m002CheckDate();
void checkCharacter();
