#include "subsets/record_tests.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string_view>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "cube/cube_state.h"
#include "platform/runtime/number_parsing.h"
#include "platform/runtime/text.h"
#include "subsets/evaluation_memory.h"
#include "subsets/index_sets.h"
#include "subsets/measure_in_set.h"
#include "subsets/subset_definitions.h"

namespace {

// A measure comparison: whether a data value passes, for one value and for four at once (all
// bits set where it passes). NaN passes none, as the comparisons of one value say.
struct BetweenBounds {
  float low, high;
  bool operator()(float v) const { return (low <= v) & (v <= high); }
#if defined(__SSE2__)
  __m128 operator()(__m128 v) const {
    return _mm_and_ps(_mm_cmple_ps(_mm_set1_ps(low), v), _mm_cmple_ps(v, _mm_set1_ps(high)));
  }
#endif
};

struct BelowBound {
  float bound;
  bool operator()(float v) const { return v < bound; }
#if defined(__SSE2__)
  __m128 operator()(__m128 v) const { return _mm_cmplt_ps(v, _mm_set1_ps(bound)); }
#endif
};

struct AboveBound {
  float bound;
  bool operator()(float v) const { return v > bound; }
#if defined(__SSE2__)
  __m128 operator()(__m128 v) const { return _mm_cmpgt_ps(v, _mm_set1_ps(bound)); }
#endif
};

// flags[i] = (x[i] is a data value and passes) XOR flip, for a run of a column: sixteen values
// a step, their four comparisons packed into sixteen flag bytes.
template <typename Passes>
void judgeColumnRun(const float* x, int32_t n, uint8_t flip, uint8_t* flags, Passes passes) {
  int32_t i = 0;
#if defined(__SSE2__)
  const __m128 missing = _mm_set1_ps(kMissingValue);
  const __m128 invalid = _mm_set1_ps(kInvalidValue);
  const __m128i one = _mm_set1_epi8(1);
  const __m128i flipped = _mm_set1_epi8(char(flip));
  const auto four = [&](const float* p) {
    const __m128 v = _mm_loadu_ps(p);
    const __m128 data = _mm_and_ps(_mm_cmpneq_ps(v, missing), _mm_cmpneq_ps(v, invalid));
    return _mm_castps_si128(_mm_and_ps(data, passes(v)));
  };
  for (; i + 16 <= n; i += 16) {
    const __m128i low = _mm_packs_epi32(four(x + i), four(x + i + 4));
    const __m128i high = _mm_packs_epi32(four(x + i + 8), four(x + i + 12));
    const __m128i bytes = _mm_and_si128(_mm_packs_epi16(low, high), one);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(flags + i), _mm_xor_si128(bytes, flipped));
  }
#endif
  for (; i < n; ++i) {
    const bool data = isDataValue(x[i]);
    const bool pass = passes(x[i]);
    flags[i] = uint8_t((data & pass) ^ flip);
  }
}

template <typename Passes>
void judgeColumnList(const float* x, const int32_t* records, int32_t n, uint8_t flip, uint8_t* flags, Passes passes) {
  for (int32_t i = 0; i < n; ++i) {
    const float v = x[records[i] - 1];
    const bool data = isDataValue(v);
    const bool pass = passes(v);
    flags[i] = uint8_t((data & pass) ^ flip);
  }
}

bool gWideRecordTestsAllowed = true;

#if defined(__x86_64__) && defined(__GNUC__)

// The flags of values v[0..) sixteen at a time where the processor has AVX2: the value numbers
// out of 1..labels made 0, the table read at eight of them at once (four bytes at each, of which
// the first is the flag: the table has three spare bytes at its end) and packed to bytes. Answers
// how many values it judged, a multiple of sixteen.
__attribute__((target("avx2"))) inline __m256i eightDimensionFlags(const int32_t* p, const uint8_t* lut, __m256i beyond) {
  __m256i values = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i known = _mm256_and_si256(_mm256_cmpgt_epi32(values, _mm256_setzero_si256()), _mm256_cmpgt_epi32(beyond, values));
  values = _mm256_and_si256(values, known);
  return _mm256_and_si256(_mm256_i32gather_epi32(reinterpret_cast<const int*>(lut), values, 1), _mm256_set1_epi32(1));
}

