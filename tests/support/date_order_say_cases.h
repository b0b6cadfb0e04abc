#pragma once
// The user's say over a Date column's order against each judgement of it: left to the judgement
// (unpadded yy/m/d proved year first, a column open by its own dates taking the order of one
// written in the same form, dates whose numbers are all 12 or less read month first), and each
// overruled. One table for both roads: W4's order options clicked (W4, W3 and W56 saying the
// same), and the make-cube tool's --date-order.

#include <optional>
#include <string>
#include <vector>

#include "shell/std_date.h"

struct DateOrderSayCase {
  const char* name;
  std::vector<std::string> lines;
  int16_t column;                   // the Date column said of, 1-based
  std::optional<DateOrder> choice;  // W4's option clicked, --date-order given; nothing: neither
  DateOrder judged;                 // the option W4 shows set before any click
  std::vector<std::string> labels;  // of the column's dimension, in the order they first appear
  std::string note;                 // said of its order by W4's tip, W56's and the tool
  std::string bar;                  // W4's bar
  std::string built;                // W56's bar's words after the column's name; "" none
  // The start of what W4's tip, W56's and the tool say of the texts that are no date in the order
  // in force (how many, the first); "" where every text is one.
  std::string noDates = "";
};

// yy/m/d as a spreadsheet in Japanese settings writes it, no number padded: a last number of one
// digit is no two-digit year.
inline const std::vector<std::string> kUnpaddedYearFirstFile{"when,n",   "7/12/19,1", "18/10/1,2",
                                                              "14/3/28,3", "1/1/4,4",  "9/11/30,5"};
// Two columns dd/mm/yy of one writer: "opened" on days of 12 or less, which read either way,
// beside "inspected", whose days spread over the month.
inline const std::vector<std::string> kOneFormTwoColumnsFile{
    "id,opened,inspected", "s0,01/01/20,13/01/20", "s1,02/06/20,14/02/20", "s2,03/11/20,15/03/20",
    "s3,04/04/20,16/04/20", "s4,05/09/20,17/05/20", "s5,06/02/20,18/06/20", "s6,07/07/20,19/07/20",
    "s7,08/12/20,20/08/20", "s8,09/05/20,21/09/20", "s9,10/10/20,22/10/20", "s10,11/03/20,23/11/20",
    "s11,12/08/20,24/12/20", "s12,01/01/20,25/01/20", "s13,02/06/20,26/02/20"};
// A UK monthly series on the 1st, and a statement of 1 to 12 November: every number 12 or less.
inline const std::vector<std::string> kMonthlyOnTheFirstFile{
    "month,sales",     "01/01/2026,10", "01/02/2026,20", "01/03/2026,30",  "01/04/2026,40",  "01/05/2026,50",
    "01/06/2026,60",   "01/07/2026,70", "01/08/2026,80", "01/09/2026,90",  "01/10/2026,100", "01/11/2026,110",
    "01/12/2026,120"};
inline const std::vector<std::string> kNovemberStatementFile{
    "day,amount",      "01/11/2025,1.5", "02/11/2025,2.5", "03/11/2025,3.5",   "04/11/2025,4.5",
    "05/11/2025,5.5",  "06/11/2025,6.5", "07/11/2025,7.5", "08/11/2025,8.5",   "09/11/2025,9.5",
    "10/11/2025,10.5", "11/11/2025,11.5", "12/11/2025,12.5"};
inline const std::vector<std::string> kDayFirstFile{"when,rain", "1/2/2019,1", "20/3/2019,2", "5/4/2019,3"};
// Unpadded short dates without a last number of one digit: day first, 14/3/28 said with its
// year-first reading, never as read only one way.
inline const std::vector<std::string> kUnpaddedEitherWayFile{"when,n", "7/12/19,1", "14/3/28,2"};

inline const std::string kYearFirstUnpaddedJudged =
    R"x("when" (column 1): "18/10/1" (line 3) reads only as year, month, day, and every date of the column reads so: the column is read year first (yy/m/d); if its dates are written otherwise, choose "day, month, year" or "month, day, year" for it in the Variables window (--date-order when=dmy or when=mdy))x";
inline const std::string kOpenedByInspected =
    R"x("opened" (column 2): its own dates read in more than one order, and "inspected" (column 3), written in the same form, proves day, month, year by its own (first: "13/01/20", line 2): the column is read so too, as a file writes its dates in one form; if its dates are written otherwise, choose "year, month, day" or "month, day, year" for it in the Variables window (--date-order opened=ymd or opened=mdy))x";

inline const std::vector<std::string> kMonthsMonthFirst{"20260101", "20260102", "20260103", "20260104",
                                                         "20260105", "20260106", "20260107", "20260108",
                                                         "20260109", "20260110", "20260111", "20260112"};
inline const std::vector<std::string> kMonthsDayFirst{"20260101", "20260201", "20260301", "20260401",
                                                       "20260501", "20260601", "20260701", "20260801",
                                                       "20260901", "20261001", "20261101", "20261201"};
inline const std::vector<std::string> kOpenedDayFirst{"20200101", "20200602", "20201103", "20200404", "20200905",
                                                       "20200206", "20200707", "20201208", "20200509", "20201010",
                                                       "20200311", "20200812"};
inline const std::vector<std::string> kOpenedMonthFirst{"20200101", "20200206", "20200311", "20200404", "20200509",
                                                         "20200602", "20200707", "20200812", "20200905", "20201010",
                                                         "20201103", "20201208"};

// A note as W4's tip says it of the column selected: without the column's name and number.
inline std::string noteOfSelectedColumn(const std::string& note) {
  const size_t at = note.find("): ");
  return note.starts_with('"') && note.find("\" (column ") < at && at != std::string::npos ? note.substr(at + 3) : note;
}

