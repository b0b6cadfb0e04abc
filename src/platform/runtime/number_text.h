#pragma once
// A number turned into text the way the original run-time's CStr and Str did: the shortest
// decimal form with at most 7 significant digits for a Single and 15 for a Double, no trailing
// zeros, and the exponent form ("1.234568E+07", "1E-05") when the decimal exponent is below -4 or
// at least the number of digits (so a Single from 10,000,000 up and a Double from 1E+15 up).
// Always "." as decimal separator; negative zero gives "0".

#include <concepts>
#include <string>
#include <string_view>

std::string singleToText(float value);
std::string doubleToText(double value);

// The label of a number in a Numeric dimension: the shortest text that reads back as the same
// double, so that numbers that differ never share a label and equal ones always do (1.50, 01.5
// and 1.5 are "1.5"; 100000001 and 100000002 stay apart, where a Single's 7 digits made both
// "1E+08"). Fixed form for decimal exponents from -4 to 14 ("0.0001", "123456789012345") and for
// whole numbers of up to 20 digits, as ids are written ("12345678901234567"); the exponent form
// of doubleToText beyond ("1E-05", "1.2345678901234565E+15", "1E+20"); "0" for zero of either sign.
std::string numberLabelText(double value);
// The same label read from a number's own text (blanks, a sign, digits with `decimalMark` and an
// optional exponent, as the import's number test accepts it): the decimal value the text writes,
// exactly, in the form of numberLabelText. Where a double holds the number's digits the two give
// one text; past a double's 17 digits this one still tells numbers apart
// ("1.234567890123456789E+18" beside "1.234567890123456788E+18"). "" for a text of another form.
std::string numberLabelOfText(std::string_view text, char decimalMark = '.');

// Str: the same text with a leading blank in place of the sign of a non-negative value.
std::string vbStr(float value);
std::string vbStr(double value);
template <std::integral T>
std::string vbStr(T value) {
  return vbStr(static_cast<double>(value));
}
