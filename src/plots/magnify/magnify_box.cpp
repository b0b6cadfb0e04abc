#include "plots/magnify/magnify_box.h"

#include <cmath>

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "shell/error_state.h"

SelectionBox gMagnifyBox;
float gDefinedRangeXMin = 0;
float gDefinedRangeXMax = 0;
float gDefinedRangeYMin = 0;
float gDefinedRangeYMax = 0;
MagnifiedPlot gMagnifiedPlot;

bool magnifiedPlotIsCurrent() {
  return gMagnifiedPlot.Shown && gMagnifiedPlot.BaseMeasure == measureChoices().BaseMeasure &&
         gMagnifiedPlot.FixedMeasure == measureChoices().FixedMeasure &&
         gMagnifiedPlot.BaseVertical == (measureChoices().BaseVertical != 0 ? 1 : 0);
}

SelectionBox magnifyRangeBox(const BoxDataArea& area) {
  SelectionBox box;
  box.Left = area.Left + 0.1f * area.Width;
  box.Top = area.Top + 0.1f * area.Height;
  box.Width = 0.8f * area.Width;
  box.Height = 0.8f * area.Height;
  box.Right = box.Left + box.Width;
  box.Bottom = box.Top + box.Height;
  return box;
}

BoxBounds magnifyBoxToRange(const SelectionBox& box, const BoxDataArea& area, const BoxAxes& axes,
                            float pixel) {
  // On an axis that runs forward the box's right and bottom border lines lie one pixel inside its
  // extent; the data under them is what the user framed.
  const float sx = (axes.XMax - axes.XMin) / area.Width;
  const float sy = (axes.YMax - axes.YMin) / area.Height;
  const float innerRight = box.Left + box.Width - pixel;
  const float innerBottom = box.Top + box.Height - pixel;
  BoxBounds b;
  if (axes.XReversed == 1) {
    b.XLow = axes.XMin + (area.Right - box.Right) * sx;
    b.XHigh = axes.XMax - (box.Left - area.Left) * sx;
  } else {
    b.XLow = axes.XMin + (box.Left - area.Left) * sx;
    b.XHigh = axes.XMin + (innerRight - area.Left) * sx;
  }
  if (axes.YReversed == 1) {
    b.YHigh = axes.YMax - (area.Bottom - box.Bottom) * sy;
    b.YLow = axes.YMin + (box.Top - area.Top) * sy;
  } else {
    b.YHigh = axes.YMax - (box.Top - area.Top) * sy;
    b.YLow = axes.YMax - (innerBottom - area.Top) * sy;
  }
  if (b.YLow < axes.YMin) b.YLow = axes.YMin;
  return b;
}

bool magnifyBoxSpansWidth(const SelectionBox& box, const BoxDataArea& area, float pixel) {
  const float innerRight = box.Left + box.Width - pixel;
  return std::fabs(area.Left - box.Left) < 2 * pixel && std::fabs(area.Right - innerRight) < 2 * pixel;
}

bool magnifyBoxSpansHeight(const SelectionBox& box, const BoxDataArea& area, float pixel) {
  const float innerBottom = box.Top + box.Height - pixel;
  return std::fabs(area.Top - box.Top) < 2 * pixel && std::fabs(area.Bottom - innerBottom) < 2 * pixel;
}

namespace {
bool magnifyScaleIsLog(int16_t measure) {
  return gCube.MeasureScaleSpecs.inRange(measure) && gCube.MeasureScaleSpecs(measure) != "0";
}

void currentRangeOf(int16_t measure, float& low, float& high) {
  low = high = 0;
  if (!gCube.MeasureMinimums.inRange(measure)) return;
  if (gCube.MeasureRangeReduced.inRange(measure) && gCube.MeasureRangeReduced(measure) == 1) {
    low = gCube.MeasureReducedMinimums(measure);
    high = gCube.MeasureReducedMaximums(measure);
  } else {
    low = gCube.MeasureMinimums(measure);
    high = gCube.MeasureMaximums(measure);
  }
}

void reduceMeasure(int16_t measure, float low, float high) {
  gCube.MeasureRangeReduced.at(measure) = 1;
  gCube.MeasureReducedMinimums.at(measure) = low;
  gCube.MeasureReducedMaximums.at(measure) = high;
}
}  // namespace

bool magnifyMeasureIsLogarithmic() {
  return magnifyScaleIsLog(measureChoices().BaseMeasure) || magnifyScaleIsLog(measureChoices().FixedMeasure);
}

void m019ComputeDefinedRange(bool boxShown) {
  gCurrentProcName = "m019ComputeDefinedRange";
  if (!boxShown) {
    const bool baseVertical = measureChoices().BaseVertical == 1;
    currentRangeOf(baseVertical ? measureChoices().FixedMeasure : measureChoices().BaseMeasure, gDefinedRangeXMin, gDefinedRangeXMax);
    currentRangeOf(baseVertical ? measureChoices().BaseMeasure : measureChoices().FixedMeasure, gDefinedRangeYMin, gDefinedRangeYMax);
    return;
  }
  const MagnifiedPlot& p = gMagnifiedPlot;
  const BoxBounds b = magnifyBoxToRange(gMagnifyBox, p.Area, p.Axes, p.Pixel);
  gDefinedRangeXMin = b.XLow;
  gDefinedRangeXMax = b.XHigh;
  gDefinedRangeYMin = b.YLow;
  gDefinedRangeYMax = b.YHigh;
}

void m019ReduceMeasuresToBox() {
  gCurrentProcName = "m019ReduceMeasuresToBox";
  m019ComputeDefinedRange(true);
  const MagnifiedPlot& p = gMagnifiedPlot;
  if (!magnifyBoxSpansWidth(gMagnifyBox, p.Area, p.Pixel))
    reduceMeasure(p.XMeasure, gDefinedRangeXMin, gDefinedRangeXMax);
  if (!magnifyBoxSpansHeight(gMagnifyBox, p.Area, p.Pixel))
    reduceMeasure(p.YMeasure, gDefinedRangeYMin, gDefinedRangeYMax);
}

void m019ClearReducedRange(int16_t measure) {
  gCube.MeasureRangeReduced.at(measure) = 0;
  gCube.MeasureReducedMinimums.at(measure) = 0;
  gCube.MeasureReducedMaximums.at(measure) = 0;
}
