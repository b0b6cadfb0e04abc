#pragma once
// W206 Diagram 1: the curved dividers' count, rotation, spacings and curvature.

#include "partitions/ui/diagram_window_base.h"

class Form206 : public DiagramWindow {
public:
  Form206();
  void Text1_KeyDown(int& keyCode, int shift);
  void Text2_KeyDown(int& keyCode, int shift);
  void Text3_KeyDown(int& keyCode, int shift);
  void EqualButton_Click() override;
  void DefaultButton_Click() override;
  void SizeButton_Click() override;
  // Pads: 1 spacing (DragOne), 2 curvature (DragTwo), 3 rotation (DragThree); event 0 down,
  // 1 move, 2 up.
  void Pad_Mouse(int pad, int event, int button, float x);

private:
  float m_curvatureAtPress = 0;
};

void m046InitForm206();
