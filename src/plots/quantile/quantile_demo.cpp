/*
 * Builds up a quantile plot octile by octile for teaching. m014DrawDemoStart draws the frame, the
 * reference lines and a strip of all values at the left, and prepares the bands, the value range
 * and the point positions. m014DrawPartialQuantilePlot relies on that preparation and adds the
 * points of the octile in gDemoStep, so the start has to come first. Both read the values left by
 * the last quantile plot and need them in ascending order.
 */
#include "plots/quantile/quantile_demo.h"

#include <algorithm>
#include <cmath>

#include "cube/cube_state.h"
#include "drawing/drawing_interface.h"
#include "platform/runtime/format.h"
#include "plots/quantile/quantile_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/univariate_data.h"
#include "shell/error_state.h"
#include "shell/number_formatting.h"

int16_t gDemoStep = 0;
float gDemoPointRadius = 60;
float gDemoFrameLeft = 930, gDemoFrameTop = 240, gDemoFrameRight = 7530, gDemoFrameBottom = 6840;
float gDemoFrameWidth = 6600, gDemoFrameHeight = 6600;
float gDemoMin = 0, gDemoMax = 0, gDemoRange = 0;
VbArray<float> gQuantilePointX, gQuantilePointY;
HeaderArray<int32_t, 8> gDemoBandFirst, gDemoBandLast;

namespace {
// Maps a value to a height in the frame: with a minimum of 10 and a range of 40, the value 20 lies
// a quarter of the way up, at 6840 - 1650 = 5190. Without a range there is nothing to divide by,
// and the values all lie halfway up.
float demoY(float v) {
  if (gDemoRange == 0) return gDemoFrameBottom - gDemoFrameHeight / 2;
  return gDemoFrameBottom - (v - gDemoMin) / gDemoRange * gDemoFrameHeight;
}

// With three values or more the octile bands of the plot; below that the octile computation sets
// no bands, and each value goes to the band of its plotting position.
void setDemoBands(int32_t n) {
  // The octile limits are shared globals, so they are taken over only if they were computed for
  // this same number of values.
  if (n >= 3 && gQuantileCount == n) {
    gDemoBandFirst = gOctileFirstIndex;
    gDemoBandLast = gOctileLastIndex;
    return;
  }
  for (int k = 1; k <= 8; ++k) {
    // First above last marks an empty band: the drawing loop then does not run and the step text
    // counts 0 points.
    gDemoBandFirst(k) = 1;
    gDemoBandLast(k) = 0;
  }
  for (int32_t i = 1; i <= n; ++i) {
    // With two values the positions are 0.25 and 0.75, which go to bands 3 and 7; the other six
    // stay empty.
    const double f = (i - 0.5) / n;
    const int k = std::min(8, int(std::floor(f * 8)) + 1);
    if (gDemoBandLast(k) < gDemoBandFirst(k)) gDemoBandFirst(k) = i;
    gDemoBandLast(k) = i;
  }
}
}  // namespace

std::string m014DemoRefusal() {
  if (gUnivariateValueCount < 1) return " No data values to demonstrate: draw the quantile plot first";
  return {};
}

// Expects gQuantilePointNextX to stand one step before the first point and moves it on as it goes,
// so it must be set again before each call. The running sum is kept in double, and only the stored
// position is rounded to single.
void m014ComputeDemoQuantileDataTwips() {
  const int32_t n = gUnivariateValueCount;
  if (n == 0) return;
  gQuantilePointX.ReDim(1, n);
  gQuantilePointY.ReDim(1, n);
  for (int32_t i = 1; i <= n; ++i) {
    gQuantilePointNextX += gQuantilePointStep;
    gQuantilePointX(i) = float(gQuantilePointNextX);
    gQuantilePointY(i) = demoY(gUnivariateValues(i));
  }
}

