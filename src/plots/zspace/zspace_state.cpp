#include "plots/zspace/zspace_state.h"

#include "cube/cube_events.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "drawing/grid_shapes.h"
#include "plots/zspace/slice_array_defaults.h"
#include "shell/error_state.h"
#include "subsets/plot_view_inputs.h"

// Nothing is built yet when the program starts.
int16_t gZIntervalsStale = 1;
int16_t gThreeDPlotStale = 1;

int16_t gZSpaceXMeasure = 0;
int16_t gZSpaceYMeasure = 0;
int16_t gZSpaceMeasureMode = 0;
int16_t gZSpaceLocalZMeasure = 0;
int16_t gZSpaceLocalXMeasure = 0;
int16_t gZSpaceLocalYMeasure = 0;

int16_t gSliceLayoutChoice = 0;
int16_t gSliceRows = 0;
int16_t gSliceColumns = 0;
int16_t gSliceCellCount = 0;
HeaderArray<int16_t, 36> gSliceCellSlices;

int16_t gThreeDSymbolSize = 0;
int16_t gThreeDDataColour = 0;
int16_t gThreeDBorderColour = 0;
int16_t gThreeDShadowColour = 0;
int16_t gThreeDBoxSize = 0;
int16_t gThreeDCurrentSliceOnly = 0;
int16_t gThreeDShadowsXZ = 0;
int16_t gThreeDShadowsYZ = 0;
int16_t gThreeDShadowsXY = 0;

void zSpaceCopySettings(const CubeHeaderRecord& h) {
  gZMeasure = h.ZMeasure;
  gZSpaceXMeasure = h.ZSpaceXMeasure;
  gZSpaceYMeasure = h.ZSpaceYMeasure;
  gZSpaceMeasureMode = h.ZSpaceMeasureMode;
  gZSpaceLocalZMeasure = h.ZSpaceLocalZMeasure;
  gZSpaceLocalXMeasure = h.ZSpaceLocalXMeasure;
  gZSpaceLocalYMeasure = h.ZSpaceLocalYMeasure;
  gZSliceCount = h.ZSliceCount;
  gCurrentZSlice = h.CurrentZSlice == 0 ? int16_t(1) : h.CurrentZSlice;
  gThreeDSymbolSize = h.ThreeDSymbolSize;
  gThreeDDataColour = h.ThreeDDataColour;
  gThreeDBorderColour = h.ThreeDBorderColour;
  gThreeDShadowColour = h.ThreeDShadowColour;
  gThreeDBoxSize = h.ThreeDBoxSize;
  // Any value but 0 shows the current slice only; a damaged one (7, say) is read as 1, since some
  // windows ask for 1 and others for "not 0".
  gThreeDCurrentSliceOnly = h.ThreeDCurrentSliceOnly != 0 ? int16_t(1) : int16_t(0);
  gThreeDShadowsXZ = h.ThreeDShadowsXZ;
  gThreeDShadowsYZ = h.ThreeDShadowsYZ;
  gThreeDShadowsXY = h.ThreeDShadowsXY;
}

void m036GetSliceArrayData() {
  gCurrentProcName = "m036GetSliceArrayData";
  const SliceArrayRecord& r = gCube.SliceArrays(gZMeasure);
  gSliceLayoutChoice = r.LayoutChoice;
  gSliceRows = r.Rows;
  gSliceColumns = r.Columns;
  gZSliceSameCount = r.SliceMode;
  gZSliceCount = r.SliceCount;
  gSliceCellCount = r.CellCount;
  gSliceCellSlices = r.CellSlices;
  // A damaged or hand-made record must not point the cells at slices the table does not have.
  if (gZSliceCount < 1) gZSliceCount = 1;
  if (gZSliceCount > 100) gZSliceCount = 100;
  if (gSliceCellCount < 1) gSliceCellCount = 1;
  if (gSliceCellCount > 36) gSliceCellCount = 36;
  for (int16_t i = 1; i <= gSliceCellCount; ++i) {
    if (gSliceCellSlices(i) < 1) gSliceCellSlices(i) = 1;
    if (gSliceCellSlices(i) > gZSliceCount) gSliceCellSlices(i) = gZSliceCount;
  }
  int16_t rows = 0, columns = 0;
  if (!arrayChoiceShape(gSliceCellCount, gSliceLayoutChoice, rows, columns) &&
      arrayChoiceShape(gSliceCellCount, 1, rows, columns)) {
    gSliceLayoutChoice = 1;
    gSliceRows = rows;
    gSliceColumns = columns;
  }
  if (gCurrentZSlice > gZSliceCount) gCurrentZSlice = gZSliceCount;
}

void storeSliceArrayData(SliceArrayRecord& r) {
  r.LayoutChoice = gSliceLayoutChoice;
  r.Rows = gSliceRows;
  r.Columns = gSliceColumns;
  r.SliceMode = gZSliceSameCount;
  r.SliceCount = gZSliceCount;
  r.CellCount = gSliceCellCount;
  const int16_t cells = gSliceCellCount < 36 ? gSliceCellCount : int16_t(36);
  for (int16_t i = 1; i <= cells; ++i) r.CellSlices(i) = gSliceCellSlices(i);
}

void m036PutSliceArrayData() {
  gCurrentProcName = "m036PutSliceArrayData";
  storeSliceArrayData(gCube.SliceArrays(gZMeasure));
  saveWholeCube();
}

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
  row.copySettings = &zSpaceCopySettings;
  row.cubeOpened = &zSpaceCubeOpened;
  addCubeEventHooks(row);
}
