/*
 * Finds the clicked point by scanning the arrays of the last drawing from the start, comparing
 * squared distances so that no square root is needed.
 */
#include "plots/scatter/point_lookup.h"

#include "drawing/scatter_cell_inputs.h"
#include "subsets/plot_data_arrays.h"

int32_t m008FindPointIndex(float x, float y) {
  const float r2 = gSymbolRadius * gSymbolRadius;
  const int32_t n = gPlotPointCount;
  if (!gPlotPointXs.inRange(n) || !gPlotPointYs.inRange(n)) return 0;
  for (int32_t i = 1; i <= n; ++i) {
    const double dx = double(x) - gPlotPointXs(i);
    const double dy = double(y) - gPlotPointYs(i);
    if (float(dx * dx + dy * dy) <= r2) return i;
  }
  return 0;
}