__attribute__((target("avx2"))) int32_t judgeDimensionByEights(const int32_t* v, int32_t n, const uint8_t* lut,
                                                               int32_t labels, uint8_t flip, uint8_t* flags) {
  const __m256i beyond = _mm256_set1_epi32(labels + 1);
  const __m128i flipped = _mm_set1_epi8(char(flip));
  int32_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m256i low = eightDimensionFlags(v + i, lut, beyond);
    const __m256i high = eightDimensionFlags(v + i + 8, lut, beyond);
    const __m256i words = _mm256_permute4x64_epi64(_mm256_packs_epi32(low, high), 0xD8);
    const __m128i bytes = _mm_packs_epi16(_mm256_castsi256_si128(words), _mm256_extracti128_si256(words, 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(flags + i), _mm_xor_si128(bytes, flipped));
  }
  return i;
}
#endif

class DimensionTest final : public RecordTest {
public:
  DimensionTest(DimensionMembers members, uint8_t flip) : m_members(std::move(members)), m_flip(flip) {}
  // The table, its size and the column are read into locals first: a store of a flag byte may
  // alias anything, and would make the loop load them again for every record.
  void judgeRun(int32_t first, int32_t n, uint8_t* flags) override {
    const uint8_t* lut = m_members.flags.data();
    const uint32_t labels = m_members.labels;
    const uint8_t flip = m_flip;
    const int32_t* v = m_members.values + (first - 1);
    int32_t i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (recordTestsByEights() && labels < uint32_t(INT32_MAX)) i = judgeDimensionByEights(v, n, lut, int32_t(labels), flip, flags);
#endif
    for (; i < n; ++i) flags[i] = uint8_t(lut[uint32_t(v[i] - 1) < labels ? v[i] : 0] ^ flip);
  }
  void judgeList(int32_t, const int32_t* records, int32_t n, uint8_t* flags) override {
    const uint8_t* lut = m_members.flags.data();
    const uint32_t labels = m_members.labels;
    const uint8_t flip = m_flip;
    const int32_t* values = m_members.values - 1;
    for (int32_t i = 0; i < n; ++i) {
      const int32_t v = values[records[i]];
      flags[i] = uint8_t(lut[uint32_t(v - 1) < labels ? v : 0] ^ flip);
    }
  }

private:
  DimensionMembers m_members;
  uint8_t m_flip;
};

class MeasureInTest final : public RecordTest {
public:
  MeasureInTest(const float* column, const std::vector<std::string>& texts, uint8_t flip)
      : m_column(column), m_set(texts), m_lookup(m_set.lookup()), m_flip(flip) {}
  void judgeRun(int32_t first, int32_t n, uint8_t* flags) override {
    const MeasureInLookup lookup = m_lookup;
    const uint8_t flip = m_flip;
    const float* x = m_column + (first - 1);
    for (int32_t i = 0; i < n; ++i) flags[i] = uint8_t((lookup.containsAt(x + i) ? 1 : 0) ^ flip);
  }
  // Alone, the test keeps the records itself: its two table reads a record take longer than
  // the keeping, which then costs nothing beside them, where flags written and read again do.
  int32_t keepOwnRun(int32_t first, int32_t n, int32_t* list, int32_t kept) override {
    const MeasureInLookup lookup = m_lookup;
    const uint32_t flip = m_flip;
    const float* x = m_column + (first - 1);
    for (int32_t i = 0; i < n; ++i) {
      list[kept] = first + i;
      kept += int32_t((lookup.containsAt(x + i) ? 1u : 0u) ^ flip);
    }
    return kept;
  }
  void judgeList(int32_t, const int32_t* records, int32_t n, uint8_t* flags) override {
    const MeasureInLookup lookup = m_lookup;
    const uint8_t flip = m_flip;
    const float* x = m_column - 1;
    for (int32_t i = 0; i < n; ++i) flags[i] = uint8_t((lookup.containsAt(x + records[i]) ? 1 : 0) ^ flip);
  }

private:
  const float* m_column;
  MeasureInSet m_set;
  MeasureInLookup m_lookup;
  uint8_t m_flip;
};

