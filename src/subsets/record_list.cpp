#include "subsets/record_list.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "cube/cube_state.h"
#include "cube/open_cube.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_parsing.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text.h"
#include "shell/error_state.h"
#include "shell/progress.h"
#include "shell/random_index.h"
#include "shell/sampling.h"
#include "subsets/index_sets.h"
#include "subsets/evaluation_memory.h"
#include "subsets/measure_in_set.h"
#include "subsets/record_list_state.h"
#include "subsets/record_tests.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"

namespace {

// The record tests below combine their comparisons with & rather than &&: on real data a
// comparison goes either way at random, and a branch per comparison costs more than doing all.

// While a record list is built from all records, list position j holds record j + 1 and the list
// is written only by the final compaction: reading a list that says nothing would cost as much
// as the judging itself. Cleared again before the list is handed out.
bool gPositionsAreRecords = false;

// What a build of the list tells the Processing window every 1000 positions. A build outside any
// operation tells nothing. A build inside an operation shows its progress, so that the events are
// served while it lasts (on ten million records judged through a web of a hundred booleans the
// build is the longest part of a drawing), and leaves a cancel request to the operation's own
// loops after it. Operation 11 and the builds in a row end the build at a cancel request, with
// an empty list.
enum class ListProgress { Silent, Report, ReportAndCancel };
ListProgress gListProgress = ListProgress::Silent;

// Sets the progress of the builds within its life, and restores the one before whatever ends it.
class ListProgressScope {
public:
  explicit ListProgressScope(ListProgress progress) : m_before(gListProgress) { gListProgress = progress; }
  ~ListProgressScope() { gListProgress = m_before; }
  ListProgressScope(const ListProgressScope&) = delete;
  ListProgressScope& operator=(const ListProgressScope&) = delete;

private:
  ListProgress m_before;
};

// Writes the member flags (NOT applied) of every list position and counts them.
template <typename IsMember>
void markPositions(VbArray<int16_t>& table, int32_t& count, int16_t flip, IsMember isMember) {
  const int32_t n = gActiveRecordCount;
  const int32_t* list = gActiveRecordNumbers.data();
  int16_t* t = table.data();
  int32_t members = 0;
  if (gPositionsAreRecords) {
    for (int32_t j = 0; j < n; ++j) {
      const int16_t flag = int16_t((isMember(j + 1) ? 1 : 0) ^ flip);
      t[j] = flag;
      members += flag;
    }
  } else {
    for (int32_t j = 0; j < n; ++j) {
      const int16_t flag = int16_t((isMember(list[j]) ? 1 : 0) ^ flip);
      t[j] = flag;
      members += flag;
    }
  }
  count += members;
}

// Inside an operation the Processing window hears of every 1000 positions; under operation 11 it
// may cancel, which leaves an empty list.
bool cancelledAt(int32_t end, int32_t n) {
  if (gListProgress == ListProgress::Silent || end % 1000 != 0) return false;
  showProcessingProgress(end, n);
  if (gListProgress != ListProgress::ReportAndCancel || gCancelRequested != 1) return false;
  gActiveRecordCount = 0;
  return true;
}

// Compacts the list to the positions `keep(position, record)` accepts, in place: a kept
// position is never before the place it moves to. The store is unconditional and only the
// count moves, so that a mixed subset costs no mispredicted branches.
template <typename Keep>
void keepPositions(Keep keep) {
  const int32_t n = gActiveRecordCount;
  int32_t* list = gActiveRecordNumbers.data();
  int32_t kept = 0;
  for (int32_t start = 0; start < n; start += 1000) {
    const int32_t end = n - start > 1000 ? start + 1000 : n;
    if (gPositionsAreRecords) {
      for (int32_t j = start; j < end; ++j) {
        list[kept] = j + 1;
        kept += keep(j, j + 1) ? 1 : 0;
      }
    } else {
      for (int32_t j = start; j < end; ++j) {
        const int32_t r = list[j];
        list[kept] = r;
        kept += keep(j, r) ? 1 : 0;
      }
    }
    if (cancelledAt(end, n)) return;
  }
  gActiveRecordCount = kept;
}

// Keeps the list positions whose records the compiled test accepts, in place, a block at a time:
// each block is judged into flags that stay in the cache and then compacted, the store
// unconditional and only the count moving, sixteen flags at once where they agree. Progress and
// a cancel as keepPositions has them.
int32_t keepRun(int32_t first, int32_t n, const uint8_t* flags, int32_t* list, int32_t kept) {
  int32_t i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i steps = _mm_setr_epi32(0, 1, 2, 3);
  for (; i + 16 <= n; i += 16) {
    const int none = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(flags + i)), zero));
    if (none == 0xFFFF) continue;
    if (none == 0) {
      const __m128i base = _mm_add_epi32(_mm_set1_epi32(first + i), steps);
      for (int k = 0; k < 4; ++k)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(list + kept + 4 * k), _mm_add_epi32(base, _mm_set1_epi32(4 * k)));
      kept += 16;
      continue;
    }
    for (int32_t j = i; j < i + 16; ++j) {
      list[kept] = first + j;
      kept += flags[j];
    }
  }
