#pragma once
// A table of the standard normal distribution function at 139 points, z = -3.45 .. 3.45 in steps
// of 0.05, with values rounded to four decimals. Normal scores are found by searching it and
// interpolating linearly, so the quantile-normal plots need no numerical inverse.

#include <cstdint>

#include "platform/runtime/vb_array.h"

constexpr int32_t kNormalTableRows = 139;  // row 70 is z = 0

extern VbArray<float> gNormalTableZ;    // rows 1..139: z of the row
extern VbArray<float> gNormalTablePhi;  // rows 1..139: the distribution function at z, 4 decimals

// Fills both tables; the upper half from constants, the lower half mirrored from it.
void m037InitNormalTable();

// The normal score of a plotting position p (0 < p < 1): the table's z where the distribution
// function reaches p, interpolated between the two rows around it, every step in single
// precision. Positions beyond the table's first or last value get its first or last z.
float normalScoreOf(float p);

// The normal scores of the last quantile-normal cell: one per sorted value, in their order.
extern VbArray<float> gNormalScores;  // 1..gUnivariateValueCount
extern float gNormalScoreMin, gNormalScoreMax, gNormalScoreRange;

// The normal score of each plotting position quantileFraction(i, n), i = 1..gUnivariateValueCount,
// with their smallest, largest and range. The caller has at least one position.
void m037ComputeNormalScores();
