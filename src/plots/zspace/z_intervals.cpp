#include "plots/zspace/z_intervals.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cube/cube_record.h"
#include "platform/runtime/equal_parts.h"
#include "platform/runtime/errors.h"
#include "cube/cube_state.h"
#include "plots/zspace/zspace_settings.h"
#include "shell/error_state.h"
#include "shell/number_formatting.h"
#include "shell/processing_progress.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_operations.h"

VbArray<float> gZSortedValues;
float gZRangeStart = 0;
float gZRangeEnd = 0;
float gZRangeWidth = 0;
VbArray<std::string> gSliceTexts;
int16_t gSliceListCount = 0;

namespace {

int16_t zSliceCountInRange() {
  return std::clamp<int16_t>(zSliceCountInUse(), 1, int16_t(HeaderArray<float, 100>::Count));
}

// Appends the list's usable Z values (and their records, when `records` is given) in list order:
// no marker, and within the measure's reduced range when it has one.
void collectZValues(VbArray<int32_t>* records) {
  const int32_t size = std::max<int32_t>(gActiveRecordCount, 1);
  gZSortedValues.ReDim(1, size);
  if (records) records->ReDim(1, size);
  gZValueCount = 0;
  const int16_t z = zSpaceSettings().ZMeasure;
  const float* zs = gCube.MeasureValues.column(z);
  const bool reduced = gCube.MeasureRangeReduced.at(z) != 0;
  const float low = reduced ? gCube.MeasureReducedMinimums.at(z) : 0.0f;
  const float high = reduced ? gCube.MeasureReducedMaximums.at(z) : 0.0f;
  float* values = gZSortedValues.data();
  int32_t* recs = records ? records->data() : nullptr;
  int32_t n = 0;
  for (int32_t i = 1; i <= gActiveRecordCount; ++i) {
    const int32_t r = gActiveRecordNumbers(i);
    const float z = zs[r - 1];
    if (!isDataValue(z)) continue;
    if (reduced && (z < low || z > high)) continue;
    values[n] = z;
    if (recs) recs[n] = r;
    ++n;
  }
  gZValueCount = n;
}

// No Z value at all: K slices with bounds, counts and range 0, so that every reader finds
// K entries and nothing reads a position that does not exist.
void emptyZTable(int16_t k) {
  for (int16_t s = 1; s <= k; ++s) {
    gZSliceLowerBounds(s) = 0;
    gZSliceUpperBounds(s) = 0;
    gZSliceRecordCounts(s) = 0;
  }
  gZRangeStart = 0;
  gZRangeEnd = 0;
  gZRangeWidth = 0;
}

struct ZSortPair {
  float z;
  int32_t r;
};

// Sift-down of node k within 1..m: the same comparisons as the shell's heap sort (of two equal
// children the left one, and the moving pair stops above a child equal to it).
void siftZPair(ZSortPair* a, int32_t k, int32_t m) {
  const ZSortPair x = a[k];
  int32_t i = k;
  int32_t j = 2 * k;
  while (j <= m) {
    // The next levels' children lie side by side: ask for them while this level is compared.
    __builtin_prefetch(&a[std::min<int64_t>(4 * int64_t(j), m)]);
    __builtin_prefetch(&a[std::min<int64_t>(8 * int64_t(j), m)]);
    if (j < m && a[j].z < a[j + 1].z) j = j + 1;
    if (!(x.z < a[j].z)) break;
    a[i] = a[j];
    i = j;
    j = 2 * j;
  }
  a[i] = x;
}

// Kept between builds: a large cube sorts the same number of pairs again and again.
std::vector<ZSortPair> gZSortPairs;

}  // namespace

