#pragma once
// A number turned into text the way the original run-time's CStr and Str did: the shortest
// decimal form with at most 7 significant digits for a Single and 15 for a Double, no trailing
// zeros, and the exponent form ("1.234568E+07", "1E-05") when the decimal exponent is below -4 or
// at least the number of digits (so a Single from 10,000,000 up and a Double from 1E+15 up).
// Always "." as decimal separator; negative zero gives "0".

#include <concepts>
#include <string>

std::string singleToText(float value);
std::string doubleToText(double value);

// Str: the same text with a leading blank in place of the sign of a non-negative value.
std::string vbStr(float value);
std::string vbStr(double value);
template <std::integral T>
std::string vbStr(T value) {
  return vbStr(static_cast<double>(value));
}
