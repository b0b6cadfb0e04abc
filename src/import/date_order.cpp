#include "import/date_order.h"

#include <algorithm>

#include "import/file_reading.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"

namespace {
constexpr DateOrder kOrders[3] = {DateOrder::YearFirst, DateOrder::DayFirst, DateOrder::MonthFirst};

std::string lineText(int32_t line) { return vbFormat(line, "#,###,##0"); }
std::string countText(int32_t n) { return vbFormat(n, "#,###,###,##0"); }

// Every short date of the column reads year first and day first alike, none only one way, and
// each writes its year in two digits where it comes first: the spread of its numbers is all
// that tells the two orders apart (19/01/31 is 31 January 2019 or 19 January 1931).
}  // namespace

bool datesReadBothWays(const DateOrderSigns& s) {
  return s.yearFirstOnly == 0 && s.notYearFirst == 0 && s.shortYearFirst > 0 && s.shortBothWays == s.shortYearFirst &&
         s.oneDigitFirsts == 0;
}

namespace {

// A name as the tool takes it: in double quotes where it holds a blank.
std::string toolName(const std::string& name) {
  return name.find(' ') != std::string::npos ? "\"" + name + "\"" : name;
}
}  // namespace

DateOrderChoice choiceOfOrder(DateOrder order) {
  switch (order) {
    case DateOrder::YearFirst: return DateOrderChoice::YearFirst;
    case DateOrder::DayFirst: return DateOrderChoice::DayFirst;
    default: return DateOrderChoice::MonthFirst;
  }
}

void DateOrderChoices::set(int16_t variable, DateOrderChoice choice) {
  if (variable < 1) return;
  if (columns.size() < size_t(variable)) columns.resize(size_t(variable), DateOrderChoice::Judged);
  columns[size_t(variable - 1)] = choice;
}

const char* dateOrderWords(DateOrder order) {
  switch (order) {
    case DateOrder::YearFirst: return "year, month, day";
    case DateOrder::DayFirst: return "day, month, year";
    default: return "month, day, year";
  }
}

const char* dateOrderCode(DateOrder order) {
  switch (order) {
    case DateOrder::YearFirst: return "ymd";
    case DateOrder::DayFirst: return "dmy";
    default: return "mdy";
  }
}

std::optional<DateOrder> dateOrderOfCode(std::string_view code) {
  for (const DateOrder order : kOrders)
    if (UCase(std::string(code)) == UCase(dateOrderCode(order))) return order;
  return std::nullopt;
}

const char* yearFirstForm(std::string_view text) {
  return text.find('-') != std::string_view::npos ? "yy-m-d" : "yy/m/d";
}

