#include "brushing/separation_counts.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "cube/cube_saving.h"

void m018LockedBuildDimenActiveRecordCountArray(const int32_t* records, int32_t count) {
  const int32_t maxValues = std::max<int32_t>(gCube.Header.MaxValueCount, 1);
  const int32_t dimensions = std::max<int32_t>(dimensionCount(), 1);
  gCube.DimenActiveRecordCounts.ReDim(1, maxValues, 1, dimensions);
  for (int16_t d = 1; d <= dimensionCount(); ++d) {
    // One dimension at a time, straight down its column: the loop runs over every active record.
    const int32_t* values = gCube.RecordValueNumbers.column(d);
    int32_t* counts = gCube.DimenActiveRecordCounts.column(d) - 1;  // counts[v] for v = 1..
    for (int32_t j = 0; j < count; ++j) {
      const int32_t v = values[records[j] - 1];
      // A value number beyond the table (a damaged cube) is not counted rather than failing.
      if (v >= 1 && v <= maxValues) ++counts[v];
    }
  }
  // The counts keep their shape while the cube's dimensions do: a cube of millions of records
  // need not be written again for them.
  saveDimenActiveRecordCounts();
}
