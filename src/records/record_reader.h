#pragma once
// Reads one record of the program's binary files (the layout of RecordWriter) from a byte span
// or, block by block, from a source. A record file is outside input: before every read the
// reader checks the bytes left, and it refuses any array descriptor whose dimension count is not
// the one expected or whose counts or bounds exceed the bytes left or a sane limit. A refusal is
// a DamagedRecordError that names the file, what was being read and where; nothing is allocated
// beyond what the file's own bytes can fill.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/errors.h"
#include "platform/runtime/vb_array.h"
#include "records/byte_stream.h"
#include "records/record_writer.h"

// A record file that is truncated or whose counts cannot be right.
class DamagedRecordError : public RuntimeError {
public:
  using RuntimeError::RuntimeError;
};

class RecordReader {
public:
  // Most elements one array may have unless the caller, who knows the header's counts, says
  // otherwise; every array must besides fit in the bytes left.
  static constexpr size_t kDefaultMaxElements = size_t(1) << 28;
  static constexpr size_t kDefaultBlockSize = size_t(1) << 20;
  // Reads of at least this many bytes (or of a block) skip the block and go straight to their
  // place: a copy through it would cost more than the call saved.
  static constexpr size_t kDirectReadBytes = size_t(64) << 10;

  // `name` is the file (or the record) named in every error message.
  RecordReader(std::span<const uint8_t> bytes, std::string name);
  RecordReader(ByteSource& source, uint64_t size, std::string name,
               size_t blockSize = kDefaultBlockSize);
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;

  int16_t readI16(std::string_view what = {}) { return readNumber<int16_t>(what); }
  int32_t readI32(std::string_view what = {}) { return readNumber<int32_t>(what); }
  float readF32(std::string_view what = {}) { return readNumber<float>(what); }
  double readF64(std::string_view what = {}) { return readNumber<double>(what); }
  void readBytes(void* data, size_t n, std::string_view what = {});
  void skip(uint64_t n, std::string_view what = {});

  // UTF-8 text of `length` Windows-1252 bytes; the padding blanks are kept, as the program
  // trims where it needs to.
  std::string readFixedString(size_t length, std::string_view what = {});
  // 16-bit byte count, then the bytes.
  std::string readString(std::string_view what = {});

  template <RecordNumber T>
  void readBlock(T* data, size_t n, std::string_view what = {}) {
    if (n > m_left / sizeof(T)) failShort(n, sizeof(T), what);
    readBytes(data, n * sizeof(T), what);
  }

