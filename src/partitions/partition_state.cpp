#include "partitions/partition_state.h"

#include "cube/cube_events.h"

int16_t gPartitionDimension = 0;
int16_t gPartitionPartCount = 0;
int16_t gPartitionSelectedPart = 0;
std::string gPartitionSelectedPartName;
int32_t gPartitionValueCount = 0;
VbArray<int16_t> gPartitionValueParts;
VbArray<std::string> gPartitionPartNames;

namespace {

void partitionNewCubeDefaults(CubeRecord& cube) {
  CubeHeaderRecord& h = cube.Header;
  h.PartitionDimension = 0;
  h.PartitionPartCount = 0;
  h.PartitionSelectedPart = 0;
  h.PartitionSelectedPartName.clear();
  h.PartitionValueCount = 0;
  gPartitionDimension = 0;
  gPartitionPartCount = 0;
  gPartitionSelectedPart = 0;
  gPartitionSelectedPartName.clear();
  gPartitionValueCount = 0;
}

void partitionCopySettings(const CubeHeaderRecord& h) {
  gPartitionDimension = h.PartitionDimension;
  gPartitionPartCount = h.PartitionPartCount;
  gPartitionSelectedPart = h.PartitionSelectedPart;
  gPartitionSelectedPartName = h.PartitionSelectedPartName;
  gPartitionValueCount = h.PartitionValueCount;
}

void partitionCubeRead(CubeRecord& cube) {
  if (gPartitionValueCount > 0) gPartitionValueParts = cube.PartitionValueParts;
  if (gPartitionPartCount > 0) gPartitionPartNames = cube.PartitionPartNames;
}

}  // namespace

void installPartitions() {
  CubeEventHooks row;
  row.newCubeDefaults = &partitionNewCubeDefaults;
  row.copySettings = &partitionCopySettings;
  row.cubeRead = &partitionCubeRead;
  addCubeEventHooks(row);
}
