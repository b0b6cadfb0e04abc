#pragma once
// W141 Base Measure and W142 Fixed Measure of the partition SVs: the array SVs' measure lists,
// which after a choice redraw the plot of the current partition SV.

#include "cube/ui/array_measure_window.h"

class PartitionMeasureWindow : public ArrayMeasureWindow {
protected:
  using ArrayMeasureWindow::ArrayMeasureWindow;
  void redrawAfterChoice(bool viaList) override;
};

class Form141 : public PartitionMeasureWindow {
public:
  Form141();

protected:
  int16_t roleMeasure() override;
  void storeRoleMeasure(int16_t measure) override;
};

class Form142 : public PartitionMeasureWindow {
public:
  Form142();

protected:
  int16_t roleMeasure() override;
  void storeRoleMeasure(int16_t measure) override;
};

constexpr const char* kForm141Caption = " W141  Base Measure";
constexpr const char* kForm142Caption = " W142  Fixed Measure";

// Load the window if needed and bring it up to date; do not show it.
void m043InitForm141();
void m043InitForm142();