#endif
  for (; i < n; ++i) {
    list[kept] = first + i;
    kept += flags[i];
  }
  return kept;
}

// The same for listed records (list + start, judged already); what is kept never lands after
// the place it is read from.
int32_t keepListed(int32_t start, int32_t n, const uint8_t* flags, int32_t* list, int32_t kept) {
  const int32_t* from = list + start;
  int32_t i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (; i + 16 <= n; i += 16) {
    const int none = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(flags + i)), zero));
    if (none == 0xFFFF) continue;
    if (none == 0) {
      __m128i r[4];
      for (int k = 0; k < 4; ++k) r[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i + 4 * k));
      for (int k = 0; k < 4; ++k) _mm_storeu_si128(reinterpret_cast<__m128i*>(list + kept + 4 * k), r[k]);
      kept += 16;
      continue;
    }
    for (int32_t j = i; j < i + 16; ++j) {
      const int32_t r = from[j];
      list[kept] = r;
      kept += flags[j];
    }
  }
#endif
  for (; i < n; ++i) {
    const int32_t r = from[i];
    list[kept] = r;
    kept += flags[i];
  }
  return kept;
}

#if defined(__x86_64__) && defined(__GNUC__)
// Where the processor has AVX2 the members of eight records are packed to the front with one
// shuffle, its order read from a table by the eight flags, and stored at once: a record then
// costs a fraction of a cycle, where one at a time costs more than judging it. The same result,
// record for record, as the loops above.
struct PackOrders {
  alignas(32) int32_t order[256][8];
  uint8_t count[256];
};

const PackOrders& packOrders() {
  static const PackOrders orders = [] {
    PackOrders o{};
    for (int mask = 0; mask < 256; ++mask) {
      int k = 0;
      for (int lane = 0; lane < 8; ++lane)
        if (mask & (1 << lane)) o.order[mask][k++] = lane;
      o.count[mask] = uint8_t(k);
      for (; k < 8; ++k) o.order[mask][k] = 0;
    }
    return o;
  }();
  return orders;
}

__attribute__((target("avx2"))) int eightFlags(const uint8_t* flags) {
  return _mm_movemask_epi8(_mm_cmpgt_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(flags)), _mm_setzero_si128())) & 0xFF;
}

__attribute__((target("avx2"))) int32_t keepRunByEights(int32_t first, int32_t n, const uint8_t* flags, int32_t* list,
                                                        int32_t kept) {
  const PackOrders& p = packOrders();
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  int32_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const int mask = eightFlags(flags + i);
    const __m256i records = _mm256_add_epi32(_mm256_set1_epi32(first + i), lanes);
    const __m256i order = _mm256_load_si256(reinterpret_cast<const __m256i*>(p.order[mask]));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(list + kept), _mm256_permutevar8x32_epi32(records, order));
    kept += p.count[mask];
  }
  for (; i < n; ++i) {
    list[kept] = first + i;
    kept += flags[i];
  }
  return kept;
}

__attribute__((target("avx2"))) int32_t keepListedByEights(int32_t start, int32_t n, const uint8_t* flags, int32_t* list,
                                                           int32_t kept) {
  const PackOrders& p = packOrders();
  const int32_t* from = list + start;
  int32_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const int mask = eightFlags(flags + i);
    // Read before the store, which may cover them: what is kept never lands after its place.
    const __m256i records = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
    const __m256i order = _mm256_load_si256(reinterpret_cast<const __m256i*>(p.order[mask]));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(list + kept), _mm256_permutevar8x32_epi32(records, order));
    kept += p.count[mask];
  }
  for (; i < n; ++i) {
    const int32_t r = from[i];
    list[kept] = r;
    kept += flags[i];
  }
  return kept;
}
#endif

