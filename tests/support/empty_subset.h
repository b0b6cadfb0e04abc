#pragma once
// Active subsets that no record lies in, for the tests of what a window draws and says over
// an empty subset.

#include <cstdint>

#include "cube/cube_state.h"

// Makes subset 2 a region subset of measures 1 and 2 that takes no record (X from 9000 to 9001)
// and the cube's active subset.
inline void makeActiveSubsetEmpty() {
  gCube.Subsets.ReDimPreserve(1, 2);
  gCube.SubsetNames.ReDimPreserve(1, 2);
  gCube.SubsetValueStrings.ReDimPreserve(1, 2);
  SubsetRecord& none = gCube.Subsets(2);
  none = SubsetRecord{};
  none.Id = 2;
  none.Kind = 3;
  none.RegionType = 2;
  none.RegionXMeasure = 1;
  none.RegionXLow = 9000;
  none.RegionXHigh = 9001;
  none.RegionYMeasure = 2;
  none.RegionYLow = 0;
  none.RegionYHigh = 100;
  gCube.Header.SubsetCount = 2;
  gCube.Header.ActiveSubset = 2;
}

// Appends a region subset of no region, which holds no record, and makes it the cube's active
// subset.
inline void appendEmptySubsetAsActive() {
  const int16_t empty = int16_t(gCube.Header.SubsetCount + 1);
  gCube.Subsets.ReDimPreserve(1, empty);
  gCube.Subsets(empty).Kind = 3;
  gCube.Subsets(empty).RegionType = 0;
  gCube.Header.SubsetCount = empty;
  gCube.Header.ActiveSubset = empty;
}
