#pragma once
// How a measure number that a block of the header stores follows the removal of a measure from
// the cube. Each block's owner renumbers its own fields with these rules (the open cube's header
// and every slide's alike), so that no one else writes them.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "cube/header_array.h"

// A later measure moves down one; the removed measure itself becomes the one before it when it
// was the last, else it keeps its number (now the measure that took its place).
inline void renumberMeasureAfterRemoval(int16_t& value, int16_t removed, int16_t oldCount) {
  if (value > removed) --value;
  else if (value == removed && removed == oldCount) value = int16_t(removed - 1);
}

// A list of measures with its count: entries naming the removed measure go, later ones move down,
// and an emptied list holds measure 1.
template <size_t N>
void renumberMeasureListAfterRemoval(HeaderArray<int16_t, N>& list, int16_t& count, int16_t removed,
                                     int16_t oldCount) {
  const int32_t n = std::clamp<int32_t>(count, 0, int32_t(N));
  int32_t kept = 0;
  for (int32_t i = 1; i <= n; ++i) {
    int16_t v = list(i);
    if (v == removed) continue;
    renumberMeasureAfterRemoval(v, removed, oldCount);
    list(++kept) = v;
  }
  for (int32_t i = kept + 1; i <= n; ++i) list(i) = 0;
  if (kept == 0 && n > 0) {
    list(1) = 1;
    kept = 1;
  }
  if (n > 0) count = int16_t(kept);
}
