#pragma once
// W151 Construct Quantile Plot Demonstration: how the last quantile plot is built, one octile
// band at a time.

#include <memory>

#include "platform/forms/form.h"

class Panel3D;
class PictureBox;
class PushButton;

class Form151 : public Form {
public:
  Form151();
  ~Form151() override;

  std::unique_ptr<PushButton> NextButton, RestartButton, CloseButton, HelpButton, DummyButton;
  std::unique_ptr<Panel3D> MessageBar, StatusBar, BasePanel;
  std::unique_ptr<PictureBox> Pic1;

  void NextButton_Click();
  void RestartButton_Click();
  void CloseButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

constexpr const char* kForm151Caption = " W151  Construct Quantile Plot Demonstration";

// Styles W151 and draws the starting picture; does not show it.
void m014InitForm151();
// W67's Demo button: refuses in W67's message bar when there are no values, else fills W151,
// places it at its stored place and shows it modal.
void m014OpenForm151();
