#pragma once
// What W156 (define) and W164 (change) share: a dimension's values with their record counts, the
// operator and NOT, and the Verify button that turns into Create once the choice fits.
//
// Any change of the choice after a passed Verify sends the window back to the Verify state, so
// that Create always stores the values checked under the operator that is current.

#include <memory>

#include "subsets/ui/definition_window_parts.h"

class ListGrid;

class DimensionPredicateWindow : public PredicateWindow {
public:
  ~DimensionPredicateWindow() override;

  std::unique_ptr<ListGrid> List1;

  void List1_Changed();
  void OpX_Click(int index);
  void Check1_Click();
  void CloseButton_Click() override;

protected:
  DimensionPredicateWindow(int number, bool change);
  void Form_Load() override;
  void Form_Resize() override;

private:
  void verify() override;
  void create() override;
  bool hasUnstoredPredicate() const override;
  void storeBegunPredicate() override;
};

// The values of gPredicateDimension in binary text order with their record counts; fills
// gDimenListValues (1..V) in the order of the rows.
void m031BuildDimenList(DimensionPredicateWindow& window);
// The predicate text into the window's StatusBar.
void m031ShowDimenPredicate(DimensionPredicateWindow& window);
