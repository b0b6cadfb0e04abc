#include "partitions/partition_state.h"

int16_t gPartitionDimension = 0;
int16_t gPartitionPartCount = 0;
int16_t gPartitionSelectedPart = 0;
std::string gPartitionSelectedPartName;
int32_t gPartitionValueCount = 0;
VbArray<int16_t> gPartitionValueParts;
VbArray<std::string> gPartitionPartNames;
