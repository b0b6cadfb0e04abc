#include "partitions/partition_plot.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "partitions/partition_state.h"
#include "shell/error_state.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list_state.h"

VbArray<int16_t> gActiveRecordParts;
VbArray<int16_t> gPlotPointParts;

void m044BuildActiveRecordParts() {
  gCurrentProcName = "m044BuildActiveRecordParts";
  const int32_t n = gActiveRecordCount;
  gActiveRecordParts.ReDim(1, std::max(n, 1));
  const int16_t d = gPartitionDimension;
  if (gPartitionPartCount == 0 || d < 1 || d > gDimensionCount) return;
  const int32_t* values = gCube.RecordValueNumbers.column(d);
  for (int32_t j = 1; j <= n; ++j) {
    const int32_t v = values[gActiveRecordNumbers(j) - 1];
    if (v >= 1 && v <= gPartitionValueCount) gActiveRecordParts(j) = gPartitionValueParts(v);
  }
}

void m044BuildXXXDataArrays(const std::function<bool(int32_t done, int32_t total)>& progress) {
  gCurrentProcName = "m044BuildXXXDataArrays";
  const int32_t n = gActiveRecordCount;
  gPlotPointCount = 0;
  gPlotRecordNumbers.ReDimForOverwrite(1, std::max(n, 1));
  gPlotXValues.ReDimForOverwrite(1, std::max(n, 1));
  gPlotYValues.ReDimForOverwrite(1, std::max(n, 1));
  gPlotPointParts.ReDimForOverwrite(1, std::max(n, 1));
  const int16_t mx = gPlotXMeasure, my = gPlotYMeasure;
  const float* xs = gCube.MeasureValues.column(mx);
  const float* ys = gCube.MeasureValues.column(my);
  const bool xReduced = gCube.MeasureRangeReduced(mx) == 1;
  const bool yReduced = gCube.MeasureRangeReduced(my) == 1;
  const float xLow = xReduced ? gCube.MeasureReducedMinimums(mx) : 0.0f;
  const float xHigh = xReduced ? gCube.MeasureReducedMaximums(mx) : 0.0f;
  const float yLow = yReduced ? gCube.MeasureReducedMinimums(my) : 0.0f;
  const float yHigh = yReduced ? gCube.MeasureReducedMaximums(my) : 0.0f;
  for (int32_t j = 1; j <= n; ++j) {
    const int32_t r = gActiveRecordNumbers(j);
    const float x = xs[r - 1];
    const float y = ys[r - 1];
    const bool drawn = isDataValue(x) && isDataValue(y) && (!xReduced || (x >= xLow && x <= xHigh)) &&
                       (!yReduced || (y >= yLow && y <= yHigh));
    if (drawn) {
      const int32_t k = ++gPlotPointCount;
      gPlotRecordNumbers(k) = r;
      gPlotXValues(k) = x;
      gPlotYValues(k) = y;
      gPlotPointParts(k) = gActiveRecordParts.inRange(j) ? gActiveRecordParts(j) : int16_t(0);
    }
    if (j % 1000 == 0 && progress && !progress(j, n)) return;
  }
}

void partitionPointsInDrawingOrder(const std::function<void(int32_t point, int32_t colour)>& draw) {
  const int16_t current = gPartitionSelectedPart;
  const int32_t n = gPlotPointCount;
  for (int32_t k = 1; k <= n; ++k)
    if (gPlotPointParts(k) <= 0) draw(k, kPartitionNoPartColour);
  for (int32_t k = 1; k <= n; ++k) {
    const int16_t p = gPlotPointParts(k);
    if (p > 0 && p != current) draw(k, kPartitionOtherPartColour);
  }
  if (current == 0) return;
  for (int32_t k = 1; k <= n; ++k)
    if (gPlotPointParts(k) == current) draw(k, kPartitionCurrentPartColour);
}
