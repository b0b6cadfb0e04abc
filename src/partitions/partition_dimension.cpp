/*
 * Gives each record the number of its part and turns such numbers into the values of a new last
 * dimension of the cube. The record column and any widened tables are built aside, then each table
 * that is kept per dimension gains an entry and the header counts rise last. One wrapper then
 * clears the partition, and the outer one also writes the cube. Record parts are handed in by the
 * caller, so m044BuildRecordParts has to run before its array can serve as that argument.
 */
#include "partitions/partition_dimension.h"

#include <algorithm>

#include "brushing/separation_defaults.h"
#include "cube/cube_contents.h"
#include "cube/cube_state.h"
#include "partitions/partition_operations.h"
#include "partitions/partition_state.h"
#include "platform/runtime/errors.h"
#include "shell/error_state.h"

VbArray<int16_t> gRecordParts;
std::string gNewDimensionName;

namespace {

// A per-value array widened to `newMax` values and one more dimension, built aside.
template <typename T>
VbArray2<T> widenedPartitionValues(const VbArray2<T>& a, int32_t D, int32_t newMax,
                                   const VbArray<int32_t>& valueCounts) {
  VbArray2<T> wide(1, newMax, 1, D + 1);
  for (int32_t k = 1; k <= D; ++k) {
    // Only the values that dimension k has are copied, held to the rows of the old array so that
    // the copy cannot run past its column.
    const int32_t values = std::clamp<int32_t>(valueCounts(k), 0, int32_t(a.Count(1)));
    const T* from = a.column(k);
    T* to = wide.column(k);
    std::copy(from, from + values, to);
  }
  return wide;
}

// D is the dimension count from before the addition, so every table gets its new entry at the same
// index, D + 1.
template <typename T>
void appendPartitionDimensionEntry(VbArray<T>& a, int32_t D, T value) {
  a.ReDimPreserve(1, D + 1);
  a(D + 1) = std::move(value);
}

}  // namespace

void m044BuildRecordParts() {
  gCurrentProcName = "m044BuildRecordParts";
  const int32_t N = recordCount();
  // The fresh array holds 0, which means no part, so the early returns below and the skipped
  // records need no further writing. An empty cube still gets one element.
  gRecordParts.ReDim(1, std::max(N, 1));
  const WorkingPartition& partition = workingPartition();
  if (partition.PartitionPartCount == 0) return;
  const int16_t d = partition.PartitionDimension;
  if (d < 1 || d > dimensionCount()) return;
  const int32_t* values = gCube.RecordValueNumbers.column(d);
  const int32_t V = partition.PartitionValueCount;
  const int16_t* parts = partition.PartitionValueParts.IsAllocated() ? partition.PartitionValueParts.data() : nullptr;
  int16_t* out = gRecordParts.data();
  for (int32_t r = 0; r < N; ++r) {
    const int32_t v = values[r];
    // Value numbers count from 1 and the raw pointer from 0: value 3 reads parts[2]. A value
    // outside 1..V keeps part 0.
    if (v >= 1 && v <= V && parts != nullptr) out[r] = parts[v - 1];
  }
}

