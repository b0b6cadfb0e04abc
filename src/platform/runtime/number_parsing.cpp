#include "platform/runtime/number_parsing.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/runtime/file_errors.h"
#include "platform/runtime/numbers.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int digitValue(char c, int radix) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < radix ? value : -1;
}

// A whole number after "&H" or "&O". Values up to 16 bits are Integers, so their top bit is the
// sign; up to 32 bits they are Longs. `consumed` tells how many digits were read; more digits
// than 32 bits hold give no value.
std::optional<double> radixValue(std::string_view digits, int radix, size_t& consumed) {
  uint64_t value = 0;
  consumed = 0;
  while (consumed < digits.size()) {
    const int digit = digitValue(digits[consumed], radix);
    if (digit < 0) break;
    value = value * static_cast<uint64_t>(radix) + static_cast<uint64_t>(digit);
    if (value > 0xFFFFFFFFu) return std::nullopt;
    ++consumed;
  }
  if (value <= 0xFFFFu) return static_cast<double>(static_cast<int16_t>(value));
  return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(value)));
}

// Radix prefix: "&H", "&O" or a bare "&" before octal digits. Returns the radix and the length
// of the prefix, or radix 0.
int radixPrefix(std::string_view text, size_t& prefixLength) {
  prefixLength = 0;
  if (text.size() < 2 || text[0] != '&') return 0;
  const char marker = text[1];
  if (marker == 'H' || marker == 'h') {
    prefixLength = 2;
    return 16;
  }
  if (marker == 'O' || marker == 'o') {
    prefixLength = 2;
    return 8;
  }
  if (marker >= '0' && marker <= '7') {
    prefixLength = 1;
    return 8;
  }
  return 0;
}

// Converts a plain decimal text (digits, optional ".", optional exponent with 'e') without the
// locale. Overflow gives an infinite value.
double decimalValue(const std::string& plain) {
  double value = 0;
  const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars reports both underflow and overflow this way and leaves the value alone.
    const size_t e = plain.find('e');
    const bool tiny = e != std::string::npos && plain.find('-', e) != std::string::npos;
    return tiny ? 0.0 : HUGE_VAL;
  }
  return value;
}

// Reads the decimal number at the start of `text` (digits, fraction, exponent), appending its
// plain form to `plain`. Commas between digits of the whole part are skipped when `grouping`.
// Returns the number of characters read, 0 when there is no digit.
size_t readDecimal(std::string_view text, bool grouping, std::string& plain) {
  size_t i = 0;
  bool anyDigit = false;
  while (i < text.size()) {
    if (isDigit(text[i])) {
      plain += text[i];
      anyDigit = true;
    } else if (grouping && text[i] == ',' && anyDigit && i + 1 < text.size() &&
               (isDigit(text[i + 1]) || text[i + 1] == ',')) {
      // a grouping comma between digits of the whole part
    } else {
      break;
    }
    ++i;
  }
  if (i < text.size() && text[i] == '.') {
    plain += '.';
    ++i;
    while (i < text.size() && isDigit(text[i])) {
      plain += text[i];
      anyDigit = true;
      ++i;
    }
  }
  if (!anyDigit) return 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    const size_t digitsStart = j;
    while (j < text.size() && isDigit(text[j])) exponent += text[j++];
    if (j > digitsStart) {
      plain += exponent;
      i = j;
    }
  }
  return i;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

double vbVal(std::string_view text) {
  std::string packed;
  packed.reserve(text.size());
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') packed += c;
  }
  const std::string_view rest(packed);
  size_t prefixLength = 0;
  if (const int radix = radixPrefix(rest, prefixLength)) {
    size_t consumed = 0;
    const std::optional<double> value = radixValue(rest.substr(prefixLength), radix, consumed);
    if (!value) raiseRuntimeError(ErrorNumber::Overflow);
    return *value;
  }
  if (!rest.empty() && rest[0] == '&') return 0;
  size_t i = 0;
  bool negative = false;
  if (i < rest.size() && (rest[i] == '+' || rest[i] == '-')) negative = rest[i++] == '-';
  std::string plain;
  if (readDecimal(rest.substr(i), false, plain) == 0) return 0;
  const double value = decimalValue(plain);
  if (std::isinf(value)) raiseRuntimeError(ErrorNumber::Overflow);
  return negative ? -value : value;
}

std::optional<double> parseNumber(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;

  size_t prefixLength = 0;
  if (const int radix = radixPrefix(text, prefixLength)) {
    size_t consumed = 0;
    const std::string_view digits = text.substr(prefixLength);
    const std::optional<double> value = radixValue(digits, radix, consumed);
    if (!value || consumed == 0 || consumed != digits.size()) return std::nullopt;
    return value;
  }

  bool negative = false;
  if (text.front() == '(' && text.back() == ')') {
    negative = true;
    text = text.substr(1, text.size() - 2);
  } else if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  } else if (text.back() == '+' || text.back() == '-') {
    negative = text.back() == '-';
    text.remove_suffix(1);
  }
  std::string plain;
  const size_t read = readDecimal(text, true, plain);
  if (read == 0 || read != text.size()) return std::nullopt;
  const double value = decimalValue(plain);
  if (std::isinf(value)) return std::nullopt;
  return negative ? -value : value;
}

bool isNumeric(std::string_view text) { return parseNumber(text).has_value(); }

double CDbl(std::string_view text) {
  const std::optional<double> value = parseNumber(text);
  if (!value) raiseRuntimeError(ErrorNumber::TypeMismatch);
  return *value;
}

float CSng(std::string_view text) { return CSng(CDbl(text)); }
