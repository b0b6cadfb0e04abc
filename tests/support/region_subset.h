#pragma once
// A subset added at the end of a cube's list, as a brush box adds one: the records whose first
// measure lies in an interval. The tests of two programs on one cube add it on either side.

#include <string>

#include "cube/cube_record.h"

inline void addRegionSubset(CubeRecord& c, const std::string& name) {
  const int16_t s = int16_t(c.Header.SubsetCount + 1);
  SubsetRecord added = c.Subsets(1);
  added.Id = int16_t(c.Header.LastSubsetId + 1);
  added.Kind = 3;
  added.RegionType = 1;
  added.RegionXMeasure = 1;
  added.RegionXLow = 0;
  added.RegionXHigh = 50;
  c.Subsets.ReDimPreserve(1, s);
  c.SubsetNames.ReDimPreserve(1, s);
  c.SubsetValueStrings.ReDimPreserve(1, s);
  c.Subsets(s) = added;
  c.SubsetNames(s) = name;
  c.SubsetValueStrings(s) = "";
  c.Header.SubsetCount = s;
  c.Header.LastSubsetId = added.Id;
}

// A Z-slice subset added the same way, as a Z space makes one: the records in a box of the first
// three measures, the first from 0 to 50, the second from 0 to `yHigh`, the third from `zLow` to
// `zHigh`.
inline void addZSliceSubset(CubeRecord& c, const std::string& name, float yHigh, float zLow, float zHigh) {
  addRegionSubset(c, name);
  SubsetRecord& s = c.Subsets(c.Header.SubsetCount);
  s.RegionType = 3;
  s.RegionYMeasure = 2;
  s.RegionYLow = 0;
  s.RegionYHigh = yHigh;
  s.RegionZMeasure = 3;
  s.RegionZLow = zLow;
  s.RegionZHigh = zHigh;
}
