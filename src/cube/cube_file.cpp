#include "cube/cube_file.h"

#include "cube/record_visitors.h"
#include "platform/runtime/ansi.h"
#include "platform/runtime/number_parsing.h"
#include "platform/runtime/text.h"
#include "shell/progress.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

[[maybe_unused]] constexpr uint64_t fixedHeaderBytes() {
  const CubeHeaderRecord header;
  HeaderSizeCounter counter;
  visitCubeHeader(header, counter);
  return counter.bytes;
}
// Clang 14 cannot build libstdc++'s std::string in a constant expression (the fuzzer build uses
// it); the cube file tests check the same length at run time.
#if !defined(__clang__)
static_assert(fixedHeaderBytes() == kCubeHeaderFixedBytes, "the header's fields must add up to 1244 bytes");
#endif

}  // namespace

// ---- element records: each moves through its field list in record_visitors.h ----

void writeSeparation(RecordWriter& w, const SeparationRecord& s) { writeElement(w, s); }
void readSeparation(RecordReader& r, SeparationRecord& s) { readElement(r, s); }
void writeSepArray(RecordWriter& w, const SepArrayRecord& s) { writeElement(w, s); }
void readSepArray(RecordReader& r, SepArrayRecord& s) { readElement(r, s); }
void writeUniArray(RecordWriter& w, const UniArrayRecord& u) { writeElement(w, u); }
void readUniArray(RecordReader& r, UniArrayRecord& u) { readElement(r, u); }
void writeSliceArray(RecordWriter& w, const SliceArrayRecord& s) { writeElement(w, s); }
void readSliceArray(RecordReader& r, SliceArrayRecord& s) { readElement(r, s); }
void writeSubset(RecordWriter& w, const SubsetRecord& s) { writeElement(w, s); }
void readSubset(RecordReader& r, SubsetRecord& s) { readElement(r, s); }
void writeIndexSet(RecordWriter& w, const IndexSetRecord& s) { writeElement(w, s); }
void readIndexSet(RecordReader& r, IndexSetRecord& s) { readElement(r, s); }
void writeSlideHead(RecordWriter& w, const SlideHeadRecord& s) { writeElement(w, s); }
void readSlideHead(RecordReader& r, SlideHeadRecord& s) { readElement(r, s); }
void writeSlide(RecordWriter& w, const SlideRecord& s) { writeElement(w, s); }
void readSlide(RecordReader& r, SlideRecord& s) { readElement(r, s); }

namespace {

// Clang 14 cannot build libstdc++'s std::string in a constant expression (the fuzzer build uses
// it); the GCC build checks the lengths.
#if !defined(__clang__)
static_assert(elementDiskBytes<SeparationRecord>() == SeparationRecord::kDiskBytes);
static_assert(elementDiskBytes<SepArrayRecord>() == SepArrayRecord::kDiskBytes);
static_assert(elementDiskBytes<UniArrayRecord>() == UniArrayRecord::kDiskBytes);
static_assert(elementDiskBytes<SliceArrayRecord>() == SliceArrayRecord::kDiskBytes);
static_assert(elementDiskBytes<SubsetRecord>() == SubsetRecord::kDiskBytes);
static_assert(elementDiskBytes<IndexSetRecord>() == IndexSetRecord::kDiskBytes);
static_assert(elementDiskBytes<SlideHeadRecord>() == SlideHeadRecord::kDiskBytes);
static_assert(elementDiskBytes<SlideRecord>() == SlideRecord::kFixedDiskBytes);
#endif

}  // namespace

namespace {

// ---- checks of a record read from a file ----

// Most of the checks run once the whole record is read, when the reader stands at its end; so
// that a refusal names the field at fault and not the end of the file, each checked array's first
// element is placed here as it is read.
struct ElementPlaces {
  uint64_t header = 0;
  uint64_t separations = 0;
  uint64_t sepArrays = 0;
  uint64_t uniArrays = 0;
  uint64_t dimensionValueCounts = 0;
  uint64_t recordValueNumbers = 0;
  uint64_t sliceArrays = 0;
  uint64_t subsets = 0;
  uint64_t subsetValueStringsEnd = 0;  // string elements vary in length: placed back from the end
  uint64_t partitionValueParts = 0;
  uint64_t indexSets = 0;
  uint64_t indexSetRecordNumbers = 0;
};

// Where element 1 of an array of fixed-length elements lies that the reader has just passed.
template <typename A>
uint64_t firstElementAt(const RecordReader& r, const A& a, uint64_t elementBytes) {
  return r.offset() - (a.IsAllocated() ? uint64_t(a.Count()) * elementBytes : 0);
}

// Where string element i of an array lies, from the end of the array: the elements from i on are
// measured as they are stored.
uint64_t stringElementAt(const VbArray<std::string>& a, int32_t i, uint64_t arrayEnd) {
  RecordWriter w;
  for (int32_t k = i; k <= a.UBound(); ++k) w.writeString(a(k));
  return arrayEnd - w.size();
}

// The numbers of one block of the file (the header, one element record) that begins at byte `at`;
// a refusal names the field by the block's field list, and its own offset.
template <typename Block>
struct BlockChecks {
  RecordReader& r;
  const Block& block;
  uint64_t at;

