#include "plots/quantile-arrays/quantile_array_defaults.h"

#include "cube/cube_events.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "drawing/grid_shapes.h"
#include "plots/matrix/plot_array_state.h"
#include "shell/error_state.h"

int16_t gQuantileArrayLayout = 0;
int16_t gQuantileArrayRows = 0;
int16_t gQuantileArrayColumns = 0;
int16_t gQuantileArrayMeasureCount = 0;
HeaderArray<int16_t, 36> gQuantileArrayMeasures;
int16_t gSetting744 = 0;

int16_t gUniArrayLayoutChoice = 0;
int16_t gUniArrayRows = 0;
int16_t gUniArrayColumns = 0;
int16_t gUniArrayCellCount = 0;
HeaderArray<int32_t, 36> gUniArrayValues;
HeaderArray<int32_t, 36> gUniArrayRecordCounts;

void m015SetMultiArrayDefaults(CubeHeaderRecord& h) {
  gCurrentProcName = "m015SetMultiArrayDefaults";
  gQuantileArrayMeasureCount = gMeasureCount == 1 ? 1 : gMeasureCount == 2 ? 2 : 3;
  gQuantileArrayMeasures.fill(0);
  for (int16_t i = 1; i <= gQuantileArrayMeasureCount; ++i) gQuantileArrayMeasures(i) = i;
  m028GridForCellCount(gQuantileArrayMeasureCount, gQuantileArrayLayout, gQuantileArrayRows,
                       gQuantileArrayColumns);
  gSetting744 = 1;
  h.QuantileArrayLayout = gQuantileArrayLayout;
  h.QuantileArrayRows = gQuantileArrayRows;
  h.QuantileArrayColumns = gQuantileArrayColumns;
  h.QuantileArrayMeasureCount = gQuantileArrayMeasureCount;
  h.QuantileArrayMeasures = gQuantileArrayMeasures;
  h.Setting744 = gSetting744;
}

void m015GetUniArrayData(int16_t dimension) {
  gCurrentProcName = "m015GetUniArrayData";
  const UniArrayRecord& u = gCube.UniArrays.at(dimension);
  if (u.CellCount != 0) {
    gUniArrayLayoutChoice = u.LayoutChoice;
    gUniArrayRows = u.Rows;
    gUniArrayColumns = u.Columns;
    gUniArrayCellCount = u.CellCount;
    gUniArrayValues = u.CellValues;
    gUniArrayRecordCounts = u.CellRecordCounts;
    m015ValidateUniArrayData();
    return;
  }
  gUniArrayLayoutChoice = 1;
  gUniArrayRows = 1;
  gUniArrayColumns = 1;
  gUniArrayCellCount = 1;
  gUniArrayValues(1) = 1;
  gUniArrayRecordCounts(1) = 1;
}

void m015ValidateUniArrayData() {
  // A file may hold a count or a shape the grid cannot draw; the drawing would index past the
  // layout tables or divide by a zero row count, so the first shape offered stands in.
  if (gUniArrayCellCount < 1) gUniArrayCellCount = 1;
  if (gUniArrayCellCount > 36) gUniArrayCellCount = 36;
  int16_t rows = 0, columns = 0;
  const bool offered = arrayChoiceShape(gUniArrayCellCount, gUniArrayLayoutChoice, rows, columns);
  if (offered && rows == gUniArrayRows && columns == gUniArrayColumns) return;
  m028GridForCellCount(gUniArrayCellCount, gUniArrayLayoutChoice, gUniArrayRows, gUniArrayColumns);
}

void m015GetMultiArrayData() {
  gCurrentProcName = "m015GetMultiArrayData";
  quantileArrayWorkingCopies(gCube.Header);
}

void quantileArrayWorkingCopies(const CubeHeaderRecord& h) {
  gQuantileArrayLayout = h.QuantileArrayLayout;
  gQuantileArrayRows = h.QuantileArrayRows;
  gQuantileArrayColumns = h.QuantileArrayColumns;
  gQuantileArrayMeasureCount = h.QuantileArrayMeasureCount;
  gQuantileArrayMeasures = h.QuantileArrayMeasures;
  gSetting744 = h.Setting744;
  m015ValidateMultiArrayData();
}

void m015PutMultiArrayData(int16_t noWrite) {
  gCurrentProcName = "m015PutMultiArrayData";
  CubeHeaderRecord& h = gCube.Header;
  h.QuantileArrayLayout = gQuantileArrayLayout;
  h.QuantileArrayRows = gQuantileArrayRows;
  h.QuantileArrayColumns = gQuantileArrayColumns;
  h.QuantileArrayMeasureCount = gQuantileArrayMeasureCount;
  h.QuantileArrayMeasures = gQuantileArrayMeasures;
  h.Setting744 = gSetting744;
  if (noWrite != 1) saveCubeHeader();
}

void m015ValidateMultiArrayData() {
  if (gQuantileArrayMeasureCount < 1) gQuantileArrayMeasureCount = 1;
  if (gQuantileArrayMeasureCount > 36) gQuantileArrayMeasureCount = 36;
  for (int16_t k = 1; k <= gQuantileArrayMeasureCount; ++k)
    if (gQuantileArrayMeasures(k) < 1 || gQuantileArrayMeasures(k) > gMeasureCount) gQuantileArrayMeasures(k) = 1;
  int16_t rows = 0, columns = 0;
  const bool offered = arrayChoiceShape(gQuantileArrayMeasureCount, gQuantileArrayLayout, rows, columns);
  if (offered && rows == gQuantileArrayRows && columns == gQuantileArrayColumns) return;
  m028GridForCellCount(gQuantileArrayMeasureCount, gQuantileArrayLayout, gQuantileArrayRows, gQuantileArrayColumns);
}

void m015PutUniArrayData(int16_t dimension) {
  gCurrentProcName = "m015PutUniArrayData";
  if (!gCube.UniArrays.inRange(dimension)) return;
  UniArrayRecord& u = gCube.UniArrays(dimension);
  u.LayoutChoice = gUniArrayLayoutChoice;
  u.Rows = gUniArrayRows;
  u.Columns = gUniArrayColumns;
  u.CellCount = gUniArrayCellCount;
  u.CellValues = gUniArrayValues;
  u.CellRecordCounts = gUniArrayRecordCounts;
  saveWholeCube();
}

namespace {

void quantileArrayNewCubeDefaults(CubeRecord& cube) {
  m015SetMultiArrayDefaults(cube.Header);
  UniArrayRecord uniArray;
  uniArray.LayoutChoice = 1;
  uniArray.Rows = 1;
  uniArray.Columns = 1;
  uniArray.CellCount = 1;
  uniArray.CellValues(1) = 1;
  uniArray.CellRecordCounts.fill(1);
  for (int32_t d = 1; d <= gDimensionCount; ++d) cube.UniArrays(d) = uniArray;
  if (gDimensionCount > 0)
    m015GetUniArrayData(gUniArrayDimension);
  else
    gUniArrayCellCount = 0;
}

void quantileArrayDimensionSettings(const CubeRecord&) {
  if (gDimensionCount > 0)
    m015GetUniArrayData(gUniArrayDimension);
  else
    gUniArrayCellCount = 0;
}

}  // namespace

void installQuantileArrays() {
  CubeEventHooks row;
  row.newCubeDefaults = &quantileArrayNewCubeDefaults;
  row.copySettings = &quantileArrayWorkingCopies;
  row.dimensionSettings = &quantileArrayDimensionSettings;
  addCubeEventHooks(row);
}
