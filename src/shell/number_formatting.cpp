#include "shell/number_formatting.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "platform/runtime/format.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace {
// The decade thresholds are the Single nearest to each power of ten; 1E15 in particular is not
// exact in single precision, and a value just below it must still get a suffix.
constexpr float kNumberTextSingle1e6 = static_cast<float>(1e6);
constexpr float kNumberTextSingle1e9 = static_cast<float>(1e9);
constexpr float kNumberTextSingle1e12 = static_cast<float>(1e12);
constexpr float kNumberTextSingle1e15 = static_cast<float>(1e15);

// The classes of m001FormatNumber's texts (a negative value's class adds kNegativeTextClass).
enum : int16_t {
  kZeroText = 0,
  kTinyExponentText,  // below 0.001: "0.00E+0"
  kThousandthsText,   // "0.000"
  kHundredthsText,    // "0.00"
  kTenthsText,        // "#0.0"
  kUnitsText,         // "##0"
  kSuffixedText,      // + 3 * unit (K, M, G, T) + the pattern of the scaled value (##0, #0.0, 0.00)
  kHugeExponentText = kSuffixedText + 12,  // 1E15 and above: "0.00E+0"
  kInfiniteText,
  kNaNText,
};
constexpr int16_t kNegativeTextClass = 32;
constexpr const char* kNumberTextSuffixes[] = {"K", "M", "G", "T"};
constexpr double kNumberTextDivisors[] = {1e3, 1e6, 1e9, 1e12};
constexpr const char* kNumberTextScaledPatterns[] = {"##0", "#0.0", "0.00"};

// The value a suffixed text shows before its suffix.
float scaledForSuffix(float value, int unit) { return toSingle(double(value) / kNumberTextDivisors[unit]); }

int16_t unsignedNumberTextClass(float value) {
  if (value == 0.0f) return kZeroText;
  if (std::isnan(value)) return kNaNText;
  const float a = std::fabs(value);
  if (std::isinf(a)) return kInfiniteText;
  if (a < 0.001f) return kTinyExponentText;
  if (a < 1.0f) return kThousandthsText;
  if (a < 10.0f) return kHundredthsText;
  if (a < 100.0f) return kTenthsText;
  if (a < 1000.0f) return kUnitsText;
  if (!(a < kNumberTextSingle1e15)) return kHugeExponentText;
  const int unit = a < kNumberTextSingle1e6 ? 0 : a < kNumberTextSingle1e9 ? 1 : a < kNumberTextSingle1e12 ? 2 : 3;
  const float as = std::fabs(scaledForSuffix(value, unit));
  const int pattern = as >= 100.0f ? 0 : (as >= 10.0f ? 1 : 2);
  return int16_t(kSuffixedText + 3 * unit + pattern);
}
}  // namespace

int16_t m001NumberTextClass(float value) {
  const int16_t c = unsignedNumberTextClass(value);
  return c != kZeroText && c != kNaNText && value < 0 ? int16_t(c + kNegativeTextClass) : c;
}

void m001FormatNumber(float value, std::string& text) {
  const int16_t c = unsignedNumberTextClass(value);
  switch (c) {
    case kZeroText: text = "0"; return;
    case kThousandthsText: text = vbFormat(value, "0.000"); return;
    case kHundredthsText: text = vbFormat(value, "0.00"); return;
    case kTenthsText: text = vbFormat(value, "#0.0"); return;
    case kUnitsText: text = vbFormat(value, "##0"); return;
    case kTinyExponentText:
    case kHugeExponentText:
    case kInfiniteText:
    case kNaNText: text = vbFormat(value, "0.00E+0"); return;
    default: {
      const int unit = (c - kSuffixedText) / 3;
      text = vbFormat(scaledForSuffix(value, unit), kNumberTextScaledPatterns[(c - kSuffixedText) % 3]);
      text += kNumberTextSuffixes[unit];
      return;
    }
  }
}

void WidestNumberTexts::add(float value) {
  const int16_t c = m001NumberTextClass(value);
  Extremes& e = m_classes[size_t(c)];
  const float a = std::fabs(value);
  if (!e.seen) {
    e = {true, value, value, a, a};
    return;
  }
  if (a < e.smallest) {
    e.smallest = a;
    e.nearest = value;
  }
  if (a > e.largest) {
    e.largest = a;
    e.farthest = value;
  }
}

std::vector<std::string> WidestNumberTexts::texts(char digit) const {
  std::vector<std::string> out;
  std::string text;
  for (const Extremes& e : m_classes) {
    if (!e.seen) continue;
    for (const float v : {e.nearest, e.farthest}) {
      m001FormatNumber(v, text);
      out.push_back(withDigitsAs(text, digit));
    }
  }
  return out;
}

