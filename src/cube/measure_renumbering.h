#pragma once
// How a measure number that a block of the header stores follows the removal of a measure from
// the cube, or measures put in before others (another program's new measures taken in before this
// program's). Each block's owner renumbers its own fields with these rules (the open cube's header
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

// One renumbering of the cube's measures: the removal of measure `removed` of `oldCount`; or,
// with none removed, `movedBy` measures put in before measure `movedFrom`, which with every later
// one moves that many numbers on.
struct MeasureRenumbering {
  int16_t removed = 0, oldCount = 0;
  int16_t movedFrom = 0, movedBy = 0;

  static MeasureRenumbering removal(int16_t removed, int16_t oldCount) { return {removed, oldCount, 0, 0}; }
  static MeasureRenumbering insertion(int16_t before, int16_t count) { return {0, 0, before, count}; }

  void follow(int16_t& value) const {
    if (removed > 0) {
      renumberMeasureAfterRemoval(value, removed, oldCount);
    } else if (movedFrom > 0 && value >= movedFrom) {
      value = int16_t(value + movedBy);
    }
  }
  // A list of measures with its count: after a removal, as renumberMeasureListAfterRemoval has
  // it; else every entry follows, and none goes.
  template <size_t N>
  void followList(HeaderArray<int16_t, N>& list, int16_t& count) const {
    if (removed > 0) return renumberMeasureListAfterRemoval(list, count, removed, oldCount);
    const int32_t n = std::clamp<int32_t>(count, 0, int32_t(N));
    for (int32_t i = 1; i <= n; ++i) follow(list(i));
  }
};
