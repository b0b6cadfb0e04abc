#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "import/field_reading.h"
#include "import/missing_marks.h"
#include "import_test_support.h"
#include "shell/std_date.h"

namespace {

TEST(NumberTest, OneFixedForm) {
  struct Row {
    const char* text;
    bool number;
  } rows[] = {{"1", true},     {" -1.5 ", true}, {"+2", true},   {".5", true},    {"5.", true},
              {"1e5", true},   {"1.2E-3", true}, {"", false},    {" ", false},    {"1,5", false},
              {"1 000", false}, {"e5", false},   {"1e", false},  {"--1", false},  {"0x10", false},
              {"inf", false},  {"nan", false},   {"12abc", false}, {"(5)", false}, {"5-", false}};
  for (const Row& r : rows) EXPECT_EQ(isImportNumber(r.text), r.number) << '"' << r.text << '"';
}

TEST(NumberTest, ConversionIsSingleAndOverflowIsInvalid) {
  EXPECT_EQ(parseImportNumber(" -2.5 "), -2.5f);
  EXPECT_EQ(parseImportNumber("1e39"), 3.4e38f);
  EXPECT_EQ(parseImportNumber("-1e39"), 3.4e38f);
  EXPECT_EQ(parseImportNumber("1e999"), 3.4e38f);
  EXPECT_EQ(parseImportNumber("1e-999"), 0.0f);
  // From the markers' magnitude on a number could pass for "missing" or "invalid".
  EXPECT_EQ(parseImportNumber("3.5e38"), 3.4e38f);
  EXPECT_EQ(parseImportNumber("-3.4e38"), 3.4e38f);
  EXPECT_EQ(parseImportNumber("3.40282e38"), 3.4e38f);
  EXPECT_EQ(parseImportNumber("3.39e38"), 3.39e38f);
  EXPECT_EQ(parseImportNumber("0.1"), 0.1f);
  EXPECT_FALSE(parseImportNumber("x").has_value());
}

// A column written with decimal commas is read with "," as its mark, and then a point is no part
// of a number: "1.234,5" may mean 1234.5 or 1.2345, so it is never taken.
TEST(NumberTest, DecimalCommas) {
  struct Row {
    const char* text;
    char mark;
    std::optional<float> value;
  } rows[] = {{"3,26", ',', 3.26f},   {" -0,5 ", ',', -0.5f},        {"12", ',', 12.0f},
              {",5", ',', 0.5f},      {"1,5E3", ',', 1500.0f},        {"1,00000000000000000000001", ',', 1.0f},
              {"1.234,5", ',', {}},   {"1.5", ',', {}},               {"1,2,3", ',', {}},
              {"3,26", '.', {}},      {"1 234,5", ',', {}}};
  for (const Row& r : rows) {
    EXPECT_EQ(parseImportNumber(r.text, r.mark), r.value) << '"' << r.text << "\" mark " << r.mark;
    EXPECT_EQ(isImportNumber(r.text, r.mark), r.value.has_value()) << '"' << r.text << "\" mark " << r.mark;
  }
}

// French saves group digits by blanks beside a decimal comma: a space, a no-break space, a
// narrow no-break or a thin space, as UTF-8 or as the code a line keeps for a character
// Windows-1252 lacks; groups of three after a first of one to three, as with any grouping mark.
TEST(NumberTest, GroupedByBlanks) {
  const NumberMarks blanks{',', kBlankGrouping};
  const struct Row {
    const char* text;
    std::optional<double> value;
  } rows[] = {
      {"1 234,5", 1234.5},
      {"-32\u00A0204,65", -32204.65},
      {"18\u202F061,58", 18061.58},
      {"18<U+202F>061,58", 18061.58},
      {"1\u2009234", 1234.0},
      {"1<U+2009>234", 1234.0},
      {"1 234 567,891", 1234567.891},
      {" 12 345 ", 12345.0},
      {"965,09", 965.09},
      {"+1 000,5E3", 1000500.0},
      {"12 34,5", {}},
      {"1 2345", {}},
      {"0 500", {}},
      {"1  234", {}},
      {"1 234.5", {}},
      {"1.234,5", {}},
      {"1<U+2212>234", {}},
      {"1 234,", 1234.0},
      {"5 mg", {}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(parseNumberWithMarks(r.text, blanks), r.value);
    EXPECT_EQ(isNumberWithMarks(r.text, blanks), r.value.has_value());
  }
  std::string digits;
  ungroupedNumberText("-1\u00A0234<U+202F>567 890,5", kBlankGrouping, digits);
  EXPECT_EQ(digits, "-1234567890,5");
}

TEST(NumberTest, TextsWrittenForAMissingNumber) {
  struct Row {
    const char* text;
    bool missing;
  } rows[] = {{"NA", true},     {"na", true},    {" NaN ", true}, {"nan", true},   {"N/A", true},  {"n/a", true},
              {"NULL", true},   {"Null", true},  {"#N/A", true},  {"#n/a", true},  {"", false},    {"N", false},
              {"NAN1", false},  {"NONE", false}, {"-", true},     {" . ", true},   {"--", false}, {"..", false},    {"\"NA\"", false}, {"#NA", false}, {"NA NA", false}};
  for (const Row& r : rows) EXPECT_EQ(isMissingNumberText(r.text), r.missing) << '"' << r.text << '"';
}

// A field read by the marks the user gave: a listed one is missing whatever its column, NA's kin
// and a column's own mark then texts; left to the judgement, NA's kin and the mark are missing.
// The list as typed: marks between commas, blanks cut, each once, none for an empty list.
TEST(MissingMarksTest, AFieldReadsByTheListGiven) {
  const MissingMarksChoice given = missingMarksChoiceOf(" NULL , -999,,NULL");
  EXPECT_EQ(given.marks, (std::vector<std::string>{"NULL", "-999"}));
  EXPECT_TRUE(missingMarksChoiceOf("  ").given);
  EXPECT_TRUE(missingMarksChoiceOf("").marks.empty());
  EXPECT_EQ(missingMarksOption(given.marks), "--missing NULL,-999");
  EXPECT_EQ(missingMarksOption({}), "--missing \"\"");
  const MissingMarksChoice judged;
  struct Row {
    const char* field;
    const MissingMarksChoice* marks;
    int16_t type;
    FieldReads reads;
  } rows[] = {
      {"NULL", &given, kNumericType, FieldReads::Missing},   {"-999", &given, kNumericType, FieldReads::Missing},
      {"NA", &given, kNumericType, FieldReads::Text},        {"?", &given, kNumericType, FieldReads::Text},
      {"NA", &given, kDateType, FieldReads::Text},           {"NULL", &given, kDateType, FieldReads::Missing},
      {"NA", &judged, kNumericType, FieldReads::Missing},    {"?", &judged, kNumericType, FieldReads::Missing},
      {"-999", &judged, kNumericType, FieldReads::Number},   {"NA", nullptr, kDateType, FieldReads::Missing},
  };
  for (const Row& r : rows)
    EXPECT_EQ(fieldReadsAs(r.field, {r.type, {}, '.', DateOrder::MonthFirst, "?", r.marks ? *r.marks : judged}), r.reads)
        << r.field << (r.marks == &given ? " given" : " judged");
}

// A text of a Numeric column that is a word (a survey's label of a missing code) is said to be one;
// a letter alone, a program's mark for no value, a code with digits and a mark are not.
TEST(NumberTest, WordsAmongNumbers) {
  struct Row {
    const char* text;
    bool word;
  };
  const Row rows[] = {{"Dont know", true},  {"Refused", true},    {"Don\xE2\x80\x99t know", true}, {" warm ", true},
                      {"Not-applicable", true}, {"no", true},     {"x", false},      {"None", false},
                      {"nil", false},       {"Q3 2019", false},   {"207a", false},   {"n.a.", false},
                      {"-----", false},     {"'quoted'", false},  {"\"Refused\"", false}, {"", false}};
  for (const Row& row : rows) EXPECT_EQ(isWordText(row.text), row.word) << row.text;
  EXPECT_EQ(noNumberAdvice("x", "\"a\"", false), "");
  EXPECT_EQ(noNumberAdvice("Refused", "\"q1\"", true), "; it is a word, not a number");
}

TEST(DateTest, FixedFormsWithACalendarCheck) {
  struct Row {
    const char* text;
    const char* standard;  // m001GetStdDate
  } rows[] = {{"20240131", "20240131"},  {"2024/01/31", "20240131"}, {"2024-1-31", "20240131"},
              {"2024.01.31", "20240131"}, {"1/31/2024", "20240131"},  {"12/1/2024", "20241201"},
              {" 2024-02-29 ", "20240229"}, {"2023-02-29", ""},       {"20230229", ""},
              {"31/1/2024", ""},          {"2024/01-31", "20240131"},         {"2024_01_31", "20240131"},
              {"20241301", ""},           {"Jan 31 2024", ""},        {"", ""},
              {"1/1/24", "20240101"},     {"2024-01-31 10:00", "20240131"},
              // Ten characters, year first: the calendar still checks every one.
              {"2024-04-31", ""},         {"2024.02.29", "20240229"}, {"9999-12-31", "99991231"},
              {"2024-12-32", ""},         {"2024-00-10", ""},         {"2024-1a-01", ""}};
  for (const Row& r : rows) EXPECT_EQ(m001GetStdDate(r.text), r.standard) << '"' << r.text << '"';
  int16_t standard = -1;
  m002CheckForStdDate("20240229", standard);
  EXPECT_EQ(standard, 1);
  m002CheckForStdDate("20241301", standard);
  EXPECT_EQ(standard, 0);
}

// A year written last may come after the day; two digits of a year are 1930..2029; a time of day
// after the date is dropped, and said to be where it is not midnight, which loses nothing.
TEST(DateTest, DayFirstTwoDigitYearsAndTimesOfDay) {
  const struct Row {
    const char* text;
    DateOrder order;
    const char* standard;
    bool timeDropped;
  } rows[] = {
      {"20/3/2019", DateOrder::DayFirst, "20190320", false},
      {"1/2/2019", DateOrder::DayFirst, "20190201", false},
      {"1/2/2019", DateOrder::MonthFirst, "20190102", false},
      {"20/3/2019", DateOrder::MonthFirst, "", false},
      {"2/28/2019", DateOrder::DayFirst, "", false},
      {"2019-03-20", DateOrder::DayFirst, "20190320", false},  // year first: no order to choose
      {"1/1/85", DateOrder::MonthFirst, "19850101", false},
      {"12/31/29", DateOrder::MonthFirst, "20291231", false},
      {"1/1/30", DateOrder::MonthFirst, "19300101", false},
      {"2/29/00", DateOrder::MonthFirst, "20000229", false},
      {"2/29/01", DateOrder::MonthFirst, "", false},
      {"31/12/99", DateOrder::DayFirst, "19991231", false},
      // A two-digit year first, in a column read so: yy/m/d and yy-m-d; a year written last,
      // or of four digits, is no short date of it.
      {"19/1/31", DateOrder::YearFirst, "20190131", false},
      {"19-1-31", DateOrder::YearFirst, "20190131", false},
      {"85/03/14", DateOrder::YearFirst, "19850314", false},
      {"19/2/29", DateOrder::YearFirst, "", false},
      {"19/1-31", DateOrder::YearFirst, "", false},
      {"1/2/2019", DateOrder::YearFirst, "", false},
      {"2019/1/31", DateOrder::YearFirst, "20190131", false},
      {"19/1/31", DateOrder::DayFirst, "19310119", false},
      {"19-1-31", DateOrder::DayFirst, "", false},
      {"19-1-31", DateOrder::MonthFirst, "", false},
      // sqlite3 quotes a date with its time after a blank: the same day; a quoted date alone is
      // no date while its quotes stay.
      {"\"2021-12-31 10:30:00\"", DateOrder::MonthFirst, "20211231", true},
      {"\"12/31/2021 00:00\"", DateOrder::MonthFirst, "20211231", false},
      {"\"2021-12-31\"", DateOrder::MonthFirst, "", false},
      {"\"2021-12-31 10:30:00", DateOrder::MonthFirst, "", false},
      {"1/1/985", DateOrder::MonthFirst, "", false},
      {"1/1/5", DateOrder::MonthFirst, "", false},
      {"2019-01-01 10:00:00", DateOrder::MonthFirst, "20190101", true},
      {"2019-01-01  23:59", DateOrder::MonthFirst, "20190101", true},
      {"2019-01-01T10:00:00.250Z", DateOrder::MonthFirst, "20190101", true},
      {"1/2/2019 9:30 PM", DateOrder::DayFirst, "20190201", true},
      // Midnight, as pandas writes a day with its time: nothing is dropped.
      {"2014-12-10 00:00:00", DateOrder::MonthFirst, "20141210", false},
      {"2014-12-10T00:00:00.000Z", DateOrder::MonthFirst, "20141210", false},
      {"12/10/2014 00:00", DateOrder::MonthFirst, "20141210", false},
      {"10/12/2014 12:00 AM", DateOrder::DayFirst, "20141210", false},
      {"2014-12-10 00:00:00.001", DateOrder::MonthFirst, "20141210", true},
      {"2014-12-10 00:00:01", DateOrder::MonthFirst, "20141210", true},
      {"2014-12-10 12:00 PM", DateOrder::MonthFirst, "20141210", true},
      {"2019-01-01 24:00", DateOrder::MonthFirst, "", false},
      {"2019-01-01 13:00 PM", DateOrder::MonthFirst, "", false},
      {"2019-01-01 10:00.5", DateOrder::MonthFirst, "", false},
      {"2019-01-01T", DateOrder::MonthFirst, "", false},
      {"2019-01-01 noon", DateOrder::MonthFirst, "", false},
      {"2019-01-0110:00", DateOrder::MonthFirst, "", false},
      // ISO 8601's basic form, as a house-sales table writes a day: read as the day, the time
      // dropped as after any other date (its midnight losing nothing); one that is no day or no
      // time is no date.
      {"20141013T000000", DateOrder::MonthFirst, "20141013", false},
      {"20141013T000000", DateOrder::DayFirst, "20141013", false},
      {"20141013T0000", DateOrder::MonthFirst, "20141013", false},
      {"20141013T000000.000Z", DateOrder::MonthFirst, "20141013", false},
      {"20141013T000000.5", DateOrder::MonthFirst, "20141013", true},
      {"20141013T000100", DateOrder::MonthFirst, "20141013", true},
      {"20141013T103000", DateOrder::MonthFirst, "20141013", true},
      {"20141013T1030", DateOrder::MonthFirst, "20141013", true},
      {"20141013T103000.5Z", DateOrder::MonthFirst, "20141013", true},
      {"20141013T10:30:00", DateOrder::MonthFirst, "20141013", true},
      {"20141013 10:30:00", DateOrder::MonthFirst, "20141013", true},
      {"20150231T000000", DateOrder::MonthFirst, "", false},
      {"20141013T240000", DateOrder::MonthFirst, "", false},
      {"20141013T106000", DateOrder::MonthFirst, "", false},
      {"20141013T10300", DateOrder::MonthFirst, "", false},
      {"20141013T", DateOrder::MonthFirst, "", false},
      {"20141013X000000", DateOrder::MonthFirst, "", false},
      {"2014101T0000000", DateOrder::MonthFirst, "", false},
  };
  for (const Row& r : rows) {
    bool timeDropped = !r.timeDropped;
    EXPECT_EQ(m001GetStdDate(r.text, r.order, timeDropped), r.standard) << '"' << r.text << '"';
    EXPECT_EQ(timeDropped, r.timeDropped) << '"' << r.text << '"';
  }
}

// A column of texts shaped like dates, read or not, is said to be read as text: dates of a form
// the import does not read are found so.
TEST(DateTest, ADateLooksLikeOneWhetherReadOrNot) {
  const struct Row {
    const char* text;
    bool looks;
  } rows[] = {{"2019-01-01", true},  {"31.12.2019", true},  {"12-31-19", true}, {"01jan2019", true},
              {"Jan 5, 2019", true}, {"5-Jan-19 10:00", true}, {"2019-01-01T10:00", true},
              {"20141013T250000", true}, {"20141013T000000", true}, {"20141013T", false}, {"2014101T3000000", false},
              {"1.2.3", false},      {"10.5", false},       {"A-12-7", false},  {"2019Q1", false},
              {"May", false},        {"Mayfield 12", false}, {"1/2/3/4", false}, {"", false}};
  for (const Row& r : rows) EXPECT_EQ(looksLikeDate(r.text), r.looks) << '"' << r.text << '"';
}

class Types : public ImportFolder {};

// The day-first reading is chosen for a whole column, from its sample: some text must read only
// so, and every text must read so.
TEST_F(Types, AColumnIsReadDayFirstOnlyWhenItsTextsNeedIt) {
  readVariables(writeFile("dates.csv", {"a,b,c,d,e",
                                        "1/2/2019,1/2/2019,1/2/2019,2019-01-05,20/1/2019",
                                        "20/3/2019,3/4/2019,20/3/2019,20/1/2019,",
                                        "1/1/2019,12/1/2019,2/28/2019,1/1/2019,25/12/19"}));
  const struct {
    int16_t variable;
    DateOrder order;
    int16_t line;
  } columns[] = {
      {1, DateOrder::DayFirst, 3},    // 20/3/2019 reads only day first
      {2, DateOrder::MonthFirst, 0},  // every text reads month first
      {3, DateOrder::MonthFirst, 0},  // 2/28/2019 reads only month first
      {4, DateOrder::DayFirst, 3},    // a year-first date reads either way
      {5, DateOrder::DayFirst, 2},    // an empty text is missing, not a text
  };
  for (const auto& c : columns) {
    const SampleDateReading reading = sampleDateReading(c.variable, DateOrderChoice::Judged);
    EXPECT_EQ(reading.order, c.order) << "column " << c.variable;
    EXPECT_EQ(reading.dayFirstLine, c.line) << "column " << c.variable;
    EXPECT_EQ(gVariableTypes(c.variable), kDateType) << "column " << c.variable;
  }
  EXPECT_EQ(checkSampleDate(1).message, " Dates read day first (d/m/yyyy)");
  EXPECT_EQ(checkSampleDate(3).message, " 1 invalid date text field");
}


// The order most dates prove wins: a thousand dates day first and one typed month first make a
// column of dates read day first, and W4 says of the typo what the build says, in the bar's
// count wherever it stands: in the sample or after it.
TEST_F(Types, AColumnIsReadInTheOrderMostDatesProve) {
  const struct {
    const char* name;
    int32_t typoLine;
    DateOrder order;
    const char* message;
  } rows[] = {
      {"a typo in the sample", 502, DateOrder::DayFirst, " Day first; 1 date month first, no date"},
      {"a typo after the sample", 1002, DateOrder::DayFirst, " Day first; 1 date month first, no date"},
      // The mirror: one date that reads only day first among month-first ones is the odd one.
      {"a day-first date among month-first ones", 0, DateOrder::MonthFirst, " 1 invalid date text field"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> lines{"date,v"};
    for (int k = 0; k < 1000; ++k) {
      const std::string day = std::to_string(1 + k % 28);
      const std::string month = std::to_string(1 + k / 28 % 12);
      lines.push_back((row.typoLine == 0 ? month + "/" + day : day + "/" + month) + "/2010,1");
    }
    if (row.typoLine != 0)
      lines.insert(lines.begin() + (row.typoLine - 1), "2/13/2011,2");
    else
      lines.insert(lines.begin() + 9, "13/2/2011,2");
    readVariables(writeFile("typo.csv", lines));
    ASSERT_EQ(gVariableTypes(1), kDateType);
    const SampleDateReading reading = sampleDateReading(1, DateOrderChoice::Judged);
    EXPECT_EQ(reading.order, row.order);
    const SampleValueCheck check = checkSampleDate(1);
    EXPECT_EQ(check.message, row.message);
    if (row.order == DateOrder::DayFirst) {
      EXPECT_EQ(reading.monthFirstOnly, 1);
      EXPECT_EQ(reading.monthFirstLine, row.typoLine);
      EXPECT_NE(check.tip.find("\"2/13/2011\", line " + std::string(row.typoLine == 502 ? "502" : "1,002") +
                               "): the column is read day first (d/m/yyyy), as most of its dates prove"),
                std::string::npos)
          << check.tip;
    }
  }
}

TEST_F(Types, GuessedFromTheSampleWithMisfitsCounted) {
  readVariables(writeFile("mixed.csv", {"Name;Count;When;Code",
                                        "alpha;1;2024-01-05;1.50",
                                        "beta;2;2024/01/06;1.5",
                                        "alpha;x;1/7/2024;x",
                                        ";4;notadate;",
                                        "gamma;;20240108;7"}));
  EXPECT_EQ(gDelimiter, ";");
  ASSERT_EQ(gVariableCount, 4);
  EXPECT_EQ(gVariableNames(3), "When");
  EXPECT_EQ(gVariableTypes(1), kCharacterType);
  EXPECT_EQ(gVariableTypes(2), kNumericType);
  EXPECT_EQ(gVariableTypes(3), kDateType);
  EXPECT_EQ(gVariableTypes(4), kNumericType);
  EXPECT_EQ(checkSampleNumeric(2).message, " 1 invalid numeric text field");
  EXPECT_EQ(checkSampleNumeric(2).missing, 1);
  EXPECT_EQ(checkSampleDate(3).message, " 1 invalid date text field");
  EXPECT_EQ(checkSampleDate(3).lines, std::vector<int16_t>{5});
  int16_t measures = 0;
  m002CountNoMeasures(measures);
  EXPECT_EQ(measures, 3);
}

// W4 counts as the build converts: a number no cube can hold is invalid, and W3 marks its line.
TEST_F(Types, NumbersNoCubeHoldsAreInvalidInTheSample) {
  readVariables(writeFile("range.csv", {"Town,Rain", "A,1e400", "B,3.5e38", "C,-3.4e38", "D,2", "E,3.39e38"}));
  ASSERT_EQ(gVariableTypes(2), kNumericType);
  const SampleValueCheck check = checkSampleNumeric(2);
  EXPECT_EQ(check.message, " 3 invalid numeric text fields");
  EXPECT_EQ(check.lines, (std::vector<int16_t>{2, 3, 4}));
}

TEST_F(Types, FractionRules) {
  // Two numbers of three: Numeric; one of two: not; 8-digit non-dates are plain numbers; a column
  // the file gives no value at all holds nothing a measure could not.
  readVariables(writeFile("fractions.csv", {"A,B,C,D", "1,1,20241399,", "2,w,20241398,", "z,,20241397,"}));
  EXPECT_EQ(gVariableTypes(1), kNumericType);
  EXPECT_EQ(gVariableTypes(2), kCharacterType);
  EXPECT_EQ(gVariableTypes(3), kNumericType);
  EXPECT_EQ(gVariableTypes(4), kNumericType);
}

// The type guess of one column "x" beside a column "id" that always has a value, from files as R,
// Stata, pandas and European spreadsheets write them.
struct GuessCase {
  const char* name;
  std::string header;                // "id" and "x" joined by the file's delimiter
  std::vector<std::string> lines;    // the data lines
  int16_t type;                      // of "x"
  bool decimalComma;
  int32_t firstValueLine;            // 0 when typed from the sample, -1 when the file has no value of it
  std::string numericCheck;          // W4's message for "x" taken as Numeric, over the whole file
};

std::vector<std::string> repeated(const std::string& line, int n) { return std::vector<std::string>(size_t(n), line); }

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// 26 numbers among 202 texts that R writes for a missing one.
std::vector<std::string> mostlyMissing(const std::string& missingText) {
  std::vector<std::string> lines;
  for (int i = 0; i < 228; ++i) lines.push_back("r," + (i % 8 == 0 && i / 8 < 26 ? std::to_string(i) + ".5" : missingText));
  return lines;
}

const GuessCase kGuessCases[] = {
    {"MostlyR_NA", "id,x", mostlyMissing("NA"), kNumericType, false, 0, " 202 NA texts"},
    {"MostlyNaNInLowerCase", "id,x", mostlyMissing("nan"), kNumericType, false, 0, " 202 NA texts"},
    {"MostlyNULL", "id,x", mostlyMissing("Null"), kNumericType, false, 0, " 202 NA texts"},
    {"MostlySpreadsheetNA", "id,x", mostlyMissing("#N/A"), kNumericType, false, 0, " 202 NA texts"},
    {"MostlySlashNA", "id,x", mostlyMissing("n/a"), kNumericType, false, 0, " 202 NA texts"},
    // A word that is no missing-number text still counts against a number.
    {"MostlyNone", "id,x", mostlyMissing("none"), kCharacterType, false, 0, " 202 invalid numeric text fields"},
    {"DecimalCommasBySemicolons", "id;x", {"a;3,26", "b;-0,5", "c;", "d;12", "e;NA"}, kNumericType, true, 0,
     " 1 NA text"},
    // W4 says the marks a column is read with, and what its first such value became.
    {"DecimalCommasByTabs", "id\tx", {"a\t3,26", "b\t1,5"}, kNumericType, true, 0, R"x( "3,26" read as 3.26)x"},
    // A comma file writes them in quotes, which show the comma is no delimiter.
    {"CommasInQuotesOfACommaFile", "id,x", {"a,\"3,26\"", "b,\"1,5\""}, kNumericType, true, 0,
     R"x( "3,26" read as 3.26)x"},
    // "1,993" is either mark alone; a value beside it that only a decimal comma reads decides.
    {"ADecimalCommaProvedBesideEitherMark", "id,x", {"a,\"1,993\"", "b,\"11,9144596780783\"", "c,5"}, kNumericType,
     true, 0, R"x( "1,993" read as 1.993)x"},
    {"EitherMarkAloneInQuotesGroups", "id,x", {"a,\"1,993\"", "b,\"2,500\"", "c,5"}, kNumericType, false, 0,
     R"x( "1,993" read as 1993)x"},
    {"GroupsAndADecimalCommaInQuotes", "id,x", {"a,\"1.234,50\"", "b,\"12,00\""}, kNumericType, true, 0,
     R"x( "1.234,50" read as 1234.5)x"},
    // A point beside the comma is a thousands mark: the column is read with both.
    {"AThousandsPoint", "id;x", {"a;1.234,5", "b;2,5", "c;3,5"}, kNumericType, true, 0,
     R"x( "1.234,5" read as 1234.5)x"},
    {"ThousandsCommasByTabs", "id\tx", {"a\t1,000", "b\t12,500"}, kNumericType, false, 0, R"x( "1,000" read as 1000)x"},
    {"PointsAndCommas", "id;x", {"a;1.5", "b;2.5", "c;2,5"}, kNumericType, false, 0, " 1 invalid numeric text field"},
    {"WholeNumbersOnly", "id;x", {"a;1", "b;2"}, kNumericType, false, 0, ""},
    // Days written yyyymmdd are numbers too: as many days as other numbers make a measure, said at
    // the column; so do three days beside three other numbers of eight digits, and two days, a
    // number and a word.
    {"AsManyDaysAsOtherNumbers", "id,x", {"a,20190131", "b,20190201", "c,5", "d,7"}, kNumericType, false, 0,
     R"x( Read as numbers, not dates: "20190131")x"},
    {"AsManyDaysAsOtherEightDigitNumbers", "id,x",
     {"a,20190131", "b,20190201", "c,20190202", "d,12345678", "e,23456789", "f,34567890"}, kNumericType, false, 0,
     R"x( Read as numbers, not dates: "20190131")x"},
    {"DaysANumberAndAWord", "id,x", {"a,20190131", "b,20190201", "c,5", "d,w"}, kNumericType, false, 0,
     " 1 invalid numeric text field"},
    {"NumbersStartingAfterTheSample", "id,x", joined(repeated("a,", 1100), repeated("b,7", 400)), kNumericType, false,
     1102, " 1000 missing text fields"},
    {"DatesStartingAfterTheSample", "id,x", joined(repeated("a,", 1000), repeated("b,2024-01-05", 3)), kDateType,
     false, 1002, " 3 invalid numeric text fields"},
    {"WordsStartingAfterTheSample", "id,x", joined(repeated("a,", 1200), {"b,x", "b,7", "b,y"}), kCharacterType, false,
     1202, " 2 invalid numeric text fields"},
    {"DecimalCommasStartingAfterTheSample", "id;x", joined(repeated("a;", 1050), {"b;2,5", "b;NA"}), kNumericType, true,
     1052, " 1 NA text"},
    {"MissingTextsAloneInTheSample", "id,x", joined(repeated("a,NA", 1000), {"b,7", "b,8"}), kNumericType, false,
     1002, " 1,000 NA texts"},
    {"NoValueInTheFile", "id,x", repeated("a,", 1300), kNumericType, false, -1, " 1000 missing text fields"},
    {"NoValueInASmallFile", "id,x", {"a,", "b, ", "c"}, kNumericType, false, -1, " 3 missing text fields"},
    // An empty line is no record: only the short lines' fields are missing, as the build counts them.
    {"EmptyLinesAmongShortOnes", "id,x", {"a,1", "", "b", "", "", "c,2", "d"}, kNumericType, false, 0,
     " 2 missing text fields"},
};

// The guess from the sample's texts alone, where the file went away after its sample was read,
// weighs days as the file's reading does.
TEST(TypeGuessOfTexts, DaysWrittenYyyymmddAreNumbersToo) {
  const struct {
    const char* name;
    std::vector<std::string_view> texts;
    int16_t type;
  } rows[] = {
      {"as many days as numbers", {"20190131", "20190201", "5", "7"}, kNumericType},
      {"one day fewer", {"20190131", "5", "7"}, kNumericType},
      {"one day more", {"20190131", "20190201", "20190202", "7"}, kDateType},
      {"two days, a number and a word", {"20190131", "20190201", "5", "w"}, kNumericType},
      {"words mostly", {"a", "b", "20190131", "5"}, kCharacterType},
  };
  for (const auto& row : rows)
    EXPECT_EQ(dataTypeName(guessVariableType(row.texts, '.')), std::string(dataTypeName(row.type))) << row.name;
}

class TypeGuess : public ImportFolder, public testing::WithParamInterface<GuessCase> {};

TEST_P(TypeGuess, WeighsWhatAColumnHolds) {
  const GuessCase& c = GetParam();
  gRemoveQuotes = 1;
  readVariables(writeFile("guess.txt", joined({c.header}, c.lines)));
  ASSERT_EQ(gVariableCount, 2);
  EXPECT_EQ(dataTypeName(gVariableTypes(2)), std::string(dataTypeName(c.type)));
  EXPECT_EQ(gVariableTypes(1), kCharacterType);
  EXPECT_EQ(gVariableGuesses(2).decimalComma, c.decimalComma);
  EXPECT_EQ(gVariableGuesses(2).typedAfterSample, c.firstValueLine != 0);
  EXPECT_EQ(gVariableGuesses(2).firstValueLine, std::max(c.firstValueLine, 0));
  EXPECT_EQ(checkSampleNumeric(2).message, c.numericCheck);
}

INSTANTIATE_TEST_SUITE_P(Files, TypeGuess, testing::ValuesIn(kGuessCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The user's own choice of a late column's type is no guess the build should speak of.
TEST_F(Types, ChoosingALateColumnsTypeEndsTheGuess) {
  readVariables(writeFile("late.csv", joined({"id,x"}, joined(repeated("a,", 1001), {"b,7"}))));
  ASSERT_TRUE(gVariableGuesses(2).typedAfterSample);
  chooseVariableType(2, kCharacterType);
  EXPECT_FALSE(gVariableGuesses(2).typedAfterSample);
}

TEST(Choices, DefaultsAndRulesByType) {
  gVariableCount = 3;
  gVariableNames.ReDim(1, 3);
  gVariableTypes.ReDim(1, 3);
  gVariableTypes(1) = kNumericType;
  gVariableTypes(2) = kDateType;
  gVariableTypes(3) = kCharacterType;
  chooseAllVariables();
  m006InitDimenMeasChoice();
  EXPECT_EQ(gChoiceDimenFlags(1), 0);
  EXPECT_EQ(gChoiceMeasFlags(1), 1);
  EXPECT_EQ(gChoiceDimenFlags(2), 1);
  EXPECT_EQ(gChoiceMeasFlags(2), 1);
  EXPECT_EQ(gChoiceDimenFlags(3), 1);
  EXPECT_EQ(gChoiceMeasFlags(3), 0);
  EXPECT_EQ(toggleChoiceMeas(1), " Can be NO only if Dimen = YES  (for Numeric data)");
  EXPECT_EQ(toggleChoiceDimen(1), "");
  EXPECT_EQ(toggleChoiceMeas(1), "");
  EXPECT_EQ(toggleChoiceDimen(1), " Can be NO only if Meas = YES  (for Numeric data)");
  EXPECT_EQ(toggleChoiceDimen(2), " Dimen cannot be NO for Date data");
  EXPECT_EQ(toggleChoiceMeas(2), " Meas cannot be NO for Date data");
  EXPECT_EQ(toggleChoiceDimen(3), " Dimen cannot be NO for Character data");
  EXPECT_EQ(toggleChoiceMeas(3), " Meas cannot be YES for Character data");
}

// A text is a number in a notation not read when what stands around and between its digits can
// be set aside, whatever combination it is; a text that is a number as it stands, or no number
// once anything is set aside (a phone number, a date, a code), is none.
TEST(UnreadNotations, WhatIsSetAsideToFindTheNumber) {
  const struct {
    const char* text;
    uint16_t notations;  // 0: no such text
  } rows[] = {
      {"1'234.50", kApostropheGroupsNotation},
      {"1\u2019234.50", kApostropheGroupsNotation},
      {"1 234,50", kBlankGroupsNotation},
      {"1\u00A0234,50", kBlankGroupsNotation},
      {"1<U+202F>234,50", kBlankGroupsNotation},
      {"1234.00-", kMinusAfterNotation},
      {"\u22123.5", kDashAsMinusNotation},
      {"<U+2212>3.5", kDashAsMinusNotation},
      {"EUR 12,50", kCurrencyCodeNotation},
      {"12.50 CHF", kCurrencyCodeNotation},
      {"\u20AC 1 234,50-", kCurrencySignNotation | kBlankGroupsNotation | kMinusAfterNotation},
      {"<U+20B9>12,34,567.00", kCurrencySignNotation},
      {"<U+20B9>1,234,56,789.00", kCurrencySignNotation | kUnevenGroupsNotation},
      {"1,234,56,789.00", kUnevenGroupsNotation},
      {"12,34,567.00", 0},
      {"1.5D+03", kFortranExponentNotation},
      {"(1'234)", kParenthesesNotation | kApostropheGroupsNotation},
      {"12.5 %", kPercentNotation},
      {"1,5", kDecimalCommaNotation},
      {"1.5", 0},
      {"-1,234.50", 0},
      {"555 123 4567", 0},
      {"12 34", 0},
      {"31.12.2019", 0},
      {"12-34", 0},
      {"USA 12", 0},
      {"EURO 12", 0},
      {"A1", 0},
      {"?", 0},
      // Parentheses or a sign around blanks alone: nothing is left once they are set aside.
      {"( )", 0},
      {"(\u00A0)", 0},
      {"(  <U+202F>)", 0},
      {"-( )", 0},
      {"$( )", 0},
      // A laboratory's value below or above its limits, and units typed after a number.
      {"<0.5", kComparisonNotation},
      {"> 100", kComparisonNotation},
      {"<=5", kComparisonNotation},
      {">=1,5", kComparisonNotation},
      {"~5", kComparisonNotation},
      {"\u22640.5", kComparisonNotation},
      {"<U+2264>0.5", kComparisonNotation},
      {"<U+2248>12", kComparisonNotation},
      {"<-5", kComparisonNotation},
      {"5 mg", kUnitNotation},
      {"12.5kg", kUnitNotation},
      {"3 mmol/L", kUnitNotation},
      {"37\u00B0C", kUnitNotation},
      {"2,5 \u00B5g", kUnitNotation},
      {"20 m2", kUnitNotation},
      {"5 tablets", kUnitNotation},
      {"<0.5 mg/L", kComparisonNotation | kUnitNotation},
      {"1 234,5 kg", kBlankGroupsNotation | kUnitNotation},
      {"12abc", 0},
      {"1st", 0},
      {"5A", 0},
      {"2019 Q1", 0},
      {"2019 Jan", 0},
      {"10 AM", 0},
      {"12 Main St", 0},
      {"<LOD", 0},
      {"<>", 0},
      {"1.5e", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const std::optional<UnreadNumberText> unread = unreadNotationOf(row.text, false);
    EXPECT_EQ(unread ? unread->notations : 0, row.notations);
  }
}

// What was set aside is named in the reason: the comparison mark and the unit as written.
TEST(UnreadNotations, TheReasonNamesTheMarkAndTheUnit) {
  const struct {
    const char* text;
    const char* words;
  } rows[] = {
      {"<0.5", "is a number after the comparison mark \"<\", which is not read"},
      {">=100", "is a number after the comparison mark \">=\", which is not read"},
      {"~5", "is a number after the comparison mark \"~\", which is not read"},
      {"5 mg/L", "is a number with the unit \"mg/L\", which is not read"},
      {"<0.5 mg", "is a number after the comparison mark \"<\" and with the unit \"mg\", which is not read"},
      {"18 061,58", "is a number with blanks between groups of its digits, which is not read"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const std::optional<UnreadNumberText> unread = unreadNotationOf(row.text, true);
    ASSERT_TRUE(unread);
    EXPECT_EQ(unreadNotationWords(*unread), row.words);
  }
}

// A column read as text is said whichever of its values comes first: a decimal comma that a ";"
// file reads gives way to a later value in another notation, which is why the column is text.
TEST(UnreadNotations, SaidWhateverValueComesFirst) {
  const struct {
    const char* name;
    NotationCounts counts;
    bool commasAllowed;
    const char* said;  // "" nothing
  } rows[] = {
      {"DecimalCommaFirstThenBlanks", {4, 0, false, 4, "965,09", 2, "18 061,58 kg", 3}, true, "18 061,58 kg"},
      {"DecimalCommaFirstThenComparison", {4, 1, false, 3, "0,5", 2, "<0,5", 4}, true, "<0,5"},
      {"DecimalCommasAloneInAFileThatReadsThem", {4, 0, false, 4, "965,09", 2, "", 0}, true, ""},
      {"DecimalCommaWhereNoneIsRead", {4, 0, false, 4, "965,09", 2, "", 0}, false, "965,09"},
      {"FewNumbers", {5, 0, false, 2, "<0.5", 2, "<0.5", 2}, true, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<UnreadNumberText> said = unreadNumbersOfCounts(row.counts, row.commasAllowed);
    EXPECT_EQ(said ? said->text : "", row.said);
  }
}

}  // namespace
