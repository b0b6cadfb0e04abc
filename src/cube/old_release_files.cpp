/*
 * Reads and writes whole cube records of releases 21, 22, 23, 31 and 32. Each layout is described
 * once as an ordered series of calls: visitElement for the records inside arrays, a header visitor
 * for the header, and an ioCubeRecord body for the notes and arrays. Running that description with
 * ArrayReader loads a record and running it with ArrayWriter stores one, so the order of the calls
 * is the order in the file. Reading takes the header first, checks its counts, and only then reads
 * the arrays whose sizes those counts give.
 */
#include "cube/old_release_headers.h"
#include "cube/old_release_records.h"
#include "cube/record_visitors.h"

// ---- element records of the older layouts, each a list of fields for the visitors ----

template <typename E, typename V>
constexpr void visitElement(E& s, V& v) requires std::is_same_v<std::remove_const_t<E>, SeparationRecord21> {
  v.i16(s.ValueCount, "SeparationRecord21.ValueCount");
  v.i16(s.SelectedSlot, "SeparationRecord21.SelectedSlot");
  v.list(s.ValueNumbers, "SeparationRecord21.ValueNumbers");
  v.list(s.Unread, "SeparationRecord21");
}

// The fields that releases 21 and 22 share at the start of a subset record: nine 16-bit and two
// 32-bit values, 26 bytes in all. A change here alters both layouts.
template <typename E, typename V>
constexpr void visitSubset21Fields(E& s, V& v) {
  v.i16(s.Id, "SubsetRecord.Id");
  v.i16(s.SubsetType, "SubsetRecord.SubsetType");
  v.i16(s.BooleanLeft, "SubsetRecord.BooleanLeft");
  v.i16(s.BooleanRight, "SubsetRecord.BooleanRight");
  v.i16(s.AtomicClass, "SubsetRecord.AtomicClass");
  v.i16(s.AtomicDimension, "SubsetRecord.AtomicDimension");
  v.i16(s.AtomicMeasure, "SubsetRecord.AtomicMeasure");
  v.i16(s.Operator, "SubsetRecord.Operator");
  v.i16(s.NotFlag, "SubsetRecord.NotFlag");
  v.i32(s.AtomicValueCount, "SubsetRecord.AtomicValueCount");
  v.i32(s.RecordCount, "SubsetRecord.RecordCount");
}

template <typename E, typename V>
constexpr void visitElement(E& s, V& v) requires std::is_same_v<std::remove_const_t<E>, SubsetRecord21> {
  visitSubset21Fields(s, v);
}

// Release 22 keeps the release-21 fields as a prefix and appends the region fields, so the region
// part must stay after the shared call.
template <typename E, typename V>
constexpr void visitElement(E& s, V& v) requires std::is_same_v<std::remove_const_t<E>, SubsetRecord22> {
  visitSubset21Fields(s, v);
  v.i16(s.RegionYMeasure, "SubsetRecord.RegionYMeasure");
  v.i16(s.RegionXMeasure, "SubsetRecord.RegionXMeasure");
  v.f32(s.RegionYLow, "SubsetRecord.RegionYLow");
  v.f32(s.RegionYHigh, "SubsetRecord.RegionYHigh");
  v.f32(s.RegionXLow, "SubsetRecord.RegionXLow");
  v.f32(s.RegionXHigh, "SubsetRecord.RegionXHigh");
  v.i16(s.RegionThirdMeasure, "SubsetRecord.RegionThirdMeasure");
  v.f32(s.RegionThirdLow, "SubsetRecord.RegionThirdLow");
  v.f32(s.RegionThirdHigh, "SubsetRecord.RegionThirdHigh");
}

// One overload serves both releases because the fields have the same names and order; the requires
// clause keeps it from matching other record types.
template <typename E, typename V>
constexpr void visitElement(E& s, V& v)
  requires(std::is_same_v<std::remove_const_t<E>, UniValueRecord22> ||
           std::is_same_v<std::remove_const_t<E>, UniValueRecord23>)
{
  v.i16(s.CellCount, "UniValueRecord.CellCount");
  v.i16(s.Reserved, "UniValueRecord");
  v.list(s.CellValues, "UniValueRecord.CellValues");
  v.list(s.CellRecordCounts, "UniValueRecord.CellRecordCounts");
}