  // Dynamic arrays: the array gets the bounds stored in front of its elements. A dimension count
  // of 0 (or one dimension of 0 elements where two are expected) leaves it without bounds.
  template <typename T>
  void readArray(VbArray<T>& a, std::string_view what = {},
                 size_t maxElements = kDefaultMaxElements) {
    const Shape shape = readDescriptor(1, minBytesOf<T>(), maxElements, what);
    if (shape.dims == 0) return a.Erase();
    a.ReDimForOverwrite(shape.lb[0], upper(shape, 0));
    readElements(a.data(), a.Count(), what);
  }
  template <typename T>
  void readArray(VbArray2<T>& a, std::string_view what = {},
                 size_t maxElements = kDefaultMaxElements) {
    const Shape shape = readDescriptor(2, minBytesOf<T>(), maxElements, what);
    if (shape.dims == 0) return a.Erase();
    a.ReDimForOverwrite(shape.lb[0], upper(shape, 0), shape.lb[1], upper(shape, 1));
    readElements(a.data(), a.Count(), what);
  }
  // The same for a bulk array that the caller checks or mends as it arrives: the elements land in
  // pieces, and `landed(first, count)` sees each piece (element indexes from 0 in the array's
  // block) while it is still in the cache, instead of one more pass over the whole array from
  // memory afterwards. The source names the piece size: a megabyte where each piece is a read
  // call (on a virtual machine each call costs microseconds, which on a large cube came to more
  // than the checks saved by staying closer), less where a piece is a copy from memory.
  static constexpr size_t kPieceBytes = size_t(1) << 20;
  static constexpr size_t kMemoryPieceBytes = size_t(128) << 10;
  template <typename T, typename F>
  void readArrayInPieces(VbArray2<T>& a, std::string_view what, size_t maxElements, F&& landed) {
    static_assert(RecordNumber<T>, "only arrays of numbers arrive in pieces");
    const Shape shape = readDescriptor(2, sizeof(T), maxElements, what);
    if (shape.dims == 0) return a.Erase();
    a.ReDimForOverwrite(shape.lb[0], upper(shape, 0), shape.lb[1], upper(shape, 1));
    const size_t n = a.Count();
    if (n > m_left / sizeof(T)) failShort(n, sizeof(T), what);
    const size_t pieceElements =
        std::max<size_t>(1, (m_source ? m_source->pieceBytes() : kMemoryPieceBytes) / sizeof(T));
    for (size_t first = 0; first < n; first += pieceElements) {
      const size_t count = std::min(pieceElements, n - first);
      readBytes(a.data() + first, count * sizeof(T), what);
      landed(first, count);
    }
  }
  // An array of element records, each at least minElementBytes on disk;
  // readElement(RecordReader&, T&) reads one element.
  template <typename T, typename F>
  void readRecordArray(VbArray<T>& a, size_t minElementBytes, F&& readElement,
                       std::string_view what = {}, size_t maxElements = kDefaultMaxElements) {
    const Shape shape = readDescriptor(1, minElementBytes, maxElements, what);
    if (shape.dims == 0) return a.Erase();
    a.ReDim(shape.lb[0], upper(shape, 0));
    for (T& element : a) readElement(*this, element);
  }

  uint64_t offset() const { return m_offset; }
  uint64_t bytesLeft() const { return m_left; }
  const std::string& name() const { return m_name; }

  // Raises the DamagedRecordError for a value the caller found impossible (a count that
  // disagrees with the header, a number out of its range), at the reader's place.
  [[noreturn]] void fail(std::string_view what, const std::string& problem) const;
  // The same for a value read earlier, named by its own byte offset in the record: a number that
  // is checked once the whole record is read would otherwise be placed at the record's end.
  [[noreturn]] void failAt(uint64_t offset, std::string_view what, const std::string& problem) const;

private:
  // Dimension 1 first, as the program indexes; the file holds the last dimension's pair first.
  struct Shape {
    int dims = 0;
    int32_t count[2] = {0, 0};
    int32_t lb[2] = {0, 0};
  };

  template <RecordNumber T>
  T readNumber(std::string_view what) {
    T v;
    const uint8_t* p = take(sizeof v, what);
    std::memcpy(&v, p, sizeof v);
    return v;
  }
  template <typename T>
  static constexpr size_t minBytesOf() {
    if constexpr (std::is_same_v<T, std::string>)
      return 2;
    else
      return sizeof(T);
  }
  static int32_t upper(const Shape& s, int d) { return int32_t(int64_t(s.lb[d]) + s.count[d] - 1); }

  template <typename T>
  void readElements(T* data, size_t n, std::string_view what) {
    if constexpr (std::is_same_v<T, std::string>) {
      for (size_t i = 0; i < n; ++i) data[i] = readString(what);
    } else {
      static_assert(RecordNumber<T>, "array elements must be numbers or strings");
      readBlock(data, n, what);
    }
  }

  Shape readDescriptor(int expectedDims, size_t minElementBytes, size_t maxElements,
                       std::string_view what);
  const uint8_t* take(size_t n, std::string_view what);
  void refill(size_t n);
  [[noreturn]] void failShort(uint64_t count, size_t size, std::string_view what) const;

  std::string m_name;
  const uint8_t* m_cur = nullptr;  // unread bytes at hand
  const uint8_t* m_end = nullptr;
  uint64_t m_left = 0;    // unread bytes of the record, at hand or still in the source
  uint64_t m_offset = 0;  // bytes read so far
  ByteSource* m_source = nullptr;
  size_t m_blockSize = 0;
  std::vector<uint8_t> m_block;
};
