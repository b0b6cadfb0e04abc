#pragma once
// W115-M Size Region: the angle of the selected sector against its linked sectors, the centre
// and the rotation of the sectors.

#include "partitions/ui/diagram_window_base.h"

class Form115 : public SizeRegionWindow {
public:
  Form115();
  ~Form115() override;
  std::unique_ptr<Panel3D> StatusBar1;
  std::unique_ptr<TextBox> Text1;
  std::unique_ptr<PictureBox> DragThree;
  std::unique_ptr<Label> AngleLabel;
  std::unique_ptr<PushButton> DummyButton;
  void List1_Click() override;
  void showRegionCounts() override;
  void List2_Click();
  void Text1_KeyDown(int& keyCode, int shift);
  // Pads: 1 sector angle (DragThree), 2 rotation (RotatePad), 3 centre (CenterPad); event 0
  // down, 1 move, 2 up.
  void Pad_Mouse(int pad, int event, int button, float x, float y) override;

protected:
  void resizeBars(int width) override;
};

void m047InitForm115();
void m047ShowLinkedRegions();
// 1 while W115's sector-angle pad is dragged.
extern int16_t gSectorAngleDragging;
