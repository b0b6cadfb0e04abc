#pragma once
// Whole-number conversions and Single rounding with the original run-time's rules.
//
// Integer (`int16_t`) and Long (`int32_t`) conversions of a real round half to even
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2) and raise error 6 "Overflow" when the rounded value does not
// fit, NaN included. Single values (`float`): where the original computed in Single, the result
// of every operation was rounded to Single; `toSingle` marks those places.

#include <cstdint>

int16_t CInt(double value);
int32_t CLng(double value);

// Rounds half to even, without a range check: the nearest whole number as a double.
double roundHalfEven(double value);

// Fix cuts toward zero (Fix(-2.7) = -2); Int goes down (Int(-2.7) = -3).
double vbFix(double value);
double vbInt(double value);

// A double rounded to Single, as the original stored the result of an expression in a Single;
// error 6 "Overflow" when the magnitude exceeds the largest Single.
float CSng(double value);

// The same rounding without the range check, for intermediate results that the original also
// rounded (a quotient "rounded to single precision").
inline float toSingle(double value) { return static_cast<float>(value); }
