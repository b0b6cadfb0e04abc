#pragma once
// W211-M Size Region: the width of one ring and the centre of the rings.

#include "partitions/ui/diagram_window_base.h"

class Form211 : public SizeRegionWindow {
public:
  Form211();
  void List1_Click() override;
  void showRegionCounts() override;
  void Text3_KeyDown(int& keyCode, int shift);
  // Pads: 1 spacing (DragPad), 3 centre (CenterPad); event 0 down, 1 move, 2 up.
  void Pad_Mouse(int pad, int event, int button, float x, float y) override;

private:
  int16_t m_widthAtPress = 0;
};

void m045InitForm211();
