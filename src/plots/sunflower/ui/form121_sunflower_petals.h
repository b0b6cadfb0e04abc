#pragma once
// W121-M Sunflower Petals: the six petal parameters of all sunflower plots and the fractional
// first petal. A typed box turns yellow; Enter confirms every yellow box at once, each accepted
// value written to the cube header and the current SV's plot drawn again.

#include <array>
#include <memory>

#include "platform/forms/form.h"

class CheckBox;
class Label;
class Panel3D;
class PushButton;
class TextBox;

class Form121 : public Form {
public:
  Form121();
  ~Form121() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<Panel3D> StatusBar1, StatusBar2;
  std::array<std::unique_ptr<Label>, 6> Labels;
  std::array<std::unique_ptr<TextBox>, 6> Text;  // Text1 .. Text6
  std::unique_ptr<CheckBox> FractionalCheck;
  std::unique_ptr<PushButton> DefaultButton, CloseButton, HelpButton, DummyButton;
  std::array<int16_t, 6> Pending{};  // 1: the box was typed in and not yet confirmed

  void Text_Change(int box);
  void Text_KeyDown(int box, int keyCode);
  void FractionalCheck_Click();
  void DefaultButton_Click();
  void CloseButton_Click();
  void HelpButton_Click();
  void ProcessYellowBoxes();
  void ClearMessageBar();

protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

constexpr const char* kForm121Caption = " W121-M  Sunflower Petals";

// Fills W121 from the working values (loads it if needed); does not show it.
void m016InitForm121();
