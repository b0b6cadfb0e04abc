/*
 * Edits the working partition, which puts the values of one dimension into parts numbered from 1
 * without gaps, 0 meaning no part. Rows chosen in a list are positions, not value numbers: they
 * are looked up in the sorted list or in the list of the selected part. Assigning and unassigning
 * change only the value parts, so the record counts and the selected part's list have to be built
 * again afterwards. Edits reach the cube when m044PutPartitionData stores them and writes it.
 */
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
  const WorkingPartition& wp = workingPartition();
  const int16_t d = wp.PartitionDimension;
  // A partition without a valid dimension counts as having no values, which callers treat like an
  // empty dimension.
  if (d < 1 || d > dimensionCount() || !gCube.DimensionValueCounts.inRange(d)) return 0;
  return gCube.DimensionValueCounts(d);
}

std::string upperPartName(const std::string& s) {
  std::string u = s;
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return u;
}

std::string trimmedPartName(const std::string& s) {
  // Only spaces are cut, not tabs. For two spaces, North and two more spaces, first is 2 and last
  // is 6, so five characters remain; a name of spaces alone becomes empty.
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const size_t last = s.find_last_not_of(' ');
  return s.substr(first, last - first + 1);
}

// Number and name are set together so that they cannot drift apart. Part 0 goes with an empty
// name, which m044BuildSelectedPartValueList takes as nothing selected.
void partitionSelectPart(int16_t part) {
  WorkingPartition& wp = editWorkingPartition();
  wp.PartitionSelectedPart = part;
  wp.PartitionSelectedPartName = part == 0 ? std::string() : wp.PartitionPartNames(part);
}

}  // namespace

void m044SortDimensionValues() {
  const WorkingPartition& wp = workingPartition();
  gCurrentProcName = "m044SortDimensionValues";
  // Noted before the early returns, so a dimension without values also counts as sorted and is not
  // tried again on each request.
  gSortedValuesDimension = wp.PartitionDimension;
  if (wp.PartitionDimension == 0) return;
  const int16_t d = wp.PartitionDimension;
  const int32_t n = valueCountOfPartitionDimension();
  if (n == 0) {
    gSortedValueNumbers.Erase();
    return;
  }
  VbArray<std::string> keys(1, n);
  gSortedValueNumbers.ReDimForOverwrite(1, n);
  for (int32_t i = 1; i <= n; ++i) {
    // The labels are copied because the sort moves its keys; the cube's own labels must stay at
    // their value numbers.
    keys(i) = gCube.ValueLabels(i, d);
    gSortedValueNumbers(i) = i;
  }
  if (n > 1) m035SortStringLongArrays(n, keys, gSortedValueNumbers);
}

void m044CountPartRecords() {
  const WorkingPartition& wp = workingPartition();
  gCurrentProcName = "m044CountPartRecords";
  if (wp.PartitionPartCount == 0) return;
  gPartitionPartRecordCounts.ReDim(1, wp.PartitionPartCount);
  const int16_t d = wp.PartitionDimension;
  // Both the partition and the dimension must know a value for it to be counted, hence the smaller
  // count.
  const int32_t n = std::min(valueCountOfPartitionDimension(), wp.PartitionValueCount);
  for (int32_t v = 1; v <= n; ++v) {
    const int16_t p = wp.PartitionValueParts(v);
    // Values with 10, 5 and 7 records in parts 1, 2 and 1 give counts of 17 and 5. A value with
    // part 0 is counted nowhere.
    if (p >= 1 && p <= wp.PartitionPartCount) gPartitionPartRecordCounts(p) += gCube.DimenRecordCounts(v, d);
  }
}

void m044AnyPartHasRecords(int16_t& any) {
  const WorkingPartition& wp = workingPartition();
  // The answer rests on the counts as last made; nothing is counted again here.
  any = 0;
  if (wp.PartitionPartCount == 0 || !gPartitionPartRecordCounts.IsAllocated()) return;
  for (int32_t count : gPartitionPartRecordCounts)
    if (count != 0) {
      any = 1;
      return;
    }
}

