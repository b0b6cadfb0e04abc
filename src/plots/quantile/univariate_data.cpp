#include "plots/quantile/univariate_data.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cube/cube_state.h"
#include "plots/quantile/histogram.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "subsets/plot_view.h"
#include "subsets/record_list_state.h"

VbArray<float> gUnivariateValues;
int32_t gUnivariateValueCount = 0;
float gUnivariateMin = 0, gUnivariateMax = 0, gUnivariateRange = 0;
float gUnivariateMean = 0, gUnivariateStdDev = 0;
int32_t gQuantileCount = 0;
float gUnivariateOctile1 = 0, gUnivariateLowerQuartile = 0, gUnivariateOctile3 = 0, gUnivariateMedian = 0;
float gUnivariateOctile5 = 0, gUnivariateUpperQuartile = 0, gUnivariateOctile7 = 0;
int32_t gLowerQuartileIndex = 0;
int32_t gUpperQuartileIndex = 0;
HeaderArray<int32_t, 8> gOctileFirstIndex;
HeaderArray<int32_t, 8> gOctileLastIndex;
int32_t gUnivariateCellValue = 0;

namespace {
// The gather the array being drawn installed, if any.
const UnivariateCellGather* gActiveUnivariateCellGather = nullptr;
// The values of a gather, kept for the next one: arrays are drawn again and again, and a fresh
// block of millions of values costs more in zeroed pages than the gathering itself.
std::vector<float> gUnivariateGatherBlock;
bool gUnivariateGatherBlockTaken = false;

// Runs `body(begin, end)` over [0, count) in blocks of about a million, with one run of the
// event loop after each: sorting and copying millions of values would otherwise be a stretch of
// a fifth of a second without events, in which Esc and the paints wait.
template <typename Body>
void inEventBlocks(size_t count, Body&& body) {
  constexpr size_t kBlock = size_t(1) << 20;
  for (size_t begin = 0; begin < count; begin += kBlock) {
    body(begin, std::min(count, begin + kBlock));
    if (count > kBlock) m001ProcessingDoEvents();
  }
}

inline float univariateKeyValue(uint32_t key) {
  const uint32_t bits = key & 0x80000000u ? key & 0x7FFFFFFFu : ~key;
  float v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

// Sorts the keys a[0..m) that share their top 11 bits by their lower 21, with `scratch` of m
// keys: two stable counting passes of 11 and 10 bits, a pass left out where all keys share its
// digit, few keys by comparison.
void sortUnivariateKeyBucket(uint32_t* a, uint32_t* scratch, size_t m) {
  if (m < 256) {
    std::sort(a, a + m);
    return;
  }
  // A bucket of millions (values of one narrow range) lets events through as the sweeps do.
  uint32_t low[2048] = {}, high[1024] = {};
  inEventBlocks(m, [&](size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
      ++low[a[i] & 2047u];
      ++high[(a[i] >> 11) & 1023u];
    }
  });
  uint32_t* from = a;
  uint32_t* to = scratch;
  auto pass = [&](uint32_t* counts, size_t buckets, int shift, uint32_t mask) {
    if (std::find(counts, counts + buckets, uint32_t(m)) != counts + buckets) return;
    uint32_t start = 0;
    for (size_t b = 0; b < buckets; ++b) start += std::exchange(counts[b], start);
    inEventBlocks(m, [&](size_t begin, size_t end) {
      for (size_t i = begin; i < end; ++i) to[counts[(from[i] >> shift) & mask]++] = from[i];
    });
    std::swap(from, to);
  };
  pass(low, 2048, 0, 2047u);
  pass(high, 1024, 11, 1023u);
  if (from != a) std::copy(from, from + m, a);
}
}  // namespace

