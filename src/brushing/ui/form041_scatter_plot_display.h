#pragma once
// W41-M Scatter Plot Display: the colours, symbols, Others/Solo, scale mode and title addenda of
// the scatter-type plots. Every change is stored in the cube header at once and the current SV's
// plot redrawn.

#include <array>
#include <memory>
#include <string>

#include "platform/forms/form.h"

class CheckBox;
class Frame3D;
class Label;
class OptionButton;
class Panel3D;
class PictureBox;
class PushButton;
class ShapeControl;

class Form041 : public Form {
public:
  Form041();
  ~Form041() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> PalettesButton, CloseButton, HelpButton, DummyButton;
  std::unique_ptr<Frame3D> SSFrame3, SSFrame2, ShowOthersFrame, ShowSoloFrame, ScaleModeFrame;
  std::array<std::unique_ptr<OptionButton>, 2> TX;
  std::array<std::unique_ptr<OptionButton>, 4> SX;
  std::array<std::unique_ptr<OptionButton>, 2> OthersX;
  std::array<std::unique_ptr<OptionButton>, 2> SoloX;
  std::array<std::unique_ptr<OptionButton>, 3> MX;
  std::unique_ptr<Label> Label1;
  std::unique_ptr<CheckBox> UnitCheck, JitterCheck;
  // Data, Border, Back, Margin, Fore, Edge: the role buttons and the panels showing their colours.
  std::array<std::unique_ptr<PushButton>, 6> RoleButtons;
  std::array<std::unique_ptr<Panel3D>, 6> RoleColours;
  std::unique_ptr<PictureBox> Pic2;
  std::unique_ptr<ShapeControl> SBox;

  void ClearMessageBar();
  void TX_Click(int i);
  void SX_Click(int i);
  void OthersX_Click(int i);
  void SoloX_Click(int i);
  void MX_Click(int i);
  void UnitCheck_Click();
  void JitterCheck_Click();
  void RoleButton_Click(int role);
  void Pic2_MouseDown(int button, int shift, float x, float y);
  void PalettesButton_Click();
  void CloseButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

constexpr const char* kForm041Caption = " W41-M  Scatter Plot Display";

// The role a click in the colour grid sets: "Data", "Border", "Back", "Margin", "Fore", "Edge".
extern std::string gScatterDisplayColourRole;

// Fills W41 (loading it when needed); does not show it.
void m018InitForm041();
// Shows Solo and Others as the plots draw them (separationShowInForce): an option forced to "No"
// is shown so and disabled, but never stored, so that the user's own choice comes back with the
// option. The fill and the Solo click use it.
void showSeparationOptions(Form041& w);
// The role slot of W41's place in the current SV, 0 for an SV without one.
int scatterDisplaySlot();
// The Display buttons of the SV managers: fill, place at the SV's role slot, show modal.
void m018OpenForm041();
