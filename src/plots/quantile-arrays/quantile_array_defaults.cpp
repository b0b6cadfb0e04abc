/*
 * Holds the settings of the Quantile Measure Array and the Quantile Separation Array as working
 * copies beside the ones stored in the cube. Loading copies the stored fields into the working
 * copy and mends a count or shape that cannot be drawn. Edits then touch the working copy alone
 * until a put call writes it back and, unless told otherwise, saves it. The measure array lives in
 * the cube header, while the separation array has one record per dimension.
 */
#include "plots/quantile-arrays/quantile_array_defaults.h"

#include "cube/cube_events.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_renumbering.h"
#include "drawing/grid_shapes.h"
#include "plots/matrix/plot_array_state.h"
#include "shell/error_state.h"

namespace {
QuantileArrayBlock measureArrayWorking;

// The Quantile Measure Array fields of `from` into `to`; the dimension stays.
void storeMeasureArray(QuantileArrayBlock& to, const QuantileArrayBlock& from) {
  // The same copy serves loading and storing. The working block's own dimension is not kept up to
  // date, so copying it too would overwrite the one setUniArrayDimension stored.
  to.QuantileArrayLayout = from.QuantileArrayLayout;
  to.QuantileArrayRows = from.QuantileArrayRows;
  to.QuantileArrayColumns = from.QuantileArrayColumns;
  to.QuantileArrayMeasureCount = from.QuantileArrayMeasureCount;
  to.QuantileArrayMeasures = from.QuantileArrayMeasures;
  to.Setting744 = from.Setting744;
}
}  // namespace

const QuantileArrayBlock& quantileArraySettings() { return gCube.Header.QuantileArrays; }

// Saved at once, but the separation working copy still holds the former dimension's cells until
// m015GetUniArrayData loads the new ones.
void setUniArrayDimension(int16_t dimension) {
  gCube.Header.QuantileArrays.UniArrayDimension = dimension;
  saveCubeHeader();
}

// Changes made through this reference reach the cube only with m015PutMultiArrayData.
QuantileArrayBlock& quantileMeasureArrayWorking() { return measureArrayWorking; }

namespace {
// Holds the cells of one dimension at a time; m015PutUniArrayData is told by its caller which
// dimension they belong to.
UniArrayRecord uniArrayWorking;
}  // namespace

const UniArrayRecord& uniArrayInUse() { return uniArrayWorking; }

void useUniArrayCells(int16_t count, const HeaderArray<int32_t, 36>& values,
                      const HeaderArray<int32_t, 36>& recordCounts) {
  uniArrayWorking.CellCount = count;
  uniArrayWorking.CellValues = values;
  uniArrayWorking.CellRecordCounts = recordCounts;
}

void useUniArrayLayout(int16_t choice, int16_t rows, int16_t columns) {
  setArrayRecordShape(uniArrayWorking, choice, rows, columns);
}

void useUniArray(const UniArrayRecord& record) { uniArrayWorking = record; }

// Overwrites the working copy as well as `h`, whichever cube the header belongs to.
void m015SetMultiArrayDefaults(CubeHeaderRecord& h) {
  gCurrentProcName = "m015SetMultiArrayDefaults";
  QuantileArrayBlock& w = measureArrayWorking;
  // The header's own count: a conversion sets the defaults of a cube that is not yet the open one.
  w.QuantileArrayMeasureCount = h.MeasureCount == 1 ? 1 : h.MeasureCount == 2 ? 2 : 3;
  w.QuantileArrayMeasures.fill(0);
  // A cube of 5 measures gets three cells showing measures 1, 2 and 3; the entries after them stay
  // 0.
  for (int16_t i = 1; i <= w.QuantileArrayMeasureCount; ++i) w.QuantileArrayMeasures(i) = i;
  m028GridForCellCount(w.QuantileArrayMeasureCount, w.QuantileArrayLayout, w.QuantileArrayRows,
                       w.QuantileArrayColumns);
  w.Setting744 = 1;
  storeMeasureArray(h.QuantileArrays, w);
}

void m015GetUniArrayData(int16_t dimension) {
  gCurrentProcName = "m015GetUniArrayData";
  const UniArrayRecord& u = gCube.UniArrays.at(dimension);
  UniArrayRecord& w = uniArrayWorking;
  // A cell count of 0 marks a record that was never set.
  if (u.CellCount != 0) {
    w = u;
    m015ValidateUniArrayData();
    return;
  }
  // Never set: one cell of the first value; the cells beyond it keep what they held.
  w.LayoutChoice = 1;
  w.Rows = 1;
  w.Columns = 1;
  w.CellCount = 1;
  w.CellValues(1) = 1;
  w.CellRecordCounts(1) = 1;
}