void sortUnivariateValues(float* values, int32_t n, const SortedValuesVisitor& sorted) {
  if (n < 65536) {
    if (n >= 2) std::sort(values, values + n);
    if (sorted && n >= 1) sorted(values, values + n);
    return;
  }
  // The keys are dealt out by their top 11 bits, then each bucket is sorted by the rest: a
  // bucket mostly stays in the cache while it is sorted, where passes over all of millions of
  // keys would each go to memory. Equal keys are equal values, so any order of the
  // keys gives the same values. The two key buffers are kept for the next sort: the cells of an
  // array sort one after another, and fresh buffers cost more in zeroed pages than the sort
  // itself. They are not cleared when made; their pages are first touched block by block,
  // between the runs of the event loop.
  const size_t count = size_t(n);
  static std::unique_ptr<uint32_t[]> keys, dealt;
  static size_t capacity = 0;
  if (capacity < count) {
    keys.reset();
    dealt.reset();
    keys.reset(new uint32_t[count]);
    dealt.reset(new uint32_t[count]);
    capacity = count;
  }
  std::vector<size_t> bucketStart(2048 + 1, 0);
  size_t* tops = bucketStart.data() + 1;
  inEventBlocks(count, [&](size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
      const uint32_t key = univariateSortKey(values[i]);
      keys[i] = key;
      ++tops[key >> 21];
    }
  });
  for (size_t b = 1; b < bucketStart.size(); ++b) bucketStart[b] += bucketStart[b - 1];
  std::vector<size_t> next(bucketStart.begin(), bucketStart.end() - 1);
  inEventBlocks(count, [&](size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) dealt[next[keys[i] >> 21]++] = keys[i];
  });
  constexpr size_t kEventStep = size_t(1) << 20;
  size_t nextEvents = kEventStep;
  for (size_t b = 0; b < 2048; ++b) {
    const size_t begin = bucketStart[b], end = bucketStart[b + 1];
    sortUnivariateKeyBucket(dealt.get() + begin, keys.get() + begin, end - begin);
    if (count > kEventStep && (end >= nextEvents || b == 2047)) {
      m001ProcessingDoEvents();
      nextEvents = end + kEventStep;
    }
  }
  // The values go back in blocks small enough that whoever watches them reads them from the
  // cache.
  constexpr size_t kVisitBlock = 1 << 16;
  inEventBlocks(count, [&](size_t begin, size_t end) {
    for (size_t block = begin; block < end; block += kVisitBlock) {
      const size_t blockEnd = std::min(end, block + kVisitBlock);
      for (size_t i = block; i < blockEnd; ++i) values[i] = univariateKeyValue(dealt[i]);
      if (sorted) sorted(values + block, values + blockEnd);
    }
  });
}

float univariateMedian(const float* values, int32_t n, const UnivariateKeyBuckets* counted) {
  // The two middle ranks (the same one for an odd count) are selected among the sort's keys,
  // which order every float, NaN included, as the sort does. One pass counts the keys by their
  // top 11 bits; the keys of the one or two buckets that hold the middle ranks are then gathered
  // and selected among, so that the work beyond two reads of the values is a bucket's, not all.
  const size_t count = size_t(n);
  const size_t upperRank = count / 2, lowerRank = (count - 1) / 2;
  UnivariateKeyBuckets buckets{};
  if (counted) buckets = *counted;
  else
    for (size_t i = 0; i < count; ++i) countUnivariateKey(buckets, values[i]);
  size_t below = 0, lowerBucket = 0;
  while (below + buckets[lowerBucket] <= lowerRank) below += buckets[lowerBucket++];
  size_t upperBucket = lowerBucket, upperBelow = below;
  while (upperBelow + buckets[upperBucket] <= upperRank) upperBelow += buckets[upperBucket++];
  // Buckets between the two hold no key: the ranks are neighbours.
  // Every key is stored and only the count moves: whether a key is kept goes either way at
  // random, and a branch on it would cost more than the store. One place spare for the last.
  std::vector<uint32_t> middle(upperBelow + buckets[upperBucket] - below + 1);
  uint32_t* kept = middle.data();
  const uint32_t firstBucket = uint32_t(lowerBucket), bucketSpan = uint32_t(upperBucket - lowerBucket);
  size_t m = 0;
  for (size_t i = 0; i < count; ++i) {
    const uint32_t key = univariateSortKey(values[i]);
    kept[m] = key;
    m += (key >> 21) - firstBucket <= bucketSpan ? 1 : 0;
  }
  middle.resize(m);
  const auto upper = middle.begin() + std::ptrdiff_t(upperRank - below);
  std::nth_element(middle.begin(), upper, middle.end());
  const float high = univariateKeyValue(*upper);
  if (lowerRank == upperRank) return high;
  // The lower middle is the largest key selection left below the upper one.
  const float low = univariateKeyValue(*std::max_element(middle.begin(), upper));
  return (low + high) / 2;
}

UnivariateValueFilter::UnivariateValueFilter(int16_t measure, int32_t cellValue, bool reduced) : m_reduced(reduced) {
  m_column = &gCube.MeasureValues.at(1, measure) - 1;
  if (reduced) {
    m_low = gCube.MeasureReducedMinimums(measure);
    m_high = gCube.MeasureReducedMaximums(measure);
  }
  if (cellValue == 0) return;
  if (gActiveUnivariateCellGather && gActiveUnivariateCellGather->serves(measure, reduced)) {
    m_hasGathered = true;
    m_gathered = gActiveUnivariateCellGather->valuesOf(cellValue);
    return;
  }
  const int16_t d = gCube.Header.QuantileArrays.UniArrayDimension;
  const int32_t values = gCube.DimensionValueCounts.at(d);
  const std::string& label = gCube.ValueLabels.at(cellValue, d);
  m_keptValues.assign(size_t(values) + 1, 0);
  for (int32_t v = 1; v <= values; ++v) m_keptValues[size_t(v)] = gCube.ValueLabels(v, d) == label ? 1 : 0;
  m_cellValues = &gCube.RecordValueNumbers.at(1, d) - 1;
}

