#pragma once
// W7-M Dimensions and Measures: for each chosen variable whether it becomes a dimension, a
// measure or both, within the rules of its data type.

#include <memory>

#include "platform/forms/form.h"

class CheckBox;
class Label;
class ListGrid;
class Panel3D;
class PushButton;

class Form007 : public Form {
public:
  Form007();
  ~Form007() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> NextButton;
  std::unique_ptr<PushButton> CancelButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<CheckBox> DimenCheck;
  std::unique_ptr<Label> DimenLabel;
  std::unique_ptr<CheckBox> MeasCheck;
  std::unique_ptr<Label> MeasLabel;
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> DummyButton;

  void ClearMessageBar();
  void List1_Click();
  void DimenCheck_Click();
  void MeasCheck_Click();
  void NextButton_Click();
  void CancelButton_Click();
  void HelpButton_Click();
  // The message bar between two clicks: empty, or the reminder that no variable is a dimension.
  void showStandingMessage();

protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  void showRuleAnswer(const std::string& refusal);
};

constexpr const char* kForm007Caption = " W7-M  Dimensions and Measures";

// Fills W7 from the choice rows, selecting gCurrentChoice (row 1 when it is out of range).
void m006InitForm007();
// The Dimen? and Meas? boxes of gCurrentChoice.
void m006ShowDimenMeasChoice();
