/*
 * Searches, cuts, compares and re-cases UTF-8 text by characters, with positions counted from 1 as
 * in Basic. Everything that counts or steps through characters rests on decodeAt, which turns a
 * byte outside valid UTF-8 into a code of its own, so that appendCode can restore it. Searches
 * take one of two paths: a byte search when bytesMatchCharacters allows it, else both texts are
 * decoded to code arrays, upper-cased for text comparison, and matches are mapped back to byte
 * offsets. Results are cut from the caller's text, so a case-blind search leaves its letters as
 * they were.
 */
#include "platform/runtime/text.h"

#include <algorithm>
#include <cstring>

#include "platform/runtime/file_errors.h"

namespace {

// A byte outside valid UTF-8 decodes to this base plus its value: above every code point, so it
// matches only itself, and encoding writes the byte back unchanged.
constexpr char32_t kRawByteBase = 0x110000;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the character at `pos` and moves `pos` past it.
char32_t decodeAt(std::string_view text, size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  size_t length = 0;
  char32_t code = 0;
  // The bounds of the second byte alone; some lead bytes narrow them below, and later bytes take
  // the full range 80 to BF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  }
  // A stray byte or a sequence cut off by the end of the text uses up one byte only, so the bytes
  // after it are decoded afresh.
  if (length == 0 || pos + length > text.size()) {
    ++pos;
    return kRawByteBase + lead;
  }
  const auto second = static_cast<unsigned char>(text[pos + 1]);
  if (second < low || second > high) {
    ++pos;
    return kRawByteBase + lead;
  }
  // Starts again at the second byte, whose range is already checked, because its six bits still
  // have to go into the code. E2 82 AC gives 2, then 82 hex, then 20AC, the euro sign.
  for (size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if (!isContinuation(byte)) {
      ++pos;
      return kRawByteBase + lead;
    }
    code = (code << 6) | (byte & 0x3F);
  }
  pos += length;
  return code;
}

// The inverse of decodeAt. The raw-byte case must come first, since those codes would otherwise be
// written as four-byte characters.
void appendCode(std::string& out, char32_t code) {
  if (code >= kRawByteBase) {
    out += static_cast<char>(code - kRawByteBase);
  } else if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}


// The byte offset where character `index` (0-based) starts, or the text's size when it has
// fewer characters.
size_t byteOffsetOfChar(std::string_view text, int64_t index) {
  size_t pos = 0;
  // An index of 0 or less leaves the offset at 0, and one past the end stops at the size, which
  // substr accepts and answers with an empty text.
  while (index > 0 && pos < text.size()) {
    decodeAt(text, pos);
    --index;
  }
  return pos;
}

// The characters of a text (upper-cased for text comparison) and where each starts; `starts`
// has one more entry, the text's size.
struct DecodedText {
  std::vector<char32_t> codes;
  std::vector<size_t> starts;
};

DecodedText decode(std::string_view text, CompareMode mode) {
  DecodedText decoded;
  // A character takes at least one byte, so the byte count is enough room for both arrays.
  decoded.codes.reserve(text.size());
  decoded.starts.reserve(text.size() + 1);
  size_t pos = 0;
  while (pos < text.size()) {
    decoded.starts.push_back(pos);
    const char32_t code = decodeAt(text, pos);
    // Case mapping gives one code for one code, so codes and starts keep the same indexes, and
    // starts still points into the text as it was passed in.
    decoded.codes.push_back(mode == CompareMode::Text ? upperCaseOf(code) : code);
  }
  // Lets a match that ends with the text look up its end offset like any other position.
  decoded.starts.push_back(text.size());
  return decoded;
}

bool matchesAt(const std::vector<char32_t>& text, size_t at, const std::vector<char32_t>& find) {
  // The length test comes first because std::equal reads as many codes as the needle has.
  return at + find.size() <= text.size() &&
         std::equal(find.begin(), find.end(), text.begin() + static_cast<std::ptrdiff_t>(at));
}

// First match at or after character `from` (0-based), or npos.
size_t findForward(const std::vector<char32_t>& text, const std::vector<char32_t>& find,
                   size_t from) {
  for (size_t at = from; at + find.size() <= text.size(); ++at) {
    if (matchesAt(text, at, find)) return at;
  }
  return std::string_view::npos;
}

// The order of the original's 16-bit character codes: a character above U+FFFF is a surrogate
// pair, whose first unit lies between U+D7FF and U+E000.
char32_t sortKey(char32_t code) { return code >= 0xE000 && code <= 0xFFFF ? code + 0x200000 : code; }

// Whether a binary search may compare bytes: a needle of valid UTF-8 that starts with a lead
// byte can only match bytes that decode to the same characters, starting on a character
// boundary. The import splits millions of lines this way without decoding them.
bool bytesMatchCharacters(std::string_view find) {
  // A needle that begins with a continuation byte could be found in the middle of a character.
  if (find.empty() || isContinuation(static_cast<unsigned char>(find[0]))) return false;
  size_t pos = 0;
  while (pos < find.size()) {
    // A raw byte in the needle could match part of a valid character: a lone C3 would be found in
    // "é" (C3 A9), although the decoded codes differ.
    if (decodeAt(find, pos) >= kRawByteBase) return false;
  }
  return true;
}

int32_t charCount(std::string_view text) {
  int32_t count = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    decodeAt(text, pos);
    ++count;
  }
  return count;
}

