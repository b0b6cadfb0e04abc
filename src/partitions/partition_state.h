#pragma once
// Working copies of the partition fields of the cube header.

#include <cstdint>
#include <string>

extern int16_t gPartitionDimension;        // dimension being partitioned, 0 = none
extern int16_t gPartitionPartCount;
extern int16_t gPartitionSelectedPart;     // 0 = none
extern std::string gPartitionSelectedPartName;
extern int32_t gPartitionValueCount;
