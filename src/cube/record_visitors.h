#pragma once
// The pieces that the reader and the writer of every cube layout share: field visitors that read,
// write or measure a fixed-layout block field by field, the element records of the current
// layout, and the checks a record read from a file must pass before its numbers are used.

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>

#include "cube/cube_record.h"
#include "records/record_reader.h"
#include "records/record_writer.h"

// A visitor has i16, i32, f32 (one number), text (fixed length), str16, list (a HeaderArray) and
// skip (bytes that no one reads: zeros when written) members, each taking the field and its name.
struct HeaderWriter {
  RecordWriter& w;
  void i16(const int16_t& v, const char*) { w.writeI16(v); }
  void i32(const int32_t& v, const char*) { w.writeI32(v); }
  void f32(const float& v, const char*) { w.writeF32(v); }
  void text(const std::string& v, size_t n, const char*) { w.writeFixedString(v, n); }
  void str16(const std::string& v, const char*) { w.writeString(v); }
  template <typename T, size_t N>
  void list(const HeaderArray<T, N>& a, const char*) {
    w.writeBlock(a.data(), N);
  }
  void skip(size_t n, const char*) {
    for (size_t i = 0; i < n; ++i) w.writeBytes("\0", 1);
  }
};

struct HeaderReader {
  RecordReader& r;
  void i16(int16_t& v, const char* what) { v = r.readI16(what); }
  void i32(int32_t& v, const char* what) { v = r.readI32(what); }
  void f32(float& v, const char* what) { v = r.readF32(what); }
  void text(std::string& v, size_t n, const char* what) { v = r.readFixedString(n, what); }
  void str16(std::string& v, const char* what) { v = r.readString(what); }
  template <typename T, size_t N>
  void list(HeaderArray<T, N>& a, const char* what) {
    r.readBlock(a.data(), N, what);
  }
  void skip(size_t n, const char* what) { r.skip(n, what); }
};

// Bytes on disk of a block without strings of variable length (a str16 counts its two bytes).
struct HeaderSizeCounter {
  uint64_t bytes = 0;
  constexpr void i16(const int16_t&, const char*) { bytes += 2; }
  constexpr void i32(const int32_t&, const char*) { bytes += 4; }
  constexpr void f32(const float&, const char*) { bytes += 4; }
  constexpr void text(const std::string&, size_t n, const char*) { bytes += n; }
  constexpr void str16(const std::string&, const char*) { bytes += 2; }
  template <typename T, size_t N>
  constexpr void list(const HeaderArray<T, N>&, const char*) {
    bytes += N * sizeof(T);
  }
  constexpr void skip(size_t n, const char*) { bytes += n; }
};

// The place of one field in a block of the file (the header, an element record): its offset from
// the block's start and its name, found by walking the block's fields in file order up to the
// field's address. Used only to name the field of a refusal.
struct FieldFinder {
  const void* target = nullptr;
  uint64_t offset = 0;
  std::string name;
  bool found = false;

  void at(const void* field, uint64_t bytes, const char* n) {
    if (found) return;
    if (field == target) {
      found = true;
      name = n;
      return;
    }
    offset += bytes;
  }
  void i16(const int16_t& v, const char* n) { at(&v, 2, n); }
  void i32(const int32_t& v, const char* n) { at(&v, 4, n); }
  void f32(const float& v, const char* n) { at(&v, 4, n); }
  void text(const std::string& v, size_t length, const char* n) { at(&v, length, n); }
  void str16(const std::string& v, const char* n) {
    // Its bytes on disk are those of its ANSI text, not of the UTF-8 in memory.
    RecordWriter w;
    w.writeString(v);
    at(&v, w.size(), n);
  }
  template <typename T, size_t N>
  void list(const HeaderArray<T, N>& a, const char* n) {
    if (found) return;
    for (size_t i = 0; i < N; ++i) {
      if (static_cast<const void*>(a.data() + i) != target) continue;
      found = true;
      offset += i * sizeof(T);
      name = std::string(n) + "(" + std::to_string(i + 1) + ")";
      return;
    }
    offset += N * sizeof(T);
  }
  void skip(size_t n, const char*) {
    if (!found) offset += n;
  }
};

// ---- element records of the current layout (also those of the older layouts that kept them) ----
// One list of fields a record serves its reader, its writer and its length; the names are what a
// damaged file's message says was being read.

template <typename E, typename V>
constexpr void visitElement(E& s, V& v) requires std::is_same_v<std::remove_const_t<E>, SeparationRecord> {
  v.i16(s.ValueCount, "SeparationRecord.ValueCount");
  v.i16(s.SelectedSlot, "SeparationRecord.SelectedSlot");
  v.list(s.ValueNumbers, "SeparationRecord.ValueNumbers");
  v.list(s.ColourCodes, "SeparationRecord.ColourCodes");
}

