#include "subsets/dimension_removal.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "cube/cube_contents.h"
#include "cube/cube_events.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/runtime/errors.h"
#include "shell/error_state.h"
#include "shell/processing_progress.h"
#include "subsets/dimension_dependencies.h"

void (*gShowDimensionDependencies)() = nullptr;

namespace {

// Drops element d of a 1..D array; the kept ones move down, the array ends at D - 1.
template <typename T>
void dropDimensionEntry(VbArray<T>& a, int32_t d, int32_t D) {
  for (int32_t k = d + 1; k <= D; ++k) a(k - 1) = std::move(a(k));
  a.ReDimPreserve(1, D - 1);
}

// A 1..V by 1..D array of per-value entries rebuilt for the kept dimensions with value bound
// newMax: each kept dimension's values 1..its count, the rest T{}.
template <typename T>
void dropDimensionValues(VbArray2<T>& a, int32_t d, int32_t D, int32_t newMax,
                         const VbArray<int32_t>& valueCounts) {
  VbArray2<T> kept(1, newMax, 1, D - 1);
  int32_t j = 0;
  for (int32_t k = 1; k <= D; ++k) {
    if (k == d) continue;
    ++j;
    const int32_t values = std::clamp<int32_t>(valueCounts(k), 0, newMax);
    T* from = a.column(k);
    T* to = kept.column(j);
    for (int32_t v = 0; v < values; ++v) to[v] = std::move(from[v]);
  }
  a = std::move(kept);
}

// The last dimension went: the arrays take the shape of a cube built without dimensions.
void shapeWithoutDimensions(CubeRecord& c) {
  c.DimensionValueCounts.ReDim(1, 1);
  c.DimensionReserved.ReDim(1, 1);
  c.DimensionNames.ReDim(1, 1);
  c.DimensionDescriptions.ReDim(1, 1);
  c.DimensionDataTypes.ReDim(1, 1);
  c.ValueLabels.ReDim(1, 1, 1, 1);
  c.RecordValueNumbers.ReDim(1, 1, 1, 1);
  c.DimenRecordCounts.ReDim(1, 1, 1, 1);
  c.DimenActiveRecordCounts.ReDim(1, 1, 1, 1);
  c.Separations.Erase();
  c.SepArrays.Erase();
  c.UniArrays.Erase();
}

void followDimensionRemoval(int16_t& number, int16_t removed) {
  number = dimensionNumberAfterRemoval(number, removed);
}

}  // namespace

int16_t dimensionNumberAfterRemoval(int16_t number, int16_t removed) {
  if (number == removed) return 0;
  return number > removed ? int16_t(number - 1) : number;
}

