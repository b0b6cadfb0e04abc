#pragma once
// W18-M Univariate Plot Display: the nine colours of the univariate plots and the quantile data
// symbol. Every change is stored in the cube header at once and the current SV's plots redrawn.

#include <array>
#include <memory>

#include "platform/forms/form.h"

class Frame3D;
class OptionButton;
class Panel3D;
class PictureBox;
class PushButton;
class ShapeControl;

class Form018 : public Form {
public:
  Form018();
  ~Form018() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> PalettesButton, CloseButton, HelpButton, DummyButton;
  std::unique_ptr<Frame3D> SSFrame1, SSFrame2;
  std::array<std::unique_ptr<OptionButton>, 2> TX;
  std::array<std::unique_ptr<OptionButton>, 3> SX;
  // In the order of the role table: Data, Border, Back, Margin, Fore, Edge, Odd Bars, Even Bars,
  // Median.
  std::array<std::unique_ptr<PushButton>, 9> RoleButtons;
  std::array<std::unique_ptr<Panel3D>, 9> RoleColours;
  std::unique_ptr<PictureBox> Pic2;
  std::unique_ptr<ShapeControl> SBox;

  void ClearMessageBar();
  void TX_Click(int i);
  void SX_Click(int i);
  void RoleButton_Click(int role);
  void Pic2_MouseDown(int button, int shift, float x, float y);
  void PalettesButton_Click();
  void CloseButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

constexpr const char* kForm018Caption = " W18-M  Univariate Plot Display";

// Fills W18 for the current settings, loading it when needed; does not show it.
void m014InitForm018();
// The Display button of W63: fill, place at the SV's slot, show modal.
void m014OpenForm018();