// The nested Separation record is visited in place, between Gap and Settings, so its fields lie
// inside the slide and a change to its layout also changes the slide's length.
template <typename E, typename V>
constexpr void visitElement(E& s, V& v) requires std::is_same_v<std::remove_const_t<E>, SlideRecord22> {
  v.list(s.Head, "SlideRecord22");
  v.list(s.Gap, "SlideRecord22");
  visitElement(s.Separation, v);
  v.list(s.Settings, "SlideRecord22");
  v.text(s.Text, SlideRecord22::kTextBytes, "SlideRecord22");
  v.list(s.FourValues, "SlideRecord22");
  v.list(s.List, "SlideRecord22");
  v.list(s.Tail, "SlideRecord22");
}

// Differs from release 22 in having no Gap or Tail and in placing Added before List. The text
// length is taken from SlideRecord22, so changing that constant changes both releases.
template <typename E, typename V>
constexpr void visitElement(E& s, V& v) requires std::is_same_v<std::remove_const_t<E>, SlideRecord23> {
  v.list(s.Head, "SlideRecord23");
  visitElement(s.Separation, v);
  v.list(s.Settings, "SlideRecord23");
  v.text(s.Text, SlideRecord22::kTextBytes, "SlideRecord23");
  v.list(s.FourValues, "SlideRecord23");
  v.list(s.Added, "SlideRecord23");
  v.list(s.List, "SlideRecord23");
}

// LayoutChoice and CellCount come before the values; CellCount is only carried here and does not
// shorten the list that is visited.
template <typename E, typename V>
constexpr void visitElement(E& s, V& v) requires std::is_same_v<std::remove_const_t<E>, SepArrayRecord31> {
  v.i16(s.LayoutChoice, "SepArrayRecord31.LayoutChoice");
  v.i16(s.CellCount, "SepArrayRecord31.CellCount");
  v.list(s.CellValues, "SepArrayRecord31.CellValues");
}

// The same fields as the release-31 separation array, followed by a record count list that must
// come after the cell values.
template <typename E, typename V>
constexpr void visitElement(E& s, V& v) requires std::is_same_v<std::remove_const_t<E>, UniArrayRecord31> {
  v.i16(s.LayoutChoice, "UniArrayRecord31.LayoutChoice");
  v.i16(s.CellCount, "UniArrayRecord31.CellCount");
  v.list(s.CellValues, "UniArrayRecord31.CellValues");
  v.list(s.CellRecordCounts, "UniArrayRecord31.CellRecordCounts");
}

// Unlike the two records above, this one has a slice count between its mode and its cell count.
template <typename E, typename V>
constexpr void visitElement(E& s, V& v) requires std::is_same_v<std::remove_const_t<E>, SliceArrayRecord31> {
  v.i16(s.SliceMode, "SliceArrayRecord31.SliceMode");
  v.i16(s.SliceCount, "SliceArrayRecord31.SliceCount");
  v.i16(s.CellCount, "SliceArrayRecord31.CellCount");
  v.list(s.CellSlices, "SliceArrayRecord31.CellSlices");
}

// A slide of release 32: the release-32 header in place of the current one.
template <typename E, typename V>
constexpr void visitElement(E& s, V& v) requires std::is_same_v<std::remove_const_t<E>, SlideRecord32> {
  visitElement(s.Head, v);
  visitCubeHeader32(s.Header, v);
  v.str16(s.Notes, "SlideRecord32.Notes");
  visitSlideSettings(s, v);
}

