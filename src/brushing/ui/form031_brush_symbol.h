#pragma once
// W31-M Brush Symbol: the size of the brush symbol (seven samples), its three colours (Data,
// Inside, Border) from the colour grid, and the samples' background. Every choice is stored in the
// cube at once and the current SV redrawn; Palettes opens the brush symbol palette library.

#include <array>
#include <memory>

#include "platform/forms/form.h"

class OptionButton;
class Panel3D;
class PictureBox;
class PushButton;
class ShapeControl;

class Form031 : public Form {
public:
  Form031();
  ~Form031() override;

  std::unique_ptr<PushButton> PalettesButton;
  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> HelpButton;
  std::array<std::unique_ptr<PictureBox>, 7> SX;
  std::unique_ptr<ShapeControl> Marker;
  std::array<std::unique_ptr<OptionButton>, 2> BWX;  // 0 "Black", 1 "White"
  std::unique_ptr<PushButton> DataButton;
  std::unique_ptr<Panel3D> DataColorX;
  std::unique_ptr<PushButton> InsideButton;
  std::unique_ptr<Panel3D> InsideColorX;
  std::unique_ptr<PushButton> BorderButton;
  std::unique_ptr<Panel3D> BorderColorX;
  std::unique_ptr<PictureBox> Pic2;
  std::unique_ptr<ShapeControl> SBox;
  std::unique_ptr<PushButton> DummyButton;

  void SX_MouseDown(int index);
  void BWX_Click(int index);
  void RoleButton_Click(const char* role);
  void Pic2_MouseDown(int button, int shift, float x, float y);
  void PalettesButton_Click();
  void CloseButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

constexpr const char* kForm031Caption = " W31-M  Brush Symbol";

// The seven samples on their background.
void m018DrawSymbolSizes();
// Buttons, background option, samples, the chosen sample's frame, colours and the role's cell.
void m018InitForm031();
