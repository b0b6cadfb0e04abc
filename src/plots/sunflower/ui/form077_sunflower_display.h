#pragma once
// W77-M Sunflower Display: the eleven glyph colours of all sunflower plots (hexagon fill and
// petals for each of the five degrees, and the hexagon edge) and the switch that draws the
// edges. A click in the grid sets the chosen item's colour, written to the cube header at once
// and the current SV's plot drawn again; choosing an item writes nothing.

#include <array>
#include <memory>

#include "platform/forms/form.h"

class CheckBox;
class Panel3D;
class PictureBox;
class PushButton;
class ShapeControl;

class Form077 : public Form {
public:
  Form077();
  ~Form077() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> PalettesButton, CloseButton, HelpButton, DummyButton;
  std::unique_ptr<Panel3D> SSPanel1;
  std::array<std::unique_ptr<PushButton>, 11> ColorXButton;
  std::array<std::unique_ptr<Panel3D>, 11> ColorX;
  std::unique_ptr<CheckBox> HexagonCheck;
  std::unique_ptr<PictureBox> Pic2;
  std::unique_ptr<ShapeControl> SBox;

  void ClearMessageBar();
  void ColorXButton_Click(int item);
  void HexagonCheck_Click();
  void Pic2_MouseDown(int button, int shift, float x, float y);
  void PalettesButton_Click();
  void CloseButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

constexpr const char* kForm077Caption = " W77-M  Sunflower Display";

// The item (0..10) a click in W77's grid sets; kept while the program runs.
extern int16_t gSunflowerColourItem;

// Fills W77 (loading it when needed); does not show it.
void m016InitForm077();
