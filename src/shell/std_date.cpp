#include "shell/std_date.h"

#include <algorithm>
#include <cstring>

namespace {

std::string_view trimSpaces(std::string_view t) {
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

// The date part of a text, without the time of day.
std::optional<CivilDate> datePart(std::string_view t, DateOrder order) {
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
  if (order == DateOrder::YearFirst) {
    // yy/m/d or yy-m-d: the year's two digits, then the month and the day; with "/" the year
    // may be written without its leading zero (7/12/19, as a spreadsheet in Japanese settings
    // writes 2007-12-19).
    if (!(pos == 2 && (separator == '/' || separator == '-')) && !(pos == 1 && separator == '/')) return std::nullopt;
    const int month = readDigits(t, ++pos, 1, 2);
    if (month < 0 || pos >= t.size() || t[pos] != separator) return std::nullopt;
    const int day = readDigits(t, ++pos, 1, 2);
    if (day < 0 || pos != t.size()) return std::nullopt;
    return checked(twoDigitYear(first), month, day);
  }
  if (pos > 2 || separator != '/') return std::nullopt;
  const int second = readDigits(t, ++pos, 1, 2);
  if (second < 0 || pos >= t.size() || t[pos] != '/') return std::nullopt;
  const size_t yearStart = ++pos;
  int year = readDigits(t, pos, 2, 4);
  if (year < 0 || pos != t.size() || pos - yearStart == 3) return std::nullopt;
  if (pos - yearStart == 2) year = twoDigitYear(year);
  return order == DateOrder::DayFirst ? checked(year, second, first) : checked(year, first, second);
}

// The rest of a text after its date: a time of day, after blanks or the "T" of ISO 8601. A
// fraction of a second and a "Z" for UTC are allowed; neither changes the day. Answers whether
// the time is other than midnight (what dropping it loses), nothing where it is no time.
std::optional<bool> timeAfterDate(std::string_view rest) {
  if (rest.empty()) return std::nullopt;
  if (rest.front() == 'T') {
    rest.remove_prefix(1);
  } else {
    if (rest.front() != ' ') return std::nullopt;
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  }
  if (!rest.empty() && rest.back() == 'Z') rest.remove_suffix(1);
  std::string time(rest);
  bool fractionZero = true;
  if (const size_t dot = time.find('.'); dot != std::string::npos) {
    size_t end = dot + 1;
    for (; end < time.size() && time[end] >= '0' && time[end] <= '9'; ++end) fractionZero = fractionZero && time[end] == '0';
    // Only seconds carry a fraction: "10:00:00.5", never "10:00.5".
    if (end == dot + 1 || std::count(time.begin(), time.begin() + ptrdiff_t(dot), ':') != 2) return std::nullopt;
    time.erase(dot, end - dot);
  }
  const std::optional<double> dayFraction = parseTimeOfDay(time);
  if (!dayFraction) return std::nullopt;
  return *dayFraction != 0 || !fractionZero;
}

// The basic form of ISO 8601's time after its "T": hhmm or hhmmss, a fraction of a second and a
// "Z" allowed ("T000000", "T103000.5Z"). Answers as timeAfterDate does.
std::optional<bool> basicTime(std::string_view rest) {
  if (!rest.empty() && rest.back() == 'Z') rest.remove_suffix(1);
  const size_t dot = rest.find('.');
  std::string_view digits = rest.substr(0, dot);
  const auto allDigits = [](std::string_view t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const auto allZeros = [](std::string_view t) { return t.find_first_not_of('0') == std::string_view::npos; };
  bool fractionZero = true;
  if (dot != std::string_view::npos) {
    const std::string_view fraction = rest.substr(dot + 1);
    if (digits.size() != 6 || fraction.empty() || !allDigits(fraction)) return std::nullopt;
    fractionZero = allZeros(fraction);
  }
  if ((digits.size() != 4 && digits.size() != 6) || !allDigits(digits)) return std::nullopt;
  const auto two = [&](size_t i) { return (digits[i] - '0') * 10 + (digits[i + 1] - '0'); };
  if (two(0) > 23 || two(2) > 59 || (digits.size() == 6 && two(4) > 59)) return std::nullopt;
  return !allZeros(digits) || !fractionZero;
}

// yyyymmdd with a time after it, as ISO 8601's basic form writes a date and time
// ("20141013T000000"): the day, and whether a time other than midnight follows. Eight digits
// alone are the standard date text, a number to the type guess (m001GetStdDate reads them).
std::optional<ImportDate> basicDateTime(std::string_view t) {
  if (t.size() < 13 || (t[8] != 'T' && t[8] != ' ')) return std::nullopt;
  const std::optional<CivilDate> date = standardDate(t.substr(0, 8));
  if (!date) return std::nullopt;
  const std::string_view rest = t.substr(8);
  std::optional<bool> lost = timeAfterDate(rest);
  if (!lost && rest.front() == 'T') lost = basicTime(rest.substr(1));
  if (!lost) return std::nullopt;
  return ImportDate{*date, *lost};
}

}  // namespace

std::optional<ImportDate> readImportDate(std::string_view text, DateOrder order) {
  std::string_view t = trimSpaces(text);
  // A date with its time after a blank, in double quotes kept by the reading: sqlite3 quotes a
  // text that holds a blank, so one date-time among a column's bare days comes so. It is the
  // same day as its bare twins; a quoted date without a time stays no date (tick Remove Quotes).
  if (t.size() > 2 && t.front() == '"') [[unlikely]] {
    if (t.back() != '"') return std::nullopt;
    const std::string_view inner = trimSpaces(t.substr(1, t.size() - 2));
    if (inner.empty() || inner.front() < '0' || inner.front() > '9' || inner.find(' ') == std::string_view::npos)
      return std::nullopt;
    t = inner;
  }
  // yyyy-mm-dd and its kin, exactly ten characters, as most date columns of a large file write
  // them: read without the general walk (the order of day and month plays no part).
  if (t.size() == 10 && (t[4] == '-' || t[4] == '/' || t[4] == '.') && t[7] == t[4]) {
    const auto digit = [&](size_t i) { return t[i] >= '0' && t[i] <= '9'; };
    if (digit(0) && digit(1) && digit(2) && digit(3) && digit(5) && digit(6) && digit(8) && digit(9)) {
      const auto number = [&](size_t i, size_t n) {
        int value = 0;
        for (size_t k = i; k < i + n; ++k) value = value * 10 + (t[k] - '0');
        return value;
      };
      const std::optional<CivilDate> date = checked(number(0, 4), number(5, 2), number(8, 2));
      if (!date) return std::nullopt;
      return ImportDate{*date, false};
    }
  }
  if (const std::optional<ImportDate> basic = basicDateTime(t)) return basic;
  // The date ends where its digits and separators do; a time of day may follow.
  size_t end = 0;
  while (end < t.size() && ((t[end] >= '0' && t[end] <= '9') || t[end] == '/' || t[end] == '-' || t[end] == '.'))
    ++end;
  const std::optional<CivilDate> date = datePart(t.substr(0, end), order);
  if (!date) return std::nullopt;
  if (end == t.size()) return ImportDate{*date, false};
  const std::optional<bool> lost = timeAfterDate(t.substr(end));
  if (!lost) return std::nullopt;
  return ImportDate{*date, *lost};
}

bool readYearFirstDigits(std::string_view text, char (&digits)[8]) {
  if (text.size() != 10 || (text[4] != '-' && text[4] != '/' && text[4] != '.') || text[7] != text[4]) return false;
  const char written[8] = {text[0], text[1], text[2], text[3], text[5], text[6], text[8], text[9]};
  // Every byte a digit, all eight at once: its high half 3, and still 3 with 6 added to it.
  uint64_t word;
  std::memcpy(&word, written, 8);
  if (((word & 0xF0F0F0F0F0F0F0F0ull) | (((word + 0x0606060606060606ull) & 0xF0F0F0F0F0F0F0F0ull) >> 4)) !=
      0x3333333333333333ull)
    return false;
  const auto at = [&](int i) { return int(written[i] - '0'); };
  const int year = at(0) * 1000 + at(1) * 100 + at(2) * 10 + at(3);
  const int month = at(4) * 10 + at(5);
  const int day = at(6) * 10 + at(7);
  // Most days of a month are in every month: only the last few need the month's length.
  if (month < 1 || month > 12 || day < 1 || year < 100) return false;
  if (day > 28 && !isValidDate(year, month, day)) return false;
  std::memcpy(digits, written, 8);
  return true;
}

std::string m001GetStdDate(std::string_view text, DateOrder order, bool& timeDropped) {
  timeDropped = false;
  if (standardDate(text)) return std::string(text);
  // yyyy-mm-dd and its kin, as most date columns of a large file write them: the digits as they
  // stand, once the day is checked (the order of day and month plays no part).
  if (char digits[8]; readYearFirstDigits(text, digits)) return std::string(digits, 8);
  if (const auto read = readImportDate(text, order)) {
    timeDropped = read->timeDropped;
    return standardText(read->date);
  }
  if (text.size() == 10) {
    std::string slashed(text);
    slashed[4] = '/';
    slashed[7] = '/';
    if (const auto date = parseImportDate(slashed)) return standardText(*date);
  }
  return {};
}

std::string m001GetStdDate(std::string_view text) {
  bool timeDropped = false;
  return m001GetStdDate(text, DateOrder::MonthFirst, timeDropped);
}