  template <typename T>
  void range(const T& field, int64_t low, int64_t high) const {
    const int64_t v = int64_t(field);
    if (v < low || v > high) refuse(field, rangeProblem(v, low, high));
  }
  template <typename T>
  [[noreturn]] void refuse(const T& field, const std::string& problem) const {
    const FieldFinder place = findField(block, &field);
    r.failAt(at + place.offset, place.name, problem);
  }
};

// The checks of element i of an array of element records of fixed length (lower bound 1, as the
// reader makes sure) whose element 1 lies at `firstAt`.
template <typename R>
BlockChecks<R> elementChecks(RecordReader& r, const VbArray<R>& a, int32_t i, uint64_t firstAt) {
  return {r, a(i), firstAt + uint64_t(i - 1) * R::kDiskBytes};
}

// An element of an array of numbers, by its index from 0.
template <typename T>
[[noreturn]] void refuseElement(RecordReader& r, uint64_t firstAt, size_t index, const char* what,
                                const std::string& problem) {
  r.failAt(firstAt + index * sizeof(T), what, problem);
}

void checkHeaderCounts(const BlockChecks<CubeHeaderRecord>& f) {
  const CubeHeaderRecord& h = f.block;
  if (h.Magic != kCubeMagic) f.refuse(h.Magic, "this is not a cube file");
  if (10 * h.Version + h.Release != 33)
    f.refuse(h.Release,
             "the cube is of release " + std::to_string(10 * h.Version + h.Release) + ", not 33");
  f.range(h.DimensionCount, 0, INT16_MAX);
  f.range(h.MeasureCount, 0, INT16_MAX);
  f.range(h.SubsetCount, 1, INT16_MAX);
  f.range(h.IndexSetCount, 0, INT16_MAX);
  f.range(h.IndexSetEntryCount, 0, INT32_MAX);
  f.range(h.SlideCount, 0, INT16_MAX);
  f.range(h.RecordCount, 0, INT32_MAX);
  f.range(h.MaxValueCount, 0, INT32_MAX);
  f.range(h.Partition.PartitionPartCount, 0, INT16_MAX);
  f.range(h.Partition.PartitionValueCount, 0, INT32_MAX);
}

// The header's own numbers that the program uses as indexes or loop limits. A cube without
// dimensions still names dimension 1 in its defaults (nothing indexes it then), and a cube
// without measures keeps the new-cube measure defaults.
void checkHeaderNumbers(const BlockChecks<CubeHeaderRecord>& f) {
  const CubeHeaderRecord& h = f.block;
  const int64_t dims = std::max<int64_t>(h.DimensionCount, 1);
  const int64_t measures = h.MeasureCount > 0 ? h.MeasureCount : 3;
  auto measure = [&](const int16_t& v) { f.range(v, 0, measures); };
  auto dimension = [&](const int16_t& v) { f.range(v, 0, dims); };
  // Subset numbers beyond the count are read as 1 (or 0 for the brush subset) by the loader.
  auto subset = [&](const int16_t& v) { f.range(v, 0, INT16_MAX); };

  dimension(h.Choices.SeparationDimension);
  dimension(h.QuantileArrays.UniArrayDimension);
  dimension(h.Partition.PartitionDimension);
  subset(h.ActiveSubset);
  subset(h.BrushSubset);
  subset(h.SelectedSubset);
  for (const int16_t* v :
       {&h.Choices.BaseMeasure, &h.Choices.FixedMeasure, &h.Choices.RunningMeasure, &h.DoublePlotMeasures.DoubleScatterLeftXMeasure,
        &h.DoublePlotMeasures.DoubleScatterLeftYMeasure, &h.DoublePlotMeasures.DoubleScatterRightXMeasure, &h.DoublePlotMeasures.DoubleScatterRightYMeasure,
        &h.DoublePlotMeasures.DoubleSunflowerLeftXMeasure, &h.DoublePlotMeasures.DoubleSunflowerLeftYMeasure,
        &h.DoublePlotMeasures.DoubleSunflowerRightXMeasure, &h.DoublePlotMeasures.DoubleSunflowerRightYMeasure, &h.Quantile.QuantileMeasure,
        &h.ZSpace.ZMeasure, &h.ZSpace.ZSpaceXMeasure, &h.ZSpace.ZSpaceYMeasure,
        &h.ZSpace.ZSpaceLocalZMeasure, &h.ZSpace.ZSpaceLocalXMeasure, &h.ZSpace.ZSpaceLocalYMeasure})
    measure(*v);

  f.range(h.ScatterMatrix.MatrixMeasureCount, 0, 12);
  for (int32_t i = 1; i <= h.ScatterMatrix.MatrixMeasureCount; ++i)
    measure(h.ScatterMatrix.MatrixMeasures(i));
  f.range(h.Sunflower.SunflowerMatrixMeasureCount, 0, 6);
  for (int32_t i = 1; i <= h.Sunflower.SunflowerMatrixMeasureCount; ++i)
    measure(h.Sunflower.SunflowerMatrixMeasures(i));
  f.range(h.PlotArray.PlotArrayMeasureCount, 0, 36);
  for (int32_t i = 1; i <= h.PlotArray.PlotArrayMeasureCount; ++i)
    measure(h.PlotArray.PlotArrayMeasures(i));
  f.range(h.PlotArray.FreePlotCount, 0, 36);
  for (int32_t i = 1; i <= h.PlotArray.FreePlotCount; ++i) {
    measure(h.PlotArray.FreePlotXMeasures(i));
    measure(h.PlotArray.FreePlotYMeasures(i));
  }
  f.range(h.PlotArray.CurrentFreePlot, 0, 36);
  f.range(h.PlotArray.PlotArraySelectedCell, 0, 36);
  f.range(h.QuantileArrays.QuantileArrayMeasureCount, 0, 36);
  for (int32_t i = 1; i <= h.QuantileArrays.QuantileArrayMeasureCount; ++i)
    measure(h.QuantileArrays.QuantileArrayMeasures(i));
  f.range(h.ZSpace.ZSliceCount, 0, 100);
  f.range(h.ZSpace.CurrentZSlice, 0, 100);

  f.range(h.Diagrams.CurrentDiagram, 0, 4);
  f.range(h.Diagrams.Diagram1PartCount, 0, 13);
  f.range(h.Diagrams.Diagram1DividerCount, 0, 11);
  f.range(h.Diagrams.Diagram2PartCount, 0, 13);
  f.range(h.Diagrams.Diagram2DividerCount, 0, 11);
  f.range(h.Diagrams.Diagram3PartCount, 0, 13);
  f.range(h.Diagrams.Diagram3RingCount, 0, 11);
  f.range(h.Diagrams.Diagram4PartCount, 0, 13);
  f.range(h.Diagrams.Diagram4SectorCount, 0, 12);
  const DividerDiagramsBlock& d = h.Diagrams;
  for (const int16_t* v :
       {&d.Diagram1PreviousBaseMeasure, &d.Diagram1PreviousFixedMeasure, &d.Diagram2PreviousBaseMeasure,
        &d.Diagram2PreviousFixedMeasure, &d.Diagram3PreviousBaseMeasure, &d.Diagram3PreviousFixedMeasure,
        &d.Diagram4PreviousBaseMeasure, &d.Diagram4PreviousFixedMeasure})
    measure(*v);

  f.range(h.Partition.PartitionSelectedPart, 0, h.Partition.PartitionPartCount);
  f.range(h.DimensionArray.DimensionArrayCount, 0, 9);
  for (int32_t i = 1; i <= h.DimensionArray.DimensionArrayCount; ++i)
    dimension(h.DimensionArray.DimensionArrayDimensions(i));
  f.range(h.DimensionArray.DimensionArraySelectedCell, 0, 9);
  f.range(h.SubsetArray.SubsetArrayCount, 0, 16);
  for (int32_t i = 1; i <= h.SubsetArray.SubsetArrayCount; ++i)
    subset(h.SubsetArray.SubsetArraySubsets(i));
}

// The settings records of one dimension or measure. `Checks` is the reader's BlockChecks, which
// refuses the file, or a slide's, which notes the fault: the same rules serve both, so that a
// slide record the cube would refuse once it is committed is never taken from a slide.
template <typename Checks>
void checkSeparationRecord(const Checks& f, int64_t maxValue) {
  const SeparationRecord& s = f.block;
  f.range(s.ValueCount, 0, 9);
  f.range(s.SelectedSlot, 0, 10);
  for (int32_t i = 1; i <= s.ValueCount && i <= 9; ++i) f.range(s.ValueNumbers(i), 0, maxValue);
}

template <typename Checks>
void checkGridRecord(const Checks& f, int64_t maxValue) {
  const auto& g = f.block;
  f.range(g.CellCount, 0, 36);
  for (int32_t i = 1; i <= g.CellCount && i <= 36; ++i) f.range(g.CellValues(i), 0, maxValue);
}

template <typename Checks>
void checkSliceArrayRecord(const Checks& f) {
  const SliceArrayRecord& s = f.block;
  f.range(s.CellCount, 0, 36);
  f.range(s.SliceCount, 0, 100);
  for (int32_t i = 1; i <= s.CellCount && i <= 36; ++i) f.range(s.CellSlices(i), 0, 100);
}

// The checks of one settings record of a slide: the first field out of range is noted.
template <typename Block>
struct SlideBlockChecks {
  const Block& block;
  SlideRecordFault& fault;

