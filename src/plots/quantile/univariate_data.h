#pragma once
// The values every univariate plot shows: the valid values of one measure over the active
// records, sorted ascending, with their summary statistics, the plotting positions and the seven
// octiles. One process-wide set: each build replaces it, and the drawers that run after a build
// read it directly. Callers build, stop on a cancel or on no values, then compute the quantile
// arrays and the octiles, then draw.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <vector>

#include "cube/header_array.h"
#include "platform/runtime/vb_array.h"
#include "shell/processing_progress.h"
#include "subsets/record_list_state.h"

extern VbArray<float> gUnivariateValues;  // 1..capacity; the first gUnivariateValueCount sorted
extern int32_t gUnivariateValueCount;     // values collected by the last build, 0 = none
extern float gUnivariateMin, gUnivariateMax;
extern float gUnivariateRange;  // max - min; 0: all values equal, never divide by it then
extern float gUnivariateMean;
extern float gUnivariateStdDev;  // population standard deviation (divided by n)

// n of the quantiles: x(i) is gUnivariateValues(i), the sorted values, and f(i) is
// quantileFraction(i, n). Neither is kept in an array of its own: for millions of values a copy
// costs more in fresh pages than everything the quantiles are read for.
extern int32_t gQuantileCount;

// The plotting position f(i) = (i - 0.5) / n of the i-th of n sorted values, rounded to a float.
inline float quantileFraction(int32_t i, int32_t n) { return float((double(float(i)) - 0.5) / n); }

extern float gUnivariateOctile1, gUnivariateLowerQuartile, gUnivariateOctile3, gUnivariateMedian;
extern float gUnivariateOctile5, gUnivariateUpperQuartile, gUnivariateOctile7;
extern int32_t gLowerQuartileIndex;  // first i with f(i) >= 0.25
extern int32_t gUpperQuartileIndex;  // first i with f(i) >= 0.75
// Octile band k holds the x(i) with f(i) in [(k-1)/8, k/8); an empty band ends one below its start.
extern HeaderArray<int32_t, 8> gOctileFirstIndex;
extern HeaderArray<int32_t, 8> gOctileLastIndex;

// The value number of the Quantile Separation Array cell being built (its drawer sets it): in
// that view only records with that value's label in the header's UniArrayDimension count.
extern int32_t gUnivariateCellValue;

// Collects, filters and sorts the values of `measure` over the active record list, then sets
// mean, standard deviation, minimum, maximum and range. A cancel while collecting returns at once
// with the partial count, unsorted, statistics untouched.
void m014BuildQuantileData(int16_t measure);
// Makes the sorted values of the last build the quantiles (sets gQuantileCount).
void m014ComputeQuantileData();
// Hands back the values and quantiles of the last build, and the histogram's values (none
// afterwards): every univariate plot builds them anew for its measure.
void releaseUnivariateArrays();
// Interpolates the octiles and sets the quartile indexes and the band index ranges.
void m014ComputeOctiles();

// Sees sorted values [begin, end), block after block in their order, as a sort writes them.
using SortedValuesVisitor = std::function<void(const float* begin, const float* end)>;

// Sorts values[0..n) ascending; many values by their bits, few by comparison. A sort of millions runs the Processing window's event loop every million values
// (Esc is noted there; the sort still ends sorted). `sorted`, when given, sees all n values.
void sortUnivariateValues(float* values, int32_t n, const SortedValuesVisitor& sorted = {});

