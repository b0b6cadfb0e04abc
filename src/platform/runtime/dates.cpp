/*
 * Converts between calendar dates, date texts and serials, which are doubles counting days from 30
 * December 1899 with the time of day as the fraction. daysFromCivil and civilFromDays do the
 * calendar arithmetic on whole days; splitSerial separates day and time for every function that
 * takes a serial apart. Texts are read by parseDate, which cuts off a time for parseTimeOfDay and
 * leaves the rest to parseDatePart. A second pair of functions maps dates to a fractional count of
 * years from a base year and back.
 */
#include "platform/runtime/dates.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <vector>

#include "platform/runtime/file_errors.h"

namespace {

// Day 0 of the serials, 30 December 1899, in days since 1 January 1970.
constexpr int64_t kSerialEpoch = -25569;

// Days since 1 January 1970 of a proleptic Gregorian date, and back (valid for every year the
// program handles, negative years included).
int64_t daysFromCivil(int64_t year, int64_t month, int64_t day) {
  // January and February count as the end of the year before, which puts the leap day last and
  // lets one month formula serve all years.
  year -= month <= 2;
  // Rounds down for negative years too, so yearOfEra stays within 0 to 399.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  // Days since 1 March: March gives (0 + 2) / 5 = 0, January gives (153 * 10 + 2) / 5 = 306.
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era of 400 years has 146097 days, and 719468 days lie between 1 March of year 0 and 1
  // January 1970, for which the sum comes to exactly 0.
  return era * 146097 + dayOfEra - 719468;
}

// The inverse of daysFromCivil, with the same eras and years that begin in March.
CivilDate civilFromDays(int64_t days) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  // The divisions take the leap days out of the day count before it is divided by 365; otherwise
  // the last days of a year would slip into the next.
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  const int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
  // Months 0 to 9 are March to December; 10 and 11 are January and February, which belong to the
  // following calendar year, hence the 1 added below.
  const int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
  const int64_t year = yearOfEra + era * 400 + (month <= 2);
  return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Indexes the table directly, so month must be 1 to 12; isValidDate checks that before it calls.
int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Splits a serial into its calendar day (days since day 0) and the seconds since that day's
// midnight, rounded to whole seconds as the run-time showed them.
struct DayAndSeconds {
  int64_t day;
  int seconds;
};

// The fraction runs forward from midnight even for negative serials: -1.25 is 06:00 on day -1, not
// 18:00 on day -2. That is why the whole part is truncated and not rounded down.
DayAndSeconds splitSerial(double serial) {
  const double whole = std::trunc(serial);
  int64_t day = static_cast<int64_t>(whole);
  auto seconds = static_cast<int>(std::lround(std::fabs(serial - whole) * 86400.0));
  // Rounding can reach midnight: 1.999999 is 86399.9 seconds, which becomes 0 seconds of day 2.
  if (seconds >= 86400) {
    seconds -= 86400;
    ++day;
  }
  return {day, seconds};
}

// Rounds towards minus infinity for a positive b: -1 / 12 gives -1 where plain division gives 0.
int64_t floorDivide(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// --- the date test ---------------------------------------------------------------------------

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }


// One run of digits or of letters from a date text.
struct DateItem {
  bool isNumber = false;
  std::string text;
  char separatorBefore = 0;  // the last separator character before the item, 0 at the start
};

std::optional<int> numberOf(const std::string& digits) {
  // The limit of four digits also keeps std::stoi from overflowing.
  if (digits.empty() || digits.size() > 4) return std::nullopt;
  return std::stoi(digits);
}

std::optional<int> yearOf(const std::string& digits) {
  const std::optional<int> year = numberOf(digits);
  if (!year) return std::nullopt;
  // The number of digits decides, not the value: "05" is 2005, while "005" stays year 5, which
  // isValidDate refuses.
  return digits.size() <= 2 ? twoDigitYear(*year) : *year;
}

// The one check that all date forms pass through. A month of 0, which monthOfName gives for an
// unknown word, fails here.
std::optional<double> serialIfValid(std::optional<int> year, std::optional<int> month,
                                    std::optional<int> day) {
  if (!year || !month || !day || !isValidDate(*year, *month, *day)) return std::nullopt;
  return serialOfDate(*year, *month, *day);
}

// Splits the text into numbers and words, then tells the accepted forms apart by the place of the
// word and the number of digits. The text must consist of exactly three items.
std::optional<double> parseDatePart(std::string_view text) {
  std::vector<DateItem> items;
  char separator = 0;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '/' || c == '-' || c == '.' || c == ',' || c == ' ') {
      // Blanks around another separator ("Jan 31, 2024") do not hide it.
      if (separator == 0 || separator == ' ') separator = c;
      ++i;
      continue;
    }
    DateItem item;
    item.separatorBefore = separator;
    separator = 0;
    if (isAsciiDigit(c)) {
      item.isNumber = true;
      while (i < text.size() && isAsciiDigit(text[i])) item.text += text[i++];
    } else if (isAsciiLetter(c)) {
      while (i < text.size() && isAsciiLetter(text[i])) item.text += text[i++];
    } else {
      return std::nullopt;
    }
    items.push_back(item);
  }
  // A separator still pending here stands at the end of the text. Like one at the start, it makes
  // the text no date.
  if (separator != 0 || items.size() != 3 || items[0].separatorBefore != 0) return std::nullopt;

  int wordCount = 0;
  for (const DateItem& item : items) wordCount += item.isNumber ? 0 : 1;

  if (wordCount == 0) {
    // A date of numbers alone needs the same "/", "-" or "." in both places; blanks and commas
    // serve only dates with a month name.
    const char sep = items[1].separatorBefore;
    if ((sep != '/' && sep != '-' && sep != '.') || items[2].separatorBefore != sep) {
      return std::nullopt;
    }
    if (items[1].text.size() > 2) return std::nullopt;
    // Three or more digits in front mark the year, so "2024-01-31" is read as year, month, day.
    if (items[0].text.size() >= 3) {
      if (items[2].text.size() > 2) return std::nullopt;
      return serialIfValid(numberOf(items[0].text), numberOf(items[1].text),
                           numberOf(items[2].text));
    }
    if (items[0].text.size() > 2) return std::nullopt;
    const std::optional<int> first = numberOf(items[0].text);
    const std::optional<int> second = numberOf(items[1].text);
    const std::optional<int> year = yearOf(items[2].text);
    // Month first is the rule, and day first only where the month would be impossible: "3/4/2024"
    // is 4 March, "31/1/2024" is 31 January.
    if (first && second && *first > 12 && *second <= 12) {
      return serialIfValid(year, second, first);
    }
    return serialIfValid(year, first, second);
  }

  if (wordCount != 1) return std::nullopt;
  if (!items[0].isNumber) {
    // Jan 31, 2024
    if (items[1].text.size() > 2) return std::nullopt;
    return serialIfValid(yearOf(items[2].text), monthOfName(items[0].text),
                         numberOf(items[1].text));
  }
  // The word must now be the second item; "31 2024 Jan" is refused.
  if (items[1].isNumber) return std::nullopt;
  const int month = monthOfName(items[1].text);
  if (items[0].text.size() >= 3) {
    // 2024 Jan 31
    if (items[2].text.size() > 2) return std::nullopt;
    return serialIfValid(numberOf(items[0].text), month, numberOf(items[2].text));
  }
  // 31 Jan 2024
  return serialIfValid(yearOf(items[2].text), month, numberOf(items[0].text));
}

}  // namespace

