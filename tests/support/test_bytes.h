// Bytes and numbers that tests of several folders take apart: a file's bytes, bytes written as a
// file, a little-endian number at a byte offset, a float's bits, a colour value of red, green and
// blue. One definition for all: the tests of a group are compiled in batches of many folders' files.
#pragma once
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::vector<uint8_t> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline int16_t i16At(const std::vector<uint8_t>& bytes, size_t offset) {
  int16_t v = 0;
  std::memcpy(&v, bytes.data() + offset, sizeof v);
  return v;
}

inline uint32_t bitsOf(float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

// A colour value as the program stores it: red + 256 x green + 65536 x blue.
inline int32_t colourValue(int r, int g, int b) { return r + 256 * g + 65536 * b; }
