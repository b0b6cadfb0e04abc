#pragma once
// What W157 (define) and W163 (change) share: one measure, LESS THAN A, GREATER THAN A or
// BETWEEN A and B, each bound typed and confirmed with Enter, then Verify and Create.
//
// Bounds are kept as the text of the single they convert to, always with "." as the decimal
// separator, so that a cube reads the same wherever it is opened. Any change of the operator,
// NOT or a bound after a passed Verify sends the window back to the Verify state.

#include <memory>

#include "platform/forms/form.h"

class CheckBox;
class ListGrid;
class OptionButton;
class Panel3D;
class PushButton;
class TextBox;

class MeasurePredicateWindow : public Form {
public:
  ~MeasurePredicateWindow() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<Panel3D> RangePanel;
  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> VerifyButton;
  std::unique_ptr<PushButton> DoneButton;  // W157 only
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<CheckBox> Check1;
  std::unique_ptr<OptionButton> OpX[4];
  std::unique_ptr<Panel3D> OpLegend[4];
  std::unique_ptr<Panel3D> PanelA;
  std::unique_ptr<Panel3D> PanelB;
  std::unique_ptr<TextBox> Text1;
  std::unique_ptr<TextBox> Text2;
  std::unique_ptr<ListGrid> List1;  // W163 only

  void OpX_Click(int index);
  void Check1_Click();
  void Text_Change(int box);
  void Text_KeyDown(int box, int& keyCode);
  void List1_Click();
  void VerifyButton_Click();
  void CloseButton_Click();
  void DoneButton_Click();

protected:
  MeasurePredicateWindow(int number, bool change);
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  void returnToVerify();
  void confirmBound(int box);
  void verify();
  void create();
  bool m_change;
};

void m031ShowMeasPredicate(MeasurePredicateWindow& window);
// Text1 and Text2, PanelB and the operator options for gPredicateOperator.
void showBoundBoxes(MeasurePredicateWindow& window);
