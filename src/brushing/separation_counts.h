#pragma once
// Records per value of every dimension over the current record list: what the value lists of
// the Separation SV show beside each value.

#include <cstdint>

// Operation 21: CubeRecord.DimenActiveRecordCounts recounted over the record list, `count` record
// numbers from `records` (the windows pass gActiveRecordNumbers; a record drawn twice by sampling
// counts twice; missing and invalid values are not counted), then written to the cube file (in
// place when their shape is unchanged).
void m018LockedBuildDimenActiveRecordCountArray(const int32_t* records, int32_t count);
