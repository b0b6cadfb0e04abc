#pragma once
// W208 Diagram 2: the parallel bands' count, rotation and spacings.

#include "cube/header_array.h"
#include "partitions/ui/diagram_window_base.h"

class Form208 : public DiagramWindow {
public:
  Form208();
  void Text1_KeyDown(int& keyCode, int shift);
  void Text2_KeyDown(int& keyCode, int shift);
  void Text3_KeyDown(int& keyCode, int shift);
  void EqualButton_Click() override;
  void DefaultButton_Click() override;
  void SizeButton_Click() override;
  // Pads: 1 spacing (DragOne), 3 rotation (DragThree); event 0 down, 1 move, 2 up.
  void Pad_Mouse(int pad, int event, int button, float x);

private:
  float m_spacingAtPress = 0;
};

void m048InitForm208();

// Kind 2's working copies of a spacing or rotation change in progress.
extern HeaderArray<int16_t, 11> gDiagram2SpacingsAtPress;
extern float gDiagram2RotationAtPress;
extern int16_t gDiagram2SpacingFloor;
// The least spacing the selected band may take when every band is rescaled with it.
void diagram2ComputeSpacingFloor();
// Every band rescaled so that the selected band is `d` pixels wide.
void diagram2RescaleSpacings(float d, float selectedAtPress);
