#pragma once
// The order of the numbers of a column's dates: year, month, day; day, month, year; or month,
// day, year. Every road asks this one judgement (W4's check, the build, the make-cube tool's
// notes), and only this file words it: the signs a column's dates show of their order, the table
// that weighs them, the user's say that outweighs every sign, and the sentences that say the
// order in force with the way to another.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/std_date.h"

// The user's say over a Date column's order: left to the judgement of its dates, or one of the
// three orders whatever they show (W4's options "year, month, day", "day, month, year" and "month,
// day, year"; the make-cube tool's --date-order NAME=ymd|dmy|mdy).
enum class DateOrderChoice : uint8_t { Judged, YearFirst, DayFirst, MonthFirst };
DateOrderChoice choiceOfOrder(DateOrder order);

// The user's say of each variable (1-based), Judged for one not said: kept with the variables
// of the file chosen, as their types are, and made afresh with them; a value every judgement of
// the order takes.
struct DateOrderChoices {
  std::vector<DateOrderChoice> columns;  // column 1 first
  DateOrderChoice of(int16_t variable) const {
    return variable >= 1 && size_t(variable) <= columns.size() ? columns[size_t(variable - 1)] : DateOrderChoice::Judged;
  }
  void set(int16_t variable, DateOrderChoice choice);
};

// "year, month, day", "day, month, year", "month, day, year": W4's options, and the notes' words.
const char* dateOrderWords(DateOrder order);
// "ymd", "dmy", "mdy": the make-cube tool's names of the orders.
const char* dateOrderCode(DateOrder order);
// The order of a tool's name (any letter case), nothing for another name.
std::optional<DateOrder> dateOrderOfCode(std::string_view code);

// How a column writes its dates, as far as it tells one writer's columns from another's: the
// mark between the numbers, whether a month or a day is ever written in one digit ("7/2/19"),
// and the digits of the last number (1, 2 or 4, as bits). Columns written alike by one writer
// (polars, DuckDB and a spreadsheet write every date column of a file with one format) share
// their order.
struct DateForm {
  char separator = 0;      // 0: no date of the short forms (yyyy-mm-dd reads alike in every order)
  bool unpadded = false;   // a first or middle number written in one digit
  uint8_t lastDigits = 0;  // bits: 1 one digit, 2 two digits, 4 four digits
  bool operator==(const DateForm&) const = default;
  bool known() const { return separator != 0 && (lastDigits == 1 || lastDigits == 2 || lastDigits == 4); }
};

// What a column's dates show of their order, counted over every line of the file.
struct DateOrderSigns {
  int32_t dayFirstOnly = 0;    // dates that read day first and not month first (20/3/2019)
  int32_t monthFirstOnly = 0;  // dates that read month first and not day first (3/20/2019)
  // Short dates read year first (yy/m/d, y/m/d with "/"): those that read no other way (18/10/1,
  // whose last number of one digit is no year; 85/3/14), and all of them.
  int32_t yearFirstOnly = 0;
  int32_t shortYearFirst = 0;
  int32_t notYearFirst = 0;   // dates read month or day first that no year-first reading reads
  int32_t shortBothWays = 0;  // of the short dates read year first, those that read day first too
  // Of the short dates read year first, those with a first number of one digit (7/12/19): no
  // form whose years and days the spread of its numbers tells apart.
  int32_t oneDigitFirsts = 0;
  // The values the first, middle and last numbers of the dates read both ways take.
  int32_t firstValues = 0;
  int32_t middleValues = 0;
  int32_t lastValues = 0;
  // Dates read in each order (DateOrder's index), standard dates aside.
  int32_t datesIn[3] = {0, 0, 0};
  DateForm form;
  // The order another column of the file, written in the same form, proves by its own dates,
  // where this column's leave it open: that column (1-based, 0 for none), its proving date and
  // its line.
  DateOrder otherOrder = DateOrder::MonthFirst;
  int16_t otherColumn = 0;
  std::string otherText;
  int32_t otherLine = 0;
};

// The sign that decided a column's order, in the order weighed (dateOrderJudgement).
enum class DateOrderSign : uint8_t {
  Chosen,          // the user's say
  YearFirstOnly,   // dates that read only year first, and every date reads so
  DayFirstOnly,    // more dates read only day first than only month first
  MonthFirstOnly,  // dates that read only month first, as many as only day first or more
  OtherColumn,     // another column of the file written in the same form proves its order
  Spread,          // every date reads year first and day first alike: the spread of the numbers
  Unproved,        // nothing tells: month first (every date reads either way, or no date does)
};
struct DateOrderJudgement {
  DateOrder order = DateOrder::MonthFirst;  // the order in force
  DateOrderSign sign = DateOrderSign::Unproved;
  DateOrder judged = DateOrder::MonthFirst;  // what the signs alone decide, the choice aside
  DateOrderSign judgedSign = DateOrderSign::Unproved;
};
// Every short date of the column reads year first and day first alike, none only one way, each
// writing its year in two digits where it comes first (19/01/31): only the spread of the numbers
// tells the orders apart.
bool datesReadBothWays(const DateOrderSigns& signs);
// The one judgement of a column's order: the user's choice, then the signs in the order weighed.
DateOrderJudgement dateOrderJudgement(const DateOrderSigns& signs, DateOrderChoice choice = DateOrderChoice::Judged);
// The order a column's own dates prove (YearFirstOnly, DayFirstOnly or MonthFirstOnly), nothing
// where they leave it open.
std::optional<DateOrder> orderProvedAlone(const DateOrderSigns& signs);
// Each column whose own dates leave its order open (Spread, Unproved) takes the order that the
// columns written in the same form prove, where they all prove one and it reads as many of its
// dates as its own judgement: noted in its signs (otherColumn). `firstTexts` gives a column's
// first date that proves its order, and its line.
struct ProvingDate {
  std::string text;
  int32_t line = 0;
};
void settleDateOrdersOfFile(std::vector<DateOrderSigns>& columns, const std::vector<ProvingDate>& proving);