void keepJudged(RecordTest& test) {
  const int32_t n = gActiveRecordCount;
  int32_t* list = gActiveRecordNumbers.data();
  int32_t kept = 0;
  alignas(16) uint8_t flags[kRecordTestBlock];
#if defined(__x86_64__) && defined(__GNUC__)
  const bool eights = recordTestsByEights();
#endif
  for (int32_t start = 0; start < n; start += kRecordTestBlock) {
    const int32_t end = std::min(n, start + kRecordTestBlock);
    if (gPositionsAreRecords) {
      const int32_t keptByTest = test.keepOwnRun(start + 1, end - start, list, kept);
      if (keptByTest >= 0) {
        kept = keptByTest;
      } else {
        test.judgeRun(start + 1, end - start, flags);
#if defined(__x86_64__) && defined(__GNUC__)
        if (eights) {
          kept = keepRunByEights(start + 1, end - start, flags, list, kept);
        } else
#endif
          kept = keepRun(start + 1, end - start, flags, list, kept);
      }
    } else {
      test.judgeList(start + 1, list + start, end - start, flags);
#if defined(__x86_64__) && defined(__GNUC__)
      if (eights) {
        kept = keepListedByEights(start, end - start, flags, list, kept);
      } else
#endif
        kept = keepListed(start, end - start, flags, list, kept);
    }
    if (cancelledAt(end, n)) return;
  }
  gActiveRecordCount = kept;
}

// The tests below hand `use(flip, isMember)` the record test of a definition, so that one test
// serves both a membership table (boolean operands, the brush) and the direct compaction of the
// list (a subset judged alone).

template <typename Use>
void withDimensionTest(const SubsetRecord& s, Use use) {
  const DimensionMembers members = dimensionMembersOf(s);
  use(int16_t(s.AtomicNot != 0 ? 1 : 0), [&members](int32_t r) { return members.contains(r); });
}

template <typename Use>
void withMeasureTest(const SubsetRecord& s, Use use) {
  const float* x = gCube.MeasureValues.column(s.AtomicMeasure);
  const int16_t flip = s.AtomicNot != 0 ? 1 : 0;
  switch (s.AtomicOperator) {
    case 0: {
      // Compiled once per evaluation: a record then costs two table loads, however long the
      // list is.
      std::vector<std::string> texts;
      texts.reserve(size_t(std::max(gSubsetValueCount, 0)));
      for (int32_t i = 1; i <= gSubsetValueCount; ++i) texts.push_back(gSubsetValues(i));
      const MeasureInSet set(texts);
      const MeasureInLookup lookup = set.lookup();
      use(flip, [x, lookup](int32_t r) { return lookup.containsAt(x + (r - 1)); });
      return;
    }
    case 1: {
      const MeasureBounds b = measureBoundsOf(s);
      const float lo = b.low, hi = b.high;
      use(flip, [x, lo, hi](int32_t r) {
        const float v = x[r - 1];
        return isDataValue(v) & (lo <= v) & (v <= hi);
      });
      return;
    }
    case 2: {
      const float bound = measureBoundsOf(s).low;
      use(flip, [x, bound](int32_t r) {
        const float v = x[r - 1];
        return isDataValue(v) & (v < bound);
      });
      return;
    }
    default: {
      const float bound = measureBoundsOf(s).low;
      use(flip, [x, bound](int32_t r) {
        const float v = x[r - 1];
        return isDataValue(v) & (v > bound);
      });
      return;
    }
  }
}

struct Interval {
  const float* values;
  float low;
  float high;
  bool contains(int32_t r) const {
    const float v = values[r - 1];
    return isDataValue(v) & (low <= v) & (v <= high);
  }
};

Interval intervalOf(int16_t measure, float low, float high) {
  return {gCube.MeasureValues.column(measure), low, high};
}