template <typename Passes>
class MeasureCompareTest final : public RecordTest {
public:
  MeasureCompareTest(const float* column, Passes passes, uint8_t flip) : m_column(column), m_passes(passes), m_flip(flip) {}
  void judgeRun(int32_t first, int32_t n, uint8_t* flags) override {
    judgeColumnRun(m_column + (first - 1), n, m_flip, flags, m_passes);
  }
  void judgeList(int32_t, const int32_t* records, int32_t n, uint8_t* flags) override {
    judgeColumnList(m_column, records, n, m_flip, flags, m_passes);
  }

private:
  const float* m_column;
  Passes m_passes;
  uint8_t m_flip;
};

template <typename Passes>
std::unique_ptr<RecordTest> measureCompareTest(const float* column, Passes passes, uint8_t flip) {
  return std::make_unique<MeasureCompareTest<Passes>>(column, passes, flip);
}

// A region: the AND of an inclusive interval on each of its one to three measures.
class RegionTest final : public RecordTest {
public:
  struct Axis {
    const float* column;
    BetweenBounds bounds;
  };
  explicit RegionTest(std::vector<Axis> axes) : m_axes(std::move(axes)) {}
  void judgeRun(int32_t first, int32_t n, uint8_t* flags) override {
    judge(flags, n, [&](const Axis& a, uint8_t* out) { judgeColumnRun(a.column + (first - 1), n, 0, out, a.bounds); });
  }
  void judgeList(int32_t, const int32_t* records, int32_t n, uint8_t* flags) override {
    judge(flags, n, [&](const Axis& a, uint8_t* out) { judgeColumnList(a.column, records, n, 0, out, a.bounds); });
  }

private:
  template <typename JudgeAxis>
  void judge(uint8_t* flags, int32_t n, JudgeAxis judgeAxis) {
    judgeAxis(m_axes.front(), flags);
    for (size_t k = 1; k < m_axes.size(); ++k) {
      judgeAxis(m_axes[k], m_scratch);
      for (int32_t i = 0; i < n; ++i) flags[i] &= m_scratch[i];
    }
  }
  std::vector<Axis> m_axes;
  uint8_t m_scratch[kRecordTestBlock] = {};
};

// Marks nothing: the Universal Subset, unknown kinds and classes as operands.
class NoRecordTest final : public RecordTest {
public:
  void judgeRun(int32_t, int32_t n, uint8_t* flags) override { std::fill(flags, flags + n, uint8_t(0)); }
  void judgeList(int32_t, const int32_t*, int32_t n, uint8_t* flags) override { std::fill(flags, flags + n, uint8_t(0)); }
};

// Whether any of n flags (0 or 1) is set, eight at a time.
bool anyFlagSet(const uint8_t* flags, int32_t n) {
  uint64_t any = 0;
  int32_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t word;
    std::memcpy(&word, flags + i, 8);
    any |= word;
  }
  for (; i < n; ++i) any |= flags[i];
  return any != 0;
}

