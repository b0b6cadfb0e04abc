#include "import/import_arrays.h"

int32_t gImportRecordCount = 0;
int16_t gImportDimensionCount = 0;
int16_t gImportMeasureCount = 0;
int32_t gImportMaxValueCount = 0;

VbArray<std::string> gImportDimensionNames;
VbArray<std::string> gImportDimensionDescriptions;
VbArray<int16_t> gImportDimensionDataTypes;
VbArray<int32_t> gImportValueCounts;
VbArray<int16_t> gImportDimensionColumns;
VbArray2<std::string> gImportValueLabels;
VbArray2<int32_t> gImportRecordValueNumbers;

VbArray<std::string> gImportMeasureNames;
VbArray<int16_t> gImportMeasureDataTypes;
VbArray<int16_t> gImportMeasureColumns;
VbArray2<float> gImportMeasureValues;
VbArray<float> gImportMeasureMinimums;
VbArray<float> gImportMeasureMaximums;
VbArray<std::string> gImportMeasureMinimumTexts;
VbArray<std::string> gImportMeasureMaximumTexts;