// `axes` 1, 2 or 3: the X, X-Y or X-Y-Z box of a region.
template <typename Use>
void withRegionTest(const SubsetRecord& s, int16_t axes, Use use) {
  const Interval x = intervalOf(s.RegionXMeasure, s.RegionXLow, s.RegionXHigh);
  if (axes == 1) {
    use(int16_t(0), [x](int32_t r) { return x.contains(r); });
    return;
  }
  const Interval y = intervalOf(s.RegionYMeasure, s.RegionYLow, s.RegionYHigh);
  if (axes == 2) {
    use(int16_t(0), [x, y](int32_t r) {
      const bool inX = x.contains(r);
      const bool inY = y.contains(r);
      return inX & inY;
    });
    return;
  }
  const Interval z = intervalOf(s.RegionZMeasure, s.RegionZLow, s.RegionZHigh);
  use(int16_t(0), [x, y, z](int32_t r) {
    const bool inX = x.contains(r);
    const bool inY = y.contains(r);
    const bool inZ = z.contains(r);
    return inX & inY & inZ;
  });
}

// A use that writes a membership table.
auto markInto(VbArray<int16_t>& table, int32_t& count) {
  return [&table, &count](int16_t flip, auto isMember) {
    markPositions(table, count, flip, isMember);
  };
}

int32_t gPairDepth = 0;

// The subset that the outermost pair of the running evaluation judges, for the messages of a
// nesting too deep or of memory running out: its number when the caller knows it (0 for a
// definition not yet stored).
int16_t gJudgedSubsetNumber = 0;
SubsetRecord gJudgedSubset;

// The subset whose records the list holds: the one evaluated last.
int16_t gListSubsetNumber = 0;
SubsetRecord gListSubset;

struct PairDepthGuard {
  PairDepthGuard() {
    if (++gPairDepth > kMaxBooleanNesting) {
      gPairDepth = 0;
      raiseError(28,
                 "Out of stack space: the boolean subset " + subsetTextForMessages(gJudgedSubsetNumber, gJudgedSubset) +
                     " of the cube \"" + gCubeFilePath + "\" nests boolean subsets more than " +
                     vbFormat(kMaxBooleanNesting, "##,###,##0") + " deep",
                 gCubeFilePath);
    }
  }
  ~PairDepthGuard() {
    if (gPairDepth > 0) --gPairDepth;
  }
};

// Judging by tables, what a definition that the blocks cannot take goes through (a ring, a nesting
// deeper than kMaxBooleanNesting, an operand that fails to compile): each operand is judged into
// a table of the whole list, the second operand of each level into that level's table.
//
// One evaluation judges each operand once. In a web of boolean subsets, S(k) = S(k-1) AND
// S(k-2), the lower subsets are named ever more often (as the Fibonacci numbers grow), and judged
// anew at every mention a web 40 deep costs a hundred million judgements of the whole list. An
// operand that the definition names more than once keeps its membership flags from its first
// judgement until its last mention; an operand named once is judged as it always was, and costs
// no copy.
class OperandMemo {
public:
  bool active() const { return m_active; }

  // Counts how often each subset is named as an operand of the definition `root`, following
  // every boolean operand once (a ring, which only a damaged cube holds, ends the walk).
  void start(const SubsetRecord& root) {
    const int32_t S = gCube.Header.SubsetCount;
    m_uses.assign(size_t(std::max(S, 0)) + 1, 0);
    m_stored.assign(m_uses.size(), {});
    std::vector<uint8_t> followed(m_uses.size(), 0);
    std::vector<const SubsetRecord*> pending{&root};
    while (!pending.empty()) {
      const SubsetRecord& s = *pending.back();
      pending.pop_back();
      for (int16_t operand : {s.BooleanLeft, s.BooleanRight}) {
        if (operand < 1 || operand > S) continue;
        ++m_uses[size_t(operand)];
        const SubsetRecord& o = gCube.Subsets(operand);
        if (o.Kind == 2 && followed[size_t(operand)] == 0) {
          followed[size_t(operand)] = 1;
          pending.push_back(&o);
        }
      }
    }
    for (size_t k = 0; k < m_uses.size(); ++k) m_stored[k].shared = m_uses[k] >= 2;
    m_active = true;
  }

  void stop() {
    m_active = false;
    for (const Stored& stored : m_stored)
      if (stored.judged) noteOperandBuffersReleased(1);
    m_uses.clear();
    m_stored.clear();
  }

