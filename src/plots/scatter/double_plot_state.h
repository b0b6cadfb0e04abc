#pragma once
// Working copies of the measure pairs of the double plots in Free mode, and the two choices that
// say which pair a click in the W29 matrix sets.

#include <cstdint>

// First measure (horizontal unless the axes are swapped) and second measure of each plot.
extern int16_t gDoubleScatterLeftMeasure1;
extern int16_t gDoubleScatterLeftMeasure2;
extern int16_t gDoubleScatterRightMeasure1;
extern int16_t gDoubleScatterRightMeasure2;
extern int16_t gDoubleSunflowerLeftMeasure1;
extern int16_t gDoubleSunflowerLeftMeasure2;
extern int16_t gDoubleSunflowerRightMeasure1;
extern int16_t gDoubleSunflowerRightMeasure2;

// In Free mode, the plot a W29 click assigns: 1 the left plot, 2 the right plot.
extern int16_t gDoublePlotSelectedSide;
// In Based mode, the second measure a W29 click sets besides the base: 1 the fixed measure, 2 the
// running measure. Lasts from start to exit, across SVs and cubes; stored nowhere.
extern int16_t gMatrixClickPair;

// The double plots' row of the cube events: their pairs from an opened cube's header.
void installDoublePlots();