void m015ValidateUniArrayData() {
  // A file may hold a count or a shape the grid cannot draw; the drawing would index past the
  // layout tables or divide by a zero row count, so the first shape offered stands in.
  UniArrayRecord& w = uniArrayWorking;
  // The count is brought into 1..36 before the shape is looked up by it: a stored 40 becomes 36.
  if (w.CellCount < 1) w.CellCount = 1;
  if (w.CellCount > 36) w.CellCount = 36;
  int16_t rows = 0, columns = 0;
  const bool offered = arrayChoiceShape(w.CellCount, w.LayoutChoice, rows, columns);
  if (offered && rows == w.Rows && columns == w.Columns) return;
  m028GridForCellCount(w.CellCount, w.LayoutChoice, w.Rows, w.Columns);
}

void m015GetMultiArrayData() {
  gCurrentProcName = "m015GetMultiArrayData";
  quantileArrayWorkingCopies(gCube.Header);
}

void quantileArrayWorkingCopies(const CubeHeaderRecord& h) {
  storeMeasureArray(measureArrayWorking, h.QuantileArrays);
  m015ValidateMultiArrayData();
}

// With `noWrite` 1 the header changes in memory only, and the next save of the header takes the
// change along.
void m015PutMultiArrayData(int16_t noWrite) {
  gCurrentProcName = "m015PutMultiArrayData";
  storeMeasureArray(gCube.Header.QuantileArrays, measureArrayWorking);
  if (noWrite != 1) saveCubeHeader();
}

void m015ValidateMultiArrayData() {
  QuantileArrayBlock& w = measureArrayWorking;
  if (w.QuantileArrayMeasureCount < 1) w.QuantileArrayMeasureCount = 1;
  if (w.QuantileArrayMeasureCount > 36) w.QuantileArrayMeasureCount = 36;
  // Runs after the count is limited, so the index stays within the list. With 4 measures, the
  // entries 2, 7, 0 become 2, 1, 1; a measure may therefore appear twice.
  for (int16_t k = 1; k <= w.QuantileArrayMeasureCount; ++k)
    if (w.QuantileArrayMeasures(k) < 1 || w.QuantileArrayMeasures(k) > measureCount()) w.QuantileArrayMeasures(k) = 1;
  int16_t rows = 0, columns = 0;
  const bool offered = arrayChoiceShape(w.QuantileArrayMeasureCount, w.QuantileArrayLayout, rows, columns);
  if (offered && rows == w.QuantileArrayRows && columns == w.QuantileArrayColumns) return;
  m028GridForCellCount(w.QuantileArrayMeasureCount, w.QuantileArrayLayout, w.QuantileArrayRows,
                       w.QuantileArrayColumns);
}

void m015PutUniArrayData(int16_t dimension) {
  gCurrentProcName = "m015PutUniArrayData";
  // A dimension out of range stores and saves nothing.
  if (!gCube.UniArrays.inRange(dimension)) return;
  gCube.UniArrays(dimension) = uniArrayWorking;
  saveCubeParts({CubePart::UniArrays});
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
  // The count of 1 makes these records count as set, so loading one copies it whole.
  for (int32_t d = 1; d <= dimensionCount(); ++d) cube.UniArrays(d) = uniArray;
  if (dimensionCount() > 0)
    m015GetUniArrayData(cube.Header.QuantileArrays.UniArrayDimension);
  else
    uniArrayWorking.CellCount = 0;
}

// Without dimensions there is no record to load, and a cell count of 0 leaves the drawing no
// cells.
void quantileArrayDimensionSettings(const CubeRecord& cube) {
  if (dimensionCount() > 0)
    m015GetUniArrayData(cube.Header.QuantileArrays.UniArrayDimension);
  else
    uniArrayWorking.CellCount = 0;
}

}  // namespace

void installQuantileArrays() {
  CubeEventHooks row;
  row.newCubeDefaults = &quantileArrayNewCubeDefaults;
  row.copySettings = &quantileArrayWorkingCopies;
  row.dimensionSettings = &quantileArrayDimensionSettings;
  addCubeEventHooks(row);
}

// Changes only the block passed in; the working copy keeps the old measure numbers until it is
// loaded again.
void renumberQuantileArrayMeasures(QuantileArrayBlock& arrays, const MeasureRenumbering& r) {
  r.followList(arrays.QuantileArrayMeasures, arrays.QuantileArrayMeasureCount);
}