  // Judges operand `number` into `table` (zeroed by the caller) through `judge`, or copies the
  // flags of its earlier judgement in this evaluation.
  template <typename Judge>
  void judge(int16_t number, VbArray<int16_t>& table, int32_t& count, Judge judgeOnce) {
    if (!m_active || number < 1 || size_t(number) >= m_uses.size()) {
      judgeOnce(table, count);
      return;
    }
    Stored& stored = m_stored[size_t(number)];
    if (!stored.shared) {
      judgeOnce(table, count);
      return;
    }
    const int32_t n = gActiveRecordCount;
    int16_t* t = table.data();
    if (stored.judged) {
      std::copy(stored.flags.begin(), stored.flags.end(), t);
      count += stored.count;
    } else {
      int32_t members = 0;
      judgeOnce(table, members);
      count += members;
      checkEvaluationMemory(size_t(n));
      stored.flags.assign(t, t + n);
      stored.count = members;
      stored.judged = true;
      noteOperandBuffersTaken(1);
    }
    // After its last mention the flags go; a mention beyond the count would judge afresh.
    if (--m_uses[size_t(number)] == 0 && stored.judged) {
      stored.judged = false;
      stored.flags = {};
      noteOperandBuffersReleased(1);
    }
  }

private:
  struct Stored {
    bool shared = false;  // named more than once: judged once, then copied
    bool judged = false;
    int32_t count = 0;
    std::vector<uint8_t> flags;  // one per list position, 1 = member
  };
  bool m_active = false;
  std::vector<int32_t> m_uses;  // mentions left, by subset number
  std::vector<Stored> m_stored;
};

OperandMemo gOperandMemo;

// The tables of the second operands, one per nesting level of the running evaluation by tables;
// let go when it ends. A deque: a deeper level added later must not move the tables the outer
// levels hold.
std::deque<VbArray<int16_t>> gLevelTables;

VbArray<int16_t>& clearedTable(int32_t level, int32_t n) {
  if (size_t(level) >= gLevelTables.size()) gLevelTables.resize(size_t(level) + 1);
  VbArray<int16_t>& table = gLevelTables[size_t(level)];
  if (table.IsAllocated() && table.LBound() == 1 && table.UBound() == n) {
    std::fill(table.begin(), table.end(), int16_t(0));
    return table;
  }
  const bool fresh = !table.IsAllocated();
  checkEvaluationMemory(size_t(n) * sizeof(int16_t));
  table.ReDim(1, n);
  if (fresh) noteOperandBuffersTaken(1);
  return table;
}

void releaseLevelTables() {
  for (const VbArray<int16_t>& table : gLevelTables)
    if (table.IsAllocated()) noteOperandBuffersReleased(1);
  gLevelTables.clear();
}

// Holds the memo and the level tables for the outermost pair of an evaluation by tables; nested
// pairs use them as they stand.
class EvaluationScope {
public:
  explicit EvaluationScope(const SubsetRecord& root) : m_outermost(!gOperandMemo.active()) {
    if (!m_outermost) return;
    gJudgedSubset = root;
    gOperandMemo.start(root);
  }
  ~EvaluationScope() {
    if (!m_outermost) return;
    gOperandMemo.stop();
    releaseLevelTables();
    gJudgedSubsetNumber = 0;
  }
  EvaluationScope(const EvaluationScope&) = delete;
  EvaluationScope& operator=(const EvaluationScope&) = delete;

private:
  bool m_outermost;
};

void fillWithAllRecords() {
  int32_t* list = gActiveRecordNumbers.data();
  for (int32_t j = 0; j < gActiveRecordCount; ++j) list[j] = j + 1;
}

// Hands the list positions back to the list itself: an index set marks by looking records up.
void writeListOfAllRecords() {
  if (!gPositionsAreRecords) return;
  fillWithAllRecords();
  gPositionsAreRecords = false;
}

