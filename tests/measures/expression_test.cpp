// The definition language: refusals with the characters they select, and evaluation of records.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "cube/cube_record.h"
#include "cube/cube_state.h"
#include "measures/defined_measure.h"
#include "measures/expression.h"

namespace {

// A cube of `columns` measures; rows are records.
void makeMeasureCube(const std::vector<std::vector<float>>& rows) {
  // The cube is a global that other tests also fill, so it is replaced whole and no subset, slide
  // or measure of an earlier test remains.
  gCube = CubeRecord{};
  const int32_t n = int32_t(rows.size());
  // The first row alone sets the number of measures. The copy below reads that many values from
  // each row, so no later row may be shorter. With no rows at all the cube still gets one measure.
  const int16_t m = int16_t(rows.empty() ? 1 : rows[0].size());
  gCube.Header.RecordCount = n;
  gCube.Header.MeasureCount = m;
  // Both dimensions count from 1. An empty cube still gets one row, which keeps the upper bound
  // from falling below the lower one.
  gCube.MeasureValues.ReDim(1, n < 1 ? 1 : n, 1, m);
  for (int32_t r = 1; r <= n; ++r)
    for (int16_t j = 1; j <= m; ++j) gCube.MeasureValues(r, j) = rows[size_t(r - 1)][size_t(j - 1)];
}

// M1 = 2, M2 = 3, M3 = 4, M4 missing.
void makeOneRecordCube() { makeMeasureCube({{2, 3, 4, kMissingValue}}); }

// What one check returned: status 0 for an accepted definition, 1 with a message for a refused
// one.
struct Checked {
  int16_t status = 0;
  std::string message;
};

// Normalises before checking, so blanks and lower case in a test's text are dealt with first.
// m023EvaluateRecord takes no definition, so it works on what the last check left in global state;
// call this before evaluating.
Checked checkText(const std::string& text) {
  Checked c;
  m023CheckDefinition(m023NormaliseDefinition(text), c.status, c.message);
  return c;
}

// One definition and its outcome for the record 2, 3, 4, missing. The valid flag decides whether
// value or reason is compared; the other is ignored.
struct ValueRow {
  const char* name;
  const char* text;
  bool valid;
  double value;         // when valid
  const char* reason;   // when not
  int16_t missingAsZero;
};

class ExpressionValues : public ::testing::TestWithParam<ValueRow> {};

TEST_P(ExpressionValues, EvaluatesTheRecord) {
  const ValueRow& row = GetParam();
  makeOneRecordCube();
  gTreatMissingAsZero = row.missingAsZero;
  const Checked c = checkText(row.text);
  ASSERT_EQ(c.status, 0) << c.message;
  float value = 0;
  InvalidReason reason;
  const bool ok = m023EvaluateRecord(1, value, reason);
  // Put back before the assertions below, because a failing ASSERT leaves the function at once and
  // the next row would inherit the setting.
  gTreatMissingAsZero = 0;
  ASSERT_EQ(ok, row.valid) << invalidReasonText(reason);
  // The comparison allows for rounding in single precision, so the expected double is narrowed to
  // float first.
  if (row.valid) EXPECT_FLOAT_EQ(value, float(row.value));
  else EXPECT_EQ(invalidReasonText(reason), row.reason);
}

// Operators apply strictly from left to right, with no precedence: M1+M2XM3 is (2+3)X4 = 20, 2+3^2
// is 5^2 = 25 and 2^3^2 is 8^2 = 64. A leading minus belongs to the first operand, so -M1^2 is
// (-2)^2 = 4. Groups come first: M1X(M2+M3) is 2X7 = 14. An empty group counts as 0, which is why
// LOG() fails as the log of a non-positive number. When two groups fail, the reason expected is
// that of the first.
const ValueRow kExpressionValueRows[] = {
    {"LeftToRight", "M1+M2XM3", true, 20, "", 0},
    {"NoPrecedence", "10-2X3", true, 24, "", 0},
    {"LeadingMinusAppliesFirst", "-M1^2", true, 4, "", 0},
    {"DivisionChain", "8/M1/M1", true, 2, "", 0},
    {"PowerChain", "2^3^2", true, 64, "", 0},
    {"PowerAfterSum", "2+3^2", true, 25, "", 0},
    {"LeadingPlus", "+M1", true, 2, "", 0},
    {"BlanksAndLowerCase", "exp( m1 ) x 0 + m 2", true, 3, "", 0},
    {"GroupsFirst", "M1X(M2+M3)", true, 14, "", 0},
    {"EmptyGroupIsZero", "()", true, 0, "", 0},
    {"ExponentNumbers", "1.5E-3X2E+05+.5", true, 300.5, "", 0},
    {"LeadingZeroMeasure", "M003", true, 4, "", 0},
    {"LineBreakIsSkipped", "M1\n+M2", true, 5, "", 0},
    {"FunctionsLogSqrAbs", "LOG(100)+SQR(M3)+ABS(0-M1)", true, 6, "", 0},
    {"NaturalLog", "NLOG(EXP(M1))", true, 2, "", 0},
    {"DivisionByZero", "M1/(M3-4)", false, 0, "Division by Zero", 0},
    {"ZeroOverZero", "0/0", false, 0, "Division by Zero", 0},
    {"FractionalPowerOfNegative", "(0-8)^(1/3)", false, 0, "Invalid Exponent = 0.3333333", 0},
    {"HalfPowerOfNegative", "(0-8)^(1/2)", false, 0, "Invalid Exponent = 0.5", 0},
    {"SquareRootOfNegative", "SQR(0-M1)", false, 0, "Square Root of Negative Number", 0},
    {"LogOfZero", "LOG(M1-2)", false, 0, "Log Base 10 of Non-Positive Number", 0},
    {"LogOfEmptyGroup", "LOG()", false, 0, "Log Base 10 of Non-Positive Number", 0},
    {"NaturalLogOfNegative", "NLOG(0-1)", false, 0, "Natural Log of Non-Positive Number", 0},
    {"MissingMeasure", "M4+1", false, 0, "M4 is Missing", 0},
    {"MissingAsZero", "M4+1", true, 1, "", 1},
    {"GroupReasonWins", "(M1/0)+SQR(0-1)", false, 0, "Division by Zero", 0},
    // Beyond the single range: stored values would read as the invalid or missing code.
    {"ProductBeyondSingle", "1E30X1E30", false, 0, "Unknown Reason", 0},
    {"ExpOverflow", "EXP(1000)", false, 0, "Unknown Reason", 0},
    {"PowerBeyondSingle", "10^39", false, 0, "Invalid Exponent = 39", 0},
    {"GroupBeyondSingleAfterDivide", "1/(1E30X1E30)", false, 0, "Division by Zero", 0},
};

// The row name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits or underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(Rows, ExpressionValues, ::testing::ValuesIn(kExpressionValueRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExpressionValues, InvalidMeasureValueIsInvalidEitherWay) {
  makeMeasureCube({{kInvalidValue, 1}});
  // Treating missing values as zero must not rescue an invalid one, so the same sum has to fail
  // for the same reason under both settings.
  for (int16_t zero : {int16_t(0), int16_t(1)}) {
    gTreatMissingAsZero = zero;
    ASSERT_EQ(checkText("M1+M2").status, 0);
    float v = 0;
    InvalidReason reason;
    EXPECT_FALSE(m023EvaluateRecord(1, v, reason));
    EXPECT_EQ(invalidReasonText(reason), "M1 is Invalid");
  }
  gTreatMissingAsZero = 0;
}

