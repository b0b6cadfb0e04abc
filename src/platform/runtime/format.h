#pragma once
// Format with numeric and date patterns, as the original run-time wrote numbers into texts.
//
// Numeric patterns: "0" is a digit always shown, "#" a digit shown only when significant, "."
// the decimal point (always "."), "," anywhere in the whole-number part groups thousands with
// ",", "E+0"/"E-0"/"E+00" an exponent (with "E+" the sign is always written, with "E-" only
// when negative; the zeros give its minimum number of digits). Any other character, a character
// after "\" and text between double quotes are written as they stand. A pattern without any
// digit placeholder is written as it stands; an empty pattern gives the plain text of the number.
//
// Rounding: the run-time first turned the number into decimal digits (15 significant digits for
// a Double, 7 for a Single) and rounded the last shown digit of that decimal form half away from
// zero. So 2.675 shows as 2.68 with "0.00" although its binary value lies just below 2.675, and
// a Single is rounded on its 7-digit form (1.0049999f is 1.005 and gives 1.01). The overloads
// below choose by the argument's type, as the run-time chose by the value's type.
//
// Sign: a negative value gets a leading "-", unless it shows as zero ("-0.001" with "0.00" gives
// "0.00": a minus before nothing but zeros would tell a difference that the text does not show).
//
// Date patterns (vbFormatDate): "yyyy", "yy", "mm", "m", "dd", "d", "hh", "h", "nn", "n", "ss",
// "s"; "m"/"mm" mean minutes after an hour or before a seconds field ("hhmmss"); "y" alone is the
// day of the year. Other characters stand as they are.

#include <concepts>
#include <string>
#include <string_view>

std::string vbFormat(double value, std::string_view pattern);
std::string vbFormat(float value, std::string_view pattern);
template <std::integral T>
std::string vbFormat(T value, std::string_view pattern) {
  return vbFormat(static_cast<double>(value), pattern);
}

std::string vbFormatDate(double serial, std::string_view pattern);