// The base list: all records, or the kept sample (drawn anew when the choice changed). All
// records are only sized here; positions stand for records until the list is written.
void buildBaseList() {
  const int32_t n = recordCount();
  if (gSamplingDisabled == 1 || sampleChoice() == 0) {
    gRecordNoArraySample = 0;
    if (!(gActiveRecordNumbers.IsAllocated() && gActiveRecordNumbers.LBound() == 1 &&
          gActiveRecordNumbers.UBound() == n)) {
      checkEvaluationMemory(size_t(n) * sizeof(int32_t));
      gActiveRecordNumbers.ReDimForOverwrite(1, n);
    }
    gActiveRecordCount = n;
    gPositionsAreRecords = true;
    return;
  }
  if (sampleChoice() != gRecordNoArraySample) {
    gRecordNoArraySample = sampleChoice();
    const int32_t size = n > 0 ? gSampleSize : 0;
    checkEvaluationMemory(size_t(std::max(size, 0)) * sizeof(int32_t));
    gKeptSampleRecords.ReDim(1, size);
    for (int32_t j = 1; j <= size; ++j) m001RandomIndex(n, gKeptSampleRecords(j));
    gKeptSampleCount = size;
  }
  checkEvaluationMemory(size_t(std::max(gKeptSampleCount, 0)) * sizeof(int32_t));
  gActiveRecordNumbers = gKeptSampleRecords;
  gActiveRecordCount = gKeptSampleCount;
}

// Where the list's positions stand while it is judged.
ListPositions listPositions() {
  return {gPositionsAreRecords ? nullptr : gActiveRecordNumbers.data(), gActiveRecordCount};
}

// The test of a boolean subset by blocks, or null when the blocks cannot take it (a ring, a
// nesting too deep, an operand's definition that fails to compile); judging by tables then gives
// what it always gave, the error where it arose or none where an AND never looked. The unpacked
// values are as they were when it is null.
std::unique_ptr<RecordTest> booleanByBlocks(const SubsetRecord& s, const SubsetValuesState& before) {
  std::unique_ptr<RecordTest> test;
  try {
    test = booleanRecordTest(s, listPositions());
  } catch (const RuntimeError&) {
    test.reset();
  }
  if (!test) before.restore();
  return test;
}

// A boolean subset judged by blocks straight into the list: false (nothing changed) when the
// blocks cannot take it.
bool keepBooleanByBlocks(const SubsetRecord& s) {
  if (gActiveRecordCount == 0) return false;
  const SubsetValuesState before = SubsetValuesState::now();
  const std::unique_ptr<RecordTest> test = booleanByBlocks(s, before);
  if (!test) return false;
  keepJudged(*test);
  settleUnpackedValues(*test, before);
  return true;
}

// The same into a membership table of the list (the brush, the intersection with the brush).
bool judgeBooleanByBlocks(const SubsetRecord& s, VbArray<int16_t>& table, int32_t& count) {
  const SubsetValuesState before = SubsetValuesState::now();
  const std::unique_ptr<RecordTest> test = booleanByBlocks(s, before);
  if (!test) return false;
  const int32_t n = gActiveRecordCount;
  const int32_t* list = gPositionsAreRecords ? nullptr : gActiveRecordNumbers.data();
  int16_t* t = table.data();
  alignas(16) uint8_t flags[kRecordTestBlock];
  int32_t members = 0;
  for (int32_t start = 0; start < n; start += kRecordTestBlock) {
    const int32_t m = std::min(kRecordTestBlock, n - start);
    if (list) test->judgeList(start + 1, list + start, m, flags);
    else test->judgeRun(start + 1, m, flags);
    for (int32_t i = 0; i < m; ++i) {
      t[start + i] = flags[i];
      members += flags[i];
    }
  }
  count += members;
  settleUnpackedValues(*test, before);
  return true;
}

std::string subsetTextOfNumber(int16_t number) {
  if (!gCube.Subsets.inRange(number)) return "\"" + vbFormat(number, "###0") + "\"";
  return subsetTextForMessages(number, gCube.Subsets(number));
}

// A definition the program made in memory (the active subset AND the brush) is named by its
// operands.
std::string pairTextForMessages(const SubsetRecord& s) {
  if (s.Id != 0) return "the subset " + subsetTextForMessages(gJudgedSubsetNumber, s);
  return "the subsets " + subsetTextOfNumber(s.BooleanLeft) + " and " + subsetTextOfNumber(s.BooleanRight);
}

void pairByTables(const SubsetRecord& subset, VbArray<int16_t>& table, int32_t& count);

// Whatever ends a build, a list of all records that was never written is written before anyone
// reads it (an error half-way leaves the whole list, as before the subset was judged).
struct BaseListGuard {
  ~BaseListGuard() { writeListOfAllRecords(); }
};

void judgeSubsetOperandOnce(int16_t number, VbArray<int16_t>& table, int32_t& count);

}  // namespace

