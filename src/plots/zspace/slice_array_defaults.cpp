/*
 * Fills a slice array record with a fixed starting state, zeroing every cell slot before numbering
 * the first four.
 */
#include "plots/zspace/slice_array_defaults.h"

#include "shell/error_state.h"

void m036DefaultSliceArrayRecord(SliceArrayRecord& record) {
  gCurrentProcName = "m036DefaultSliceArrayRecord";
  record.LayoutChoice = 2;
  record.Rows = 2;
  record.Columns = 2;
  record.SliceMode = 0;
  record.SliceCount = 4;
  record.CellCount = 4;
  record.CellSlices.fill(0);
  for (int16_t i = 1; i <= 4; ++i) record.CellSlices(i) = i;
}
