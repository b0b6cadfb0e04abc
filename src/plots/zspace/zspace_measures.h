#pragma once
// The Z, X and Y measures of the two Z-space SVs: Based on the cube's running, base and fixed
// measures (shared with the other scatter SVs) or Local (the Z space's own three). Every change
// sets the working copies and their header fields together; the caller writes the header.

#include <cstdint>

// Z, X, Y from the mode, into the working copies and the header.
void m024SetZMeasures();
// Based (0) or Local (1): the mode and the measures it names.
void zSpaceChooseMode(int16_t mode);

enum class ZSpaceSwap : uint8_t { XY, ZX, ZY };
// Swaps two of the measures in use and sets them as the mode's own pair too; a swap that moves
// Z loads the new Z measure's slice settings.
void zSpaceInterchange(ZSpaceSwap swap);

// A measure list's choice: the measure in use and the mode's own member of that role (0 Z,
// 1 X, 2 Y). A new Z measure loads its slice settings.
void zSpaceChooseMeasure(int role, int16_t measure);
// The measure in use of a role (0 Z, 1 X, 2 Y).
int16_t zSpaceMeasureInUse(int role);
