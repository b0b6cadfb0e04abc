#pragma once
// Adding the pending defined measure to the open cube as measure M + 1: every per-measure array
// grows by one element, the pending values become the last column, and the whole cube is written.

#include <cstdint>
#include <string>

extern std::string gDefinedMeasureName;  // the name confirmed in W145

// Why `name` (already trimmed) cannot name a new measure: " You must enter new measure name",
// " This is the name of an existing measure" (compared in upper case), or "" when it can.
std::string m023NewMeasureNameRefusal(const std::string& name);

// Operation 31. A failed write puts the cube in memory back as it was and rises to the caller,
// so nothing reports the measure as added.
void m023LockedAddFMeasure();