void addPartsDimensionInMemory(int16_t partCount, const VbArray<std::string>& partNames,
                               const VbArray<int16_t>& recordParts,
                               const VbArray<int32_t>& partRecordCounts, const std::string& name,
                               const std::string& unassignedName) {
  CubeRecord& c = gCube;
  CubeHeaderRecord& h = c.Header;
  const int32_t D = dimensionCount();
  const int32_t N = recordCount();
  const int32_t P = partCount;
  // Dimension numbers are held in 16 bits, and D + 1 still has to fit.
  if (D >= INT16_MAX) raiseError(ErrorNumber::Overflow, "Overflow", gCurrentProcName);

  // Everything new is built aside; the cube changes only once nothing more can fail but memory.
  VbArray<int32_t> column(1, std::max(N, 1));
  int32_t unassigned = 0;
  for (int32_t r = 1; r <= N; ++r) {
    // A record beyond the end of recordParts counts as one without a part. With three parts,
    // entries 1 to 3 are kept while 0 or 7 becomes value 4.
    const int16_t p = recordParts.inRange(r) ? recordParts(r) : int16_t(0);
    if (p >= 1 && p <= P) {
      column(r) = p;
    } else {
      column(r) = P + 1;
      ++unassigned;
    }
  }
  // The extra value exists only if some record needs it: three parts give four values with
  // unassigned records and three without.
  const int32_t values = unassigned > 0 ? P + 1 : P;
  const int32_t oldMax = maxValueCount();
  const int32_t newMax = std::max({oldMax, values, int32_t(1)});
  const int32_t labelRows = int32_t(c.ValueLabels.Count(1));
  // The test is against the rows really allocated. With five rows and seven values the tables must
  // be rebuilt, because extending them in place adds dimensions but no rows.
  const bool widen = newMax > labelRows;

  VbArray2<std::string> labels;
  VbArray2<int32_t> counts, activeCounts;
  if (widen) {
    labels = widenedPartitionValues(c.ValueLabels, D, newMax, c.DimensionValueCounts);
    counts = widenedPartitionValues(c.DimenRecordCounts, D, newMax, c.DimensionValueCounts);
    activeCounts = widenedPartitionValues(c.DimenActiveRecordCounts, D, newMax, c.DimensionValueCounts);
  }

  // These three tables hold one entry per dimension, so the new dimension needs starting ones: no
  // separation values chosen, the default colours, and layouts of a single cell holding value 1.
  SeparationRecord separation;
  separation.ValueCount = 0;
  separation.SelectedSlot = 1;
  separation.ValueNumbers.fill(0);
  for (int32_t s = 1; s <= 9; ++s) separation.ColourCodes(s) = defaultSeparationColourCode(s);
  UniArrayRecord uni;
  uni.LayoutChoice = 1;
  uni.Rows = 1;
  uni.Columns = 1;
  uni.CellCount = 1;
  uni.CellValues.fill(0);
  uni.CellValues(1) = 1;
  uni.CellRecordCounts.fill(1);
  SepArrayRecord sepArray;
  sepArray.LayoutChoice = 1;
  sepArray.Rows = 1;
  sepArray.Columns = 1;
  sepArray.CellCount = 1;
  sepArray.CellValues.fill(0);
  sepArray.CellValues(1) = 1;

  // In place from here.
  if (widen) {
    c.ValueLabels = std::move(labels);
    c.DimenRecordCounts = std::move(counts);
    c.DimenActiveRecordCounts = std::move(activeCounts);
  } else {
    c.ValueLabels.ReDimPreserve(1, labelRows, 1, D + 1);
    c.DimenRecordCounts.ReDimPreserve(1, labelRows, 1, D + 1);
    c.DimenActiveRecordCounts.ReDimPreserve(1, labelRows, 1, D + 1);
  }
  // Until the next recount of the active subset, its counts of the new values are the whole
  // cube's: readers of the table find an entry for every value.
  for (int32_t k = 1; k <= P; ++k) {
    c.ValueLabels(k, D + 1) = partNames(k);
    // The counts come from the caller and are not checked against recordParts, so both must
    // describe the same assignment. Only the unassigned records are counted here.
    const int32_t n = partRecordCounts.inRange(k) ? partRecordCounts(k) : 0;
    c.DimenRecordCounts(k, D + 1) = n;
    c.DimenActiveRecordCounts(k, D + 1) = n;
  }
  if (unassigned > 0) {
    c.ValueLabels(P + 1, D + 1) = unassignedName;
    c.DimenRecordCounts(P + 1, D + 1) = unassigned;
    c.DimenActiveRecordCounts(P + 1, D + 1) = unassigned;
  }
  // A cube without records has no rows to extend, so its record table is left alone.
  if (N > 0) {
    c.RecordValueNumbers.ReDimPreserve(1, N, 1, D + 1);
    std::copy(column.begin(), column.begin() + N, c.RecordValueNumbers.column(D + 1));
  }
  appendPartitionDimensionEntry(c.DimensionNames, D, name);
  appendPartitionDimensionEntry(c.DimensionDescriptions, D, std::string());
  appendPartitionDimensionEntry(c.DimensionDataTypes, D, int16_t(2));
  appendPartitionDimensionEntry(c.DimensionValueCounts, D, values);
  appendPartitionDimensionEntry(c.DimensionReserved, D, int16_t(0));
  appendPartitionDimensionEntry(c.Separations, D, separation);
  appendPartitionDimensionEntry(c.UniArrays, D, uni);
  appendPartitionDimensionEntry(c.SepArrays, D, sepArray);

  gSelectedDimension = int16_t(D + 1);
  // D was read once at the start, so raising the count here shifts none of the indexes used above.
  h.DimensionCount = int16_t(D + 1);
  h.MaxValueCount = newMax;
}

void addPartitionDimensionInMemory(int16_t partCount, const VbArray<std::string>& partNames,
                                   const VbArray<int16_t>& recordParts,
                                   const VbArray<int32_t>& partRecordCounts, const std::string& name) {
  // Set before the call because the overflow error raised inside carries this name.
  gCurrentProcName = "m044AddPartitionDimension";
  addPartsDimensionInMemory(partCount, partNames, recordParts, partRecordCounts, name, "Unassigned");
  // The partition is cleared only after the dimension has been added, so an error raised on the
  // way leaves it as it was.
  partitionBecameDimension();
}

void m044AddPartitionDimension(int16_t partCount, const VbArray<std::string>& partNames,
                               const VbArray<int16_t>& recordParts,
                               const VbArray<int32_t>& partRecordCounts, const std::string& name) {
  addPartitionDimensionInMemory(partCount, partNames, recordParts, partRecordCounts, name);
  writeCubeWithPartitionProgress();
}
