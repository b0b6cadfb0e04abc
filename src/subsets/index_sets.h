#pragma once
// Index sets: subsets given as an explicit list of record numbers, kept as one run of
// CubeRecord.IndexSetRecordNumbers per set and found by the name "INDEX-" and the identifier.

#include <cstdint>
#include <vector>

#include "platform/runtime/vb_array.h"

// First position and count of the subset's run; first 1 and count 0 when it has none.
void m037FindIndexSet(int16_t subset, int32_t& first, int32_t& count);
// gActiveRecordCount := the set's count; with records, gActiveRecordNumbers := them in stored
// order (duplicates kept). With count 0 the array is left as it was.
void m037LoadIndexSetRecords(int16_t subset);
// Marks the positions of the current record list whose record is in the set (a record that
// stands at several positions is marked at its last one) and counts the marks.
void m037MarkIndexSetRecords(int16_t subset, VbArray<int16_t>& table, int32_t& count);
// The same marks as bits, bit p - 1 for position p of a list of `count` positions: `records`
// holds the record at each position, or is null while position p stands for record p.
std::vector<uint64_t> markedIndexSetPositions(int16_t subset, const int32_t* records, int32_t count);
// Removes the subset's run and its IndexSetRecord; later runs move down.
void m037DeleteIndexSet(int16_t subset);
