#pragma once
// W209 Diagram 3: the rings' count and their widths, all together.

#include "partitions/ui/diagram_window_base.h"

class Form209 : public DiagramWindow {
public:
  Form209();
  void Text1_KeyDown(int& keyCode, int shift);
  void Text3_KeyDown(int& keyCode, int shift);
  void EqualButton_Click() override;
  void DefaultButton_Click() override;
  void SizeButton_Click() override;
  // The spacing pad DragPad; event 0 down, 1 move, 2 up.
  void DragPad_Mouse(int event, int button, float x);
  std::unique_ptr<PictureBox>& DragPad() { return DragOne; }

private:
  int16_t m_widthAtPress = 0;
};

void m045InitForm209();
// The width of the ring the windows size (the sizing ring, or the last ring for a region
// beyond them).
int16_t diagram3SizingWidth();
