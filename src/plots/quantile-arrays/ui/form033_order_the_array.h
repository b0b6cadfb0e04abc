#pragma once
// The Order the Array windows, W33-M (Quantile Separation Array) and W132-M (Quantile Measure
// Array): the cells in the order in force (list 1) and the new order being built (list 2).
// Clicks on list 1 place its entries one after another at the top of the new order; Apply stores
// it, Reset brings back the opening order, Close without Apply keeps the order in force.

#include <memory>

#include "platform/forms/form.h"

class ListGrid;
class Panel3D;
class PushButton;

// The order procedures of one array: both windows handle their clicks alike through them.
struct ArrayOrderCalls {
  const char* list1Action;              // the action named in an error from a click on list 1
  int16_t (*placeEntry)(int16_t row);   // 1-based row of list 1; the new order's row, 0 = none
  void (*showOrderInForce)();           // fills list 1
  void (*showNewOrder)();               // fills list 2
  void (*takeOrder)();                  // the order in force becomes the one being built
  void (*initWindow)();                 // the window's init procedure, which Reset runs again
  void (*applyOrder)();
  void (*resetOrder)();
  void (*restoreOrder)();               // the order in force back, the built one dropped
  void (*redrawArrayIfLoaded)();
};

class OrderTheArrayForm : public Form {
public:
  OrderTheArrayForm(int number, const char* caption, const char* modalName, const ArrayOrderCalls& calls);
  ~OrderTheArrayForm() override;

  std::unique_ptr<PushButton> ApplyButton;
  std::unique_ptr<PushButton> ResetButton;
  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<ListGrid> List2;

  void List1_Click();
  void ApplyButton_Click();
  void ResetButton_Click();
  void CloseButton_Click();
  void HelpButton_Click();

  // Looks and lists for a fresh start from the order in force.
  void initOrder();

protected:
  void Form_Load() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int mode) override;

private:
  const char* m_modalName;
  const ArrayOrderCalls& m_calls;
  float m_extraWidth = 0;
  float m_extraHeight = 0;
};

// W33-M: the order of W174's cells.
class Form033 : public OrderTheArrayForm {
public:
  Form033();
};

// W132-M: the order of W181's cells.
class Form132 : public OrderTheArrayForm {
public:
  Form132();
};

constexpr const char* kForm033Caption = " W33-M  Order the Array";
constexpr const char* kForm132Caption = " W132-M  Order the Array";

void m017InitForm033();
void m017DisplayQuantileSeparationArrayList1();
void m017DisplayQuantileSeparationArrayList2();

void m017InitForm132();
void m017DisplayQuantileMeasureArrayList1();
void m017DisplaQuantileMeasureArrayList2();
