#pragma once
// Dates as the original run-time kept them: a Date is a double counting days since 30 December
// 1899 (day 0), its fraction the time of day. Negative serials count back from that day; their
// fraction still runs forward from midnight (-1.25 is 29 December 1899, 06:00). The supported
// range is the years 100 to 9999.
//
// The program's own date texts are the eight digits yyyymmdd (the "standard date text").

#include <optional>
#include <string>
#include <string_view>

struct CivilDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
};

// A real calendar date within the years 100..9999.
bool isValidDate(int year, int month, int day);

// The serial of a valid date (no rollover; no range check).
double serialOfDate(int year, int month, int day);
CivilDate dateOfSerial(double serial);

// DateSerial: a year of 0..29 means 2000..2029 and 30..99 means 1930..1999; a month outside
// 1..12 moves into the previous or next years (month 13 is January of the next year, month 0
// December of the previous one), and a day outside the month counts on from its first day (day 0
// is the last day of the previous month, day 32 of January is 1 February). A result outside the
// years 100..9999 raises error 5.
double DateSerial(int year, int month, int day);

// Date measures store a date as a Single: the years from 1 January of a base year (the earliest
// year of the measure), with a month worth 1/12 and a day 1/365, each part rounded to a Single as
// it is added. A month holds at most 30/365 < 1/12 of day parts, so later dates never have
// smaller values. Dates before the base year, and values below 0.001, are 0.
float dateMeasureValue(int year, int month, int day, int baseYear);
// The date a date measure's value stands for: the date whose value by that rule is nearest (the
// earlier of two equally near), so every value the rule gives reads back as its own date. A value
// below 0 runs back before the base year by the same rule. Values more than a thousand years
// from the base year, outside the calendar, or not finite have no date.
std::optional<CivilDate> dateOfDateMeasureValue(float value, int baseYear);

int Year(double serial);
int Month(double serial);
int Day(double serial);
int Weekday(double serial);  // 1 = Sunday .. 7 = Saturday
int Hour(double serial);
int Minute(double serial);
int Second(double serial);

// The standard date text: exactly eight decimal digits yyyymmdd forming a valid date.
bool isStandardDateText(std::string_view text);
std::optional<double> serialOfStandardDateText(std::string_view text);
std::string standardDateText(double serial);

// The date test: whether a text reads as a date, and its serial (with the time of day when the
// text gives one). One fixed form, as an English-language system read dates:
// - three numbers with one kind of separator ("/", "-" or "."): year first when the first has
//   three or four digits (2024/01/31), otherwise month, day, year (1/31/2024), or day, month,
//   year when the first number cannot be a month but the second can (31/1/2024);
// - a day, an English month name or its three-letter abbreviation and a year in the orders
//   "31 Jan 2024", "31-Jan-2024", "Jan 31, 2024", "January 31 2024", "2024 Jan 31";
// - optionally followed by a time "hh:mm" or "hh:mm:ss", with "AM"/"PM" allowed.
// A one- or two-digit year means 1930..2029. A time alone, a bare number (20240131) or an empty
// text is no date.
std::optional<double> parseDate(std::string_view text);
bool isDate(std::string_view text);
// The parts of the date test that other readers of dates share: the year a one- or two-digit
// year stands for (0..29 are 2000..2029, 30..99 are 1930..1999), and a time of day "hh:mm" or
// "hh:mm:ss", "AM"/"PM" allowed, as its fraction of a day (nothing when the text is no time).
int twoDigitYear(int year);
std::optional<double> parseTimeOfDay(std::string_view text);
// The month an English month name or its three-letter abbreviation ("Sept" too) names, in any
// letter case; 0 for another word.
int monthOfName(std::string_view word);

// The local date and time now (Now), and the seconds since local midnight (Timer).
double vbNow();
float vbTimer();
