#pragma once
// W80-M Sunflower Plot Display: the plot-level look of all sunflower plots (the six data-area
// colours, the symbol type and size of single points, the scale mode). Every choice is written
// to the cube header at once and the current SV's plot drawn again; choosing a colour role only
// moves the frame in the colour grid.

#include <array>
#include <memory>
#include <string>

#include "platform/forms/form.h"

class Frame3D;
class OptionButton;
class Panel3D;
class PictureBox;
class PushButton;
class ShapeControl;

class Form080 : public Form {
public:
  Form080();
  ~Form080() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> PalettesButton, CloseButton, HelpButton, DummyButton;
  std::unique_ptr<Frame3D> SSFrame1, SSFrame2, SSFrame3;
  std::array<std::unique_ptr<OptionButton>, 2> TX;
  std::array<std::unique_ptr<OptionButton>, 3> SX;
  std::array<std::unique_ptr<OptionButton>, 3> MX;
  // Data, Border, Back, Margin, Fore, Edge: the role buttons and the swatches of their colours.
  std::array<std::unique_ptr<PushButton>, 6> RoleButtons;
  std::array<std::unique_ptr<Panel3D>, 6> RoleColours;
  std::unique_ptr<PictureBox> Pic2;
  std::unique_ptr<ShapeControl> SBox;

  void ClearMessageBar();
  void RoleButton_Click(int role);
  void MX_Click(int i);
  void TX_Click(int i);
  void SX_Click(int i);
  void Pic2_MouseDown(int button, int shift, float x, float y);
  void PalettesButton_Click();
  void CloseButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

constexpr const char* kForm080Caption = " W80-M  Sunflower Plot Display";

// The colour role a click in W80's grid sets: "Data", "Border", "Back", "Margin", "Fore" or
// "Edge"; kept while the program runs, so the window reopens on it.
extern std::string gSunflowerDisplayColourRole;

// Fills W80 (loading it when needed); does not show it.
void m016InitForm080();
