/*
 * Rounds reals to whole numbers or to Single, with CInt and CLng testing their limits on the
 * result of roundHalfEven, so 32767.4 fits an Integer while 32767.5, rounded to 32768, raises
 * Overflow.
 */
#include "platform/runtime/numbers.h"

#include <cmath>
#include <limits>

#include "platform/runtime/file_errors.h"

double roundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  const double nearest = std::round(value);  // halves away from zero
  // An odd result of a tie steps back toward zero: 2.5 rounds to 3, then becomes 2.
  if (std::fabs(nearest - value) == 0.5 && std::fmod(nearest, 2.0) != 0.0) {
    return nearest - std::copysign(1.0, value);
  }
  return nearest;
}

int16_t CInt(double value) {
  const double rounded = roundHalfEven(value);
  // Negated so that NaN, which fails both comparisons, raises too.
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) raiseRuntimeError(ErrorNumber::Overflow);
  return static_cast<int16_t>(rounded);
}

int32_t CLng(double value) {
  const double rounded = roundHalfEven(value);
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) {
    raiseRuntimeError(ErrorNumber::Overflow);
  }
  return static_cast<int32_t>(rounded);
}

double vbFix(double value) { return std::trunc(value); }

double vbInt(double value) { return std::floor(value); }

float CSng(double value) {
  if (std::isnan(value)) raiseRuntimeError(ErrorNumber::Overflow);
  const float single = static_cast<float>(value);
  if (std::isinf(single)) raiseRuntimeError(ErrorNumber::Overflow);
  return single;
}