void m044BuildSelectedPartValueList() {
  const WorkingPartition& wp = workingPartition();
  gCurrentProcName = "m044BuildSelectedPartValueList";
  gSelectedPartValueCount = 0;
  if (wp.PartitionSelectedPartName.empty()) return;
  if (gSortedValuesDimension != wp.PartitionDimension) m044SortDimensionValues();
  const int32_t n = std::min(wp.PartitionValueCount, int32_t(gSortedValueNumbers.Count()));
  // Room is made for the case that every value belongs to the part. Only the first
  // gSelectedPartValueCount entries are valid, and they keep the sorted order.
  gSelectedPartValueNumbers.ReDimForOverwrite(1, std::max(n, 1));
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t v = gSortedValueNumbers(i);
    if (wp.PartitionValueParts(v) == wp.PartitionSelectedPart) gSelectedPartValueNumbers(++gSelectedPartValueCount) = v;
  }
}

void m044PutPartitionData() {
  gCurrentProcName = "m044PutPartitionData";
  // The edits must be in the cube before it is written, or the file would hold the earlier
  // partition.
  storeWorkingPartition();
  writeCubeWithPartitionProgress();
}

void writeCubeWithPartitionProgress() {
  // A large cube takes seconds to write: the write counts the megabytes as it goes.
  m001SetProcessingStep(" Write Cube");
  saveWholeCube();
}

void startEmptyPartition(int16_t d) {
  WorkingPartition& wp = editWorkingPartition();
  // The dimension is set first because valueCountOfPartitionDimension reads it from the working
  // partition.
  wp.PartitionDimension = d;
  wp.PartitionValueCount = valueCountOfPartitionDimension();
  if (wp.PartitionValueCount > 0)
    wp.PartitionValueParts.ReDim(1, wp.PartitionValueCount);
  else
    wp.PartitionValueParts.Erase();
  wp.PartitionPartCount = 0;
  wp.PartitionPartNames.Erase();
  gPartitionPartRecordCounts.Erase();
  partitionSelectPart(0);
  gSelectedPartValueCount = 0;
  forgetChosenValueRows();
}

AddPartResult addPartitionPart(const std::string& typed) {
  WorkingPartition& wp = editWorkingPartition();
  gCurrentProcName = "m044AddPart";
  const std::string name = trimmedPartName(typed);
  if (name.empty()) return AddPartResult::EmptyName;
  // Names are compared without regard to case, so north is refused beside North, but the new name
  // is kept as typed.
  const std::string upper = upperPartName(name);
  for (int16_t p = 1; p <= wp.PartitionPartCount; ++p)
    if (upperPartName(wp.PartitionPartNames(p)) == upper) return AddPartResult::NameUsed;
  if (wp.PartitionPartCount == INT16_MAX) raiseError(ErrorNumber::Overflow, "Overflow", "m044AddPart");
  const int16_t part = int16_t(wp.PartitionPartCount + 1);
  wp.PartitionPartNames.ReDimPreserve(1, part);
  gPartitionPartRecordCounts.ReDimPreserve(1, part);
  wp.PartitionPartNames(part) = name;
  gPartitionPartRecordCounts(part) = 0;
  wp.PartitionPartCount = part;
  partitionSelectPart(part);
  // A new part has no values yet, so the list of the part selected before must not be shown for
  // it.
  gSelectedPartValueCount = 0;
  return AddPartResult::Added;
}

