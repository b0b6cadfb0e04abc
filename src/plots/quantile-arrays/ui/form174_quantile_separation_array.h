#pragma once
// W174 Quantile Separation Array: one univariate plot per chosen value of the separating
// dimension. Its picture is drawn only by operation 26; a resize leaves it blank with the box
// around cell 1 and the focus on Refresh. Across/Down numbers the cells.

#include <array>
#include <memory>

#include "platform/forms/form.h"

class OptionButton;
class Panel3D;
class PictureBox;
class PushButton;
class ShapeControl;

class Form174 : public Form {
public:
  Form174();
  ~Form174() override;

  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<PushButton> RefreshButton;
  std::unique_ptr<PushButton> MetafileButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::array<std::unique_ptr<OptionButton>, 2> DirX;
  std::unique_ptr<PictureBox> Pic2;
  std::unique_ptr<Panel3D> BasePanel;
  std::unique_ptr<PictureBox> Pic1;
  std::unique_ptr<ShapeControl> NameBox174;
  std::unique_ptr<ShapeControl> RedCellBox;

  void RefreshButton_Click();
  void MetafileButton_Click();
  void HelpButton_Click();
  void DirX_Click(int index);

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm174Caption = " W174  Quantile Separation Array";

void m015ResizeForm174();
void m015AdjustForm174Pictures();
// Caption by plot kind, button looks, then operation 26 under the Processing window.
void m015InitForm174();
// Operation 26's procedure, W174's metafile row and its SV procedure.
void installForm174();