// out = (a AND b) or (a OR b), each flag inverted when flip is 1: eight flags a word, each word
// read whole before it is written, since out may be a or b.
void combineFlags(const uint8_t* a, const uint8_t* b, int32_t n, bool isAnd, uint8_t flip, uint8_t* out) {
  const uint64_t flips = flip != 0 ? 0x0101010101010101u : 0;
  int32_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    const uint64_t z = (isAnd ? (x & y) : (x | y)) ^ flips;
    std::memcpy(out + i, &z, 8);
  }
  for (; i < n; ++i) out[i] = uint8_t((isAnd ? (a[i] & b[i]) : (a[i] | b[i])) ^ flip);
}

// A boolean subset and every subset below it, as one test. Each subset below is a node, judged
// once a block in an order that puts every operand before the booleans naming it: a web that names
// its lower subsets again and again (S(k) = S(k-1) AND S(k-2)) judges each of them once, not as
// often as the Fibonacci numbers grow. A node's block of flags lies in a buffer that a later node
// takes over once the last boolean naming it has combined it, so a web however deep holds a few
// blocks of flags at once, and nothing of the length of the list.
class BooleanWebTest final : public RecordTest {
public:
  // Null for a ring or a nesting deeper than kMaxBooleanNesting.
  static std::unique_ptr<RecordTest> make(const SubsetRecord& root, ListPositions list);
  ~BooleanWebTest() override { noteOperandBuffersReleased(m_bufferCount); }

  void judgeRun(int32_t first, int32_t n, uint8_t* flags) override { judgeBlock(first, nullptr, n, flags); }
  void judgeList(int32_t firstPosition, const int32_t* records, int32_t n, uint8_t* flags) override {
    judgeBlock(firstPosition, records, n, flags);
  }
  // Judging by tables follows the definition from its first operand, judges a subset named again
  // only at its first mention, and skips the second operand of an AND whose first kept nothing:
  // the atomic subsets met on that walk, in its order.
  void addUnpacked(std::vector<int16_t>& subsets, std::vector<int16_t>& met) const override {
    addUnpackedOf(int32_t(m_nodes.size()) - 1, subsets, met);
  }

private:
  struct Node {
    int16_t number = 0;                // subset number; 0 for the definition judged itself
    bool unpacks = false;              // an atomic subset: judging it unpacks its values
    std::unique_ptr<RecordTest> test;  // an atomic subset, a region, or one that marks nothing
    bool isIndexSet = false;
    std::vector<uint64_t> marked;      // an index set: bit p - 1 for each position p it marks
    bool isPair = false;
    int32_t left = -1, right = -1;     // the nodes a boolean combines
    bool isAnd = false;
    uint8_t flip = 0;
    int32_t height = 0;                // booleans nested in it, itself included; 0 for the others
    int32_t buffer = -1;               // its block of flags; -1 for the caller's flags
    bool keptAny = false;              // a block of it held a member, seen where it is an AND's first
  };

  int32_t addOperand(int16_t number, const SubsetRecord& s, ListPositions list);
  void assignBuffers();
  uint8_t* flagsOf(const Node& node, uint8_t* out) {
    return node.buffer < 0 ? out : m_flags.data() + size_t(node.buffer) * kRecordTestBlock;
  }
  void judgeBlock(int32_t first, const int32_t* records, int32_t n, uint8_t* flags);
  void addUnpackedOf(int32_t i, std::vector<int16_t>& subsets, std::vector<int16_t>& met) const;

  std::vector<Node> m_nodes;  // operands before the booleans naming them; the definition last
  std::vector<uint8_t> m_flags;  // m_bufferCount blocks
  int32_t m_bufferCount = 0;
};