UnivariateCellGather::UnivariateCellGather(int16_t measure, bool reduced)
    : m_measure(measure), m_reduced(reduced), m_previous(gActiveUnivariateCellGather) {
  gActiveUnivariateCellGather = this;
  if (!gUnivariateGatherBlockTaken) {
    gUnivariateGatherBlockTaken = true;
    m_values = &gUnivariateGatherBlock;
  } else {
    m_values = &m_ownValues;
  }
  const int16_t d = gCube.Header.QuantileArrays.UniArrayDimension;
  if (measure < 1 || measure > measureCount() || !gCube.DimensionValueCounts.inRange(d)) return;
  const int32_t values = gCube.DimensionValueCounts(d);
  // Values of equal labels form one group: a cell keeps the records of its label, not of its
  // value number alone.
  std::unordered_map<std::string, int32_t> groups;
  m_groupOfValue.assign(size_t(values) + 1, -1);
  for (int32_t v = 1; v <= values; ++v)
    m_groupOfValue[size_t(v)] = groups.emplace(gCube.ValueLabels(v, d), int32_t(groups.size())).first->second;
  const float* column = &gCube.MeasureValues.at(1, measure) - 1;
  const int32_t* valueNumbers = &gCube.RecordValueNumbers.at(1, d) - 1;
  const float low = reduced ? gCube.MeasureReducedMinimums(measure) : 0.0f;
  const float high = reduced ? gCube.MeasureReducedMaximums(measure) : 0.0f;
  const int32_t* records = gActiveRecordNumbers.data() - 1;
  auto groupOf = [&](int32_t rec, float& x) -> int32_t {
    const int32_t v = valueNumbers[rec];
    if (v <= 0 || v > values) return -1;
    x = column[rec];
    if (x == -3.4e38f || x == 3.4e38f || (reduced && (x < low || x > high))) return -1;
    return m_groupOfValue[size_t(v)];
  };
  m001SetProcessingStep(" Build Data Value Array . . .");
  std::vector<int64_t> counts(groups.size() + 1, 0);
  ProcessingProgress progress(gActiveRecordCount);
  for (int32_t r = 1; r <= gActiveRecordCount; ++r) {
    float x;
    const int32_t g = groupOf(records[r], x);
    if (g >= 0) ++counts[size_t(g) + 1];
    if (progress.step(r)) return;
  }
  for (size_t g = 1; g < counts.size(); ++g) counts[g] += counts[g - 1];
  m_groupStart = counts;
  if (m_values->size() < size_t(counts.back())) m_values->resize(size_t(counts.back()));
  float* out = m_values->data();
  for (int32_t r = 1; r <= gActiveRecordCount; ++r) {
    float x;
    const int32_t g = groupOf(records[r], x);
    if (g >= 0) out[counts[size_t(g)]++] = x;
  }
  m_complete = true;
}

UnivariateCellGather::~UnivariateCellGather() {
  gActiveUnivariateCellGather = m_previous;
  if (m_values == &gUnivariateGatherBlock) gUnivariateGatherBlockTaken = false;
}

std::span<const float> UnivariateCellGather::valuesOf(int32_t cellValue) const {
  if (cellValue < 1 || size_t(cellValue) >= m_groupOfValue.size() || m_groupOfValue[size_t(cellValue)] < 0) return {};
  const size_t g = size_t(m_groupOfValue[size_t(cellValue)]);
  return std::span<const float>(*m_values).subspan(size_t(m_groupStart[g]), size_t(m_groupStart[g + 1] - m_groupStart[g]));
}

UnivariateValueFilter univariateViewFilter(int16_t measure, bool reduced) {
  const bool cell = gPlotView == PlotView::QuantileSeparationArray;
  return UnivariateValueFilter(measure, cell ? gUnivariateCellValue : 0, reduced);
}

bool collectUnivariateValues(const UnivariateValueFilter& filter, double& sum, const SortedValuesVisitor& sorted) {
  gUnivariateValueCount = 0;
  sum = 0;
  if (gActiveRecordCount == 0) return true;
  gUnivariateValues.ReDimForOverwrite(1, gActiveRecordCount);
  m001SetProcessingStep(" Build Data Value Array . . .");
  float* out = gUnivariateValues.data() - 1;
  // A double: a 32-bit running sum loses the mean of millions of values and overflows.
  double total = 0;
  int32_t count = 0;
  const bool whole = forEachUnivariateValue(filter, [&](float v) {
    out[++count] = v;
    total += v;
  });
  gUnivariateValueCount = count;
  sum = total;
  if (!whole) return false;
  m001SetProcessingStep(" Sorting " + processingCountText(count) + " Values . . .");
  m001SetProcessingPanel(2, " please wait");
  m001ProcessingDoEvents();
  if (gCancelRequested == 1) return false;
  sortUnivariateValues(out + 1, count, sorted);
  return true;
}

