#pragma once
// W154-M Subset Type: shows the identifier the new subset will get and leads to the atomic road
// (W155) or the boolean one (W43).

#include <memory>

#include "platform/forms/form.h"

class Label;
class PushButton;

class Form154 : public Form {
public:
  Form154();
  ~Form154() override;

  std::unique_ptr<Label> Label1;
  std::unique_ptr<Label> Label2;
  std::unique_ptr<PushButton> AtomicButton;
  std::unique_ptr<PushButton> BooleanButton;
  std::unique_ptr<PushButton> CloseButton;

  void AtomicButton_Click();
  void BooleanButton_Click();
  void CloseButton_Click();

protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

void m031InitForm154();
