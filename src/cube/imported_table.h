#pragma once
// What the text import hands the cube builder: the table it read, as one value. The builder
// takes the per-record columns over and copies the rest into the new cube; date measures are
// changed on the way.

#include <cstdint>
#include <string>

#include "platform/runtime/vb_array.h"

struct ImportedTable {
  int32_t RecordCount = 0;     // N
  int16_t DimensionCount = 0;  // D, dimension fields
  int16_t MeasureCount = 0;    // M, measure fields
  int32_t MaxValueCount = 0;   // V, most distinct values of one dimension field

  VbArray<std::string> DimensionNames;         // 1..D
  VbArray<std::string> DimensionDescriptions;  // 1..D
  VbArray<int16_t> DimensionDataTypes;         // 1..D: 0 Numeric, 1 Date, 2 Character
  VbArray<int32_t> ValueCounts;                // 1..D, distinct values
  // 1..D, the field position each dimension was read from; a date dimension and its date measure
  // are the same field. Not allocated when the table was filled some other way.
  VbArray<int16_t> DimensionColumns;
  VbArray2<std::string> ValueLabels;      // 1..V by 1..D, in order of first appearance
  VbArray2<int32_t> RecordValueNumbers;   // 1..N by 1..D: 1..count, 0 empty field, -1 invalid

  VbArray<std::string> MeasureNames;         // 1..M
  VbArray<int16_t> MeasureDataTypes;         // 1..M: 0 Numeric, 1 Date
  VbArray<int16_t> MeasureColumns;           // 1..M, field position; see above
  VbArray2<float> MeasureValues;             // 1..N by 1..M
  VbArray<float> MeasureMinimums;            // 1..M, smallest valid value
  VbArray<float> MeasureMaximums;            // 1..M, largest valid value
  VbArray<std::string> MeasureMinimumTexts;  // 1..M, field text of the minimum
  VbArray<std::string> MeasureMaximumTexts;  // 1..M, field text of the maximum
};
