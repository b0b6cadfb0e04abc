#pragma once
// The parts of a partition become a new Character dimension of the open cube: each record takes
// the value of its part, and records in no part the value "Unassigned" (which exists only when
// such records exist). The measure-plane partition shares this with its own parts, so the parts
// come in as arguments and the dimension partition is not read.

#include <cstdint>
#include <string>

#include "platform/runtime/vb_array.h"

extern VbArray<int16_t> gRecordParts;  // 1..recordCount(), part of each record, 0 = none
extern std::string gNewDimensionName;  // the name W202 accepted for the new dimension

// gRecordParts from the dimension partition: the part of each record's value, 0 for a missing,
// invalid or unassigned one.
void m044BuildRecordParts();

// Adds dimension dimensionCount() + 1 named `name` whose values are parts 1..partCount (labelled
// `partNames`, record counts `partRecordCounts`) and, when any record's entry of `recordParts`
// lies outside 1..partCount (0, a record no part reached), one more value `unassignedName`
// counting those records. The new dimension becomes the selected one; nothing else of the cube
// changes and nothing is written.
void addPartsDimensionInMemory(int16_t partCount, const VbArray<std::string>& partNames,
                               const VbArray<int16_t>& recordParts,
                               const VbArray<int32_t>& partRecordCounts, const std::string& name,
                               const std::string& unassignedName);
// The dimension partition's parts as a new dimension, the last value "Unassigned"; the
// partition fields of the header are cleared. Nothing is written.
void addPartitionDimensionInMemory(int16_t partCount, const VbArray<std::string>& partNames,
                                   const VbArray<int16_t>& recordParts,
                                   const VbArray<int32_t>& partRecordCounts, const std::string& name);
// The same followed by one write of the whole cube.
void m044AddPartitionDimension(int16_t partCount, const VbArray<std::string>& partNames,
                               const VbArray<int16_t>& recordParts,
                               const VbArray<int32_t>& partRecordCounts, const std::string& name);