void sortZValuesWithRecords(int32_t n, VbArray<float>& values, VbArray<int32_t>& records) {
  if (n < 2) return;
  if (!values.inRange(1) || !values.inRange(n) || !records.inRange(1) || !records.inRange(n))
    raiseError(ErrorNumber::SubscriptOutOfRange, "Subscript out of range");
  gZSortPairs.resize(size_t(n) + 1);
  ZSortPair* a = gZSortPairs.data();  // 1-based, as the heap's arithmetic
  const float* z = values.data();
  const int32_t* r = records.data();
  for (int32_t p = 1; p <= n; ++p) a[p] = {z[p - 1], r[p - 1]};
  for (int32_t k = n / 2; k >= 1; --k) siftZPair(a, k, n);
  for (int32_t m = n; m >= 2; --m) {
    std::swap(a[1], a[m]);
    siftZPair(a, 1, m - 1);
  }
  float* zo = values.data();
  int32_t* ro = records.data();
  for (int32_t p = 1; p <= n; ++p) {
    zo[p - 1] = a[p].z;
    ro[p - 1] = a[p].r;
  }
}

void m024BuildEqualWidthZIntervals() {
  gCurrentProcName = "m024BuildEqualWidthZIntervals";
  const int16_t k = zSliceCountInRange();
  float start = 0, end = 0;
  const int16_t z = zSpaceSettings().ZMeasure;
  m012GetMeasureMinMax(start, end, z);
  gCurrentProcName = "m024BuildEqualWidthZIntervals";
  if (gCube.MeasureRangeReduced.at(z) != 0) {
    const float low = gCube.MeasureReducedMinimums.at(z);
    const float high = gCube.MeasureReducedMaximums.at(z);
    if (end > high) end = high;
    if (start < low) start = low;
  }
  collectZValues(nullptr);
  gZReversed = gCube.MeasureReversed.at(z);
  if (gZValueCount == 0) {
    emptyZTable(k);
    return;
  }
  gZRangeStart = start;
  gZRangeEnd = end;
  gZRangeWidth = end - start;
  // Equal widths need no order of the values: the cuts between the slices follow from the range
  // alone, so one pass finds each slice's count and its smallest and largest value, and from
  // those the bounds that walking the sorted values gave (a sort of millions of values took
  // longer than the rest of the SV).
  //   ascending:  slice s < K holds cut(s-1) < v <= cut(s), cut(s) = start + s widths;
  //               a slice's lower bound is its smallest value when that lies below its top;
  //   descending: slice s < K holds cut(s) <= v < cut(s-1), cut(s) = end - s widths;
  //               its upper bound is its largest value when that lies above its bottom.
  // The last slice holds the rest, and its outer bound is the smallest or largest value of all.
  // Each cut is reckoned in double as the histogram's edges are (equalPartBound), a value within
  // the singles' precision of it counts as lying on it, and it is kept as the last single that
  // counts so, so that a value on the cut is the slice's before it as the rule says.
  const bool ascending = gZReversed != 1;
  const double precision = equalPartPrecision(gZRangeStart, gZRangeEnd, k);
  // within[s]: how far a value may reach toward cut s and still lie strictly inside the slice
  // before it, not on the cut; cuts[s]: the far side of slice s (the near side of s + 1).
  std::vector<double> within(size_t(k) + 1);
  std::vector<float> cuts(size_t(k) + 1);
  cuts[0] = ascending ? gZRangeStart : gZRangeEnd;
  for (int16_t s = 1; s <= k; ++s) {
    const double cut = ascending ? equalPartBound(gZRangeStart, gZRangeEnd, k, s)
                                 : equalPartBound(gZRangeEnd, gZRangeStart, k, s);
    within[size_t(s)] = ascending ? cut - precision : cut + precision;
    cuts[size_t(s)] = ascending ? singleAtOrBelow(cut + precision) : singleAtOrAbove(cut - precision);
  }
  // A slice takes what no slice before it took: with a range that runs backwards (a reduced range
  // outside the values) a cut can fall behind an earlier one, which then still decides. The cuts
  // become the slices' far bounds, by which the slice filters find each slice's records again
  // (ZSliceMembers), so they are kept as the count used them.
  for (size_t s = 2; s < cuts.size(); ++s)
    cuts[s] = ascending ? std::max(cuts[s - 1], cuts[s]) : std::min(cuts[s - 1], cuts[s]);
  std::vector<int32_t> counts(size_t(k) + 1, 0);
  std::vector<float> smallest(size_t(k) + 1, 0), largest(size_t(k) + 1, 0);
  const float* values = gZSortedValues.data();
  const int32_t n = gZValueCount;
  float least = values[0], most = values[0];
  ProcessingProgress progress(n);
  for (int32_t i = 0; i < n; ++i) {
    const float z = values[i];
    least = std::min(least, z);
    most = std::max(most, z);
    // The first slice before the last whose far cut z does not lie beyond; the cuts run one way.
    int16_t lo = 1, hi = k;
    while (lo < hi) {
      const int16_t mid = int16_t((lo + hi) / 2);
      if (!zBeyondCut(z, cuts[size_t(mid)], ascending)) hi = mid;
      else lo = int16_t(mid + 1);
    }
    const size_t s = size_t(lo);
    if (counts[s]++ == 0) smallest[s] = largest[s] = z;
    else {
      smallest[s] = std::min(smallest[s], z);
      largest[s] = std::max(largest[s], z);
    }
    progress.step(i + 1);
  }
  for (int16_t s = 1; s <= k; ++s) {
    const size_t i = size_t(s);
    const float nearCut = cuts[i - 1], farCut = cuts[i];
    float lower = 0, upper = 0;
    // The near bound moves onto the slice's own extreme value when that lies strictly inside the
    // slice, short of the far cut and of a value on it.
    if (ascending) {
      lower = s >= 2 && counts[i] > 0 && nearCut < smallest[i] && double(smallest[i]) < within[i] ? smallest[i] : nearCut;
      upper = s == k ? most : farCut;
    } else {
      upper = s >= 2 && counts[i] > 0 && double(largest[i]) > within[i] && largest[i] < nearCut ? largest[i] : nearCut;
      lower = s == k ? least : farCut;
    }
    gZSliceLowerBounds(s) = lower;
    gZSliceUpperBounds(s) = upper;
    gZSliceRecordCounts(s) = counts[i];
  }
}

