/*
 * Checks the conversions between calendar dates and day serials, the eight-digit date text, the
 * free-form date parser and the float values of date measures. Most expected values come from
 * serialOfDate, so the test that compares it with literal serials should be read first when
 * several fail. Tables of named rows drive the larger tests, and the row's name is put into the
 * failure message. The measure tests run a date through dateMeasureValue and back through
 * dateOfDateMeasureValue, which must be given the same base year.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/runtime/dates.h"
#include "platform/runtime/file_errors.h"

namespace {

// Both values are whole days, which a double holds exactly, so the tests using this row compare
// with EXPECT_EQ and no tolerance.
struct SerialRow {
  const char* name;
  double actual;
  double expected;
};

// The expected numbers are literals because the rest of the tests lean on serialOfDate. 1 March
// 1900 is 2 + 31 + 28 = 61; counting a 29 February in 1900 would give 62.
TEST(DatesTest, SerialsCountFromTheEndOf1899) {
  const SerialRow rows[] = {
      {"day 0", serialOfDate(1899, 12, 30), 0},
      {"day 1", serialOfDate(1899, 12, 31), 1},
      {"1 January 1900", serialOfDate(1900, 1, 1), 2},
      {"1900 was no leap year", serialOfDate(1900, 3, 1), 61},
      {"1 January 2000", serialOfDate(2000, 1, 1), 36526},
      {"before day 0", serialOfDate(1899, 12, 29), -1},
  };
  for (const SerialRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.actual, row.expected);
  }
}

// Parts out of range carry into the next larger part. Month 0 is the December before, so month -11
// of 2024 is January 2023; day 0 is the last day of the month before, so day -30 of January 2024
// lies 30 days before 31 December. Years of two digits split between 29 (2029) and 30 (1930).
TEST(DatesTest, DateSerialRollsMonthsAndDaysOver) {
  const SerialRow rows[] = {
      {"month 13", DateSerial(2024, 13, 1), serialOfDate(2025, 1, 1)},
      {"month 0", DateSerial(2024, 0, 1), serialOfDate(2023, 12, 1)},
      {"month -11", DateSerial(2024, -11, 1), serialOfDate(2023, 1, 1)},
      {"month 25", DateSerial(2024, 25, 1), serialOfDate(2026, 1, 1)},
      {"day 0", DateSerial(2024, 1, 0), serialOfDate(2023, 12, 31)},
      {"day past leap February", DateSerial(2024, 2, 30), serialOfDate(2024, 3, 1)},
      {"29 February of a common year", DateSerial(2023, 2, 29), serialOfDate(2023, 3, 1)},
      {"negative day", DateSerial(2024, 1, -30), serialOfDate(2023, 12, 1)},
      {"two-digit year 99", DateSerial(99, 1, 1), serialOfDate(1999, 1, 1)},
      {"two-digit year 29", DateSerial(29, 1, 1), serialOfDate(2029, 1, 1)},
      {"two-digit year 30", DateSerial(30, 1, 1), serialOfDate(1930, 1, 1)},
  };
  for (const SerialRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.actual, row.expected);
  }
  // ADD_FAILURE is needed after the call, since without it a DateSerial that accepted the year
  // 10000 would pass unnoticed.
  try {
    DateSerial(10000, 1, 1);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number, 5);
  }
}

TEST(DatesTest, PartsOfASerial) {
  // The time is 50709 seconds as a fraction of a day. That fraction has no exact binary form, so
  // Second must still give 9 when the sum lies a hair below the full second.
  const double serial = serialOfDate(2024, 1, 31) + (14 * 3600 + 5 * 60 + 9) / 86400.0;
  EXPECT_EQ(Year(serial), 2024);
  EXPECT_EQ(Month(serial), 1);
  EXPECT_EQ(Day(serial), 31);
  // Weekdays count from Sunday as 1, so Wednesday is 4 and Saturday is 7.
  EXPECT_EQ(Weekday(serial), 4);  // a Wednesday
  EXPECT_EQ(Hour(serial), 14);
  EXPECT_EQ(Minute(serial), 5);
  EXPECT_EQ(Second(serial), 9);
  EXPECT_EQ(Weekday(0), 7);  // 30 December 1899 was a Saturday
  // Before day 0 the fraction still runs forward from midnight.
  EXPECT_EQ(Day(-1.25), 29);
  // -1.25 is day -1 (29 December) and a quarter of a day after its midnight, 06:00. Taking the
  // floor instead would give 28 December at 18:00.
  EXPECT_EQ(Hour(-1.25), 6);
  EXPECT_EQ(Weekday(-1), 6);
  const CivilDate early = dateOfSerial(serialOfDate(100, 1, 1));
  EXPECT_EQ(early.year, 100);
  EXPECT_EQ(early.month, 1);
  EXPECT_EQ(early.day, 1);
}

struct StandardDateRow {
  const char* name;
  const char* text;
  bool valid;
};

// The pair 1900 and 2000 covers both century rules for leap years. The dashed text has nine
// characters, so it breaks the length rule as well as the digits rule.
constexpr StandardDateRow kStandardRows[] = {
    {"ordinary date", "20240131", true},
    {"leap day", "20240229", true},
    {"leap day of 2000", "20000229", true},
    {"no leap day in 1900", "19000229", false},
    {"no leap day in 2023", "20230229", false},
    {"month 13", "20241301", false},
    {"day 32", "20240132", false},
    {"month 0", "20240001", false},
    {"seven digits", "2024013", false},
    {"nine digits", "202401311", false},
    {"letter", "2024013a", false},
    {"zeros", "00000000", false},
    {"year below 100", "00991231", false},
    {"dashed", "2024-1-31", false},
};

TEST(DatesTest, StandardDateText) {
  for (const StandardDateRow& row : kStandardRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(isStandardDateText(row.text), row.valid);
  }
  const std::optional<double> serial = serialOfStandardDateText("20240131");
  // ASSERT rather than EXPECT, because the next lines dereference the optional.
  ASSERT_TRUE(serial);
  EXPECT_EQ(*serial, serialOfDate(2024, 1, 31));
  EXPECT_EQ(standardDateText(*serial), "20240131");
  // A year of three digits is padded with a zero to keep the text eight characters long.
  EXPECT_EQ(standardDateText(serialOfDate(987, 6, 5)), "09870605");
}

struct DateTestRow {
  const char* name;
  const char* text;
  std::optional<double> expected;  // none: not a date
};

// 37800 / 86400 = 0.4375, to be added to a whole-day serial.
const double kHalfPast10 = (10 * 3600 + 30 * 60) / 86400.0;

// With the year last, the first number is the month unless it exceeds 12: 3/4/2024 is 4 March,
// 31/1/2024 is 31 January. Both separators must be the same, and a time needs a date before it.
// Eight bare digits are no date here, although isStandardDateText accepts them.
const DateTestRow kDateRows[] = {
    {"year first with slashes", "2024/01/31", serialOfDate(2024, 1, 31)},
    {"year first with dashes", "2024-01-31", serialOfDate(2024, 1, 31)},
    {"year first with points, short parts", "2024.1.5", serialOfDate(2024, 1, 5)},
    {"month first", "1/31/2024", serialOfDate(2024, 1, 31)},
    {"day first when the first cannot be a month", "31/1/2024", serialOfDate(2024, 1, 31)},
    {"month first when both can", "3/4/2024", serialOfDate(2024, 3, 4)},
    {"two-digit year, 2000s", "1/2/03", serialOfDate(2003, 1, 2)},
    {"two-digit year, 1900s", "1/2/45", serialOfDate(1945, 1, 2)},
    {"day month-name year", "31 Jan 2024", serialOfDate(2024, 1, 31)},
    {"with dashes", "31-Jan-2024", serialOfDate(2024, 1, 31)},
    {"month-name day, year", "Jan 31, 2024", serialOfDate(2024, 1, 31)},
    {"full month name", "January 31 2024", serialOfDate(2024, 1, 31)},
    {"year month-name day", "2024 jan 31", serialOfDate(2024, 1, 31)},
    {"with a time", "2024-01-31 10:30", serialOfDate(2024, 1, 31) + kHalfPast10},
    {"with seconds and PM", "1/31/2024 2:15:30 PM",
     serialOfDate(2024, 1, 31) + (14 * 3600 + 15 * 60 + 30) / 86400.0},
    {"surrounding blanks", "  2024/01/31 ", serialOfDate(2024, 1, 31)},
    {"leap day", "2024/02/29", serialOfDate(2024, 2, 29)},
    {"no leap day", "2023/02/29", std::nullopt},
    {"no 30 February", "2/30/2024", std::nullopt},
    {"neither can be a month", "13/13/2024", std::nullopt},
    {"a time alone", "10:30", std::nullopt},
    {"bare digits", "20240131", std::nullopt},
    {"empty", "", std::nullopt},
    {"word", "abc", std::nullopt},
    {"two parts", "2024/01", std::nullopt},
    {"four parts", "2024/01/31/5", std::nullopt},
    {"mixed separators", "2024-01/31", std::nullopt},
    {"unknown month", "31 Foo 2024", std::nullopt},
    {"underscores", "2024_01_31", std::nullopt},
    {"a decimal number", "1.5", std::nullopt},
    {"hour out of range", "2024-01-31 25:00", std::nullopt},
    {"year out of range", "10000/01/01", std::nullopt},
};

TEST(DatesTest, DateTest) {
  for (const DateTestRow& row : kDateRows) {
    SCOPED_TRACE(row.name);
    const std::optional<double> serial = parseDate(row.text);
    EXPECT_EQ(isDate(row.text), row.expected.has_value());
    // Stops the test on a mismatch, so that the comparison below never dereferences an empty
    // expected value.
    ASSERT_EQ(serial.has_value(), row.expected.has_value());
    if (serial) {
      // The tolerance of 1e-9 day is under a tenth of a millisecond.
      EXPECT_NEAR(*serial, *row.expected, 1e-9);
    }
  }
}

// Midnight of this day is serial -36522, so 06:00 is -36522.25. Adding the quarter day
// arithmetically would give -36521.75, which reads as 18:00 on 2 January.
TEST(DatesTest, TimeBeforeDayZeroRunsForward) {
  const std::optional<double> serial = parseDate("1800-01-01 06:00");
  ASSERT_TRUE(serial);
  EXPECT_EQ(Year(*serial), 1800);
  EXPECT_EQ(Day(*serial), 1);
  EXPECT_EQ(Hour(*serial), 6);
}

TEST(DatesTest, NowAndTimerAreToday) {
  const double now = vbNow();
  EXPECT_GT(now, serialOfDate(2020, 1, 1));
  const float timer = vbTimer();
  EXPECT_GE(timer, 0.0f);
  // A float just below 86400 can round up to 86400, so the bound leaves a second of room.
  EXPECT_LT(timer, 86401.0f);
}

std::string ymd(const std::optional<CivilDate>& d) {
  if (!d) return "none";
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d->year, d->month, d->day);
  return text;
}

// A date measure's value read back as a date: the date the stored rule gave that value, and for a
// value between two days the nearer of them.
TEST(DateMeasureValues, ReadBackAsTheDateTheyStandFor) {
  // With 1/12 for a month and 1/365 for a day, 31 January is 30/365 = 0.0822 and 1 February is
  // 0.0833, so 0.0825 belongs to January. In the same way 31 December is 0.9989, and 0.9995 is
  // nearer to 1.0, the next 1 January. 9000 years after 1958 passes the year 9999.
  struct Row {
    const char* name;
    float value;
    int baseYear;
    const char* date;
  } rows[] = {
      {"0 is 1 January of the base year", 0.0f, 1958, "1958-01-01"},
      {"a whole year", 1.0f, 1958, "1959-01-01"},
      {"half a year is 1 July", 0.5f, 1958, "1958-07-01"},
      {"31 January", dateMeasureValue(1958, 1, 31, 1958), 1958, "1958-01-31"},
      {"1 February", dateMeasureValue(1958, 2, 1, 1958), 1958, "1958-02-01"},
      {"28 February of a common year", dateMeasureValue(1959, 2, 28, 1958), 1958, "1959-02-28"},
      {"29 February of a leap year", dateMeasureValue(1960, 2, 29, 1958), 1958, "1960-02-29"},
      {"1 March after a leap day", dateMeasureValue(1960, 3, 1, 1958), 1958, "1960-03-01"},
      {"30 April", dateMeasureValue(1961, 4, 30, 1958), 1958, "1961-04-30"},
      {"31 December", dateMeasureValue(1999, 12, 31, 1958), 1958, "1999-12-31"},
      {"29 February 2000", dateMeasureValue(2000, 2, 29, 1900), 1900, "2000-02-29"},
      {"the weekly series' first record", dateMeasureValue(1958, 3, 29, 1958), 1958, "1958-03-29"},
      {"the weekly series' last record", dateMeasureValue(2001, 12, 29, 1958), 1958, "2001-12-29"},
      {"nearer 31 January than 1 February", 0.0825f, 1958, "1958-01-31"},
      {"nearer 28 February than 1 March", 0.16f, 1958, "1958-02-28"},
      {"nearer 1 March than 28 February", 0.165f, 1958, "1958-03-01"},
      {"between 31 December and 1 January", 0.9995f, 1958, "1959-01-01"},
      {"below 0 runs back before the base year", -1.0f, 1958, "1957-01-01"},
      {"not a number", std::nanf(""), 1958, "none"},
      {"beyond the calendar", 9000.0f, 1958, "none"},
  };
  for (const Row& r : rows) EXPECT_EQ(ymd(dateOfDateMeasureValue(r.value, r.baseYear)), r.date) << r.name;
}

// Every day the rule can be given, over two centuries, reads back as itself: no two days share a
// value and none reads as its neighbour.
TEST(DateMeasureValues, EveryDayOfTwoCenturiesRoundTrips) {
  for (const int baseYear : {1900, 1958}) {
    int failures = 0;
    // The cap of five failures keeps a broken rule from flooding the output with tens of thousands
    // of days.
    for (double serial = serialOfDate(baseYear, 1, 1); serial <= serialOfDate(2100, 12, 31) && failures < 5; ++serial) {
      const CivilDate d = dateOfSerial(serial);
      const std::optional<CivilDate> back = dateOfDateMeasureValue(dateMeasureValue(d.year, d.month, d.day, baseYear), baseYear);
      if (back && back->year == d.year && back->month == d.month && back->day == d.day) continue;
      ++failures;
      ADD_FAILURE() << "base " << baseYear << ": " << ymd(d) << " reads back as " << ymd(back);
    }
  }
}

// Values that a float holds exactly are compared exactly, the fractions with EXPECT_FLOAT_EQ. A
// date before the base year is stored as 0, so it cannot be read back, although a negative value
// can be.
TEST(DateMeasureValues, FollowTheStoredRule) {
  EXPECT_EQ(dateMeasureValue(1999, 1, 1, 1999), 0.0f);
  EXPECT_FLOAT_EQ(dateMeasureValue(1999, 1, 2, 1999), 1.0f / 365);
  EXPECT_FLOAT_EQ(dateMeasureValue(1999, 3, 1, 1999), 2.0f / 12);
  EXPECT_EQ(dateMeasureValue(2000, 1, 1, 1999), 1.0f);
  // Earlier than the base year stays at 0.
  EXPECT_EQ(dateMeasureValue(1998, 12, 31, 1999), 0.0f);
}

}  // namespace
