#pragma once
// Which bar of a histogram holds a value: the one rule by which every histogram counts (W68, the
// cells of both quantile arrays and the quantile-scatter plot's panels all count through
// m014BuildHistogramData, which counts through this).

#include <cstdint>
#include <vector>

// Bars 1..bins of equal width from `least` to `most`, the smallest and the largest value
// counted. A bar holds the values from its lower edge up to the next bar's; the last one holds
// its upper edge too. A value within the precision of the stored numbers of a bar's lower edge
// belongs to the bar that starts there: the values and the ends the edges are reckoned from are
// singles, so a value meant to lie on an edge (a z-score of whole days with bars two days wide)
// is stored up to half a unit of the last place away from it, and so are the ends. That
// precision is the spacing of singles at the end larger in magnitude, and never more than a
// quarter of a bar: where the bars are narrower than the singles are fine, a value still goes
// no further than the nearest edge above it.
class HistogramBars {
public:
  HistogramBars(float least, float most, int32_t bins);
  int32_t barOf(float x) const { return settle(x, guess(x)); }
  // bar[i] = barOf(x[i]) for i < n, four values a step where the processor has the vector
  // instructions.
  void barsOf(const float* x, int32_t n, int32_t* bar) const;

private:
  // A bar within one or two of the right one, from the value's place in single precision (or in
  // double where the span is more than a single holds).
  int32_t guess(float x) const;
  // The right bar, walked to from a guess by the bars' starts.
  int32_t settle(float x, int32_t b) const {
    const float* start = m_starts.data();
    while (b < m_bins && x >= start[b]) ++b;
    while (b > 1 && !(x >= start[b - 1])) --b;
    return b;
  }

  int32_t m_bins;
  float m_least;
  float m_width;        // single: (most - least) / bins, for the guess
  double m_wideWidth;   // the same in double, where the single one is infinite
  bool m_wide;
  // m_starts[k]: the least single that bar k + 1 holds (its lower edge less the precision),
  // k = 1..bins - 1; m_starts[0] and m_starts[bins] are unused by the walk's bounds.
  std::vector<float> m_starts;
};
