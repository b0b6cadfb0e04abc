#pragma once
// The values chosen in W148 and how they become the cells of the Quantile Separation Array: at
// most 36 rows count, the first selected in list order; none selected counts the first row.

#include <cstdint>
#include <vector>

#include "platform/runtime/vb_array.h"

extern VbArray<int16_t> gChosenValueFlags;  // 1..value count of UniArrayDimension, by list row

// A click in the list: the flags of the selected rows (`selected` holds one entry per list row,
// in order). Answers the 0-based row from which the list must drop its selection (the 37th
// selected row), or -1 when nothing is to be dropped.
int32_t m017LimitForm148Selection(const std::vector<bool>& selected);

// The flagged rows made the cells in list order, with their record counts in the active subset,
// and a layout for the new count chosen by the picture's proportions (twips); then the record is
// stored and the cube written.
void m017ApplyValueSelectionCells(float pictureWidth, float pictureHeight);

// The list rows to show selected for the stored cells (1-based), values not listed left out.
std::vector<int32_t> m017StoredCellRows();

// W113 Select Measures: the measures of the selected rows (row r is measure r + 1), at most 36.
extern VbArray<int16_t> gSelectedMeasures;  // 1..measure count, the first gSelectedMeasureCount used
extern int16_t gSelectedMeasureCount;
// A click in W113's list; answers the 0-based row from which the selection is dropped, or -1.
// No row selected counts measure 1.
int32_t m015LimitMeasureSelection(const std::vector<bool>& selected);
// W113 Plot: the selected measures made the cells, a layout chosen by the picture's proportions,
// and the header block stored and written.
void m015ApplyMeasureSelection(float pictureWidth, float pictureHeight);