void m024LockedBuildSameCountZIntervals() {
  gCurrentProcName = "m024LockedBuildSameCountZIntervals";
  m001SetProcessingTitle(" Build Same-Count Z-Intervals");
  const int16_t k = zSliceCountInRange();
  collectZValues(&gZSortedRecords);
  sortZValuesWithRecords(gZValueCount, gZSortedValues, gZSortedRecords);
  gCurrentProcName = "m024LockedBuildSameCountZIntervals";
  gZReversed = gCube.MeasureReversed.at(zSpaceSettings().ZMeasure);
  const int32_t n = gZValueCount;
  if (n == 0) {
    emptyZTable(k);
    return;
  }
  const VbArray<float>& v = gZSortedValues;
  const int32_t per = n / k;
  int32_t rem = n - per * k;
  if (gZReversed != 1) {
    int32_t next = 1;
    for (int16_t s = 1; s <= k; ++s) {
      if (next <= n) {
        int32_t last = next + per - 1;
        if (rem > 0) {
          last = next + per;
          --rem;
        }
        if (last > n) last = n;
        gZSliceLowerBounds(s) = v(next);
        gZSliceUpperBounds(s) = v(last);
        gZSliceRecordCounts(s) = last - next + 1;
        next = last + 1;
      } else {
        gZSliceLowerBounds(s) = v(n);
        gZSliceUpperBounds(s) = v(n);
        gZSliceRecordCounts(s) = 0;
      }
    }
    if (k >= 2) gZSliceLowerBounds(k) = gZSliceUpperBounds(k - 1);
  } else {
    int32_t top = n;
    for (int16_t s = 1; s <= k; ++s) {
      if (top >= 1) {
        int32_t first = top - per + 1;
        if (rem > 0) {
          first = top - per;
          --rem;
        }
        if (first < 1) first = 1;
        gZSliceUpperBounds(s) = v(top);
        gZSliceLowerBounds(s) = v(first);
        gZSliceRecordCounts(s) = top - first + 1;
        top = first - 1;
      } else {
        gZSliceLowerBounds(s) = v(1);
        gZSliceUpperBounds(s) = v(1);
        gZSliceRecordCounts(s) = 0;
      }
    }
  }
}

