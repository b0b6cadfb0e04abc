/*
 * Spreads stacked points by shifting the plot arrays' values at random and clamping them to the
 * axis range. For a jittered axis, the new values go back into the plot array and into a copy by
 * point, and an index by record number leads from a record to its point.
 */
#include "plots/scatter/scatter_jitter.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/runtime/random.h"
#include "shell/error_state.h"
#include "subsets/plot_data_arrays.h"

float m008JitterValue(float value, float r, float minimum, float maximum, float amplitude) {
  float v = value + (r - 0.5f) * 2.0f * amplitude;
  if (v > maximum) v = maximum;
  if (v < minimum) v = minimum;
  return v;
}

namespace {
void jitterAxis(VbArray<float>& values, VbArray<float>& jittered, VbArray<int32_t>& pointIndexes,
                float minimum, float maximum) {
  jittered.ReDim(1, gPlotPointCount);
  // Records not plotted this time must not keep an index of an earlier plot.
  if (pointIndexes.IsAllocated() && pointIndexes.LBound() == 1 && pointIndexes.UBound() == recordCount())
    std::fill(pointIndexes.begin(), pointIndexes.end(), 0);
  else
    pointIndexes.ReDim(1, recordCount());
  // On an axis from 0 to 200 the amplitude is 1, so a value of 50 lands between 49 and 51.
  const float amplitude = (maximum - minimum) * 0.005f;
  for (int32_t i = 1; i <= gPlotPointCount; ++i) {
    const float v = m008JitterValue(values(i), Rnd(), minimum, maximum, amplitude);
    // The plot array itself is overwritten, so a second call without rebuilding the arrays would
    // add jitter to jitter.
    values(i) = v;
    jittered(i) = v;
    const int32_t record = gPlotRecordNumbers(i);
    if (pointIndexes.inRange(record)) pointIndexes(record) = i;
  }
}
}  // namespace

void m008JitterData() {
  gCurrentProcName = "m008JitterData";
  if (gPlotJitterX != 1 && gPlotJitterY != 1) return;
  Randomize();
  Rnd();  // the first number after seeding follows the timer too closely to be used
  if (gPlotJitterY == 1) jitterAxis(gPlotYValues, gJitteredYValues, gYJitterPointIndexes, gPlotYMin, gPlotYMax);
  if (gPlotJitterX == 1) jitterAxis(gPlotXValues, gJitteredXValues, gXJitterPointIndexes, gPlotXMin, gPlotXMax);
}
