#pragma once
// W212-M Size Region: the width of one band, the centre and the rotation of the bands.

#include "partitions/ui/diagram_window_base.h"

class Form212 : public SizeRegionWindow {
public:
  Form212();
  void List1_Click() override;
  void showRegionCounts() override;
  void Text3_KeyDown(int& keyCode, int shift);
  // Pads: 1 spacing (DragPad), 2 rotation (RotatePad), 3 centre (CenterPad); event 0 down,
  // 1 move, 2 up.
  void Pad_Mouse(int pad, int event, int button, float x, float y) override;
};

void m048InitForm212();
