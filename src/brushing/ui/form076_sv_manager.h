#pragma once
// W76 SV Manager of the Separation SV: one button per separated value (and "Others") with a
// panel in its colour, and the colour grid that sets the colour of the chosen button. Order,
// Palettes and Display open their modal windows.

#include <array>
#include <memory>

#include "platform/forms/form.h"

class Panel3D;
class PictureBox;
class PushButton;
class ShapeControl;

class Form076 : public Form {
public:
  Form076();
  ~Form076() override;

  std::array<std::unique_ptr<PushButton>, 9> ButtonX;
  std::array<std::unique_ptr<Panel3D>, 9> ColorX;
  std::unique_ptr<PictureBox> Pic2;
  std::unique_ptr<ShapeControl> SBox;
  std::unique_ptr<PushButton> DisplayButton;
  std::unique_ptr<PushButton> OrderButton;
  std::unique_ptr<PushButton> PalettesButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;

  void ButtonX_Click(int index);
  void Pic2_MouseDown(int button, int shift, float x, float y);
  void DisplayButton_Click();
  void OrderButton_Click();
  void PalettesButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
};

constexpr const char* kForm076Caption = " W76  SV Manager";

// Fills W76 from the separation dimension's settings (loading it when needed).
void m018InitForm076();
// Makes button `index` (0-based) the one the colour grid paints; nothing is stored.
void m018ShowColourBox(int16_t index);
// The colour grid's press at (x, y) twips of Pic2: the chosen button's colour, stored; W66
// redrawn while values are separated. Ignored while no button is chosen.
void m018ClickColourGrid(float x, float y);