  template <typename T>
  void range(const T& field, int64_t low, int64_t high) const {
    const int64_t v = int64_t(field);
    if (!fault.Field.empty() || (v >= low && v <= high)) return;
    fault.Field = findField(block, &field).name;
    fault.Problem = rangeProblem(v, low, high);
  }
};

// An atomic subset's packed value list (for every value its length as four digits, then the
// values run together) must hold the values its operator reads: BETWEEN two, the comparisons
// one. The count is bounded by the text, so that no list larger than the file is made of it; a
// length that is no four digits would be read as a negative or enormous length, and a bound of a
// measure predicate that is no number fits no comparison.
void checkAtomicValues(const BlockChecks<SubsetRecord>& f, RecordReader& r, const CubeRecord& c,
                       int32_t i, const ElementPlaces& places) {
  const SubsetRecord& s = f.block;
  const std::string& packed = c.SubsetValueStrings(i);
  const int32_t needed = s.AtomicOperator == 0 ? 0 : s.AtomicOperator == 1 ? 2 : 1;
  const int32_t room = Len(packed) / 4;
  auto valueCount = [](int64_t n) { return std::to_string(n) + (n == 1 ? " value" : " values"); };
  if (s.AtomicValueCount < needed)
    f.refuse(s.AtomicValueCount, "the operator " + std::to_string(s.AtomicOperator) + " reads " +
                                     valueCount(needed) + ", the subset has " +
                                     valueCount(s.AtomicValueCount));
  if (s.AtomicValueCount > room)
    f.refuse(s.AtomicValueCount, "the value list has room for " + valueCount(room) + ", not " +
                                     std::to_string(s.AtomicValueCount));
  auto refuseList = [&](const std::string& problem) {
    r.failAt(stringElementAt(c.SubsetValueStrings, i, places.subsetValueStringsEnd),
             "SubsetValueStrings", problem + " (the value list of subset " + std::to_string(i) + ")");
  };
  // The length fields lead the text; being digits, each is one byte.
  const int32_t n = s.AtomicValueCount;
  auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
  for (int32_t k = 1; k <= n; ++k) {
    const std::string_view field = std::string_view(packed).substr(size_t(4 * (k - 1)), 4);
    if (!std::all_of(field.begin(), field.end(), isDigit))
      refuseList("the length of value " + std::to_string(k) + " is \"" + std::string(field) +
                 "\", not four digits");
  }
  if (s.AtomicClass != 2 || needed == 0) return;
  std::string_view values = std::string_view(packed).substr(size_t(4 * n));
  for (int32_t k = 1; k <= needed; ++k) {
    const int32_t length = std::stoi(packed.substr(size_t(4 * (k - 1)), 4));
    const std::string value = Mid(values, 1, length);
    values.remove_prefix(value.size());
    try {
      (void)CSng(value);
    } catch (const RuntimeError&) {
      refuseList("the bound \"" + value + "\" of a measure predicate is no single-precision number");
    }
  }
}

// What the record-list builder and the subset texts and windows read of each definition, by its
// kind: the dimension or measure of a predicate or region, the values of a predicate, the
// operands of a boolean subset. A number outside the cube's counts would be a column outside the
// arrays.
void checkSubset(const BlockChecks<SubsetRecord>& f, RecordReader& r, const CubeRecord& c, int32_t i,
                 const ElementPlaces& places) {
  const SubsetRecord& s = f.block;
  const int32_t D = c.Header.DimensionCount;
  const int32_t M = c.Header.MeasureCount;
  const int32_t S = c.Header.SubsetCount;
  f.range(s.Kind, 0, 4);
  f.range(s.AtomicDimension, 0, std::max(D, 0));
  f.range(s.AtomicMeasure, 0, M);
  f.range(s.AtomicValueCount, 0, INT32_MAX);
  f.range(s.BooleanLeft, 0, S);
  f.range(s.BooleanRight, 0, S);
  f.range(s.RegionXMeasure, 0, M);
  f.range(s.RegionYMeasure, 0, M);
  f.range(s.RegionZMeasure, 0, M);
  switch (s.Kind) {
    case 1:
      f.range(s.AtomicClass, 1, 2);
      if (s.AtomicClass == 1) f.range(s.AtomicDimension, 1, D);
      else f.range(s.AtomicMeasure, 1, M);
      checkAtomicValues(f, r, c, i, places);
      break;
    case 2:
      f.range(s.BooleanLeft, 1, S);
      f.range(s.BooleanRight, 1, S);
      break;
    case 3:
      // Another region type marks no record and reads no measure.
      if (s.RegionType < 1 || s.RegionType > 3) break;
      f.range(s.RegionXMeasure, 1, M);
      if (s.RegionType >= 2) f.range(s.RegionYMeasure, 1, M);
      if (s.RegionType == 3) f.range(s.RegionZMeasure, 1, M);
      break;
    default:
      break;
  }
}

// Boolean operands may name any subset, an earlier or a later one (a changed boolean subset may
// be built on subsets made after it), but never lead back to the subset itself: judging a subset
// on a ring would call itself without end. A walk from every boolean subset, without recursion,
// marks the subsets on the current path.
void checkBooleanRings(RecordReader& r, const CubeRecord& c, const ElementPlaces& places) {
  const int32_t S = c.Header.SubsetCount;
  enum : uint8_t { kUnseen, kOnPath, kDone };
  std::vector<uint8_t> state(size_t(S) + 1, kUnseen);
  struct Step {
    int32_t subset;
    int operand;  // the next operand to follow: 0 left, 1 right, 2 none left
  };
  std::vector<Step> path;
  for (int32_t first = 1; first <= S; ++first) {
    if (state[size_t(first)] != kUnseen) continue;
    state[size_t(first)] = kOnPath;
    path.push_back({first, 0});
    while (!path.empty()) {
      const Step step = path.back();
      const SubsetRecord& s = c.Subsets(step.subset);
      if (s.Kind != 2 || step.operand == 2) {
        state[size_t(step.subset)] = kDone;
        path.pop_back();
        continue;
      }
      path.back().operand += 1;
      const int16_t& operand = step.operand == 0 ? s.BooleanLeft : s.BooleanRight;
      if (state[size_t(operand)] == kOnPath) {
        const BlockChecks<SubsetRecord> f = elementChecks(r, c.Subsets, step.subset, places.subsets);
        if (operand == step.subset)
          f.refuse(operand, "subset " + std::to_string(step.subset) + " names itself as its operand");
        f.refuse(operand, "the operand " + std::to_string(operand) + " of subset " +
                              std::to_string(step.subset) +
                              " leads back to it through the operands of boolean subsets");
      }
      if (state[size_t(operand)] == kUnseen) {
        state[size_t(operand)] = kOnPath;
        path.push_back({operand, 0});
      }
    }
  }
}

// Numbers inside the arrays that later code uses as indexes. `valueNumbersInRange`: the record
// value numbers were all found in range as they arrived, and need no second look.
void checkContents(RecordReader& r, const CubeRecord& c, bool valueNumbersInRange,
                   const ElementPlaces& places) {
  const CubeHeaderRecord& h = c.Header;
  const int32_t D = h.DimensionCount;
  const int32_t M = h.MeasureCount;
  const int32_t V = h.MaxValueCount;
  const int32_t S = h.SubsetCount;
  const int32_t N = h.RecordCount;
  if (D > 0) {
    for (int32_t d = 1; d <= D; ++d) {
      const int32_t count = c.DimensionValueCounts(d);
      if (count < 0 || count > V)
        refuseElement<int32_t>(r, places.dimensionValueCounts, size_t(d - 1), "DimensionValueCounts",
                               rangeProblem(count, 0, V));
      const int32_t* column = c.RecordValueNumbers.column(d);
      for (int32_t k = 0; k < N && !valueNumbersInRange; ++k)
        if (column[k] < -1 || column[k] > count)
          refuseElement<int32_t>(r, places.recordValueNumbers, size_t(d - 1) * size_t(N) + size_t(k),
                                 "RecordValueNumbers", rangeProblem(column[k], -1, count));
      checkSeparationRecord(elementChecks(r, c.Separations, d, places.separations), V);
      checkGridRecord(elementChecks(r, c.SepArrays, d, places.sepArrays), V);
      checkGridRecord(elementChecks(r, c.UniArrays, d, places.uniArrays), V);
    }
  }
  for (int32_t m = 1; m <= M; ++m) {
    checkSliceArrayRecord(elementChecks(r, c.SliceArrays, m, places.sliceArrays));
  }
  for (int32_t i = 1; i <= S; ++i)
    checkSubset(elementChecks(r, c.Subsets, i, places.subsets), r, c, i, places);
  checkBooleanRings(r, c, places);
  const int64_t entries = h.IndexSetEntryCount;
  for (int32_t i = 1; i <= h.IndexSetCount; ++i) {
    const BlockChecks<IndexSetRecord> f = elementChecks(r, c.IndexSets, i, places.indexSets);
    f.range(f.block.EntryCount, 0, entries);
    f.range(f.block.FirstEntry, 1, entries + 1);
    const int64_t last = int64_t(f.block.FirstEntry) + f.block.EntryCount - 1;
    if (last > entries)
      f.refuse(f.block.EntryCount, "the set's last entry " + std::to_string(last) +
                                       " lies beyond the " + std::to_string(entries) +
                                       " entries of IndexSetRecordNumbers");
  }
  const int32_t* records = c.IndexSetRecordNumbers.data();
  for (size_t k = 0, n = c.IndexSetRecordNumbers.Count(); k < n; ++k)
    if (records[k] < 1 || records[k] > N)
      refuseElement<int32_t>(r, places.indexSetRecordNumbers, k, "IndexSetRecordNumbers",
                             rangeProblem(records[k], 1, N));
  const int16_t* parts = c.PartitionValueParts.data();
  for (size_t k = 0, n = c.PartitionValueParts.Count(); k < n; ++k)
    if (parts[k] < 0 || parts[k] > h.Partition.PartitionPartCount)
      refuseElement<int16_t>(r, places.partitionValueParts, k, "PartitionValueParts",
                             rangeProblem(parts[k], 0, h.Partition.PartitionPartCount));
}

}  // namespace

