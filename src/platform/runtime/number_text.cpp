#include "platform/runtime/number_text.h"

#include <charconv>
#include <cmath>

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
  const bool fixed = magnitude >= 1e-4 && magnitude < 1e15;
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    fixed ? std::chars_format::fixed : std::chars_format::scientific);
  std::string text(buffer, result.ptr);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

std::string vbStr(float value) { return withSignPlace(singleToText(value)); }

std::string vbStr(double value) { return withSignPlace(doubleToText(value)); }
