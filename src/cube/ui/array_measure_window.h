#pragma once
// The measure lists of the array and partition SVs (W125, W127, W141, W142): the lists of W21 and
// W22 with Prev and Next, without jitter and reverse, in a smaller window.

#include "cube/ui/measure_role_window.h"

class ArrayMeasureWindow : public MeasureRoleWindow {
protected:
  ArrayMeasureWindow(int windowNumber, const char* caption);
  void Form_Load() override;
  void Form_Resize() override;
  // The array SVs show these lists: a choice redraws the current SV.
  void redrawAfterChoice(bool viaList) override;

private:
  SizeMargins m_arrayMargins;  // taken at load: the border then plus the fixed band
};
