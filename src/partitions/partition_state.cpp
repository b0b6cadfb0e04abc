#include "partitions/partition_state.h"

#include "cube/cube_events.h"
#include "cube/cube_state.h"

VbArray<int32_t> gPartitionPartRecordCounts;
int16_t gSortedValuesDimension = 0;
VbArray<int32_t> gSortedValueNumbers;
VbArray<int32_t> gSelectedPartValueNumbers;
int32_t gSelectedPartValueCount = 0;
VbArray<int32_t> gChosenValueRows;
int32_t gChosenValueRowCount = 0;

void forgetChosenValueRows() {
  gChosenValueRowCount = 0;
  gChosenValueRows.Erase();
}

namespace {

WorkingPartition& theWorkingPartition() {
  static WorkingPartition partition;
  return partition;
}

void partitionNewCubeDefaults(CubeRecord& cube) {
  cube.Header.Partition = PartitionBlock{};
  WorkingPartition& w = theWorkingPartition();
  w.PartitionDimension = 0;
  w.PartitionPartCount = 0;
  w.PartitionSelectedPart = 0;
  w.PartitionSelectedPartName.clear();
  w.PartitionValueCount = 0;
}

void partitionCopySettings(const CubeHeaderRecord& h) {
  WorkingPartition& w = theWorkingPartition();
  w.PartitionDimension = h.Partition.PartitionDimension;
  w.PartitionPartCount = h.Partition.PartitionPartCount;
  w.PartitionSelectedPart = h.Partition.PartitionSelectedPart;
  w.PartitionSelectedPartName = h.Partition.PartitionSelectedPartName;
  w.PartitionValueCount = h.Partition.PartitionValueCount;
}

void partitionCubeRead(CubeRecord& cube) {
  WorkingPartition& w = theWorkingPartition();
  w.PartitionValueParts.Erase();
  w.PartitionPartNames.Erase();
  if (w.PartitionValueCount > 0) w.PartitionValueParts = cube.PartitionValueParts;
  if (w.PartitionPartCount > 0) w.PartitionPartNames = cube.PartitionPartNames;
  // A partition left behind by a removed dimension, or one whose dimension has another number of
  // values, would give parts to the wrong values: it is dropped rather than misread.
  const int16_t d = w.PartitionDimension;
  const bool fits = d >= 1 && d <= cube.Header.DimensionCount && cube.DimensionValueCounts.inRange(d) &&
                    cube.DimensionValueCounts(d) == w.PartitionValueCount;
  if (!fits) w = WorkingPartition{};
  if (w.PartitionPartCount == 0) {
    w.PartitionSelectedPart = 0;
    w.PartitionSelectedPartName.clear();
  } else if (w.PartitionSelectedPart < 1 || w.PartitionSelectedPart > w.PartitionPartCount) {
    w.PartitionSelectedPart = 1;
    w.PartitionSelectedPartName = w.PartitionPartNames(1);
  } else {
    w.PartitionSelectedPartName = w.PartitionPartNames(w.PartitionSelectedPart);
  }
}

// W199 and W197 store the whole working partition with each change: after a store that took in
// the other's rename of a part, the copy is the stored partition, the other's names among them.
// A partition of another dimension is one started here and not stored yet (or the other's
// partition of another dimension): it is left to the windows that show it.
void partitionFollowsTheStore(CubeRecord& cube) {
  if (theWorkingPartition().PartitionDimension != cube.Header.Partition.PartitionDimension) return;
  partitionCopySettings(cube.Header);
  partitionCubeRead(cube);
}

void partitionCubeOpened() {
  // The display order belongs to the cube it was built for.
  gSortedValuesDimension = 0;
  gSelectedPartValueCount = 0;
  forgetChosenValueRows();
}

}  // namespace

const WorkingPartition& workingPartition() { return theWorkingPartition(); }
WorkingPartition& editWorkingPartition() { return theWorkingPartition(); }
const PartitionBlock& storedPartition() { return gCube.Header.Partition; }

void setWorkingPartitionDimension(int16_t dimension) { theWorkingPartition().PartitionDimension = dimension; }

void storeWorkingPartition() {
  const WorkingPartition& w = theWorkingPartition();
  PartitionBlock& stored = gCube.Header.Partition;
  stored.PartitionDimension = w.PartitionDimension;
  stored.PartitionPartCount = w.PartitionPartCount;
  stored.PartitionSelectedPart = w.PartitionSelectedPart;
  stored.PartitionSelectedPartName = w.PartitionSelectedPartName;
  stored.PartitionValueCount = w.PartitionValueCount;
  if (w.PartitionValueCount > 0)
    gCube.PartitionValueParts = w.PartitionValueParts;
  else
    gCube.PartitionValueParts.Erase();
  // The reader holds the stored names to the header's count, so with no parts none is stored:
  // names left behind would make the cube unreadable.
  if (w.PartitionPartCount > 0) {
    gCube.PartitionPartNames.ReDim(1, w.PartitionPartCount);
    for (int16_t p = 1; p <= w.PartitionPartCount; ++p) gCube.PartitionPartNames(p) = w.PartitionPartNames(p);
  } else {
    gCube.PartitionPartNames.Erase();
  }
}

void partitionBecameDimension() {
  PartitionBlock& stored = gCube.Header.Partition;
  stored.PartitionDimension = 0;
  stored.PartitionPartCount = 0;
  stored.PartitionSelectedPart = 0;
  stored.PartitionSelectedPartName.clear();
  // The parts are the new dimension's values now: the stored partition goes whole, its value
  // table with it, rather than stay in the file beside a dimension number of none.
  stored.PartitionValueCount = 0;
  gCube.PartitionValueParts.Erase();
  // The reader holds the stored names to the header's part count, now 0.
  gCube.PartitionPartNames.Erase();
  WorkingPartition& w = theWorkingPartition();
  w.PartitionDimension = 0;
  w.PartitionPartCount = 0;
  w.PartitionSelectedPart = 0;
  w.PartitionSelectedPartName.clear();
}

void installPartitions() {
  CubeEventHooks row;
  row.newCubeDefaults = &partitionNewCubeDefaults;
  row.copySettings = &partitionCopySettings;
  row.cubeRead = &partitionCubeRead;
  row.cubeOpened = &partitionCubeOpened;
  row.othersChangeTakenIn = &partitionFollowsTheStore;
  addCubeEventHooks(row);
}