DateOrderJudgement dateOrderJudgement(const DateOrderSigns& signs, DateOrderChoice choice) {
  // The signs of a column's dates, weighed in this order: the first its dates show decides.
  struct Sign {
    DateOrderSign sign;
    DateOrder order;
    bool (*shows)(const DateOrderSigns& s);
  };
  static constexpr Sign kSigns[] = {
      // Dates that read only year first, every date reading so: a year above 31 first (85/3/14),
      // or a last number of one digit, which is no two-digit year (18/10/1, 1/1/4, as a
      // spreadsheet in Japanese settings writes yy/m/d); never beside a m/d/yyyy or a 13/2/30
      // that no year-first reading reads.
      {DateOrderSign::YearFirstOnly, DateOrder::YearFirst,
       [](const DateOrderSigns& s) { return s.yearFirstOnly > 0 && s.notYearFirst == 0; }},
      // Open by its own dates, the column takes the order that another of the file, written in
      // the same form, proves by its own (`opened` beside `inspected`, both dd/mm/yy).
      {DateOrderSign::OtherColumn, DateOrder::MonthFirst, [](const DateOrderSigns& s) { return s.otherColumn > 0; }},
      // Every date reads year first and day first alike: a column's years take few values and its
      // days spread over the month, so the year comes first where the last numbers take more
      // values than the first, and no fewer than the months between them (a series on the first
      // of each month written d/m/yy, 01/01/19 to 01/12/20, takes one value first and two last).
      {DateOrderSign::Spread, DateOrder::YearFirst,
       [](const DateOrderSigns& s) {
         return datesReadBothWays(s) && s.lastValues > s.firstValues && s.lastValues >= s.middleValues;
       }},
      // More dates read only day first than only month first: a typed 2/13/2011 among a thousand
      // day-first dates is one of the others, no date, and said.
      {DateOrderSign::DayFirstOnly, DateOrder::DayFirst,
       [](const DateOrderSigns& s) { return s.dayFirstOnly > s.monthFirstOnly; }},
      {DateOrderSign::MonthFirstOnly, DateOrder::MonthFirst, [](const DateOrderSigns& s) { return s.monthFirstOnly > 0; }},
  };
  DateOrderJudgement judged;
  for (const Sign& sign : kSigns)
    if (sign.shows(signs)) {
      judged.sign = sign.sign;
      judged.order = sign.sign == DateOrderSign::OtherColumn ? signs.otherOrder : sign.order;
      break;
    }
  judged.judged = judged.order;
  judged.judgedSign = judged.sign;
  // The user's say outweighs every sign.
  if (choice != DateOrderChoice::Judged) {
    judged.sign = DateOrderSign::Chosen;
    judged.order = choice == DateOrderChoice::YearFirst  ? DateOrder::YearFirst
                   : choice == DateOrderChoice::DayFirst ? DateOrder::DayFirst
                                                         : DateOrder::MonthFirst;
  }
  return judged;
}

std::optional<DateOrder> orderProvedAlone(const DateOrderSigns& signs) {
  DateOrderSigns alone = signs;
  alone.otherColumn = 0;
  const DateOrderJudgement j = dateOrderJudgement(alone);
  if (j.sign == DateOrderSign::YearFirstOnly || j.sign == DateOrderSign::MonthFirstOnly) return j.order;
  if (j.sign == DateOrderSign::DayFirstOnly && !datesReadBothWays(signs)) return j.order;
  // Where every date reads year first and day first alike, the spread proves the order only where
  // the numbers read as days take more values than a month has months and twice those read as
  // years (a column's days over 23 values beside 3 years); else it leaves it open (days on the
  // first few of each month beside six years).
  if (datesReadBothWays(signs)) {
    const int32_t days = j.order == DateOrder::YearFirst ? signs.lastValues : signs.firstValues;
    const int32_t years = j.order == DateOrder::YearFirst ? signs.firstValues : signs.lastValues;
    if ((j.sign == DateOrderSign::Spread || j.sign == DateOrderSign::DayFirstOnly) && days > 12 && days >= 2 * years)
      return j.order;
  }
  return std::nullopt;
}

void settleDateOrdersOfFile(std::vector<DateOrderSigns>& columns, const std::vector<ProvingDate>& proving) {
  for (DateOrderSigns& s : columns) s.otherColumn = 0;
  for (size_t k = 0; k < columns.size(); ++k) {
    DateOrderSigns& open = columns[k];
    if (!open.form.known() || orderProvedAlone(open)) continue;
    const DateOrderJudgement own = dateOrderJudgement(open);
    // Only a column with dates that tell the orders apart is open: one whose every date reads
    // alike in every order (01/01/2026) loses nothing either way, but is said as it reads.
    std::optional<DateOrder> proved;
    size_t by = 0;
    bool agree = true;
    for (size_t j = 0; j < columns.size(); ++j) {
      if (j == k || !(columns[j].form == open.form)) continue;
      const std::optional<DateOrder> order = orderProvedAlone(columns[j]);
      if (!order) continue;
      if (proved && *proved != *order) agree = false;
      if (!proved) proved = order, by = j;
    }
    if (!proved || !agree || *proved == own.order) continue;
    // The order proved must read as many of the column's dates as its own judgement does.
    if (open.datesIn[size_t(*proved)] < open.datesIn[size_t(own.order)]) continue;
    open.otherOrder = *proved;
    open.otherColumn = int16_t(by + 1);
    if (by < proving.size()) open.otherText = proving[by].text, open.otherLine = proving[by].line;
  }
}

