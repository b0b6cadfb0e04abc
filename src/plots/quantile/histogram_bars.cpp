#include "plots/quantile/histogram_bars.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/equal_parts.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

HistogramBars::HistogramBars(float least, float most, int32_t bins)
    : m_bins(std::max(bins, int32_t(1))),
      m_least(least),
      m_width((most - least) / float(m_bins)),
      m_wideWidth((double(most) - double(least)) / m_bins),
      m_wide(!std::isfinite(m_width)),
      m_starts(size_t(m_bins) + 1, 0.0f) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  const double precision = equalPartPrecision(least, most, m_bins);
  m_starts[0] = -kInfinity;
  m_starts[size_t(m_bins)] = kInfinity;
  for (int32_t k = 1; k < m_bins; ++k) {
    // The edges in double, where the ends' singles and the steps between them are exact enough
    // that only the singles' own precision is left to allow for.
    m_starts[size_t(k)] = singleAtOrAbove(equalPartBound(least, most, m_bins, k) - precision);
  }
}

// The value's place (x - least) / width, its whole part plus one, kept within the bars. A value
// is never below the least, so its place is never negative and the whole part is its
// truncation; a NaN, or a place past the int32 range, goes to the first bar.
int32_t HistogramBars::guess(float x) const {
  if (m_wide) {
    const double place = (double(x) - double(m_least)) / m_wideWidth;
    return place >= 0.0 && place < 2147483648.0 ? std::min(int32_t(place) + 1, m_bins) : 1;
  }
  const float place = (x - m_least) / m_width;
  const int32_t b = place >= 0.0f && place < 2147483648.0f ? int32_t(place) + 1 : 1;
  return std::clamp(b, int32_t(1), m_bins);
}

void HistogramBars::barsOf(const float* x, int32_t n, int32_t* bar) const {
  int32_t i = 0;
#if defined(__SSE2__)
  if (!m_wide) {
    const __m128 low = _mm_set1_ps(m_least), step = _mm_set1_ps(m_width);
    const __m128i one = _mm_set1_epi32(1), last = _mm_set1_epi32(m_bins);
    for (; i + 4 <= n; i += 4) {
      __m128i b = _mm_add_epi32(_mm_cvttps_epi32(_mm_div_ps(_mm_sub_ps(_mm_loadu_ps(x + i), low), step)), one);
      const __m128i above = _mm_cmpgt_epi32(b, last);
      b = _mm_or_si128(_mm_and_si128(above, last), _mm_andnot_si128(above, b));
      const __m128i below = _mm_cmplt_epi32(b, one);
      b = _mm_or_si128(_mm_and_si128(below, one), _mm_andnot_si128(below, b));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(bar + i), b);
    }
  }
#endif
  for (; i < n; ++i) bar[i] = guess(x[i]);
  for (i = 0; i < n; ++i) bar[i] = settle(x[i], bar[i]);
}
