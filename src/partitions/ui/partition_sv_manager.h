#pragma once
// The manager panel both partition SVs open with (W195, W201): a grey title across the top and
// the Display, Add and ? buttons below it. Each SV wires the buttons to its own windows.

#include <memory>
#include <string>

#include "platform/forms/form.h"

class Label;
class PushButton;

class PartitionSVManager : public Form {
public:
  ~PartitionSVManager() override;
  std::unique_ptr<Label> Label1;
  std::unique_ptr<PushButton> DisplayButton;
  std::unique_ptr<PushButton> AddButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;

protected:
  PartitionSVManager(int number, const std::string& title);
};
