#pragma once
// Clicks on a separation legend of two values and Others, as the plot windows' tests play them:
// the mouse button, the point against the entry's top-left corner (twips) and the slot that the
// click must leave selected.

#include <cstdint>

struct LegendClick {
  const char* name;
  int button;
  float dx, dy;
  int16_t entry;  // 1-based; 3 is Others
  int16_t slot;
};

inline constexpr LegendClick kTwoValueLegendClicks[] = {
    {"right button on entry 2", 2, 10, 10, 2, 1},
    {"outside every entry", 1, -200, -200, 1, 1},
    {"left edge of entry 2", 1, 0, 0, 2, 2},
    {"entry 3, Others", 1, 10, 10, 3, 3},
};
