#include "plots/zspace/zspace_state.h"

#include "cube/cube_events.h"
#include "cube/cube_state.h"
#include "plots/zspace/slice_array_defaults.h"

int16_t gZIntervalsStale = 0;
int16_t gThreeDPlotStale = 0;

namespace {

void zSpaceNewCubeDefaults(CubeRecord& cube) {
  for (int32_t m = 1; m <= gMeasureCount; ++m) m036DefaultSliceArrayRecord(cube.SliceArrays(m));
}

void zSpaceCubeOpened() {
  gZIntervalsStale = 1;
  gThreeDPlotStale = 1;
}

}  // namespace

void installZSpace() {
  CubeEventHooks row;
  row.newCubeDefaults = &zSpaceNewCubeDefaults;
  row.cubeOpened = &zSpaceCubeOpened;
  addCubeEventHooks(row);
}
