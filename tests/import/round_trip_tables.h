#pragma once
// Tables made from fixed seeds and written as the programs that users export from write them: a
// US CSV, a spreadsheet's saves in the US and in Europe (";" and tab, decimal comma, thousands
// point), Swiss and French saves, German and French saves split by "," (their numbers with a
// comma in quotes), R's write.csv, write.csv2 and write.table, pandas quoting texts or every
// field (a missing value as ""), and Stata, R's write.table split by "," with its quotes escaped by a
// backslash, a spreadsheet's save whose lines end with CR alone, readr's write_csv and write_tsv,
// R's write.table(quote=FALSE), and a database's text exports (mariadb -B, PostgreSQL's COPY), a
// frame of one column by R's writers of decimal commas, a spreadsheet's save grouped as India groups,
// and writers that put their own mark in every missing cell (Miller from JSON, pandas' na_rep,
// polars' null value), each with its header line or without it. Each cell keeps what it means (a number, a date, a text, a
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
  // Decimals beside a key column whose texts span lines, the first row's among them: a file without
  // a header line begins inside a quoted text, whose lines no delimiter splits alike.
  LeadingComments,
  // Decimals whose first row alone is written otherwise: a mark for a missing value ("?", "*",
  // "n.a.") or a negative number as accounts write it ("(1234.50)", "1234.50-"), the column's
  // only one, as a UCI file whose one missing value falls in record 1.
  RareMarkFirstRow,
  // Dates written yyyy-mm-dd whose first row alone is "?", as pandas writes a missing date with
  // na_rep='?'.
  MissingDateFirstRow,
  // Decimals of 1,000 and more but the first row's, below 1,000: a writer that groups by blanks
  // writes line 1's without one.
  ThousandsFirstSmall,
  // Values below or above a laboratory's limits and units typed into cells (<0.5, >100, ~5,
  // 5 mg), some numbers plain: texts that mean numbers, a column read as text, said.
  DetectionLimits,
  // Days and times in ISO 8601's basic form (20141013T000000), as a house-sales table writes
  // them, every fourth at another time than midnight.
  BasicDateTimes,
  // 1,100 rows of words, a quote in a text first on row 1,040 (size 12" screen, said "red, blue"
  // now), past the first thousand lines: R's write.table writes its first \" there.
  LateQuotes,
  // Decimals whose first row holds missing values alone, the companion's too, each written as the
  // writer writes a missing value (NA, "", "."), the column missing on a later row as well: a
  // file without a header line holds no number on line 1.
  MissingFirstRow,
  // Decimals whose first row is "none" (Python's None as a text) beside the companion's number.
  NoneFirstRow,
  // Days with their time at midnight, as pandas writes a column of dates with their time
  // (2014-12-10 00:00:00), and in ISO 8601's basic form (20141013T000000): nothing is dropped.
  MidnightDateTimes,
  MidnightBasicDateTimes,
  // Texts with missing ones among them, the text "NA" too: R quotes every text and writes a
  // missing one as a bare NA beside its quoted "NA".
  MissingTexts,
  // TRUE and FALSE with missing ones among them, as R writes a logical column: bare, NA missing.
  Logicals,
  // Three whole numbers after the key that count up on every row, from 0, 1, 2 on the first
  // (s0,0,1,2 over s1,1,2,3): a file without a header line whose records rise as line 1 does.
  RisingRows,
  // A quantile table (Min, Q1, Median, Q3, Max after the key), each row rising, every fourth one
  // from row 1 on with a tie (Min = Q1), the first row's Min above every other row's: a file
  // without a header line whose records rise as line 1 does, ties and all.
  QuantileRows,
  // A wide table as R's dcast and pivot_wider make it: two id columns (a plant's code, its type
  // repeated) before measures headed by the concentrations they were taken at (95, 175, 250,
  // 350), their values not rising so across a row.
  WideTable,
  // Whole numbers of 1,000 to 9,999 (a body mass, an engine's speed, a year): grouped by a
  // writer that groups, each of one group alone, which no value's marks tell from a decimal.
  GroupedThousands,
  // Whole numbers with a half here and there (26, 30, 26.5), as an age or a length is measured:
  // a column of decimals that mostly write no mark.
  FewHalves,
  // 300 labels with quotes inside them (be"ta, say "hi", then), and texts that end in a
  // backslash (end\), the first early in the key column, as R's write.table writes them ("end\").
  BackslashEnds,
  // Days written yyyy-mm-dd, every fourth with its time after a blank in double quotes, as
  // sqlite3 quotes a text that holds a blank ("2021-12-31 10:30:00" among bare days).
  QuotedDateTimes,
  // Days and times as SAS's DATETIME format writes them (01JAN2020:10:30:00): a form not read.
  SasDateTimes,
  // Short dates with their two-digit year first, month and day without zeros before them, as
  // LibreOffice Calc's Japanese short date writes them (19/1/31 for 31 January 2019) and its
  // Canadian French one (19-1-31); the second row's year before 2000, which only a year-first
  // reading reads (87/5/6).
  ShortYearFirstDates,
  ShortYearFirstDashes,
  // Texts with missing ones among them, the text "NA" too, as MissingTexts, beside a companion
  // missing on most of the rows whose text is missing (the first row's aside, which a file
  // without names begins with): a file that writes the missing values of its number columns as it
  // writes those of its texts.
  MissingTextsAndNumbers,
  // A wide table of growth curves as readr and data.table write it: the trees' numbers under
  // "Tree" before measures headed by the ages they were taken at (118, 484, 664, 1004, 1231),
  // every row rising as its ages do, those ages among the values.
  GrowthCurves,
  // Quantiles after the key headed by their percentiles (5, 25, 50, 75, 95), every row rising,
  // the percentiles among the values.
  PercentileTable,
  // A cross table of counts after the key headed by its classes (1, 2, ..., 8, 24), each class
  // among its column's counts, the rows not rising.
  CrossClasses,
  // Decimals and a whole number after a key whose texts repeat, the first row's numbers missing
  // (empty, or the writer's mark) and only there: a file without a header line begins with a
  // text its column writes again beside nothing.
  MissingBesideRepeats,
  // Days of two recent years (2019 and 2020) from the 10th of a month on, so that none writes one
  // digit where a year would stand: written year first in two digits (19/01/31), nothing but the
  // spread of the numbers tells the years from the days.
  RecentDays,
  // Decimals and a whole number after a key of distinct ids written alike (s1, s2, ...), the first
  // row's numbers missing, as sqlite3's -csv and pandas' header=False write them: a file without
  // a header line begins with an id beside empty fields.
  MissingBesideIds,
  // A matrix of expression levels by sample, as readr's write_csv and data.table's fwrite write
  // it: probes' ids under "probe", the samples named by numbers led by zeros and by a word.
  ExpressionMatrix,
  // Decimals under columns numbered 0 and 1 beside labels each once under an empty name, as
  // pandas' to_csv writes a frame made of a matrix with an index of genes (",0,1" over
  // "gene1,0.25,1.75"). Written by a writer of no index or row names of its own.
  LabelIndex,
  // Windows paths, UNC shares, a path ending in a backslash and the text \N, no quote in any of
  // them, as DuckDB's COPY ... (ESCAPE '\') writes them with every backslash doubled.
  BackslashPaths,
  // Labels with quotes inside them and paths ending in a backslash (C:\Users\x\), the key of every
  // fourth row from the second a text over two lines before them, as R's write.table writes them:
  // its record goes on over the line break, then its \" before a delimiter closes the path.
  BreaksBeforeBackslashes,
};
constexpr int kColumnKindCount = 56;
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
  // With `stray`, a negative number written as accounts write it rather than in the other mark:
  // 1 in parentheses, 2 with its minus sign after it.
  int accounts = 0;
  int width = 0;       // a whole number written with zeros before its digits to this many digits, as a code
  // Number: written after `before` and before `after` ("<", " mg"), as a text that means it.
  std::string before, after;
  int seconds = 0;     // Date: the time of day written after it, where its kind writes one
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
  // Between groups of three digits; "" none; "french" a blank of the seed's choice; "indian" a
  // "," between groups of two before the last three, as India groups (1,39,60,000).
  const char* grouping;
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
  // A comment line above the names (above the first record of a file without them), as numpy's
  // savetxt and matplotlib's sample data note their source; "" none.
  const char* comment = "";
  // The header's names: 0 the table's; 1 the columns numbered 0, 1, 2, as pandas labels the
  // columns of a frame made without names; 2 wavelengths 400, 410, 420, as a spectrum is headed;
  // numbers rising by other steps: 3 an audiogram's frequencies 125, 250, 500; 4 a time course's
  // hours 0, 0.5, 2; 5 doses 0.1, 1, 10; 6 percentiles 5, 50, 95; 7 years 2021, 2022 after the
  // key's own name, as a wide table of counts by year is headed.
  int columnLabels = 0;
  // pandas' index, before the fields of every line as its number from 0, unquoted; its name
  // heads it ("" where it has none). nullptr: no index written.
  const char* indexName = nullptr;
  // Its tables are only those of the kinds of numbers: a writer that differs from another only
  // in how it groups them.
  bool numbersOnly = false;
  // A quote inside a quoted text written \" (R's write.table, qmethod "escape", its default), not "".
  bool backslashQuotes = false;
  // What ends its lines; "" the writer's own: LF for R and Stata, CR LF for the others. Mac
  // spreadsheets' "CSV (Macintosh)" ends them with CR alone.
  const char* lineEnd = "";
  // Above the names only: a comment split by the delimiter as the names are ("# Data source:
  // Yahoo, adjusted close" over "Date,Close"); a line of counts, sklearn's data files' first,
  // 1 "506,13,,," (the rest empty), 2 "150,4,class_0,class_1" (the rest class names), or 3 the
  // same over the records, no line of names (written without its header line alone).
  bool commentSplitAsNames = false;
  int countLine = 0;
  // numpy's savetxt(header=...) with its comments "# " before the names: "# c0,c1,c2".
  bool commentMarkBeforeNames = false;
  // It writes the table without its key column: pandas' frame of two unnamed columns.
  bool withoutKey = false;
  // A field that holds a comma is quoted whatever the delimiter: Gnumeric's ";" save quotes its
  // decimal commas ("26,5").
  bool quotesCommas = false;
  // Its tables are only those of numbers and texts with missing values among them: a writer that
  // quotes nothing, or only a field that needs it, whose other kinds the writers above cover.
  bool missingValuesOnly = false;
  // readr quotes a text that reads as its missing mark ("NA"), so that it stays a text.
  bool quotesTextAsMissing = false;
  // It writes a frame of one column, the kind's alone, under its one name: a vector of weights, a
  // tapply of means. Its tables are only those of numbers that need no other column.
  bool oneColumn = false;
  // It writes dates with their two-digit year first, as polars' dateFormat "%y/%m/%d" (1) or
  // "%y/%-m/%-d" (2, months and days without a zero before them) writes them; its tables are only
  // those of RecentDays, which no other writer writes.
  int shortYearFirstDates = 0;
  // Inside quotes a backslash escapes a quote (\") and a backslash (\\), as DuckDB's COPY ...
  // (ESCAPE '\') writes them; its tables are only those of BackslashEnds.
  bool backslashEscapes = false;
  // Miller's CSV of records whose keys change: a blank line and a new line of names before each
  // block, the rows from a third on under line 1's names reversed, those from two thirds on
  // without the last column (missing there) and with a name line 1 lacks, "note", whose fields
  // are left out. Its tables are those of whole numbers, decimals and texts, with the header line.
  bool nameBlocks = false;
  // Above the names only: 1 a spreadsheet's title row saved with its empty cells ("Sales report
  // 2023,,,"); 2 a title no delimiter splits; 3 GEO's series matrix, its "!Series_" and
  // "!Sample_" lines above the names and "!series_matrix_table_end" after the last record; 4 the
  // counts of records and columns apart by a blank ("3 2"), then a blank line.
  int titleLines = 0;
  // It puts its own one mark in every missing cell, texts and numbers alike ("null", "NaN"): its
  // tables are only those of texts missing beside missing numbers, where the other writers of
  // missing values say all the rest.
  bool ownMarkEverywhere = false;
};
// The writer puts a column of its own before the table's: R's row names or pandas' index.
inline bool writesALeadingColumn(const TableWriter& w) { return w.rowNames > 0 || w.indexName != nullptr; }
// The bytes of a written line as the writer leaves them in the file.
std::string fileBytesOfLine(const TableWriter& writer, const std::string& line);
extern const TableWriter kTableWriters[];
extern const int kTableWriterCount;

// The file's lines as the writer leaves them, and what was written in each cell.
struct WrittenTable {
  std::vector<std::string> lines;
  std::vector<std::vector<std::string>> fields;  // fields[r][c], as in the file (quotes and all)
  std::vector<std::vector<double>> meant;        // numbers: what the text written means
  std::vector<std::string> names;                // each table column's name as the header writes it
  int firstDataLine = 2;                         // the file's line of row 0
};
WrittenTable writeTable(const GeneratedTable& table, const TableWriter& writer, bool header, uint64_t seed);

// The seed of a table of one writer, kind, header choice and run.
uint64_t roundTripSeed(int writer, ColumnKind kind, bool header, int run);

// Whether a writer's tables are made of this kind (TableWriter::numbersOnly).
bool writerWritesKind(const TableWriter& writer, ColumnKind kind);
// The table a writer writes of a kind: without its key column where the writer writes none.
GeneratedTable tableOfWriter(const TableWriter& writer, ColumnKind kind, uint64_t seed, bool companionDecimals);

}  // namespace round_trip