namespace {

// Clang 14 cannot build libstdc++'s std::string in a constant expression (the fuzzer build uses
// it); the GCC build checks the lengths.
#if !defined(__clang__)
static_assert(elementDiskBytes<SeparationRecord21>() == SeparationRecord21::kDiskBytes);
// Each check adds up the bytes the visitor visits and compares them with the record's declared
// length, so a field dropped from or added to a visitElement stops the build. Swapping two fields
// of equal width keeps the sum and passes.
static_assert(elementDiskBytes<SubsetRecord21>() == SubsetRecord21::kDiskBytes);
static_assert(elementDiskBytes<SubsetRecord22>() == SubsetRecord22::kDiskBytes);
static_assert(elementDiskBytes<UniValueRecord22>() == UniValueRecord22::kDiskBytes);
static_assert(elementDiskBytes<UniValueRecord23>() == UniValueRecord23::kDiskBytes);
static_assert(elementDiskBytes<SlideRecord22>() == SlideRecord22::kDiskBytes);
static_assert(elementDiskBytes<SlideRecord23>() == SlideRecord23::kDiskBytes);
static_assert(elementDiskBytes<SepArrayRecord31>() == SepArrayRecord31::kDiskBytes);
static_assert(elementDiskBytes<UniArrayRecord31>() == UniArrayRecord31::kDiskBytes);
static_assert(elementDiskBytes<SliceArrayRecord31>() == SliceArrayRecord31::kDiskBytes);
// This record holds a Notes string, so the comparison is with the size of its fixed part only. The
// slide contains a whole release-32 header, so a change in that header's length shows up here as
// well.
static_assert(elementDiskBytes<SlideRecord32>() == SlideRecord32::kFixedDiskBytes);
#endif

// Measures a header by running its visitor over a default-built one with a counter in place of a
// reader, so the size follows from the same field list that reads and writes it.
template <typename H, typename F>
constexpr uint64_t headerBytesOf(F visit) {
  H h{};
  HeaderSizeCounter counter;
  visit(h, counter);
  return counter.bytes;
}
// A function template cannot itself be passed as an argument, so each is wrapped in a generic
// lambda. The auto& parameters accept a const header when writing and a mutable one when reading,
// with whichever visitor is given.
constexpr auto kVisit21 = [](auto& h, auto& v) { visitCubeHeader21(h, v); };
constexpr auto kVisit22 = [](auto& h, auto& v) { visitCubeHeader22(h, v); };
constexpr auto kVisit23 = [](auto& h, auto& v) { visitCubeHeader23(h, v); };
constexpr auto kVisit31 = [](auto& h, auto& v) { visitCubeHeader31(h, v); };
constexpr auto kVisit32 = [](auto& h, auto& v) { visitCubeHeader32(h, v); };
#if !defined(__clang__)
// Each release has its own length and the lengths do not rise steadily: 366, then 288, 508, 876
// and 906. Every array follows the header, so a header visitor one field short would shift
// everything read after it.
static_assert(headerBytesOf<CubeHeaderRecord21>(kVisit21) == 366);
static_assert(headerBytesOf<CubeHeaderRecord22>(kVisit22) == 288);
static_assert(headerBytesOf<CubeHeaderRecord23>(kVisit23) == 508);
static_assert(headerBytesOf<CubeHeaderRecord31>(kVisit31) == 876);
static_assert(headerBytesOf<CubeHeaderRecord32>(kVisit32) == 906);
#endif

// ---- whole records: one list of arrays per release, for the reader and the writer ----

// Reads each array and checks it against the bounds the header's counts give it.
struct ArrayReader {
  // Held by reference: the reader must outlive this object, and each call continues where the one
  // before stopped.
  RecordReader& r;
  template <typename H, typename F>
  void header(H& h, F visit) {
    HeaderReader v{r};
    visit(h, v);
  }
  void notes(std::string& s) { s = r.readString("Notes"); }
  template <typename T>
  void array(VbArray<T>& a, const char* what, int64_t count, bool canBeEmpty) {
    // Numbers and strings are read directly. Any other element type is a record, which needs its
    // disk length and readElement, so a new record type must have a visitElement overload before
    // it can be used here.
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      // The limit comes from the header's count and goes in with the read itself; the comparison
      // of the actual bounds comes after.
      r.readArray(a, what, limitOf(count));
    } else {
      r.readRecordArray(a, elementDiskBytes<T>(), readElement<T>, what, limitOf(count));
    }
    // canBeEmpty tells the check that an array without elements is acceptable in place of one with
    // `count` elements.
    expectBounds(r, a, count, canBeEmpty, what);
  }
  template <typename T>
  void array2(VbArray2<T>& a, const char* what, int64_t count1, int64_t count2, bool canBeEmpty) {
    // The product is taken in 64 bits. The largest counts checkCounts lets through, 2147483647 by
    // 32767, give about 7.0e13, which fits, whereas 32-bit arithmetic would overflow.
    r.readArray(a, what, limitOf(count1 * count2));
    expectBounds2(r, a, count1, count2, canBeEmpty, what);
  }
};

