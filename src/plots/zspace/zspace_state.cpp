#include "plots/zspace/zspace_state.h"

#include <algorithm>

#include "cube/cube_events.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "drawing/grid_shapes.h"
#include "plots/zspace/slice_array_defaults.h"
#include "plots/zspace/zspace_settings.h"
#include "shell/error_state.h"
#include "subsets/plot_view_inputs.h"

// Nothing is built yet when the program starts.
int16_t gZIntervalsStale = 1;
int16_t gThreeDPlotStale = 1;

void zSpaceCopySettings(const CubeHeaderRecord& h) {
  useZSliceCount(h.ZSpace.ZSliceCount);
  useCurrentZSlice(h.ZSpace.CurrentZSlice == 0 ? int16_t(1) : h.ZSpace.CurrentZSlice);
}

void m036GetSliceArrayData() {
  gCurrentProcName = "m036GetSliceArrayData";
  SliceArrayRecord r = gCube.SliceArrays(zSpaceSettings().ZMeasure);
  // A damaged or hand-made record must not point the cells at slices the table does not have.
  r.SliceCount = std::clamp<int16_t>(r.SliceCount, 1, 100);
  r.CellCount = std::clamp<int16_t>(r.CellCount, 1, 36);
  for (int16_t i = 1; i <= r.CellCount; ++i) r.CellSlices(i) = std::clamp<int16_t>(r.CellSlices(i), 1, r.SliceCount);
  int16_t rows = 0, columns = 0;
  if (!arrayChoiceShape(r.CellCount, r.LayoutChoice, rows, columns) && arrayChoiceShape(r.CellCount, 1, rows, columns)) {
    r.LayoutChoice = 1;
    r.Rows = rows;
    r.Columns = columns;
  }
  useSliceArray(r);
  if (currentZSliceInUse() > zSliceCountInUse()) useCurrentZSlice(zSliceCountInUse());
}

void storeSliceArrayData(SliceArrayRecord& r) {
  const SliceArrayRecord& w = sliceArrayInUse();
  r.LayoutChoice = w.LayoutChoice;
  r.Rows = w.Rows;
  r.Columns = w.Columns;
  r.SliceMode = w.SliceMode;
  r.SliceCount = w.SliceCount;
  r.CellCount = w.CellCount;
  const int16_t cells = w.CellCount < 36 ? w.CellCount : int16_t(36);
  for (int16_t i = 1; i <= cells; ++i) r.CellSlices(i) = w.CellSlices(i);
}

void m036PutSliceArrayData() {
  gCurrentProcName = "m036PutSliceArrayData";
  storeSliceArrayData(gCube.SliceArrays(zSpaceSettings().ZMeasure));
  saveCubeParts({CubePart::SliceArrays});
}

namespace {

void zSpaceNewCubeDefaults(CubeRecord& cube) {
  m024SetZSpaceDefaults(cube.Header.ZSpace, cube.Header.MeasureCount);
  for (int32_t m = 1; m <= measureCount(); ++m) m036DefaultSliceArrayRecord(cube.SliceArrays(m));
}

void zSpaceCubeOpened() {
  gZIntervalsStale = 1;
  gThreeDPlotStale = 1;
}

// The Z intervals are cut from the active subset's records, and the 3D plot draws them: both are
// built again at their next use, also where the 3D plot is opened later in an SV left meanwhile.
void zSpaceShownChanged() {
  gZIntervalsStale = 1;
  gThreeDPlotStale = 1;
}

}  // namespace

void installZSpace() {
  CubeEventHooks row;
  row.newCubeDefaults = &zSpaceNewCubeDefaults;
  row.copySettings = &zSpaceCopySettings;
  row.cubeOpened = &zSpaceCubeOpened;
  row.shownChanged = &zSpaceShownChanged;
  addCubeEventHooks(row);
}
