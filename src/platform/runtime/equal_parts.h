#pragma once
// The bounds of a range cut into parts of equal width: the Z slices of the same range and the
// histogram bars count their values by them.
//
// Bound k is the first value plus k widths, reckoned in double. Summing the width k times in
// single precision lets every sum round, so a value meant to lie on a bound (18 + 2 x 6.05 =
// 30.1) can end up beyond the bound (30.099998) and be counted in the wrong part. The ends are
// singles, exact in double, and so is the width to well within a single's precision.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Bound k (0..parts) of `parts` equal parts from `first` to `last`; `last` may lie below
// `first` (parts cut downward). Bound 0 is `first` and bound `parts` is `last`, exactly.
inline double equalPartBound(float first, float last, int32_t parts, int32_t k) {
  if (parts < 1 || k <= 0) return double(first);
  if (k >= parts) return double(last);
  const double width = (double(last) - double(first)) / parts;
  return double(first) + width * k;
}

// How far from a bound a value still counts as lying on it: the values and the ends the bounds
// are reckoned from are singles, so a value meant to lie on a bound (36.15 on the third bound of
// 18 to 42.2 in four) is stored up to half a unit of the last place away from it, and so are the
// ends. That is the spacing of singles at the end larger in magnitude, and never more than a
// quarter of a part, so that narrow parts still keep their values apart.
inline double equalPartPrecision(float first, float last, int32_t parts) {
  const float larger = std::max(std::fabs(first), std::fabs(last));
  double precision = std::isfinite(larger)
                         ? double(std::nextafter(larger, std::numeric_limits<float>::infinity())) - double(larger)
                         : 0.0;
  const double quarter = std::fabs(double(last) - double(first)) / std::max(parts, int32_t(1)) / 4;
  return precision < quarter ? precision : quarter;
}

// The greatest single at or below `x`: a single v lies at or below `x` exactly when it lies at
// or below this one, so a bound kept as a single splits the singles as the double bound does.
inline float singleAtOrBelow(double x) {
  float s = static_cast<float>(x);
  if (double(s) > x) s = std::nextafter(s, -std::numeric_limits<float>::infinity());
  return s;
}

// The least single at or above `x`.
inline float singleAtOrAbove(double x) {
  float s = static_cast<float>(x);
  if (double(s) < x) s = std::nextafter(s, std::numeric_limits<float>::infinity());
  return s;
}