// Offers the same methods with the same parameters as ArrayReader, so one body can drive either.
// The names, counts and empty flags are left unused, so the caller must keep the arrays in step
// with the header's counts.
struct ArrayWriter {
  RecordWriter& w;
  template <typename H, typename F>
  void header(const H& h, F visit) {
    HeaderWriter v{w};
    visit(h, v);
  }
  void notes(const std::string& s) { w.writeString(s); }
  template <typename T>
  void array(const VbArray<T>& a, const char*, int64_t, bool) {
    // The same split by element type as in ArrayReader::array; the two must agree, or a type would
    // be written in one form and read in another.
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      w.writeArray(a);
    } else {
      w.writeRecordArray(a, writeElement<T>);
    }
  }
  template <typename T>
  void array2(const VbArray2<T>& a, const char*, int64_t, int64_t, bool) {
    w.writeArray(a);
  }
};

// The header's counts, refused when negative; the array checks then bound every allocation.
void checkCounts(RecordReader& r, const CubeHeaderRecord& h, int32_t auxiliaryCount = 0) {
  // Zero is accepted for each count. The upper limits are the largest values of the 16-bit and
  // 32-bit types, so for a field of that width only a negative number is refused.
  expectRange(r, h.DimensionCount, 0, INT16_MAX, "DimensionCount");
  expectRange(r, h.MeasureCount, 0, INT16_MAX, "MeasureCount");
  expectRange(r, h.SubsetCount, 0, INT16_MAX, "SubsetCount");
  expectRange(r, h.SlideCount, 0, INT16_MAX, "SlideCount");
  expectRange(r, h.IndexSetCount, 0, INT16_MAX, "IndexSetCount");
  expectRange(r, h.IndexSetEntryCount, 0, INT32_MAX, "IndexSetEntryCount");
  expectRange(r, h.RecordCount, 0, INT32_MAX, "RecordCount");
  expectRange(r, h.MaxValueCount, 0, INT32_MAX, "MaxValueCount");
  // Stays at the default 0, which passes, for headers that have no AuxiliaryCount.
  expectRange(r, auxiliaryCount, 0, INT32_MAX, "AuxiliaryCount");
}

// The counts that size the arrays. Without dimensions the per-dimension arrays hold one element
// (1..1 or 1..1 by 1..1), or none.
struct Counts {
  // Widened to 64 bits so that products of two counts can be formed without overflow.
  int64_t D, M, N, V, S;
  // Members are initialised in the order they are declared, so D must stay above noDims, and
  // noDims above the three sizes that test it.
  bool noDims;
  // Sizes for the per-dimension arrays. D = 3, V = 12, N = 50 gives 3, 12 and 50; D = 0 with N =
  // 50 gives 1, 1 and 1, the single element kept when there are no dimensions.
  int64_t dims, valueRows, recordRows;
  explicit Counts(const CubeHeaderRecord& h)
      : D(h.DimensionCount), M(h.MeasureCount), N(h.RecordCount), V(h.MaxValueCount),
        S(h.SubsetCount), noDims(D == 0), dims(noDims ? 1 : D), valueRows(noDims ? 1 : V),
        recordRows(noDims ? 1 : N) {}
};

// The per-dimension arrays of releases 21 to 23, in their order there (array 7 of release 21
// lies between the record counts and the measures and is passed in `between`).
template <typename C, typename IO>
void dimensionArrays2x(C& c, IO& io, const Counts& k) {
  // Passing noDims as the empty flag lets these arrays be absent only when the cube has no
  // dimensions. The release 31 and 32 body uses this routine too, so a change here reaches all
  // five releases.
  io.array(c.DimensionValueCounts, "DimensionValueCounts", k.dims, k.noDims);
  io.array2(c.RecordValueNumbers, "RecordValueNumbers", k.recordRows, k.dims, k.noDims);
  io.array2(c.ValueLabels, "ValueLabels", k.valueRows, k.dims, k.noDims);
  io.array(c.DimensionReserved, "DimensionReserved", k.dims, k.noDims);
  io.array(c.DimensionDataTypes, "DimensionDataTypes", k.dims, k.noDims);
  io.array2(c.DimenRecordCounts, "DimenRecordCounts", k.valueRows, k.dims, k.noDims);
}