void judgeSubsetOperand(int16_t number, VbArray<int16_t>& table, int32_t& count) {
  if (gOperandMemo.active()) {
    gOperandMemo.judge(number, table, count, [number](VbArray<int16_t>& into, int32_t& members) {
      judgeSubsetOperandOnce(number, into, members);
    });
    return;
  }
  gJudgedSubsetNumber = number;
  try {
    judgeSubsetOperandOnce(number, table, count);
  } catch (const std::bad_alloc&) {
    throw outOfMemoryError("evaluating the subset " + subsetTextOfNumber(number));
  }
}

void judgeSubsetOperandByTables(int16_t number, VbArray<int16_t>& table, int32_t& count) {
  if (!gOperandMemo.active()) {
    const SubsetRecord s = gCube.Subsets.at(number);
    if (s.Kind == 2) {
      gJudgedSubsetNumber = number;
      if (gActiveRecordCount > 0) pairByTables(s, table, count);
      return;
    }
  }
  judgeSubsetOperand(number, table, count);
}

std::string recordListSubsetText() {
  if (gListSubsetNumber == 0) return {};
  return subsetTextForMessages(gListSubsetNumber, gListSubset);
}

namespace {

void judgeSubsetOperandOnce(int16_t number, VbArray<int16_t>& table, int32_t& count) {
  const SubsetRecord s = gCube.Subsets.at(number);
  switch (s.Kind) {
    case 1:
      unpackSubsetValues(number, s);
      m013BuildAtomicTruthTable(s, table, count);
      break;
    case 2:
      // Inside an evaluation by tables its operands go the same way.
      if (gOperandMemo.active()) pairByTables(s, table, count);
      else m013ProcessSubsetPair(s, table, count);
      break;
    case 3:
      if (s.RegionType == 1) m013BuildXTruthTable(s, table, count);
      else if (s.RegionType == 2) m013BuildXYTruthTable(s, table, count);
      else if (s.RegionType == 3) m013BuildXYZTruthTable(s, table, count);
      break;
    case 4:
      writeListOfAllRecords();
      m037MarkIndexSetRecords(number, table, count);
      break;
    default:
      break;
  }
}

}  // namespace

void m013BuildAtomicTruthTable(const SubsetRecord& subset, VbArray<int16_t>& table, int32_t& count) {
  gCurrentProcName = "m013BuildAtomicTruthTable";
  if (gActiveRecordCount == 0) return;
  if (subset.AtomicClass == 1) withDimensionTest(subset, markInto(table, count));
  else if (subset.AtomicClass == 2) withMeasureTest(subset, markInto(table, count));
}

void m013ProcessSubsetPair(const SubsetRecord& subset, VbArray<int16_t>& table, int32_t& count) {
  gCurrentProcName = "m013ProcessSubsetPair";
  if (gOperandMemo.active()) {
    pairByTables(subset, table, count);
    return;
  }
  if (gActiveRecordCount == 0) return;
  try {
    if (!judgeBooleanByBlocks(subset, table, count)) pairByTables(subset, table, count);
  } catch (const std::bad_alloc&) {
    throw outOfMemoryError("evaluating " + pairTextForMessages(subset));
  }
}

namespace {

void pairByTables(const SubsetRecord& subset, VbArray<int16_t>& table, int32_t& count) {
  gCurrentProcName = "m013ProcessSubsetPair";
  const EvaluationScope evaluation(subset);
  PairDepthGuard guard;
  const int32_t n = gActiveRecordCount;
  if (n == 0) return;
  // The first operand is judged into the result table itself, the second into this level's
  // scratch table; the two are then combined in place.
  int16_t* t = table.data();
  std::fill(t, t + n, int16_t(0));
  int32_t leftCount = 0;
  int32_t rightCount = 0;
  const int16_t flip = subset.BooleanNot != 0 ? 1 : 0;
  const bool isAnd = subset.BooleanOperator == 0;
  judgeSubsetOperand(subset.BooleanLeft, table, leftCount);
  int32_t members = 0;
  if (leftCount == 0 && isAnd) {
    // An empty first operand decides an AND alone: the second need not be judged.
    for (int32_t j = 0; j < n; ++j) t[j] = flip;
    count += flip ? n : 0;
    return;
  }
  VbArray<int16_t>& right = clearedTable(gPairDepth, n);
  judgeSubsetOperand(subset.BooleanRight, right, rightCount);
  const int16_t* b = right.data();
  for (int32_t j = 0; j < n; ++j) {
    const int16_t both = isAnd ? int16_t(t[j] & b[j]) : int16_t(t[j] | b[j]);
    const int16_t flag = int16_t((both != 0 ? 1 : 0) ^ flip);
    t[j] = flag;
    members += flag;
  }
  count += members;
}

}  // namespace

