#include "subsets/measure_in_set.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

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

namespace {

uint32_t measureInBitsOf(float v) {
  uint32_t u = 0;
  std::memcpy(&u, &v, sizeof(u));
  return u;
}

}  // namespace

MeasureInSet::MeasureInSet(const std::vector<std::string>& texts) : top_(size_t(1) << 16, 0u) {
  // Block 0 and bitmap 0 are "none": where no run reaches, all three loads stay in them.
  blocks_.assign(kBlockEntries, 0u);
  words_.assign(kBitmapWords, 0u);
  for (const std::string& text : texts) {
    if (const auto run = singlesWithText(text)) addRun(run->first, run->second);
  }
  clearBits(measureInBitsOf(kMissingValue));
  clearBits(measureInBitsOf(kInvalidValue));
}

uint32_t MeasureInSet::newBlock() {
  const auto offset = uint32_t(blocks_.size());
  blocks_.resize(blocks_.size() + kBlockEntries, 0u);
  return offset;
}

uint32_t MeasureInSet::newBitmap() {
  const auto offset = uint32_t(words_.size());
  words_.resize(words_.size() + kBitmapWords, 0u);
  return offset;
}

// The singles low..high as compared: the negative part runs from the bits of its top end to
// those of its bottom end, zero is both of its patterns.
void MeasureInSet::addRun(float low, float high) {
  if (!(low <= high)) return;
  const float smallest = std::numeric_limits<float>::denorm_min();
  if (low < 0.0f) addBits(measureInBitsOf(std::min(high, -smallest)), measureInBitsOf(low));
  if (high > 0.0f) addBits(measureInBitsOf(std::max(low, smallest)), measureInBitsOf(high));
  if (low <= 0.0f && 0.0f <= high) {
    addBits(measureInBitsOf(0.0f), measureInBitsOf(0.0f));
    addBits(measureInBitsOf(-0.0f), measureInBitsOf(-0.0f));
  }
}

void MeasureInSet::clearBits(uint32_t bits) {
  const uint32_t block = top_[bits >> 16];
  if (block == 0u) return;
  const uint32_t bitmap = blocks_[block + ((bits >> 10) & 63u)];
  if (bitmap == 0u) return;
  words_[bitmap + ((bits >> 6) & 15u)] &= ~(uint64_t(1) << (bits & 63u));
}

// Marks the bit patterns low..high, both included. Runs may overlap (a value listed twice):
// marking is idempotent. A run is a few singles, so its bits are set where they lie.
void MeasureInSet::addBits(uint32_t low, uint32_t high) {
  const uint64_t lo = low;
  const uint64_t hi = high;
  for (uint64_t cell = lo >> 16; cell <= hi >> 16; ++cell) {
    const uint64_t cellFirst = cell << 16;
    const uint64_t a = std::max(lo, cellFirst);
    const uint64_t b = std::min(hi, cellFirst + 0xFFFFu);
    if (top_[cell] == 0u) top_[cell] = newBlock();
    const size_t block = top_[cell];
    for (uint64_t sub = a >> 10; sub <= b >> 10; ++sub) {
      const uint64_t sa = std::max(a, sub << 10);
      const uint64_t sb = std::min(b, (sub << 10) + 0x3FFu);
      uint32_t& entry = blocks_[block + size_t(sub & 63u)];
      if (entry == 0u) entry = newBitmap();  // grows the bitmaps only, so `entry` stays valid
      const size_t bitmap = entry;
      for (uint64_t w = sa >> 6; w <= sb >> 6; ++w) {
        const uint64_t wa = std::max(sa, w << 6) & 63u;
        const uint64_t wb = std::min(sb, (w << 6) + 63u) & 63u;
        const uint64_t mask = (wb == 63u ? ~uint64_t(0) : (uint64_t(1) << (wb + 1)) - 1u) &
                              ~((uint64_t(1) << wa) - 1u);
        words_[bitmap + size_t(w & 15u)] |= mask;
      }
    }
  }
}
