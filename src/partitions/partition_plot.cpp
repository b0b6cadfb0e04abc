/*
 * Turns the active record list into coloured scatter points and draws them.
 * m044BuildActiveRecordParts looks up each record's part and m044BuildXXXDataArrays copies it to
 * the point arrays by list position, so the parts have to be rebuilt first whenever the list or
 * the partition has changed. m044BuildDataArrays runs that second step with progress and then
 * settles the axis ranges; m044DrawData works from the finished points and takes their order and
 * colours from partitionPointsInDrawingOrder.
 */
#include "partitions/partition_plot.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "drawing/drawing_interface.h"
#include "drawing/measure_scales.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/runtime/format.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/screen_metrics.h"
#include "partitions/partition_state.h"
#include "shell/error_state.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list_state.h"

VbArray<int16_t> gActiveRecordParts;
VbArray<int16_t> gPlotPointParts;

void m044BuildActiveRecordParts(const WorkingPartition& partition) {
  gCurrentProcName = "m044BuildActiveRecordParts";
  const int32_t n = gActiveRecordCount;
  gActiveRecordParts.ReDim(1, std::max(n, 1));
  const int16_t d = partition.PartitionDimension;
  // Leaving here keeps the array just dimensioned, so with no parts or no valid dimension each
  // record reads as part 0 and is drawn as unassigned.
  if (partition.PartitionPartCount == 0 || d < 1 || d > dimensionCount()) return;
  const int32_t* values = gCube.RecordValueNumbers.column(d);
  for (int32_t j = 1; j <= n; ++j) {
    // Record numbers count from 1 but the column pointer from 0, so record 1 is values[0]. A value
    // outside the partition's list leaves the record at part 0.
    const int32_t v = values[gActiveRecordNumbers(j) - 1];
    if (v >= 1 && v <= partition.PartitionValueCount) gActiveRecordParts(j) = partition.PartitionValueParts(v);
  }
}

void releasePartitionPlotArrays() {
  gActiveRecordParts.Erase();
  gPlotPointParts.Erase();
}

void m044BuildXXXDataArrays(PlotMeasures measures, const std::function<bool(int32_t done, int32_t total)>& progress) {
  gCurrentProcName = "m044BuildXXXDataArrays";
  const int32_t n = gActiveRecordCount;
  gPlotPointCount = 0;
  // Sized for the whole list because the number of points is known only at the end; entries beyond
  // gPlotPointCount must not be read.
  gPlotRecordNumbers.ReDimForOverwrite(1, std::max(n, 1));
  gPlotXValues.ReDimForOverwrite(1, std::max(n, 1));
  gPlotYValues.ReDimForOverwrite(1, std::max(n, 1));
  gPlotPointParts.ReDimForOverwrite(1, std::max(n, 1));
  const int16_t mx = measures.x, my = measures.y;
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
      // j is the place in the record list and k the place among the points: if the second of
      // records 5, 8, 9 has no y, record 9 is point 2 but takes its part from entry 3.
      gPlotPointParts(k) = gActiveRecordParts.inRange(j) ? gActiveRecordParts(j) : int16_t(0);
    }
    if (j % 1000 == 0 && progress && !progress(j, n)) return;
  }
}

void partitionPointsInDrawingOrder(int16_t current,
                                   const std::function<void(int32_t point, int32_t colour)>& draw) {
  const int32_t n = gPlotPointCount;
  for (int32_t k = 1; k <= n; ++k)
    if (gPlotPointParts(k) <= 0) draw(k, kPartitionNoPartColour);
  for (int32_t k = 1; k <= n; ++k) {
    const int16_t p = gPlotPointParts(k);
    if (p > 0 && p != current) draw(k, kPartitionOtherPartColour);
  }
  // With no current part the last pass would match the points of part 0 and draw them a second
  // time in the current part's colour.
  if (current == 0) return;
  for (int32_t k = 1; k <= n; ++k)
    if (gPlotPointParts(k) == current) draw(k, kPartitionCurrentPartColour);
}

bool m044BuildDataArrays(PlotMeasures measures) {
  gCurrentProcName = "m044BuildDataArrays";
  const int32_t records = std::max(recordCount(), 1);
  // No jitter in this plot: the indexes stay empty for whatever reads them after it.
  gXJitterPointIndexes.ReDim(1, records);
  gYJitterPointIndexes.ReDim(1, records);
  m013GetPlotMinMax(measures);
  m001SetProcessingStep(" Build Data Arrays");
  const std::string total = processingCountText(gActiveRecordCount);
  bool cancelled = false;
  m044BuildXXXDataArrays(measures, [&](int32_t done, int32_t) {
    m001SetProcessingPanel(2, processingProgressText(done, total));
    m001ProcessingDoEvents();
    cancelled = gCancelRequested == 1;
    return !cancelled;
  });
  // After a stop the point arrays hold just the records reached so far and the ranges below are
  // not set, so a caller must treat the data as incomplete.
  if (cancelled) return false;
  const auto range = [](int16_t measure, float subsetMin, float subsetMax, float& low, float& high,
                        float& span) {
    if (gCube.MeasureRangeReduced(measure) == 1) {
      low = gCube.MeasureReducedMinimums(measure);
      high = gCube.MeasureReducedMaximums(measure);
    } else {
      low = subsetMin;
      high = subsetMax;
    }
    // A maximum of kMissingValue with a minimum of kInvalidValue marks an axis without values;
    // subtracting the two markers would give a meaningless span.
    span = (high == kMissingValue && low == kInvalidValue) ? 0.0f : high - low;
  };
  range(measures.x, gSubsetXMin, gSubsetXMax, gPlotXMin, gPlotXMax, gPlotXSpan);
  range(measures.y, gSubsetYMin, gSubsetYMax, gPlotYMin, gPlotYMax, gPlotYSpan);
  return true;
}

float partitionSymbolRadius(int16_t symbolSize) {
  switch (symbolSize) {
    case 0: return 2 * gTwipsPerPixel;
    case 1: return 3 * gTwipsPerPixel;
    case 2: return 4 * gTwipsPerPixel;
    default: return 0;
  }
}

void m044DrawData(DrawingTarget& target, int16_t currentPart) {
  gCurrentProcName = "m044DrawData";
  if (gPlotPointCount == 0) return;
  m009SetFillStyle(target, 0);
  m001SetProcessingStep(" Draw Data");
  ProcessingProgress progress(gPlotPointCount);
  bool cancelled = false;
  {
    ColouredPoints points(target, gSymbolRadius);
    partitionPointsInDrawingOrder(currentPart, [&](int32_t k, int32_t colour) {
      // The three passes have no way to stop early, so after a cancel the remaining calls still
      // come in and leave here at once.
      if (cancelled) return;
      float x = 0, y = 0;
      m051PlotPoint(k, x, y);
      points.add(x, y, colour);
      if (k % 1000 == 0) points.flush();  // the progress point below may show the picture
      cancelled = progress.step(k);
    });
  }
  m009SetFillStyle(target, 0);
  m009SetFillColor(target, 0);
}