void requireStart(int32_t start) {
  if (start < 1) raiseRuntimeError(ErrorNumber::InvalidProcedureCall);
}

void requireLength(int32_t length) {
  if (length < 0) raiseRuntimeError(ErrorNumber::InvalidProcedureCall);
}

}  // namespace

bool isAscii(std::string_view text) {
  const char* p = text.data();
  size_t n = text.size();
  uint64_t bits = 0;
  // Gathers the bits of all bytes and tests the top bits once at the end. memcpy reads eight bytes
  // without requiring alignment; the remaining bytes land in the lowest byte of the word, which
  // the mask covers as well.
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    bits |= word;
  }
  for (; n > 0; ++p, --n) bits |= static_cast<unsigned char>(*p);
  return (bits & 0x8080808080808080ull) == 0;
}

std::string htmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Works bytewise, because the bytes of a multi-byte UTF-8 character are all 80 hex or above and
  // cannot equal one of these signs. Each input byte is seen once, so the "&" of an entity just
  // written is not escaped again.
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Maps one code to one code by ranges and returns codes outside them unchanged, raw bytes
// included. "ß" therefore stays "ß" and the number of characters never changes, which decode
// relies on.
char32_t upperCaseOf(char32_t code) {
  if (code < 0x80) return code >= 'a' && code <= 'z' ? code - 0x20 : code;
  if ((code >= 0xE0 && code <= 0xFE && code != 0xF7)) return code - 0x20;
  if (code == 0xFF) return 0x178;
  // In these ranges the capital is the even code of a pair, so clearing the lowest bit gives it:
  // 101 hex becomes 100. The gap at 130 and 131 hex, the dotted capital and the dotless small i,
  // does not follow that pairing.
  if ((code >= 0x100 && code <= 0x12F) || (code >= 0x132 && code <= 0x137) ||
      (code >= 0x14A && code <= 0x177)) {
    return code & ~char32_t{1};
  }
  // Here the capital is the odd code and the small letter follows it: 13A hex becomes 139.
  if ((code >= 0x139 && code <= 0x148) || (code >= 0x179 && code <= 0x17E)) {
    return code % 2 == 0 ? code - 1 : code;
  }
  // Final sigma (3C2) shares its capital with the ordinary sigma (3C3); subtracting 20 hex would
  // give 3A2, which is no letter.
  if (code >= 0x3B1 && code <= 0x3C9) return code == 0x3C2 ? 0x3A3 : code - 0x20;
  if (code == 0x3AC) return 0x386;
  if (code >= 0x3AD && code <= 0x3AF) return code - 0x25;
  if (code == 0x3CC) return 0x38C;
  if (code == 0x3CD || code == 0x3CE) return code - 0x3F;
  if (code >= 0x430 && code <= 0x44F) return code - 0x20;
  if (code >= 0x450 && code <= 0x45F) return code - 0x50;
  return code;
}

// Mirrors the ranges of upperCaseOf but does not undo it everywhere: final sigma goes to capital
// sigma and comes back as the ordinary sigma.
char32_t lowerCaseOf(char32_t code) {
  if (code < 0x80) return code >= 'A' && code <= 'Z' ? code + 0x20 : code;
  if (code >= 0xC0 && code <= 0xDE && code != 0xD7) return code + 0x20;
  if (code == 0x178) return 0xFF;
  if ((code >= 0x100 && code <= 0x12F) || (code >= 0x132 && code <= 0x137) ||
      (code >= 0x14A && code <= 0x177)) {
    return code | 1;
  }
  if ((code >= 0x139 && code <= 0x148) || (code >= 0x179 && code <= 0x17E)) {
    return code % 2 == 1 ? code + 1 : code;
  }
  if (code >= 0x391 && code <= 0x3A9 && code != 0x3A2) return code + 0x20;
  if (code == 0x386) return 0x3AC;
  if (code >= 0x388 && code <= 0x38A) return code + 0x25;
  if (code == 0x38C) return 0x3CC;
  if (code == 0x38E || code == 0x38F) return code + 0x3F;
  if (code >= 0x410 && code <= 0x42F) return code + 0x20;
  if (code >= 0x400 && code <= 0x40F) return code + 0x50;
  return code;
}

