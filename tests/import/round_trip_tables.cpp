#include "round_trip_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/runtime/ansi.h"

namespace round_trip {
namespace {

// splitmix64: the same numbers from a seed on every platform and standard library.
struct SeededNumbers {
  uint64_t state;
  uint64_t next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int64_t below(int64_t n) { return int64_t(next() % uint64_t(n)); }
  int64_t between(int64_t low, int64_t high) { return low + below(high - low + 1); }
  bool chance(int percent) { return below(100) < percent; }
};

int64_t powerOfTen(int n) {
  int64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

TableCell numberCell(int64_t mantissa, int places) {
  TableCell c;
  c.meaning = CellMeaning::Number;
  c.mantissa = mantissa;
  c.places = places;
  return c;
}

TableCell textCell(std::string text) {
  TableCell c;
  c.meaning = CellMeaning::Text;
  c.text = std::move(text);
  return c;
}

TableCell missingCell(std::string mark = "") {
  TableCell c;
  c.meaning = CellMeaning::Missing;
  c.text = std::move(mark);
  return c;
}

TableCell dateCell(int year, int month, int day) {
  TableCell c;
  c.meaning = CellMeaning::Date;
  c.year = year;
  c.month = month;
  c.day = day;
  return c;
}

// A decimal of `places` places: the row picks 0.xxx, 1 to 999 or 1,000 and more in turn (`big`;
// else 1 to 999 again, which leaves a column of three places whose marks only the 0.xxx prove).
int64_t decimalMantissa(SeededNumbers& rnd, int row, int places, bool big = true) {
  const int64_t unit = powerOfTen(places);
  switch (big ? row % 3 : row % 2) {
    case 0: return rnd.below(unit);                                     // 0.xxx
    case 1: return rnd.between(1, 999) * unit + rnd.below(unit);        // 1 to 999
    default: return rnd.between(1000, 999999) * unit + rnd.below(unit);  // 1,000 and more
  }
}

const char* const kKeys[] = {"Lyon", "Paris", "Nantes", "Lille", "Reims", "Metz",
                             "Brest", "Nice", "Dijon", "Tours", "Caen", "Angers"};
const char* const kTexts[] = {"Lyon",    "M\u00FCnchen", "Z\u00FCrich",        "Besan\u00E7on", "\u6771\u4EAC",
                              "\u5927\u962A",  "\u4EAC\u90FD",  "\u0391\u03B8\u03AE\u03BD\u03B1",
                              "\u03A0\u03AC\u03C4\u03C1\u03B1", "\u041C\u043E\u0441\u043A\u0432\u0430",
                              "Krak\u00F3w", "Korea, Rep.",  "NA",     "S\u00E3o Paulo", "\u0130zmir", "N/A"};
const char* const kNaKin[] = {"NA", "NaN", "N/A", "NULL", "#N/A", ".", "-", ""};
const char* const kWesternTexts[] = {"K\u00F6ln",    "Caf\u00E9",       "Z\u00FCrich",          "Se\u00F1or",
                                     "Gen\u00E8ve",  "M\u00E1laga",     "\u00C5lesund",          "Besan\u00E7on",
                                     "Stra\u00DFe", "Cr\u00E8me br\u00FBl\u00E9e", "Lyon"};
// Written in Windows-1252, each of these is UTF-8 too: an accented capital or "ß" before a sign or
// a no-break space (C9 AE, C9 99, DF 93, C9 A0), and text already read once as Windows-1252 by
// mistake (C3 A9).
const char* const kLookAlikeTexts[] = {"NESTL\u00C9\u00AE", "CAF\u00C9\u2122", "Gru\u00DF\u201C",
                                       "\u00C9T\u00C9\u00A0:", "M\u00C3\u00A9lanie"};
// Comment cells as a survey or a spreadsheet holds them: on one line, or over two or three (a
// spreadsheet's cell breaks with LF, a text typed on Windows with CR LF; an empty line between).
const char* const kComments[] = {"late delivery", "two\nlines", "first\r\nsecond", "see \"note\"\nbelow",
                                 "a\n\nc",        "ok",          "call back, \u00E9t\u00E9\r\nnot reached",
                                 "x\ny\nz"};
const char* const kSpanningComments[] = {"two\nlines", "first\r\nsecond", "see \"note\"\nbelow", "a\n\nc",
                                         "call back, \u00E9t\u00E9\r\nnot reached", "x\ny\nz"};

}  // namespace

const char* columnKindName(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::Whole: return "Whole";
    case ColumnKind::Decimals: return "Decimals";
    case ColumnKind::Negatives: return "Negatives";
    case ColumnKind::YearFirstDates: return "YearFirstDates";
    case ColumnKind::MonthFirstDates: return "MonthFirstDates";
    case ColumnKind::DayFirstDates: return "DayFirstDates";
    case ColumnKind::EitherWayDates: return "EitherWayDates";
    case ColumnKind::TwoDigitYears: return "TwoDigitYears";
    case ColumnKind::LongIds: return "LongIds";
    case ColumnKind::Texts: return "Texts";
    case ColumnKind::NaKin: return "NaKin";
    case ColumnKind::StrayMark: return "StrayMark";
    case ColumnKind::DateTypo: return "DateTypo";
    case ColumnKind::EightDigitDays: return "EightDigitDays";
    case ColumnKind::ZeroLedCodes: return "ZeroLedCodes";
    case ColumnKind::WesternTexts: return "WesternTexts";
    case ColumnKind::PaddedTexts: return "PaddedTexts";
    case ColumnKind::QuestionMarks: return "QuestionMarks";
    case ColumnKind::Infinities: return "Infinities";
    case ColumnKind::GroupedFirstRow: return "GroupedFirstRow";
    case ColumnKind::DaysAndNumbers: return "DaysAndNumbers";
    case ColumnKind::Comments: return "Comments";
    case ColumnKind::LeadingComments: return "LeadingComments";
    case ColumnKind::RareMarkFirstRow: return "RareMarkFirstRow";
    case ColumnKind::MissingDateFirstRow: return "MissingDateFirstRow";
    case ColumnKind::ThousandsFirstSmall: return "ThousandsFirstSmall";
    case ColumnKind::DetectionLimits: return "DetectionLimits";
    case ColumnKind::BasicDateTimes: return "BasicDateTimes";
    case ColumnKind::LateQuotes: return "LateQuotes";
    case ColumnKind::MissingFirstRow: return "MissingFirstRow";
    case ColumnKind::NoneFirstRow: return "NoneFirstRow";
    case ColumnKind::MidnightDateTimes: return "MidnightDateTimes";
    case ColumnKind::MidnightBasicDateTimes: return "MidnightBasicDateTimes";
    case ColumnKind::MissingTexts: return "MissingTexts";
    case ColumnKind::Logicals: return "Logicals";
    case ColumnKind::RisingRows: return "RisingRows";
    case ColumnKind::QuantileRows: return "QuantileRows";
    case ColumnKind::WideTable: return "WideTable";
    case ColumnKind::GroupedThousands: return "GroupedThousands";
    case ColumnKind::FewHalves: return "FewHalves";
    case ColumnKind::BackslashEnds: return "BackslashEnds";
    case ColumnKind::QuotedDateTimes: return "QuotedDateTimes";
    case ColumnKind::SasDateTimes: return "SasDateTimes";
    case ColumnKind::ShortYearFirstDates: return "ShortYearFirstDates";
    case ColumnKind::ShortYearFirstDashes: return "ShortYearFirstDashes";
    case ColumnKind::MissingTextsAndNumbers: return "MissingTextsAndNumbers";
    case ColumnKind::GrowthCurves: return "GrowthCurves";
    case ColumnKind::PercentileTable: return "PercentileTable";
    case ColumnKind::CrossClasses: return "CrossClasses";
    case ColumnKind::MissingBesideRepeats: return "MissingBesideRepeats";
    case ColumnKind::RecentDays: return "RecentDays";
    case ColumnKind::MissingBesideIds: return "MissingBesideIds";
    case ColumnKind::ExpressionMatrix: return "ExpressionMatrix";
    case ColumnKind::LabelIndex: return "LabelIndex";
    case ColumnKind::BackslashPaths: return "BackslashPaths";
    case ColumnKind::BreaksBeforeBackslashes: return "BreaksBeforeBackslashes";
  }
  return "?";
}

uint64_t roundTripSeed(int writer, ColumnKind kind, bool header, int run) {
  SeededNumbers rnd{0x5EEDull ^ (uint64_t(writer) << 24) ^ (uint64_t(kind) << 16) ^ (uint64_t(header) << 8) ^
                    uint64_t(run)};
  return rnd.next();
}

GeneratedTable generateTable(ColumnKind kind, uint64_t seed, bool companionDecimals) {
  SeededNumbers rnd{seed};
  GeneratedTable t;
  const char* const kindNames[] = {"Count", "Price", "Change", "Issued", "Sold", "Born",  "Month", "Opened",
                                   "Id",    "Town",  "Rain",   "Cost",   "Arrived", "Day", "Code", "Brand",
                                   "Label", "Horsepower", "Change", "Sales", "When", "Remark", "Rate", "Level", "Taken",
                                   "Amount", "Lead", "Sold at", "Screen", "Yield", "Gain", "Listed", "Listed at",
                                   "Station", "Passed", "From", "Min", "Type", "Mass", "Age", "Label", "Logged",
                                   "Stamped", "Issued on", "Paid on", "Region", "118", "5", "1", "Value", "Read on",
                                   "Value", "01005", "0", "Path", "Folder"};
  static_assert(std::size(kindNames) == kColumnKindCount);
  t.names = {"Site", kindNames[int(kind)], companionDecimals ? "Share" : "N"};
  t.kinds = {ColumnKind::Texts, kind, companionDecimals ? ColumnKind::Decimals : ColumnKind::Whole};
  int rows = int(rnd.between(16, 31));
  if (kind == ColumnKind::RisingRows) {
    t.names = {"Site", "From", "Then", "To"};
    t.kinds = {ColumnKind::Texts, kind, kind, kind};
    for (int r = 0; r < rows; ++r)
      t.rows.push_back({textCell("s" + std::to_string(r)), numberCell(r, 0), numberCell(r + 1, 0), numberCell(r + 2, 0)});
    return t;
  }
  if (kind == ColumnKind::QuantileRows) {
    t.names = {"Site", "Min", "Q1", "Median", "Q3", "Max"};
    t.kinds = {ColumnKind::Texts, kind, kind, kind, kind, kind};
    for (int r = 0; r < rows; ++r) {
      // Tenths: the first row's Min (60.0) lies above every other row's (10.0 to 30.0) but
      // among their values, which rise to 130.0.
      std::vector<int64_t> q{600, 725, 810, 955, 1180};
      if (r > 0) {
        q[0] = rnd.between(100, 300);
        for (size_t k = 1; k < q.size(); ++k) q[k] = q[k - 1] + (k == 1 && r % 4 == 1 ? 0 : rnd.between(10, 250));
      }
      std::vector<TableCell> row{textCell(kKeys[rnd.below(std::size(kKeys))])};
      for (const int64_t v : q) row.push_back(numberCell(v, 1));
      t.rows.push_back(std::move(row));
    }
    return t;
  }
  if (kind == ColumnKind::WideTable) {
    t.names = {"Plant", "Type", "95", "175", "250", "350"};
    t.kinds = {ColumnKind::Texts, ColumnKind::Texts, kind, kind, kind, kind};
    for (int r = 0; r < rows; ++r) {
      // Tenths, 7.0 to 45.0; the first row falls at its end, as a record without names may.
      std::vector<int64_t> uptake{160, 304, 348, 333};
      if (r > 0)
        for (int64_t& v : uptake) v = rnd.between(70, 450);
      std::vector<TableCell> row{textCell((r % 2 == 0 ? "Qn" : "Mc") + std::to_string(r + 1)),
                                 textCell(r % 2 == 0 ? "Quebec" : "Mississippi")};
      for (const int64_t v : uptake) row.push_back(numberCell(v, 1));
      t.rows.push_back(std::move(row));
    }
    return t;
  }
  if (kind == ColumnKind::GrowthCurves) {
    t.names = {"Tree", "118", "484", "664", "1004", "1231"};
    t.kinds = {ColumnKind::Whole, kind, kind, kind, kind, kind};
    for (int r = 0; r < rows; ++r) {
      // Circumferences of 25 to 220, rising at every age: 118 and 664 lie among them.
      std::vector<TableCell> row{numberCell(r + 1, 0)};
      int64_t v = rnd.between(25, 35);
      for (int a = 0; a < 5; ++a, v += rnd.between(15, 45)) row.push_back(numberCell(v, 0));
      t.rows.push_back(std::move(row));
    }
    return t;
  }
  if (kind == ColumnKind::PercentileTable) {
    t.names = {"Site", "5", "25", "50", "75", "95"};
    t.kinds = {ColumnKind::Texts, kind, kind, kind, kind, kind};
    for (int r = 0; r < rows; ++r) {
      // Tenths, 2.0 to 96.0, each row rising: the percentiles lie among them.
      std::vector<TableCell> row{textCell(kKeys[rnd.below(std::size(kKeys))])};
      int64_t v = rnd.between(20, 300);
      for (int q = 0; q < 5; ++q, v += rnd.between(10, 160)) row.push_back(numberCell(v, 1));
      t.rows.push_back(std::move(row));
    }
    return t;
  }
  if (kind == ColumnKind::CrossClasses) {
    t.names = {"Site", "1", "2", "3", "4", "5", "6", "7", "8", "24"};
    t.kinds = {ColumnKind::Texts, kind, kind, kind, kind, kind, kind, kind, kind, kind};
    for (int r = 0; r < rows; ++r) {
      // Counts of 0 to 40, the first row falling at its end, as a record without names may; the
      // next two span each class, so that every one lies among its column's counts. Each key
      // once, as a cross table's classes are.
      std::vector<TableCell> row{textCell(std::string(kKeys[r % 12]) + (r < 12 ? "" : " " + std::to_string(r / 12 + 1)))};
      for (int c = 0; c < 9; ++c)
        row.push_back(numberCell(r == 0 ? 40 - 4 * c : r == 1 ? 0 : r == 2 ? 40 : rnd.between(0, 40), 0));
      t.rows.push_back(std::move(row));
    }
    return t;
  }
  if (kind == ColumnKind::MissingBesideRepeats) {
    t.names = {"Site", "Value", "N"};
    t.kinds = {ColumnKind::Texts, ColumnKind::Decimals, ColumnKind::Whole};
    for (int r = 0; r < rows; ++r) {
      // The first row's key is written again below: a value, not a name.
      t.rows.push_back({textCell(kKeys[r == 0 ? 0 : r % 3]), r == 0 ? missingCell() : numberCell(rnd.between(5, 995), 1),
                        r == 0 ? missingCell() : numberCell(rnd.between(1, 60), 0)});
    }
    return t;
  }
  if (kind == ColumnKind::MissingBesideIds) {
    t.names = {"Sample", "Value", "N"};
    t.kinds = {ColumnKind::Texts, ColumnKind::Decimals, ColumnKind::Whole};
    for (int r = 0; r < rows; ++r)
      t.rows.push_back({textCell("s" + std::to_string(r + 1)), r == 0 ? missingCell() : numberCell(rnd.between(5, 995), 1),
                        r == 0 ? missingCell() : numberCell(rnd.between(1, 60), 0)});
    return t;
  }
  if (kind == ColumnKind::ExpressionMatrix) {
    t.names = {"probe", "01005", "01010", "01021", "LAL5"};
    t.kinds = {ColumnKind::Texts, kind, kind, kind, kind};
    for (int r = 0; r < rows; ++r) {
      // Log expression levels, 2.00 to 14.00, under probes' ids each once.
      std::vector<TableCell> row{textCell(std::to_string(1000 + r) + (r % 3 == 2 ? "_s_at" : "_at"))};
      for (int c = 0; c < 4; ++c) row.push_back(numberCell(rnd.between(200, 1400), 2));
      t.rows.push_back(std::move(row));
    }
    return t;
  }
  if (kind == ColumnKind::LabelIndex) {
    t.names = {"", "0", "1"};
    t.kinds = {ColumnKind::Texts, ColumnKind::Decimals, ColumnKind::Decimals};
    for (int r = 0; r < rows; ++r)
      t.rows.push_back({textCell("gene" + std::to_string(r + 1)), numberCell(rnd.between(0, 400), 2),
                        numberCell(rnd.between(0, 400), 2)});
    return t;
  }
  // Days as many as the other numbers: an even count of rows.
  if (kind == ColumnKind::DaysAndNumbers) rows -= rows % 2;
  if (kind == ColumnKind::LateQuotes) rows = 1100;
  if (kind == ColumnKind::BackslashEnds) rows = 300;
  // Decimals beside the row's number have three places and no value of 1,000 or more: "0,500"
  // and "123,456", which a reading by groups of three would take a thousand times too large.
  const int places = kind != ColumnKind::Decimals ? int(rnd.below(5)) : companionDecimals ? int(rnd.below(7)) : 3;
  // Whole numbers below a million have one group at most: "1.500" beside "990" in a European
  // save, which nothing else in the column tells from 1.5.
  const int64_t mostWhole = rnd.chance(50) ? 999999 : 9999999;
  const bool big = companionDecimals || kind != ColumnKind::Decimals;
  int64_t lastId = 0;
  // The one value written otherwise, past the first line (taken from the seed alone, so that the
  // other kinds' tables stay as they were).
  const int strayRow = 1 + int(seed % uint64_t(rows - 1));
  for (int r = 0; r < rows; ++r) {
    std::vector<TableCell> row;
    row.push_back(textCell(kKeys[rnd.below(std::size(kKeys))]));
    // A missing value here and there, on the first row too: a file without a header line must
    // not lose that record to it.
    const bool gap =
        kind != ColumnKind::Texts && kind != ColumnKind::LongIds && kind != ColumnKind::WesternTexts &&
        kind != ColumnKind::Comments && kind != ColumnKind::LeadingComments && rnd.chance(8);
    const int year = int(rnd.between(1931, 2028));
    const int month = int(rnd.between(1, 12));
    switch (kind) {
      case ColumnKind::Whole:
        row.push_back(gap ? missingCell() : numberCell(r % 3 == 0 ? rnd.below(1000) : rnd.between(1000, mostWhole), 0));
        break;
      case ColumnKind::Decimals:
        row.push_back(gap ? missingCell() : numberCell(decimalMantissa(rnd, r, places, big), places));
        break;
      case ColumnKind::Negatives:
        row.push_back(gap ? missingCell()
                          : numberCell(decimalMantissa(rnd, r, places) * (rnd.chance(50) ? -1 : 1), places));
        break;
      case ColumnKind::YearFirstDates:
        row.push_back(gap ? missingCell() : dateCell(year, month, int(rnd.between(1, 28))));
        break;
      case ColumnKind::MonthFirstDates:
      case ColumnKind::DayFirstDates:
      case ColumnKind::DateTypo:
        // Every fourth date has a day past the 12th: it reads one way only.
        row.push_back(gap ? missingCell()
                          : dateCell(year, month, r % 4 == 1 ? int(rnd.between(13, 28)) : int(rnd.between(1, 12))));
        break;
      case ColumnKind::EitherWayDates:
        // The first day of a month that differs from it, as a monthly series is dated.
        row.push_back(gap ? missingCell() : dateCell(year, month, month == 1 ? 2 : 1));
        break;
      case ColumnKind::TwoDigitYears:
        row.push_back(gap ? missingCell() : dateCell(int(rnd.between(1931, 2028)), month, int(rnd.between(1, 28))));
        break;
      case ColumnKind::LongIds: {
        // Every other id a neighbour of the one before, as account numbers are.
        const int digits = int(rnd.between(16, 18));
        const int64_t id = r % 2 == 1 ? lastId + rnd.between(1, 9)
                                      : powerOfTen(digits - 1) + rnd.below(powerOfTen(digits - 1) * 8);
        lastId = id;
        row.push_back(numberCell(id, 0));
        break;
      }
      case ColumnKind::Texts: row.push_back(textCell(kTexts[rnd.below(std::size(kTexts))])); break;
      case ColumnKind::WesternTexts:
        row.push_back(textCell(r % 4 == 1 ? kLookAlikeTexts[rnd.below(std::size(kLookAlikeTexts))]
                                          : kWesternTexts[rnd.below(std::size(kWesternTexts))]));
        break;
      case ColumnKind::NaKin:
        row.push_back(rnd.chance(30) ? missingCell(kNaKin[rnd.below(std::size(kNaKin))])
                                     : numberCell(decimalMantissa(rnd, r % 2, 2), 2));
        break;
      case ColumnKind::StrayMark:
        row.push_back(gap && r != strayRow ? missingCell() : numberCell(decimalMantissa(rnd, r, 2), 2));
        break;
      case ColumnKind::EightDigitDays:
        row.push_back(gap ? missingCell() : numberCell(int64_t(year) * 10000 + month * 100 + int(rnd.between(1, 28)), 0));
        break;
      case ColumnKind::Comments: row.push_back(textCell(kComments[rnd.below(std::size(kComments))])); break;
      case ColumnKind::LeadingComments:
        // The key becomes a comment over lines on the first row and every third: a file without a
        // header line begins inside its quotes.
        if (r % 3 == 0) row.front() = textCell(kSpanningComments[rnd.below(std::size(kSpanningComments))]);
        row.push_back(numberCell(decimalMantissa(rnd, r, 2), 2));
        break;
      case ColumnKind::ZeroLedCodes:
        // Codes of a register: most written to four digits, every third as its number alone.
        row.push_back(gap ? missingCell() : numberCell(rnd.between(1, 999), 0));
        if (!gap && r % 3 != 2) row.back().width = 4;
        break;
      case ColumnKind::PaddedTexts: {
        // Four words, every fourth with a blank before it and every fourth with one after it, as a
        // text typed with a blank too many is written by every program.
        std::string text = kKeys[rnd.below(4)];
        if (r % 4 == 1) text = " " + text;
        if (r % 4 == 3) text += " ";
        row.push_back(textCell(text));
        break;
      }
      case ColumnKind::QuestionMarks:
        row.push_back(r % 4 == 0 || gap ? missingCell("?") : numberCell(decimalMantissa(rnd, r, 2), 2));
        break;
      case ColumnKind::Infinities:
        if (r == 0 || r % 5 == 3) {
          TableCell infinity;
          infinity.meaning = CellMeaning::Infinity;
          infinity.mantissa = r % 2 == 0 ? -1 : 1;
          row.push_back(infinity);
        } else {
          row.push_back(numberCell(decimalMantissa(rnd, r, 2) * (rnd.chance(50) ? -1 : 1), 2));
        }
        break;
      case ColumnKind::GroupedFirstRow:
        row.push_back(r == 0 ? numberCell(rnd.between(1000, 999999) * 100 + rnd.below(100), 2)
                             : numberCell(decimalMantissa(rnd, r, 2, false), 2));
        break;
      case ColumnKind::RareMarkFirstRow:
        if (r == 0) {
          // The seed picks the mark: three of missing values, two of a negative number.
          static const char* const kMarks[] = {"?", "*", "n.a."};
          const int pick = int(seed % 5);
          if (pick < 3) {
            row.push_back(missingCell(kMarks[pick]));
          } else {
            row.push_back(numberCell(-decimalMantissa(rnd, 2, 2), 2));
            row.back().stray = true;
            row.back().accounts = pick - 2;
          }
        } else {
          // Below 1,000: a spreadsheet quotes none of them for its grouping mark, so that the one
          // value that is no number stays the column's first.
          row.push_back(gap ? missingCell() : numberCell(decimalMantissa(rnd, r, 2, false), 2));
        }
        break;
      case ColumnKind::MissingDateFirstRow:
        row.push_back(r == 0 ? missingCell("?") : gap ? missingCell() : dateCell(year, month, int(rnd.between(1, 28))));
        break;
      case ColumnKind::ThousandsFirstSmall:
        row.push_back(r == 0 ? numberCell(rnd.between(1, 999) * 100 + rnd.below(100), 2)
                      : gap  ? missingCell()
                             : numberCell(rnd.between(1000, 999999) * 100 * (rnd.chance(30) ? -1 : 1) + rnd.below(100), 2));
        break;
      case ColumnKind::DetectionLimits: {
        // Most written with a mark or a unit, a few plain.
        static const char* const kBefore[] = {"<", ">", "~", "", "", "<"};
        static const char* const kAfter[] = {"", "", "", " mg", "mg/L", ""};
        const int64_t k = rnd.below(7);
        row.push_back(gap ? missingCell() : numberCell(rnd.between(1, 999), int(rnd.below(2))));
        if (!gap && k < 6) row.back().before = kBefore[k], row.back().after = kAfter[k];
        break;
      }
      case ColumnKind::LateQuotes:
        row.push_back(textCell(r == 1039   ? "size 12\" screen, said \"red, blue\" now"
                               : r == 1069 ? "\"quoted\" at its start"
                                           : "item " + std::to_string(r % 40)));
        break;
      case ColumnKind::MissingFirstRow:
        // Missing on row 2 too: a column that writes its missing values so.
        row.push_back(r == 0 || r == 2 || gap ? missingCell() : numberCell(decimalMantissa(rnd, r, 2), 2));
        break;
      case ColumnKind::NoneFirstRow:
        // Below 1,000, as RareMarkFirstRow's: no number quoted for its grouping mark.
        row.push_back(r == 0 ? missingCell("none") : gap ? missingCell() : numberCell(decimalMantissa(rnd, r, 2, false), 2));
        break;
      case ColumnKind::BasicDateTimes:
        row.push_back(gap ? missingCell() : dateCell(year, month, int(rnd.between(1, 28))));
        if (!gap && r % 4 == 3) row.back().seconds = int(rnd.between(1, 86399));
        break;
      case ColumnKind::MidnightDateTimes:
      case ColumnKind::MidnightBasicDateTimes:
        row.push_back(gap ? missingCell() : dateCell(year, month, int(rnd.between(1, 28))));
        break;
      case ColumnKind::ShortYearFirstDates:
      case ColumnKind::ShortYearFirstDashes:
        row.push_back(gap && r != 1 ? missingCell() : dateCell(r == 1 ? int(rnd.between(1932, 1999)) : year, month,
                                                               int(rnd.between(1, 28))));
        break;
      case ColumnKind::QuotedDateTimes:
      case ColumnKind::SasDateTimes:
        row.push_back(gap ? missingCell() : dateCell(year, month, int(rnd.between(1, 28))));
        if (!gap && r % 4 == 2) row.back().seconds = int(rnd.between(1, 86399));
        break;
      case ColumnKind::MissingTexts:
      case ColumnKind::MissingTextsAndNumbers:
        // Missing on the first row too, where a file without names begins with it.
        row.push_back(r == 0 || rnd.chance(20) ? missingCell()
                      : rnd.chance(15)         ? textCell("NA")
                                               : textCell(kKeys[rnd.below(std::size(kKeys))]));
        break;
      case ColumnKind::Logicals:
        row.push_back(r == 1 || rnd.chance(20) ? missingCell() : textCell(rnd.chance(50) ? "TRUE" : "FALSE"));
        break;
      case ColumnKind::RisingRows:
      case ColumnKind::QuantileRows:
      case ColumnKind::WideTable:
      case ColumnKind::GrowthCurves:
      case ColumnKind::PercentileTable:
      case ColumnKind::CrossClasses:
      case ColumnKind::MissingBesideRepeats:
      case ColumnKind::MissingBesideIds:
      case ColumnKind::ExpressionMatrix:
      case ColumnKind::LabelIndex: break;  // made above
      case ColumnKind::RecentDays:
        row.push_back(gap ? missingCell() : dateCell(int(rnd.between(2019, 2020)), month, int(rnd.between(10, 28))));
        break;
      case ColumnKind::GroupedThousands:
        row.push_back(gap ? missingCell() : numberCell(rnd.between(1000, 9999), 0));
        break;
      case ColumnKind::FewHalves:
        row.push_back(gap ? missingCell() : numberCell(rnd.between(18, 90) * 10 + (r % 5 == 2 ? 5 : 0), 1));
        break;
      case ColumnKind::BackslashEnds: {
        // A text ending in a backslash early in the key column, before a quoted label, and now
        // and then in the labels, before the number.
        static const char* const kLabels[] = {"alpha", "be\"ta", "say \"hi\", then", "gamma", "dir\\", "\"x\"",
                                              "delta", "a\\b"};
        if (r == 2) row.front() = textCell("end\\");
        row.push_back(textCell(kLabels[rnd.below(std::size(kLabels))]));
        break;
      }
      case ColumnKind::BackslashPaths: {
        static const char* const kPaths[] = {"C:\\Users\\ana", "\\\\fileserver\\share", "\\N", "C:\\data\\",
                                             "D:\\x\\y.csv", "plain"};
        row.push_back(textCell(kPaths[rnd.below(std::size(kPaths))]));
        break;
      }
      case ColumnKind::BreaksBeforeBackslashes: {
        static const char* const kLabels[] = {"C:\\Users\\x\\", "be\"ta", "say \"hi\"", "gamma", "dir\\"};
        if (r % 4 == 1) row.front() = textCell("plain text\nsecond line");
        row.push_back(textCell(kLabels[rnd.below(std::size(kLabels))]));
        break;
      }
      case ColumnKind::DaysAndNumbers:
        // A day; a number of its size that is none (month 13 to 99); a small number.
        row.push_back(numberCell(r % 2 == 0   ? int64_t(year) * 10000 + month * 100 + int(rnd.between(1, 28))
                                 : r % 4 == 1 ? int64_t(year) * 10000 + rnd.between(13, 99) * 100 + rnd.between(1, 28)
                                              : rnd.between(1, 9999),
                                 0));
        break;
    }
    // The typo: a date whose day is past the 12th, typed month first.
    if (r == strayRow && kind == ColumnKind::DateTypo) row.back() = dateCell(year, month, int(rnd.between(13, 28)));
    if (r == strayRow && (kind == ColumnKind::StrayMark || kind == ColumnKind::DateTypo)) row.back().stray = true;
    row.push_back(companionDecimals ? numberCell(rnd.between(1, 99), 2) : numberCell(r + 1, 0));
    if (kind == ColumnKind::MissingFirstRow && r == 0) row.back() = missingCell();
    if (kind == ColumnKind::MissingTextsAndNumbers && row[1].meaning == CellMeaning::Missing && r > 0 && r % 3 != 2)
      row.back() = missingCell();
    t.rows.push_back(std::move(row));
  }
  return t;
}

// Dates of the country's order written by the MonthFirst/DayFirst kinds: a US writer writes
// day-first dates as the table holds them too (d/m/yyyy), an export from a European program its
// own way.
const TableWriter kTableWriters[] = {
    // name                delim decimal grouping fixed  shortest quote rows missing dayFirst sep  stata  remove
    {"UsCsv",              ',', '.', "",       false, false, false, 0, "",   false, '/', false, false, false, false, "inf"},
    {"UsSpreadsheetCsv",   ',', '.', ",",      true,  false, false, 0, "",   false, '/', false, false},
    {"EuropeanSemicolon",  ';', ',', ".",      true,  false, false, 0, "",   true,  '.', false, false},
    {"EuropeanTab",        '\t', ',', ".",     true,  false, false, 0, "",   true,  '.', false, false},
    {"UsTab",              '\t', '.', ",",     true,  false, false, 0, "",   false, '/', false, false},
    {"Swiss",              ';', '.', "'",      true,  false, false, 0, "",   true,  '.', false, false},
    {"French",             ';', ',', "french", true,  false, false, 0, "",   true,  '/', false, false},
    {"RWriteCsv",          ',', '.', "",       false, true,  true,  1, "NA", false, '/', false, true, false, false, "Inf"},
    {"RWriteCsv2",         ';', ',', "",       false, true,  true,  1, "NA", true,  '/', false, true, false, false, "Inf"},
    {"RWriteTable",        '\t', '.', "",      false, true,  true,  2, "NA", false, '/', false, true, false, false, "Inf"},
    {"Stata",              ',', '.', "",       false, false, false, 0, ".",  false, '/', true,  false},
    // pandas' to_csv with QUOTE_NONNUMERIC and with QUOTE_ALL: a missing value is "".
    // Its texts as the frame held them: dates as d-Mon-yy.
    {"PandasQuoteNonnumeric", ',', '.', "",    false, false, true,  0, "\"\"", false, '/', false, false, false, true, "inf"},
    {"PandasQuoteAll",     ',', '.', "",       false, false, true,  0, "\"\"", false, '/', false, true,  true, false, "inf"},
    // A spreadsheet in German or French saved split by ",": a number with a comma in quotes.
    {"GermanCommaCsv",     ',', ',', ".",      true,  false, false, 0, "",   true,  '.', false, true},
    {"FrenchCommaCsv",     ',', ',', "french", true,  false, false, 0, "",   true,  '/', false, false},
    // R's write.csv of day-first dates kept as texts, read with the quotes kept.
    {"RWriteCsvQuotesKept", ',', '.', "",      false, true,  true,  1, "NA", true,  '.', false, false, false, false, "Inf"},
    // A spreadsheet in Europe on Windows saved as "CSV": its code page, Windows-1252.
    {"Windows1252Semicolon", ';', ',', ".",    true,  false, false, 0, "",   true,  '.', false, false, false, false,
     "", true},
    // Calc or Excel saves with "sep=;" (or "sep=,") added as line 1, so that a spreadsheet opens
    // the file split so.
    {"EuropeanSemicolonSepLine", ';', ',', ".", true, false, false, 0, "",   true,  '.', false, false, false, false, "", false, true},
    {"UsCsvSepLine",       ',', '.', "",       false, false, false, 0, "",   false, '/', false, false, false, false, "", false, true},
    // numpy's savetxt with a header, or matplotlib's sample data: a comment line above the names.
    {"CommentLineCsv",     ',', '.', "",       false, false, false, 0, "",   false, '/', false, false, false, false, "inf",
     false, false, "# Data source: https://example.org/prices?range=max, daily"},
    // pandas' to_csv of a frame made without column names: its columns labelled 0, 1, 2, without
    // the index (index=False), with it unnamed, and with it named. A spectrum headed by its
    // wavelengths.
    {"PandasNumberedColumns", ',', '.', "",    false, false, false, 0, "",   false, '/', false, false, false, false, "inf", false, false, "", 1},
    {"PandasNumberedColumnsIndex", ',', '.', "", false, false, false, 0, "", false, '/', false, false, false, false, "inf", false, false, "", 1, ""},
    {"PandasNumberedColumnsNamedIndex", ',', '.', "", false, false, false, 0, "", false, '/', false, false, false, false, "inf", false, false, "", 1, "id"},
    {"Wavelengths",        ',', '.', "",       false, false, false, 0, "",   false, '/', false, false, false, false, "", false, false, "", 2},
    // A French spreadsheet's save grouped by one blank each (the "French" writer takes one of
    // the three by its seed): a space, a no-break and a narrow no-break space in UTF-8, and a
    // no-break space in the Windows-1252 save of Western Windows, where it is the byte 0xA0.
    {"FrenchBlank",        ';', ',', " ",      true,  false, false, 0, "",   true,  '/', false, false, false, false, "", false, false, "", 0, nullptr, true},
    {"FrenchNoBreakSpace", ';', ',', "\u00A0", true,  false, false, 0, "",   true,  '/', false, false, false, false, "", false, false, "", 0, nullptr, true},
    {"FrenchNarrowNoBreakSpace", ';', ',', "\u202F", true, false, false, 0, "", true, '/', false, false, false, false, "", false, false, "", 0, nullptr, true},
    {"FrenchWindows1252",  ';', ',', "\u00A0", true,  false, false, 0, "",   true,  '/', false, false, false, false, "", true, false, "", 0, nullptr, true},
    // R's write.table(sep = ","): every text quoted, a quote inside one written \".
    {"RWriteTableEscapes", ',', '.', "",       false, true,  true,  2, "NA", false, '/', false, true, false, false, "Inf",
     false, false, "", 0, nullptr, false, true},
    // A US spreadsheet's "CSV (Macintosh)" save: its lines end with CR alone (its text here UTF-8).
    {"CrOnlySpreadsheetCsv", ',', '.', ",",    true,  false, false, 0, "",   false, '/', false, false, false, false, "",
     false, false, "", 0, nullptr, false, false, "\r"},
    // A note of the source above the names that the delimiter splits as it splits them.
    {"CommentSplitAsNamesCsv", ',', '.', "",   false, false, false, 0, "",   false, '/', false, false, false, false, "inf",
     false, false, "", 0, nullptr, false, false, "", true},
    // sklearn's data files: their counts of records and columns above the names, the rest of the
    // line empty, or the class names.
    {"SklearnCountsCsv",   ',', '.', "",       false, false, false, 0, "",   false, '/', false, false, false, false, "inf",
     false, false, "", 0, nullptr, false, false, "\n", false, 1},
    {"SklearnCountsAndClassesCsv", ',', '.', "", false, false, false, 0, "", false, '/', false, false, false, false, "inf",
     false, false, "", 0, nullptr, false, false, "\n", false, 2},
    // sklearn's own data files (iris.csv, wine_data.csv): the counts and the class names over the
    // records, no line of names.
    {"SklearnCountsOverRecordsCsv", ',', '.', "", false, false, false, 0, "", false, '/', false, false, false, false, "inf",
     false, false, "", 0, nullptr, false, false, "\n", false, 3},
    // numpy's savetxt(header="c0,c1,c2", delimiter=","): "# c0,c1,c2"; with a note above it
    // (header="Data source: x, y\nc0,c1,c2"); with comments="": the names alone.
    {"NumpySavetxtHeader", ',', '.', "",       false, false, false, 0, "",   false, '/', false, false, false, false, "inf",
     false, false, "", 0, nullptr, false, false, "\n", false, 0, true},
    {"NumpySavetxtNoteAndHeader", ',', '.', "", false, false, false, 0, "",  false, '/', false, false, false, false, "inf",
     false, false, "# Data source: Yahoo, adjusted close", 0, nullptr, false, false, "\n", false, 0, true},
    {"NumpySavetxtNoCommentMark", ',', '.', "", false, false, false, 0, "",  false, '/', false, false, false, false, "inf",
     false, false, "", 0, nullptr, false, false, "\n"},
    // R's write.table(sep = "\t", row.names = FALSE): R's usual way to a tab file, a quote inside
    // a text written \".
    {"RWriteTableTabEscapes", '\t', '.', "",   false, true,  true,  0, "NA", false, '/', false, true, false, false, "Inf",
     false, false, "", 0, nullptr, false, true},
    // Headers of numbers rising by other steps than one: an audiogram's frequencies, a time
    // course's hours after its genes' column name, doses after pandas' unnamed index, and
    // percentiles.
    {"AudiogramFrequencies", ',', '.', "",     false, false, false, 0, "",   false, '/', false, false, false, false, "inf",
     false, false, "", 3, nullptr, true},
    {"TimeCourseHours",    ',', '.', "",       false, false, false, 0, "",   false, '/', false, false, false, false, "inf",
     false, false, "", 4, "gene", true},
    {"DoseSeriesIndex",    ',', '.', "",       false, false, false, 0, "",   false, '/', false, false, false, false, "inf",
     false, false, "", 5, "", true},
    {"PercentilesTab",     '\t', '.', "",     false, false, false, 0, "",   false, '/', false, false, false, false, "inf",
     false, false, "", 6, nullptr, true},
    // pandas' to_csv of a frame of two columns made without names, with its unnamed index:
    // ",0,1" over rows numbered 0, 1, 2, ...
    {"PandasTwoNumberedColumnsIndex", ',', '.', "", false, false, false, 0, "", false, '/', false, false, false, false, "inf",
     false, false, "", 1, "", true, false, "", false, 0, false, true},
    // Names that are numbers below what would else be taken for them: sklearn's counts over a
    // frame's numbered columns (3,2, over 0,1,2), a note of the source split as the names over
    // percentiles, and numpy's savetxt(header="5,50,95"), "# 5,50,95".
    {"CountsOverNumberedColumnsCsv", ',', '.', "", false, false, false, 0, "", false, '/', false, false, false, false, "inf",
     false, false, "", 1, nullptr, true, false, "\n", false, 1},
    {"CommentOverPercentilesCsv", ',', '.', "",  false, false, false, 0, "", false, '/', false, false, false, false, "inf",
     false, false, "", 6, nullptr, true, false, "", true},
    {"NumpySavetxtPercentilesHeader", ',', '.', "", false, false, false, 0, "", false, '/', false, false, false, false, "inf",
     false, false, "", 6, nullptr, true, false, "\n", false, 0, true},
    // LibreOffice Calc's "CSV" split by "," from a sheet in Spanish, Italian, Portuguese or Dutch,
    // read with the quotes kept: a number with its decimal comma in quotes ("39,1"), a whole
    // number grouped by points bare (3.750).
    {"CalcCommaCsvQuotesKept", ',', ',', ".",  true,  false, false, 0, "",   true,  '/', false, false},
    // Gnumeric's save split by ";" in such a locale: a number with a decimal comma in quotes
    // ("26,5"), a whole one bare.
    {"GnumericSemicolon",  ';', ',', "",       false, false, false, 0, "",   true,  '/', false, false, false, false, "",
     false, false, "", 0, nullptr, false, false, "", false, 0, false, false, true},
    // readr's write_csv and write_tsv: texts bare, quoted only where they hold the delimiter, a
    // quote or a break, or read as NA, which a missing value is written as; R's
    // write.table(quote=FALSE, sep="\t", row.names=FALSE): nothing quoted, a text "NA" written as
    // a missing one. mariadb -B: tab-split, nothing quoted, a missing value NULL; PostgreSQL's COPY
    // text format (MariaDB's SELECT ... INTO OUTFILE alike): a missing value \N.
    {.name = "ReadrWriteCsv", .delimiter = ',', .decimal = '.', .grouping = "", .fixedPlaces = false, .shortest = true,
     .quoteTexts = false, .rowNames = 0, .missing = "NA", .dayFirst = false, .dateSeparator = '/', .stataDates = false,
     .removeQuotes = true, .infinity = "Inf", .lineEnd = "\n", .missingValuesOnly = true, .quotesTextAsMissing = true},
    {.name = "ReadrWriteTsv", .delimiter = '\t', .decimal = '.', .grouping = "", .fixedPlaces = false, .shortest = true,
     .quoteTexts = false, .rowNames = 0, .missing = "NA", .dayFirst = false, .dateSeparator = '/', .stataDates = false,
     .removeQuotes = false, .infinity = "Inf", .lineEnd = "\n", .missingValuesOnly = true, .quotesTextAsMissing = true},
    {.name = "RWriteTableUnquoted", .delimiter = '\t', .decimal = '.', .grouping = "", .fixedPlaces = false, .shortest = true,
     .quoteTexts = false, .rowNames = 0, .missing = "NA", .dayFirst = false, .dateSeparator = '/', .stataDates = false,
     .removeQuotes = false, .infinity = "Inf", .lineEnd = "\n", .missingValuesOnly = true},
    {.name = "MariadbBatch", .delimiter = '\t', .decimal = '.', .grouping = "", .fixedPlaces = false, .shortest = false,
     .quoteTexts = false, .rowNames = 0, .missing = "NULL", .dayFirst = false, .dateSeparator = '/', .stataDates = false,
     .removeQuotes = false, .lineEnd = "\n", .missingValuesOnly = true},
    // data.table's fwrite: texts bare, quoted only where they hold the delimiter, a quote or a
    // break (quote = "auto"), a missing value of any type an empty field, numbers in R's 15
    // significant digits, lines ended by LF.
    {.name = "DataTableFwrite", .delimiter = ',', .decimal = '.', .grouping = "", .fixedPlaces = false, .shortest = true,
     .quoteTexts = false, .rowNames = 0, .missing = "", .dayFirst = false, .dateSeparator = '/', .stataDates = false,
     .removeQuotes = false, .infinity = "Inf", .lineEnd = "\n"},
    {.name = "PostgresCopy", .delimiter = '\t', .decimal = '.', .grouping = "", .fixedPlaces = false, .shortest = false,
     .quoteTexts = false, .rowNames = 0, .missing = "\\N", .dayFirst = false, .dateSeparator = '/', .stataDates = false,
     .removeQuotes = false, .lineEnd = "\n", .missingValuesOnly = true},
    // A frame of one column written with decimal commas: data.table's fwrite(sep = ";", dec = ","),
    // a missing value an empty line; readr's write_csv2, its name bare; write.csv2(row.names =
    // FALSE), its name quoted. No ";" splits their lines, whose one comma is a number's.
    {.name = "DataTableFwriteDecimalCommaOneColumn", .delimiter = ';', .decimal = ',', .grouping = "",
     .fixedPlaces = false, .shortest = true, .quoteTexts = false, .rowNames = 0, .missing = "", .dayFirst = true,
     .dateSeparator = '/', .stataDates = false, .removeQuotes = false, .infinity = "Inf", .lineEnd = "\n",
     .oneColumn = true},
    {.name = "ReadrWriteCsv2OneColumn", .delimiter = ';', .decimal = ',', .grouping = "", .fixedPlaces = false,
     .shortest = true, .quoteTexts = false, .rowNames = 0, .missing = "NA", .dayFirst = true, .dateSeparator = '/',
     .stataDates = false, .removeQuotes = false, .infinity = "Inf", .lineEnd = "\n", .oneColumn = true},
    {.name = "RWriteCsv2OneColumn", .delimiter = ';', .decimal = ',', .grouping = "", .fixedPlaces = false,
     .shortest = true, .quoteTexts = true, .rowNames = 0, .missing = "NA", .dayFirst = true, .dateSeparator = '/',
     .stataDates = false, .removeQuotes = true, .infinity = "Inf", .lineEnd = "\n", .oneColumn = true},
    // LibreOffice Calc in English (India): its numbers grouped as India groups them, in quotes
    // where "," splits the fields (read with Remove Quotes ticked), bare in its tab save.
    {.name = "CalcIndiaCsv", .delimiter = ',', .decimal = '.', .grouping = "indian", .fixedPlaces = true,
     .shortest = false, .quoteTexts = false, .rowNames = 0, .missing = "", .dayFirst = true, .dateSeparator = '/',
     .stataDates = false, .removeQuotes = true, .numbersOnly = true},
    {.name = "CalcIndiaTab", .delimiter = '\t', .decimal = '.', .grouping = "indian", .fixedPlaces = true,
     .shortest = false, .quoteTexts = false, .rowNames = 0, .missing = "", .dayFirst = true, .dateSeparator = '/',
     .stataDates = false, .removeQuotes = false, .numbersOnly = true},
    // LibreOffice Calc's re-save of R's write.csv with "Quote all text cells": R's bare NA became a
    // text cell, quoted in number and text columns alike, as a missing text and Namibia's "NA"
    // are; read with the quotes kept. pandas' to_csv(quoting=QUOTE_NONNUMERIC, na_rep="NA") writes
    // the same, read with Remove Quotes ticked.
    {.name = "CalcQuoteAllTextCells", .delimiter = ',', .decimal = '.', .grouping = "", .fixedPlaces = false,
     .shortest = false, .quoteTexts = true, .rowNames = 0, .missing = "\"NA\"", .dayFirst = false, .dateSeparator = '/',
     .stataDates = false, .removeQuotes = false, .missingValuesOnly = true},
    {.name = "PandasQuoteNonnumericNaRep", .delimiter = ',', .decimal = '.', .grouping = "", .fixedPlaces = false,
     .shortest = false, .quoteTexts = true, .rowNames = 0, .missing = "\"NA\"", .dayFirst = false, .dateSeparator = '/',
     .stataDates = false, .removeQuotes = true, .infinity = "inf", .missingValuesOnly = true},
    // polars' write_csv(date_format="%y/%m/%d"), and with months and days without a zero before
    // them ("%y/%-m/%-d", as Calc's short dates in Japanese, Chinese or Korean write them): a
    // missing value an empty field, lines ended by LF.
    {.name = "PolarsShortYearFirst", .delimiter = ',', .decimal = '.', .grouping = "", .fixedPlaces = false,
     .shortest = false, .quoteTexts = false, .rowNames = 0, .missing = "", .dayFirst = false, .dateSeparator = '/',
     .stataDates = false, .removeQuotes = false, .lineEnd = "\n", .shortYearFirstDates = 1},
    {.name = "PolarsShortYearFirstUnpadded", .delimiter = ',', .decimal = '.', .grouping = "", .fixedPlaces = false,
     .shortest = false, .quoteTexts = false, .rowNames = 0, .missing = "", .dayFirst = false, .dateSeparator = '/',
     .stataDates = false, .removeQuotes = false, .lineEnd = "\n", .shortYearFirstDates = 2},
    // DuckDB's COPY ... TO (HEADER, ESCAPE '\', FORCE_QUOTE *): every field in quotes, a quote
    // inside one written \" and a backslash \\, a missing value an empty field; read with
    // Remove Quotes ticked.
    {.name = "DuckdbEscapeForceQuote", .delimiter = ',', .decimal = '.', .grouping = "", .fixedPlaces = false,
     .shortest = false, .quoteTexts = true, .rowNames = 0, .missing = "", .dayFirst = false, .dateSeparator = '/',
     .stataDates = false, .removeQuotes = true, .quoteNumbers = true, .backslashQuotes = true, .lineEnd = "\n",
     .backslashEscapes = true},
    // Miller's CSV (mlr --ojson2csv or --icsv --ocsv of records whose keys change): texts bare, a
    // missing value an empty field, lines ended by LF.
    {.name = "MillerBlocksOfNames", .delimiter = ',', .decimal = '.', .grouping = "", .fixedPlaces = false,
     .shortest = false, .quoteTexts = false, .rowNames = 0, .missing = "", .dayFirst = false, .dateSeparator = '/',
     .stataDates = false, .removeQuotes = false, .lineEnd = "\n", .nameBlocks = true},
    // A spreadsheet's sheet whose title row stands above the table, saved with that row's empty
    // cells; a report's title above a tab table; GEO's series matrix; counts apart by a blank.
    {.name = "SpreadsheetTitleRowCsv", .delimiter = ',', .decimal = '.', .grouping = ",", .fixedPlaces = true,
     .shortest = false, .quoteTexts = false, .rowNames = 0, .missing = "", .dayFirst = false, .dateSeparator = '/',
     .stataDates = false, .removeQuotes = false, .titleLines = 1},
    {.name = "TitleAboveTab", .delimiter = '\t', .decimal = '.', .grouping = "", .fixedPlaces = false,
     .shortest = false, .quoteTexts = false, .rowNames = 0, .missing = "", .dayFirst = false, .dateSeparator = '/',
     .stataDates = false, .removeQuotes = false, .infinity = "inf", .titleLines = 2},
    {.name = "GeoSeriesMatrix", .delimiter = '\t', .decimal = '.', .grouping = "", .fixedPlaces = false,
     .shortest = false, .quoteTexts = false, .rowNames = 0, .missing = "", .dayFirst = false, .dateSeparator = '/',
     .stataDates = false, .removeQuotes = false, .infinity = "Inf", .titleLines = 3},
    {.name = "CountsApartByABlankCsv", .delimiter = ',', .decimal = '.', .grouping = "", .fixedPlaces = false,
     .shortest = false, .quoteTexts = false, .rowNames = 0, .missing = "", .dayFirst = false, .dateSeparator = '/',
     .stataDates = false, .removeQuotes = false, .infinity = "inf", .titleLines = 4},
    // Writers that put their one mark in every missing cell, texts and numbers alike, texts bare:
    // Miller's JSON to CSV writes JSON's null as a bare null, pandas' to_csv(na_rep="NaN") its
    // mark, polars' write_csv(null_value="n/a") its own.
    {.name = "MillerJsonToCsv", .delimiter = ',', .decimal = '.', .grouping = "", .fixedPlaces = false,
     .shortest = false, .quoteTexts = false, .rowNames = 0, .missing = "null", .dayFirst = false, .dateSeparator = '/',
     .stataDates = false, .removeQuotes = false, .lineEnd = "\n", .ownMarkEverywhere = true},
    {.name = "PandasNaRepNaN", .delimiter = ',', .decimal = '.', .grouping = "", .fixedPlaces = false,
     .shortest = false, .quoteTexts = false, .rowNames = 0, .missing = "NaN", .dayFirst = false, .dateSeparator = '/',
     .stataDates = false, .removeQuotes = false, .infinity = "inf", .ownMarkEverywhere = true},
    {.name = "PolarsNullValue", .delimiter = ',', .decimal = '.', .grouping = "", .fixedPlaces = false,
     .shortest = false, .quoteTexts = false, .rowNames = 0, .missing = "n/a", .dayFirst = false, .dateSeparator = '/',
     .stataDates = false, .removeQuotes = false, .infinity = "inf", .lineEnd = "\n", .ownMarkEverywhere = true},
    // Miller's blocks of names of a wide table headed by years after its key (Site,2021,2022):
    // its blocks' names are numbers, the key's name among them. Last, so that the writers before
    // it keep their seeds.
    {.name = "MillerBlocksOfYears", .delimiter = ',', .decimal = '.', .grouping = "", .fixedPlaces = false,
     .shortest = false, .quoteTexts = false, .rowNames = 0, .missing = "", .dayFirst = false, .dateSeparator = '/',
     .stataDates = false, .removeQuotes = false, .columnLabels = 7, .lineEnd = "\n", .nameBlocks = true},
};
const int kTableWriterCount = int(std::size(kTableWriters));

bool writerWritesKind(const TableWriter& writer, ColumnKind kind) {
  if (writer.nameBlocks) return kind == ColumnKind::Whole || kind == ColumnKind::Decimals || kind == ColumnKind::Texts;
  // Paths without a quote are the escaping writer's; breaks before them R's write.table's.
  if (kind == ColumnKind::BackslashPaths) return writer.backslashEscapes;
  if (kind == ColumnKind::BreaksBeforeBackslashes) return writer.backslashQuotes && !writer.backslashEscapes;
  // A writer that escapes backslashes writes the tables of backslashes in texts.
  if (writer.backslashEscapes) return kind == ColumnKind::BackslashEnds;
  // Recent days are the short year-first writers' alone, and all they write.
  if (kind == ColumnKind::RecentDays || writer.shortYearFirstDates != 0)
    return kind == ColumnKind::RecentDays && writer.shortYearFirstDates != 0;
  // A frame's labels are its index: no writer writes another before them, and neither numpy's
  // savetxt nor sklearn's counts head pandas' frames. A title is found above names in words,
  // which a frame's numbered columns are not.
  if (kind == ColumnKind::LabelIndex && (writesALeadingColumn(writer) || writer.countLine > 0 ||
                                         writer.commentMarkBeforeNames || writer.titleLines > 0))
    return false;
  if (writer.ownMarkEverywhere) return kind == ColumnKind::MissingTextsAndNumbers;
  // A comment split as the names, words over each column of numbers, heads a wide table's columns
  // as well as its numbers below it do, as numpy's "# c0,c1,c2" heads a first record: the comment
  // is taken for the names, a case of the lines above the names left out here.
  if (kind == ColumnKind::WideTable && writer.commentSplitAsNames) return false;
  // Line 1's tables: every writer that writes the table's own names and its key, those that
  // write only numbers and missing values too; the writers that differ only in grouping add nothing,
  // no one writes sklearn's counts above growth curves or an expression matrix, nor a title (a
  // word over numbers before rising ones is line 1's judgement alone, not made of a line below
  // others), and a frame of one column heads no table.
  if (kind == ColumnKind::GrowthCurves || kind == ColumnKind::PercentileTable || kind == ColumnKind::CrossClasses ||
      kind == ColumnKind::MissingBesideRepeats || kind == ColumnKind::MissingBesideIds ||
      kind == ColumnKind::ExpressionMatrix || kind == ColumnKind::LabelIndex)
    return writer.columnLabels == 0 && !writer.withoutKey && !writer.numbersOnly && !writer.commentSplitAsNames &&
           !writer.oneColumn && ((kind != ColumnKind::GrowthCurves && kind != ColumnKind::ExpressionMatrix) ||
                                 (writer.countLine == 0 && writer.titleLines == 0));
  // R's logicals are TRUE, FALSE and NA; a database writes its own.
  if (writer.missingValuesOnly)
    return kind == ColumnKind::Whole || kind == ColumnKind::Decimals || kind == ColumnKind::MissingTexts ||
           kind == ColumnKind::MissingTextsAndNumbers ||
           (kind == ColumnKind::Logicals && std::string_view(writer.missing) == "NA");
  if (writer.oneColumn)
    return kind == ColumnKind::Whole || kind == ColumnKind::Decimals || kind == ColumnKind::Negatives ||
           kind == ColumnKind::NaKin || kind == ColumnKind::StrayMark || kind == ColumnKind::Infinities ||
           kind == ColumnKind::FewHalves || kind == ColumnKind::MissingFirstRow;
  if (!writer.numbersOnly) return true;
  switch (kind) {
    case ColumnKind::Whole:
    case ColumnKind::Decimals:
    case ColumnKind::Negatives:
    case ColumnKind::NaKin:
    case ColumnKind::StrayMark:
    case ColumnKind::QuestionMarks:
    case ColumnKind::Infinities:
    case ColumnKind::GroupedFirstRow:
    case ColumnKind::ThousandsFirstSmall:
    case ColumnKind::DetectionLimits:
    case ColumnKind::MissingFirstRow:
    case ColumnKind::NoneFirstRow: return true;
    default: return false;
  }
}

GeneratedTable tableOfWriter(const TableWriter& writer, ColumnKind kind, uint64_t seed, bool companionDecimals) {
  GeneratedTable t = generateTable(kind, seed, companionDecimals);
  // The last block of names lacks the last column.
  if (writer.nameBlocks)
    for (size_t r = 2 * t.rows.size() / 3; r < t.rows.size(); ++r) t.rows[r].back() = TableCell{};
  if (writer.oneColumn) {
    // The kind's column alone.
    t.names = {t.names[1]};
    t.kinds = {t.kinds[1]};
    for (std::vector<TableCell>& row : t.rows) row = {row[1]};
    return t;
  }
  if (!writer.withoutKey) return t;
  t.names.erase(t.names.begin());
  t.kinds.erase(t.kinds.begin());
  for (std::vector<TableCell>& row : t.rows) row.erase(row.begin());
  return t;
}

namespace {

std::string twoDigits(int n) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

// The digits of mantissa / 10^places, in fixed form with every place.
std::string fixedText(int64_t mantissa, int places) {
  const bool negative = mantissa < 0;
  const uint64_t m = negative ? uint64_t(-mantissa) : uint64_t(mantissa);
  const uint64_t unit = uint64_t(powerOfTen(places));
  std::string s = std::to_string(m / unit);
  if (places > 0) {
    std::string fraction = std::to_string(m % unit);
    s += "." + std::string(size_t(places) - fraction.size(), '0') + fraction;
  }
  return negative ? "-" + s : s;
}

// Trailing zeros of the fraction dropped, as a program writes its shortest form.
std::string trimmed(std::string s) {
  if (s.find('.') == std::string::npos) return s;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

// R's writing of a double: 15 significant digits, in fixed form unless the exponent form is
// shorter (1e+05, 1.23456789012346e+16).
std::string rText(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.15g", v);
  double back = std::strtod(b, nullptr);
  // The fewest digits that give the same 15-digit value.
  int digits = 1;
  for (; digits < 15; ++digits) {
    std::snprintf(b, sizeof b, "%.*e", digits - 1, v);
    if (std::strtod(b, nullptr) == back) break;
  }
  std::snprintf(b, sizeof b, "%.*e", digits - 1, back);
  std::string sci = b;
  // R writes the exponent with two digits at least and no "+0" padding beyond them: 1e+05.
  const size_t e = sci.find('e');
  std::string mant = sci.substr(0, e);
  if (mant.find('.') != std::string::npos) mant = trimmed(mant);
  int exponent = std::atoi(sci.c_str() + e + 1);
  sci = mant + "e" + (exponent < 0 ? "-" : "+") + twoDigits(exponent < 0 ? -exponent : exponent);
  std::snprintf(b, sizeof b, "%.*f", std::max(0, digits - 1 - exponent), back);
  const std::string fixed = trimmed(b);
  return sci.size() < fixed.size() ? sci : fixed;
}

// India groups the last three digits, then twos before them: 1,39,60,000.
std::string grouped(const std::string& plain, const std::string& mark, bool indian = false) {
  const bool negative = !plain.empty() && plain[0] == '-';
  const std::string body = negative ? plain.substr(1) : plain;
  const size_t point = body.find('.');
  const std::string whole = body.substr(0, point);
  std::string out;
  for (size_t i = 0; i < whole.size(); ++i) {
    const size_t after = whole.size() - i;  // digits from here to the point
    if (i > 0 && (indian ? after == 3 || (after > 3 && (after - 3) % 2 == 0) : after % 3 == 0)) out += mark;
    out += whole[i];
  }
  if (point != std::string::npos) out += body.substr(point);
  return (negative ? "-" : "") + out;
}

const char* const kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};

std::string dateText(const TableCell& c, ColumnKind kind, const TableWriter& w) {
  // A text that a program holds as written, which every writer writes as it stands.
  if (kind == ColumnKind::BasicDateTimes || kind == ColumnKind::MidnightBasicDateTimes)
    return std::to_string(c.year) + twoDigits(c.month) + twoDigits(c.day) + "T" + twoDigits(c.seconds / 3600) +
           twoDigits(c.seconds / 60 % 60) + twoDigits(c.seconds % 60);
  if (kind == ColumnKind::MidnightDateTimes)
    return std::to_string(c.year) + "-" + twoDigits(c.month) + "-" + twoDigits(c.day) + " " + twoDigits(c.seconds / 3600) +
           ":" + twoDigits(c.seconds / 60 % 60) + ":" + twoDigits(c.seconds % 60);
  if (kind == ColumnKind::QuotedDateTimes)
    return std::to_string(c.year) + "-" + twoDigits(c.month) + "-" + twoDigits(c.day) +
           (c.seconds == 0 ? std::string()
                           : " " + twoDigits(c.seconds / 3600) + ":" + twoDigits(c.seconds / 60 % 60) + ":" +
                                 twoDigits(c.seconds % 60));
  if (kind == ColumnKind::ShortYearFirstDates || kind == ColumnKind::ShortYearFirstDashes) {
    const char* separator = kind == ColumnKind::ShortYearFirstDates ? "/" : "-";
    return twoDigits(c.year % 100) + separator + std::to_string(c.month) + separator + std::to_string(c.day);
  }
  if (kind == ColumnKind::RecentDays && w.shortYearFirstDates != 0) {
    const auto part = [&](int n) { return w.shortYearFirstDates == 1 ? twoDigits(n) : std::to_string(n); };
    return twoDigits(c.year % 100) + "/" + part(c.month) + "/" + part(c.day);
  }
  if (kind == ColumnKind::SasDateTimes) {
    std::string month = kMonths[c.month - 1];
    for (char& ch : month) ch = char(ch - 'a' + 'A');
    return twoDigits(c.day) + month + std::to_string(c.year) + ":" + twoDigits(c.seconds / 3600) + ":" +
           twoDigits(c.seconds / 60 % 60) + ":" + twoDigits(c.seconds % 60);
  }
  if (w.stataDates) return twoDigits(c.day) + kMonths[c.month - 1] + std::to_string(c.year);
  if (w.monthNameDates && kind != ColumnKind::YearFirstDates && kind != ColumnKind::MissingDateFirstRow) {
    std::string month = kMonths[c.month - 1];
    month[0] = char(month[0] - 'a' + 'A');
    return std::to_string(c.day) + "-" + month + "-" + twoDigits(c.year % 100);
  }
  const std::string year = std::to_string(c.year);
  const auto dayFirst = [&](const std::string& y) {
    return twoDigits(c.day) + w.dateSeparator + twoDigits(c.month) + w.dateSeparator + y;
  };
  const auto monthFirst = [&](const std::string& y) {
    return std::to_string(c.month) + "/" + std::to_string(c.day) + "/" + y;
  };
  switch (kind) {
    case ColumnKind::YearFirstDates:
    case ColumnKind::RecentDays:
    case ColumnKind::MissingDateFirstRow: return year + "-" + twoDigits(c.month) + "-" + twoDigits(c.day);
    case ColumnKind::MonthFirstDates: return monthFirst(year);
    case ColumnKind::DayFirstDates:
    case ColumnKind::DateTypo:
      if (c.stray) return monthFirst(year);
      return w.dayFirst ? dayFirst(year) : std::to_string(c.day) + "/" + std::to_string(c.month) + "/" + year;
    case ColumnKind::EitherWayDates: return w.dayFirst ? dayFirst(year) : monthFirst(year);
    case ColumnKind::TwoDigitYears:
      return w.dayFirst ? dayFirst(twoDigits(c.year % 100)) : monthFirst(twoDigits(c.year % 100));
    default: return year;
  }
}

std::string quoted(const std::string& s, bool backslashQuotes = false, bool backslashEscapes = false) {
  std::string out = "\"";
  for (const char ch : s)
    out += backslashEscapes && ch == '\\' ? "\\\\"
           : ch != '"'                  ? std::string(1, ch)
           : backslashQuotes            ? "\\\""
                                        : "\"\"";
  return out + "\"";
}

}  // namespace

std::string fileBytesOfLine(const TableWriter& writer, const std::string& line) {
  return writer.windows1252 ? ansiFromUtf8(line) : line;
}

WrittenTable writeTable(const GeneratedTable& table, const TableWriter& w, bool header, uint64_t seed) {
  SeededNumbers rnd{seed ^ 0xA5A5A5A5ull};
  const char* const frenchBlanks[] = {" ", "\u00A0", "\u202F"};
  const bool indian = std::string(w.grouping) == "indian";
  const std::string groupMark = std::string(w.grouping) == "french" ? std::string(frenchBlanks[rnd.below(3)])
                                : indian                            ? std::string(",")
                                                                    : std::string(w.grouping);
  const std::string delimiter(1, w.delimiter);
  WrittenTable out;
  const auto join = [&](const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) line += (i > 0 ? delimiter : "") + fields[i];
    return line;
  };
  // A field that holds the delimiter or a quote is quoted by every writer.
  const auto field = [&](const std::string& s, bool text) {
    const bool needs = s.find(w.delimiter) != std::string::npos || s.find_first_of("\"\r\n") != std::string::npos ||
                       (w.quotesCommas && s.find(',') != std::string::npos);
    const bool readsAsMissing = text && w.quotesTextAsMissing && s == w.missing;
    return (text && w.quoteTexts) || w.quoteNumbers || needs || readsAsMissing ? quoted(s, w.backslashQuotes, w.backslashEscapes) : s;
  };
  if (w.sepLine) out.lines.push_back("sep=" + delimiter);
  if (*w.comment) out.lines.push_back(w.comment);
  for (size_t c = 0; c < table.names.size(); ++c) {
    static const char* const kHours[] = {"0", "0.5", "2"};
    static const char* const kDoses[] = {"0.1", "1", "10"};
    static const char* const kPercentiles[] = {"5", "50", "95"};
    const size_t k = std::min<size_t>(c, 2);
    out.names.push_back(w.columnLabels == 1   ? std::to_string(c)
                        : w.columnLabels == 2 ? std::to_string(400 + 10 * c)
                        : w.columnLabels == 3 ? std::to_string(125 << c)
                        : w.columnLabels == 4 ? std::string(kHours[k])
                        : w.columnLabels == 5 ? std::string(kDoses[k])
                        : w.columnLabels == 6 ? std::string(kPercentiles[k])
                        : w.columnLabels == 7 ? (c == 0 ? table.names[c] : std::to_string(2020 + c))
                                              : table.names[c]);
  }
  if (header && w.commentSplitAsNames) {
    // As many fields as the names.
    std::string note = "# Data source: Yahoo";
    const size_t fields = out.names.size() + (writesALeadingColumn(w) ? 1 : 0);
    for (size_t k = 1; k < fields; ++k) note += delimiter + (k == 1 ? std::string(" adjusted close") : " note " + std::to_string(k));
    out.lines.push_back(note);
    ++out.firstDataLine;
  }
  if (header && w.titleLines > 0) {
    const size_t fields = out.names.size() + (writesALeadingColumn(w) ? 1 : 0);
    std::vector<std::string> above;
    if (w.titleLines == 1) above.push_back(join(std::vector<std::string>(fields, "")).insert(0, "Sales report 2023"));
    if (w.titleLines == 2) above.push_back("Expression values (normalised)");
    if (w.titleLines == 3) {
      above.push_back("!Series_title\t\"Liver samples\"");
      above.push_back("!Series_geo_accession\t\"GSE1000\"");
      above.push_back("");
      std::string samples = "!Sample_title";
      for (size_t k = 1; k < fields; ++k) samples += "\t\"s" + std::to_string(k) + "\"";
      above.push_back(samples);
      above.push_back("!series_matrix_table_begin");
    }
    if (w.titleLines == 4) above = {std::to_string(table.rows.size()) + " " + std::to_string(fields), ""};
    out.firstDataLine += int(above.size());
    for (std::string& line : above) out.lines.push_back(std::move(line));
  }
  if (w.countLine > 0 && header == (w.countLine < 3)) {
    const size_t fields = out.names.size() + (writesALeadingColumn(w) ? 1 : 0);
    std::vector<std::string> counts{std::to_string(table.rows.size()), std::to_string(fields - 1)};
    for (size_t k = 2; k < fields; ++k) counts.push_back(w.countLine >= 2 ? "class_" + std::to_string(k - 2) : "");
    out.lines.push_back(join(counts));
    ++out.firstDataLine;
  }
  if (header) {
    std::vector<std::string> names;
    if (w.rowNames == 1) names.push_back("\"\"");
    // pandas writes its index's name as a text, and no name as nothing.
    if (w.indexName != nullptr) names.push_back(*w.indexName == 0 ? std::string() : field(w.indexName, true));
    // Labels that are numbers are written as numbers, unquoted.
    for (const std::string& n : out.names) names.push_back(field(n, w.columnLabels == 0));
    out.lines.push_back((w.commentMarkBeforeNames ? "# " : "") + join(names));
  } else {
    out.firstDataLine = w.countLine == 3 ? 2 : 1;
  }
  if (w.sepLine) ++out.firstDataLine;
  if (*w.comment) ++out.firstDataLine;
  for (size_t r = 0; r < table.rows.size(); ++r) {
    std::vector<std::string> fields;
    std::vector<double> meant;
    for (size_t c = 0; c < table.rows[r].size(); ++c) {
      const TableCell& cell = table.rows[r][c];
      std::string text;
      double value = 0;
      switch (cell.meaning) {
        case CellMeaning::Number: {
          std::string plain = fixedText(cell.mantissa, cell.places);
          value = std::strtod(plain.c_str(), nullptr);
          if (cell.width > int(plain.size())) {
            plain.insert(0, size_t(cell.width) - plain.size(), '0');  // a code: its digits as written
          } else if (w.shortest) {
            plain = rText(value);
            value = std::strtod(plain.c_str(), nullptr);
          } else if (!w.fixedPlaces || table.kinds[c] == ColumnKind::LongIds) {
            plain = trimmed(plain);  // a program's shortest form; a spreadsheet's ids are texts
          }
          // A number written as accounts write it keeps the writer's marks; another stray one is
          // in the other decimal mark.
          const bool otherMark = cell.stray && cell.accounts == 0;
          const bool group = !groupMark.empty() && table.kinds[c] != ColumnKind::LongIds &&
                             table.kinds[c] != ColumnKind::ZeroLedCodes && !otherMark;
          if (group && plain.find('e') == std::string::npos) plain = grouped(plain, "\x01", indian);
          if (cell.accounts != 0 && plain.front() == '-')
            plain = cell.accounts == 1 ? "(" + plain.substr(1) + ")" : plain.substr(1) + "-";
          const char decimal = otherMark ? (w.decimal == ',' ? '.' : ',') : w.decimal;
          for (char& ch : plain)
            if (ch == '.') ch = decimal;
          text.clear();
          for (const char ch : plain) text += ch == '\x01' ? groupMark : std::string(1, ch);
          // With a mark or a unit, a text that means the number: a program holds it as text.
          const bool written = !cell.before.empty() || !cell.after.empty();
          text = field(cell.before + text + cell.after, written);
          break;
        }
        case CellMeaning::Date: {
          const std::string date = dateText(cell, table.kinds[c], w);
          // sqlite3 quotes a text that holds a blank, whatever else it quotes.
          const bool sqliteQuotes = table.kinds[c] == ColumnKind::QuotedDateTimes && date.find(' ') != std::string::npos;
          text = sqliteQuotes && !w.quoteTexts && !w.quoteNumbers ? quoted(date) : field(date, true);
          break;
        }
        case CellMeaning::Text: {
          bool lost = false;
          const std::string held = w.windows1252 ? utf8AsAnsiHolds(cell.text, lost) : cell.text;
          // R writes a logical bare, as it writes a number.
          const bool logical = table.kinds[c] == ColumnKind::Logicals && w.shortest;
          text = held.empty() ? std::string() : field(held, !logical);
          break;
        }
        case CellMeaning::Missing:
          // pandas writes NaN as its "" however the frame came to hold it.
          text = table.kinds[c] == ColumnKind::NaKin && !(cell.text.empty() && w.quoteTexts && *w.missing == '"')
                     ? cell.text
                     : std::string(w.missing);
          // "?" as the mark of a missing value (na_rep='?', na="?"): pandas quotes it as the text it
          // puts in the column's place when it quotes non-numeric fields; R, a spreadsheet's text
          // cell and Stata's string write it bare.
          if (table.kinds[c] == ColumnKind::QuestionMarks) text = *w.missing == '"' ? quoted("?") : "?";
          // So is a rare mark of record 1, the column's only one.
          if ((table.kinds[c] == ColumnKind::RareMarkFirstRow || table.kinds[c] == ColumnKind::MissingDateFirstRow ||
               table.kinds[c] == ColumnKind::NoneFirstRow) &&
              !cell.text.empty())
            text = *w.missing == '"' ? quoted(cell.text) : cell.text;
          break;
        case CellMeaning::Infinity:
          if (*w.infinity == 0) {
            text = w.missing;  // a spreadsheet or Stata holds no infinity
          } else {
            text = field((cell.mantissa < 0 ? "-" : "") + std::string(w.infinity), false);
            value = cell.mantissa < 0 ? -HUGE_VAL : HUGE_VAL;
          }
          break;
      }
      fields.push_back(text);
      meant.push_back(value);
    }
    std::vector<std::string> line = fields;
    if (w.nameBlocks && header) {
      // A blank line and the block's names where its keys change, its fields in their order.
      const size_t second = table.rows.size() / 3;
      const size_t third = 2 * table.rows.size() / 3;
      if (r == second || r == third) {
        out.lines.emplace_back();
        std::vector<std::string> names(out.names.begin(), out.names.end());
        if (r == second) std::reverse(names.begin(), names.end());
        else names.back() = "note";
        out.lines.push_back(join(names));
      }
      if (r >= second && r < third) std::reverse(line.begin(), line.end());
      if (r >= third) line.back() = "x";
    }
    if (w.rowNames > 0) line.insert(line.begin(), quoted(std::to_string(r + 1)));
    if (w.indexName != nullptr) line.insert(line.begin(), std::to_string(r));
    out.lines.push_back(join(line));
    out.fields.push_back(std::move(fields));
    out.meant.push_back(std::move(meant));
  }
  if (header && w.titleLines == 3) out.lines.push_back("!series_matrix_table_end");
  return out;
}

}  // namespace round_trip