// One refused definition. Positions count from 0 in the normalised text: in M1X10000E35 the bad
// number starts at 3 and is 8 characters long.
struct RefusalRow {
  const char* name;
  const char* text;
  const char* message;
  int32_t selStart;  // -1: selection unchanged
  int32_t selLength;
};

class ExpressionRefusals : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(ExpressionRefusals, RefusesWithMessageAndSelection) {
  const RefusalRow& row = GetParam();
  // Three measures are enough for M1 to M3 to be accepted, so rows using them fail for their
  // syntax, while M9 fails because it does not exist.
  makeMeasureCube({{2, 3, 4}});
  const Checked c = checkText(row.text);
  EXPECT_EQ(c.status, 1);
  EXPECT_EQ(c.message, row.message);
  EXPECT_EQ(gExpressionSelection.start, row.selStart);
  // With no selection the start is -1 and the length means nothing, so it is not compared.
  if (row.selStart >= 0) {
    EXPECT_EQ(gExpressionSelection.length, row.selLength);
  }
}

// "1+" and 400 nines: a plain number far beyond the range of a single.
constexpr auto kFourHundredDigits = [] {
  // 402 characters are filled in below; the last element stays zero from the initialisation and
  // ends the string, so data() can serve as C text in the table.
  std::array<char, 403> text{};
  text[0] = '1';
  text[1] = '+';
  // Positions 2 to 401 give 400 nines, the same start and length that the table expects to be
  // selected.
  for (size_t i = 2; i < 402; ++i) text[i] = '9';
  return text;
}();

