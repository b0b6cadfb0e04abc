#include "partitions/partition_operations.h"

#include <algorithm>

#include "cube/cube_contents.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "partitions/partition_state.h"
#include "platform/runtime/errors.h"
#include "shell/error_state.h"
#include "shell/processing_progress.h"
#include "shell/sorting.h"

namespace {

int32_t valueCountOfPartitionDimension() {
  const int16_t d = gPartitionDimension;
  if (d < 1 || d > gDimensionCount || !gCube.DimensionValueCounts.inRange(d)) return 0;
  return gCube.DimensionValueCounts(d);
}

std::string upperPartName(const std::string& s) {
  std::string u = s;
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return u;
}

std::string trimmedPartName(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const size_t last = s.find_last_not_of(' ');
  return s.substr(first, last - first + 1);
}

void partitionSelectPart(int16_t part) {
  gPartitionSelectedPart = part;
  gPartitionSelectedPartName = part == 0 ? std::string() : gPartitionPartNames(part);
}

}  // namespace

void m044SortDimensionValues() {
  gCurrentProcName = "m044SortDimensionValues";
  gSortedValuesDimension = gPartitionDimension;
  if (gPartitionDimension == 0) return;
  const int16_t d = gPartitionDimension;
  const int32_t n = valueCountOfPartitionDimension();
  if (n == 0) {
    gSortedValueNumbers.Erase();
    return;
  }
  VbArray<std::string> keys(1, n);
  gSortedValueNumbers.ReDimForOverwrite(1, n);
  for (int32_t i = 1; i <= n; ++i) {
    keys(i) = gCube.ValueLabels(i, d);
    gSortedValueNumbers(i) = i;
  }
  if (n > 1) m035SortStringLongArrays(n, keys, gSortedValueNumbers);
}

void m044CountPartRecords() {
  gCurrentProcName = "m044CountPartRecords";
  if (gPartitionPartCount == 0) return;
  gPartitionPartRecordCounts.ReDim(1, gPartitionPartCount);
  const int16_t d = gPartitionDimension;
  const int32_t n = std::min(valueCountOfPartitionDimension(), gPartitionValueCount);
  for (int32_t v = 1; v <= n; ++v) {
    const int16_t p = gPartitionValueParts(v);
    if (p >= 1 && p <= gPartitionPartCount) gPartitionPartRecordCounts(p) += gCube.DimenRecordCounts(v, d);
  }
}

void m044AnyPartHasRecords(int16_t& any) {
  any = 0;
  if (gPartitionPartCount == 0 || !gPartitionPartRecordCounts.IsAllocated()) return;
  for (int32_t count : gPartitionPartRecordCounts)
    if (count != 0) {
      any = 1;
      return;
    }
}

void m044BuildSelectedPartValueList() {
  gCurrentProcName = "m044BuildSelectedPartValueList";
  gSelectedPartValueCount = 0;
  if (gPartitionSelectedPartName.empty()) return;
  if (gSortedValuesDimension != gPartitionDimension) m044SortDimensionValues();
  const int32_t n = std::min(gPartitionValueCount, int32_t(gSortedValueNumbers.Count()));
  gSelectedPartValueNumbers.ReDimForOverwrite(1, std::max(n, 1));
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t v = gSortedValueNumbers(i);
    if (gPartitionValueParts(v) == gPartitionSelectedPart) gSelectedPartValueNumbers(++gSelectedPartValueCount) = v;
  }
}

void m044PutPartitionData() {
  gCurrentProcName = "m044PutPartitionData";
  CubeHeaderRecord& h = gCube.Header;
  h.Partition.PartitionDimension = gPartitionDimension;
  h.Partition.PartitionPartCount = gPartitionPartCount;
  h.Partition.PartitionSelectedPart = gPartitionSelectedPart;
  h.Partition.PartitionSelectedPartName = gPartitionSelectedPartName;
  h.Partition.PartitionValueCount = gPartitionValueCount;
  if (gPartitionValueCount > 0)
    gCube.PartitionValueParts = gPartitionValueParts;
  else
    gCube.PartitionValueParts.Erase();
  // The reader holds the stored names to the header's count, so with no parts none is stored:
  // names left behind would make the cube unreadable.
  if (gPartitionPartCount > 0) {
    gCube.PartitionPartNames.ReDim(1, gPartitionPartCount);
    for (int16_t p = 1; p <= gPartitionPartCount; ++p) gCube.PartitionPartNames(p) = gPartitionPartNames(p);
  } else {
    gCube.PartitionPartNames.Erase();
  }
  writeCubeWithPartitionProgress();
}

void writeCubeWithPartitionProgress() {
  // A large cube takes seconds to write: the megabytes are counted as it goes.
  m001SetProcessingStep(" Write Cube");
  uint64_t shown = UINT64_MAX;
  saveWholeCubeShowingProgress([&](uint64_t written, uint64_t total) {
    const uint64_t megabytes = written >> 20;
    if (megabytes == shown) return;
    shown = megabytes;
    m001SetProcessingPanel(
        2, processingProgressText(int64_t(megabytes), processingCountText(int64_t(total >> 20))) + " MB");
    m001ProcessingDoEvents();
  });
}

