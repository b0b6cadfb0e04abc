#pragma once
// Records per value of every dimension over the current record list: what the value lists of
// the Separation SV show beside each value.

#include <cstdint>

// Operation 21: CubeRecord.DimenActiveRecordCounts recounted over gActiveRecordNumbers (a record
// drawn twice by sampling counts twice; missing and invalid values are not counted), then the
// cube is written.
void m018LockedBuildDimenActiveRecordCountArray();
