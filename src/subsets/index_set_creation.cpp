#include "subsets/index_set_creation.h"

#include <algorithm>

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"
#include "shell/error_state.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_storage.h"

SunflowerBinSelection gSunflowerBinSelection;
VbArray<int32_t> gNewIndexSetRecords;
int32_t gNewIndexSetCount = 0;

namespace {
// Both the subset count and the identifiers are Integers.
constexpr int16_t kIndexSetMaxSubsets = 32767;

// The records as the bins hand them over, kept between Creates: on a plot of millions of points
// fresh memory each time costs more in page faults than the walk of the chains.
std::vector<int32_t>& collectedIndexSetRecords() {
  static std::vector<int32_t> records;
  return records;
}
}  // namespace

void m037BuildIndexSetRecords() {
  gCurrentProcName = "m037BuildIndexSetRecords";
  std::vector<int32_t>& records = collectedIndexSetRecords();
  records.clear();
  records.reserve(size_t(std::max<int32_t>(gPlotPointCount, 0)));
  if (gSunflowerBinSelection.selectedBins && gSunflowerBinSelection.appendBinRecords) {
    for (int32_t bin : gSunflowerBinSelection.selectedBins())
      gSunflowerBinSelection.appendBinRecords(bin, records);
  }
  gNewIndexSetCount = int32_t(records.size());
  // Sized for every point of the plot, as the original array was, or more should the chains
  // hold a point twice.
  const int32_t size = std::max(gPlotPointCount, gNewIndexSetCount);
  if (!gNewIndexSetRecords.IsAllocated() || gNewIndexSetRecords.UBound() != size)
    gNewIndexSetRecords.ReDimForOverwrite(1, size);
  std::copy(records.begin(), records.end(), gNewIndexSetRecords.begin());
}

std::string indexSetCountText(int32_t count) {
  return " " + vbFormat(count, "#,###,##0") + " Records in this Index Set";
}

std::string indexSetSubsetRefusal() {
  if (gNewIndexSetCount <= 0) return " No Records: no bins were selected";
  if (gCube.Header.SubsetCount >= kIndexSetMaxSubsets) return " No more subsets: the cube holds 32,767";
  if (gCube.Header.LastSubsetId >= kIndexSetMaxSubsets)
    return " No more subset IDs: all 32,767 given out";
  return {};
}

std::string m037AddIndexSetSubset() {
  gCurrentProcName = "m037AddIndexSetSubset";
  if (!indexSetSubsetRefusal().empty()) raiseError(ErrorNumber::Overflow, "Overflow");
  CubeHeaderRecord& h = gCube.Header;
  const int32_t count = gNewIndexSetCount;
  // The entry count is a Long: a run that would pass it is refused before anything changes.
  if (int64_t(h.IndexSetEntryCount) + count > INT32_MAX) raiseError(ErrorNumber::Overflow, "Overflow");

  const int16_t id = int16_t(h.LastSubsetId + 1);
  const std::string name = "INDEX-" + vbFormat(id, "###0");
  gNewRegionSubset = SubsetRecord{};
  gNewRegionSubset.Id = id;
  gNewRegionSubset.Kind = 4;
  gNewRegionSubset.RecordCount = count;

  appendCubeSubset(gNewRegionSubset, "");
  gPackedValueString.clear();

  h.IndexSetCount = int16_t(h.IndexSetCount + 1);
  gCube.IndexSets.ReDimPreserve(1, h.IndexSetCount);
  IndexSetRecord& set = gCube.IndexSets(h.IndexSetCount);
  set.Name = name;
  set.Name.resize(IndexSetRecord::kNameBytes, ' ');
  set.FirstEntry = h.IndexSetEntryCount + 1;
  set.EntryCount = count;
  const int32_t first = h.IndexSetEntryCount + 1;
  h.IndexSetEntryCount += count;
  gCube.IndexSetRecordNumbers.ReDimPreserve(1, h.IndexSetEntryCount);
  std::copy(gNewIndexSetRecords.begin(), gNewIndexSetRecords.begin() + count,
            &gCube.IndexSetRecordNumbers(first));
  saveWholeCube();

  setBrushSubset(subsetAddedAndStored());
  return subsetAddedAndStoredLabel();
}