// The seven per-measure range arrays of releases 22 to 32. Release 21 has only the minimums,
// maximums and jitter, so its body lists those itself.
template <typename C, typename IO>
void measureRanges(C& c, IO& io, const Counts& k) {
  // With no measures the count is 0 and the arrays may be empty; with one or more, each array must
  // have M elements.
  const bool none = k.M == 0;
  io.array(c.MeasureMinimums, "MeasureMinimums", k.M, none);
  io.array(c.MeasureMaximums, "MeasureMaximums", k.M, none);
  io.array(c.MeasureReversed, "MeasureReversed", k.M, none);
  io.array(c.MeasureRangeReduced, "MeasureRangeReduced", k.M, none);
  io.array(c.MeasureReducedMinimums, "MeasureReducedMinimums", k.M, none);
  io.array(c.MeasureReducedMaximums, "MeasureReducedMaximums", k.M, none);
  io.array(c.MeasureJitter, "MeasureJitter", k.M, none);
}

// The body for release 21. The header must be filled before it runs, since the counts are taken
// from it on entry.
template <typename C, typename IO>
void ioCubeRecord21(C& c, IO& io) {
  const Counts k(c.Header);
  const bool none = k.M == 0;
  io.notes(c.Notes);
  dimensionArrays2x(c, io, k);
  // Listed here and not in the shared routine, because releases 22 and 23 do not have this array.
  io.array2(c.DimenActiveRecordCounts, "DimenActiveRecordCounts", k.valueRows, k.dims, k.noDims);
  // One row per record and one column per measure, so it may be empty when either is missing: N =
  // 0 with M = 4, or N = 5 with M = 0.
  io.array2(c.MeasureValues, "MeasureValues", k.N, k.M, k.N == 0 || none);
  io.array(c.MeasureMinimums, "MeasureMinimums", k.M, none);
  io.array(c.MeasureMaximums, "MeasureMaximums", k.M, none);
  io.array(c.MeasureJitter, "MeasureJitter", k.M, none);
  // Sizes two lists of equal length that only this release has. readOld has already checked the
  // count when reading.
  const int64_t aux = c.Header.AuxiliaryCount;
  io.array(c.AuxiliaryListA, "AuxiliaryListA", aux, aux == 0);
  io.array(c.AuxiliaryListB, "AuxiliaryListB", aux, aux == 0);
  io.array(c.DimensionNames, "DimensionNames", k.dims, k.noDims);
  // Uses D rather than dims: without dimensions the expected count is 0 here, while the names
  // above expect 1.
  io.array(c.Separations, "Separations", k.D, k.noDims);
  io.array(c.MeasureNames, "MeasureNames", k.M, none);
  io.array(c.MeasureUnits, "MeasureUnits", k.M, none);
  io.array(c.MeasureDataTypes, "MeasureDataTypes", k.M, none);
  io.array(c.MeasureFirstDates, "MeasureFirstDates", k.M, none);
  io.array(c.MeasureLastDates, "MeasureLastDates", k.M, none);
  io.array(c.Subsets, "Subsets", k.S, k.S == 0);
  io.array(c.SubsetValueStrings, "SubsetValueStrings", k.S, k.S == 0);
}