std::unique_ptr<RecordTest> BooleanWebTest::make(const SubsetRecord& root, ListPositions list) {
  std::unique_ptr<BooleanWebTest> web(new BooleanWebTest);
  const size_t numbers = gCube.Subsets.IsAllocated() ? size_t(std::max(gCube.Subsets.UBound(), 0)) + 1 : 1;
  std::vector<int32_t> nodeOf(numbers, -1);
  std::vector<uint8_t> onPath(numbers, 0);
  // The booleans being followed, from the definition down: each goes on once both its operands
  // have nodes. Followed by hand, so that a nesting deeper than the limit costs no stack.
  struct Step {
    int16_t number;
    SubsetRecord s;
    int operandsSeen;
  };
  std::vector<Step> path{{0, root, 0}};
  while (!path.empty()) {
    Step& step = path.back();
    if (step.operandsSeen < 2) {
      const int16_t operand = step.operandsSeen == 0 ? step.s.BooleanLeft : step.s.BooleanRight;
      ++step.operandsSeen;
      const SubsetRecord& o = gCube.Subsets.at(operand);
      if (nodeOf[size_t(operand)] >= 0) continue;
      if (o.Kind != 2) {
        nodeOf[size_t(operand)] = web->addOperand(operand, o, list);
        continue;
      }
      if (onPath[size_t(operand)] != 0) return nullptr;  // it reaches itself
      onPath[size_t(operand)] = 1;
      path.push_back({operand, o, 0});
      continue;
    }
    Node pair;
    pair.number = step.number;
    pair.isPair = true;
    pair.left = nodeOf[size_t(step.s.BooleanLeft)];
    pair.right = nodeOf[size_t(step.s.BooleanRight)];
    pair.isAnd = step.s.BooleanOperator == 0;
    pair.flip = uint8_t(step.s.BooleanNot != 0 ? 1 : 0);
    pair.height = 1 + std::max(web->m_nodes[size_t(pair.left)].height, web->m_nodes[size_t(pair.right)].height);
    if (pair.height > kMaxBooleanNesting) return nullptr;
    const int16_t number = step.number;
    web->m_nodes.push_back(std::move(pair));
    path.pop_back();
    if (number != 0) {
      onPath[size_t(number)] = 0;
      nodeOf[size_t(number)] = int32_t(web->m_nodes.size()) - 1;
    }
  }
  web->assignBuffers();
  return web;
}

int32_t BooleanWebTest::addOperand(int16_t number, const SubsetRecord& s, ListPositions list) {
  Node node;
  node.number = number;
  switch (s.Kind) {
    case 1:
      unpackSubsetValues(number, s);
      node.unpacks = true;
      node.test = s.AtomicClass == 1 || s.AtomicClass == 2 ? atomicRecordTest(s) : std::make_unique<NoRecordTest>();
      break;
    case 3:
      if (s.RegionType >= 1 && s.RegionType <= 3) node.test = regionRecordTest(s);
      else node.test = std::make_unique<NoRecordTest>();
      break;
    case 4:
      node.isIndexSet = true;
      node.marked = markedIndexSetPositions(number, list.records, list.count);
      break;
    default:
      node.test = std::make_unique<NoRecordTest>();
      break;
  }
  m_nodes.push_back(std::move(node));
  return int32_t(m_nodes.size()) - 1;
}

// A node's buffer is free again once the last boolean naming it has taken its flags, and that
// boolean may write its own into it (each flag is read before it is written).
void BooleanWebTest::assignBuffers() {
  const int32_t count = int32_t(m_nodes.size());
  std::vector<int32_t> lastUse(size_t(count), -1);
  for (int32_t i = 0; i < count; ++i) {
    const Node& node = m_nodes[size_t(i)];
    if (!node.isPair) continue;
    lastUse[size_t(node.left)] = i;
    lastUse[size_t(node.right)] = i;
  }
  std::vector<int32_t> free;
  int32_t buffers = 0;
  for (int32_t i = 0; i < count; ++i) {
    Node& node = m_nodes[size_t(i)];
    if (node.isPair) {
      for (const int32_t operand : {node.left, node.right}) {
        Node& o = m_nodes[size_t(operand)];
        if (lastUse[size_t(operand)] == i && o.buffer >= 0) {
          free.push_back(o.buffer);
          lastUse[size_t(operand)] = -1;  // the same operand on both sides goes back once
        }
      }
    }
    if (i == count - 1) break;  // the definition itself writes the caller's flags
    if (free.empty()) {
      node.buffer = buffers++;
    } else {
      node.buffer = free.back();
      free.pop_back();
    }
  }
  checkEvaluationMemory(size_t(buffers) * kRecordTestBlock);
  m_flags.assign(size_t(buffers) * kRecordTestBlock, 0);
  m_bufferCount = buffers;
  noteOperandBuffersTaken(m_bufferCount);
}

