#pragma once
// The partition of a dimension's values into named parts has one owner: this module. It holds
// the working partition that the Partition Dimensions SV edits, and the cube keeps the stored
// one (its header's partition block, with the value parts and part names of the cube). The
// windows store every change at once (m044PutPartitionData); the two differ on purpose only
// until then: the empty partition of a dimension just chosen is stored with its first part, and
// a stored partition that does not fit its dimension is dropped in memory alone.

#include <cstdint>
#include <string>

#include "cube/cube_header_record.h"
#include "platform/runtime/vb_array.h"

struct WorkingPartition {
  int16_t PartitionDimension = 0;            // dimension being partitioned, 0 = none
  int16_t PartitionPartCount = 0;
  int16_t PartitionSelectedPart = 0;         // 0 = none
  std::string PartitionSelectedPartName;     // the selected part's name, "" with none
  int32_t PartitionValueCount = 0;           // values of PartitionDimension
  VbArray<int16_t> PartitionValueParts;      // 1..PartitionValueCount, part of each value, 0 = none
  VbArray<std::string> PartitionPartNames;   // 1..PartitionPartCount
};

// The partition being edited, for reading.
const WorkingPartition& workingPartition();
// The same for the partition operations (partition_operations.h), the loading row and the
// partition dimension; the windows change the partition through those operations.
WorkingPartition& editWorkingPartition();
// The partition as the open cube stores it.
const PartitionBlock& storedPartition();

// The dimension the working partition belongs to. 0 lets m044RefreshPartitionDimension start an
// empty partition of the selected dimension.
void setWorkingPartitionDimension(int16_t dimension);
// The working partition into the cube's block, value parts and part names; nothing written.
void storeWorkingPartition();
// The partition has become a dimension of its own: working and stored partition lose their
// dimension and parts (the working value count stays), and the cube keeps no partition.
void partitionBecameDimension();

// Derived, never stored.
extern VbArray<int32_t> gPartitionPartRecordCounts;  // 1..part count, whole-cube records per part
extern int16_t gSortedValuesDimension;     // the dimension gSortedValueNumbers was built for
extern VbArray<int32_t> gSortedValueNumbers;         // value numbers in ascending label order
extern VbArray<int32_t> gSelectedPartValueNumbers;   // the current part's values, display order
extern int32_t gSelectedPartValueCount;
extern VbArray<int32_t> gChosenValueRows;  // rows chosen in W197's value list, display positions
extern int32_t gChosenValueRowCount;
// No row of W197's value list chosen any more.
void forgetChosenValueRows();

// The partitions' row of the cube events: a new cube partitions nothing; an opened cube gives its
// partition, and once read its value parts and part names, to the working partition.
// A stored partition that does not fit its dimension (another value count, a dimension number
// beyond the cube's) is dropped: the partition starts empty.
void installPartitions();
