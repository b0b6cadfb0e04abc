#include "subsets/plot_view_inputs.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "subsets/plot_view.h"

SeparationShowBlock separationShowOfView() { return separationShowInForce(gPlotView == PlotView::SeparationArray); }

int16_t scaleModeOfView() { return gPlotView == PlotView::Magnification ? int16_t(0) : scaleModeInUse(); }

int16_t gSeparationArrayCell = 0;
int32_t gSeparationArrayCellValue = 0;
namespace {
SliceArrayRecord sliceArrayNow;  // see sliceArrayInUse()
int16_t currentZSliceNow = 0;    // see currentZSliceInUse()
}  // namespace

const SliceArrayRecord& sliceArrayInUse() { return sliceArrayNow; }
int16_t zSliceCountInUse() { return sliceArrayNow.SliceCount; }
int16_t zSliceModeInUse() { return sliceArrayNow.SliceMode; }
int16_t currentZSliceInUse() { return currentZSliceNow; }
void useZSliceCount(int16_t count) { sliceArrayNow.SliceCount = count; }
void useZSliceMode(int16_t sameCount) { sliceArrayNow.SliceMode = sameCount; }
void useCurrentZSlice(int16_t slice) { currentZSliceNow = slice; }

void useSliceArrayCells(int16_t count, const HeaderArray<int16_t, 36>& slices) {
  sliceArrayNow.CellCount = count;
  sliceArrayNow.CellSlices = slices;
}

void useSliceArrayLayout(int16_t choice, int16_t rows, int16_t columns) {
  setArrayRecordShape(sliceArrayNow, choice, rows, columns);
}

void useSliceArray(const SliceArrayRecord& record) { sliceArrayNow = record; }
HeaderArray<float, 100> gZSliceLowerBounds;
HeaderArray<float, 100> gZSliceUpperBounds;
HeaderArray<int32_t, 100> gZSliceRecordCounts;
VbArray<int32_t> gZSortedRecords;
int32_t gZValueCount = 0;
int16_t gZReversed = 0;
int16_t gXYPlaneScope = 0;

void zSliceSortedPositions(int16_t s, int32_t& first, int32_t& last) {
  first = 1;
  last = 0;
  if (s < 1 || s > zSliceCountInUse() || s > HeaderArray<int32_t, 100>::Count) return;
  int64_t before = 0;
  for (int16_t k = 1; k < s; ++k) before += gZSliceRecordCounts(k);
  const int64_t count = gZSliceRecordCounts(s);
  int64_t lo = before + 1;
  int64_t hi = before + count;
  if (gZReversed == 1) {
    lo = int64_t(gZValueCount) - before - count + 1;
    hi = int64_t(gZValueCount) - before;
  }
  // A table the sorted records no longer match never reads past them.
  const int32_t top = gZSortedRecords.IsAllocated() ? std::min(gZValueCount, gZSortedRecords.UBound()) : 0;
  if (lo < 1) lo = 1;
  if (hi > top) hi = top;
  first = int32_t(lo);
  last = int32_t(hi);
}

ZSliceMembers::ZSliceMembers(int16_t slice) {
  const int16_t k = zSliceCountInUse();
  if (slice < 1 || slice > k || slice > HeaderArray<float, 100>::Count) return;
  if (zSliceModeInUse() == 1) {
    m_sameCount = true;
    int32_t first = 0, last = 0;
    zSliceSortedPositions(slice, first, last);
    if (first > last) return;
    m_marked.assign(size_t(std::max<int32_t>(recordCount(), 0)) + 1, 0);
    for (int32_t p = first; p <= last; ++p) {
      const int32_t r = gZSortedRecords(p);
      if (r >= 1 && size_t(r) < m_marked.size()) m_marked[size_t(r)] = 1;
    }
    return;
  }
  if (zSliceModeInUse() != 0 || gZValueCount == 0) return;
  m_exists = true;
  const bool upward = gZReversed != 1;
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  float low = gZSliceLowerBounds(slice), high = gZSliceUpperBounds(slice);
  if (slice >= 2) {
    const float cut = upward ? gZSliceUpperBounds(slice - 1) : gZSliceLowerBounds(slice - 1);
    // A single lies beyond a cut exactly when it lies on the nearest single beyond it or
    // further. Nothing lies beyond an infinite cut on its own side, nor beyond one that is no
    // number. A bound that is no number stays one (std::max and std::min keep their first
    // argument then), and the range holds nothing, as the comparisons with it never held.
    if (std::isnan(cut) || cut == (upward ? kInfinity : -kInfinity)) return;
    const float beyond = std::nextafter(cut, upward ? kInfinity : -kInfinity);
    if (upward) low = std::max(low, beyond);
    else high = std::min(high, beyond);
  }
  m_low = low;
  m_high = high;
  const auto within = [&](float mark) { return low <= mark && mark <= high; };
  m_marksInside = within(kMissingValue) || within(kInvalidValue);
}

bool ZSliceMembers::zRange(float& low, float& high) const {
  low = m_low;
  high = m_high;
  return m_exists;
}
