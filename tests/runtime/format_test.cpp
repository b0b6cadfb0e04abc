/*
 * Pins down the exact text that vbFormat and vbFormatDate give for numbers and date serials. Most
 * cases are rows of a constexpr table holding a value or pattern and the text expected; a loop
 * formats each row and compares. Double, Single and whole-number arguments are tested apart
 * because the argument's type decides which digits are there to be rounded. The tests share no
 * mutable state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"

namespace {

// A whole-number literal in a row, such as 1234567, is converted to double here, so it tests the
// Double path and not the integer one.
struct FormatRow {
  // Used only for the trace of a failing row; it has no effect on the result.
  const char* name;
  double value;
  const char* pattern;
  const char* expected;
};

// Values held in a Double.
constexpr FormatRow kDoubleRows[] = {
    // the pattern table of the number formatters
    {"exponent two decimals", 0.000123, "0.00E+0", "1.23E-4"},
    {"exponent three decimals", 1234567, "0.000E+0", "1.235E+6"},
    {"three decimals", 0.5, "0.000", "0.500"},
    {"two decimals", 3, "0.00", "3.00"},
    {"one decimal", 25, "#0.0", "25.0"},
    {"whole number", 250.4, "##0", "250"},
    {"grouped whole number", 12345, "###,###,##0", "12,345"},
    // the formatters' edge cases, as the pattern each of them reaches
    {"below a thousandth", 0.0009, "0.00E+0", "9.00E-4"},
    {"one thousandth", 0.001, "0.000", "0.001"},
    {"rounds up to a thousand", 999.7, "##0", "1000"},
    {"thousand K rounds up", 999.999, "##0", "1000"},
    {"ten to the fifteen", 1e15, "0.00E+0", "1.00E+15"},
    {"a million, second formatter", 1000000, "0.000E+0", "1.000E+6"},
    {"small, second formatter", 0.0005, "0.000E+0", "5.000E-4"},
    {"a thousand grouped", 1000, "###,###,##0", "1,000"},
    {"largest grouped", 999999, "###,###,##0", "999,999"},
    {"suffix quotient", 2.5, "0.00", "2.50"},
    {"negative suffix quotient", -1.2, "0.00", "-1.20"},
    {"negative one decimal", -25, "#0.0", "-25.0"},
    // patterns of the windows
    {"count grouped", 1234567, "##,###,##0", "1,234,567"},
    {"count below grouping", 999, "##,###,##0", "999"},
    {"zero count", 0, "##,###,##0", "0"},
    {"billions", 1234567890, "#,###,###,##0", "1,234,567,890"},
    {"more digits than places", 1234567890, "##,###,##0", "1,234,567,890"},
    {"no grouping", 1234567, "######0", "1234567"},
    {"identifier", 42, "###0", "42"},
    {"five places", 5, "####0", "5"},
    {"small number", 0, "#0", "0"},
    {"topic number", 7, "0000", "0007"},
    {"topic beyond four digits", 12345, "0000", "12345"},
    {"width in inches", 4.666666, "#0.00", "4.67"},
    {"exponent with two digits", 5, "0.00E+00", "5.00E+00"},
    {"minus-only exponent positive", 1234, "0.0E-0", "1.2E3"},
    {"minus-only exponent negative", 0.00123, "0.0E-0", "1.2E-3"},
    {"exponent carries", 9.996, "0.00E+0", "1.00E+1"},
    {"zero with exponent", 0, "0.00E+0", "0.00E+0"},
    {"negative exponent form", -0.000123, "0.00E+0", "-1.23E-4"},
    // rounding: halves away from zero, on the decimal form of the value
    {"half rounds up", 0.5, "##0", "1"},
    {"half of odd rounds up", 1.5, "##0", "2"},
    {"half of even rounds up", 2.5, "##0", "3"},
    {"negative half away from zero", -2.5, "##0", "-3"},
    {"exact binary half", 0.125, "0.00", "0.13"},
    {"2.675 just below in binary", 2.675, "0.00", "2.68"},
    {"1.005 just below in binary", 1.005, "0.00", "1.01"},
    {"carry through nines", 9.9996, "0.000", "10.000"},
    // zero and sign
    {"negative rounding to zero", -0.001, "0.00", "0.00"},
    {"negative whole rounding to zero", -0.4, "##0", "0"},
    {"negative zero", -0.0, "0.00", "0.00"},
    // "#" places, literals
    {"fraction without whole digit", 0.5, "#.00", ".50"},
    {"trailing point as the original", 5, "#.##", "5."},
    {"optional decimals shown", 5.25, "0.##", "5.25"},
    {"literal suffix", 2.5, "0.00K", "2.50K"},
    {"literal prefix after sign", -5, "$0", "-$5"},
    {"escaped and quoted literals", 7, "\\#0\" items\"", "#7 items"},
    {"literal between digits", 1234, "00-00", "12-34"},
    {"huge value keeps its digits", 3.4e38, "##0", "340000000000000000000000000000000000000"},
};

// Some rows tell close alternatives apart. The double nearest 2.675 lies slightly below it, so
// rounding the binary value to two places would give 2.67 where 2.68 is expected. With "0.00E+0",
// 9.996 rounds to 10.00 and has to be rescaled to 1.00E+1.
TEST(VbFormatTest, DoubleValues) {
  for (const FormatRow& row : kDoubleRows) {
    SCOPED_TRACE(row.name);
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every failing row.
    EXPECT_EQ(vbFormat(row.value, row.pattern), row.expected);
  }
}

// Values held in a Single are rounded on their 7-digit decimal form.
struct SingleRow {
  const char* name;
  // Has to stay a float: widened to double, 0.1f is about 0.10000000149 and would show as
  // 0.100000001 in nine places instead of 0.100000000.
  float value;
  const char* pattern;
  const char* expected;
};

// 1.0049999f shows that rounding happens twice: seven digits give 1.005000, and two decimals then
// give 1.01. Rounding once, straight to two decimals, would give 1.00.
constexpr SingleRow kSingleRows[] = {
    {"pattern table example", 0.000123f, "0.00E+0", "1.23E-4"},
    {"2.675 in single precision", 2.675f, "0.00", "2.68"},
    {"7-digit form decides", 1.0049999f, "0.00", "1.01"},
    {"binary value above the shown digits", 0.1f, "0.000000000", "0.100000000"},
    {"a third", 1.0f / 3.0f, "0.000", "0.333"},
    {"half of a Single", 1234.5f, "##0", "1235"},
    {"largest Single", 3.4e38f, "0.00E+0", "3.40E+38"},
    {"missing marker", -3.4e38f, "0.000E+0", "-3.400E+38"},
};

TEST(VbFormatTest, SingleValues) {
  for (const SingleRow& row : kSingleRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(vbFormat(row.value, row.pattern), row.expected);
  }
}

// The braced types fix the argument type of each call, so 32-, 16- and 64-bit integers are all
// passed. A "0" place prints a digit even for zero, hence "0000", while an unfilled "#" prints
// nothing, hence "-12".
TEST(VbFormatTest, WholeNumbersUseThePatternAsIs) {
  EXPECT_EQ(vbFormat(int32_t{1234567}, "##,###,##0"), "1,234,567");
  EXPECT_EQ(vbFormat(int16_t{-12}, "##0"), "-12");
  EXPECT_EQ(vbFormat(int64_t{0}, "0000"), "0000");
}

TEST(VbFormatTest, EmptyPatternGivesThePlainText) {
  EXPECT_EQ(vbFormat(1.5, ""), "1.5");
  // 12345678 has eight digits, one more than a Single shows, so 1.2345678 is rounded to 1.234568
  // and the text takes exponent form.
  EXPECT_EQ(vbFormat(12345678.0f, ""), "1.234568E+07");
}

struct DateFormatRow {
  const char* name;
  const char* pattern;
  const char* expected;
};

// The serial counts days, with the time as a fraction of one: 09:30:05 is 34205 seconds, and 34205
// / 86400.0 is about 0.396. The divisor must be floating point, as integer division would give 0,
// which is midnight.
TEST(VbFormatDateTest, PatternsOfTheStamps) {
  // 5 January 2024, 09:30:05
  const double serial = serialOfDate(2024, 1, 5) + (9 * 3600 + 30 * 60 + 5) / 86400.0;
  // "mm" depends on its place: after "hh" it gives the minutes, 30, elsewhere the month, 01. "nn"
  // gives minutes too. Single letters drop the leading zero, as in 5/1/24.
  constexpr DateFormatRow kRows[] = {
      {"date stamp", "yyyymmdd", "20240105"},
      {"time stamp", "hhmmss", "093005"},
      {"system date text", "mm-dd-yyyy", "01-05-2024"},
      {"dashed date", "yyyy-mm-dd", "2024-01-05"},
      {"clock", "hh:mm:ss", "09:30:05"},
      {"minutes with n", "h:nn", "9:30"},
      {"short forms", "d/m/yy", "5/1/24"},
      {"day of year", "y", "5"},
  };
  for (const DateFormatRow& row : kRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(vbFormatDate(serial, row.pattern), row.expected);
  }
}

// 86399.6 seconds is 23:59:59.6, which rounds to 86400, a full day. The carry must reach the date
// as well, here through day, month and year; a date taken from the unrounded serial would give
// 20231231 beside 000000.
TEST(VbFormatDateTest, TimeRoundsToTheNextDay) {
  const double almostMidnight = serialOfDate(2023, 12, 31) + 86399.6 / 86400.0;
  EXPECT_EQ(vbFormatDate(almostMidnight, "yyyymmdd hhmmss"), "20240101 000000");
}

}  // namespace
