#pragma once
// What W157 (define) and W163 (change) share: one measure, LESS THAN A, GREATER THAN A or
// BETWEEN A and B, each bound typed and confirmed with Enter, then Verify and Create.
//
// Bounds are kept as the text of the single they convert to, always with "." as the decimal
// separator, so that a cube reads the same wherever it is opened. Any change of the operator,
// NOT or a bound after a passed Verify sends the window back to the Verify state.

#include <memory>

#include "subsets/ui/definition_window_parts.h"

class ListGrid;
class TextBox;

class MeasurePredicateWindow : public PredicateWindow {
public:
  ~MeasurePredicateWindow() override;

  std::unique_ptr<Panel3D> RangePanel;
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

protected:
  MeasurePredicateWindow(int number, bool change);
  void Form_Load() override;
  void Form_Resize() override;

private:
  void confirmBound(int box);
  void verify() override;
  void create() override;
  bool hasUnstoredPredicate() const override;
  void storeBegunPredicate() override;
};

void m031ShowMeasPredicate(MeasurePredicateWindow& window);
// Text1 and Text2, PanelB and the operator options for gPredicateOperator.
void showBoundBoxes(MeasurePredicateWindow& window);
