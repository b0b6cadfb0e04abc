#pragma once
// Where a record writer sends its bytes and where a record reader takes them from, when the
// record is too large to hold twice in memory (a cube of millions of records).

#include <cstddef>
#include <cstdint>

class ByteSink {
public:
  virtual ~ByteSink() = default;
  // Writes all n bytes or raises the run-time error of the failure.
  virtual void write(const uint8_t* data, size_t n) = 0;
};

class ByteSource {
public:
  virtual ~ByteSource() = default;
  // Reads exactly n bytes or raises the run-time error of the failure.
  virtual void read(uint8_t* data, size_t n) = 0;
  // The size of the pieces in which a reader that checks a bulk array as it lands should ask
  // for it: large where each read is a call into the kernel, small where it is a copy in memory
  // and the piece can stay in the first-level caches until it is checked.
  virtual size_t pieceBytes() const { return size_t(1) << 20; }
};
