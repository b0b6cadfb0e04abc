#pragma once
// Fills a window's value list for a dimension (W49, and the value lists of the separation SVs).

#include <cstdint>

class ListGrid;

// Clears `list` and puts one row per listed value into it (brushing/listed_values.h), with the
// list state set for the rows.
void m018ListDimenValues(ListGrid& list, int16_t dimension, int32_t valueCount);
