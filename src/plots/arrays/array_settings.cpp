/*
 * Holds the write path for the two array blocks in the open cube's header. Each setter changes
 * gCube.Header in place and then goes through a small procedure that sets gCurrentProcName and
 * calls saveCubeHeader. The drawable functions work on a copy and return it, and the hold
 * functions put that copy into the header without saving.
 */
#include "plots/arrays/array_settings.h"

#include <algorithm>

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "plots/arrays/array_cells.h"
#include "shell/error_state.h"

namespace {
// Each array's settings reach the file by the procedure that puts them in the header, so that a
// refused write names it (W14) and not whatever ran before.
void m034PutDimArrayData() {
  gCurrentProcName = "m034PutDimArrayData";
  saveCubeHeader();
}

void m040PutSubsetArrayData() {
  gCurrentProcName = "m040PutSubsetArrayData";
  saveCubeHeader();
}
}  // namespace

const DimensionArrayBlock& dimensionArraySettings() { return gCube.Header.DimensionArray; }

void setDimensionArray(const DimensionArrayBlock& array) {
  gCube.Header.DimensionArray = array;
  m034PutDimArrayData();
}

void setDimensionArrayLayout(int16_t layout, int16_t rows, int16_t columns) {
  DimensionArrayBlock& a = gCube.Header.DimensionArray;
  a.DimensionArrayLayout = layout;
  a.DimensionArrayRows = rows;
  a.DimensionArrayColumns = columns;
  m034PutDimArrayData();
}

// The cell number is stored unchecked; drawableDimensionArray later turns one outside the count
// into 0.
void setDimensionArraySelectedCell(int16_t cell) {
  gCube.Header.DimensionArray.DimensionArraySelectedCell = cell;
  m034PutDimArrayData();
}

DimensionArrayBlock drawableDimensionArray(const DimensionArrayBlock& array) {
  DimensionArrayBlock a = array;
  // The clamp comes before the test for an empty block, so a count of -3 becomes 0 and then 1, and
  // 12 becomes 9. A first dimension that is already 1 or more survives.
  a.DimensionArrayCount = std::clamp<int16_t>(a.DimensionArrayCount, 0, 9);
  if (a.DimensionArrayCount < 1) {
    a.DimensionArrayCount = 1;
    if (a.DimensionArrayDimensions(1) < 1) a.DimensionArrayDimensions(1) = 1;
  }
  // The shape is fitted only once the count is final, since it has to hold that many cells.
  arrayDrawableShape(a.DimensionArrayCount, a.DimensionArrayLayout, a.DimensionArrayRows, a.DimensionArrayColumns);
  if (a.DimensionArraySelectedCell < 0 || a.DimensionArraySelectedCell > a.DimensionArrayCount)
    a.DimensionArraySelectedCell = 0;
  return a;
}

// The argument may be the header's own block, as m034GetDimArrayData passes it, because the result
// is built in a copy before it is assigned.
void holdDrawableDimensionArray(const DimensionArrayBlock& array) {
  gCube.Header.DimensionArray = drawableDimensionArray(array);
}

const SubsetArrayBlock& subsetArraySettings() { return gCube.Header.SubsetArray; }

void setSubsetArray(const SubsetArrayBlock& array) {
  gCube.Header.SubsetArray = array;
  m040PutSubsetArrayData();
}

void setSubsetArrayLayout(int16_t layout, int16_t rows, int16_t columns) {
  SubsetArrayBlock& a = gCube.Header.SubsetArray;
  a.SubsetArrayLayout = layout;
  a.SubsetArrayRows = rows;
  a.SubsetArrayColumns = columns;
  m040PutSubsetArrayData();
}

SubsetArrayBlock drawableSubsetArray(const SubsetArrayBlock& array) {
  SubsetArrayBlock a = array;
  // Here the first subset is overwritten whatever it held, unlike the dimension array, which keeps
  // a usable first entry.
  if (a.SubsetArrayCount < 1) {
    a.SubsetArrayCount = 1;
    a.SubsetArraySubsets(1) = 1;
  }
  if (a.SubsetArrayCount > 16) a.SubsetArrayCount = 16;
  arrayDrawableShape(a.SubsetArrayCount, a.SubsetArrayLayout, a.SubsetArrayRows, a.SubsetArrayColumns);
  return a;
}

void holdDrawableSubsetArray(const SubsetArrayBlock& array) { gCube.Header.SubsetArray = drawableSubsetArray(array); }
