#pragma once
// The point under a click: the first drawn point (lowest index) whose centre lies within the
// symbol radius of the click, edges included. Reads what the last drawing left in
// gPlotPointXs/Ys, gPlotRecordNumbers and gSymbolRadius.

#include <cstdint>

// The point's index (1..gPlotPointCount), 0 when no point is hit.
int32_t m008FindPointIndex(float x, float y);