void m014DrawDemoStart(DrawingTarget& t) {
  gCurrentProcName = "m014InitForm151";
  const int32_t n = gUnivariateValueCount;
  gDemoStep = 0;
  gDemoPointRadius = 60;
  t.Cls();
  gDemoFrameLeft = 930;
  gDemoFrameTop = 240;
  gDemoFrameRight = 7530;
  gDemoFrameBottom = 6840;
  gDemoFrameWidth = 6600;
  gDemoFrameHeight = 6600;
  setPlotFont(t, 9);
  m009SetFillStyle(t, 0);
  m009SetFillColor(t, 0xFFFFFF);
  m009DrawSolidBox(t, gDemoFrameLeft, gDemoFrameTop, gDemoFrameRight, gDemoFrameBottom, 0x808080);
  for (int k = 1; k <= 7; ++k) {
    // 825 is an eighth of the frame's width, so the lines bound the octiles; the fourth, at
    // fraction 0.5, has the median line's colour.
    const float x = gDemoFrameLeft + k * 825.0f;
    m009DrawLine(t, x, gDemoFrameTop, x, gDemoFrameBottom, k == 4 ? 0x0000C0 : 0xC0C0C0, false);
  }
  if (n < 1) return;
  setDemoBands(n);
  gDemoMin = gUnivariateValues(1);
  gDemoMax = gUnivariateValues(n);
  gDemoRange = gDemoMax - gDemoMin;
  std::string minText, maxText;
  m001FormatNumber(gDemoMin, minText);
  m001FormatNumber(gDemoMax, maxText);
  gQuantilePointStep = double(gDemoFrameWidth) / n;
  // Starting half a step left of the frame puts each point in the middle of its share. With 4
  // values the step is 1650 and the start 105, so the points run from 1755 to 6705, 825 inside
  // either edge.
  gQuantilePointNextX = double(gDemoFrameLeft) - double(gDemoFrameWidth) / (2.0 * n);
  m014ComputeDemoQuantileDataTwips();
  const auto line = [&](float* y, float value, int32_t colour) {
    *y = demoY(value);
    m009DrawLine(t, gDemoFrameLeft, *y, gDemoFrameRight, *y, colour, false);
  };
  // Without a range the octile lines would all coincide, so the median line alone is drawn.
  if (gDemoRange != 0) {
    const OctileLineChoice lines = octileLinesFor(gQuantileCount == n ? n : 0);
    for (int i = 0; i < lines.count; ++i) line(lines.positions[i], *lines.values[i], 0xC0C0C0);
  }
  // If the stored median belongs to another number of values, the middle value stands in, the
  // lower of the two for an even count: the second of four.
  line(&gMedianY, n == gQuantileCount ? gUnivariateMedian : gUnivariateValues((n + 1) / 2), 0x0000C0);
  m009SetForeColor(t, 0xFF0000);
  if (gCube.MeasureNames.inRange(quantileMeasureInUse()))
    m009DrawText(t, 240, gDemoFrameBottom, gCube.MeasureNames(quantileMeasureInUse()), 1);
  m009SetFillStyle(t, 1);
  for (int32_t i = 1; i <= n; ++i) m009DrawPoint(t, 555, demoY(gUnivariateValues(i)), gDemoPointRadius, 0, 0);
  m009SetFillStyle(t, 0);
  m009SetFillColor(t, 0xE0E0E0);
  m009DrawSolidBox(t, 690, gDemoFrameTop, 870, gDemoFrameBottom, 0xE0E0E0);
  m009SetForeColor(t, 0x800000);
  m009DrawText(t, 675, gDemoFrameBottom, minText, 1);
  m009DrawText(t, 675, gDemoFrameTop + m009GetTextWidth(t, maxText), maxText, 1);
  m009SetFillColor(t, 0xE0E0E0);
  m009DrawSolidBox(t, gDemoFrameLeft, 6930, gDemoFrameRight, 7110, 0xE0E0E0);
  m009DrawText(t, gDemoFrameLeft, 6915, "0.0", 0);
  m009DrawText(t, gDemoFrameLeft + (gDemoFrameWidth - m009GetTextWidth(t, "0.5")) / 2, 6915, "0.5", 0);
  m009DrawText(t, gDemoFrameRight - m009GetTextWidth(t, "1.0"), 6915, "1.0", 0);
  m009SetForeColor(t, 0);
}

void m014DrawPartialQuantilePlot(DrawingTarget& t) {
  gCurrentProcName = "m014DrawPartialQuantilePlot";
  const int k = gDemoStep;
  if (k < 1 || k > 8) return;
  m009SetFillStyle(t, 1);
  const int32_t n = gUnivariateValueCount;
  // The point in the left strip is greyed and the same value drawn in black at its place in the
  // plot, at the same height, so it seems to move across.
  for (int32_t i = gDemoBandFirst(k); i <= gDemoBandLast(k); ++i) {
    // The bands date from the start picture while the values are shared with other plots, so each
    // index is checked against what is there now.
    if (i < 1 || i > n || !gQuantilePointX.inRange(i)) continue;
    m009DrawPoint(t, 555, demoY(gUnivariateValues(i)), gDemoPointRadius, 0xC0C0C0, 0xC0C0C0);
    m009DrawPoint(t, gQuantilePointX(i), gQuantilePointY(i), gDemoPointRadius, 0, 0);
  }
  m009SetFillStyle(t, 0);
}

std::string m014DemoStepText(int16_t step) {
  // Both limits belong to the band, hence the plus one: 13 to 18 are 6 points. A step outside 1 to
  // 8 counts none.
  const int32_t count = step >= 1 && step <= 8 ? gDemoBandLast(step) - gDemoBandFirst(step) + 1 : 0;
  return " Show " + vbFormat(count < 0 ? 0 : count, "###,##0") + " points in Octile " + vbFormat(int32_t(step), "#0");
}
