#pragma once
// Writes one record in the layout of the program's binary files: little-endian, packed, fixed
// strings as blank-padded Windows-1252 bytes, variable strings as a 16-bit byte count and the
// bytes, dynamic arrays behind their descriptor (dimension count, then a pair of element count
// and lower bound per dimension, the LAST dimension's pair first; elements first index fastest).
//
// Without a sink the record collects in memory (bytes()). With a sink, small fields collect in a
// block buffer that goes out whenever it fills, and bulk number blocks go straight to the sink,
// so writing a record needs no second copy of it. A bulk block goes in pieces of at most
// kBulkPieceBytes: a sink that reports its progress (a cube of millions of records takes seconds
// to write) reports it during a large array too, not only after it. A piece is never a whole 2 MB
// page of the file, the largest page the page cache makes: memory in pages that large costs the
// kernel more to find than the write itself takes, and the reader copies the file by read calls,
// which run as fast from small pages.

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/vb_array.h"
#include "records/byte_stream.h"

static_assert(std::endian::native == std::endian::little,
              "record files are little-endian; number blocks are copied as they lie in memory");

// Number types that a record stores as they lie in memory.
template <typename T>
concept RecordNumber = std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t> ||
                       std::is_same_v<T, float> || std::is_same_v<T, double> ||
                       std::is_same_v<T, uint8_t>;

class RecordWriter {
public:
  static constexpr size_t kDefaultBlockSize = size_t(1) << 20;
  static constexpr size_t kBulkPieceBytes = size_t(1) << 20;

  RecordWriter();
  explicit RecordWriter(ByteSink& sink, size_t blockSize = kDefaultBlockSize);
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  void writeI16(int16_t v) { writeNumber(v); }
  void writeI32(int32_t v) { writeNumber(v); }
  void writeF32(float v) { writeNumber(v); }
  void writeF64(double v) { writeNumber(v); }
  void writeBytes(const void* data, size_t n);

  // Exactly `length` Windows-1252 bytes: cut at the length, padded with blanks.
  void writeFixedString(std::string_view utf8, size_t length);
  // 16-bit byte count, then the Windows-1252 bytes; more than 65535 bytes cannot be stored and is
  // refused (error 5) rather than silently wrapped.
  void writeString(std::string_view utf8);

  // n consecutive numbers without a descriptor (the fixed arrays of a record), as one block.
  template <RecordNumber T>
  void writeBlock(const T* data, size_t n) {
    writeBytes(data, n * sizeof(T));
  }
  template <RecordNumber T>
  void writeBlock(std::span<const T> block) {
    writeBlock(block.data(), block.size());
  }

  // Dynamic arrays with their descriptor. An array that was never given bounds is written as a
  // dimension count of 0 and no elements.
  template <typename T>
  void writeArray(const VbArray<T>& a) {
    writeDescriptor1(a);
    writeElements(a.data(), a.Count());
  }
  template <typename T>
  void writeArray(const VbArray2<T>& a) {
    writeDescriptor2(a);
    writeElements(a.data(), a.Count());
  }
  // An array of element records; writeElement(RecordWriter&, const T&) writes one element.
  template <typename T, typename F>
  void writeRecordArray(const VbArray<T>& a, F&& writeElement) {
    writeDescriptor1(a);
    for (const T& element : a) writeElement(*this, element);
  }

  // Bytes written so far (including those already handed to the sink).
  uint64_t size() const { return m_written + m_buffer.size(); }
  // Hands the buffered bytes to the sink; call once at the end of the record.
  void finish();
  // The record, when collected in memory.
  const std::vector<uint8_t>& bytes() const { return m_buffer; }
  std::vector<uint8_t> takeBytes() { return std::move(m_buffer); }

private:
  template <RecordNumber T>
  void writeNumber(T v) {
    appendSmall(&v, sizeof v);
  }
  void appendSmall(const void* data, size_t n);
  void flush();

  template <typename T>
  void writeDescriptor1(const VbArray<T>& a) {
    if (!a.IsAllocated()) return writeI16(0);
    writeI16(1);
    writePair(a.Count(), a.LBound(1));
  }
  template <typename T>
  void writeDescriptor2(const VbArray2<T>& a) {
    if (!a.IsAllocated()) return writeI16(0);
    writeI16(2);
    writePair(a.Count(2), a.LBound(2));
    writePair(a.Count(1), a.LBound(1));
  }
  void writePair(size_t count, int32_t lowerBound);

  template <typename T>
  void writeElements(const T* data, size_t n) {
    if constexpr (std::is_same_v<T, std::string>) {
      for (size_t i = 0; i < n; ++i) writeString(data[i]);
    } else {
      static_assert(RecordNumber<T>, "array elements must be numbers or strings");
      writeBlock(data, n);
    }
  }

  ByteSink* m_sink = nullptr;
  size_t m_blockSize = 0;
  std::vector<uint8_t> m_buffer;
  uint64_t m_written = 0;  // bytes already handed to the sink
};