inline const DateOrderSayCase kDateOrderSayCases[] = {
    {"UnpaddedYearFirstLeftToTheJudgement", kUnpaddedYearFirstFile, 1, std::nullopt, DateOrder::YearFirst,
     {"20071219", "20181001", "20140328", "20010104", "20091130"}, kYearFirstUnpaddedJudged,
     " Dates read year first (yy/m/d)", " read year first"},
    {"UnpaddedYearFirstSaidToBeDayFirst", kUnpaddedYearFirstFile, 1, DateOrder::DayFirst, DateOrder::YearFirst,
     {"20191207", "20280314", "19301109"},
     R"x(the dates of "when" are read day, month, year, as chosen (judged: year, month, day); a text that is no date so is stored as missing)x",
     " Dates read day, month, year, as chosen (+1 more)", " read day first, as chosen",
     R"x(2 values of "when" are no date (first: line 3, column 1, "18/10/1"): stored as missing)x"},
    {"UnpaddedYearFirstSaidToBeYearFirst", kUnpaddedYearFirstFile, 1, DateOrder::YearFirst, DateOrder::YearFirst,
     {"20071219", "20181001", "20140328", "20010104", "20091130"},
     R"x(the dates of "when" are read year, month, day, as chosen, as judged too; a text that is no date so is stored as missing)x",
     " Dates read year, month, day, as chosen", " read year first, as chosen"},
    {"OneFormLeftToTheJudgement", kOneFormTwoColumnsFile, 2, std::nullopt, DateOrder::DayFirst, kOpenedDayFirst,
     kOpenedByInspected, " Dates read day first (d/m/yyyy)", " read day first"},
    {"OneFormSaidToBeMonthFirst", kOneFormTwoColumnsFile, 2, DateOrder::MonthFirst, DateOrder::DayFirst,
     kOpenedMonthFirst,
     R"x(the dates of "opened" are read month, day, year, as chosen (judged: day, month, year); a text that is no date so is stored as missing)x",
     " Dates read month, day, year, as chosen", " read month first, as chosen"},
    {"MonthlyLeftToTheJudgement", kMonthlyOnTheFirstFile, 1, std::nullopt, DateOrder::MonthFirst, kMonthsMonthFirst,
     R"x(every date of "month" reads either way: read month first, 01/02/2026 as 2 January 2026; if its dates are written day first, choose "day, month, year" for it in the Variables window (--date-order month=dmy))x",
     " Every date reads either way: month first", " read month first"},
    {"MonthlySaidToBeDayFirst", kMonthlyOnTheFirstFile, 1, DateOrder::DayFirst, DateOrder::MonthFirst,
     kMonthsDayFirst,
     R"x(the dates of "month" are read day, month, year, as chosen (judged: month, day, year); a text that is no date so is stored as missing)x",
     " Dates read day, month, year, as chosen", " read day first, as chosen"},
    {"NovemberLeftToTheJudgement", kNovemberStatementFile, 1, std::nullopt, DateOrder::MonthFirst,
     {"20250111", "20250211", "20250311", "20250411", "20250511", "20250611", "20250711", "20250811", "20250911",
      "20251011", "20251111", "20251211"},
     R"x(every date of "day" reads either way: read month first, 01/11/2025 as 11 January 2025; if its dates are written day first, choose "day, month, year" for it in the Variables window (--date-order day=dmy))x",
     " Every date reads either way: month first", " read month first"},
    {"NovemberSaidToBeDayFirst", kNovemberStatementFile, 1, DateOrder::DayFirst, DateOrder::MonthFirst,
     {"20251101", "20251102", "20251103", "20251104", "20251105", "20251106", "20251107", "20251108", "20251109",
      "20251110", "20251111", "20251112"},
     R"x(the dates of "day" are read day, month, year, as chosen (judged: month, day, year); a text that is no date so is stored as missing)x",
     " Dates read day, month, year, as chosen", " read day first, as chosen"},
    {"UnpaddedWithoutAOneDigitLastLeftToTheJudgement", kUnpaddedEitherWayFile, 1, std::nullopt, DateOrder::DayFirst,
     {"20191207", "20280314"},
     R"x("when" (column 1): "14/3/28" (line 3) reads as day, month, year and not month first (14 March 2028 day first, 28 March 2014 year first), and no date of the column reads only month first: the column is read day first (d/m/yyyy); if its dates are written otherwise, choose "year, month, day" or "month, day, year" for it in the Variables window (--date-order when=ymd or when=mdy))x",
     " Dates read day first (d/m/yyyy)", " read day first"},
    {"UnpaddedWithoutAOneDigitLastSaidToBeYearFirst", kUnpaddedEitherWayFile, 1, DateOrder::YearFirst,
     DateOrder::DayFirst, {"20071219", "20140328"},
     R"x(the dates of "when" are read year, month, day, as chosen (judged: day, month, year); a text that is no date so is stored as missing)x",
     " Dates read year, month, day, as chosen", " read year first, as chosen"},
    {"DayFirstSaidToBeMonthFirst", kDayFirstFile, 1, DateOrder::MonthFirst, DateOrder::DayFirst,
     {"20190102", "20190504"},
     R"x(the dates of "when" are read month, day, year, as chosen (judged: day, month, year); a text that is no date so is stored as missing)x",
     " Dates read month, day, year, as chosen (+1 more)", " read month first, as chosen",
     R"x(1 value of "when" is no date (first: line 3, column 1, "20/3/2019"): stored as missing)x"},
};
