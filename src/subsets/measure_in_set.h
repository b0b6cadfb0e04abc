#pragma once
// The value list of a measure IN predicate, compiled once per evaluation into a table that judges
// a record in constant time without branches on the data.
//
// The table is over the bits of a single, not its value: a run of negative singles is a run of
// bits too, only reversed; a run that holds zero marks both +0 and -0, as a comparison of singles
// takes them for one; NaNs are in no run; the missing and invalid values are cleared at the end,
// so no record test has to compare against them.
//
// A value of the list matches the singles whose default text is exactly that value's text (the
// text rounds to 7 significant digits, so a text stands for a short run of neighbouring singles).
// The table holds those singles as bits: a top table by the high 20 bits, then cells of 4096
// bits (64 words), one bit per single of the cell (1 = in the list). Cell 0 stands for "none", so
// a single outside every run reaches a zero bit by the same two loads. Bits rather than bytes: a
// cell per listed value is then 512 bytes, and the cells of a few hundred values stay in the
// processor's nearest caches together with the part of the top table that a column touches.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cube/cube_record.h"

// The singles whose default text is exactly `text`, as the lowest and highest of the run; empty
// when no single has that text ("12.50").
std::optional<std::pair<float, float>> singlesWithText(const std::string& text);

// The record test itself: raw pointers into a MeasureInSet, copied into the loop that judges
// the records so that nothing in it is read through the set again. The tables are indexed by the
// bits u of the single as they are, and a top entry holds its cell's word offset less 64 times
// its cell number, so that u / 64 added to it lands on the single's word at once: a record costs
// a load, two shifts, a table load, an add, a word load and a bit test, with no branch.
struct MeasureInLookup {
  static constexpr uint32_t kTopEntries = uint32_t(1) << 20;
  static constexpr uint32_t kCellWords = 4096 / 64;

  // Per top 20 bits c: word offset of the cell in `words` minus c * 64, modulo 2^32.
  const uint32_t* top;
  const uint64_t* words;

  // The top entry of cell c whose words start at `offset`.
  static uint32_t topEntry(uint32_t cell, uint32_t offset) { return offset - (cell << 6); }

  bool contains(float v) const { return containsAt(&v); }

  // Reads the single as its bits straight from the column: no trip through a float register.
  bool containsAt(const float* value) const {
    uint32_t u = 0;
    static_assert(sizeof(u) == sizeof(float));
    __builtin_memcpy(&u, value, sizeof(u));
    return ((words[uint32_t(top[u >> 12] + (u >> 6))] >> (u & 63u)) & 1u) != 0;
  }
};

class MeasureInSet {
public:
  // The singles of every text of the list; texts no single has add nothing, duplicates nothing.
  explicit MeasureInSet(const std::vector<std::string>& texts);
  ~MeasureInSet();
  MeasureInSet(const MeasureInSet&) = delete;
  MeasureInSet& operator=(const MeasureInSet&) = delete;

  // Missing and invalid values never match. Valid while the set lives.
  MeasureInLookup lookup() const { return {m_top.get(), m_words.data()}; }
  bool contains(float v) const { return lookup().contains(v); }

private:
  static constexpr size_t kCellWords = MeasureInLookup::kCellWords;
  struct FreeTop {
    void operator()(uint32_t* p) const { std::free(p); }
  };

  void addRun(float low, float high);
  void addBits(uint32_t low, uint32_t high);
  void clearBits(uint32_t bits);
  uint32_t cellOffset(uint32_t cell) const;
  uint32_t newCell();

  // Every entry "none" (cell 0) the first time, then handed from one set to the next with the
  // entries of `m_cells` put back: a fresh 4 MB block per evaluation costs more in page clearing
  // than judging the records.
  std::unique_ptr<uint32_t[], FreeTop> m_top;
  std::vector<uint32_t> m_cells;
  std::vector<uint64_t> m_words;
};