template <typename E, typename V>
constexpr void visitElement(E& s, V& v) requires std::is_same_v<std::remove_const_t<E>, SepArrayRecord> {
  v.i16(s.LayoutChoice, "SepArrayRecord.LayoutChoice");
  v.i16(s.Rows, "SepArrayRecord.Rows");
  v.i16(s.Columns, "SepArrayRecord.Columns");
  v.i16(s.CellCount, "SepArrayRecord.CellCount");
  v.list(s.CellValues, "SepArrayRecord.CellValues");
}

template <typename E, typename V>
constexpr void visitElement(E& u, V& v) requires std::is_same_v<std::remove_const_t<E>, UniArrayRecord> {
  v.i16(u.LayoutChoice, "UniArrayRecord.LayoutChoice");
  v.i16(u.Rows, "UniArrayRecord.Rows");
  v.i16(u.Columns, "UniArrayRecord.Columns");
  v.i16(u.CellCount, "UniArrayRecord.CellCount");
  v.list(u.CellValues, "UniArrayRecord.CellValues");
  v.list(u.CellRecordCounts, "UniArrayRecord.CellRecordCounts");
}

template <typename E, typename V>
constexpr void visitElement(E& s, V& v) requires std::is_same_v<std::remove_const_t<E>, SliceArrayRecord> {
  v.i16(s.LayoutChoice, "SliceArrayRecord.LayoutChoice");
  v.i16(s.Rows, "SliceArrayRecord.Rows");
  v.i16(s.Columns, "SliceArrayRecord.Columns");
  v.i16(s.SliceMode, "SliceArrayRecord.SliceMode");
  v.i16(s.SliceCount, "SliceArrayRecord.SliceCount");
  v.i16(s.CellCount, "SliceArrayRecord.CellCount");
  v.list(s.CellSlices, "SliceArrayRecord.CellSlices");
}

template <typename E, typename V>
constexpr void visitElement(E& s, V& v) requires std::is_same_v<std::remove_const_t<E>, SubsetRecord> {
  v.i16(s.Id, "SubsetRecord.Id");
  v.i16(s.Kind, "SubsetRecord.Kind");
  v.i32(s.RecordCount, "SubsetRecord.RecordCount");
  v.i16(s.AtomicClass, "SubsetRecord.AtomicClass");
  v.i16(s.AtomicDimension, "SubsetRecord.AtomicDimension");
  v.i16(s.AtomicMeasure, "SubsetRecord.AtomicMeasure");
  v.i16(s.AtomicOperator, "SubsetRecord.AtomicOperator");
  v.i16(s.AtomicNot, "SubsetRecord.AtomicNot");
  v.i32(s.AtomicValueCount, "SubsetRecord.AtomicValueCount");
  v.i16(s.BooleanLeft, "SubsetRecord.BooleanLeft");
  v.i16(s.BooleanRight, "SubsetRecord.BooleanRight");
  v.i16(s.BooleanOperator, "SubsetRecord.BooleanOperator");
  v.i16(s.BooleanNot, "SubsetRecord.BooleanNot");
  v.i16(s.RegionType, "SubsetRecord.RegionType");
  v.i16(s.RegionXMeasure, "SubsetRecord.RegionXMeasure");
  v.f32(s.RegionXLow, "SubsetRecord.RegionXLow");
  v.f32(s.RegionXHigh, "SubsetRecord.RegionXHigh");
  v.i16(s.RegionYMeasure, "SubsetRecord.RegionYMeasure");
  v.f32(s.RegionYLow, "SubsetRecord.RegionYLow");
  v.f32(s.RegionYHigh, "SubsetRecord.RegionYHigh");
  v.i16(s.RegionZMeasure, "SubsetRecord.RegionZMeasure");
  v.f32(s.RegionZLow, "SubsetRecord.RegionZLow");
  v.f32(s.RegionZHigh, "SubsetRecord.RegionZHigh");
  v.list(s.Reserved, "SubsetRecord.Reserved");
}

template <typename E, typename V>
constexpr void visitElement(E& s, V& v) requires std::is_same_v<std::remove_const_t<E>, IndexSetRecord> {
  v.text(s.Name, IndexSetRecord::kNameBytes, "IndexSetRecord.Name");
  v.i32(s.FirstEntry, "IndexSetRecord.FirstEntry");
  v.i32(s.EntryCount, "IndexSetRecord.EntryCount");
}

template <typename E, typename V>
constexpr void visitElement(E& s, V& v) requires std::is_same_v<std::remove_const_t<E>, SlideHeadRecord> {
  v.i16(s.Id, "SlideHeadRecord.Id");
  v.text(s.Description, SlideHeadRecord::kDescriptionBytes, "SlideHeadRecord.Description");
  v.text(s.SVName, SlideHeadRecord::kSVNameBytes, "SlideHeadRecord.SVName");
  v.f32(s.WindowLeft, "SlideHeadRecord.WindowLeft");
  v.f32(s.WindowTop, "SlideHeadRecord.WindowTop");
  v.f32(s.WindowWidth, "SlideHeadRecord.WindowWidth");
  v.f32(s.WindowHeight, "SlideHeadRecord.WindowHeight");
}

