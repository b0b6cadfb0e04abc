#pragma once
// W55 SV Manager of the Functions SV: the display options, help, and the three ready-made
// transformations of the selected measure (z-score, Log(1 + X), percent of range).

#include <memory>

#include "platform/forms/form.h"

class Label;
class PushButton;

class Form144 : public Form {
public:
  Form144();
  ~Form144() override;

  std::unique_ptr<Label> Label1, Label2;
  std::unique_ptr<PushButton> DisplayButton, HelpButton, ZScoreButton, PercentButton, LogButton,
      DummyButton;

  void DisplayButton_Click();
  void HelpButton_Click();
  void ZScoreButton_Click();
  void PercentButton_Click();
  void LogButton_Click();
};

constexpr const char* kForm144Caption = " W55  SV Manager";

void m023InitForm144();
// While a defined measure is pending, the z-score and log transformations are off.
void m023DisableForm144Transformations();
// Operation 34 under the Processing window, then the pending measure completed.
void m023StartZScoreData();
void installForm144();