void m024SetSameCountZRange() {
  if (gZValueCount == 0) {
    emptyZTable(zSliceCountInRange());
    return;
  }
  const int16_t k = zSliceCountInRange();
  if (gZReversed == 1) {
    gZRangeStart = gZSliceUpperBounds(1);
    gZRangeEnd = gZSliceLowerBounds(k);
  } else {
    gZRangeStart = gZSliceLowerBounds(1);
    gZRangeEnd = gZSliceUpperBounds(k);
  }
  gZRangeWidth = std::fabs(gZRangeEnd - gZRangeStart);
}

void m036BuildSliceIntervals() {
  gCurrentProcName = "m036BuildSliceIntervals";
  const int16_t k = zSliceCountInRange();
  gSliceTexts.ReDim(1, k);
  gSliceListCount = zSliceCountInUse();
  gZReversed = gCube.MeasureReversed.at(zSpaceSettings().ZMeasure);
  auto text = [](float a, float b) {
    std::string ta, tb;
    m001FormatNumber(a, ta);
    m001FormatNumber(b, tb);
    return "( " + ta + " , " + tb + " )";
  };
  // No Z value to cut (an empty subset, or no usable value of the Z measure in it): there is no
  // slice to name, and bounds of 0 would name slices that hold nothing of the kind.
  if (gZValueCount == 0) {
    for (int16_t s = 1; s <= k; ++s) gSliceTexts(s).clear();
    return;
  }
  if (zSliceModeInUse() != 0) {
    for (int16_t s = 1; s <= k; ++s) {
      if (gZReversed == 1) gSliceTexts(s) = text(gZSliceUpperBounds(s), gZSliceLowerBounds(s));
      else gSliceTexts(s) = text(gZSliceLowerBounds(s), gZSliceUpperBounds(s));
    }
    return;
  }
  // Equal width: the inner bounds shown are the nominal cuts, start +- s widths as the table
  // cuts them, not the bounds the table moved onto values. A single slice reads low to high
  // whichever way the measure runs.
  if (k == 1) {
    gSliceTexts(1) = text(gZSliceLowerBounds(1), gZSliceUpperBounds(1));
    return;
  }
  const bool down = gZReversed == 1;
  const float start = down ? gZSliceUpperBounds(1) : gZSliceLowerBounds(1);
  const float last = down ? gZSliceLowerBounds(k) : gZSliceUpperBounds(k);
  const auto cut = [&](int16_t s) {
    return float(down ? equalPartBound(gZRangeEnd, gZRangeStart, k, s) : equalPartBound(gZRangeStart, gZRangeEnd, k, s));
  };
  for (int16_t s = 1; s <= k; ++s) {
    if (s == 1) gSliceTexts(s) = text(start, cut(1));
    else if (s < k) gSliceTexts(s) = text(cut(int16_t(s - 1)), cut(s));
    else gSliceTexts(s) = text(cut(int16_t(s - 1)), last);
  }
}

bool zSlicesHoldValues() { return gZValueCount > 0; }

std::string zNoSliceText() {
  if (gActiveRecordCount == 0) return " This subset has NO records";
  return " No record of this subset has a Z value";
}

void releaseZSortedArrays() {
  gZSortedValues.Erase();
  gZSortedRecords.Erase();
  std::vector<ZSortPair>().swap(gZSortPairs);
  gZValueCount = 0;
}