bool readFormattedNumber(std::string_view text, float& value) {
  std::string plain;
  for (const char c : text)
    if (c != ',') plain += c;
  double scale = 1;
  if (!plain.empty()) {
    for (size_t unit = 0; unit < 4; ++unit)
      if (plain.back() == kNumberTextSuffixes[unit][0]) {
        scale = kNumberTextDivisors[unit];
        plain.pop_back();
        break;
      }
  }
  double read = 0;
  const char* end = plain.data() + plain.size();
  const auto [at, error] = std::from_chars(plain.data(), end, read);
  if (error != std::errc() || at != end || plain.empty()) return false;
  value = toSingle(read * scale);
  return true;
}

namespace {
bool makesTheCut(float shown, BoundSide side, float below, float above) {
  // A lower bound keeps v >= shown, so `below` must fall under it and `above` be kept; an upper
  // bound keeps v <= shown, so `below` must be kept and `above` fall outside.
  if (side == BoundSide::Lower) return below < shown && shown <= above;
  return below <= shown && shown < above;
}

// `value` written with `decimals` decimals, or in the exponent form with `digits` significant
// digits where the fixed form would be long.
std::string decimalText(double value, int decimals, int digits, bool exponentForm) {
  char buffer[64];
  const auto result = exponentForm
                          ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1)
                          : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text(buffer, result.ptr);
  return text == "-0" ? "0" : text;
}
}  // namespace

std::string boundTextMakingTheCut(float bound, BoundSide side, float below, float above, std::string usual) {
  float shown = 0;
  if (readFormattedNumber(usual, shown) && makesTheCut(shown, side, below, above)) return usual;
  if (!std::isfinite(bound) || bound == 0.0f) return singleToText(bound);
  // Digit by digit, the decimal of that many significant digits nearest the bound, or one step to
  // either side of it, whichever makes the cut; nine digits always give the bound itself back.
  const int exponent = int(std::floor(std::log10(std::fabs(double(bound)))));
  const bool exponentForm = exponent < -4 || exponent >= 15;
  for (int digits = 1; digits <= 9; ++digits) {
    const int decimals = std::max(0, digits - 1 - exponent);
    const double step = std::pow(10.0, double(exponent - digits + 1));
    const double nearest = std::round(double(bound) / step);
    double candidates[] = {nearest, nearest - 1, nearest + 1};
    std::sort(std::begin(candidates), std::end(candidates), [&](double a, double b) {
      return std::fabs(a * step - double(bound)) < std::fabs(b * step - double(bound));
    });
    for (const double k : candidates) {
      const std::string text = decimalText(k * step, decimals, digits, exponentForm);
      if (readFormattedNumber(text, shown) && makesTheCut(shown, side, below, above)) return text;
    }
  }
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, bound).ptr);
}

std::string withDigitsAs(std::string text, char digit) {
  for (char& c : text)
    if (c >= '0' && c <= '9') c = digit;
  return text;
}

void m001FormatNumber2(float value, std::string& text) {
  if (value == 0.0f) {
    text = "0";
    return;
  }
  const float a = std::fabs(value);
  if (double(a) > 999999.0 || a < 0.001f) {
    text = vbFormat(value, "0.000E+0");
  } else if (a < 1.0f) {
    text = vbFormat(value, "0.000");
  } else if (a < 10.0f) {
    text = vbFormat(value, "0.00");
  } else if (a < 100.0f) {
    text = vbFormat(value, "#0.0");
  } else if (a < 1000.0f) {
    text = vbFormat(value, "##0");
  } else {
    text = vbFormat(value, "###,###,##0");
  }
}

void fitNameToWidth(const TextWidthInTwips& textWidth, std::string& text, float limit) {
  static constexpr const char* kCutMark = "\u2026";
  // A single character cut would only grow by the mark.
  if (Len(text) < 2 || textWidth(text) <= limit) return;
  int32_t length = Len(text) - 1;
  while (length > 1 && textWidth(Left(text, length) + kCutMark) > limit) --length;
  text = Left(text, length) + kCutMark;
}

void m001FitTextToWidth(const TextWidthInTwips& textWidth, std::string& text, float limit) {
  int32_t length = Len(text);
  if (length < 2) return;
  std::string candidate = text;
  while (!(textWidth(candidate) < limit)) {
    --length;
    if (length < 2) break;
    candidate = Left(text, length);
  }
  text = std::move(candidate);
}
