#pragma once
// The date texts of imported data. Every date a cube holds is the standard date text yyyymmdd;
// a text file may write its dates in one of a few fixed forms, read the same way whatever the
// user's locale, so that a cube means the same everywhere:
//   yyyy/mm/dd, yyyy-mm-dd, yyyy.mm.dd  (month and day of one or two digits)
//   m/d/yyyy                            (month first, one or two digits each)
// Each must name a real calendar day of the years 100..9999. Blanks around the text are allowed.

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/dates.h"

// The date test of the import: the day a text names, or nothing when it is no date.
std::optional<CivilDate> parseImportDate(std::string_view text);
inline bool isImportDate(std::string_view text) { return parseImportDate(text).has_value(); }

// The standard date text of a date field: a standard date text unchanged; a text the date test
// accepts as yyyymmdd; a ten-character text whose 5th and 8th characters, both made "/", give a
// date; else "" (no date).
std::string m001GetStdDate(std::string_view text);
