#include "subsets/measure_in_set.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/number_parsing.h"
#include "platform/runtime/number_text.h"

std::optional<std::pair<float, float>> singlesWithText(const std::string& text) {
  const std::optional<double> parsed = parseNumber(text);
  if (!parsed || std::fabs(*parsed) > 3.4028234663852886e38) return std::nullopt;
  const float nearest = float(*parsed);
  float seed = nearest;
  if (singleToText(seed) != text) {
    // A tie in the rounding can leave the match one step away from the nearest single.
    const float down = std::nextafter(nearest, -INFINITY);
    const float up = std::nextafter(nearest, INFINITY);
    if (singleToText(down) == text) seed = down;
    else if (singleToText(up) == text) seed = up;
    else return std::nullopt;
  }
  float lo = seed;
  float hi = seed;
  for (float f = std::nextafter(lo, -INFINITY); std::isfinite(f) && singleToText(f) == text;
       f = std::nextafter(f, -INFINITY))
    lo = f;
  for (float f = std::nextafter(hi, INFINITY); std::isfinite(f) && singleToText(f) == text;
       f = std::nextafter(f, INFINITY))
    hi = f;
  return std::make_pair(lo, hi);
}

MeasureInSet::MeasureInSet(const std::vector<std::string>& texts) : top_(size_t(1) << 16, 0u) {
  // Block 0 and bitmap 0 are "none": where no run reaches, all three loads stay in them.
  blocks_.assign(kBlockEntries, 0u);
  words_.assign(kBitmapWords, 0u);
  for (const std::string& text : texts) {
    if (const auto run = singlesWithText(text)) addKeys(orderedSingleKey(run->first), orderedSingleKey(run->second));
  }
}

uint32_t MeasureInSet::newBlock() {
  const auto index = uint32_t(blocks_.size() / kBlockEntries);
  blocks_.resize(blocks_.size() + kBlockEntries, 0u);
  return index;
}

uint32_t MeasureInSet::newBitmap() {
  const auto index = uint32_t(words_.size() / kBitmapWords);
  words_.resize(words_.size() + kBitmapWords, 0u);
  return index;
}

// Marks the keys low..high, both included. Runs may overlap (a value listed twice): marking is
// idempotent. A run is a few singles, so its bits are set where they lie, block by block.
void MeasureInSet::addKeys(uint32_t low, uint32_t high) {
  if (low > high) std::swap(low, high);
  const uint64_t lo = low;
  const uint64_t hi = high;
  for (uint64_t cell = lo >> 16; cell <= hi >> 16; ++cell) {
    const uint64_t cellFirst = cell << 16;
    const uint64_t cellLast = cellFirst + 0xFFFFu;
    const uint64_t a = std::max(lo, cellFirst);
    const uint64_t b = std::min(hi, cellLast);
    if (top_[cell] == 0u) top_[cell] = newBlock();
    const size_t blockBase = size_t(top_[cell]) * kBlockEntries;
    for (uint64_t sub = a >> 10; sub <= b >> 10; ++sub) {
      const uint64_t subFirst = sub << 10;
      const uint64_t subLast = subFirst + 0x3FFu;
      const uint64_t sa = std::max(a, subFirst);
      const uint64_t sb = std::min(b, subLast);
      uint32_t& entry = blocks_[blockBase + size_t(sub & 63u)];
      if (entry == 0u) entry = newBitmap();  // grows the bitmaps only, so `entry` stays valid
      const size_t bitmapBase = size_t(entry) * kBitmapWords;
      for (uint64_t w = sa >> 6; w <= sb >> 6; ++w) {
        const uint64_t wa = std::max(sa, w << 6) & 63u;
        const uint64_t wb = std::min(sb, (w << 6) + 63u) & 63u;
        const uint64_t mask = (wb == 63u ? ~uint64_t(0) : (uint64_t(1) << (wb + 1)) - 1u) &
                              ~((uint64_t(1) << wa) - 1u);
        words_[bitmapBase + size_t(w & 15u)] |= mask;
      }
    }
  }
}