std::string dateOrderWayOut(DateOrder order, const std::string& name) {
  std::vector<DateOrder> others;
  for (const DateOrder o : kOrders)
    if (o != order) others.push_back(o);
  return std::string("; if its dates are written otherwise, choose \"") + dateOrderWords(others[0]) + "\" or \"" +
         dateOrderWords(others[1]) + "\" for it in the Variables window (--date-order " + toolName(name) + "=" +
         dateOrderCode(others[0]) + " or " + toolName(name) + "=" + dateOrderCode(others[1]) + ")";
}

std::string dayFirstReason(const SampleDateReading& reading) {
  const std::string first = "\"" + reading.dayFirstText + "\"";
  const std::string line = lineText(reading.dayFirstLine);
  // A date that reads day first and not month first may still read year first (14/3/28 is 28
  // March 2014 so): it is then said as one of two readings, never as the only one.
  bool time = false;
  const std::string yearFirst = m001GetStdDate(reading.dayFirstText, DateOrder::YearFirst, time);
  const std::string also = yearFirst.empty() ? std::string() : ", " + dateInWords(yearFirst) + " year first";
  if (reading.monthFirstOnly == 0) {
    if (yearFirst.empty())
      return first + " (line " + line + ") reads only as day, month, year, and no date of the column reads only month "
                     "first: the column is read day first (d/m/yyyy)";
    return first + " (line " + line + ") reads as day, month, year and not month first (" +
           dateInWords(m001GetStdDate(reading.dayFirstText, DateOrder::DayFirst, time)) + " day first" + also +
           "), and no date of the column reads only month first: the column is read day first (d/m/yyyy)";
  }
  const int32_t others = reading.monthFirstOnly;
  const bool one = reading.dayFirstOnly == 1;
  return countText(reading.dayFirstOnly) +
         (yearFirst.empty() ? (one ? " date reads only as day, month, year" : " dates read only as day, month, year")
                            : (one ? " date reads as day, month, year and not month first"
                                   : " dates read as day, month, year and not month first")) +
         " (first: " + first + ", line " + line + also + ") and " + countText(others) + (others == 1 ? " reads" : " read") +
         " only month first (first: \"" + reading.monthFirstText + "\", line " + lineText(reading.monthFirstLine) +
         "): the column is read day first (d/m/yyyy), as most of its dates prove, and " +
         (others == 1 ? "that date is no date, stored" : "those dates are no dates, stored") + " as missing";
}

std::string yearFirstReason(const SampleDateReading& reading) {
  return "\"" + reading.yearFirstText + "\" (line " + lineText(reading.yearFirstLine) +
         ") reads only as year, month, day, and every date of the column reads so: the column is read year first (" +
         yearFirstForm(reading.yearFirstText) + ")";
}