void removeCurrentPartitionPart() {
  WorkingPartition& wp = editWorkingPartition();
  if (wp.PartitionPartCount == 0 || wp.PartitionSelectedPart == 0) return;
  const int16_t gone = wp.PartitionSelectedPart;
  // Higher parts move down to close the gap: removing part 2 of 4 turns 2 into 0, 3 into 2 and 4
  // into 3. The names and counts below must shift in the same way.
  for (int16_t& p : wp.PartitionValueParts) {
    if (p == gone)
      p = 0;
    else if (p > gone)
      p = int16_t(p - 1);
  }
  for (int16_t p = gone; p < wp.PartitionPartCount; ++p) {
    wp.PartitionPartNames(p) = wp.PartitionPartNames(p + 1);
    if (gPartitionPartRecordCounts.inRange(p + 1)) gPartitionPartRecordCounts(p) = gPartitionPartRecordCounts(p + 1);
  }
  wp.PartitionPartCount = int16_t(wp.PartitionPartCount - 1);
  if (wp.PartitionPartCount == 0) {
    wp.PartitionPartNames.Erase();
    gPartitionPartRecordCounts.Erase();
    partitionSelectPart(0);
    return;
  }
  wp.PartitionPartNames.ReDimPreserve(1, wp.PartitionPartCount);
  gPartitionPartRecordCounts.ReDimPreserve(1, wp.PartitionPartCount);
  // The part that moved into the freed number becomes selected, or the new last one: removing 2 of
  // 4 selects 2, removing 4 selects 3.
  partitionSelectPart(std::min(gone, wp.PartitionPartCount));
}

bool chooseCurrentPartitionPart(int16_t part) {
  const WorkingPartition& wp = workingPartition();
  // False covers a number outside the parts as well as the part already selected; true means that
  // the selection changed.
  if (part < 1 || part > wp.PartitionPartCount || part == wp.PartitionSelectedPart) return false;
  partitionSelectPart(part);
  return true;
}

void assignChosenRowsToCurrentPart() {
  WorkingPartition& wp = editWorkingPartition();
  if (wp.PartitionSelectedPart == 0) return;
  if (gSortedValuesDimension != wp.PartitionDimension) m044SortDimensionValues();
  const int32_t rows = int32_t(gSortedValueNumbers.Count());
  for (int32_t i = 1; i <= gChosenValueRowCount; ++i) {
    const int32_t row = gChosenValueRows(i);
    if (row < 1 || row > rows) continue;
    const int32_t v = gSortedValueNumbers(row);
    // The value leaves whatever part it had, since each value holds a single part number.
    if (wp.PartitionValueParts.inRange(v)) wp.PartitionValueParts(v) = wp.PartitionSelectedPart;
  }
}

void fillCurrentPartWithUnassigned() {
  WorkingPartition& wp = editWorkingPartition();
  if (wp.PartitionSelectedPart == 0) return;
  for (int16_t& p : wp.PartitionValueParts)
    if (p == 0) p = wp.PartitionSelectedPart;
}

void unassignSelectedPartValues(const VbArray<int32_t>& rows, int32_t count) {
  WorkingPartition& wp = editWorkingPartition();
  for (int32_t i = 1; i <= count; ++i) {
    const int32_t row = rows(i);
    if (row < 1 || row > gSelectedPartValueCount) continue;
    // The list is not rebuilt inside the loop, so the row numbers keep their meaning while values
    // are being unassigned.
    const int32_t v = gSelectedPartValueNumbers(row);
    if (wp.PartitionValueParts.inRange(v)) wp.PartitionValueParts(v) = 0;
  }
}

void partitionFollowsDimensionRemoval(int16_t removed) {
  WorkingPartition& wp = editWorkingPartition();
  if (wp.PartitionDimension == removed) {
    startEmptyPartition(0);
    wp.PartitionValueCount = 0;
  } else if (wp.PartitionDimension > removed) {
    // Dimensions after the removed one move down: a partition on 5 follows to 4 when 2 is removed.
    wp.PartitionDimension = int16_t(wp.PartitionDimension - 1);
  }
  // The sorted list is known by its dimension number alone, and after a removal that number may
  // mean another dimension. Zero forces a new sort before the list is used for a real one.
  if (gSortedValuesDimension != 0) gSortedValuesDimension = 0;
}
