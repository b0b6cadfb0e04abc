#pragma once
// Walks the records of an enhanced metafile for the tests: each record checked by libUEMF's
// safe parser, then read field by field.
#include <uemf.h>
#include <uemf_safe.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/core/device_context.h"

// A 96-DPI display of 1920 x 960 pixels (508 x 254 mm), for metafiles whose frame the tests check.
inline gdi::DisplayMetrics display96() { return {1920, 960, 508, 254, 96, 96}; }

struct EmfRecord {
  uint32_t type = 0;
  std::vector<char> bytes;
  template <class T>
  T at(size_t offset) const {
    T v;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
  }
  int32_t i(size_t offset) const { return at<int32_t>(offset); }
  uint32_t u(size_t offset) const { return at<uint32_t>(offset); }
};

// Every record in order; an empty list when a record is broken.
inline std::vector<EmfRecord> emfRecords(const std::vector<char>& bytes) {
  std::vector<EmfRecord> out;
  size_t offset = 0;
  while (offset + 8 <= bytes.size()) {
    const char* r = bytes.data() + offset;
    uint32_t type, size;
    std::memcpy(&type, r, 4);
    std::memcpy(&size, r + 4, 4);
    if (size < 8 || offset + size > bytes.size() || !U_emf_record_safe(r)) return {};
    out.push_back({type, std::vector<char>(r, r + size)});
    offset += size;
    if (type == U_EMR_EOF) break;
  }
  return out;
}

inline std::vector<EmfRecord> ofType(const std::vector<EmfRecord>& records, uint32_t type) {
  std::vector<EmfRecord> out;
  for (const auto& r : records)
    if (r.type == type) out.push_back(r);
  return out;
}

// The characters of an EXTTEXTOUTW record: emr 8, bounds 16, mode and scales 12, then the text
// record: reference 8, the count at 44 and the string's offset at 48 (from the record's start).
inline std::string textOf(const EmfRecord& r) {
  const uint32_t n = r.u(44);
  const uint32_t offset = r.u(48);
  std::string s;
  for (uint32_t k = 0; k < n; ++k) s += static_cast<char>(r.at<uint16_t>(offset + 2 * k));
  return s;
}

// The same characters as UTF-8, for texts beyond ASCII ("…"). A text record holds characters of
// the basic plane only.
inline std::string utf8TextOf(const EmfRecord& r) {
  std::string s;
  for (uint32_t k = 0; k < r.u(44); ++k) {
    const uint32_t c = r.at<uint16_t>(r.u(48) + 2 * k);
    if (c < 0x80) {
      s += char(c);
    } else if (c < 0x800) {
      s += char(0xC0 | (c >> 6));
      s += char(0x80 | (c & 0x3F));
    } else {
      s += char(0xE0 | (c >> 12));
      s += char(0x80 | ((c >> 6) & 0x3F));
      s += char(0x80 | (c & 0x3F));
    }
  }
  return s;
}

inline std::string faceOf(const EmfRecord& font) {
  // EXTCREATEFONTINDIRECTW: emr(8), ihFont(4), LOGFONT: 28 bytes of numbers, then the UTF-16 face.
  std::string s;
  for (size_t k = 0; k < 32; ++k) {
    const auto c = font.at<uint16_t>(12 + 28 + 2 * k);
    if (c == 0) break;
    s += static_cast<char>(c);
  }
  return s;
}
