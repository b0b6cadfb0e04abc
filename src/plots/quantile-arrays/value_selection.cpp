/*
 * Turns list selections into array cells, for the values of one dimension and, in parallel, for
 * measures. A click handler first records at most 36 rows, in gChosenValueFlags or in
 * gSelectedMeasures with its count; the matching apply function later reads that record, fills the
 * cells, picks a layout for their number and stores the result. Apply therefore works on whatever
 * the last click left behind. m017StoredCellRows goes the other way, from the cells in use back to
 * list rows.
 */
#include "plots/quantile-arrays/value_selection.h"

#include "brushing/listed_values.h"
#include "cube/cube_state.h"
#include "drawing/grid_shapes.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "shell/error_state.h"
#include "subsets/subset_choices.h"

VbArray<int16_t> gChosenValueFlags;
VbArray<int16_t> gSelectedMeasures;
int16_t gSelectedMeasureCount = 0;

namespace {
int32_t separationValueCount() {
  const int16_t d = quantileArraySettings().UniArrayDimension;
  return gCube.DimensionValueCounts.inRange(d) ? gCube.DimensionValueCounts(d) : 0;
}

void resetChosenValueFlags() {
  const int32_t n = separationValueCount();
  // At least one element is kept even when the dimension has no values, so that entry 1 exists for
  // the fallback to the first row.
  gChosenValueFlags.ReDim(1, n < 1 ? 1 : n);
}
}  // namespace

int32_t m017LimitForm148Selection(const std::vector<bool>& selected) {
  gCurrentProcName = "m017LimitForm148Selection";
  resetChosenValueFlags();
  int32_t chosen = 0;
  int32_t dropFrom = -1;
  for (size_t i = 0; i < selected.size(); ++i) {
    if (!selected[i]) continue;
    // The 37th selected row is counted but not flagged: with rows 0 to 39 selected, flags 1 to 36
    // are set and 36 is answered, the 0-based index of the 37th.
    if (++chosen == 37) {
      dropFrom = int32_t(i);
      break;
    }
    if (gChosenValueFlags.inRange(int32_t(i + 1))) gChosenValueFlags(int32_t(i + 1)) = 1;
  }
  if (chosen == 0 && gChosenValueFlags.inRange(1)) gChosenValueFlags(1) = 1;
  return dropFrom;
}

void m017ApplyValueSelectionCells(float pictureWidth, float pictureHeight) {
  gCurrentProcName = "m017ApplyValueSelection";
  const int16_t d = quantileArraySettings().UniArrayDimension;
  const int32_t rows = activeSubset() == 1 ? separationValueCount() : gListedValueCount;
  int16_t count = 0;
  // The entries past the new count keep what they held, as the stored record's do.
  HeaderArray<int32_t, 36> values = uniArrayInUse().CellValues;
  HeaderArray<int32_t, 36> counts = uniArrayInUse().CellRecordCounts;
  for (int32_t r = 1; r <= rows && count < 36; ++r) {
    if (!gChosenValueFlags.inRange(r) || gChosenValueFlags(r) != 1) continue;
    const int32_t value = activeSubset() == 1 ? r : listedValueOfRow(r, activeSubset());
    // A flagged row without a value takes no cell: the count rises only after this test, so the
    // cells stay without gaps.
    if (value < 1) continue;
    ++count;
    values(count) = value;
    counts(count) = gCube.DimenActiveRecordCounts.inRange(value, d) ? gCube.DimenActiveRecordCounts(value, d) : 0;
  }
  if (count == 0) return;  // nothing listed: the cells in force stay
  useUniArrayCells(count, values, counts);
  // The choices are built for the new count before one is picked, because choice then indexes
  // their row and column tables. Storing comes last, when cells and layout are both in force.
  m040BuildArrayChoices(count);
  int16_t choice = 1;
  m040ChooseArrayLayout(count, choice, pictureWidth, pictureHeight);
  useUniArrayLayout(choice, gArrayChoiceRows(choice), gArrayChoiceCols(choice));
  m015PutUniArrayData(quantileArraySettings().UniArrayDimension);
}

std::vector<int32_t> m017StoredCellRows() {
  std::vector<int32_t> rows;
  const int32_t n = separationValueCount();
  for (int16_t k = 1; k <= uniArrayInUse().CellCount && k <= 36; ++k) {
    const int32_t v = uniArrayInUse().CellValues(k);
    if (v < 1 || v > n) continue;
    // In subset 1 a value's number is its row; elsewhere gListedValueRows gives the row, and a
    // value that yields 0 is left out.
    const int32_t row = activeSubset() == 1 ? v : (gListedValueRows.inRange(v) ? gListedValueRows(v) : 0);
    if (row > 0) rows.push_back(row);
  }
  return rows;
}

int32_t m015LimitMeasureSelection(const std::vector<bool>& selected) {
  gCurrentProcName = "m015LimitMeasureSelection";
  gSelectedMeasures.ReDim(1, measureCount() < 1 ? 1 : measureCount());
  gSelectedMeasureCount = 0;
  for (size_t i = 0; i < selected.size(); ++i) {
    if (!selected[i]) continue;
    if (gSelectedMeasureCount == 36) return int32_t(i);
    if (!gSelectedMeasures.inRange(gSelectedMeasureCount + 1)) break;
    gSelectedMeasures(++gSelectedMeasureCount) = int16_t(i + 1);
  }
  if (gSelectedMeasureCount == 0) {
    gSelectedMeasureCount = 1;
    gSelectedMeasures(1) = 1;
  }
  return -1;
}

void m015ApplyMeasureSelection(float pictureWidth, float pictureHeight) {
  gCurrentProcName = "m015ApplyMeasureSelection";
  QuantileArrayBlock& array = quantileMeasureArrayWorking();
  if (gSelectedMeasureCount < 1) return;
  array.QuantileArrayMeasureCount = gSelectedMeasureCount;
  for (int16_t k = 1; k <= gSelectedMeasureCount; ++k) array.QuantileArrayMeasures(k) = gSelectedMeasures(k);
  m040BuildArrayChoices(array.QuantileArrayMeasureCount);
  int16_t choice = 1;
  m040ChooseArrayLayout(array.QuantileArrayMeasureCount, choice, pictureWidth, pictureHeight);
  array.QuantileArrayLayout = choice;
  array.QuantileArrayRows = gArrayChoiceRows(choice);
  array.QuantileArrayColumns = gArrayChoiceCols(choice);
  array.Setting744 = 1;
  m015PutMultiArrayData(0);
}
