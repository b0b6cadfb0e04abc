#include "subsets/measure_in_set.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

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

// The top table of the last set, every entry "none" again, for the next one. Only one set lives
// at a time in practice; a second one alive at once takes a table of its own.
uint32_t* gMeasureInSpareTop = nullptr;
// The same for the cells of the last set: grown afresh each evaluation, a megabyte of cells cost
// more in new pages than judging ten million records.
constinit std::vector<uint64_t> gMeasureInSpareCells;

}  // namespace

MeasureInSet::MeasureInSet(const std::vector<std::string>& texts) {
  if (gMeasureInSpareTop != nullptr) {
    m_top.reset(gMeasureInSpareTop);
    gMeasureInSpareTop = nullptr;
  } else {
    m_top.reset(static_cast<uint32_t*>(std::malloc(MeasureInLookup::kTopEntries * sizeof(uint32_t))));
    if (!m_top) throw std::bad_alloc();
    for (uint32_t cell = 0; cell < MeasureInLookup::kTopEntries; ++cell)
      m_top[cell] = MeasureInLookup::topEntry(cell, 0u);
  }
  // Cell 0 is "none": where no run reaches, both loads stay in it.
  m_words.swap(gMeasureInSpareCells);
  m_words.assign(kCellWords, 0u);
  for (const std::string& text : texts) {
    if (const auto run = singlesWithText(text)) addRun(run->first, run->second);
  }
  clearBits(measureInBitsOf(kMissingValue));
  clearBits(measureInBitsOf(kInvalidValue));
}

MeasureInSet::~MeasureInSet() {
  if (!m_top) return;
  for (uint32_t cell : m_cells) m_top[cell] = MeasureInLookup::topEntry(cell, 0u);
  if (gMeasureInSpareTop == nullptr) gMeasureInSpareTop = m_top.release();
  if (m_words.capacity() > gMeasureInSpareCells.capacity()) gMeasureInSpareCells.swap(m_words);
}

uint32_t MeasureInSet::newCell() {
  // Offsets are 32-bit: a list would need tens of millions of cells of its own to reach that.
  if (m_words.size() > size_t(UINT32_MAX) - kCellWords) throw std::bad_alloc();
  const auto offset = uint32_t(m_words.size());
  m_words.resize(m_words.size() + kCellWords, 0u);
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

uint32_t MeasureInSet::cellOffset(uint32_t cell) const { return m_top[cell] + (cell << 6); }

void MeasureInSet::clearBits(uint32_t bits) {
  const uint32_t offset = cellOffset(bits >> 12);
  if (offset == 0u) return;
  m_words[size_t(offset) + ((bits & 0xFFFu) >> 6)] &= ~(uint64_t(1) << (bits & 63u));
}

// Marks the bit patterns low..high, both included. Runs may overlap (a value listed twice):
// marking is idempotent.
void MeasureInSet::addBits(uint32_t low, uint32_t high) {
  const uint64_t lo = low;
  const uint64_t hi = high;
  for (uint64_t cell = lo >> 12; cell <= hi >> 12; ++cell) {
    const uint64_t a = std::max(lo, cell << 12);
    const uint64_t b = std::min(hi, (cell << 12) + 0xFFFu);
    if (cellOffset(uint32_t(cell)) == 0u) {
      m_top[cell] = MeasureInLookup::topEntry(uint32_t(cell), newCell());
      m_cells.push_back(uint32_t(cell));
    }
    uint64_t* words = m_words.data() + cellOffset(uint32_t(cell));
    for (uint64_t bit = a & 0xFFFu; bit <= (b & 0xFFFu); ++bit) words[bit >> 6] |= uint64_t(1) << (bit & 63u);
  }
}