// The selection shows how far a fault reaches. A bad operand is selected alone, as ABC in M1+ABC
// at 3, length 3. A fault in the order of operands and operators selects the whole expression
// around it, or only the inside of the group: M1X(M2X-M3) selects the six characters M2X-M3 from
// position 4. An unclosed parenthesis in M1+(M2 selects just that parenthesis.
const RefusalRow kExpressionRefusalRows[] = {
    {"StarIsNoOperator", "M1*M2", " Invalid Token", 0, 5},
    {"MeasureBeyondCount", "M9", " No such Measure", 0, 2},
    {"OperatorAfterOperator", "M1++M2", " Invalid Expression", 0, 6},
    {"UnclosedLeft", "M1+(M2", " There are more Left parentheses than Right parentheses", 3, 1},
    {"UnclosedOuter", "((M1)", " There are more Left parentheses than Right parentheses", 0, 5},
    {"FirstIsRight", ")M1(", " The First parenthesis cannot be a Right parenthesis", -1, 0},
    {"UnmatchedRight", "(M1))", " No matching Left parenthesis", 4, 1},
    {"MeasureZero", "M0", " Invalid Token", 0, 2},
    {"MeasureFourDigits", "M1000", " Invalid Token", 0, 5},
    {"TwoPoints", "1..5", " Invalid Token", 0, 4},
    {"ExponentThreeDigits", "1E100", " Invalid Token", 0, 5},
    {"ExponentTooLarge", "1E36", " Invalid Token", 0, 4},
    {"ExponentNoDigits", "2E", " Invalid Token", 0, 2},
    // Numbers of the right form that convert to no single value.
    {"LoneDotAtStart", ".+1", " Invalid Token", 0, 1},
    {"LoneDotAfterDivide", "1/.", " Invalid Token", 2, 1},
    {"FourHundredDigits", kFourHundredDigits.data(), " Invalid Token", 2, 400},
    {"MantissaBeyondSingle", "M1X10000E35", " Invalid Token", 3, 8},
    {"TheInvalidCode", "340000000000000000000000000000000000000", " Invalid Token", 0, 39},
    {"TokenAfterOperator", "M1+ABC", " Invalid Token", 3, 3},
    {"NumberBeforeFunction", "2LOG(M1)", " Invalid Token", 0, 4},
    {"FunctionWithoutGroup", "LOGM1", " Invalid Token", 0, 5},
    {"GroupAfterMeasure", "M1(M2)", " Invalid Expression", 0, 6},
    {"FunctionAlone", "LOG", " Invalid Expression", 0, 3},
    {"InsideGroup", "M1X(M2X-M3)", " Invalid Expression", 4, 6},
    {"LeadingTimes", "XM1", " Invalid Expression", 0, 3},
    {"TrailingOperator", "M1+", " Invalid Expression", 0, 3},
    {"LineBreakInsideOperand", "M1\n2", " No such Measure", 0, 4},
};

INSTANTIATE_TEST_SUITE_P(Rows, ExpressionRefusals, ::testing::ValuesIn(kExpressionRefusalRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExpressionLimits, FiftyPairsPassFiftyOneAreRefused) {
  makeMeasureCube({{2}});
  // Fifty is the deepest nesting accepted. It is evaluated as well as checked, so both steps have
  // to manage the full depth.
  std::string fifty = std::string(50, '(') + "M1" + std::string(50, ')');
  EXPECT_EQ(checkText(fifty).status, 0);
  float v = 0;
  InvalidReason reason;
  ASSERT_TRUE(m023EvaluateRecord(1, v, reason));
  EXPECT_EQ(v, 2.0f);
  const Checked c = checkText(std::string(51, '(') + "M1" + std::string(51, ')'));
  EXPECT_EQ(c.status, 1);
  EXPECT_FALSE(c.message.empty());
}

TEST(ExpressionLimits, OverlongDefinitionIsRefused) {
  makeMeasureCube({{2}});
  // The text grows by two characters from a length of 2, so the loop ends at 32768, one past the
  // limit of 32767. Each operand is valid, which leaves length as the only ground for refusal.
  std::string text = "M1";
  while (text.size() <= 32767) text += "+1";
  const Checked c = checkText(text);
  EXPECT_EQ(c.status, 1);
  EXPECT_FALSE(c.message.empty());
}

TEST(ExpressionAcceptance, ExpAndExponentSignsStayInsideOperands) {
  makeMeasureCube({{2, 3}});
  // The X inside EXP must not be taken for the multiplication sign.
  EXPECT_EQ(checkText("EXP(M1)").status, 0);
  EXPECT_EQ(checkText("M1X(-M2)").status, 0);
  // The minus in 1E-35 belongs to the exponent, while the plus after it is an operator. 35 is
  // accepted as an exponent in either direction; the refusal table shows 1E36 turned down.
  EXPECT_EQ(checkText("1E-35+1E35").status, 0);
  // 1000E35 is 1E38 and still fits a single, unlike the 10000E35 refused above. A point may lack
  // digits on one side, but not on both.
  EXPECT_EQ(checkText("1000E35+5.+.5").status, 0);
}

}  // namespace
