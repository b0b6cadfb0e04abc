#pragma once
// W4 Variables: one row per field of the header line with its data type. Choosing a row shows
// its type; the type options change it, and W4 counts the sample values that do not fit.
// "Repeat" gives every variable clicked afterwards the type captured when it was ticked. For a
// Date variable the order options show the order its dates are read in, as judged or as the user
// chose, and change it.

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
  // The order of a Date variable's dates: 0 "year, month, day", 1 "day, month, year", 2 "month,
  // day, year", in a panel of their own; OrderText says whether judged or chosen.
  std::unique_ptr<Panel3D> OrderPanel;
  ControlArray<OptionButton> OrderX;
  std::unique_ptr<Label> OrderText;
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> DummyButton;

  void ClearMessageBar();
  void List1_Click();
  void TypeX_Click(int index);
  void RepeatCheck_Click();
  void OrderX_Click(int index);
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
// The order options brought up to date with the selected variable: enabled for a Date variable,
// the order in force set.
void showDateOrder();
