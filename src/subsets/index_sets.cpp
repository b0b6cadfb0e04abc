#include "subsets/index_sets.h"

#include <vector>

#include "cube/cube_state.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "shell/error_state.h"
#include "subsets/record_list_state.h"

namespace {

// Position of the subset's IndexSetRecord, 0 when there is none.
int32_t findIndexSetRecord(int16_t subset) {
  const std::string name = "INDEX-" + vbFormat(gCube.Subsets.at(subset).Id, "####0");
  const int32_t sets = gCube.Header.IndexSetCount;
  for (int32_t i = 1; i <= sets && gCube.IndexSets.inRange(i); ++i) {
    if (Trim(gCube.IndexSets(i).Name) == name) return i;
  }
  return 0;
}

// The position map of the marking, kept between calls: on a large cube the page faults of a
// fresh map each time cost more than the marking itself.
std::vector<int32_t>& indexSetPositionMap() {
  static std::vector<int32_t> positions;
  return positions;
}

}  // namespace

void m037FindIndexSet(int16_t subset, int32_t& first, int32_t& count) {
  gCurrentProcName = "m037FindIndexSet";
  first = 1;
  count = 0;
  const int32_t i = findIndexSetRecord(subset);
  if (i == 0) return;
  first = gCube.IndexSets(i).FirstEntry;
  count = gCube.IndexSets(i).EntryCount;
}

void m037LoadIndexSetRecords(int16_t subset) {
  gCurrentProcName = "m037LoadIndexSetRecords";
  int32_t first = 1;
  int32_t count = 0;
  m037FindIndexSet(subset, first, count);
  gActiveRecordCount = count;
  if (count == 0) return;
  gActiveRecordNumbers.ReDimForOverwrite(1, count);
  for (int32_t k = 0; k < count; ++k)
    gActiveRecordNumbers(k + 1) = gCube.IndexSetRecordNumbers.at(first + k);
}

void m037MarkIndexSetRecords(int16_t subset, VbArray<int16_t>& table, int32_t& count) {
  gCurrentProcName = "m037MarkIndexSetRecords";
  int32_t first = 1;
  int32_t entries = 0;
  m037FindIndexSet(subset, first, entries);
  if (entries == 0) return;
  // Record number -> last list position; indexed by record, so no search per entry.
  std::vector<int32_t>& positionOf = indexSetPositionMap();
  const int32_t records = recordCount();
  positionOf.assign(size_t(records) + 1, 0);
  for (int32_t j = 1; j <= gActiveRecordCount; ++j) {
    const int32_t r = gActiveRecordNumbers(j);
    if (r >= 1 && r <= records) positionOf[size_t(r)] = j;
  }
  for (int32_t k = 0; k < entries; ++k) {
    const int32_t r = gCube.IndexSetRecordNumbers.at(first + k);
    if (r < 1 || r > records) continue;
    const int32_t j = positionOf[size_t(r)];
    if (j == 0) continue;
    table(j) = 1;
    count += 1;
  }
}

void m037DeleteIndexSet(int16_t subset) {
  gCurrentProcName = "m037DeleteIndexSet";
  const int32_t i = findIndexSetRecord(subset);
  if (i == 0) return;
  CubeHeaderRecord& h = gCube.Header;
  const int32_t first = gCube.IndexSets(i).FirstEntry;
  const int32_t count = gCube.IndexSets(i).EntryCount;
  const int32_t total = h.IndexSetEntryCount;
  for (int32_t k = first + count; k <= total; ++k)
    gCube.IndexSetRecordNumbers.at(k - count) = gCube.IndexSetRecordNumbers.at(k);
  h.IndexSetEntryCount = total - count;
  gCube.IndexSetRecordNumbers.ReDimPreserve(1, h.IndexSetEntryCount);
  for (int32_t k = 1; k <= h.IndexSetCount; ++k) {
    if (k != i && gCube.IndexSets(k).FirstEntry > first) gCube.IndexSets(k).FirstEntry -= count;
  }
  for (int32_t k = i + 1; k <= h.IndexSetCount; ++k) gCube.IndexSets(k - 1) = gCube.IndexSets(k);
  h.IndexSetCount -= 1;
  gCube.IndexSets.ReDimPreserve(1, h.IndexSetCount);
}
