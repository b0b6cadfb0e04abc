#pragma once
// Small helpers shared by the record tests: bytes from hex text, and an in-memory source and sink
// so that the block-by-block paths of the reader and writer run on tiny blocks.

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "records/byte_stream.h"

// "02 00 FF" -> {0x02, 0x00, 0xFF}; blanks and "|" separate bytes.
inline std::vector<uint8_t> hexBytes(const std::string& text) {
  std::vector<uint8_t> out;
  std::string cleaned = text;
  std::replace(cleaned.begin(), cleaned.end(), '|', ' ');
  std::istringstream in(cleaned);
  std::string token;
  while (in >> token) out.push_back(uint8_t(std::stoul(token, nullptr, 16)));
  return out;
}

inline std::string hexText(const std::vector<uint8_t>& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (uint8_t b : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

class MemorySource : public ByteSource {
public:
  explicit MemorySource(const std::vector<uint8_t>& bytes) : m_bytes(bytes) {}
  void read(uint8_t* data, size_t n) override {
    if (n > m_bytes.size() - m_pos) throw std::logic_error("reader asked its source for bytes it does not have");
    std::copy_n(m_bytes.begin() + std::ptrdiff_t(m_pos), n, data);
    m_pos += n;
    ++calls;
  }
  int calls = 0;

private:
  const std::vector<uint8_t>& m_bytes;
  size_t m_pos = 0;
};

class MemorySink : public ByteSink {
public:
  void write(const uint8_t* data, size_t n) override {
    bytes.insert(bytes.end(), data, data + n);
    ++calls;
  }
  std::vector<uint8_t> bytes;
  int calls = 0;
};
