#pragma once
// The rows of a value list: one per value of a dimension with its record count, over the whole
// cube when the active subset is the Universal Subset, else over the active subset, values
// without records then left out. The windows that list values map a row to its value number
// and back through the list state.

#include <cstdint>

#include "platform/runtime/vb_array.h"

struct ContentList;
struct CubeRecord;

// The last list filled (not stored).
extern int32_t gListedValueCount;              // rows listed; stays 0 for the Universal Subset
extern VbArray<int32_t> gListedValueNumbers;   // row (1-based) to value number, other subsets
extern VbArray<int32_t> gListedValueRows;      // value number to row, 0 = not listed

// Sets the list state and gives the rows: value number ("###,##0"), label, count ("###,##0")
// under the headers "", "Value", "Count".
ContentList listedValueContent(const CubeRecord& cube, int16_t dimension, int32_t valueCount, int16_t activeSubset);

// The value number of a list row (1-based): the row itself for the Universal Subset, else the
// listed value of that row; 0 for a row outside the list.
int32_t listedValueOfRow(int32_t row, int16_t activeSubset);
