#pragma once
// One random record number for the sampling of a subset, drawn from the program's one generator.

#include <cstdint>

// index in 1..n. n = 1 gives 1 without drawing, so the sequence stays where it was; n = 0 gives 0.
void m001RandomIndex(int32_t n, int32_t& index);
