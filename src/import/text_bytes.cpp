/*
 * Finds the first byte that shows a file is no text, counts runs of bytes beyond ASCII as UTF-8 or
 * other, and words a fault for the user. An index from firstByteNotText becomes a TextFault
 * through textFaultAt, utf16FaultOf builds the same type from the reader's findings, and
 * textFaultReason words both.
 */
#include "import/text_bytes.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/runtime/ansi.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"

namespace {

// Byte `i` is no text: a control byte, or a zero byte beside another.
bool notTextAt(std::string_view bytes, size_t i) {
  const unsigned char c = static_cast<unsigned char>(bytes[i]);
  if (!isControlNotText(c)) return false;
  if (c != 0) return true;
  // A lone zero byte passes as text; of two side by side, the first is already reported.
  return (i + 1 < bytes.size() && bytes[i + 1] == 0) || (i > 0 && bytes[i - 1] == 0);
}

}  // namespace

size_t firstByteNotText(std::string_view bytes) {
  const size_t n = bytes.size();
  size_t i = 0;
#if defined(__SSE2__)
  // Bytes up to 0x1F less tab, LF, FF and CR, and DEL: a lone zero byte among them is looked at
  // with its neighbours, which are rare.
  const __m128i top = _mm_set1_epi8(0x1F);
  const __m128i tab = _mm_set1_epi8('\t');
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i ff = _mm_set1_epi8('\f');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i del = _mm_set1_epi8(0x7F);
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
    // The unsigned minimum equals the byte only up to 0x1F: 0x09 stays 0x09, 0x41 becomes 0x1F. A
    // signed compare would take bytes from 0x80 up as negative, and so as control bytes.
    const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(v, top), v);
    const __m128i allowed = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, tab), _mm_cmpeq_epi8(v, lf)),
                                         _mm_or_si128(_mm_cmpeq_epi8(v, ff), _mm_cmpeq_epi8(v, cr)));
    unsigned mask = unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_andnot_si128(allowed, control), _mm_cmpeq_epi8(v, del))));
    // Set bits are only candidates, since a lone zero byte sets one too. Bit k stands for byte i +
    // k, so taking the lowest first returns the earliest fault.
    while (mask != 0) {
      const size_t at = i + size_t(std::countr_zero(mask));
      if (notTextAt(bytes, at)) return at;
      mask &= mask - 1;
    }
  }
#endif
  // Takes the last bytes, fewer than 16, or the whole view where SSE2 is not compiled in.
  for (; i < n; ++i)
    if (notTextAt(bytes, i)) return i;
  return std::string_view::npos;
}

LineRuns runsBeyondAscii(std::string_view bytes) {
  LineRuns runs;
  const size_t n = bytes.size();
  for (size_t i = 0; i < n;) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (end < n && static_cast<unsigned char>(bytes[end]) >= 0x80) ++end;
    // A run is judged whole: C3 A9 counts once as UTF-8, E9 alone once as other, and one bad byte
    // makes its entire run other.
    if (isWellFormedUtf8(bytes.substr(i, end - i)))
      ++runs.utf8;
    else
      ++runs.other;
    i = end;
  }
  return runs;
}

void EncodingTally::addLater(const EncodingTally& later) {
  if (firstOtherLine == 0 && later.firstOtherLine != 0)
    firstOtherLine = later.firstOtherLine, firstOtherField = later.firstOtherField;
  if (firstUtf8Line == 0 && later.firstUtf8Line != 0)
    firstUtf8Line = later.firstUtf8Line, firstUtf8Field = later.firstUtf8Field;
  utf8Runs += later.utf8Runs;
  otherRuns += later.otherRuns;
  utf8Lines += later.utf8Lines;
}

TextFault textFaultAt(std::string_view bytes, size_t at, uint64_t place) {
  const auto c = static_cast<unsigned char>(bytes[at]);
  // `place` is the offset of bytes[0], so place 4096 and index 10 give 4106.
  return {c == 0 ? TextFault::Kind::ZeroBytes : TextFault::Kind::ControlByte, place + at, c};
}

std::optional<TextFault> utf16FaultOf(const FileSystem::TextFileReader& reader) {
  if (const auto unit = reader.utf16NotText()) return TextFault{TextFault::Kind::Utf16Unit, unit->offset, unit->unit};
  if (const auto end = reader.utf16OddEnd()) return TextFault{TextFault::Kind::Utf16Cut, *end, 0};
  return std::nullopt;
}

std::string textFaultReason(const TextFault& fault) {
  const std::string place = vbFormat(int64_t(fault.offset), "#,###,###,###,###,##0");
  const std::string offset = "at offset " + place;
  const auto hex = [](uint32_t code, int digits) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    // Goes from the highest digit down, keeping leading zeros: 0x0B in two digits gives "0B".
    for (int k = digits - 1; k >= 0; --k) text += kDigits[(code >> (4 * k)) & 0xF];
    return text;
  };
  // Short enough for the narrow bar of the Build Cube window, with the offset of a large file.
  switch (fault.kind) {
    case TextFault::Kind::ControlByte: return " Not a text file (byte 0x" + hex(fault.code, 2) + " " + offset + ")";
    case TextFault::Kind::ZeroBytes: return " Not a text file (zero bytes " + offset + ")";
    case TextFault::Kind::Utf16Unit: return " Not a text file (U+" + hex(fault.code, 4) + " " + offset + ")";
    case TextFault::Kind::Utf16Cut: return " UTF-16 cut at an odd byte (offset " + place + ")";
  }
  return " Not a text file";
}
