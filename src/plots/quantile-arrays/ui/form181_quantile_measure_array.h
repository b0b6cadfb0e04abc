#pragma once
// W181 Quantile Measure Array: one univariate plot per chosen measure, over the active subset.
// In Based mode it frames the cells of the base, fixed and running measures and a click on a
// cell gives its measure the role chosen with B, F or R; in Local mode the quantile measure's
// cell is framed in violet. Its picture is drawn only by operation 33.

#include <array>
#include <memory>

#include "platform/forms/form.h"

class OptionButton;
class Panel3D;
class PictureBox;
class PushButton;
class ShapeControl;

class Form181 : public Form {
public:
  Form181();
  ~Form181() override;

  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<PushButton> RefreshButton;
  std::unique_ptr<PushButton> MetafileButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<Panel3D> SSPanel1;
  std::array<std::unique_ptr<OptionButton>, 2> DirX;
  std::unique_ptr<OptionButton> OptionB, OptionF, OptionR;
  std::unique_ptr<Panel3D> Meas1Panel, Meas2Panel, Meas3Panel;
  std::unique_ptr<PictureBox> Pic2;
  std::unique_ptr<Panel3D> BasePanel;
  std::unique_ptr<PictureBox> Pic1;
  std::unique_ptr<ShapeControl> NameBox181, GrayCellBox, RedCellBox, BlueCellBox, GreenCellBox, VioletCellBox;
  std::unique_ptr<ShapeControl> LittleRedSquare, LittleGreenSquare, LittleBlueSquare;

  void DirX_Click(int index);
  void RoleOption_Click(int16_t role);
  void Pic1_MouseDown(int button, int shift, float x, float y);
  void RefreshButton_Click();
  void MetafileButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm181Caption = " W181  Quantile Measure Array";

void m015ResizeForm181();
void m015AdjustForm181Pictures();
// Caption by plot kind, looks, marks hidden, operation 33, then the role marks in Based mode.
void m015InitForm181();
// The B/F/R option of gMeasureRoleToAssign checked and the role frames placed again.
void m015DrawCellBoxes();
// Operation 33's procedure, W181's metafile row and its SV procedure.
void installForm181();
