/*
 * Reorders the cells of a quantile array as list entries are chosen one after another. There are
 * two parallel sets of functions, one for separation values and one for measures. Take saves the
 * starting order, Place moves a chosen entry to the next free position, Apply adopts the result,
 * Restore returns to the list order and Reset to the opening order. Both sets share
 * gOrderNextPosition and gOrderClickedRow, so one ordering must begin with its Take before its
 * entries are placed.
 */
#include "plots/quantile-arrays/array_order.h"

#include "cube/cube_state.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile-arrays/quantile_array_drawing.h"
#include "shell/error_state.h"

// The List arrays hold the order that row numbers refer to; the Opening arrays hold the order
// Reset returns to. Values and record counts match by index.
HeaderArray<int32_t, 36> gOrderListValues;
HeaderArray<int32_t, 36> gOrderListRecordCounts;
HeaderArray<int32_t, 36> gOrderOpeningValues;
HeaderArray<int32_t, 36> gOrderOpeningRecordCounts;
HeaderArray<int16_t, 36> gOrderListMeasures;
HeaderArray<int32_t, 36> gOrderListMeasureCounts;
HeaderArray<int16_t, 36> gOrderOpeningMeasures;
HeaderArray<int32_t, 36> gOrderOpeningMeasureCounts;
// Positions below this one are already placed.
int16_t gOrderNextPosition = 1;
int16_t gOrderClickedRow = 0;

void m017TakeSeparationOrder() {
  gOrderNextPosition = 1;
  gOrderListValues = gOrderOpeningValues = uniArrayInUse().CellValues;
  gOrderListRecordCounts = gOrderOpeningRecordCounts = uniArrayInUse().CellRecordCounts;
}

// Returns the position filled, or 0 if nothing moved. With A B C D and next position 2, choosing D
// shifts C and B down to give A D B C, returns 2 and leaves 3 as the next position.
int16_t m017PlaceSeparationOrderEntry(int16_t choice) {
  gCurrentProcName = "m017PlaceSeparationOrderEntry";
  if (choice < 1 || choice > 36) return 0;
  // Recorded before the later checks, so it changes even when the entry is not moved.
  gOrderClickedRow = choice;
  const int16_t n = uniArrayInUse().CellCount < 36 ? uniArrayInUse().CellCount : int16_t(36);
  // The row refers to the list order, which placements leave unchanged; the entry's present
  // position has to be searched for in the array in use.
  const int32_t v = gOrderListValues(choice);
  int16_t i = 0;
  for (int16_t j = 1; j <= n; ++j)
    if (uniArrayInUse().CellValues(j) == v) {
      i = j;
      break;
    }
  // Refuses an entry that was not found or is already placed, and any entry once all n positions
  // are filled.
  if (i == 0 || i < gOrderNextPosition || gOrderNextPosition > n) return 0;
  HeaderArray<int32_t, 36> values = uniArrayInUse().CellValues;
  HeaderArray<int32_t, 36> counts = uniArrayInUse().CellRecordCounts;
  const int32_t c = counts(i);
  // Runs from the back so that each cell is copied before it is overwritten; the moved entry's own
  // value and count were saved beforehand.
  for (int16_t j = i; j > gOrderNextPosition; --j) {
    values(j) = values(j - 1);
    counts(j) = counts(j - 1);
  }
  values(gOrderNextPosition) = v;
  counts(gOrderNextPosition) = c;
  // The shifts were made on copies, so the array in use changes only here, with its cell count
  // unchanged.
  useUniArrayCells(uniArrayInUse().CellCount, values, counts);
  return gOrderNextPosition++;
}

void m017ApplySeparationOrder() {
  gCurrentProcName = "m017ApplySeparationOrder";
  // The list order follows the placements, but gOrderNextPosition keeps its value.
  gOrderListValues = uniArrayInUse().CellValues;
  gOrderListRecordCounts = uniArrayInUse().CellRecordCounts;
  m015PutUniArrayData(quantileArraySettings().UniArrayDimension);
}

void m017ResetSeparationOrder() {
  gCurrentProcName = "m017ResetSeparationOrder";
  useUniArrayCells(uniArrayInUse().CellCount, gOrderOpeningValues, gOrderOpeningRecordCounts);
  m015PutUniArrayData(quantileArraySettings().UniArrayDimension);
  // Must come last: Take copies the array in use, so an earlier call would overwrite the opening
  // order with the one being undone.
  m017TakeSeparationOrder();
}

void m017RestoreSeparationOrder() {
  // Drops placements made since the last Apply, or since Take if there was none. It does not call
  // m015PutUniArrayData.
  useUniArrayCells(uniArrayInUse().CellCount, gOrderListValues, gOrderListRecordCounts);
}

void m017TakeMeasureOrder() {
  gOrderNextPosition = 1;
  gOrderListMeasures = gOrderOpeningMeasures = quantileMeasureArrayWorking().QuantileArrayMeasures;
  gOrderListMeasureCounts = gOrderOpeningMeasureCounts = gMeasureCellRecordCounts;
}

int16_t m017PlaceMeasureOrderEntry(int16_t choice) {
  gCurrentProcName = "m017PlaceMeasureOrderEntry";
  // A reference, so the shifts below change the working block directly, unlike the copies used for
  // separation values.
  QuantileArrayBlock& array = quantileMeasureArrayWorking();
  if (choice < 1 || choice > 36) return 0;
  gOrderClickedRow = choice;
  const int16_t n = array.QuantileArrayMeasureCount < 36 ? array.QuantileArrayMeasureCount : int16_t(36);
  const int16_t m = gOrderListMeasures(choice);
  int16_t i = 0;
  for (int16_t j = 1; j <= n; ++j)
    if (array.QuantileArrayMeasures(j) == m) {
      i = j;
      break;
    }
  if (i == 0 || i < gOrderNextPosition || gOrderNextPosition > n) return 0;
  // Read before the loop overwrites this slot; the counts must move in step with the measures.
  const int32_t c = gMeasureCellRecordCounts(i);
  for (int16_t j = i; j > gOrderNextPosition; --j) {
    array.QuantileArrayMeasures(j) = array.QuantileArrayMeasures(j - 1);
    gMeasureCellRecordCounts(j) = gMeasureCellRecordCounts(j - 1);
  }
  array.QuantileArrayMeasures(gOrderNextPosition) = m;
  gMeasureCellRecordCounts(gOrderNextPosition) = c;
  return gOrderNextPosition++;
}

void m017ApplyMeasureOrder() {
  gCurrentProcName = "m017ApplyMeasureOrder";
  gOrderListMeasures = quantileMeasureArrayWorking().QuantileArrayMeasures;
  gOrderListMeasureCounts = gMeasureCellRecordCounts;
  m015PutMultiArrayData(0);
}

void m017ResetMeasureOrder() {
  gCurrentProcName = "m017ResetMeasureOrder";
  quantileMeasureArrayWorking().QuantileArrayMeasures = gOrderOpeningMeasures;
  gMeasureCellRecordCounts = gOrderOpeningMeasureCounts;
  m015PutMultiArrayData(0);
  // Starts again from the restored order, with the next position back at 1.
  m017TakeMeasureOrder();
}

void m017RestoreMeasureOrder() {
  quantileMeasureArrayWorking().QuantileArrayMeasures = gOrderListMeasures;
  gMeasureCellRecordCounts = gOrderListMeasureCounts;
}
