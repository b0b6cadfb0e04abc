/*
 * Converts text between UTF-8 and Windows-1252 and reports what Windows-1252 cannot hold. The
 * functions that read UTF-8 walk it with decodeUtf8, which gives length 0 for a malformed
 * sequence; they then step on by a single byte, so they always advance and pick up again at the
 * next good character. byteOfCodePoint and the table of the bytes 80 to 9F decide what has a byte.
 * Text that passes isAscii skips all this, since it is the same in both encodings.
 */
#include "platform/runtime/ansi.h"

#include <cstdint>
#include <cstdio>

#include "platform/runtime/text.h"

namespace {

// Characters of the bytes 0x80..0x9F; the undefined bytes map to the C1 control of their number.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// "?" is both the byte of a real question mark and the sign for no byte, so a caller that must
// tell them apart also compares c with U'?'. U+20AC is entry 0 of the table and gives 80.
char byteOfCodePoint(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(uint8_t(c));
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] == c) return char(uint8_t(0x80 + i));
  return '?';
}

// Does not check its argument: the callers pass table entries, single bytes, characters decodeUtf8
// accepted, or U+FFFD.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(char(c));
  } else if (c < 0x800) {
    out.push_back(char(0xC0 | (c >> 6)));
    out.push_back(char(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(char(0xE0 | (c >> 12)));
    out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
  } else {
    out.push_back(char(0xF0 | (c >> 18)));
    out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
  }
}

// Decodes one UTF-8 character at s[i]; returns its length in bytes, 0 when malformed (overlong
// forms, surrogates and values above U+10FFFF count as malformed).
size_t decodeUtf8(std::string_view s, size_t i, char32_t& c) {
  // Reads without a bounds check, so i must lie inside s; the later bytes are read only after the
  // length check below.
  const auto b = [&](size_t k) { return uint8_t(s[i + k]); };
  const uint8_t lead = b(0);
  size_t len = 0;
  // The smallest value that needs this many bytes. C0 AF decodes to 2F, which is below 80, and is
  // refused as overlong.
  char32_t min = 0;
  if (lead < 0x80) {
    c = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    len = 2, c = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    len = 3, c = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    len = 4, c = lead & 0x07, min = 0x10000;
  } else {
    // A continuation byte without a lead, or a lead of F8 and above.
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    if ((b(k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b(k) & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return len;
}


}  // namespace

std::string ansiFromUtf8(std::string_view utf8) {
  if (isAscii(utf8)) return std::string(utf8);
  std::string out;
  // Enough for any input, since each character takes at least one byte of UTF-8 and gives exactly
  // one here.
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    const size_t len = decodeUtf8(utf8, i, c);
    if (len == 0) {
      out.push_back('?');
      // Only one byte is passed over, so a euro sign cut to E2 82 becomes two "?".
      ++i;
    } else {
      out.push_back(byteOfCodePoint(c));
      i += len;
    }
  }
  return out;
}

std::string utf8FromAnsi(std::string_view ansi) {
  if (isAscii(ansi)) return std::string(ansi);
  std::string out;
  // A first guess only: a single byte can grow to three, as 80 does to E2 82 AC.
  out.reserve(ansi.size() + ansi.size() / 2);
  for (char ch : ansi) {
    const uint8_t byte = uint8_t(ch);
    if (byte >= 0x80 && byte <= 0x9F)
      appendUtf8(out, kHighControls[byte - 0x80]);
    else
      appendUtf8(out, byte);
  }
  return out;
}

bool isWellFormedUtf8(std::string_view bytes) {
  if (isAscii(bytes)) return true;
  for (size_t i = 0; i < bytes.size();) {
    char32_t c = 0;
    const size_t len = decodeUtf8(bytes, i, c);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

std::string utf8AsAnsiHolds(std::string_view utf8, bool& lost) {
  lost = false;
  if (isAscii(utf8)) return std::string(utf8);
  const std::string held = utf8FromAnsi(ansiFromUtf8(utf8));
  // Comparing the round trip leaves a genuine "?" unreported, while a replaced character or a
  // malformed byte makes the texts differ.
  lost = held != utf8;
  return held;
}

std::string utf8WithCodesAnsiLacks(std::string_view utf8, bool& coded) {
  coded = false;
  if (isAscii(utf8)) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size() + 8);
  for (size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    const size_t len = decodeUtf8(utf8, i, c);
    if (len == 0 || c == 0xFFFD) {
      // Malformed bytes, or the character that stands for a broken one: no character, a "?".
      out.push_back('?');
      i += len == 0 ? 1 : len;
      continue;
    }
    if (byteOfCodePoint(c) != '?' || c == U'?') {
      out.append(utf8.substr(i, len));
    } else {
      // Room for the longest code, "<U+10FFFF>", with its terminator.
      char code[16];
      std::snprintf(code, sizeof code, "<U+%04X>", unsigned(c));
      out += code;
      coded = true;
    }
    i += len;
  }
  return out;
}

std::string charactersAnsiLacks(std::string_view utf8) {
  std::string lacked;
  if (isAscii(utf8)) return lacked;
  for (size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    size_t len = decodeUtf8(utf8, i, c);
    if (len == 0) {
      // Malformed bytes and a real U+FFFD in the text thus share one entry in the result.
      c = 0xFFFD;
      len = 1;
    } else if (byteOfCodePoint(c) != '?' || c == U'?') {
      i += len;
      continue;
    }
    i += len;
    std::string one;
    appendUtf8(one, c);
    // A plain substring search is enough: in well-formed UTF-8 one character's bytes cannot match
    // across the border of two others.
    if (lacked.find(one) == std::string::npos) lacked += one;
  }
  return lacked;
}
