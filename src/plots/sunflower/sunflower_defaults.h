#pragma once
// The sunflower block's start values, and its row of the cube events.

#include "cube/cube_header_record.h"

// The start values of the petal parameters and the density-level colour codes (the colours of the
// codes are resolved when drawing).
void m016SetSunflowerDefaults(SunflowerBlock& block);
// The start values of the lower limit, the maximum petals and the records per petal alone.
void setDefaultPetalParameters(SunflowerBlock& block);

// The sunflower settings of a new cube's header (the start values above among them).
void setSunflowerHeaderDefaults(CubeHeaderRecord& header);

// A header read from a file: a bin-size option outside 0..5 or petal parameters out of their
// ranges (lower limit 1..5, max petals 6..12, per-petal counts from 2, each at least double the
// one before) are replaced by the defaults, since the drawing indexes and divides by them.
void sanitizeSunflowerHeader(CubeHeaderRecord& header);

// The sunflower plots' row of the cube events: a new cube's header defaults, and the repair of an
// opened cube's sunflower block. The plots read the block itself, so nothing is copied out of it.
void installSunflowerPlots();
