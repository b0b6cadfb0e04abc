#pragma once
// Working sunflower settings: the petal parameters and the density-level colour codes that a
// new cube starts with.

#include <cstdint>

#include "cube/cube_header_record.h"

extern int16_t gPetalLowerLimit;   // a bin with fewer records draws its points singly
extern int16_t gMaxPetals;         // most petals on one flower
extern int32_t gObsPerPetal2;      // records per petal at density levels 2..5
extern int32_t gObsPerPetal3;
extern int32_t gObsPerPetal4;
extern int32_t gObsPerPetal5;
extern int16_t gSunflowerLevel1BinColour;  // bin background colour codes by density level
extern int16_t gSunflowerLevel2BinColour;
extern int16_t gSunflowerLevel3BinColour;
extern int16_t gSunflowerLevel4BinColour;
extern int16_t gSunflowerLevel5BinColour;
extern int16_t gSunflowerLevel1PetalColour;  // petal colour codes by density level
extern int16_t gSunflowerLevel2PetalColour;
extern int16_t gSunflowerLevel3PetalColour;
extern int16_t gSunflowerLevel4PetalColour;
extern int16_t gSunflowerLevel5PetalColour;
extern int16_t gSunflowerBoundaryColour;     // bin edge colour code

// The start values of the settings above (the colours of the codes are resolved when drawing).
void m016SetSunflowerDefaults();

// The sunflower settings of a new cube's header (the start values above among them).
void setSunflowerHeaderDefaults(CubeHeaderRecord& header);

// A header read from a file: a bin-size option outside 0..5 or petal parameters out of their
// ranges (lower limit 1..5, max petals 6..12, per-petal counts from 2, each at least double the
// one before) are replaced by the defaults, since the drawing indexes and divides by them.
void sanitizeSunflowerHeader(CubeHeaderRecord& header);

// The sunflower plots' row of the cube events: a new cube's header defaults, and the working
// copies above from an opened cube's header.
void installSunflowerPlots();
