#pragma once
// W19-M Order Values: the separated values in their order (List1) and the order being built
// (List2). Each click on an old row moves its value, with its colour, to the next place of the
// new order; Apply stores it.

#include <memory>

#include "platform/forms/form.h"

class Label;
class ListGrid;
class PushButton;

class Form019 : public Form {
public:
  Form019();
  ~Form019() override;

  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> ApplyButton;
  std::unique_ptr<PushButton> ResetButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<Label> Label1;
  std::unique_ptr<Label> Label2;
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<ListGrid> List2;

  void CloseButton_Click();
  void ApplyButton_Click();
  void HelpButton_Click();
  void List1_Click();

protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Resize() override;
};

constexpr const char* kForm019Caption = " W19-M  Order Values";
constexpr int32_t kOrderPickedColour = 0x0000C0;
constexpr int32_t kOrderUnplacedColour = 0x808080;

// Fills W19 from the working separation settings, nothing picked.
void m018InitForm019();
// Refills the new order's list, the rows not yet placed in grey.
void m018InitForm019List2();
