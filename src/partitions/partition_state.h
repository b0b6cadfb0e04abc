#pragma once
// Working copies of the partition fields of the cube header.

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

// The partitions' row of the cube events: a new cube partitions nothing; an opened cube gives its
// partition fields, and once read its value parts and part names, to the working copies above.
void installPartitions();
