#pragma once
// W98 Base Measure and W99 Fixed Measure: the Brushing SV's two members of the measure list
// family. A click makes the row's measure the base (fixed) measure and stores it in the cube
// file; then W124, W60, W90 and W150 follow, and a brush drag does not continue across the
// change. The lists stand alone: no Prev, Next or Help.

#include "cube/ui/measure_role_window.h"

class BrushingMeasureWindow : public MeasureRoleWindow {
protected:
  BrushingMeasureWindow(int windowNumber, const char* caption, MeasureRole role);
  void redrawAfterChoice(bool viaList) override;
};

class Form098 : public BrushingMeasureWindow {
public:
  Form098();
};

class Form099 : public BrushingMeasureWindow {
public:
  Form099();
};

constexpr const char* kForm098Caption = " W98  Base Measure";
constexpr const char* kForm099Caption = " W99 Fixed Measure";