int32_t Len(std::string_view text) {
  if (isAscii(text)) return static_cast<int32_t>(text.size());
  return charCount(text);
}

std::string Left(std::string_view text, int32_t length) {
  requireLength(length);
  return std::string(text.substr(0, byteOffsetOfChar(text, length)));
}

// Characters can only be counted from the front, so the start is the total less the length: the
// last 2 of 5 characters begin at index 3.
std::string Right(std::string_view text, int32_t length) {
  requireLength(length);
  const int32_t total = Len(text);
  if (length >= total) return std::string(text);
  return std::string(text.substr(byteOffsetOfChar(text, total - length)));
}

std::string Mid(std::string_view text, int32_t start) {
  requireStart(start);
  return std::string(text.substr(byteOffsetOfChar(text, start - 1)));
}

std::string Mid(std::string_view text, int32_t start, int32_t length) {
  requireStart(start);
  requireLength(length);
  // The length is counted from the start of the rest, so a length past the end simply gives all of
  // it.
  const std::string_view rest = text.substr(byteOffsetOfChar(text, start - 1));
  return std::string(rest.substr(0, byteOffsetOfChar(rest, length)));
}

int32_t InStr(std::string_view text, std::string_view find, CompareMode mode) {
  return InStr(1, text, find, mode);
}

int32_t InStr(int32_t start, std::string_view text, std::string_view find, CompareMode mode) {
  requireStart(start);
  const int32_t length = Len(text);
  // Tested before the empty needle, so an empty needle gives 0, not the start, when the text is
  // empty or the start lies past its end.
  if (length == 0 || start > length) return 0;
  if (find.empty()) return start;
  if (mode == CompareMode::Binary && bytesMatchCharacters(find)) {
    const size_t at = text.find(find, byteOffsetOfChar(text, start - 1));
    // The match is a byte offset; the characters before it plus one give the position. In "éa" the
    // "a" is at byte 2 but position 2 comes from one character before it.
    return at == std::string_view::npos ? 0 : Len(text.substr(0, at)) + 1;
  }
  const DecodedText haystack = decode(text, mode);
  const size_t at = findForward(haystack.codes, decode(find, mode).codes,
                                static_cast<size_t>(start - 1));
  return at == std::string_view::npos ? 0 : static_cast<int32_t>(at + 1);
}

int32_t InStrRev(std::string_view text, std::string_view find, int32_t start, CompareMode mode) {
  if (start == 0 || start < -1) raiseRuntimeError(ErrorNumber::InvalidProcedureCall);
  const DecodedText haystack = decode(text, mode);
  const auto length = static_cast<int64_t>(haystack.codes.size());
  if (length == 0) return 0;
  if (start == -1) start = static_cast<int32_t>(length);
  if (start > length) return 0;
  if (find.empty()) return start;
  const std::vector<char32_t> needle = decode(find, mode).codes;
  const auto needleLength = static_cast<int64_t>(needle.size());
  // A match must end at or before character `start`, not merely begin there. In "abcabc" with "bc"
  // and start 5, the search begins at index 3 and finds index 1, so the result is 2. A needle
  // longer than `start` makes the index negative and gives 0.
  for (int64_t at = start - needleLength; at >= 0; --at) {
    if (matchesAt(haystack.codes, static_cast<size_t>(at), needle)) {
      return static_cast<int32_t>(at + 1);
    }
  }
  return 0;
}

std::string LTrim(std::string_view text) {
  // Only the blank counts; tabs and line breaks stay.
  const size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text) { return LTrim(RTrim(text)); }

std::string UCase(std::string_view text) {
  std::string result;
  // Each case mapping above keeps the UTF-8 length of its character, so the result has exactly the
  // size of the input.
  result.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) appendCode(result, upperCaseOf(decodeAt(text, pos)));
  return result;
}

std::string LCase(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) appendCode(result, lowerCaseOf(decodeAt(text, pos)));
  return result;
}

std::string Space(int32_t count) {
  requireLength(count);
  return std::string(static_cast<size_t>(count), ' ');
}

std::string String(int32_t count, std::string_view character) {
  requireLength(count);
  if (character.empty()) raiseRuntimeError(ErrorNumber::InvalidProcedureCall);
  size_t end = 0;
  // Moves `end` past the first character, so that a multi-byte character is repeated whole and the
  // others are ignored.
  decodeAt(character, end);
  const std::string_view first = character.substr(0, end);
  std::string result;
  result.reserve(first.size() * static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) result += first;
  return result;
}

