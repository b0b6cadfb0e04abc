#pragma once
// What the Z-space windows must rebuild before they next draw.

#include <cstdint>

extern int16_t gZIntervalsStale;  // 1: the Z measure intervals are computed again
extern int16_t gThreeDPlotStale;  // 1: the 3D scatter plot is set up again

// The Z-space's row of the cube events: a new cube's Z slice arrays, and a rebuild of both
// plots for every cube opened.
void installZSpace();