void BooleanWebTest::judgeBlock(int32_t first, const int32_t* records, int32_t n, uint8_t* flags) {
  for (Node& node : m_nodes) {
    uint8_t* out = flagsOf(node, flags);
    if (node.isPair) {
      Node& left = m_nodes[size_t(node.left)];
      const uint8_t* a = flagsOf(left, flags);
      const uint8_t* b = flagsOf(m_nodes[size_t(node.right)], flags);
      if (node.isAnd && !left.keptAny) left.keptAny = anyFlagSet(a, n);
      combineFlags(a, b, n, node.isAnd, node.flip, out);
    } else if (node.isIndexSet) {
      const uint64_t* marked = node.marked.data();
      for (int32_t i = 0; i < n; ++i) {
        const uint32_t bit = uint32_t(first + i - 1);
        out[i] = uint8_t((marked[bit / 64] >> (bit % 64)) & 1u);
      }
    } else if (records) {
      node.test->judgeList(first, records, n, out);
    } else {
      node.test->judgeRun(first, n, out);
    }
  }
}

void BooleanWebTest::addUnpackedOf(int32_t i, std::vector<int16_t>& subsets, std::vector<int16_t>& met) const {
  const Node& node = m_nodes[size_t(i)];
  if (node.number != 0) {
    if (std::find(met.begin(), met.end(), node.number) != met.end()) return;
    met.push_back(node.number);
  }
  if (node.unpacks) subsets.push_back(node.number);
  if (!node.isPair) return;
  addUnpackedOf(node.left, subsets, met);
  if (!node.isAnd || m_nodes[size_t(node.left)].keptAny) addUnpackedOf(node.right, subsets, met);
}
}  // namespace

bool recordTestsByEights() {
#if defined(__x86_64__) && defined(__GNUC__)
  static const bool has = __builtin_cpu_supports("avx2");
  return has && gWideRecordTestsAllowed;
#else
  return false;
#endif
}

void allowRecordTestsByEights(bool allowed) { gWideRecordTestsAllowed = allowed; }

DimensionMembers dimensionMembersOf(const SubsetRecord& s) {
  const int16_t d = s.AtomicDimension;
  const int32_t labels = gCube.ValueLabels.IsAllocated() ? gCube.ValueLabels.UBound(1) : 0;
  DimensionMembers m;
  m.labels = uint32_t(std::max(labels, 0));
  // Three spare bytes: the flags are also read four bytes at a time.
  m.flags.assign(size_t(m.labels) + 4, 0);
  const int16_t op = s.AtomicOperator;
  std::string lo;
  std::string hi;
  // The listed values sorted once: a dimension of many values judged against a long list would
  // otherwise compare every label with every listed value.
  std::vector<std::string_view> listed;
  if (op == 0) {
    listed.reserve(size_t(std::max(gSubsetValueCount, 0)));
    for (int32_t i = 1; i <= gSubsetValueCount; ++i) listed.emplace_back(gSubsetValues(i));
    std::sort(listed.begin(), listed.end());
  }
  if (op == 1) {
    lo = gSubsetValues.at(1);
    hi = gSubsetValues.at(2);
    if (StrComp(lo, hi) > 0) std::swap(lo, hi);
  }
  for (int32_t v = 1; v <= labels; ++v) {
    const std::string& label = gCube.ValueLabels(v, d);
    bool member = false;
    if (op == 0) {
      member = std::binary_search(listed.begin(), listed.end(), std::string_view(label));
    } else if (op == 1) {
      member = StrComp(lo, label) <= 0 && StrComp(label, hi) <= 0;
    } else if (op == 2) {
      member = StrComp(label, gSubsetValues.at(1)) < 0;
    } else {
      member = StrComp(label, gSubsetValues.at(1)) > 0;
    }
    m.flags[size_t(v)] = member ? 1 : 0;
  }
  m.values = gCube.RecordValueNumbers.column(d);
  return m;
}

