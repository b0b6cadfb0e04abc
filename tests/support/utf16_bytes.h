#pragma once
// Text files as a spreadsheet's "Unicode text" saves them: UTF-16 code units, in either byte
// order, for the tests of the readers that convert them.

#include <string>
#include <string_view>
#include <vector>

enum class Utf16Order { LittleEndian, BigEndian };

// The units' bytes, each unit in `order`; with `mark` the byte-order mark (U+FEFF) first.
inline std::string utf16Bytes(std::u16string_view text, Utf16Order order, bool mark = true) {
  std::string bytes;
  for (const char16_t unit : (mark ? u"\uFEFF" + std::u16string(text) : std::u16string(text))) {
    const char low = char(unit & 0xFF), high = char(unit >> 8);
    bytes += order == Utf16Order::LittleEndian ? std::string{low, high} : std::string{high, low};
  }
  return bytes;
}

// Lines ended by CR LF, as UTF-16 with its mark.
inline std::string utf16Lines(const std::vector<std::u16string>& lines, Utf16Order order) {
  std::u16string text;
  for (const std::u16string& line : lines) text += line + u"\r\n";
  return utf16Bytes(text, order);
}