SlideRecordFaults slideRecordFaults(const SlideRecord& slide, const CubeHeaderRecord& live) {
  const int64_t V = live.MaxValueCount;
  SlideRecordFaults faults;
  checkSeparationRecord(SlideBlockChecks<SeparationRecord>{slide.Separation, faults.separation}, V);
  checkGridRecord(SlideBlockChecks<SepArrayRecord>{slide.SepArray, faults.separation}, V);
  checkGridRecord(SlideBlockChecks<UniArrayRecord>{slide.UniArray, faults.uniArray}, V);
  checkSliceArrayRecord(SlideBlockChecks<SliceArrayRecord>{slide.SliceArray, faults.slice});
  return faults;
}

SlideRecordFault SlideRecordFaults::first() const {
  for (const SlideRecordFault* f : {&separation, &uniArray, &slice})
    if (!f->Field.empty()) return *f;
  return {};
}

uint64_t cubeHeaderLength(const CubeHeaderRecord& header) {
  RecordWriter w;
  w.writeString(header.Partition.PartitionSelectedPartName);
  return kCubeHeaderFixedBytes + w.size() - 2;
}

void writeCubeHeader(RecordWriter& w, const CubeHeaderRecord& header) {
  HeaderWriter v{w};
  visitCubeHeader(header, v);
}

CubeHeaderRecord readCubeHeader(RecordReader& r) {
  CubeHeaderRecord header;
  HeaderReader v{r};
  visitCubeHeader(header, v);
  return header;
}

std::vector<uint8_t> cubeHeaderBytes(const CubeHeaderRecord& header) {
  RecordWriter w;
  writeCubeHeader(w, header);
  return w.takeBytes();
}

namespace {

// Calls `v` with what part `p` of the record holds: v.header(h), v.text(s) for the notes,
// v.array(a) for a dynamic array of numbers or texts, v.records(a, writeElement) for an array of
// element records. Every write of the record goes through here, so that a part's offset and
// bytes are those of a whole write.
template <typename V>
void visitCubePart(const CubeRecord& c, CubePart p, V&& v) {
  switch (p) {
    case CubePart::Header: return v.header(c.Header);
    case CubePart::Notes: return v.text(c.Notes);
    case CubePart::Separations: return v.records(c.Separations, writeSeparation);
    case CubePart::SepArrays: return v.records(c.SepArrays, writeSepArray);
    case CubePart::UniArrays: return v.records(c.UniArrays, writeUniArray);
    case CubePart::DimensionValueCounts: return v.array(c.DimensionValueCounts);
    case CubePart::RecordValueNumbers: return v.array(c.RecordValueNumbers);
    case CubePart::ValueLabels: return v.array(c.ValueLabels);
    case CubePart::DimensionReserved: return v.array(c.DimensionReserved);
    case CubePart::DimensionDataTypes: return v.array(c.DimensionDataTypes);
    case CubePart::DimenRecordCounts: return v.array(c.DimenRecordCounts);
    case CubePart::DimenActiveRecordCounts: return v.array(c.DimenActiveRecordCounts);
    case CubePart::MeasureValues: return v.array(c.MeasureValues);
    case CubePart::MeasureRanges:
      v.array(c.MeasureMinimums);
      v.array(c.MeasureMaximums);
      v.array(c.MeasureReversed);
      v.array(c.MeasureRangeReduced);
      v.array(c.MeasureReducedMinimums);
      v.array(c.MeasureReducedMaximums);
      return v.array(c.MeasureJitter);
    case CubePart::DimensionNames: return v.array(c.DimensionNames);
    case CubePart::DimensionDescriptions: return v.array(c.DimensionDescriptions);
    case CubePart::MeasureNames: return v.array(c.MeasureNames);
    case CubePart::MeasureDescriptions: return v.array(c.MeasureDescriptions);
    case CubePart::MeasureUnits: return v.array(c.MeasureUnits);
    case CubePart::MeasureScaleSpecs: return v.array(c.MeasureScaleSpecs);
    case CubePart::MeasureDataTypes: return v.array(c.MeasureDataTypes);
    case CubePart::SliceArrays: return v.records(c.SliceArrays, writeSliceArray);
    case CubePart::MeasureFirstDates: return v.array(c.MeasureFirstDates);
    case CubePart::MeasureLastDates: return v.array(c.MeasureLastDates);
    case CubePart::Subsets: return v.records(c.Subsets, writeSubset);
    case CubePart::SubsetNames: return v.array(c.SubsetNames);
    case CubePart::SubsetValueStrings: return v.array(c.SubsetValueStrings);
    case CubePart::Slides: return v.records(c.Slides, writeSlide);
    case CubePart::PartitionValueParts: return v.array(c.PartitionValueParts);
    case CubePart::PartitionPartNames: return v.array(c.PartitionPartNames);
    case CubePart::IndexSets: return v.records(c.IndexSets, writeIndexSet);
    case CubePart::IndexSetRecordNumbers: return v.array(c.IndexSetRecordNumbers);
    case CubePart::End: return;
  }
}

CubePart nextPart(CubePart p) { return CubePart(int(p) + 1); }

struct PartWriter {
  RecordWriter& w;
  void header(const CubeHeaderRecord& h) { writeCubeHeader(w, h); }
  void text(const std::string& s) { w.writeString(s); }
  template <typename A>
  void array(const A& a) { w.writeArray(a); }
  template <typename A, typename F>
  void records(const A& a, F&& writeElement) { w.writeRecordArray(a, writeElement); }
};

void writeCubeParts(RecordWriter& w, const CubeRecord& c, CubePart from, CubePart to) {
  for (CubePart p = from; p != to; p = nextPart(p)) visitCubePart(c, p, PartWriter{w});
}

size_t descriptorBytes(int dims) { return 2 + size_t(dims) * 8; }

uint64_t textBytes(const std::string& s) { return 2 + ansiFromUtf8(s).size(); }

// The length of record parts as a whole write gives them, from the arrays' counts: an array of
// numbers costs the same on a cube of any size, and no byte is built.
struct PartLengthCounter {
  uint64_t bytes = 0;

