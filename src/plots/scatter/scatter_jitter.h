#pragma once
// Jitter of the plot arrays: values of a jittered measure move by less than half a percent of
// their axis range either way, so that points stacked on one value spread into a visible cloud.

// One jittered value: v + (r - 0.5) x 2 x amplitude, held inside [minimum, maximum]; r is a
// uniform number in [0, 1).
float m008JitterValue(float value, float r, float minimum, float maximum, float amplitude);

// Jitters the plot arrays' values of the jittered axes (gPlotJitterY, then gPlotJitterX), writes
// gJitteredYValues/XValues by point and gY/XJitterPointIndexes by record. The generator is seeded
// once per call: both axes draw from one sequence, so their offsets are independent instead of
// repeating each other along the diagonal.
void m008JitterData();
