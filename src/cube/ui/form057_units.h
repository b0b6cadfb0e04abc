#pragma once
// W57-M Units: the units of all measures, edited on a working copy. A click on a measure puts
// its unit into the entry; Enter stores the entry into the working copy. With Repeat ticked,
// every clicked measure gets the Repeat unit. Apply writes the units into the cube file; Cancel
// drops them. Apply and a click on another measure ask through W52 about a unit typed and not
// confirmed.

#include <memory>

#include "platform/forms/form.h"

class CheckBox;
class ListGrid;
class Panel3D;
class PushButton;
class TextBox;

class Form057 : public Form {
public:
  Form057();
  ~Form057() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> ApplyButton;
  std::unique_ptr<PushButton> CancelButton;
  std::unique_ptr<CheckBox> RepeatCheck;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<TextBox> Text1;  // the current measure's unit
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> DummyButton;

  void ClearMessageBar();
  void List1_Click();
  void Text1_Change();
  void Text1_KeyDown(int& keyCode, int shift);
  void RepeatCheck_Click();
  void ApplyButton_Click();
  void CancelButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  void refillKeepingTop();
  void storePlacement();
  // Takes the typed unit into the working units, or says in the bar why it cannot (false).
  bool takeTypedUnit();
  // Before Apply or another row leaves a unit typed and not confirmed: asks through W52. True
  // when the step may go on: the answer was no, or yes and the unit was taken.
  bool settleTypedUnit();
};

constexpr const char* kForm057Caption = " W57-M  Units";

// Fills W57 from the working copy of the units (gWorkingUnits).
void m007InitForm057();