void m014BuildQuantileData(int16_t measure) {
  gCurrentProcName = "m014BuildQuantileData";
  if (gActiveRecordCount == 0) {
    gUnivariateValueCount = 0;
    return;
  }
  const bool reduced = gPlotView != PlotView::Functions && gCube.MeasureRangeReduced.at(measure) == 1;
  double sum = 0;
  // The squares are added up as the sort writes the values out, in their sorted order, while
  // they are still in the cache: a pass of its own would read millions of them again.
  double squares = 0;
  bool meanKnown = false;
  const auto addSquares = [&](const float* begin, const float* end) {
    if (!meanKnown) {
      gUnivariateMean = float(sum / gUnivariateValueCount);
      meanKnown = true;
    }
    const float mean = gUnivariateMean;
    for (const float* v = begin; v != end; ++v) {
      const float d = *v - mean;
      const float d2 = d * d;
      squares += d2;
    }
  };
  if (!collectUnivariateValues(univariateViewFilter(measure, reduced), sum, addSquares)) return;
  const int32_t count = gUnivariateValueCount;
  if (count == 0) return;
  const float* out = gUnivariateValues.data() - 1;
  gUnivariateStdDev = std::sqrt(float(squares / count));
  gUnivariateMin = out[1];
  gUnivariateMax = out[count];
  gUnivariateRange = gUnivariateMax - gUnivariateMin;
}

void m014ComputeQuantileData() {
  gCurrentProcName = "m014ComputeQuantileData";
  gQuantileCount = gUnivariateValueCount;
}

void m014ComputeOctiles() {
  gCurrentProcName = "m014ComputeOctiles";
  const int32_t n = gQuantileCount;
  if (n <= 0) return;
  const VbArray<float>& x = gUnivariateValues;
  auto f = [n](int32_t i) { return quantileFraction(i, n); };
  if (n == 1) {
    // One value is every quantile of itself. The bands stay as they were: no drawer reads them
    // below four values.
    gUnivariateOctile1 = gUnivariateLowerQuartile = gUnivariateOctile3 = gUnivariateMedian = x(1);
    gUnivariateOctile5 = gUnivariateUpperQuartile = gUnivariateOctile7 = x(1);
    gLowerQuartileIndex = gUpperQuartileIndex = 1;
    return;
  }
  if (n == 2) {
    gUnivariateUpperQuartile = x(2);
    gUpperQuartileIndex = 2;
    gUnivariateLowerQuartile = x(1);
    gLowerQuartileIndex = 1;
    gUnivariateMedian = (x(1) + x(2)) / 2;
    return;
  }
  float* octiles[7] = {&gUnivariateOctile1, &gUnivariateLowerQuartile, &gUnivariateOctile3, &gUnivariateMedian,
                       &gUnivariateOctile5, &gUnivariateUpperQuartile, &gUnivariateOctile7};
  gOctileFirstIndex(1) = 1;
  int32_t i = 1;
  for (int32_t k = 1; k <= 7; ++k) {
    const float p = float(k) / 8.0f;
    // The fractions only grow: the first one at p is found by halving, not by reading millions.
    int32_t below = i, above = n + 1;  // the answer is in [below, above]; n + 1: none at p
    while (below < above) {
      const int32_t mid = below + (above - below) / 2;
      if (f(mid) < p) below = mid + 1;
      else above = mid;
    }
    i = below;
    float value;
    if (i > n) value = x(n);
    else if (i == 1) value = x(1);
    else {
      const float t = (p - f(i - 1)) / (f(i) - f(i - 1));
      value = x(i - 1) + (x(i) - x(i - 1)) * t;
    }
    gOctileLastIndex(k) = i - 1;
    gOctileFirstIndex(k + 1) = i;
    *octiles[k - 1] = value;
    if (k == 2) gLowerQuartileIndex = i;
    if (k == 6) gUpperQuartileIndex = i;
  }
  gOctileLastIndex(8) = n;
}

void releaseUnivariateArrays() {
  gUnivariateValues.Erase();
  gUnivariateValueCount = 0;
  gQuantileCount = 0;
  if (!gUnivariateGatherBlockTaken) std::vector<float>().swap(gUnivariateGatherBlock);
  gHistogramValues.Erase();
  gHistogramValueCount = 0;
}