// Accepts the full English name, its first three letters or "sept", in either case; anything else,
// such as "janu", gives 0.
int monthOfName(std::string_view word) {
  static constexpr const char* kNames[] = {"january", "february", "march",     "april",
                                           "may",     "june",     "july",      "august",
                                           "september", "october", "november", "december"};
  std::string lower;
  for (char c : word) lower += lowerAscii(c);
  if (lower == "sept") return 9;
  for (int m = 0; m < 12; ++m) {
    const std::string_view name = kNames[m];
    if (lower == name || (lower.size() == 3 && name.substr(0, 3) == lower)) return m + 1;
  }
  return 0;
}

// Expects 0 to 99: 29 becomes 2029 and 30 becomes 1930.
int twoDigitYear(int year) { return year < 30 ? 2000 + year : 1900 + year; }

// Gives the time as a fraction of a day. "1:30 pm" becomes hour 13, so 48600 / 86400 = 0.5625.
std::optional<double> parseTimeOfDay(std::string_view text) {
  int parts[3] = {0, 0, 0};
  int count = 0;
  size_t i = 0;
  while (count < 3) {
    const size_t start = i;
    while (i < text.size() && isAsciiDigit(text[i])) ++i;
    // One or two digits for each number, which also keeps std::stoi within range.
    if (i == start || i - start > 2) return std::nullopt;
    parts[count++] = std::stoi(std::string(text.substr(start, i - start)));
    if (i < text.size() && text[i] == ':') {
      ++i;
      continue;
    }
    break;
  }
  // An hour alone is not a time; at least the minutes must follow.
  if (count < 2) return std::nullopt;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string suffix;
  for (; i < text.size(); ++i) suffix += lowerAscii(text[i]);
  int hour = parts[0];
  if (suffix == "am" || suffix == "pm") {
    if (hour < 1 || hour > 12) return std::nullopt;
    // The remainder turns 12 into 0 first, so 12 am is hour 0 and 12 pm is hour 12.
    hour = hour % 12 + (suffix == "pm" ? 12 : 0);
  } else if (!suffix.empty()) {
    return std::nullopt;
  }
  if (hour > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
  return (hour * 3600.0 + parts[1] * 60.0 + parts[2]) / 86400.0;
}

// The order of the tests matters: daysInMonth may only be called once the month is known to be in
// range.
bool isValidDate(int year, int month, int day) {
  return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= daysInMonth(year, month);
}

// Does not check the date itself. 1 January 1970 gives 25569.
double serialOfDate(int year, int month, int day) {
  return static_cast<double>(daysFromCivil(year, month, day) - kSerialEpoch);
}

CivilDate dateOfSerial(double serial) {
  return civilFromDays(splitSerial(serial).day + kSerialEpoch);
}

// Accepts months and days outside their usual range and carries them over: month 14 of 2023 is
// February 2024, month 0 is December of the year before, and day 0 of March 2024 is 29 February.
double DateSerial(int year, int month, int day) {
  int64_t y = year >= 0 && year <= 99 ? twoDigitYear(year) : year;
  // Whole years move out of the month first, then the day counts on from the month's first day.
  int64_t monthIndex = static_cast<int64_t>(month) - 1;
  const int64_t yearShift = floorDivide(monthIndex, 12);
  y += yearShift;
  monthIndex -= yearShift * 12;
  const int64_t days = daysFromCivil(y, monthIndex + 1, 1) + (static_cast<int64_t>(day) - 1);
  const double serial = static_cast<double>(days - kSerialEpoch);
  // The range is checked on the finished serial, so odd arguments are accepted as long as the date
  // they lead to lies in the years 100 to 9999.
  if (serial < serialOfDate(100, 1, 1) || serial > serialOfDate(9999, 12, 31)) {
    raiseRuntimeError(ErrorNumber::InvalidProcedureCall);
  }
  return serial;
}

namespace {

// The date measure rule without its floor at 0, so that it keeps rising before the base year.
float dateMeasureRuleValue(int year, int month, int day, int baseYear) {
  // Each term is rounded to float before it is added, so regrouping the sum could change the last
  // digits. 1 July 2001 with base year 2000 gives 1 + 0 + 6 / 12 = 1.5.
  float value = static_cast<float>(year - baseYear);
  value = value + static_cast<float>(static_cast<double>(day - 1) / 365.0);
  value = value + static_cast<float>(static_cast<double>(month - 1) / 12.0);
  return value;
}

float dateMeasureRuleValue(int64_t days, int baseYear) {
  const CivilDate d = civilFromDays(days);
  return dateMeasureRuleValue(d.year, d.month, d.day, baseYear);
}

}  // namespace

float dateMeasureValue(int year, int month, int day, int baseYear) {
  const float value = dateMeasureRuleValue(year, month, day, baseYear);
  // Dates before the base year give 0 as well, so the value alone does not tell them from its
  // first day.
  return value < 0.001f ? 0.0f : value;
}

// Finds the day whose value lies nearest by a binary search over day numbers, using the rule
// without the floor so that negative values still lead to a date. Gives nothing for a value that
// is not finite or lies outside the years searched.
std::optional<CivilDate> dateOfDateMeasureValue(float value, int baseYear) {
  if (!std::isfinite(value)) return std::nullopt;
  // A thousand years either way keeps a day worth many units in the last place of a Single, so
  // the rule stays rising and the search below finds one nearest day.
  const int firstYear = std::max(100, baseYear - 1000);
  const int lastYear = std::min(9999, baseYear + 1000);
  // Happens when the base year is so far off that the two limits no longer meet, for example
  // 11000.
  if (firstYear > lastYear) return std::nullopt;
  int64_t low = daysFromCivil(firstYear, 1, 1);
  int64_t high = daysFromCivil(lastYear, 12, 31);
  if (value < dateMeasureRuleValue(low, baseYear) || value > dateMeasureRuleValue(high, baseYear))
    return std::nullopt;
  // The first day whose value is not below `value`; the day before it is the other candidate.
  while (low < high) {
    const int64_t middle = low + (high - low) / 2;
    if (dateMeasureRuleValue(middle, baseYear) < value) low = middle + 1;
    else high = middle;
  }
  const float above = dateMeasureRuleValue(low, baseYear);
  // The first day of the range has no day before it to compare with.
  if (above != value && low > daysFromCivil(firstYear, 1, 1)) {
    const float below = dateMeasureRuleValue(low - 1, baseYear);
    // The distances are taken in double, so they are not rounded to float; on a tie the earlier
    // day wins.
    if (static_cast<double>(value) - below <= static_cast<double>(above) - value) --low;
  }
  return civilFromDays(low);
}

int Year(double serial) { return dateOfSerial(serial).year; }
int Month(double serial) { return dateOfSerial(serial).month; }
int Day(double serial) { return dateOfSerial(serial).day; }

int Weekday(double serial) {
  // Day 0 was a Saturday.
  const int64_t day = splitSerial(serial).day;
  // 1 is Sunday and 7 is Saturday. The second remainder brings negative days into range: day -7
  // gives -1, then 6, then 7, a Saturday like day 0.
  return static_cast<int>(((day + 6) % 7 + 7) % 7) + 1;
}

// Hour, Minute and Second all start from the same rounded seconds, so they agree with each other:
// 0.5625 is 48600 seconds, which gives 13, 30 and 0.
int Hour(double serial) { return splitSerial(serial).seconds / 3600; }
int Minute(double serial) { return splitSerial(serial).seconds / 60 % 60; }
int Second(double serial) { return splitSerial(serial).seconds % 60; }

bool isStandardDateText(std::string_view text) {
  return serialOfStandardDateText(text).has_value();
}

// Reads exactly eight digits as year, month and day, "20240131" for example. The digit check comes
// first, so std::stoi cannot fail.
std::optional<double> serialOfStandardDateText(std::string_view text) {
  if (text.size() != 8) return std::nullopt;
  for (char c : text) {
    if (!isAsciiDigit(c)) return std::nullopt;
  }
  const std::string digits(text);
  const int year = std::stoi(digits.substr(0, 4));
  const int month = std::stoi(digits.substr(4, 2));
  const int day = std::stoi(digits.substr(6, 2));
  if (!isValidDate(year, month, day)) return std::nullopt;
  return serialOfDate(year, month, day);
}

// The time of day is dropped, except that a time which rounds up to midnight gives the next day.
std::string standardDateText(double serial) {
  const CivilDate date = dateOfSerial(serial);
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", date.year, date.month, date.day);
  return buffer;
}

// Accepts a date with an optional time behind it; a time alone is refused. The result is built so
// that splitSerial can take it apart again: 29 December 1899 at 18:00 is day -1 with 0.75, so
// -1.75.
std::optional<double> parseDate(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  double time = 0;
  const size_t colon = text.find(':');
  if (colon != std::string_view::npos) {
    size_t timeStart = colon;
    while (timeStart > 0 && isAsciiDigit(text[timeStart - 1])) --timeStart;
    // The digits before the first colon are the hour, and a blank must separate them from the
    // date.
    if (timeStart == 0 || text[timeStart - 1] != ' ') return std::nullopt;
    const std::optional<double> parsedTime = parseTimeOfDay(text.substr(timeStart));
    if (!parsedTime) return std::nullopt;
    time = *parsedTime;
    text = text.substr(0, timeStart);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  }
  const std::optional<double> date = parseDatePart(text);
  if (!date) return std::nullopt;
  // Before day 0 the time of day still runs forward from midnight, away from the day number.
  return *date >= 0 ? *date + time : *date - time;
}

bool isDate(std::string_view text) { return parseDate(text).has_value(); }

// Local date and time to the whole second. Both come from a single reading of the clock, so they
// cannot fall on different sides of midnight.
double vbNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const double secondsOfDay = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
  return serialOfDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         secondsOfDay / 86400.0;
}

// Seconds since local midnight by the wall clock, so the value drops back to 0 each day and the
// difference of two readings can be negative. Late in the day a float resolves only 1/128 of a
// second.
float vbTimer() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto fraction = std::chrono::duration<double>(
      now - std::chrono::system_clock::from_time_t(seconds)).count();
  return static_cast<float>(local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                            fraction);
}
