#pragma once
// The operations of the Partition Dimensions SV on the working partition (partition_state.h):
// the display order of a dimension's values, the part record counts, the parts and their values.
// Each works on the value-to-part list and the per-value record counts of the cube, never on the
// records. The windows refresh themselves and store the partition after each change
// (m044PutPartitionData); nothing here draws.

#include <cstdint>
#include <string>

#include "platform/runtime/vb_array.h"

// gSortedValueNumbers for the working partition's dimension, by label compared as it stands (so
// "10" before "9", "Blue" before "green"); gSortedValuesDimension := that dimension.
void m044SortDimensionValues();
// gPartitionPartRecordCounts from the whole-cube record count of each assigned value.
void m044CountPartRecords();
// 1 when some part has at least one record, else 0.
void m044AnyPartHasRecords(int16_t& any);
// gSelectedPartValueNumbers: the current part's values in display order.
void m044BuildSelectedPartValueList();
// The working partition into the cube header and arrays, then the whole cube written (the
// header's part name may change its length). A long write shows its progress in megabytes.
void m044PutPartitionData();
// The whole cube written, its progress in megabytes on the processing panel.
void writeCubeWithPartitionProgress();

// An empty partition of dimension `d`: every value unassigned, no parts. Nothing is stored.
void startEmptyPartition(int16_t d);

enum class AddPartResult { Added, EmptyName, NameUsed };
// Adds a part named `typed` (leading and trailing blanks dropped) and makes it current; a name
// that is empty or already used (without regard to case) changes nothing.
AddPartResult addPartitionPart(const std::string& typed);
// Removes the current part: its values become unassigned, the parts above it move down one, and
// the part that takes its place (or the last) becomes current. No parts: nothing.
void removeCurrentPartitionPart();
// Makes part `part` current; false when it already was or is out of range.
bool chooseCurrentPartitionPart(int16_t part);
// The values at the chosen display rows (gChosenValueRows) go to the current part, whatever
// part they had. No current part: nothing.
void assignChosenRowsToCurrentPart();
// Every unassigned value goes to the current part; assigned ones stay. No current part: nothing.
void fillCurrentPartWithUnassigned();
// The values at positions `rows` of gSelectedPartValueNumbers become unassigned.
void unassignSelectedPartValues(const VbArray<int32_t>& rows, int32_t count);

// After a dimension removal: the partition's dimension number follows, and a partition of the
// removed dimension itself becomes empty (kept in memory only; the cube holds no partition).
void partitionFollowsDimensionRemoval(int16_t removed);
