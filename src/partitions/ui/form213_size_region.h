#pragma once
// W213-M Size Region: the curved dividers' spacing of the selected region, the centre and the
// rotation, and the inner regions with their record counts.

#include "partitions/ui/diagram_window_base.h"

class Form213 : public SizeRegionWindow {
public:
  Form213();
  void List1_Click() override;
  void showRegionCounts() override;
  void Text3_KeyDown(int& keyCode, int shift);
  // Pads: 1 spacing (DragPad), 2 rotation (RotatePad), 3 centre (CenterPad); event 0 down,
  // 1 move, 2 up.
  void Pad_Mouse(int pad, int event, int button, float x, float y) override;
};

void m046InitForm213();