std::string yearFirstTooReason(const SampleDateReading& reading) {
  bool time = false;
  const std::string& text = reading.yearFirstTooText;
  const bool yearFirst = reading.judged == DateOrder::YearFirst;
  const auto taking = [](int32_t n) { return std::to_string(n) + (n == 1 ? " value" : " values"); };
  // The last numbers take more values than the first, but fewer than the months: no days spread
  // over the months, as a series on one day of each month writes its years.
  const bool fewerThanMonths = !yearFirst && reading.lastNumberValues > reading.firstNumberValues;
  const std::string values =
      reading.firstNumberValues == reading.lastNumberValues
          ? "its first and its last numbers take " + taking(reading.firstNumberValues) + " each, which tells neither"
      : fewerThanMonths ? "its first numbers take " + taking(reading.firstNumberValues) + " and its last " +
                              std::to_string(reading.lastNumberValues) + ", fewer than the " +
                              std::to_string(reading.middleNumberValues) +
                              " of its months, as a series on one day of each month writes its days and its years"
                        : "its first numbers take " + taking(reading.firstNumberValues) + " and its last " +
                              std::to_string(reading.lastNumberValues) +
                              (yearFirst ? ", as a column's years and its days do" : ", as a column's days and its years do");
  return "every date reads as year, month, day and as day, month, year, none only one way (first: \"" + text +
         "\", line " + lineText(reading.yearFirstTooLine) + ": " +
         dateInWords(m001GetStdDate(text, DateOrder::YearFirst, time)) + " year first, " +
         dateInWords(m001GetStdDate(text, DateOrder::DayFirst, time)) + " day first); " + values +
         (yearFirst ? std::string(": the column is read year first (") + yearFirstForm(text) + ")"
                    : ": the column is read day first (d/m/yy); where the year comes first, write it with four digits");
}

namespace {
std::string otherColumnReason(const SampleDateReading& reading) {
  return "its own dates read in more than one order, and " + reading.otherName + " (column " +
         vbFormat(reading.otherColumn, "##,##0") + "), written in the same form, proves " + dateOrderWords(reading.judged) +
         " by its own (first: \"" + reading.otherText + "\", line " + lineText(reading.otherLine) +
         "): the column is read so too, as a file writes its dates in one form";
}
}  // namespace

std::string dateOrderReason(const SampleDateReading& reading, const std::string& name) {
  std::string said;
  switch (reading.judgedSign) {
    case DateOrderSign::OtherColumn: said = otherColumnReason(reading); break;
    case DateOrderSign::YearFirstOnly: said = yearFirstReason(reading); break;
    default:
      if (!reading.yearFirstTooText.empty()) said = yearFirstTooReason(reading);
      else if (reading.judged == DateOrder::DayFirst) said = dayFirstReason(reading);
      break;
  }
  if (said.empty()) return said;
  return said + dateOrderWayOut(reading.judged, name);
}

std::string eitherWayReason(const SampleDateReading& reading, const std::string& quotedName, const std::string& name) {
  return "every date of " + quotedName + " reads either way: read month first, " + reading.eitherWayText + " as " +
         reading.eitherWayDate + "; if its dates are written day first, choose \"day, month, year\" for it in the "
         "Variables window (--date-order " + toolName(name) + "=dmy)";
}

std::string chosenOrderReason(const SampleDateReading& reading, const std::string& quotedName) {
  return "the dates of " + quotedName + " are read " + dateOrderWords(reading.order) + ", as chosen" +
         (reading.order == reading.judged ? std::string(", as judged too")
                                          : std::string(" (judged: ") + dateOrderWords(reading.judged) + ")") +
         "; a text that is no date so is stored as missing";
}

std::string dateOrderBar(const SampleDateReading& reading) {
  if (reading.sign == DateOrderSign::Chosen) return std::string(" Dates read ") + dateOrderWords(reading.order) + ", as chosen";
  if (reading.order == DateOrder::DayFirst) return " Dates read day first (d/m/yyyy)";
  if (reading.order == DateOrder::YearFirst)
    return std::string(" Dates read year first (") +
           yearFirstForm(reading.yearFirstText.empty() ? reading.yearFirstTooText : reading.yearFirstText) + ")";
  if (reading.sign == DateOrderSign::OtherColumn) return " Dates read month first (m/d/yyyy)";
  return {};
}

std::string dateOrderBuildWords(const SampleDateReading& reading) {
  const char* first = reading.order == DateOrder::YearFirst  ? " read year first"
                      : reading.order == DateOrder::DayFirst ? " read day first"
                                                             : " read month first";
  if (reading.sign == DateOrderSign::Chosen) return std::string(first) + ", as chosen";
  if (reading.order == DateOrder::MonthFirst && reading.sign != DateOrderSign::OtherColumn && reading.eitherWayText.empty())
    return {};
  return first;
}
