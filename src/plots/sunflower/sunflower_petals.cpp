/*
 * Turns the text of the petal boxes into usable numbers and keeps the four counts at least
 * doubling.
 */
#include "plots/sunflower/sunflower_petals.h"

#include "platform/runtime/number_parsing.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

std::optional<int16_t> sunflowerRangedBox(const std::string& text, int16_t low, int16_t high, std::string& message) {
  const std::string t = Trim(text);
  if (isNumeric(t)) {
    const float v = float(vbVal(t));
    // The range is tested before rounding: with 1 to 5, a typed 5.4 is refused although it would
    // round to 5.
    if (v >= float(low) && v <= float(high)) return int16_t(roundHalfEven(v));
  }
  message = " Enter a number from " + std::to_string(low) + " to " + std::to_string(high);
  return std::nullopt;
}

int32_t sunflowerObsBox(const std::string& text, int32_t minimum) {
  const std::string t = Trim(text);
  float v = isNumeric(t) ? float(vbVal(t)) : float(minimum);
  if (v > 150000) v = 150000;
  double k = roundHalfEven(v);
  if (k < double(minimum)) k = minimum;
  return int32_t(k);
}

void sunflowerChainObs(std::array<int32_t, 4>& obs) {
  // Working upwards passes a raise on: 50, 60, 150, 500 becomes 50, 100, 200, 500.
  for (size_t i = 1; i < 4; ++i)
    if (int64_t(2) * obs[i - 1] > obs[i]) obs[i] = 2 * obs[i - 1];
}
