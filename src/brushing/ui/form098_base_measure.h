#pragma once
// W98 Base Measure and W99 Fixed Measure: the Brushing SV's two measure lists. A click makes the
// row's measure the base (fixed) measure, stores it in the cube file and redraws W90 with W124,
// W60 and W150; a brush drag does not continue across the change.

#include "platform/forms/form.h"
#include "plots/scatter/ui/measure_role_window.h"

// The list alone: the family's buttons and jitter check are not part of these two windows.
class BrushingMeasureWindow : public MeasureRoleWindow {
protected:
  BrushingMeasureWindow(int windowNumber, const char* caption);
  void Form_Load() override;
  void Form_Resize() override;

private:
  void listClick();
  SizeMargins m_brushingMargins;
};

class Form098 : public BrushingMeasureWindow {
public:
  Form098();

protected:
  int16_t& roleMeasure() override;
  int16_t& roleHeaderField() override;
};

class Form099 : public BrushingMeasureWindow {
public:
  Form099();

protected:
  int16_t& roleMeasure() override;
  int16_t& roleHeaderField() override;
};

constexpr const char* kForm098Caption = " W98  Base Measure";
constexpr const char* kForm099Caption = " W99 Fixed Measure";
