#pragma once
// W125 Base Measure and W127 Fixed Measure of the array SVs: the measure lists of W21 and W22
// with Prev and Next, without jitter and reverse, in a smaller window.

#include "cube/ui/array_measure_window.h"

class Form125 : public ArrayMeasureWindow {
public:
  Form125();

protected:
  int16_t roleMeasure() override;
  void storeRoleMeasure(int16_t measure) override;
};

class Form127 : public ArrayMeasureWindow {
public:
  Form127();

protected:
  int16_t roleMeasure() override;
  void storeRoleMeasure(int16_t measure) override;
};

constexpr const char* kForm125Caption = " W125  Base Measure";
constexpr const char* kForm127Caption = " W127  Fixed Measure";

// Load the window if needed and bring it up to date; do not show it.
void m033InitForm125();
void m033InitForm127();
