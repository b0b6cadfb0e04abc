#include <gtest/gtest.h>

#include <cstring>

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

TEST(DateTest, FixedFormsWithACalendarCheck) {
  struct Row {
    const char* text;
    const char* standard;  // m001GetStdDate
  } rows[] = {{"20240131", "20240131"},  {"2024/01/31", "20240131"}, {"2024-1-31", "20240131"},
              {"2024.01.31", "20240131"}, {"1/31/2024", "20240131"},  {"12/1/2024", "20241201"},
              {" 2024-02-29 ", "20240229"}, {"2023-02-29", ""},       {"20230229", ""},
              {"31/1/2024", ""},          {"2024/01-31", "20240131"},         {"2024_01_31", "20240131"},
              {"20241301", ""},           {"Jan 31 2024", ""},        {"", ""},
              {"1/1/24", ""},             {"2024-01-31 10:00", ""}};
  for (const Row& r : rows) EXPECT_EQ(m001GetStdDate(r.text), r.standard) << '"' << r.text << '"';
  int16_t standard = -1;
  m002CheckForStdDate("20240229", standard);
  EXPECT_EQ(standard, 1);
  m002CheckForStdDate("20241301", standard);
  EXPECT_EQ(standard, 0);
}

class Types : public ImportFolder {};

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
  EXPECT_EQ(checkSampleNumeric(2).message, " 1 invalid numeric text fields");
  EXPECT_EQ(checkSampleNumeric(2).missing, 1);
  EXPECT_EQ(checkSampleDate(3).message, " 1 invalid date text fields");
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
  // Two numbers of three: Numeric; one of two: not; 8-digit non-dates are plain numbers.
  readVariables(writeFile("fractions.csv", {"A,B,C,D", "1,1,20241399,", "2,w,20241398,", "z,,20241397,"}));
  EXPECT_EQ(gVariableTypes(1), kNumericType);
  EXPECT_EQ(gVariableTypes(2), kCharacterType);
  EXPECT_EQ(gVariableTypes(3), kNumericType);
  EXPECT_EQ(gVariableTypes(4), kCharacterType);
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

}  // namespace