std::string String(int32_t count, char32_t code) {
  std::string character;
  // Writes at least one byte for any code, 0 included, so the overload below never sees an empty
  // character.
  appendCode(character, code);
  return String(count, character);
}

std::string Replace(std::string_view text, std::string_view find, std::string_view replacement,
                    int32_t start, int32_t count, CompareMode mode) {
  requireStart(start);
  if (count < -1) raiseRuntimeError(ErrorNumber::InvalidProcedureCall);
  // The result begins at `start`; what stands before it is dropped. Replacing "b" by "x" in
  // "abcabc" from 3 gives "caxc".
  const std::string_view rest = text.substr(byteOffsetOfChar(text, start - 1));
  if (find.empty() || count == 0) return std::string(rest);
  if (mode == CompareMode::Binary && bytesMatchCharacters(find)) {
    std::string result;
    size_t copiedTo = 0;  // bytes of `rest` already handled
    for (int32_t replaced = 0; count == -1 || replaced < count; ++replaced) {
      // Searching goes on behind the match in the source text, so a replacement is never searched
      // itself: "aa" to "b" turns "aaa" into "ba".
      const size_t at = rest.find(find, copiedTo);
      if (at == std::string_view::npos) break;
      result += rest.substr(copiedTo, at - copiedTo);
      result += replacement;
      copiedTo = at + find.size();
    }
    result += rest.substr(copiedTo);
    return result;
  }
  const DecodedText haystack = decode(rest, mode);
  const std::vector<char32_t> needle = decode(find, mode).codes;
  std::string result;
  size_t copiedTo = 0;  // characters of `rest` already handled
  int32_t replaced = 0;
  while (count == -1 || replaced < count) {
    const size_t at = findForward(haystack.codes, needle, copiedTo);
    if (at == std::string_view::npos) break;
    const size_t from = haystack.starts[copiedTo];
    result += rest.substr(from, haystack.starts[at] - from);
    result += replacement;
    copiedTo = at + needle.size();
    ++replaced;
  }
  // After a match at the very end, copiedTo equals the number of characters and reads the extra
  // last entry of starts.
  result += rest.substr(haystack.starts[copiedTo]);
  return result;
}

std::vector<std::string> Split(std::string_view text, std::string_view delimiter, int32_t limit,
                               CompareMode mode) {
  if (limit < -1) raiseRuntimeError(ErrorNumber::InvalidProcedureCall);
  std::vector<std::string> parts;
  if (text.empty() || limit == 0) return parts;
  if (delimiter.empty() || limit == 1) {
    parts.emplace_back(text);
    return parts;
  }
  if (mode == CompareMode::Binary && bytesMatchCharacters(delimiter)) {
    size_t partStart = 0;  // bytes
    // Stops one part short of the limit, as the rest of the text becomes the last part, delimiters
    // included: "a,b,c" with limit 2 gives "a" and "b,c". A delimiter at the end leaves an empty
    // last part.
    while (limit == -1 || static_cast<int32_t>(parts.size()) < limit - 1) {
      const size_t at = text.find(delimiter, partStart);
      if (at == std::string_view::npos) break;
      parts.emplace_back(text.substr(partStart, at - partStart));
      partStart = at + delimiter.size();
    }
    parts.emplace_back(text.substr(partStart));
    return parts;
  }
  const DecodedText haystack = decode(text, mode);
  const std::vector<char32_t> needle = decode(delimiter, mode).codes;
  size_t partStart = 0;
  while (limit == -1 || static_cast<int32_t>(parts.size()) < limit - 1) {
    const size_t at = findForward(haystack.codes, needle, partStart);
    if (at == std::string_view::npos) break;
    parts.emplace_back(
        text.substr(haystack.starts[partStart], haystack.starts[at] - haystack.starts[partStart]));
    partStart = at + needle.size();
  }
  parts.emplace_back(text.substr(haystack.starts[partStart]));
  return parts;
}

int StrComp(std::string_view a, std::string_view b, CompareMode mode) {
  size_t posA = 0;
  size_t posB = 0;
  while (posA < a.size() && posB < b.size()) {
    char32_t codeA = decodeAt(a, posA);
    char32_t codeB = decodeAt(b, posB);
    if (mode == CompareMode::Text) {
      codeA = upperCaseOf(codeA);
      codeB = upperCaseOf(codeB);
    }
    // The sort key matters only for unequal codes. U+FF21 is raised above U+1F600, since that
    // one's first 16-bit unit, D83D, is the smaller.
    if (codeA != codeB) return sortKey(codeA) < sortKey(codeB) ? -1 : 1;
  }
  // One text is used up without a difference, so the longer one sorts after its own beginning.
  if (posA < a.size()) return 1;
  if (posB < b.size()) return -1;
  return 0;
}
