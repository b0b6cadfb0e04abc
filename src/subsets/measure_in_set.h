#pragma once
// The value list of a measure IN predicate, compiled once per evaluation into a table that judges
// a record in constant time without branches on the data.
//
// A value of the list matches the singles whose default text is exactly that value's text (the
// text rounds to 7 significant digits, so a text stands for a short run of neighbouring singles).
// The table holds those singles as bits over the singles' order: a 16-bit top table, then blocks
// of 64 entries, then bitmaps of 1024 singles; entry 0 at every level stands for "none", so a
// single outside every run reaches an all-zero word by the same three loads.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cube/cube_record.h"

// The singles whose default text is exactly `text`, as the lowest and highest of the run; empty
// when no single has that text ("12.50").
std::optional<std::pair<float, float>> singlesWithText(const std::string& text);

// The bits of a single in the order of singles: every negative below every positive, and -0
// as +0. NaNs land beyond the infinities, where no run reaches.
inline uint32_t orderedSingleKey(float v) {
  uint32_t u = 0;
  static_assert(sizeof(u) == sizeof(v));
  __builtin_memcpy(&u, &v, sizeof(u));
  u = u == 0x80000000u ? 0u : u;
  return u ^ (uint32_t(int32_t(u) >> 31) | 0x80000000u);
}

// The record test itself: raw pointers into a MeasureInSet, copied into the loop that judges
// the records so that nothing in it is read through the set again.
struct MeasureInLookup {
  static constexpr size_t kBlockEntries = 64;
  static constexpr size_t kBitmapWords = 16;

  const uint32_t* top;
  const uint32_t* blocks;
  const uint64_t* words;

  // Missing and invalid values never match.
  bool contains(float v) const {
    const uint32_t k = orderedSingleKey(v);
    const uint32_t block = top[k >> 16];
    const uint32_t bitmap = blocks[size_t(block) * kBlockEntries + ((k >> 10) & 63u)];
    const uint64_t word = words[size_t(bitmap) * kBitmapWords + ((k >> 6) & 15u)];
    return bool((word >> (k & 63u)) & 1u) & isDataValue(v);
  }
};

class MeasureInSet {
public:
  // The singles of every text of the list; texts no single has add nothing, duplicates nothing.
  explicit MeasureInSet(const std::vector<std::string>& texts);

  // Valid while the set lives.
  MeasureInLookup lookup() const { return {top_.data(), blocks_.data(), words_.data()}; }
  bool contains(float v) const { return lookup().contains(v); }

private:
  static constexpr size_t kBlockEntries = MeasureInLookup::kBlockEntries;
  static constexpr size_t kBitmapWords = MeasureInLookup::kBitmapWords;

  void addKeys(uint32_t low, uint32_t high);
  uint32_t newBlock();
  uint32_t newBitmap();

  std::vector<uint32_t> top_;
  std::vector<uint32_t> blocks_;
  std::vector<uint64_t> words_;
};
