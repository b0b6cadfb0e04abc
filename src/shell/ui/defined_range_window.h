#pragma once
// The window that W150 Defined Brush and W166 Defined Range share: the base and the fixed measure
// of a two-measure plot, each with its name and the low and high end of a box or range drawn
// over the plot, in the measures' units.

#include <cstdint>
#include <memory>

#include "platform/forms/form.h"
#include "shell/number_formatting.h"

class Label;
class Panel3D;

class DefinedRangeWindow : public Form {
public:
  ~DefinedRangeWindow() override;

  std::unique_ptr<Label> BaseLabel;
  std::unique_ptr<Label> FixedLabel;
  std::unique_ptr<Panel3D> BaseMeasBar;
  std::unique_ptr<Panel3D> BaseMinBar;
  std::unique_ptr<Panel3D> BaseMaxBar;
  std::unique_ptr<Panel3D> FixedMeasBar;
  std::unique_ptr<Panel3D> FixedMinBar;
  std::unique_ptr<Panel3D> FixedMaxBar;

  // "Base Measure (Vertical)" and "Fixed Measure (Horizontal)", or the other way round.
  void showDirections(bool baseVertical);
  // The quoted names of the two measures (an index outside the cube shows "").
  void showMeasureNames(int16_t baseMeasure, int16_t fixedMeasure);
  // " MIN = " and " MAX = " with the numbers in the program's two-decimal form.
  // Each bound in the digits that keep the records it keeps in its measure.
  void showBounds(int16_t baseMeasure, float baseLow, float baseHigh, int16_t fixedMeasure, float fixedLow,
                  float fixedHigh);
  void clearBounds();

protected:
  // `left` and `top` in twips: where the window first opens in the main window.
  DefinedRangeWindow(int number, const char* caption, int left, int top);
};

// One bound of a box or range over measure `measure` of the open cube as W150 and W166 show it:
// the program's thousands-grouped form, in as many digits as it takes to keep the records the
// bound keeps. Every window that shows a bound that selects records shows it so.
std::string definedRangeBoundText(int16_t measure, float value, BoundSide side);