void m013BuildXTruthTable(const SubsetRecord& subset, VbArray<int16_t>& table, int32_t& count) {
  gCurrentProcName = "m013BuildXTruthTable";
  withRegionTest(subset, 1, markInto(table, count));
}

void m013BuildXYTruthTable(const SubsetRecord& subset, VbArray<int16_t>& table, int32_t& count) {
  gCurrentProcName = "m013BuildXYTruthTable";
  withRegionTest(subset, 2, markInto(table, count));
}

void m013BuildXYZTruthTable(const SubsetRecord& subset, VbArray<int16_t>& table, int32_t& count) {
  gCurrentProcName = "m013BuildXYZTruthTable";
  withRegionTest(subset, 3, markInto(table, count));
}

namespace {

void buildRecordList(int16_t subset) {
  BaseListGuard guard;
  buildBaseList();
  if (subset == 1) return;
  const SubsetRecord s = gCube.Subsets.at(subset);
  // A definition compacts the list straight from its record test, judged a block at a time;
  // only a definition the blocks cannot take needs a membership table per operand.
  if (s.Kind == 1) {
    unpackSubsetValues(subset, s);
    if (gActiveRecordCount == 0) return;
    if (s.AtomicClass == 1 || s.AtomicClass == 2) keepJudged(*atomicRecordTest(s));
    else gActiveRecordCount = 0;
  } else if (s.Kind == 3) {
    if (s.RegionType >= 1 && s.RegionType <= 3) keepJudged(*regionRecordTest(s));
    else gActiveRecordCount = 0;
  } else if (s.Kind == 4) {
    gPositionsAreRecords = false;
    m037LoadIndexSetRecords(subset);
    return;
  } else if (s.Kind == 2) {
    if (!keepBooleanByBlocks(s) && gActiveRecordCount > 0) {
      const int32_t n = gActiveRecordCount;
      checkEvaluationMemory(size_t(n) * sizeof(int16_t));
      VbArray<int16_t> table(1, n);
      int32_t count = 0;
      gJudgedSubsetNumber = subset;
      pairByTables(s, table, count);
      gCurrentProcName = "m013LockedBuildRecordNoArray";
      const int16_t* t = table.data();
      keepPositions([t](int32_t j, int32_t) { return t[j] != 0; });
    }
  } else {
    gActiveRecordCount = 0;
  }
  gCurrentProcName = "m013LockedBuildRecordNoArray";
  gPositionsAreRecords = false;
}

}  // namespace

void m013LockedBuildRecordNoArray(int16_t& subset) {
  gCurrentProcName = "m013LockedBuildRecordNoArray";
  if (subset == 0) subset = 1;
  gListSubsetNumber = subset;
  gListSubset = gCube.Subsets.inRange(subset) ? gCube.Subsets(subset) : SubsetRecord{};
  try {
    buildRecordList(subset);
  } catch (const std::bad_alloc&) {
    throw outOfMemoryError("evaluating the subset " + subsetTextOfNumber(subset));
  }
}

void m013BuildRecordNoArrayDirect(int16_t& subset) {
  gCurrentProcName = "m013BuildRecordNoArrayDirect";
  const ListProgressScope progress(gListProgress == ListProgress::Silent ? ListProgress::Report : gListProgress);
  m013LockedBuildRecordNoArray(subset);
}

void m013BuildRecordNoArrayWatched(int16_t& subset) {
  gCurrentProcName = "m013BuildRecordNoArrayWatched";
  {
    const ListProgressScope progress(ListProgress::ReportAndCancel);
    m013LockedBuildRecordNoArray(subset);
  }
  if (gCancelRequested == 1) gActiveRecordCount = 0;
}

void m013RunBuildRecordNoArrayOperation() {
  const ListProgressScope progress(ListProgress::ReportAndCancel);
  m013LockedBuildRecordNoArray(gRecordListSubset);
}
