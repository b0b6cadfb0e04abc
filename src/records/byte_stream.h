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
};
