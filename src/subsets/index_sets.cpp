#include "subsets/index_sets.h"

#include <vector>

#include "cube/cube_state.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "shell/error_state.h"
#include "subsets/evaluation_memory.h"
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

// Record number -> the last list position that holds it (0 for none), for positions 1..count
// of `records`. Made for one marking and let go after it: kept, it would hold four bytes per
// record of the cube for as long as the program runs. A large map comes from the spare large
// blocks, whose pages are already there.
VbArray<int32_t> lastPositionsOfRecords(const int32_t* records, int32_t count) {
  const int32_t total = recordCount();
  checkEvaluationMemory(size_t(total + 1) * sizeof(int32_t));
  VbArray<int32_t> positionOf;
  positionOf.ReDim(0, total);
  for (int32_t j = 1; j <= count; ++j) {
    const int32_t r = records[j - 1];
    if (r >= 1 && r <= total) positionOf(r) = j;
  }
  return positionOf;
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
  const int32_t records = recordCount();
  const VbArray<int32_t> positionOf = lastPositionsOfRecords(gActiveRecordNumbers.data(), gActiveRecordCount);
  for (int32_t k = 0; k < entries; ++k) {
    const int32_t r = gCube.IndexSetRecordNumbers.at(first + k);
    if (r < 1 || r > records) continue;
    const int32_t j = positionOf(r);
    if (j == 0) continue;
    table(j) = 1;
    count += 1;
  }
}

std::vector<uint64_t> markedIndexSetPositions(int16_t subset, const int32_t* records, int32_t count) {
  gCurrentProcName = "m037MarkIndexSetRecords";
  int32_t first = 1;
  int32_t entries = 0;
  m037FindIndexSet(subset, first, entries);
  checkEvaluationMemory(size_t(count / 64 + 1) * sizeof(uint64_t));
  std::vector<uint64_t> marked(size_t(count / 64 + 1), 0);
  if (entries == 0) return marked;
  const int32_t total = recordCount();
  VbArray<int32_t> positionOf;
  if (records) positionOf = lastPositionsOfRecords(records, count);
  for (int32_t k = 0; k < entries; ++k) {
    const int32_t r = gCube.IndexSetRecordNumbers.at(first + k);
    if (r < 1 || r > total) continue;
    const int32_t p = records ? positionOf(r) : (r <= count ? r : 0);
    if (p == 0) continue;
    marked[size_t(p - 1) / 64] |= uint64_t(1) << ((p - 1) % 64);
  }
  return marked;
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
  // The last set gone, both lists go as a cube without index sets has them: nothing of the
  // deleted set, not even an empty list's bounds, stays in the file.
  if (h.IndexSetEntryCount == 0) gCube.IndexSetRecordNumbers.Erase();
  if (h.IndexSetCount == 0) gCube.IndexSets.Erase();
}
