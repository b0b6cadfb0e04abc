#pragma once
// The date texts of imported data. Every date a cube holds is the standard date text yyyymmdd;
// a text file may write its dates in one of a few fixed forms, read the same way whatever the
// user's locale, so that a cube means the same everywhere:
//   yyyy/mm/dd, yyyy-mm-dd, yyyy.mm.dd  (month and day of one or two digits)
//   m/d/yyyy, m/d/yy                    (month first, one or two digits each)
//   d/m/yyyy, d/m/yy                    (the same read day first, for a column that needs it)
//   yy/m/d, yy-m-d, y/m/d               (a two-digit year first, for a column that needs it;
//                                        with "/" written without its leading zero too)
//   yyyymmddThhmmss                     (ISO 8601's basic form, as a house-sales table writes
//                                        "20141013T000000"; eight digits alone are the standard
//                                        date text, a number to the type guess)
// A two-digit year is read as the platform's date test reads it (1930..2029). Each must name a
// real calendar day of the years 100..9999. A time of day may follow the date, after blanks or
// a "T" ("2019-01-01 10:00:00", "2019-01-01T10:00:00.5Z"): the date is read and the time is
// dropped, since a cube holds days; a midnight ("2014-12-10 00:00:00", "20141013T000000", as
// pandas and many exports write a day) loses nothing by it. Blanks around the text are allowed, and
// double quotes around a date with its time after a blank ("\"2021-12-31 10:30:00\"", as sqlite3
// quotes a text that holds a blank).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/dates.h"

// Which of the two numbers before a year written last is the month. Month first unless the texts
// of a column cannot be read so. Year first reads a short date whose two-digit year comes first,
// then the month and the day (yy/m/d or yy-m-d, as a Japanese or Canadian French spreadsheet
// writes 19/1/31 for 31 January 2019), where a column's dates prove it; a year written last is
// then no date.
enum class DateOrder : uint8_t { MonthFirst, DayFirst, YearFirst };

struct ImportDate {
  CivilDate date;
  bool timeDropped = false;  // the text gave a time of day other than midnight after the date
};

// The date test of the import: the day a text names, or nothing when it is no date.
std::optional<ImportDate> readImportDate(std::string_view text, DateOrder order);
inline std::optional<CivilDate> parseImportDate(std::string_view text) {
  const std::optional<ImportDate> read = readImportDate(text, DateOrder::MonthFirst);
  return read ? std::optional<CivilDate>(read->date) : std::nullopt;
}
inline bool isImportDate(std::string_view text, DateOrder order = DateOrder::MonthFirst) {
  return readImportDate(text, order).has_value();
}

// The standard date text of a date field: a standard date text unchanged; a text the date test
// accepts as yyyymmdd; a ten-character text whose 5th and 8th characters, both made "/", give a
// date; else "" (no date).
// `timeDropped` tells whether a time of day other than midnight after the date was dropped (a
// midnight loses nothing); `order` reads a year-last date month first or day first.
std::string m001GetStdDate(std::string_view text, DateOrder order, bool& timeDropped);
// yyyy-mm-dd (or with "/" or "." between) of a day that exists: its eight digits, yyyymmdd, as
// m001GetStdDate gives them.
bool readYearFirstDigits(std::string_view text, char (&digits)[8]);
std::string m001GetStdDate(std::string_view text);
