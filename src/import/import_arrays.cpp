/*
 * Holds the results of a text import in global counts and arrays, and hands them over as one
 * ImportedTable. The import has to fill them before takeImportedTable runs, since the function
 * reads them as they stand and checks nothing.
 */
#include "import/import_arrays.h"

#include <utility>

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

// Works once per import: a second call would still report the old RecordCount, because the counts
// are not reset, but its per-record arrays would be empty.
ImportedTable takeImportedTable() {
  ImportedTable table;
  table.RecordCount = gImportRecordCount;
  table.DimensionCount = gImportDimensionCount;
  table.MeasureCount = gImportMeasureCount;
  table.MaxValueCount = gImportMaxValueCount;
  table.DimensionNames = gImportDimensionNames;
  table.DimensionDescriptions = gImportDimensionDescriptions;
  table.DimensionDataTypes = gImportDimensionDataTypes;
  table.ValueCounts = gImportValueCounts;
  table.DimensionColumns = gImportDimensionColumns;
  table.ValueLabels = gImportValueLabels;
  // The per-record columns are taken over, not copied: on a large import a copy costs as much
  // as reading a good part of the text file.
  table.RecordValueNumbers = std::move(gImportRecordValueNumbers);
  // A move by itself need not leave the source empty; Erase makes that certain.
  gImportRecordValueNumbers.Erase();
  table.MeasureNames = gImportMeasureNames;
  table.MeasureDataTypes = gImportMeasureDataTypes;
  table.MeasureColumns = gImportMeasureColumns;
  // With 1,000,000 records and 8 measures this is 8 million floats, about 32 MB that a copy would
  // hold twice.
  table.MeasureValues = std::move(gImportMeasureValues);
  gImportMeasureValues.Erase();
  table.MeasureMinimums = gImportMeasureMinimums;
  table.MeasureMaximums = gImportMeasureMaximums;
  table.MeasureMinimumTexts = gImportMeasureMinimumTexts;
  table.MeasureMaximumTexts = gImportMeasureMaximumTexts;
  return table;
}