// Releases 22 and 23 share their arrays but for the uni-values, the slides and release 23's last.
template <typename C, typename IO>
void ioCubeRecord2x(C& c, IO& io) {
  // Built from the header on each run, so the same sizes are derived for reading and for writing.
  const Counts k(c.Header);
  const bool none = k.M == 0;
  io.notes(c.Notes);
  dimensionArrays2x(c, io, k);
  io.array2(c.MeasureValues, "MeasureValues", k.N, k.M, k.N == 0 || none);
  measureRanges(c, io, k);
  io.array(c.DimensionNames, "DimensionNames", k.dims, k.noDims);
  io.array(c.Separations, "Separations", k.D, k.noDims);
  // Like the separations, counted by D; UniValues holds a different record type in each of the two
  // releases, chosen by the type of C.
  io.array(c.UniValues, "UniValues", k.D, k.noDims);
  io.array(c.MeasureNames, "MeasureNames", k.M, none);
  io.array(c.MeasureDescriptions, "MeasureDescriptions", k.M, none);
  io.array(c.MeasureUnits, "MeasureUnits", k.M, none);
  io.array(c.MeasureDataTypes, "MeasureDataTypes", k.M, none);
  io.array(c.MeasureFirstDates, "MeasureFirstDates", k.M, none);
  io.array(c.MeasureLastDates, "MeasureLastDates", k.M, none);
  io.array(c.Subsets, "Subsets", k.S, k.S == 0);
  io.array(c.SubsetValueStrings, "SubsetValueStrings", k.S, k.S == 0);
  io.array(c.Slides, "Slides", c.Header.SlideCount, c.Header.SlideCount == 0);
  // Tests at compile time whether the record type has this member, so the release without it never
  // compiles the call. It has to stay last, where release 23 keeps it.
  if constexpr (requires { c.RecordReserved; })
    io.array(c.RecordReserved, "RecordReserved", k.N, k.N == 0);
}

// Releases 31 and 32: the arrays of the current layout up to the subsets, less a few.
template <typename C, typename IO>
void ioCubeRecord3x(C& c, IO& io) {
  const Counts k(c.Header);
  const bool none = k.M == 0;
  // Tells release 32 from 31 by the presence of the IndexSets member. The three extra arrays of
  // release 32 depend on it, so adding a member of that name to the release-31 record would change
  // how its files are read.
  constexpr bool r32 = requires { c.IndexSets; };
  io.notes(c.Notes);
  io.array(c.Separations, "Separations", k.D, k.noDims);
  // These two use dims, so they hold one element in a cube without dimensions, whereas the
  // separations above use D and expect none.
  io.array(c.SepArrays, "SepArrays", k.dims, k.noDims);
  io.array(c.UniArrays, "UniArrays", k.dims, k.noDims);
  dimensionArrays2x(c, io, k);
  io.array2(c.DimenActiveRecordCounts, "DimenActiveRecordCounts", k.valueRows, k.dims, k.noDims);
  io.array2(c.MeasureValues, "MeasureValues", k.N, k.M, k.N == 0 || none);
  measureRanges(c, io, k);
  io.array(c.DimensionNames, "DimensionNames", k.dims, k.noDims);
  // Sits in the middle of the arrays, so it must be left out for release 31 rather than read as
  // empty.
  if constexpr (r32) io.array(c.DimensionDescriptions, "DimensionDescriptions", k.dims, k.noDims);
  io.array(c.MeasureNames, "MeasureNames", k.M, none);
  io.array(c.MeasureDescriptions, "MeasureDescriptions", k.M, none);
  io.array(c.MeasureUnits, "MeasureUnits", k.M, none);
  io.array(c.MeasureDataTypes, "MeasureDataTypes", k.M, none);
  // Lies between the data types and the first dates; moving it next to the other slice or
  // separation arrays would break the file order.
  io.array(c.SliceArrays, "SliceArrays", k.M, none);
  io.array(c.MeasureFirstDates, "MeasureFirstDates", k.M, none);
  io.array(c.MeasureLastDates, "MeasureLastDates", k.M, none);
  io.array(c.Subsets, "Subsets", k.S, k.S == 0);
  io.array(c.SubsetNames, "SubsetNames", k.S, k.S == 0);
  io.array(c.SubsetValueStrings, "SubsetValueStrings", k.S, k.S == 0);
  io.array(c.Slides, "Slides", c.Header.SlideCount, c.Header.SlideCount == 0);
  // May be empty whatever the record count is, unlike in release 23, where it may be empty only
  // when N is 0.
  io.array(c.RecordReserved, "RecordReserved", k.N, true);
  if constexpr (r32) {
    const CubeHeaderRecord& h = c.Header;
    io.array(c.IndexSets, "IndexSets", h.IndexSetCount, h.IndexSetCount == 0);
    // Sized by the number of entries, not by the number of index sets, so the two counts are
    // checked separately.
    io.array(c.IndexSetRecordNumbers, "IndexSetRecordNumbers", h.IndexSetEntryCount,
             h.IndexSetEntryCount == 0);
  }
}

