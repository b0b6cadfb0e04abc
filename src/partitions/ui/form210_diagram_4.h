#pragma once
// W210 Diagram 4: the number of sectors and their rotation.

#include "partitions/ui/diagram_window_base.h"

class Form210 : public DiagramWindow {
public:
  Form210();
  void Text1_KeyDown(int& keyCode, int shift);
  void Text2_KeyDown(int& keyCode, int shift);
  void EqualButton_Click() override;
  void DefaultButton_Click() override;
  void SizeButton_Click() override;
  // The rotation pad DragThree; event 0 down, 1 move, 2 up.
  void DragThree_Mouse(int event, int button, float x);
  void Form_Activate() override;
};

void m047InitForm210();

extern float gDiagram4RotationAtPress;