  void header(const CubeHeaderRecord& h) { bytes += cubeHeaderLength(h); }
  void text(const std::string& s) { bytes += textBytes(s); }
  template <typename T>
  void array(const VbArray<T>& a) {
    bytes += a.IsAllocated() ? descriptorBytes(1) : 2;
    elements(a.data(), a.Count());
  }
  template <typename T>
  void array(const VbArray2<T>& a) {
    bytes += a.IsAllocated() ? descriptorBytes(2) : 2;
    elements(a.data(), a.Count());
  }
  template <typename T, typename F>
  void records(const VbArray<T>& a, F&&) {
    bytes += a.IsAllocated() ? descriptorBytes(1) : 2;
    if constexpr (std::is_same_v<T, SlideRecord>) {
      for (const SlideRecord& slide : a)
        bytes += SlideRecord::kFixedDiskBytes + cubeHeaderLength(slide.Header) - kCubeHeaderFixedBytes +
                 textBytes(slide.Notes) - 2;
    } else {
      bytes += uint64_t(a.Count()) * T::kDiskBytes;
    }
  }

private:
  template <typename T>
  void elements(const T* data, size_t n) {
    if constexpr (std::is_same_v<T, std::string>) {
      for (size_t i = 0; i < n; ++i) bytes += textBytes(data[i]);
    } else {
      bytes += uint64_t(n) * sizeof(T);
    }
  }
};

}  // namespace

uint64_t cubePartsLength(const CubeRecord& c, CubePart from, CubePart to) {
  PartLengthCounter counter;
  for (CubePart p = from; p != to; p = nextPart(p)) visitCubePart(c, p, counter);
  return counter.bytes;
}

void writeCubeRecord(RecordWriter& w, const CubeRecord& c) {
  writeCubeParts(w, c, CubePart::Header, CubePart::End);
}

uint64_t cubeMeasureValuesOffset(const CubeRecord& c) {
  return cubePartsLength(c, CubePart::Header, CubePart::MeasureValues);
}

namespace {
// NaN and the infinities are values no import writes; a damaged or foreign file may hold them.
// They become the invalid value, which every plot, list and statistic already passes by, and a
// measure's minimum or maximum of that kind is worked out again from the data that remain, so
// that no scale is built on a range that cannot be drawn.
// The checks of a piece run over lanes of eight numbers at once: a piece is checked while it is
// in the cache, and one number at a time the checks would cost as much as the read itself. Where
// the processor has 256-bit integer vectors a lane group is one instruction, elsewhere two.
typedef uint32_t CubePieceLanes __attribute__((vector_size(32)));
constexpr size_t kCubePieceLanes = sizeof(CubePieceLanes) / sizeof(uint32_t);
#if defined(__x86_64__)
#define MORVANE_CUBE_PIECE_CHECK __attribute__((target_clones("avx2", "default")))
#else
#define MORVANE_CUBE_PIECE_CHECK
#endif

template <typename T>
[[gnu::always_inline]] inline void loadLanes(CubePieceLanes& v, const T* p) {
  std::memcpy(&v, p, sizeof v);
}

// The largest of each lane, unsigned: the checks keep a running maximum per lane and compare it
// once at the end, two instructions per lane group instead of a compare and a merge each.
[[gnu::always_inline]] inline void keepLargest(CubePieceLanes& largest, const CubePieceLanes& v) {
  largest = largest > v ? largest : v;
}

uint32_t largestLane(const CubePieceLanes& lanes) {
  uint32_t largest = 0;
  for (size_t k = 0; k < kCubePieceLanes; ++k) largest = std::max(largest, uint32_t(lanes[k]));
  return largest;
}

// Whether every value number of a piece of RecordValueNumbers (elements first.. of the block,
// records fastest) lies in -1..its dimension's value count. A wrong one is rare, and then the
// whole check runs again to name it.
MORVANE_CUBE_PIECE_CHECK bool valueNumbersInRange(const int32_t* block, size_t first, size_t count,
                                                  size_t records, const VbArray<int32_t>& valueCounts) {
  for (size_t i = first, end = first + count; i < end;) {
    const size_t column = i / records;
    const size_t stop = std::min(end, (column + 1) * records);
    // v in -1..count is v + 1 in 0..count + 1, compared unsigned.
    const uint32_t limit = uint32_t(valueCounts(int32_t(column + 1))) + 1u;
    // Four lane groups at a time, in four running maximums that do not wait on each other.
    CubePieceLanes m0{}, m1{}, m2{}, m3{};
    for (; i + 4 * kCubePieceLanes <= stop; i += 4 * kCubePieceLanes) {
      CubePieceLanes v0, v1, v2, v3;
      loadLanes(v0, block + i);
      loadLanes(v1, block + i + kCubePieceLanes);
      loadLanes(v2, block + i + 2 * kCubePieceLanes);
      loadLanes(v3, block + i + 3 * kCubePieceLanes);
      keepLargest(m0, v0 + 1u);
      keepLargest(m1, v1 + 1u);
      keepLargest(m2, v2 + 1u);
      keepLargest(m3, v3 + 1u);
    }
    keepLargest(m0, m1);
    keepLargest(m2, m3);
    keepLargest(m0, m2);
    uint32_t largest = largestLane(m0);
    for (; i < stop; ++i) largest = std::max(largest, uint32_t(block[i]) + 1u);
    if (largest > limit) return false;
  }
  return true;
}

// A measure value that is no finite single (a file from elsewhere) reads as invalid. Its bits
// shifted left by one (the sign dropped) are then at least those of an infinity so shifted.
MORVANE_CUBE_PIECE_CHECK void invalidateNonFiniteValues(float* values, size_t count) {
  constexpr uint32_t kShiftedInfinity = 0x7F800000u << 1;
  size_t i = 0;
  CubePieceLanes m0{}, m1{}, m2{}, m3{};
  for (; i + 4 * kCubePieceLanes <= count; i += 4 * kCubePieceLanes) {
    CubePieceLanes v0, v1, v2, v3;
    loadLanes(v0, values + i);
    loadLanes(v1, values + i + kCubePieceLanes);
    loadLanes(v2, values + i + 2 * kCubePieceLanes);
    loadLanes(v3, values + i + 3 * kCubePieceLanes);
    keepLargest(m0, v0 << 1);
    keepLargest(m1, v1 << 1);
    keepLargest(m2, v2 << 1);
    keepLargest(m3, v3 << 1);
  }
  keepLargest(m0, m1);
  keepLargest(m2, m3);
  keepLargest(m0, m2);
  uint32_t largest = largestLane(m0);
  for (; i < count; ++i) {
    uint32_t u = 0;
    std::memcpy(&u, values + i, sizeof u);
    largest = std::max(largest, u << 1);
  }
  if (largest < kShiftedInfinity) return;
  for (i = 0; i < count; ++i)
    if (!std::isfinite(values[i])) values[i] = kInvalidValue;
}

// The bulk arrays are most of a large cube's read (on ten million records over half a second): the
// Processing window under which the program reads hears of each piece that landed, so that the
// events are served while the read lasts. Values landed out of the array's values.
void showValuesLanded(size_t landed, size_t total) {
  constexpr size_t kMost = size_t(INT32_MAX);
  showProcessingProgress(int32_t(std::min(landed, kMost)), int32_t(std::min(total, kMost)));
}

// The values themselves were mended as they arrived; the ranges of the header follow them.
void invalidateNonFiniteMeasures(CubeRecord& c) {
  const int32_t N = c.Header.RecordCount;
  const int32_t M = c.Header.MeasureCount;
  if (N <= 0 || M <= 0) return;
  for (int32_t m = 1; m <= M; ++m) {
    const float* values = c.MeasureValues.column(m);
    float& low = c.MeasureMinimums(m);
    float& high = c.MeasureMaximums(m);
    if (std::isfinite(low) && std::isfinite(high)) continue;
    low = kInvalidValue;
    high = kMissingValue;
    for (int32_t j = 0; j < N; ++j) {
      const float v = values[j];
      if (v == kMissingValue || v == kInvalidValue) continue;
      low = std::min(low, v);
      high = std::max(high, v);
    }
  }
  for (int32_t m = 1; m <= M; ++m) {
    // A reduced range of that kind is no reduction.
    if (!std::isfinite(c.MeasureReducedMinimums(m)) || !std::isfinite(c.MeasureReducedMaximums(m))) {
      c.MeasureRangeReduced(m) = 0;
      c.MeasureReducedMinimums(m) = c.MeasureMinimums(m);
      c.MeasureReducedMaximums(m) = c.MeasureMaximums(m);
    }
  }
}
}  // namespace

