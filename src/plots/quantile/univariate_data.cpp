#include "plots/quantile/univariate_data.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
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

// A float's bits as an unsigned key in the order of the numbers: negatives turned round.
inline uint32_t univariateSortKey(float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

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
}  // namespace

void sortUnivariateValues(float* values, int32_t n, const SortedValuesVisitor& sorted) {
  if (n < 65536) {
    if (n >= 2) std::sort(values, values + n);
    if (sorted && n >= 1) sorted(values, values + n);
    return;
  }
  // Three passes of 11, 11 and 10 bits, each a stable counting sort. The two key buffers are
  // kept for the next sort: the cells of an array sort one after another, and fresh buffers
  // cost more in zeroed pages than the sort itself. They are not cleared when made; their pages
  // are first touched block by block, between the runs of the event loop.
  const size_t count = size_t(n);
  static std::unique_ptr<uint32_t[]> keys, other;
  static size_t capacity = 0;
  if (capacity < count) {
    keys.reset();
    other.reset();
    keys.reset(new uint32_t[count]);
    other.reset(new uint32_t[count]);
    capacity = count;
  }
  // The counts of all three passes are taken while the keys are made: millions of keys do not
  // stay in the cache, and each further read of them costs as much as the counting itself.
  constexpr int kShifts[3] = {0, 11, 22};
  std::vector<size_t> counts[3];
  for (auto& c : counts) c.assign(2048 + 1, 0);
  size_t* c0 = counts[0].data() + 1;
  size_t* c1 = counts[1].data() + 1;
  size_t* c2 = counts[2].data() + 1;
  inEventBlocks(count, [&](size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
      const uint32_t key = univariateSortKey(values[i]);
      keys[i] = key;
      ++c0[key & 2047u];
      ++c1[(key >> 11) & 2047u];
      ++c2[key >> 22];
    }
  });
  for (int pass = 0; pass < 3; ++pass) {
    std::vector<size_t>& c = counts[pass];
    // All keys in one bucket: the stable pass would leave them where they are.
    if (std::find(c.begin() + 1, c.end(), count) != c.end()) continue;
    for (size_t b = 1; b < c.size(); ++b) c[b] += c[b - 1];
    const int shift = kShifts[pass];
    inEventBlocks(count, [&](size_t begin, size_t end) {
      for (size_t i = begin; i < end; ++i) other[c[(keys[i] >> shift) & 2047u]++] = keys[i];
    });
    keys.swap(other);
  }
  inEventBlocks(count, [&](size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) values[i] = univariateKeyValue(keys[i]);
    if (sorted) sorted(values + begin, values + end);
  });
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
    gUnivariateMedian = x(1);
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