MeasureBounds measureBoundsOf(const SubsetRecord& s) {
  if (s.AtomicOperator == 1) {
    float lo = CSng(gSubsetValues.at(1));
    float hi = CSng(gSubsetValues.at(2));
    if (lo > hi) std::swap(lo, hi);
    return {lo, hi};
  }
  const float bound = CSng(gSubsetValues.at(1));
  return {bound, bound};
}

std::unique_ptr<RecordTest> atomicRecordTest(const SubsetRecord& s) {
  const uint8_t flip = s.AtomicNot != 0 ? 1 : 0;
  if (s.AtomicClass == 1) return std::make_unique<DimensionTest>(dimensionMembersOf(s), flip);
  const float* x = gCube.MeasureValues.column(s.AtomicMeasure);
  if (s.AtomicOperator == 0) {
    std::vector<std::string> texts;
    texts.reserve(size_t(std::max(gSubsetValueCount, 0)));
    for (int32_t i = 1; i <= gSubsetValueCount; ++i) texts.push_back(gSubsetValues(i));
    return std::make_unique<MeasureInTest>(x, texts, flip);
  }
  const MeasureBounds b = measureBoundsOf(s);
  if (s.AtomicOperator == 1) return measureCompareTest(x, BetweenBounds{b.low, b.high}, flip);
  if (s.AtomicOperator == 2) return measureCompareTest(x, BelowBound{b.low}, flip);
  return measureCompareTest(x, AboveBound{b.low}, flip);
}

std::unique_ptr<RecordTest> regionRecordTest(const SubsetRecord& s) {
  std::vector<RegionTest::Axis> axes;
  axes.push_back({gCube.MeasureValues.column(s.RegionXMeasure), {s.RegionXLow, s.RegionXHigh}});
  if (s.RegionType >= 2) axes.push_back({gCube.MeasureValues.column(s.RegionYMeasure), {s.RegionYLow, s.RegionYHigh}});
  if (s.RegionType >= 3) axes.push_back({gCube.MeasureValues.column(s.RegionZMeasure), {s.RegionZLow, s.RegionZHigh}});
  return std::make_unique<RegionTest>(std::move(axes));
}

std::unique_ptr<RecordTest> booleanRecordTest(const SubsetRecord& s, ListPositions list) {
  return BooleanWebTest::make(s, list);
}

SubsetValuesState SubsetValuesState::now() { return {gSubsetValueCount, gPackedValueString, gSubsetValues}; }

void SubsetValuesState::restore() const {
  gSubsetValueCount = count;
  gPackedValueString = packed;
  gSubsetValues = values;
}

void settleUnpackedValues(const RecordTest& booleanTest, const SubsetValuesState& before) {
  // Unpacking a list of no values leaves the last list in place, so only the whole sequence
  // replayed gives what judging by tables leaves.
  std::vector<int16_t> unpacked;
  std::vector<int16_t> met;
  booleanTest.addUnpacked(unpacked, met);
  before.restore();
  for (const int16_t number : unpacked) unpackSubsetValues(number, gCube.Subsets.at(number));
}

void unpackSubsetValues(int16_t number, const SubsetRecord& s) {
  gSubsetValueCount = s.AtomicValueCount;
  gPackedValueString = gCube.SubsetValueStrings.at(number);
  m012UnPackSubsetValueString();
}
