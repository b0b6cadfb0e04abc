#include "shell/std_date.h"

namespace {

std::string_view trimBlanks(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

// A run of 1..maxDigits decimal digits at `pos`; advances `pos`, -1 when there is none or it
// is too long.
int readDigits(std::string_view t, size_t& pos, size_t minDigits, size_t maxDigits) {
  size_t n = 0;
  int value = 0;
  while (pos < t.size() && t[pos] >= '0' && t[pos] <= '9') {
    if (++n > maxDigits) return -1;
    value = value * 10 + (t[pos] - '0');
    ++pos;
  }
  return n < minDigits ? -1 : value;
}

std::optional<CivilDate> checked(int year, int month, int day) {
  if (!isValidDate(year, month, day)) return std::nullopt;
  return CivilDate{year, month, day};
}

void appendDigits(std::string& out, int value, int width) {
  char buffer[4];
  for (int i = width - 1; i >= 0; --i) {
    buffer[i] = char('0' + value % 10);
    value /= 10;
  }
  out.append(buffer, size_t(width));
}

std::string standardText(const CivilDate& d) {
  std::string out;
  out.reserve(8);
  appendDigits(out, d.year, 4);
  appendDigits(out, d.month, 2);
  appendDigits(out, d.day, 2);
  return out;
}

// The standard date text, checked without building any text: every date field of a large file
// passes here.
std::optional<CivilDate> standardDate(std::string_view t) {
  if (t.size() != 8) return std::nullopt;
  int v[8];
  for (size_t i = 0; i < 8; ++i) {
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
    v[i] = t[i] - '0';
  }
  return checked(v[0] * 1000 + v[1] * 100 + v[2] * 10 + v[3], v[4] * 10 + v[5], v[6] * 10 + v[7]);
}

}  // namespace

std::optional<CivilDate> parseImportDate(std::string_view text) {
  const std::string_view t = trimBlanks(text);
  if (t.size() < 8) return std::nullopt;  // the shortest form, 1/1/2024
  size_t pos = 0;
  const int first = readDigits(t, pos, 1, 4);
  if (first < 0 || pos >= t.size()) return std::nullopt;
  const char separator = t[pos];
  if (pos == 4) {
    // Year first: the same separator twice.
    if (separator != '/' && separator != '-' && separator != '.') return std::nullopt;
    const int month = readDigits(t, ++pos, 1, 2);
    if (month < 0 || pos >= t.size() || t[pos] != separator) return std::nullopt;
    const int day = readDigits(t, ++pos, 1, 2);
    if (day < 0 || pos != t.size()) return std::nullopt;
    return checked(first, month, day);
  }
  if (pos > 2 || separator != '/') return std::nullopt;
  const int day = readDigits(t, ++pos, 1, 2);
  if (day < 0 || pos >= t.size() || t[pos] != '/') return std::nullopt;
  const size_t yearStart = ++pos;
  const int year = readDigits(t, pos, 4, 4);
  if (year < 0 || pos != t.size() || pos - yearStart != 4) return std::nullopt;
  return checked(year, first, day);
}

std::string m001GetStdDate(std::string_view text) {
  if (standardDate(text)) return std::string(text);
  if (const auto date = parseImportDate(text)) return standardText(*date);
  if (text.size() == 10) {
    std::string slashed(text);
    slashed[4] = '/';
    slashed[7] = '/';
    if (const auto date = parseImportDate(slashed)) return standardText(*date);
  }
  return {};
}