// The steps cannot be reordered: the header supplies the counts, checkCounts refuses negative
// ones, and only then does the body use them to size its arrays.
template <typename C, typename F, typename Body>
C readOld(RecordReader& r, F visit, Body body) {
  C c;
  ArrayReader io{r};
  io.header(c.Header, visit);
  // The test is made at compile time because naming AuxiliaryCount would not compile for a header
  // type without it.
  if constexpr (requires { c.Header.AuxiliaryCount; })
    checkCounts(r, c.Header, c.Header.AuxiliaryCount);
  else
    checkCounts(r, c.Header);
  body(c, io);
  return c;
}

// The mirror of readOld with the same visitor and body but no count check; the record is taken as
// const and is not changed.
template <typename C, typename F, typename Body>
void writeOld(RecordWriter& w, const C& c, F visit, Body body) {
  ArrayWriter io{w};
  io.header(c.Header, visit);
  body(c, io);
}

// Wrapped for the same reason as the header visitors. Two of the bodies serve two releases each,
// so an edit for one release must be held against the other.
constexpr auto kBody21 = [](auto& c, auto& io) { ioCubeRecord21(c, io); };
constexpr auto kBody2x = [](auto& c, auto& io) { ioCubeRecord2x(c, io); };
constexpr auto kBody3x = [](auto& c, auto& io) { ioCubeRecord3x(c, io); };

}  // namespace

// Each release pairs its own header visitor with a body. Releases 22 and 23 share kBody2x, and 31
// and 32 share kBody3x, while no two share a header visitor.
CubeRecord21 readCubeRecord21(RecordReader& r) { return readOld<CubeRecord21>(r, kVisit21, kBody21); }
CubeRecord22 readCubeRecord22(RecordReader& r) { return readOld<CubeRecord22>(r, kVisit22, kBody2x); }
CubeRecord23 readCubeRecord23(RecordReader& r) { return readOld<CubeRecord23>(r, kVisit23, kBody2x); }
CubeRecord31 readCubeRecord31(RecordReader& r) { return readOld<CubeRecord31>(r, kVisit31, kBody3x); }
CubeRecord32 readCubeRecord32(RecordReader& r) { return readOld<CubeRecord32>(r, kVisit32, kBody3x); }

// Each writer must name the same visitor and body as its reader above, or a written file could not
// be read back.
void writeCubeRecord21(RecordWriter& w, const CubeRecord21& c) { writeOld(w, c, kVisit21, kBody21); }
void writeCubeRecord22(RecordWriter& w, const CubeRecord22& c) { writeOld(w, c, kVisit22, kBody2x); }
void writeCubeRecord23(RecordWriter& w, const CubeRecord23& c) { writeOld(w, c, kVisit23, kBody2x); }
void writeCubeRecord31(RecordWriter& w, const CubeRecord31& c) { writeOld(w, c, kVisit31, kBody3x); }
void writeCubeRecord32(RecordWriter& w, const CubeRecord32& c) { writeOld(w, c, kVisit32, kBody3x); }

// The header lengths for callers elsewhere, counted from the visitors rather than typed again, so
// they cannot drift from the field lists.
uint64_t cubeHeaderBytes21() { return headerBytesOf<CubeHeaderRecord21>(kVisit21); }
uint64_t cubeHeaderBytes22() { return headerBytesOf<CubeHeaderRecord22>(kVisit22); }
uint64_t cubeHeaderBytes23() { return headerBytesOf<CubeHeaderRecord23>(kVisit23); }
uint64_t cubeHeaderBytes31() { return headerBytesOf<CubeHeaderRecord31>(kVisit31); }
uint64_t cubeHeaderBytes32() { return headerBytesOf<CubeHeaderRecord32>(kVisit32); }
