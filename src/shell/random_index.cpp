#include "shell/random_index.h"

#include "platform/runtime/random.h"

namespace {
constexpr double kRndSteps = 16777216.0;  // Rnd returns k / 2^24 for a whole k

// The 24-bit whole number behind the next Rnd; exact, because Rnd's values are k / 2^24.
uint64_t nextRndStep() { return uint64_t(double(Rnd()) * kRndSteps); }
}  // namespace

void m001RandomIndex(int32_t n, int32_t& index) {
  if (n == 1) {
    index = 1;
    return;
  }
  if (n <= 0) {
    index = 0;
    return;
  }
  // One draw has only 2^24 outcomes: enough for every record of a cube up to that size, where
  // the product is taken in whole numbers so that no rounding can reach n + 1. A larger cube
  // takes two draws as one 48-bit fraction, so that every record can be drawn.
  if (n <= (int32_t(1) << 24)) {
    index = int32_t((nextRndStep() * uint64_t(n)) >> 24) + 1;
    return;
  }
  const uint64_t high = nextRndStep();
  const uint64_t fraction = (high << 24) | nextRndStep();
  index = int32_t((static_cast<unsigned __int128>(fraction) * uint64_t(n)) >> 48) + 1;
}