void removeDimensionInMemory(int16_t d) {
  CubeRecord& c = gCube;
  CubeHeaderRecord& h = c.Header;
  const int32_t D = dimensionCount();
  const int32_t N = recordCount();
  if (d < 1 || d > D) raiseError(ErrorNumber::SubscriptOutOfRange, "Subscript out of range");

  int32_t newMax = 0;
  for (int32_t k = 1; k <= D; ++k)
    if (k != d) newMax = std::max(newMax, c.DimensionValueCounts(k));

  if (D == 1) {
    shapeWithoutDimensions(c);
  } else {
    // Each dimension's record values are one column: the columns above d move down one place
    // as blocks, and the array is cut at its end.
    if (N > 0) {
      int32_t* base = c.RecordValueNumbers.column(1);
      std::memmove(base + size_t(d - 1) * size_t(N), base + size_t(d) * size_t(N),
                   size_t(D - d) * size_t(N) * sizeof(int32_t));
    }
    c.RecordValueNumbers.ReDimPreserve(1, N, 1, D - 1);
    // The value arrays take the new value bound, so they are rebuilt whole.
    dropDimensionValues(c.ValueLabels, d, D, newMax, c.DimensionValueCounts);
    dropDimensionValues(c.DimenRecordCounts, d, D, newMax, c.DimensionValueCounts);
    // Reshaped like the counts above: left at the old shape, the written cube would fail its
    // own bounds check when opened again.
    dropDimensionValues(c.DimenActiveRecordCounts, d, D, newMax, c.DimensionValueCounts);
    dropDimensionEntry(c.DimensionNames, d, D);
    dropDimensionEntry(c.DimensionDescriptions, d, D);
    dropDimensionEntry(c.DimensionDataTypes, d, D);
    dropDimensionEntry(c.DimensionValueCounts, d, D);
    dropDimensionEntry(c.DimensionReserved, d, D);
    dropDimensionEntry(c.Separations, d, D);
    dropDimensionEntry(c.SepArrays, d, D);
    dropDimensionEntry(c.UniArrays, d, D);
  }

  // Atomic subsets keep testing the same data under its new number.
  for (int16_t s = 1; s <= h.SubsetCount; ++s) {
    SubsetRecord& r = c.Subsets(s);
    if (r.Kind == 1 && r.AtomicClass != 2 && r.AtomicDimension > d) r.AtomicDimension -= 1;
  }

  h.DimensionCount = int16_t(D - 1);
  // The dimensions above the ones built with stay added ones (tinted in the lists, removable).
  if (d <= h.OriginalDimensionCount) --h.OriginalDimensionCount;
  if (gSelectedDimension > h.DimensionCount) gSelectedDimension = h.DimensionCount;
  h.MaxValueCount = newMax;
  // The separation and quantile-separation dimensions the user chose stay chosen under their new
  // numbers, as a measure's removal keeps the chosen measures. The dependency list keeps a
  // removal from taking either away; one that names none (or the removed one, on a road that
  // asks no list) takes the selected dimension.
  const auto kept = [d](int16_t number) {
    const int16_t after = dimensionNumberAfterRemoval(number, d);
    return after >= 1 ? after : gSelectedDimension;
  };
  const int16_t separationDrawn = kept(separationDimensionInUse());
  changeSeparationDimension(kept(measureChoices().SeparationDimension));
  useSeparationDimension(separationDrawn);
  h.QuantileArrays.UniArrayDimension = kept(h.QuantileArrays.UniArrayDimension);

  // Dimension numbers kept outside the per-dimension arrays follow the renumbering, so that
  // each still names the dimension it named (or none, when that one went).
  for (int32_t i = 1; i <= 9; ++i) followDimensionRemoval(h.DimensionArray.DimensionArrayDimensions(i), d);
  if (h.Partition.PartitionDimension == d) {
    // A stored partition of the removed dimension has no values left to part: it goes whole, its
    // value table with it, as a cube stores no partition before one is made.
    h.Partition = PartitionBlock{};
    c.PartitionValueParts.Erase();
    c.PartitionPartNames.Erase();
  } else {
    followDimensionRemoval(h.Partition.PartitionDimension, d);
  }
  for (int32_t i = 1; i <= h.SlideCount && c.Slides.inRange(i); ++i) {
    CubeHeaderRecord& slide = c.Slides(i).Header;
    followDimensionRemoval(slide.Choices.SeparationDimension, d);
    followDimensionRemoval(slide.QuantileArrays.UniArrayDimension, d);
    for (int32_t k = 1; k <= 9; ++k) followDimensionRemoval(slide.DimensionArray.DimensionArrayDimensions(k), d);
  }
  // The working separation settings belong to the new separation dimension.
  runDimensionSettingsHooks(c);
}

void m025RemoveDimension() {
  gCurrentProcName = "m025RemoveDimension";
  m001SetProcessingStep(" Remove Dimension");
  removeDimensionInMemory(gDimensionToRemove);
  gCurrentProcName = "m025RemoveDimension";
  // The whole cube is written again: on a large cube that takes seconds, and the write counts
  // the megabytes as it goes.
  m001SetProcessingStep(" Write Cube");
  saveWholeCube();
}
