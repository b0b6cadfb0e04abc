#include "shell/number_formatting.h"

#include <cmath>

#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

void m001FormatNumber(float value, std::string& text) {
  if (value == 0.0f) {
    text = "0";
    return;
  }
  const float a = std::fabs(value);
  // The decade thresholds are the Single nearest to each power of ten; 1E15 in particular is not
  // exact in single precision, and a value just below it must still get a suffix.
  const float e6 = toSingle(1e6);
  const float e9 = toSingle(1e9);
  const float e12 = toSingle(1e12);
  const float e15 = toSingle(1e15);

  if (a < 0.001f) {
    text = vbFormat(value, "0.00E+0");
  } else if (a < 1.0f) {
    text = vbFormat(value, "0.000");
  } else if (a < 10.0f) {
    text = vbFormat(value, "0.00");
  } else if (a < 100.0f) {
    text = vbFormat(value, "#0.0");
  } else if (a < 1000.0f) {
    text = vbFormat(value, "##0");
  } else if (a < e15) {
    double divisor = 1e12;
    const char* suffix = "T";
    if (a < e6) {
      divisor = 1e3;
      suffix = "K";
    } else if (a < e9) {
      divisor = 1e6;
      suffix = "M";
    } else if (a < e12) {
      divisor = 1e9;
      suffix = "G";
    }
    const float s = toSingle(double(value) / divisor);
    const float as = std::fabs(s);
    const char* pattern = as >= 100.0f ? "##0" : (as >= 10.0f ? "#0.0" : "0.00");
    text = vbFormat(s, pattern) + suffix;
  } else {
    text = vbFormat(value, "0.00E+0");
  }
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