void readCubeRecord(RecordReader& r, CubeRecord& cube, uint64_t* measureValuesAt) {
  CubeRecord c;
  ElementPlaces places;
  places.header = r.offset();
  c.Header = readCubeHeader(r);
  const CubeHeaderRecord& h = c.Header;
  const BlockChecks<CubeHeaderRecord> header{r, h, places.header};
  checkHeaderCounts(header);
  checkHeaderNumbers(header);

  const int64_t D = h.DimensionCount;
  const int64_t M = h.MeasureCount;
  const int64_t N = h.RecordCount;
  const int64_t V = h.MaxValueCount;
  const int64_t S = h.SubsetCount;
  // Without dimensions the per-dimension arrays hold one element (1..1 or 1..1 by 1..1).
  const bool noDims = D == 0;
  const int64_t dimCount = noDims ? 1 : D;
  const int64_t valueRows = noDims ? 1 : V;
  const int64_t recordRows = noDims ? 1 : N;

  c.Notes = r.readString("Notes");
  r.readRecordArray(c.Separations, SeparationRecord::kDiskBytes, readSeparation, "Separations", limitOf(D));
  places.separations = firstElementAt(r, c.Separations, SeparationRecord::kDiskBytes);
  expectBounds(r, c.Separations, D, noDims, "Separations");
  r.readRecordArray(c.SepArrays, SepArrayRecord::kDiskBytes, readSepArray, "SepArrays", limitOf(D));
  places.sepArrays = firstElementAt(r, c.SepArrays, SepArrayRecord::kDiskBytes);
  expectBounds(r, c.SepArrays, D, noDims, "SepArrays");
  r.readRecordArray(c.UniArrays, UniArrayRecord::kDiskBytes, readUniArray, "UniArrays", limitOf(D));
  places.uniArrays = firstElementAt(r, c.UniArrays, UniArrayRecord::kDiskBytes);
  expectBounds(r, c.UniArrays, D, noDims, "UniArrays");
  r.readArray(c.DimensionValueCounts, "DimensionValueCounts", limitOf(dimCount));
  places.dimensionValueCounts = firstElementAt(r, c.DimensionValueCounts, sizeof(int32_t));
  expectBounds(r, c.DimensionValueCounts, dimCount, noDims, "DimensionValueCounts");
  // The bulk arrays are checked and mended piece by piece as they land, while in the cache.
  bool valueNumbersChecked = D > 0 && N > 0;
  r.readArrayInPieces(c.RecordValueNumbers, "RecordValueNumbers", limitOf(recordRows * dimCount),
                      [&](size_t first, size_t count) {
                        if (valueNumbersChecked)
                          valueNumbersChecked = valueNumbersInRange(
                              c.RecordValueNumbers.data(), first, count, size_t(N), c.DimensionValueCounts);
                        showValuesLanded(first + count, c.RecordValueNumbers.Count());
                      });
  places.recordValueNumbers = firstElementAt(r, c.RecordValueNumbers, sizeof(int32_t));
  expectBounds2(r, c.RecordValueNumbers, recordRows, dimCount, noDims, "RecordValueNumbers");
  r.readArray(c.ValueLabels, "ValueLabels", limitOf(valueRows * dimCount));
  expectBounds2(r, c.ValueLabels, valueRows, dimCount, noDims, "ValueLabels");
  r.readArray(c.DimensionReserved, "DimensionReserved", limitOf(dimCount));
  expectBounds(r, c.DimensionReserved, dimCount, noDims, "DimensionReserved");
  r.readArray(c.DimensionDataTypes, "DimensionDataTypes", limitOf(dimCount));
  expectBounds(r, c.DimensionDataTypes, dimCount, noDims, "DimensionDataTypes");
  r.readArray(c.DimenRecordCounts, "DimenRecordCounts", limitOf(valueRows * dimCount));
  expectBounds2(r, c.DimenRecordCounts, valueRows, dimCount, noDims, "DimenRecordCounts");
  r.readArray(c.DimenActiveRecordCounts, "DimenActiveRecordCounts", limitOf(valueRows * dimCount));
  expectBounds2(r, c.DimenActiveRecordCounts, valueRows, dimCount, noDims, "DimenActiveRecordCounts");

  const uint64_t measureValuesBegin = r.offset();
  r.readArrayInPieces(c.MeasureValues, "MeasureValues", limitOf(N * M), [&](size_t first, size_t count) {
    invalidateNonFiniteValues(c.MeasureValues.data() + first, count);
    showValuesLanded(first + count, c.MeasureValues.Count());
  });
  expectBounds2(r, c.MeasureValues, N, M, N == 0 || M == 0, "MeasureValues");
  const bool noMeasures = M == 0;
  r.readArray(c.MeasureMinimums, "MeasureMinimums", limitOf(M));
  expectBounds(r, c.MeasureMinimums, M, noMeasures, "MeasureMinimums");
  r.readArray(c.MeasureMaximums, "MeasureMaximums", limitOf(M));
  expectBounds(r, c.MeasureMaximums, M, noMeasures, "MeasureMaximums");
  r.readArray(c.MeasureReversed, "MeasureReversed", limitOf(M));
  expectBounds(r, c.MeasureReversed, M, noMeasures, "MeasureReversed");
  r.readArray(c.MeasureRangeReduced, "MeasureRangeReduced", limitOf(M));
  expectBounds(r, c.MeasureRangeReduced, M, noMeasures, "MeasureRangeReduced");
  r.readArray(c.MeasureReducedMinimums, "MeasureReducedMinimums", limitOf(M));
  expectBounds(r, c.MeasureReducedMinimums, M, noMeasures, "MeasureReducedMinimums");
  r.readArray(c.MeasureReducedMaximums, "MeasureReducedMaximums", limitOf(M));
  expectBounds(r, c.MeasureReducedMaximums, M, noMeasures, "MeasureReducedMaximums");
  r.readArray(c.MeasureJitter, "MeasureJitter", limitOf(M));
  expectBounds(r, c.MeasureJitter, M, noMeasures, "MeasureJitter");
  r.readArray(c.DimensionNames, "DimensionNames", limitOf(dimCount));
  expectBounds(r, c.DimensionNames, dimCount, noDims, "DimensionNames");
  r.readArray(c.DimensionDescriptions, "DimensionDescriptions", limitOf(dimCount));
  expectBounds(r, c.DimensionDescriptions, dimCount, noDims, "DimensionDescriptions");
  r.readArray(c.MeasureNames, "MeasureNames", limitOf(M));
  expectBounds(r, c.MeasureNames, M, noMeasures, "MeasureNames");
  r.readArray(c.MeasureDescriptions, "MeasureDescriptions", limitOf(M));
  expectBounds(r, c.MeasureDescriptions, M, noMeasures, "MeasureDescriptions");
  r.readArray(c.MeasureUnits, "MeasureUnits", limitOf(M));
  expectBounds(r, c.MeasureUnits, M, noMeasures, "MeasureUnits");
  r.readArray(c.MeasureScaleSpecs, "MeasureScaleSpecs", limitOf(M));
  expectBounds(r, c.MeasureScaleSpecs, M, noMeasures, "MeasureScaleSpecs");
  r.readArray(c.MeasureDataTypes, "MeasureDataTypes", limitOf(M));
  expectBounds(r, c.MeasureDataTypes, M, noMeasures, "MeasureDataTypes");
  r.readRecordArray(c.SliceArrays, SliceArrayRecord::kDiskBytes, readSliceArray, "SliceArrays", limitOf(M));
  places.sliceArrays = firstElementAt(r, c.SliceArrays, SliceArrayRecord::kDiskBytes);
  expectBounds(r, c.SliceArrays, M, noMeasures, "SliceArrays");
  r.readArray(c.MeasureFirstDates, "MeasureFirstDates", limitOf(M));
  expectBounds(r, c.MeasureFirstDates, M, noMeasures, "MeasureFirstDates");
  r.readArray(c.MeasureLastDates, "MeasureLastDates", limitOf(M));
  expectBounds(r, c.MeasureLastDates, M, noMeasures, "MeasureLastDates");

  r.readRecordArray(c.Subsets, SubsetRecord::kDiskBytes, readSubset, "Subsets", limitOf(S));
  places.subsets = firstElementAt(r, c.Subsets, SubsetRecord::kDiskBytes);
  expectBounds(r, c.Subsets, S, false, "Subsets");
  r.readArray(c.SubsetNames, "SubsetNames", limitOf(S));
  expectBounds(r, c.SubsetNames, S, false, "SubsetNames");
  r.readArray(c.SubsetValueStrings, "SubsetValueStrings", limitOf(S));
  places.subsetValueStringsEnd = r.offset();
  expectBounds(r, c.SubsetValueStrings, S, false, "SubsetValueStrings");
  r.readRecordArray(c.Slides, SlideRecord::kFixedDiskBytes, readSlide, "Slides", limitOf(h.SlideCount));
  // Cubes written by earlier builds keep one element here after their last slide's delete;
  // nothing reads it.
  const bool slidePlaceholder =
      h.SlideCount == 0 && c.Slides.IsAllocated() && c.Slides.Count() == 1;
  if (!slidePlaceholder) expectBounds(r, c.Slides, h.SlideCount, h.SlideCount == 0, "Slides");
  r.readArray(c.PartitionValueParts, "PartitionValueParts", limitOf(h.Partition.PartitionValueCount));
  places.partitionValueParts = firstElementAt(r, c.PartitionValueParts, sizeof(int16_t));
  expectBounds(r, c.PartitionValueParts, h.Partition.PartitionValueCount, h.Partition.PartitionValueCount == 0,
               "PartitionValueParts");
  r.readArray(c.PartitionPartNames, "PartitionPartNames", limitOf(h.Partition.PartitionPartCount));
  expectBounds(r, c.PartitionPartNames, h.Partition.PartitionPartCount, h.Partition.PartitionPartCount == 0,
               "PartitionPartNames");
  r.readRecordArray(c.IndexSets, IndexSetRecord::kDiskBytes, readIndexSet, "IndexSets",
                    limitOf(h.IndexSetCount));
  places.indexSets = firstElementAt(r, c.IndexSets, IndexSetRecord::kDiskBytes);
  expectBounds(r, c.IndexSets, h.IndexSetCount, h.IndexSetCount == 0, "IndexSets");
  r.readArray(c.IndexSetRecordNumbers, "IndexSetRecordNumbers", limitOf(h.IndexSetEntryCount));
  places.indexSetRecordNumbers = firstElementAt(r, c.IndexSetRecordNumbers, sizeof(int32_t));
  expectBounds(r, c.IndexSetRecordNumbers, h.IndexSetEntryCount, h.IndexSetEntryCount == 0,
               "IndexSetRecordNumbers");

  checkContents(r, c, valueNumbersChecked, places);
  invalidateNonFiniteMeasures(c);
  cube = std::move(c);
  if (measureValuesAt) *measureValuesAt = measureValuesBegin;
}

