#include "brushing/separation_counts.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "drawing/measure_scales.h"
#include "subsets/record_list_state.h"

void m018LockedBuildDimenActiveRecordCountArray() {
  const int32_t maxValues = std::max<int32_t>(gCube.Header.MaxValueCount, 1);
  const int32_t dimensions = std::max<int32_t>(gDimensionCount, 1);
  gCube.DimenActiveRecordCounts.ReDim(1, maxValues, 1, dimensions);
  if (gDimensionCount > 0) {
    for (int32_t j = 1; j <= gActiveRecordCount; ++j) {
      const int32_t r = gActiveRecordNumbers(j);
      for (int16_t d = 1; d <= gDimensionCount; ++d) {
        const int32_t v = gCube.RecordValueNumbers.at(r, d);
        // A value number beyond the table (a damaged cube) is not counted rather than failing.
        if (v >= 1 && v <= maxValues) ++gCube.DimenActiveRecordCounts(v, d);
      }
    }
  }
  writeWholeOpenCube();
}
