#pragma once
// Working copies of the partition fields of the cube header, and what the Partition Dimensions
// SV derives from them while it runs.

#include <cstdint>
#include <string>

#include "platform/runtime/vb_array.h"

extern int16_t gPartitionDimension;        // dimension being partitioned, 0 = none
extern int16_t gPartitionPartCount;
extern int16_t gPartitionSelectedPart;     // 0 = none
extern std::string gPartitionSelectedPartName;
extern int32_t gPartitionValueCount;
extern VbArray<int16_t> gPartitionValueParts;      // 1..gPartitionValueCount, part of each value
extern VbArray<std::string> gPartitionPartNames;   // 1..gPartitionPartCount

// Derived, never stored.
extern VbArray<int32_t> gPartitionPartRecordCounts;  // 1..part count, whole-cube records per part
extern int16_t gSortedValuesDimension;     // the dimension gSortedValueNumbers was built for
extern VbArray<int32_t> gSortedValueNumbers;         // value numbers in ascending label order
extern VbArray<int32_t> gSelectedPartValueNumbers;   // the current part's values, display order
extern int32_t gSelectedPartValueCount;
extern VbArray<int32_t> gChosenValueRows;  // rows chosen in W197's value list, display positions
extern int32_t gChosenValueRowCount;

// The partitions' row of the cube events: a new cube partitions nothing; an opened cube gives its
// partition fields, and once read its value parts and part names, to the working copies above.
// A stored partition that does not fit its dimension (another value count, a dimension number
// beyond the cube's) is dropped: the partition starts empty.
void installPartitions();
