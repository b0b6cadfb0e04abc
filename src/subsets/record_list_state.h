#pragma once
// State of the record list that every plot draws, and the column choice of the records list.

#include <cstdint>

#include "platform/runtime/vb_array.h"

extern int16_t gRecordNoArraySample;       // sampling choice of the drawn sample, 0 = all records
extern int16_t gRecordDataMeasureCount;    // measure columns of the records list
extern VbArray<int16_t> gRecordDataMeasures;     // 1..count, measure numbers in column order
extern int16_t gRecordDataDimensionCount;  // dimension columns of the records list
extern VbArray<int16_t> gRecordDataDimensions;   // 1..count, dimension numbers in column order
