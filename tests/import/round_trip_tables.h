#pragma once
// Tables made from fixed seeds and written as the programs that users export from write them: a
// US CSV, a spreadsheet's saves in the US and in Europe (";" and tab, decimal comma, thousands
// point), Swiss and French saves, German and French saves split by "," (their numbers with a
// comma in quotes), R's write.csv, write.csv2 and write.table, pandas quoting texts or every
// field (a missing value as ""), and Stata, R's write.table split by "," with its quotes escaped by a
// backslash, and a spreadsheet's save whose lines end with CR alone, each with its header line or
// without it. Each cell keeps what it means (a number, a date, a text, a
// missing value) beside the text written for it, so that a test can tell what the import should
// have read from every field, and the import fuzzer can be seeded with files as they are found. A
// text that holds a line break is quoted by every writer, the break written as the text holds it.

#include <cstdint>
#include <string>
#include <vector>

// In a namespace of their own: the test files of a folder are compiled together.
namespace round_trip {

// The kinds of column a table is made of.
enum class ColumnKind : uint8_t {
  Whole,             // whole numbers, many of 1,000 and more
  Decimals,          // 0 to 6 places, 0.xxx and values of 1,000 and more among them
  Negatives,         // decimals of either sign
  YearFirstDates,    // 2019-03-14
  MonthFirstDates,   // 3/14/2019, some reading only month first
  DayFirstDates,     // 14/3/2019, some reading only day first
  EitherWayDates,    // every day 12 or less: each date reads either way
  TwoDigitYears,     // 3/14/25, in the order of the writer's country
  LongIds,           // 16 to 19 digits, neighbours among them
  Texts,             // words of many scripts, NA's kin among them
  NaKin,             // decimals with NA, NaN, N/A, NULL, #N/A, ".", "-" and empty fields
  StrayMark,         // decimals, one of them written with the other decimal mark
  DateTypo,          // day-first dates, one of them typed month first (2/13/2011)
  EightDigitDays,    // whole numbers of eight digits that are all days (20190314), as yyyymmdd
  ZeroLedCodes,      // codes of four digits, most with zeros before their digits (0012 beside 12)
  // Western names, every fourth one whose letters, written in Windows-1252, happen to be UTF-8 too
  // (NESTLÉ®, CAFÉ™, Gruß“, a capital before a no-break space as French writes it, MÃ©lanie)
  WesternTexts,
  PaddedTexts,       // a few words, some written with a blank before or after them (" Lyon" beside "Lyon")
  // Decimals whose missing values are "?", as UCI's files and pandas' na_rep='?' write them, the
  // first row among them: a file without a header line holds "?" on line 1.
  QuestionMarks,
  // Decimals with infinities, the first row -Inf: R writes Inf and -Inf, pandas and Python inf;
  // a spreadsheet or Stata holds none and writes its missing value.
  Infinities,
  // Decimals below 1,000 but the first row's, of 1,000 and more: grouped on line 1 alone by the
  // writers that group.
  GroupedFirstRow,
  // Whole numbers, as many of them days of eight digits (20190314) as not, half of those others
  // eight digits too: a tie, which is a measure.
  DaysAndNumbers,
  Comments,          // texts of a comment cell, some over two or three lines (LF or CR LF inside)
};
constexpr int kColumnKindCount = 22;
const char* columnKindName(ColumnKind kind);

// Infinity: minus infinity where the mantissa is negative.
enum class CellMeaning : uint8_t { Number, Date, Text, Missing, Infinity };
struct TableCell {
  CellMeaning meaning = CellMeaning::Missing;
  int64_t mantissa = 0;  // Number: mantissa / 10^places
  int places = 0;
  int year = 0, month = 0, day = 0;  // Date
  std::string text;                  // Text; Missing: the mark the table asks for ("" the writer's own)
  bool stray = false;  // written otherwise than the rest of its column: the other decimal mark, or month first
  int width = 0;       // a whole number written with zeros before its digits to this many digits, as a code
};

struct GeneratedTable {
  std::vector<std::string> names;               // one per column
  std::vector<ColumnKind> kinds;                // one per column
  std::vector<std::vector<TableCell>> rows;     // rows[r][c]
};

// A table of three columns: a key of place names, a column of `kind`, and a companion: the row's
// number, or (`companionDecimals`) a share with two places, which gives the file a decimal mark.
GeneratedTable generateTable(ColumnKind kind, uint64_t seed, bool companionDecimals);

struct TableWriter {
  const char* name;
  char delimiter;
  char decimal;             // '.' or ','
  const char* grouping;     // between groups of three digits; "" none; "french" a blank of the seed's choice
  bool fixedPlaces;         // a spreadsheet's format: every number with its column's places
  bool shortest;            // R: 15 significant digits, the shorter of fixed and exponent form
  bool quoteTexts;          // R quotes every text and date
  int rowNames;             // 0 none; 1 a header field "" for them (write.csv); 2 none in the header (write.table)
  const char* missing;      // the mark of a missing value
  bool dayFirst;            // the country writes dates day first
  char dateSeparator;       // of a day-first date: '.' or '/'
  bool stataDates;          // 14mar2019
  bool removeQuotes;        // what a user ticks for such a file
  bool quoteNumbers = false;    // pandas' QUOTE_ALL: every field in quotes, numbers too
  bool monthNameDates = false;  // dates as R's format "%d-%b-%y" writes them: 9-Oct-87
  const char* infinity = "";    // how it writes an infinity ("Inf"); "" none: its missing value
  // The file in Windows-1252, as a spreadsheet on Western Windows saves its CSV: a character it
  // has no byte for is written "?". WrittenTable keeps the text so written, in UTF-8.
  bool windows1252 = false;
  bool sepLine = false;         // a line 1 "sep=;" naming the delimiter, as spreadsheet users add it
  // A quote inside a quoted text written \" (R's write.table, qmethod "escape", its default), not "".
  bool backslashQuotes = false;
  // What ends its lines; "" the writer's own: LF for R and Stata, CR LF for the others. Mac
  // spreadsheets' "CSV (Macintosh)" ends them with CR alone.
  const char* lineEnd = "";
};
// The bytes of a written line as the writer leaves them in the file.
std::string fileBytesOfLine(const TableWriter& writer, const std::string& line);
extern const TableWriter kTableWriters[];
extern const int kTableWriterCount;

// The file's lines as the writer leaves them, and what was written in each cell.
struct WrittenTable {
  std::vector<std::string> lines;
  std::vector<std::vector<std::string>> fields;  // fields[r][c], as in the file (quotes and all)
  std::vector<std::vector<double>> meant;        // numbers: what the text written means
  int firstDataLine = 2;                         // the file's line of row 0
};
WrittenTable writeTable(const GeneratedTable& table, const TableWriter& writer, bool header, uint64_t seed);

// The seed of a table of one writer, kind, header choice and run.
uint64_t roundTripSeed(int writer, ColumnKind kind, bool header, int run);

}  // namespace round_trip
