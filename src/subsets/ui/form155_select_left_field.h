#pragma once
// W155-M Select Left Field: the dimension or measure an atomic subset is about; a click in the
// list opens the predicate window of that field.

#include <memory>

#include "platform/forms/form.h"

class ListGrid;
class OptionButton;
class Panel3D;
class PushButton;

class Form155 : public Form {
public:
  Form155();
  ~Form155() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<OptionButton> FTypeX[2];
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> DoneButton;
  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> HelpButton;

  void FTypeX_Click(int index);
  void List1_Click();
  void DoneButton_Click();
  void CloseButton_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

void m031InitForm155();
