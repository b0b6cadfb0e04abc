#include "platform/runtime/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// printf's "%.<digits>G" without the locale: to_chars gives the same choice between the fixed and
// the exponent form and drops trailing zeros; the run-time wrote the exponent letter in capitals.
template <typename Real>
std::string generalText(Real value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return "0";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::general, digits);
  std::string text(buffer, result.ptr);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

std::string withSignPlace(std::string text) {
  if (!text.empty() && text[0] == '-') return text;
  return ' ' + text;
}

}  // namespace

std::string singleToText(float value) { return generalText(value, 7); }

std::string doubleToText(double value) { return generalText(value, 15); }

std::string numberLabelText(double value) {
  if (!std::isfinite(value)) return generalText(value, 17);
  if (value == 0) return "0";
  char buffer[64];
  // Without a precision, to_chars writes the fewest digits that read back as `value`.
  const double magnitude = std::fabs(value);
  // A whole number below 1E+20 in its digits too: a long id is labelled as it is written.
  const bool fixed = (magnitude >= 1e-4 && magnitude < 1e15) || (magnitude < 1e20 && std::floor(magnitude) == magnitude);
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    fixed ? std::chars_format::fixed : std::chars_format::scientific);
  std::string text(buffer, result.ptr);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

std::string numberLabelOfText(std::string_view text, char decimalMark) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // The significant digits without the zeros that lead them, and the decimal exponent of the
  // first of them (its place: 0 for units, -1 for tenths).
  std::string digits;
  int64_t placeOfFirst = 0;
  int64_t intDigits = 0;
  bool any = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    any = true;
    if (digits.empty() && text[i] == '0') continue;
    digits.push_back(text[i]);
    ++intDigits;
  }
  int64_t leadingFractionZeros = 0;
  if (i < text.size() && text[i] == decimalMark) {
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      any = true;
      if (digits.empty() && text[i] == '0') {
        ++leadingFractionZeros;
        continue;
      }
      digits.push_back(text[i]);
    }
  }
  if (!any) return {};
  int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    bool exponentDigits = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      exponentDigits = true;
      // Past this the number is far outside anything a cube holds: the rest only grows it.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (!exponentDigits) return {};
    if (negativeExponent) exponent = -exponent;
  }
  if (i != text.size()) return {};
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (digits.empty()) return "0";
  placeOfFirst = (intDigits > 0 ? intDigits - 1 : -1 - leadingFractionZeros) + exponent;
  std::string label = negative ? "-" : "";
  const int64_t count = int64_t(digits.size());
  // A whole number of up to 20 digits in its digits too (an id of 17 digits as it is written).
  const bool whole = count <= placeOfFirst + 1;
  if ((placeOfFirst >= -4 && placeOfFirst < 15) || (whole && placeOfFirst < 20)) {
    // Fixed form, as numberLabelText writes a number from 1E-04 up to below 1E+15.
    if (placeOfFirst < 0) {
      label += "0.";
      label.append(size_t(-placeOfFirst - 1), '0');
      label += digits;
    } else if (count <= placeOfFirst + 1) {
      label += digits;
      label.append(size_t(placeOfFirst + 1 - count), '0');
    } else {
      label.append(digits, 0, size_t(placeOfFirst + 1));
      label += '.';
      label.append(digits, size_t(placeOfFirst + 1));
    }
    return label;
  }
  label += digits.front();
  if (count > 1) label += '.' + digits.substr(1);
  label += placeOfFirst < 0 ? "E-" : "E+";
  const std::string magnitude = std::to_string(placeOfFirst < 0 ? -placeOfFirst : placeOfFirst);
  if (magnitude.size() < 2) label += '0';
  return label + magnitude;
}

std::string vbStr(float value) { return withSignPlace(singleToText(value)); }

std::string vbStr(double value) { return withSignPlace(doubleToText(value)); }
