#include "subsets/record_list_state.h"

int16_t gRecordNoArraySample = 0;
int16_t gRecordDataMeasureCount = 0;
VbArray<int16_t> gRecordDataMeasures;
int16_t gRecordDataDimensionCount = 0;
VbArray<int16_t> gRecordDataDimensions;
