#pragma once
// The default colours and names of the parts of a divider diagram. The diagram engines build each
// kind's parts list from these two tables: part i takes slot i of its kind's names and colour i.

#include <cstdint>
#include <string>

#include "platform/runtime/vb_array.h"

constexpr int32_t kPartSlots = 13;    // a diagram has at most 13 parts
constexpr int32_t kDiagramKinds = 4;  // 1 curved dividers, 2 parallel bands, 3 rings, 4 sectors

extern VbArray<int32_t> gPartColors;       // (1..13) default colour of part i, &HBBGGRR
extern VbArray2<std::string> gRegionNames; // (kind 1..4, slot 1..13) default name of part slot

// Both filled once at start-up, before any cube is opened, and never changed afterwards.
void m043InitPartColors();
void m043InitRegionNames();