void readCubeFile(const RecordFile& file, CubeRecord& cube, uint64_t* measureValuesAt) {
  file.read([&](RecordReader& r) { readCubeRecord(r, cube, measureValuesAt); });
}

bool writeWholeCube(RecordFile& file, const CubeRecord& cube, const SaveOptions& options) {
  return file.replaceAtomically([&](RecordWriter& w) { writeCubeRecord(w, cube); }, options);
}

void rewriteCubeHeader(RecordFile& file, const CubeHeaderRecord& header, uint64_t headerLengthOnDisk) {
  const std::vector<uint8_t> bytes = cubeHeaderBytes(header);
  file.rewriteHeader(bytes, headerLengthOnDisk);
}

namespace {

// A part's bytes as a whole write gives them, and the places in them that fix the part's length
// (each array's descriptor, each text's byte count): where the file holds the same bytes there,
// the part has the same length on disk and lies where the record places it.
struct PartImage {
  std::vector<uint8_t> bytes;
  std::vector<std::pair<size_t, size_t>> shape;  // (offset in the part, byte count)
  bool shapeKnown = true;  // false where element records of varying length leave it open
};

struct PartImageWriter {
  RecordWriter w;
  PartImage image;

  void header(const CubeHeaderRecord& h) {
    writeCubeHeader(w, h);
    image.shapeKnown = false;  // rewritten by itself, with its own length check
  }
  void text(const std::string& s) {
    image.shape.push_back({w.size(), 2});
    w.writeString(s);
  }
  template <typename T>
  void array(const VbArray<T>& a) {
    image.shape.push_back({w.size(), a.IsAllocated() ? descriptorBytes(1) : 2});
    w.writeArray(a);
    if constexpr (std::is_same_v<T, std::string>) markTexts();
  }
  template <typename T>
  void array(const VbArray2<T>& a) {
    image.shape.push_back({w.size(), a.IsAllocated() ? descriptorBytes(2) : 2});
    w.writeArray(a);
    if constexpr (std::is_same_v<T, std::string>) markTexts();
  }
  template <typename T, typename F>
  void records(const VbArray<T>& a, F&& writeElement) {
    image.shape.push_back({w.size(), a.IsAllocated() ? descriptorBytes(1) : 2});
    w.writeRecordArray(a, writeElement);
    if constexpr (std::is_same_v<T, SlideRecord>) image.shapeKnown = false;  // notes vary in length
  }

private:
  // The byte count of every text of the array just written, which follows its descriptor.
  void markTexts() {
    const std::vector<uint8_t>& b = w.bytes();
    const std::pair<size_t, size_t> descriptor = image.shape.back();
    for (size_t at = descriptor.first + descriptor.second; at < b.size();) {
      image.shape.push_back({at, 2});
      at += 2 + (size_t(b[at]) | size_t(b[at + 1]) << 8);
    }
  }
};

PartImage partImage(const CubeRecord& c, CubePart p) {
  PartImageWriter writer;
  visitCubePart(c, p, writer);
  writer.image.bytes = writer.w.takeBytes();
  return std::move(writer.image);
}

// Where part `p` begins in a file whose measure values begin at `measureValuesAt`. The parts
// before the value labels are few and short and are counted from the front; the others from the
// measure values, so that no label and no per-record number is passed over.
uint64_t cubePartOffset(const CubeRecord& c, CubePart p, uint64_t measureValuesAt) {
  if (p <= CubePart::ValueLabels) return cubePartsLength(c, CubePart::Header, p);
  if (p <= CubePart::MeasureValues) return measureValuesAt - cubePartsLength(c, p, CubePart::MeasureValues);
  return measureValuesAt + cubePartsLength(c, CubePart::MeasureValues, p);
}

bool sameShapeOnDisk(const RecordFile& file, uint64_t at, const PartImage& part) {
  const std::vector<uint8_t>& bytes = part.bytes;
  if (!part.shapeKnown || at > file.size() || bytes.size() > file.size() - at) return false;
  const std::vector<uint8_t> onDisk = file.readAt(at, bytes.size());
  return std::all_of(part.shape.begin(), part.shape.end(), [&](const std::pair<size_t, size_t>& s) {
    return std::equal(bytes.begin() + s.first, bytes.begin() + s.first + s.second, onDisk.begin() + s.first);
  });
}

// The descriptor a whole write puts in front of a two-dimensional array.
template <typename T>
std::vector<uint8_t> descriptorOf(const VbArray2<T>& a) {
  RecordWriter w;
  w.writeI16(a.IsAllocated() ? 2 : 0);
  if (a.IsAllocated()) {
    w.writeI32(int32_t(a.Count(2)));
    w.writeI32(a.LBound(2));
    w.writeI32(int32_t(a.Count(1)));
    w.writeI32(a.LBound(1));
  }
  return w.takeBytes();
}

bool descriptorOnDisk(const RecordFile& file, uint64_t at, const std::vector<uint8_t>& descriptor) {
  if (at > file.size() || descriptor.size() > file.size() - at) return false;
  return file.readAt(at, descriptor.size()) == descriptor;
}

// Whether the file is laid out as the record in memory, as far as the two arrays that bound the
// per-record data tell: the value labels where the parts before them (counted in memory) end, and
// the measure values at `measureValuesAt`. A change in memory that did not reach the file (a note
// of another length whose write failed) moves the first; a file written or read since the offset
// was noted, the second.
bool laidOutAsInMemory(const RecordFile& file, const CubeRecord& c, uint64_t measureValuesAt) {
  const uint64_t labelsAt = cubePartsLength(c, CubePart::Header, CubePart::ValueLabels);
  return measureValuesAt != 0 && descriptorOnDisk(file, labelsAt, descriptorOf(c.ValueLabels)) &&
         descriptorOnDisk(file, measureValuesAt, descriptorOf(c.MeasureValues));
}

}  // namespace

