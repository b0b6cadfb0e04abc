#pragma once

#include "cube/cube_record.h"

// Four equal-width slices, all four shown in 2 rows by 2 columns.
void m036DefaultSliceArrayRecord(SliceArrayRecord& record);
