#pragma once
// State of the record list that every plot draws, and the column choice of the records list.
//
// The record list holds record numbers (1..recordCount()) at positions 1..gActiveRecordCount:
// ascending for all records and for every subset filtered from them, draw order for a sample
// (a record may stand more than once), stored order for an index set. Readers go by the count
// only: the array may be longer, and an empty result leaves it as it was.

#include <cstdint>

#include "platform/runtime/vb_array.h"

extern VbArray<int32_t> gActiveRecordNumbers;  // 1..(at least) gActiveRecordCount
extern int32_t gActiveRecordCount;             // 0 = the subset is empty
extern int16_t gRecordListSubset;              // subset handed to operation 11
// The record W35 Selected Record shows when a workspace opens it: record 1 of every cube made
// current, then the record last chosen in a record list.
extern int32_t gSelectedRecordNo;
extern int16_t gRecordNoArraySample;       // sampling choice of the drawn sample, 0 = all records
extern VbArray<int32_t> gKeptSampleRecords;    // the drawn sample, 1..gKeptSampleCount, draw order
extern int32_t gKeptSampleCount;
extern int16_t gRecordDataMeasureCount;    // measure columns of the records list
extern VbArray<int16_t> gRecordDataMeasures;     // 1..count, measure numbers in column order
extern int16_t gRecordDataDimensionCount;  // dimension columns of the records list
extern VbArray<int16_t> gRecordDataDimensions;   // 1..count, dimension numbers in column order
// The range of the record list that W48 Subset Record Data lists (positions, 1-based).
extern int32_t gRecordDataFirst;  // first position listed
extern int32_t gRecordDataLast;   // last position listed
// The ends the user typed into W48, 0 for an end not typed: a refill lists from position 1 and
// to the end of the list unless an end was typed, which it keeps (brought within the list).
extern int32_t gRecordDataTypedFirst;
extern int32_t gRecordDataTypedLast;
extern int32_t gRecordDataShown;  // gRecordDataLast - gRecordDataFirst + 1
extern int32_t gRecordDataTotal;  // length of the selected subset's list, the positions' limit
extern int32_t gRecordDataRow;    // row last clicked in W48, from 1; selected again on a refill

// The records list of a cube just built or opened shows measure 1 and, when there are
// dimensions, dimension 1.
void resetRecordDataColumns(int16_t dimensionCount);

// The record lists' row of the cube events: no sample drawn and the first columns listed for a
// cube built or opened, record 1 selected.
void installRecordLists();