// What W4's check and the build's notes say of a Date column's order: the judgement and the
// evidence it rests on, as the whole file's reading holds it (sampleDateReading).
struct SampleDateReading {
  DateOrder order = DateOrder::MonthFirst;  // in force
  DateOrderSign sign = DateOrderSign::Unproved;
  DateOrder judged = DateOrder::MonthFirst;  // what the judgement read, where the user chose another
  DateOrderSign judgedSign = DateOrderSign::Unproved;
  std::string dayFirstText;  // the first text that reads only day first; "" month first
  int32_t dayFirstLine = 0;  // its line in the file, the header being line 1
  // Read day first, the dates that read only day first and those that read only month first
  // (no dates as read), with the first of these.
  int32_t dayFirstOnly = 0;
  int32_t monthFirstOnly = 0;
  std::string monthFirstText;
  int32_t monthFirstLine = 0;
  // Every date that the orders read apart reads either way: read month first, said with the first
  // such text and the day it became ("1/2/1959", "2 January 1959"). "" otherwise.
  std::string eitherWayText;
  std::string eitherWayDate;
  // Read year first (yy/m/d, yy-m-d): the dates that read only so, the first and its line.
  int32_t yearFirstOnly = 0;
  std::string yearFirstText;
  int32_t yearFirstLine = 0;
  // Every date reads year first and day first alike (none only one way): the first, its line,
  // and the values the dates' first and last numbers take, which decided the order.
  std::string yearFirstTooText;
  int32_t yearFirstTooLine = 0;
  int32_t firstNumberValues = 0;
  int32_t middleNumberValues = 0;
  int32_t lastNumberValues = 0;
  // The column of the same form whose dates proved the order (OtherColumn), its name in double
  // quotes, its first proving date and line.
  int16_t otherColumn = 0;
  std::string otherName;
  std::string otherText;
  int32_t otherLine = 0;
  int32_t twoDigitYears = 0;  // dates whose year has two digits, the first, its line and its year
  std::string twoDigitText;
  int32_t twoDigitLine = 0;
  int32_t twoDigitYear = 0;
  int32_t twoDigitEarliest = 0;  // the earliest and latest years they became
  int32_t twoDigitLatest = 0;
  // Most texts are numbers of eight digits that are days (yyyymmdd), which made the column one of
  // dates: how many, the first and its line. 0 otherwise.
  int32_t standardDates = 0;
  std::string standardDateText;
  int32_t standardDateLine = 0;
};

// The sentences of the order. Each note of an order judged names the way to another: W4's option
// and the tool's --date-order, `name` being the column's name as W4 lists it.
std::string dateOrderWayOut(DateOrder order, const std::string& name);
// Why the column is read in the order it is, "" where nothing is said of it (month first, no
// date reading otherwise, or every date reading either way, said by eitherWayReason).
std::string dateOrderReason(const SampleDateReading& reading, const std::string& name);
std::string dayFirstReason(const SampleDateReading& reading);
std::string yearFirstReason(const SampleDateReading& reading);
// That every date of a column reads year first and day first alike (yearFirstTooText): the order
// read, as the spread of its numbers decided it, and what the first date is read as either way.
std::string yearFirstTooReason(const SampleDateReading& reading);
// That every date of a column reads either way and was read month first, the first such date
// with the day it became, and the way to day first. `quotedName` is the column's name in double
// quotes, `name` as W4 lists it.
std::string eitherWayReason(const SampleDateReading& reading, const std::string& quotedName, const std::string& name);
// The order the user chose, with what the judgement read: "the dates of "when" are read day,
// month, year, as chosen (judged: year, month, day)".
std::string chosenOrderReason(const SampleDateReading& reading, const std::string& quotedName);
// W4's bar: " Dates read day first (d/m/yyyy)", " Dates read day, month, year, as chosen", ...;
// "" where the order is month first by no sign.
std::string dateOrderBar(const SampleDateReading& reading);
// W56's bar, after the column's name: " read day first", " read day first, as chosen", ...
std::string dateOrderBuildWords(const SampleDateReading& reading);
// The form a year-first column writes its dates in, as its first date shows: "yy/m/d", "yy-m-d".
const char* yearFirstForm(std::string_view text);
