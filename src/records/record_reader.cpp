#include "records/record_reader.h"

#include <algorithm>
#include <limits>

#include "platform/runtime/ansi.h"

RecordReader::RecordReader(std::span<const uint8_t> bytes, std::string name)
    : m_name(std::move(name)),
      m_cur(bytes.data()),
      m_end(bytes.data() + bytes.size()),
      m_left(bytes.size()) {}

RecordReader::RecordReader(ByteSource& source, uint64_t size, std::string name, size_t blockSize)
    : m_name(std::move(name)),
      m_left(size),
      m_source(&source),
      m_blockSize(std::max<size_t>(blockSize, 16)) {}

void RecordReader::fail(std::string_view what, const std::string& problem) const {
  failAt(m_offset, what, problem);
}

void RecordReader::failAt(uint64_t offset, std::string_view what, const std::string& problem) const {
  std::string text = "Damaged record file \"" + m_name + "\": ";
  if (!what.empty()) text += std::string(what) + ": ";
  text += problem + " (at byte offset " + std::to_string(offset) + ")";
  throw DamagedRecordError(ErrorNumber::InputPastEnd, text, m_name);
}

void RecordReader::failShort(uint64_t count, size_t size, std::string_view what) const {
  std::string need = size == 1 ? std::to_string(count) + " bytes"
                               : std::to_string(count) + " elements of " + std::to_string(size) +
                                     " bytes";
  fail(what, "needs " + need + ", only " + std::to_string(m_left) + " bytes are left");
}

const uint8_t* RecordReader::take(size_t n, std::string_view what) {
  if (n > m_left) failShort(n, 1, what);
  if (size_t(m_end - m_cur) < n) refill(n);
  const uint8_t* p = m_cur;
  m_cur += n;
  m_left -= n;
  m_offset += n;
  return p;
}

// Brings at least n bytes to hand (n <= m_left), keeping the unread ones. Only a reader over a
// source ever gets here: a span reader has every byte at hand.
void RecordReader::refill(size_t n) {
  const size_t have = size_t(m_end - m_cur);
  // No larger than the bytes left: most records are far smaller than a block, and a block of a
  // megabyte, cleared and dropped at every read of a small file, cost more than its reading.
  const size_t capacity = std::max(size_t(std::min<uint64_t>(m_blockSize, m_left)), n);
  if (m_block.size() < capacity) {
    std::vector<uint8_t> bigger(capacity);
    std::copy(m_cur, m_end, bigger.begin());
    m_block.swap(bigger);
  } else {
    std::copy(m_cur, m_end, m_block.begin());
  }
  const uint64_t inSource = m_left - have;
  const size_t count = size_t(std::min<uint64_t>(m_block.size() - have, inSource));
  m_cur = m_block.data();
  m_end = m_cur + have;
  m_source->read(m_block.data() + have, count);
  m_end += count;
}

void RecordReader::readBytes(void* data, size_t n, std::string_view what) {
  if (n > m_left) failShort(n, 1, what);
  auto* dst = static_cast<uint8_t*>(data);
  const size_t atHand = std::min(n, size_t(m_end - m_cur));
  std::copy(m_cur, m_cur + atHand, dst);
  m_cur += atHand;
  m_left -= atHand;
  m_offset += atHand;
  const size_t rest = n - atHand;
  if (rest == 0) return;
  if (n >= std::min(m_blockSize, kDirectReadBytes)) {
    // A bulk block, or a piece of one, goes from the source straight into its place, even its
    // last few bytes: filling the block for them would take in the start of the next piece, which
    // would then be copied out of the block once more, and so on through the whole array.
    m_source->read(dst + atHand, rest);
    m_left -= rest;
    m_offset += rest;
  } else {
    std::copy_n(take(rest, what), rest, dst + atHand);
  }
}

void RecordReader::skip(uint64_t n, std::string_view what) {
  if (n > m_left) failShort(n, 1, what);
  uint8_t scratch[4096];
  while (n > 0) {
    const size_t step = size_t(std::min<uint64_t>(n, sizeof scratch));
    readBytes(scratch, step, what);
    n -= step;
  }
}

std::string RecordReader::readFixedString(size_t length, std::string_view what) {
  const uint8_t* p = take(length, what);
  return utf8FromAnsi(std::string_view(reinterpret_cast<const char*>(p), length));
}

std::string RecordReader::readString(std::string_view what) {
  uint16_t length;
  std::memcpy(&length, take(sizeof length, what), sizeof length);
  const uint8_t* p = take(length, what);
  return utf8FromAnsi(std::string_view(reinterpret_cast<const char*>(p), length));
}

RecordReader::Shape RecordReader::readDescriptor(int expectedDims, size_t minElementBytes,
                                                 size_t maxElements, std::string_view what) {
  const int16_t dims = readI16(what);
  Shape shape;
  if (dims == 0) return shape;
  if (dims != expectedDims && dims != 1)
    fail(what, "an array of " + std::to_string(expectedDims) + " dimension(s) is stored with " +
                   std::to_string(dims));
  // The file holds the pair of the last dimension first.
  int32_t count[2] = {0, 0};
  int32_t lb[2] = {0, 0};
  for (int k = dims - 1; k >= 0; --k) {
    count[k] = readI32(what);
    lb[k] = readI32(what);
    if (count[k] < 0) fail(what, "negative element count " + std::to_string(count[k]));
    // The upper bound lb + count - 1 must be a 32-bit number too: an empty array at the lowest
    // lower bound would otherwise wrap round to an upper bound of 2^31 - 1.
    const int64_t ub = int64_t(lb[k]) + count[k] - 1;
    if (ub > std::numeric_limits<int32_t>::max() || ub < std::numeric_limits<int32_t>::min())
      fail(what, "bounds " + std::to_string(lb[k]) + " plus " + std::to_string(count[k]) +
                     " elements overflow");
    if (size_t(count[k]) > maxElements)
      fail(what, "element count " + std::to_string(count[k]) + " exceeds the limit of " +
                     std::to_string(maxElements));
  }
  if (dims != expectedDims) {
    // One dimension of no elements is how some writers store an array without bounds.
    if (count[0] != 0)
      fail(what, "an array of " + std::to_string(expectedDims) +
                     " dimensions is stored with 1 dimension");
    return shape;
  }
  uint64_t total = 1;
  for (int k = 0; k < dims; ++k) total *= uint64_t(count[k]);  // each < 2^31: no overflow
  if (total > maxElements)
    fail(what, std::to_string(total) + " elements exceed the limit of " +
                   std::to_string(maxElements));
  if (minElementBytes > 0 && total > m_left / minElementBytes)
    failShort(total, minElementBytes, what);
  shape.dims = dims;
  for (int k = 0; k < dims; ++k) {
    shape.count[k] = count[k];
    shape.lb[k] = lb[k];
  }
  return shape;
}
