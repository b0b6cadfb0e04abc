#pragma once
// The eight-column measure list of the measure-choice windows (plot measures, matrices,
// brushing, partitions, Z-space): number, name, the M, R and J flags, scale, unit, description.
// Computed from the open cube; m019InitListMeasForm puts it into a window's list.

#include "cube/cube_contents.h"
#include "cube/cube_record.h"

ContentList measureChoiceContentList(const CubeRecord& cube);
