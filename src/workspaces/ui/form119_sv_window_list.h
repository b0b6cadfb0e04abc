#pragma once
// W119 SV Window List: a small popup above every other window, without caption, that lists the
// windows of the current SV. Choosing a row brings that window to the front and shows again a
// window the user had closed with its close box (such rows are shaded).

#include <memory>

#include "platform/forms/form.h"

class ListGrid;
class PushButton;

class Form119 : public Form {
public:
  Form119();
  ~Form119() override;

  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<ListGrid> List1;  // window number, TAB, short name

  void List1_Click();
  void CloseButton_Click();
  void HelpButton_Click();
};
