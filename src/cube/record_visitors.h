#pragma once
// The pieces that the reader and the writer of every cube layout share: field visitors that read,
// write or measure a fixed-layout block field by field, the element records of the current
// layout, and the checks a record read from a file must pass before its numbers are used.

#include <algorithm>
#include <cstdint>
#include <string>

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

// Element records of the current layout (also those of the older layouts that kept them).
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

inline void expectRange(RecordReader& r, int64_t value, int64_t low, int64_t high,
                        const std::string& what) {
  if (value < low || value > high)
    r.fail(what, "the number " + std::to_string(value) + " lies outside " + std::to_string(low) +
                     ".." + std::to_string(high));
}
