#pragma once
// Making an index set from the bins clicked in the sunflower plot: the Create step collects the
// records of the bins, the Subset step stores them as a new kind-4 subset with its run and makes
// it the brush subset.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/vb_array.h"

// The bins the user clicked in the sunflower plot, as the index-set window reads them. The
// sunflower windows fill it when they are installed; while a member is unset no bin is selected.
struct SunflowerBinSelection {
  // Selected bin numbers, in the order they were clicked.
  std::vector<int32_t> (*selectedBins)() = nullptr;
  // Appends the record numbers of the bin's chain of plot points, from its first point to its
  // last (a record drawn twice stands twice).
  void (*appendBinRecords)(int32_t bin, std::vector<int32_t>& records) = nullptr;
  // Empties the selection (no bin selected) and draws the sunflower plot again.
  void (*clearAndRedraw)() = nullptr;
};
extern SunflowerBinSelection gSunflowerBinSelection;

extern VbArray<int32_t> gNewIndexSetRecords;  // 1..at least gNewIndexSetCount, collected by Create
extern int32_t gNewIndexSetCount;             // how many of them are valid

// Collects the records of the selected bins, bin by bin in click order, into gNewIndexSetRecords.
void m037BuildIndexSetRecords();
// " 3 Records in this Index Set": the count formatted "#,###,##0".
std::string indexSetCountText(int32_t count);

// Why no index-set subset can be made now (no record collected, or the subset count or the last
// identifier at 32,767), empty when one can.
std::string indexSetSubsetRefusal();
// Appends subset "INDEX-" + the next identifier (kind 4, the collected count, no name) and its
// run of gNewIndexSetRecords, writes the whole cube, and makes the subset the brush subset (the
// header written again). selectedSubset() becomes the new subset. Returns its label under the
// identifier the store gave it ("INDEX-7"). Error 6 when
// indexSetSubsetRefusal() is not empty, before anything changes.
std::string m037AddIndexSetSubset();
