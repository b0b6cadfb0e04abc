#pragma once
// W152 Subsets SVm: the manager panel of the Subsets SV, from which subsets are added, changed
// and deleted.

#include <memory>

#include "platform/forms/form.h"

class Label;
class PushButton;

class Form152 : public Form {
public:
  Form152();
  ~Form152() override;

  std::unique_ptr<Label> Label2;
  std::unique_ptr<PushButton> AddButton;
  std::unique_ptr<PushButton> ChangeButton;
  std::unique_ptr<PushButton> DeleteButton;
  std::unique_ptr<PushButton> ImportButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;

  void AddButton_Click();
  void ChangeButton_Click();
  void DeleteButton_Click();
  void HelpButton_Click();
};

// Restyles W152's buttons; Change and Delete follow the selected, active and brush subsets.
void m031EnableSubsetButtons();

