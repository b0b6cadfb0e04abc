#include "subsets/record_list_state.h"

VbArray<int32_t> gActiveRecordNumbers;
int32_t gActiveRecordCount = 0;
int32_t gSelectedRecordNo = 1;
int16_t gRecordListSubset = 0;
int16_t gRecordNoArraySample = 0;
VbArray<int32_t> gKeptSampleRecords;
int32_t gKeptSampleCount = 0;
int16_t gRecordDataMeasureCount = 0;
VbArray<int16_t> gRecordDataMeasures;
int16_t gRecordDataDimensionCount = 0;
VbArray<int16_t> gRecordDataDimensions;
int32_t gRecordDataFirst = 1;
int32_t gRecordDataLast = 10000;
int32_t gRecordDataTypedFirst = 0;
int32_t gRecordDataTypedLast = 0;
int32_t gRecordDataShown = 10000;
int32_t gRecordDataTotal = 10000;
int32_t gRecordDataRow = 1;