// A float's bits as an unsigned key in the order of the numbers: negatives turned round. The
// order of sortUnivariateValues for every float, NaN (at the ends) and signed zeros included.
inline uint32_t univariateSortKey(float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

// Values counted by the top 11 bits of their keys: where the median's selection starts.
using UnivariateKeyBuckets = std::array<uint32_t, 2048>;
inline void countUnivariateKey(UnivariateKeyBuckets& buckets, float v) { ++buckets[univariateSortKey(v) >> 21]; }

// The median of values[0..n) (n >= 1) as the sorted values give it: the middle one for an odd
// count, the mean of the two middle ones for an even count, in the order of sortUnivariateValues.
// Found by selection, without sorting or moving the values. A caller that collects the values
// one by one may count them as it goes (`counted`), which spares the selection a pass.
float univariateMedian(const float* values, int32_t n, const UnivariateKeyBuckets* counted = nullptr);

// Which records a univariate build keeps, worked out once per build rather than per record: the
// measure's column, its magnified range, and for a separation cell one flag per value number of
// the header's UniArrayDimension telling whether that value's label is the cell's (labels are compared as
// text, so equal labels of different value numbers share a cell).
class UnivariateValueFilter {
public:
  // `cellValue` 0: every record counts; else the value number of the cell in the header's UniArrayDimension.
  UnivariateValueFilter(int16_t measure, int32_t cellValue, bool reduced);

  // Whether record `record` is kept; its value in `value` either way.
  bool keeps(int32_t record, float& value) const {
    value = m_column[record];
    if (value == -3.4e38f || value == 3.4e38f) return false;
    if (m_reduced && (value < m_low || value > m_high)) return false;
    if (!m_cellValues) return true;
    const int32_t v = m_cellValues[record];
    return v > 0 && size_t(v) < m_keptValues.size() && m_keptValues[size_t(v)] != 0;
  }

  // The cell's kept values gathered before (see UnivariateCellGather): the builds run over
  // them instead of the record list. Empty `gathered()` with `hasGathered()` false: no gather.
  bool hasGathered() const { return m_hasGathered; }
  std::span<const float> gathered() const { return m_gathered; }

private:
  bool m_hasGathered = false;
  std::span<const float> m_gathered;
  const float* m_column = nullptr;        // by record number
  const int32_t* m_cellValues = nullptr;  // value numbers by record; null: no cell
  std::vector<uint8_t> m_keptValues;      // by value number: 1 when its label is the cell's
  bool m_reduced = false;
  float m_low = 0, m_high = 0;
};

// The kept values of every separation cell, gathered in one pass over the active record list
// and grouped by the label of their value, while an array draws its cells one after another:
// each cell then takes its own group instead of visiting every record again. It serves the
// filters of its measure and range made while it lives; Esc while gathering leaves it serving
// none.
class UnivariateCellGather {
public:
  UnivariateCellGather(int16_t measure, bool reduced);
  ~UnivariateCellGather();
  UnivariateCellGather(const UnivariateCellGather&) = delete;
  UnivariateCellGather& operator=(const UnivariateCellGather&) = delete;

  bool serves(int16_t measure, bool reduced) const { return m_complete && measure == m_measure && reduced == m_reduced; }
  // The values of the cell of value number `cellValue` of the header's UniArrayDimension, in record order.
  std::span<const float> valuesOf(int32_t cellValue) const;

private:
  int16_t m_measure = 0;
  bool m_reduced = false;
  bool m_complete = false;
  std::vector<int32_t> m_groupOfValue;  // by value number: its label's group, -1 none
  std::vector<int64_t> m_groupStart;    // group g's values at [start(g), start(g + 1))
  std::vector<float>* m_values = nullptr;  // the shared block, or m_ownValues while it is taken
  std::vector<float> m_ownValues;
  const UnivariateCellGather* m_previous = nullptr;
};

// The filter of the current view: the cell of gUnivariateCellValue in the separation view.
UnivariateValueFilter univariateViewFilter(int16_t measure, bool reduced);

// The kept values of the active record list into gUnivariateValues (count in
// gUnivariateValueCount), then sorted; `sum` their sum, set before `sorted` (see
// sortUnivariateValues) sees the values. Answers false on a cancel, the count partial and the
// values unsorted.
bool collectUnivariateValues(const UnivariateValueFilter& filter, double& sum, const SortedValuesVisitor& sorted = {});

// Calls `kept(value)` for every value the filter keeps, from its gathered values or from the
// active record list, with progress every 1000; answers false when Esc stopped it.
template <typename Kept>
bool forEachUnivariateValue(const UnivariateValueFilter& filter, Kept&& kept) {
  if (filter.hasGathered()) {
    const std::span<const float> values = filter.gathered();
    ProcessingProgress progress(int64_t(values.size()));
    for (size_t i = 0; i < values.size(); ++i) {
      kept(values[i]);
      if (progress.step(int64_t(i + 1))) return false;
    }
    return true;
  }
  const int32_t* records = gActiveRecordNumbers.data() - 1;
  ProcessingProgress progress(gActiveRecordCount);
  for (int32_t r = 1; r <= gActiveRecordCount; ++r) {
    float v;
    if (filter.keeps(records[r], v)) kept(v);
    if (progress.step(r)) return false;
  }
  return true;
}
