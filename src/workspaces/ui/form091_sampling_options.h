#pragma once
// W91-M Sampling Options: the eleven sampling choices, of which the sizes not smaller than the
// open cube are disabled. The main window's sampling panel opens it modally.

#include <memory>

#include "platform/controls/control_array.h"
#include "platform/forms/form.h"

class OptionButton;
class Panel3D;
class PushButton;

class Form091 : public Form {
public:
  Form091();
  ~Form091() override;

  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> StatusBar1;  // the choice in force
  ControlArray<OptionButton> CX;        // 0 sampling off, 1..10 the sample sizes

  void CX_Click(int index);
  void CloseButton_Click();
  void HelpButton_Click();
  void Form_KeyDown(int& keyCode, int shift) override;
};