void startEmptyPartition(int16_t d) {
  gPartitionDimension = d;
  gPartitionValueCount = valueCountOfPartitionDimension();
  if (gPartitionValueCount > 0)
    gPartitionValueParts.ReDim(1, gPartitionValueCount);
  else
    gPartitionValueParts.Erase();
  gPartitionPartCount = 0;
  gPartitionPartNames.Erase();
  gPartitionPartRecordCounts.Erase();
  partitionSelectPart(0);
  gSelectedPartValueCount = 0;
  gChosenValueRowCount = 0;
}

AddPartResult addPartitionPart(const std::string& typed) {
  gCurrentProcName = "m044AddPart";
  const std::string name = trimmedPartName(typed);
  if (name.empty()) return AddPartResult::EmptyName;
  const std::string upper = upperPartName(name);
  for (int16_t p = 1; p <= gPartitionPartCount; ++p)
    if (upperPartName(gPartitionPartNames(p)) == upper) return AddPartResult::NameUsed;
  if (gPartitionPartCount == INT16_MAX) raiseError(ErrorNumber::Overflow, "Overflow", "m044AddPart");
  const int16_t part = int16_t(gPartitionPartCount + 1);
  gPartitionPartNames.ReDimPreserve(1, part);
  gPartitionPartRecordCounts.ReDimPreserve(1, part);
  gPartitionPartNames(part) = name;
  gPartitionPartRecordCounts(part) = 0;
  gPartitionPartCount = part;
  partitionSelectPart(part);
  gSelectedPartValueCount = 0;
  return AddPartResult::Added;
}

void removeCurrentPartitionPart() {
  if (gPartitionPartCount == 0 || gPartitionSelectedPart == 0) return;
  const int16_t gone = gPartitionSelectedPart;
  for (int16_t& p : gPartitionValueParts) {
    if (p == gone)
      p = 0;
    else if (p > gone)
      p = int16_t(p - 1);
  }
  for (int16_t p = gone; p < gPartitionPartCount; ++p) {
    gPartitionPartNames(p) = gPartitionPartNames(p + 1);
    if (gPartitionPartRecordCounts.inRange(p + 1)) gPartitionPartRecordCounts(p) = gPartitionPartRecordCounts(p + 1);
  }
  gPartitionPartCount = int16_t(gPartitionPartCount - 1);
  if (gPartitionPartCount == 0) {
    gPartitionPartNames.Erase();
    gPartitionPartRecordCounts.Erase();
    partitionSelectPart(0);
    return;
  }
  gPartitionPartNames.ReDimPreserve(1, gPartitionPartCount);
  gPartitionPartRecordCounts.ReDimPreserve(1, gPartitionPartCount);
  partitionSelectPart(std::min(gone, gPartitionPartCount));
}

bool chooseCurrentPartitionPart(int16_t part) {
  if (part < 1 || part > gPartitionPartCount || part == gPartitionSelectedPart) return false;
  partitionSelectPart(part);
  return true;
}

void assignChosenRowsToCurrentPart() {
  if (gPartitionSelectedPart == 0) return;
  if (gSortedValuesDimension != gPartitionDimension) m044SortDimensionValues();
  const int32_t rows = int32_t(gSortedValueNumbers.Count());
  for (int32_t i = 1; i <= gChosenValueRowCount; ++i) {
    const int32_t row = gChosenValueRows(i);
    if (row < 1 || row > rows) continue;
    const int32_t v = gSortedValueNumbers(row);
    if (gPartitionValueParts.inRange(v)) gPartitionValueParts(v) = gPartitionSelectedPart;
  }
}

void fillCurrentPartWithUnassigned() {
  if (gPartitionSelectedPart == 0) return;
  for (int16_t& p : gPartitionValueParts)
    if (p == 0) p = gPartitionSelectedPart;
}

void unassignSelectedPartValues(const VbArray<int32_t>& rows, int32_t count) {
  for (int32_t i = 1; i <= count; ++i) {
    const int32_t row = rows(i);
    if (row < 1 || row > gSelectedPartValueCount) continue;
    const int32_t v = gSelectedPartValueNumbers(row);
    if (gPartitionValueParts.inRange(v)) gPartitionValueParts(v) = 0;
  }
}

void partitionFollowsDimensionRemoval(int16_t removed) {
  if (gPartitionDimension == removed) {
    startEmptyPartition(0);
    gPartitionValueCount = 0;
  } else if (gPartitionDimension > removed) {
    gPartitionDimension = int16_t(gPartitionDimension - 1);
  }
  if (gSortedValuesDimension != 0) gSortedValuesDimension = 0;
}
