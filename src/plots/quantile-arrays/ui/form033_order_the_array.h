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

class OrderTheArrayForm : public Form {
public:
  OrderTheArrayForm(int number, const char* caption, const char* modalName);
  ~OrderTheArrayForm() override;

  std::unique_ptr<PushButton> ApplyButton;
  std::unique_ptr<PushButton> ResetButton;
  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<ListGrid> List2;

  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int mode) override;

private:
  const char* m_modalName;
  float m_extraWidth = 0;
  float m_extraHeight = 0;
};

// W33-M: its handlers store the order of W174's cells.
class Form033 : public OrderTheArrayForm {
public:
  Form033();

  void List1_Click();
  void ApplyButton_Click();
  void ResetButton_Click();
  void CloseButton_Click();
};

// W132-M: its handlers store the order of W181's cells.
class Form132 : public OrderTheArrayForm {
public:
  Form132();

  void List1_Click();
  void ApplyButton_Click();
  void ResetButton_Click();
  void CloseButton_Click();
};

constexpr const char* kForm033Caption = " W33-M  Order the Array";
constexpr const char* kForm132Caption = " W132-M  Order the Array";

void m017InitForm033();
void m017DisplayQuantileSeparationArrayList1();
void m017DisplayQuantileSeparationArrayList2();

void m017InitForm132();
void m017DisplayQuantileMeasureArrayList1();
void m017DisplaQuantileMeasureArrayList2();