// The settings records at the end of a slide, in releases 32 and 33 alike.
template <typename E, typename V>
constexpr void visitSlideSettings(E& s, V& v) {
  visitElement(s.Separation, v);
  visitElement(s.SepArray, v);
  visitElement(s.UniArray, v);
  visitElement(s.SliceArray, v);
}

template <typename E, typename V>
constexpr void visitElement(E& s, V& v) requires std::is_same_v<std::remove_const_t<E>, SlideRecord> {
  visitElement(s.Head, v);
  visitCubeHeader(s.Header, v);
  v.str16(s.Notes, "SlideRecord.Notes");
  visitSlideSettings(s, v);
}

// Reads, writes and measures one element record through its field list.
template <typename E>
void readElement(RecordReader& r, E& e) {
  HeaderReader v{r};
  visitElement(e, v);
}
template <typename E>
void writeElement(RecordWriter& w, const E& e) {
  HeaderWriter v{w};
  visitElement(e, v);
}
// Bytes on disk of an element record, a str16 counted as its two bytes.
template <typename E>
constexpr uint64_t elementDiskBytes() {
  E e{};
  HeaderSizeCounter counter;
  visitElement(e, counter);
  return counter.bytes;
}

// Where `field` lies in `block` (the header or an element record) and what it is called.
template <typename Block>
FieldFinder findField(const Block& block, const void* field) {
  FieldFinder finder;
  finder.target = field;
  if constexpr (std::is_same_v<Block, CubeHeaderRecord>)
    visitCubeHeader(block, finder);
  else
    visitElement(block, finder);
  return finder;
}

void writeSeparation(RecordWriter& w, const SeparationRecord& s);
void readSeparation(RecordReader& r, SeparationRecord& s);
void writeSepArray(RecordWriter& w, const SepArrayRecord& s);
void readSepArray(RecordReader& r, SepArrayRecord& s);
void writeUniArray(RecordWriter& w, const UniArrayRecord& u);
void readUniArray(RecordReader& r, UniArrayRecord& u);
void writeSliceArray(RecordWriter& w, const SliceArrayRecord& s);
void readSliceArray(RecordReader& r, SliceArrayRecord& s);
void writeSubset(RecordWriter& w, const SubsetRecord& s);
void readSubset(RecordReader& r, SubsetRecord& s);
void writeIndexSet(RecordWriter& w, const IndexSetRecord& s);
void readIndexSet(RecordReader& r, IndexSetRecord& s);
void writeSlideHead(RecordWriter& w, const SlideHeadRecord& s);
void readSlideHead(RecordReader& r, SlideHeadRecord& s);
void writeSlide(RecordWriter& w, const SlideRecord& s);
void readSlide(RecordReader& r, SlideRecord& s);

// An array read from a file must have exactly the bounds the header's counts give it;
// `canBeEmpty` also lets through an array without elements (an array never given bounds, which
// writers store either way).
template <typename A>
void expectBounds(RecordReader& r, const A& a, int64_t count, bool canBeEmpty, const char* what) {
  if (canBeEmpty && (!a.IsAllocated() || a.Count() == 0)) return;
  if (!a.IsAllocated() || a.LBound(1) != 1 || int64_t(a.Count()) != count)
    r.fail(what, "the array does not have the 1.." + std::to_string(count) +
                     " elements that the header's counts give it");
}
template <typename T>
void expectBounds2(RecordReader& r, const VbArray2<T>& a, int64_t count1, int64_t count2,
                   bool canBeEmpty, const char* what) {
  if (canBeEmpty && (!a.IsAllocated() || a.Count() == 0)) return;
  if (!a.IsAllocated() || a.LBound(1) != 1 || a.LBound(2) != 1 || int64_t(a.Count(1)) != count1 ||
      int64_t(a.Count(2)) != count2)
    r.fail(what, "the array does not have the (1.." + std::to_string(count1) + ", 1.." +
                     std::to_string(count2) + ") elements that the header's counts give it");
}

// Most elements the reader may allocate for an array of `count` elements.
inline size_t limitOf(int64_t count) { return size_t(std::max<int64_t>(count, 1)); }

inline std::string rangeProblem(int64_t value, int64_t low, int64_t high) {
  return "the number " + std::to_string(value) + " lies outside " + std::to_string(low) + ".." +
         std::to_string(high);
}

inline void expectRange(RecordReader& r, int64_t value, int64_t low, int64_t high,
                        const std::string& what) {
  if (value < low || value > high) r.fail(what, rangeProblem(value, low, high));
}
