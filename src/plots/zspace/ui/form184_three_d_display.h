#pragma once
// W184-M 3D Scatter Plot Display: the shadows, scale mode, symbol size and the three colours of
// the 3D scatter plot. Every change is stored in the cube header at once and W112 redrawn.

#include <array>
#include <memory>
#include <string>

#include "platform/forms/form.h"

class CheckBox;
class Frame3D;
class OptionButton;
class Panel3D;
class PictureBox;
class PushButton;
class ShapeControl;

class Form184 : public Form {
public:
  Form184();
  ~Form184() override;

  std::unique_ptr<Panel3D> MessageBar, StatusBar;
  std::unique_ptr<PushButton> CloseButton, HelpButton, DummyButton;
  std::unique_ptr<Frame3D> SizeFrame, ScaleModeFrame;
  std::array<std::unique_ptr<OptionButton>, 4> SX;  // Small, Medium, Large, Pixel
  std::array<std::unique_ptr<OptionButton>, 3> MX;  // Cube, Subset, Plot
  std::unique_ptr<CheckBox> CheckXZ, CheckYZ, CheckXY;
  std::unique_ptr<PushButton> DataButton, BorderButton, ShadowButton;
  std::unique_ptr<Panel3D> DataColorX, BorderColorX, ShadowColorX;
  std::unique_ptr<PictureBox> Pic2;  // the colour grid
  std::unique_ptr<ShapeControl> SBox;

  void ClearMessageBar();
  void RoleButton_Click(const char* role);
  void Pic2_MouseDown(int button, int shift, float x, float y);
  void Check_Click(int face);  // 0 XZ, 1 YZ, 2 XY
  void MX_Click(int index);
  void SX_Click(int index);
  void CloseButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

constexpr const char* kForm184Caption = " W184-M  3D Scatter Plot Display";

// Which colour the grid sets: "Data", "Border" or "Shadow"; empty until a role button is pressed.
extern std::string gThreeDColourRole;

// Fills W184 from the settings (loading it when needed); does not show it.
void m024InitForm184();
// W112's Display button: fills W184, places it where it was last closed and shows it modally.
void m024OpenForm184();
