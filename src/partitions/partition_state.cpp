#include "partitions/partition_state.h"

#include "cube/cube_events.h"

int16_t gPartitionDimension = 0;
int16_t gPartitionPartCount = 0;
int16_t gPartitionSelectedPart = 0;
std::string gPartitionSelectedPartName;
int32_t gPartitionValueCount = 0;
VbArray<int16_t> gPartitionValueParts;
VbArray<std::string> gPartitionPartNames;
VbArray<int32_t> gPartitionPartRecordCounts;
int16_t gSortedValuesDimension = 0;
VbArray<int32_t> gSortedValueNumbers;
VbArray<int32_t> gSelectedPartValueNumbers;
int32_t gSelectedPartValueCount = 0;
VbArray<int32_t> gChosenValueRows;
int32_t gChosenValueRowCount = 0;

namespace {

void partitionNewCubeDefaults(CubeRecord& cube) {
  CubeHeaderRecord& h = cube.Header;
  h.Partition.PartitionDimension = 0;
  h.Partition.PartitionPartCount = 0;
  h.Partition.PartitionSelectedPart = 0;
  h.Partition.PartitionSelectedPartName.clear();
  h.Partition.PartitionValueCount = 0;
  gPartitionDimension = 0;
  gPartitionPartCount = 0;
  gPartitionSelectedPart = 0;
  gPartitionSelectedPartName.clear();
  gPartitionValueCount = 0;
}

void partitionCopySettings(const CubeHeaderRecord& h) {
  gPartitionDimension = h.Partition.PartitionDimension;
  gPartitionPartCount = h.Partition.PartitionPartCount;
  gPartitionSelectedPart = h.Partition.PartitionSelectedPart;
  gPartitionSelectedPartName = h.Partition.PartitionSelectedPartName;
  gPartitionValueCount = h.Partition.PartitionValueCount;
}

void partitionStartsEmpty() {
  gPartitionDimension = 0;
  gPartitionPartCount = 0;
  gPartitionSelectedPart = 0;
  gPartitionSelectedPartName.clear();
  gPartitionValueCount = 0;
  gPartitionValueParts.Erase();
  gPartitionPartNames.Erase();
}

void partitionCubeRead(CubeRecord& cube) {
  gPartitionValueParts.Erase();
  gPartitionPartNames.Erase();
  if (gPartitionValueCount > 0) gPartitionValueParts = cube.PartitionValueParts;
  if (gPartitionPartCount > 0) gPartitionPartNames = cube.PartitionPartNames;
  // A partition left behind by a removed dimension, or one whose dimension has another number of
  // values, would give parts to the wrong values: it is dropped rather than misread.
  const int16_t d = gPartitionDimension;
  const bool fits = d >= 1 && d <= cube.Header.DimensionCount && cube.DimensionValueCounts.inRange(d) &&
                    cube.DimensionValueCounts(d) == gPartitionValueCount;
  if (!fits) partitionStartsEmpty();
  if (gPartitionPartCount == 0) {
    gPartitionSelectedPart = 0;
    gPartitionSelectedPartName.clear();
  } else if (gPartitionSelectedPart < 1 || gPartitionSelectedPart > gPartitionPartCount) {
    gPartitionSelectedPart = 1;
    gPartitionSelectedPartName = gPartitionPartNames(1);
  } else {
    gPartitionSelectedPartName = gPartitionPartNames(gPartitionSelectedPart);
  }
}

void partitionCubeOpened() {
  // The display order belongs to the cube it was built for.
  gSortedValuesDimension = 0;
  gSelectedPartValueCount = 0;
  gChosenValueRowCount = 0;
}

}  // namespace

void installPartitions() {
  CubeEventHooks row;
  row.newCubeDefaults = &partitionNewCubeDefaults;
  row.copySettings = &partitionCopySettings;
  row.cubeRead = &partitionCubeRead;
  row.cubeOpened = &partitionCubeOpened;
  addCubeEventHooks(row);
}
