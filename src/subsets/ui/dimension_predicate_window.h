#pragma once
// What W156 (define) and W164 (change) share: a dimension's values with their record counts, the
// operator and NOT, and the Verify button that turns into Create once the choice fits.
//
// Any change of the choice after a passed Verify sends the window back to the Verify state, so
// that Create always stores the values checked under the operator that is current.

#include <memory>

#include "platform/forms/form.h"

class CheckBox;
class ListGrid;
class OptionButton;
class Panel3D;
class PushButton;

class DimensionPredicateWindow : public Form {
public:
  ~DimensionPredicateWindow() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> VerifyButton;
  std::unique_ptr<PushButton> DoneButton;  // W156 only
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<CheckBox> Check1;
  std::unique_ptr<OptionButton> OpX[4];
  std::unique_ptr<Panel3D> OpLegend[4];  // beside BETWEEN, LESS and GREATER
  std::unique_ptr<ListGrid> List1;

  void List1_Changed();
  void OpX_Click(int index);
  void Check1_Click();
  void VerifyButton_Click();
  void CloseButton_Click();
  void DoneButton_Click();

protected:
  DimensionPredicateWindow(int number, bool change);
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  void returnToVerify();
  void verify();
  void create();
  bool m_change;
};

// The values of gPredicateDimension in binary text order with their record counts; fills
// gDimenListValues (1..V) in the order of the rows.
void m031BuildDimenList(DimensionPredicateWindow& window);
// The predicate text into the window's StatusBar.
void m031ShowDimenPredicate(DimensionPredicateWindow& window);