std::optional<CubeRewrite> planCubeParts(const RecordFile& file, const CubeRecord& c,
                                         const std::vector<CubePart>& parts, uint64_t measureValuesAt) {
  std::vector<CubePart> sorted(parts);
  std::sort(sorted.begin(), sorted.end());
  if (!laidOutAsInMemory(file, c, measureValuesAt)) return std::nullopt;

  CubeRewrite plan;
  plan.newSize = file.size();
  CubePart firstChanged = CubePart::End;
  uint64_t firstChangedAt = 0;
  for (CubePart p : sorted) {
    if (p == CubePart::Header || p == CubePart::End) return std::nullopt;
    const uint64_t at = cubePartOffset(c, p, measureValuesAt);
    PartImage image = partImage(c, p);
    if (sameShapeOnDisk(file, at, image)) {
      plan.writes.push_back({at, std::move(image.bytes)});
      continue;
    }
    firstChanged = p;
    firstChangedAt = at;
    break;
  }

  if (firstChanged != CubePart::End) {
    // A part of another length moves everything behind it: done in place only where that is the
    // short end of the record (behind every per-record array), and the part begins where the
    // record places it (its descriptor, whose counts did not change, is on disk there).
    if (firstChanged <= CubePart::MeasureValues) return std::nullopt;
    if (cubePartsLength(c, firstChanged, CubePart::End) > kInPlaceTailBytes) return std::nullopt;
    RecordWriter w;
    writeCubeParts(w, c, firstChanged, CubePart::End);
    std::vector<uint8_t> tail = w.takeBytes();
    const PartImage first = partImage(c, firstChanged);
    const std::pair<size_t, size_t> descriptor = first.shape.front();
    if (firstChangedAt > file.size() || descriptor.second > file.size() - firstChangedAt) return std::nullopt;
    const std::vector<uint8_t> onDisk = file.readAt(firstChangedAt, descriptor.second);
    if (!std::equal(onDisk.begin(), onDisk.end(), tail.begin())) return std::nullopt;
    // The old end is read back before the rewrite; a file with more than a short stale end behind
    // the record (never left by this program) takes the whole write instead.
    if (file.size() - firstChangedAt > 2 * kInPlaceTailBytes) return std::nullopt;
    plan.newSize = firstChangedAt + tail.size();
    plan.writes.push_back({firstChangedAt, std::move(tail)});
  }
  return plan;
}

bool rewriteCubeParts(RecordFile& file, const CubeRecord& c, const std::vector<CubePart>& parts,
                      uint64_t measureValuesAt, const SaveOptions& options) {
  const std::optional<CubeRewrite> plan = planCubeParts(file, c, parts, measureValuesAt);
  return plan && file.rewriteInPlace(plan->writes, plan->newSize, options);
}

uint64_t headerDigestOnDisk(const RecordFile& file, uint64_t headerLength) {
  if (!file.isOpen() || headerLength == 0 || file.size() < headerLength) return 0;
  return recordDigest(file.readFirst(headerLength));
}
