#pragma once
// W146-M Assign Scale: linear or logarithmic scale of the single scatter plot's base and fixed
// measures, and the number of decade ticks of a logarithmic one. Opened modally by the Scales
// button of W24; every change is stored in the cube at once and the plot is drawn again.

#include <memory>

#include "platform/forms/form.h"

class CheckBox;
class Label;
class Panel3D;
class PushButton;
class TextBox;

class Form146 : public Form {
public:
  Form146();
  ~Form146() override;

  std::unique_ptr<PushButton> CloseButton, HelpButton, DummyButton;
  std::unique_ptr<Label> BaseLabel, FixedLabel, Text1Label, Text2Label;
  std::unique_ptr<Panel3D> BaseMeasBar, MinBase, MaxBase, BaseStatusBar;
  std::unique_ptr<Panel3D> FixedMeasBar, MinFixed, MaxFixed, FixedStatusBar;
  std::unique_ptr<CheckBox> BaseCheckLogarithmic, BaseCheckLinear, FixedCheckLogarithmic, FixedCheckLinear;
  std::unique_ptr<TextBox> Text1, Text2;

  void BaseCheckLinear_Click();
  void BaseCheckLogarithmic_Click();
  void FixedCheckLinear_Click();
  void FixedCheckLogarithmic_Click();
  void Text1_Change();
  void Text2_Change();
  void Text1_KeyDown(int& keyCode, int shift);
  void Text2_KeyDown(int& keyCode, int shift);
  void CloseButton_Click();
  void HelpButton_Click();
};

// Fills W146 for the current base and fixed measures.
void m049InitForm146();
