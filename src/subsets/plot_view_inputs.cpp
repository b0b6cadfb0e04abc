#include "subsets/plot_view_inputs.h"

int16_t gSeparationArrayCell = 0;
int32_t gSeparationArrayCellValue = 0;
int16_t gZMeasure = 0;
int16_t gZMeasureReversed = 0;
int16_t gZSliceCount = 0;
int16_t gCurrentZSlice = 0;
HeaderArray<float, 100> gZSliceLowerBounds;
HeaderArray<float, 100> gZSliceUpperBounds;
int16_t gZSliceSameCount = 0;
HeaderArray<int32_t, 100> gZSliceRecordCounts;
VbArray<int32_t> gZSortedRecords;
int32_t gZSortedCount = 0;
int16_t gXYPlaneScope = 0;
