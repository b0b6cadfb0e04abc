#include "plots/zspace/zspace_state.h"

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

int16_t gSliceLayoutChoice = 0;
int16_t gSliceRows = 0;
int16_t gSliceColumns = 0;
int16_t gSliceCellCount = 0;
HeaderArray<int16_t, 36> gSliceCellSlices;

void zSpaceCopySettings(const CubeHeaderRecord& h) {
  useZSliceCount(h.ZSpace.ZSliceCount);
  useCurrentZSlice(h.ZSpace.CurrentZSlice == 0 ? int16_t(1) : h.ZSpace.CurrentZSlice);
}

void m036GetSliceArrayData() {
  gCurrentProcName = "m036GetSliceArrayData";
  const SliceArrayRecord& r = gCube.SliceArrays(zSpaceSettings().ZMeasure);
  gSliceLayoutChoice = r.LayoutChoice;
  gSliceRows = r.Rows;
  gSliceColumns = r.Columns;
  gZSliceSameCount = r.SliceMode;
  useZSliceCount(r.SliceCount);
  gSliceCellCount = r.CellCount;
  gSliceCellSlices = r.CellSlices;
  // A damaged or hand-made record must not point the cells at slices the table does not have.
  if (zSliceCountInUse() < 1) useZSliceCount(1);
  if (zSliceCountInUse() > 100) useZSliceCount(100);
  if (gSliceCellCount < 1) gSliceCellCount = 1;
  if (gSliceCellCount > 36) gSliceCellCount = 36;
  for (int16_t i = 1; i <= gSliceCellCount; ++i) {
    if (gSliceCellSlices(i) < 1) gSliceCellSlices(i) = 1;
    if (gSliceCellSlices(i) > zSliceCountInUse()) gSliceCellSlices(i) = zSliceCountInUse();
  }
  int16_t rows = 0, columns = 0;
  if (!arrayChoiceShape(gSliceCellCount, gSliceLayoutChoice, rows, columns) &&
      arrayChoiceShape(gSliceCellCount, 1, rows, columns)) {
    gSliceLayoutChoice = 1;
    gSliceRows = rows;
    gSliceColumns = columns;
  }
  if (currentZSliceInUse() > zSliceCountInUse()) useCurrentZSlice(zSliceCountInUse());
}

void storeSliceArrayData(SliceArrayRecord& r) {
  r.LayoutChoice = gSliceLayoutChoice;
  r.Rows = gSliceRows;
  r.Columns = gSliceColumns;
  r.SliceMode = gZSliceSameCount;
  r.SliceCount = zSliceCountInUse();
  r.CellCount = gSliceCellCount;
  const int16_t cells = gSliceCellCount < 36 ? gSliceCellCount : int16_t(36);
  for (int16_t i = 1; i <= cells; ++i) r.CellSlices(i) = gSliceCellSlices(i);
}

void m036PutSliceArrayData() {
  gCurrentProcName = "m036PutSliceArrayData";
  storeSliceArrayData(gCube.SliceArrays(zSpaceSettings().ZMeasure));
  saveWholeCube();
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

}  // namespace

void installZSpace() {
  CubeEventHooks row;
  row.newCubeDefaults = &zSpaceNewCubeDefaults;
  row.copySettings = &zSpaceCopySettings;
  row.cubeOpened = &zSpaceCubeOpened;
  addCubeEventHooks(row);
}
