#pragma once
// What W43 (define) and W165 (change) share: every subset in the list grid, two of them picked
// as operands, AND or OR, NOT, and the definition line in words.
//
// Create needs exactly two operand rows selected and shown: an operator or NOT change alone never
// stores operands the list does not show.

#include <memory>

#include "platform/forms/form.h"

class CheckBox;
class ListGrid;
class OptionButton;
class Panel3D;
class PushButton;

class BooleanSubsetWindow : public Form {
public:
  ~BooleanSubsetWindow() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<OptionButton> OpX[2];
  std::unique_ptr<CheckBox> Check1;
  std::unique_ptr<PushButton> CreateButton;
  std::unique_ptr<PushButton> NamesButton;
  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> DoneButton;  // W43 only
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;

  void List1_Click();
  void OpX_Click(int index);
  void Check1_Click();
  void NamesButton_Click();
  void CreateButton_Click();
  void CloseButton_Click();
  void DoneButton_Click();
  // The definition line from the pending operands.
  void showDefinitionLine();
  // Two rows selected: the operands shown in the list.
  bool pairShown() const;

protected:
  BooleanSubsetWindow(int number, bool change);
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  // A row other than the Universal Subset selected: what Done would drop without a subset made.
  bool operandPicked() const;
  bool m_change;
};
