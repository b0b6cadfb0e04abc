// Each element record of the cube file, written with a different value in every field: its bytes
// must be the packed little-endian fields in the order listed here, they must read back field by
// field, and a record cut short must name the field that is missing.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "cube/cube_file.h"
#include "cube/old_release_headers.h"
#include "cube/old_release_records.h"
#include "cube/record_visitors.h"

namespace {

// Gives every field the next of a run of distinct values.
struct ElementFiller {
  // One counter serves all field kinds, so a filler passed through several layouts keeps counting
  // instead of repeating the first one's values. Starting at 1 makes the first 16-bit value 3
  // rather than zero.
  int32_t next = 1;
  void i16(int16_t& v, const char*) { v = int16_t(next++ * 3); }
  // Adding 65537 raises both 16-bit halves by one, so a field written at half its width shows up.
  // The first value is 70000 + 65537 = 135537.
  void i32(int32_t& v, const char*) { v = 70000 + next++ * 65537; }
  // A quarter is exact in binary floating point, so the value can be compared for equality after a
  // round trip.
  void f32(float& v, const char*) { v = float(next++) + 0.25f; }
  // Fills the whole width n, leaving no padding to differ after a read. With next at 1 and n at 3
  // the text is "BCD"; the counter moves one step per text, not per letter.
  void text(std::string& v, size_t n, const char*) {
    v.clear();
    for (size_t i = 0; i < n; ++i) v += char('A' + (next + int32_t(i)) % 26);
    ++next;
  }
  void str16(std::string& v, const char*) { v = "notes " + std::to_string(next++); }
  template <typename T, size_t N>
  void list(HeaderArray<T, N>& a, const char*) {
    // HeaderArray is indexed from 1. Both the counter and i advance, so neighbours differ by 6:
    // starting with next at 1, the elements are 6, 12, 18.
    for (int32_t i = 1; i <= int32_t(N); ++i) a(i) = T(next++ * 5 + i);
  }
  void skip(size_t, const char*) {}
};

// The bytes the fields stand for, and where each field starts.
struct ElementEncoder {
  std::vector<uint8_t> bytes;
  // Kept in file order; the cut-short test truncates the record at each of these offsets and
  // expects the paired name in the error.
  std::vector<std::pair<size_t, std::string>> starts;
  template <typename T>
  void raw(const T& v) {
    // The old size is the offset of the new value, taken before the buffer grows. The copy is in
    // the host's byte order, so the expected bytes are little-endian on a little-endian host.
    const size_t at = bytes.size();
    bytes.resize(at + sizeof v);
    std::memcpy(bytes.data() + at, &v, sizeof v);
  }
  // Must run before the field's bytes are appended, because the current size is recorded as its
  // start.
  void mark(const char* what) { starts.emplace_back(bytes.size(), what); }
  void i16(const int16_t& v, const char* what) { mark(what); raw(v); }
  void i32(const int32_t& v, const char* what) { mark(what); raw(v); }
  void f32(const float& v, const char* what) { mark(what); raw(v); }
  void text(const std::string& v, size_t n, const char* what) {
    mark(what);
    // Works on a copy, since the record is still needed unpadded; resize adds blanks up to n and
    // would also cut a longer text.
    std::string padded = v;
    padded.resize(n, ' ');
    bytes.insert(bytes.end(), padded.begin(), padded.end());
  }
  void str16(const std::string& v, const char* what) {
    mark(what);
    // A 16-bit length goes first and no terminator follows: "notes 5" takes 2 + 7 = 9 bytes. The
    // single mark lies before the length, so no cut falls between length and text.
    raw(uint16_t(v.size()));
    bytes.insert(bytes.end(), v.begin(), v.end());
  }
  template <typename T, size_t N>
  void list(const HeaderArray<T, N>& a, const char* what) {
    // One mark covers the whole list, so the record is cut before its first element and not inside
    // it.
    mark(what);
    for (int32_t i = 1; i <= int32_t(N); ++i) raw(a(i));
  }
  void header(const CubeHeaderRecord& h) {
    // The header bytes come from the program's own cubeHeaderBytes, so this checks where the block
    // sits, not its inner order. A cut at its start must be reported under the header's first
    // field.
    mark("Magic");
    const std::vector<uint8_t> b = cubeHeaderBytes(h);
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
};

// The file layout of each record, field by field, as the test knows it.
template <typename F>
void layoutOf(SeparationRecord& s, F& f) {
  // The same call sequence drives filler and encoder, so the order here is the expected file
  // order. The names must match those in the reader's error messages, which the cut-short test
  // searches for.
  f.i16(s.ValueCount, "SeparationRecord.ValueCount");
  f.i16(s.SelectedSlot, "SeparationRecord.SelectedSlot");
  f.list(s.ValueNumbers, "SeparationRecord.ValueNumbers");
  f.list(s.ColourCodes, "SeparationRecord.ColourCodes");
}
template <typename F>
void layoutOf(SepArrayRecord& s, F& f) {
  f.i16(s.LayoutChoice, "SepArrayRecord.LayoutChoice");
  f.i16(s.Rows, "SepArrayRecord.Rows");
  f.i16(s.Columns, "SepArrayRecord.Columns");
  f.i16(s.CellCount, "SepArrayRecord.CellCount");
  f.list(s.CellValues, "SepArrayRecord.CellValues");
}
template <typename F>
void layoutOf(UniArrayRecord& s, F& f) {
  f.i16(s.LayoutChoice, "UniArrayRecord.LayoutChoice");
  f.i16(s.Rows, "UniArrayRecord.Rows");
  f.i16(s.Columns, "UniArrayRecord.Columns");
  f.i16(s.CellCount, "UniArrayRecord.CellCount");
  f.list(s.CellValues, "UniArrayRecord.CellValues");
  f.list(s.CellRecordCounts, "UniArrayRecord.CellRecordCounts");
}
template <typename F>
void layoutOf(SliceArrayRecord& s, F& f) {
  f.i16(s.LayoutChoice, "SliceArrayRecord.LayoutChoice");
  f.i16(s.Rows, "SliceArrayRecord.Rows");
  f.i16(s.Columns, "SliceArrayRecord.Columns");
  f.i16(s.SliceMode, "SliceArrayRecord.SliceMode");
  f.i16(s.SliceCount, "SliceArrayRecord.SliceCount");
  f.i16(s.CellCount, "SliceArrayRecord.CellCount");
  f.list(s.CellSlices, "SliceArrayRecord.CellSlices");
}
template <typename F>
void layoutOf(SubsetRecord& s, F& f) {
  f.i16(s.Id, "SubsetRecord.Id");
  f.i16(s.Kind, "SubsetRecord.Kind");
  f.i32(s.RecordCount, "SubsetRecord.RecordCount");
  f.i16(s.AtomicClass, "SubsetRecord.AtomicClass");
  f.i16(s.AtomicDimension, "SubsetRecord.AtomicDimension");
  f.i16(s.AtomicMeasure, "SubsetRecord.AtomicMeasure");
  f.i16(s.AtomicOperator, "SubsetRecord.AtomicOperator");
  f.i16(s.AtomicNot, "SubsetRecord.AtomicNot");
  // Starts at byte 18, after seven 16-bit fields and one 32-bit field. That is not a multiple of
  // four, so alignment padding in the written record would shift this field and fail the byte
  // comparison.
  f.i32(s.AtomicValueCount, "SubsetRecord.AtomicValueCount");
  f.i16(s.BooleanLeft, "SubsetRecord.BooleanLeft");
  f.i16(s.BooleanRight, "SubsetRecord.BooleanRight");
  f.i16(s.BooleanOperator, "SubsetRecord.BooleanOperator");
  f.i16(s.BooleanNot, "SubsetRecord.BooleanNot");
  f.i16(s.RegionType, "SubsetRecord.RegionType");
  f.i16(s.RegionXMeasure, "SubsetRecord.RegionXMeasure");
  f.f32(s.RegionXLow, "SubsetRecord.RegionXLow");
  f.f32(s.RegionXHigh, "SubsetRecord.RegionXHigh");
  f.i16(s.RegionYMeasure, "SubsetRecord.RegionYMeasure");
  f.f32(s.RegionYLow, "SubsetRecord.RegionYLow");
  f.f32(s.RegionYHigh, "SubsetRecord.RegionYHigh");
  f.i16(s.RegionZMeasure, "SubsetRecord.RegionZMeasure");
  f.f32(s.RegionZLow, "SubsetRecord.RegionZLow");
  f.f32(s.RegionZHigh, "SubsetRecord.RegionZHigh");
  // Starts at byte 62 and is filled like the other fields, so its contents must survive a round
  // trip too.
  f.list(s.Reserved, "SubsetRecord.Reserved");
}
template <typename F>
void layoutOf(IndexSetRecord& s, F& f) {
  // The width is fixed by the record and no length is stored, so FirstEntry starts at kNameBytes
  // whatever the name.
  f.text(s.Name, IndexSetRecord::kNameBytes, "IndexSetRecord.Name");
  f.i32(s.FirstEntry, "IndexSetRecord.FirstEntry");
  f.i32(s.EntryCount, "IndexSetRecord.EntryCount");
}
template <typename F>
void layoutOf(SlideHeadRecord& s, F& f) {
  f.i16(s.Id, "SlideHeadRecord.Id");
  f.text(s.Description, SlideHeadRecord::kDescriptionBytes, "SlideHeadRecord.Description");
  f.text(s.SVName, SlideHeadRecord::kSVNameBytes, "SlideHeadRecord.SVName");
  f.f32(s.WindowLeft, "SlideHeadRecord.WindowLeft");
  f.f32(s.WindowTop, "SlideHeadRecord.WindowTop");
  f.f32(s.WindowWidth, "SlideHeadRecord.WindowWidth");
  f.f32(s.WindowHeight, "SlideHeadRecord.WindowHeight");
}
// The slide's copy of the header has its own layout tests; here it is one block.
void layoutOf(SlideRecord& s, ElementFiller& f) {
  layoutOf(s.Head, f);
  s.Header.Magic = kCubeMagic;
  s.Header.DimensionCount = 4;
  s.Header.ZSpace.ZSliceCount = 7;
  s.Header.Partition.PartitionSelectedPartName = "Nord";
  // Its fixed-length texts as a read gives them back: blank-padded.
  const std::vector<uint8_t> header = cubeHeaderBytes(s.Header);
  // Reading the header back turns the short "Nord" into its padded form; without this the sample
  // would differ from the record read later, though the bytes agree.
  RecordReader r(header, "header");
  s.Header = readCubeHeader(r);
  f.str16(s.Notes, "SlideRecord.Notes");
  layoutOf(s.Separation, f);
  layoutOf(s.SepArray, f);
  layoutOf(s.UniArray, f);
  layoutOf(s.SliceArray, f);
}
// Must visit the same parts in the same order as the filler's overload; only the header is handled
// differently, as ready-made bytes.
void layoutOf(SlideRecord& s, ElementEncoder& f) {
  layoutOf(s.Head, f);
  f.header(s.Header);
  f.str16(s.Notes, "SlideRecord.Notes");
  layoutOf(s.Separation, f);
  layoutOf(s.SepArray, f);
  layoutOf(s.UniArray, f);
  layoutOf(s.SliceArray, f);
}

// Left undefined on purpose of use: a record kind listed for the tests without its own
// specialisation fails to compile.
template <typename R>
struct ElementIo;
template <>
struct ElementIo<SeparationRecord> {
  static constexpr auto write = writeSeparation;
  static constexpr auto read = readSeparation;
};
template <>
struct ElementIo<SepArrayRecord> {
  static constexpr auto write = writeSepArray;
  static constexpr auto read = readSepArray;
};
template <>
struct ElementIo<UniArrayRecord> {
  static constexpr auto write = writeUniArray;
  static constexpr auto read = readUniArray;
};
template <>
struct ElementIo<SliceArrayRecord> {
  static constexpr auto write = writeSliceArray;
  static constexpr auto read = readSliceArray;
};
template <>
struct ElementIo<SubsetRecord> {
  static constexpr auto write = writeSubset;
  static constexpr auto read = readSubset;
};
template <>
struct ElementIo<IndexSetRecord> {
  static constexpr auto write = writeIndexSet;
  static constexpr auto read = readIndexSet;
};
template <>
struct ElementIo<SlideHeadRecord> {
  static constexpr auto write = writeSlideHead;
  static constexpr auto read = readSlideHead;
};
template <>
struct ElementIo<SlideRecord> {
  static constexpr auto write = writeSlide;
  static constexpr auto read = readSlide;
};

template <typename R>
class ElementRecordFile : public ::testing::Test {
protected:
  static R sample() {
    R s;
    ElementFiller f;
    layoutOf(s, f);
    return s;
  }
  // Takes the record by value because layoutOf needs a non-const reference, which it shares with
  // the filler.
  static ElementEncoder expected(R s) {
    ElementEncoder e;
    layoutOf(s, e);
    return e;
  }
};

using ElementRecordKinds = ::testing::Types<SeparationRecord, SepArrayRecord, UniArrayRecord, SliceArrayRecord,
                                            SubsetRecord, IndexSetRecord, SlideHeadRecord, SlideRecord>;
// Runs both typed tests for each listed kind. A new kind needs a layoutOf, an ElementIo
// specialisation and equality comparison.
TYPED_TEST_SUITE(ElementRecordFile, ElementRecordKinds);

TYPED_TEST(ElementRecordFile, WritesEveryFieldInItsPlaceAndReadsItBack) {
  const TypeParam s = this->sample();
  // A sample equal to a default record would let a reader that stores nothing pass the comparison
  // below.
  ASSERT_NE(s, TypeParam{});
  RecordWriter w;
  ElementIo<TypeParam>::write(w, s);
  const std::vector<uint8_t> bytes = w.takeBytes();
  // Compared with the test's own encoding, because a round trip alone would miss two fields
  // swapped alike in writer and reader.
  EXPECT_EQ(bytes, this->expected(s).bytes);

  RecordReader r(bytes, "element.CUBE");
  TypeParam back;
  ElementIo<TypeParam>::read(r, back);
  EXPECT_EQ(back, s);
  // Bytes left over would mean the reader took less than the writer produced, which would misplace
  // whatever follows the record in a file.
  EXPECT_EQ(r.bytesLeft(), 0u);
}

TYPED_TEST(ElementRecordFile, ARecordCutShortNamesTheMissingField) {
  const TypeParam s = this->sample();
  const ElementEncoder e = this->expected(s);
  for (const auto& [at, what] : e.starts) {
    // Keeps the bytes before the field and none of its own. For SeparationRecord the second cut
    // keeps 2 bytes: ValueCount is whole and SelectedSlot is missing. The first cut is an empty
    // buffer.
    const std::vector<uint8_t> cut(e.bytes.begin(), e.bytes.begin() + std::ptrdiff_t(at));
    RecordReader r(cut, "cut.CUBE");
    TypeParam back;
    try {
      ElementIo<TypeParam>::read(r, back);
      ADD_FAILURE() << "cut before " << what << " was read";
    } catch (const DamagedRecordError& error) {
      // The colon and blank mark the end of the name, so a longer name that merely begins with
      // this one does not match.
      EXPECT_NE(std::string(error.what()).find(what + ": "), std::string::npos)
          << "cut before " << what << ": " << error.what();
    }
  }
}

// A slide of release 32 is the current slide with that release's header: every field of it
// survives a write and a read, and it takes its fixed bytes plus its notes.
TEST(ElementRecordFile, ASlideOfRelease32KeepsEveryField) {
  auto withSlides = [](int32_t count) {
    CubeRecord32 c;
    c.Header.SlideCount = int16_t(count);
    c.Slides.ReDim(1, count);
    // One filler runs through all slides, so the second gets other values than the first. Each
    // call starts afresh, so slide 1 is the same whatever the count.
    ElementFiller f;
    for (SlideRecord32& s : c.Slides) {
      layoutOf(s.Head, f);
      visitCubeHeader32(s.Header, f);
      f.str16(s.Notes, "SlideRecord32.Notes");
      layoutOf(s.Separation, f);
      layoutOf(s.SepArray, f);
      layoutOf(s.UniArray, f);
      layoutOf(s.SliceArray, f);
    }
    return c;
  };
  auto bytesOf = [](const CubeRecord32& c) {
    RecordWriter w;
    writeCubeRecord32(w, c);
    return w.takeBytes();
  };
  const CubeRecord32 two = withSlides(2);
  // If both slides held the same codes, a reader that mixed them up would go unnoticed.
  ASSERT_NE(two.Slides(1).Header.Codes, two.Slides(2).Header.Codes);
  const std::vector<uint8_t> bytes = bytesOf(two);
  RecordReader r(bytes, "release32.CUBE");
  const CubeRecord32 back = readCubeRecord32(r);
  // Stops the test here on a wrong count, before the loop indexes slides 1 and 2.
  ASSERT_EQ(back.Slides.Count(), 2u);
  for (int32_t i = 1; i <= 2; ++i) {
    const SlideRecord32& a = back.Slides(i);
    const SlideRecord32& b = two.Slides(i);
    EXPECT_EQ(a.Head, b.Head);
    // The casts compare the part shared with the current header; Names and Codes are compared
    // separately below.
    EXPECT_EQ(static_cast<const CubeHeaderRecord&>(a.Header), static_cast<const CubeHeaderRecord&>(b.Header));
    EXPECT_EQ(a.Header.Names, b.Header.Names);
    EXPECT_EQ(a.Header.Codes, b.Header.Codes);
    EXPECT_EQ(a.Notes, b.Notes);
    EXPECT_EQ(a.Separation, b.Separation);
    EXPECT_EQ(a.SepArray, b.SepArray);
    EXPECT_EQ(a.UniArray, b.UniArray);
    EXPECT_EQ(a.SliceArray, b.SliceArray);
  }
  // The two files differ in size by the second slide alone, since the rest takes the same space in
  // both and cancels out.
  EXPECT_EQ(bytes.size() - bytesOf(withSlides(1)).size(),
            SlideRecord32::kFixedDiskBytes + two.Slides(2).Notes.size());
}

}  // namespace
