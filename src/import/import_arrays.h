#pragma once
// What the text import leaves for building a cube: counts, per-field descriptions, the value
// labels and value numbers of the dimension fields and the values of the measure fields. The
// builder copies them into the new cube; date measures are changed in place on the way.

#include <cstdint>
#include <string>

#include "cube/imported_table.h"
#include "platform/runtime/vb_array.h"

extern int32_t gImportRecordCount;     // N
extern int16_t gImportDimensionCount;  // D, dimension fields
extern int16_t gImportMeasureCount;    // M, measure fields
extern int32_t gImportMaxValueCount;   // V, most distinct values of one dimension field

extern VbArray<std::string> gImportDimensionNames;         // 1..D
extern VbArray<std::string> gImportDimensionDescriptions;  // 1..D
extern VbArray<int16_t> gImportDimensionDataTypes;         // 1..D: 0 Numeric, 1 Date, 2 Character
extern VbArray<int32_t> gImportValueCounts;                // 1..D, distinct values
// 1..D, the field position (variable number) each dimension was read from. A date dimension
// and its date measure are the same field: pairing them by position holds even when two fields
// share a name. Not allocated when the arrays were filled some other way.
extern VbArray<int16_t> gImportDimensionColumns;
// 1..V by 1..D, value texts in order of first appearance; dates as yyyymmdd.
extern VbArray2<std::string> gImportValueLabels;
// 1..N by 1..D, value number of each record: 1..count, 0 empty field, -1 invalid.
extern VbArray2<int32_t> gImportRecordValueNumbers;

extern VbArray<std::string> gImportMeasureNames;     // 1..M
extern VbArray<int16_t> gImportMeasureDataTypes;     // 1..M: 0 Numeric, 1 Date
extern VbArray<int16_t> gImportMeasureColumns;       // 1..M, field position; see above
// 1..N by 1..M; -3.4E38 for an empty field, +3.4E38 for a text that is not a number.
extern VbArray2<float> gImportMeasureValues;
extern VbArray<float> gImportMeasureMinimums;        // 1..M, smallest valid value
extern VbArray<float> gImportMeasureMaximums;        // 1..M, largest valid value
extern VbArray<std::string> gImportMeasureMinimumTexts;  // 1..M, field text of the minimum
extern VbArray<std::string> gImportMeasureMaximumTexts;  // 1..M, field text of the maximum

// The arrays above as the one table the cube builder takes: the per-record columns
// (gImportRecordValueNumbers, gImportMeasureValues) move into it and are left empty, the rest is
// copied.
ImportedTable takeImportedTable();
