#pragma once
// What one field of a column reads as, asked alike by line 1's judgement, the type check of W4
// and the build: a number with the column's marks, a date in the column's order, a missing mark,
// a number or date in a notation not read, or a text. The column's marks, order and mark are
// decided elsewhere (file_reading.h, date_order.h); this file only reads a field by them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "import/file_reading.h"
#include "import/missing_marks.h"
#include "shell/std_date.h"

enum class FieldReads : uint8_t {
  Empty,
  Number,   // with the column's marks (or, for line 1, grouped as a writer groups beside them)
  Date,     // in the column's order, or a standard date yyyymmdd
  Missing,  // a missing mark, as the missing marks' room tells (fieldIsMissingMark)
  NotRead,  // a number or date in a notation not read ("12.5%", "$1.50", "31.12.2019")
  Text,
};

// The column a field is read by.
struct FieldColumn {
  int16_t type = 0;  // 0 Numeric, 1 Date, 2 Character
  NumberMarks marks;
  char fileDecimal = '.';  // the file's decimal mark, beside which a writer groups
  // The order its dates read in; nothing for any order (line 1 asks whether a field is a date at
  // all, its column's order being judged from the lines below it).
  std::optional<DateOrder> order;
  std::string_view missingMark;  // the column's own mark for a missing number, "" for none
  // The marks in force (FileReading::missingChoice, LinePlan::missing), not given for the judged
  // ones: the missing marks' room tells by them whether a field is a missing mark
  // (fieldIsMissingMark).
  MissingMarksChoice missing;
};

FieldReads fieldReadsAs(std::string_view field, const FieldColumn& column);
// A number as the column's values read one: with its marks, or grouped as a writer groups beside
// its decimal mark or the file's, though no other line of the column groups ("1.234,5").
bool fieldIsNumberOf(std::string_view field, const FieldColumn& column);
// A date in `order`, or a standard date text.
bool fieldIsDateIn(std::string_view field, DateOrder order);
// A date in any order, or a standard date text.
bool fieldIsDateInAnyOrder(std::string_view field);
// The field's date as yyyymmdd in `order`, "" for none; `timeDropped` tells whether a time of day
// other than midnight was dropped. What the build stores for a field of a Date column.
std::string fieldDate(std::string_view field, DateOrder order, bool& timeDropped);
