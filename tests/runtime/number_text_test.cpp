/*
 * Checks the texts made from numbers: up to seven significant digits for a Single, up to fifteen
 * for a Double, and for labels as many as it takes to read the same double back. Trailing zeros
 * are dropped, and very large or small values change to an exponent of at least two digits. A
 * label can come from a double or straight from a text, and one table feeds both tests so that the
 * two ways stay in step. vbStr adds a place for the sign in front.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/runtime/number_text.h"

namespace {

struct SingleTextRow {
  const char* name;
  float value;
  const char* expected;
};

// Fixed form lasts as long as seven digits reach the point: 9999999 stays, while 12345678 is
// rounded to 1.234568E+07. At the small end 0.0001 is still fixed and 0.00001 becomes 1E-05. A
// float cannot hold 16777217, which is 2^24 + 1; it is stored as 16777216 and shown as
// 1.677722E+07.
constexpr SingleTextRow kSingleTextRows[] = {
    {"zero", 0.0f, "0"},
    {"negative zero", -0.0f, "0"},
    {"one and a half", 1.5f, "1.5"},
    {"trailing zeros dropped", 100.0f, "100"},
    {"seven digits", 1234567.0f, "1234567"},
    {"largest fixed", 9999999.0f, "9999999"},
    {"eight digits switch to exponent", 12345678.0f, "1.234568E+07"},
    {"ten million", 10000000.0f, "1E+07"},
    {"past two to the 24", 16777217.0f, "1.677722E+07"},
    {"ten to the fifteen", 1e15f, "1E+15"},
    {"decimals", 123.456f, "123.456"},
    {"a tenth, not its binary value", 0.1f, "0.1"},
    {"a third", 1.0f / 3.0f, "0.3333333"},
    {"two thirds rounded", 2.0f / 3.0f, "0.6666667"},
    {"negative", -2.5f, "-2.5"},
    {"smallest fixed", 0.0001f, "0.0001"},
    {"small fixed with digits", 0.00012345f, "0.00012345"},
    {"below 1E-04 switches", 0.00001f, "1E-05"},
    {"small exponent form", 1.5e-5f, "1.5E-05"},
    {"invalid marker", 3.4e38f, "3.4E+38"},
    {"missing marker", -3.4e38f, "-3.4E+38"},
};

TEST(NumberTextTest, SingleToText) {
  for (const SingleTextRow& row : kSingleTextRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(singleToText(row.value), row.expected);
  }
}

TEST(NumberTextTest, EqualSinglesGiveEqualTexts) {
  // The import's numeric labels: 1.50, 01.5 and 1.5 all read as the same Single.
  EXPECT_EQ(singleToText(1.50f), singleToText(1.5f));
}

struct DoubleTextRow {
  const char* name;
  double value;
  const char* expected;
};

constexpr DoubleTextRow kDoubleTextRows[] = {
    {"fifteen digits stay fixed", 123456789012345.0, "123456789012345"},
    {"ten to the fifteen", 1e15, "1E+15"},
    {"sum with binary noise", 0.1 + 0.2, "0.3"},
    {"a third", 1.0 / 3.0, "0.333333333333333"},
    {"a Single seen as a Double", static_cast<double>(0.1f), "0.100000001490116"},
    {"small", 0.00001, "1E-05"},
    {"negative", -1234.5, "-1234.5"},
};

TEST(NumberTextTest, DoubleToText) {
  for (const DoubleTextRow& row : kDoubleTextRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(doubleToText(row.value), row.expected);
  }
}

// A Numeric dimension's labels: each the fewest digits that read back as its number, so two
// numbers share a label exactly when they are one double.
constexpr DoubleTextRow kNumberLabelRows[] = {
    {"zero", 0.0, "0"},
    {"negative zero", -0.0, "0"},
    {"one and a half", 1.5, "1.5"},
    {"nine digits stay whole", 100000001.0, "100000001"},
    {"eight decimals", 0.49838599, "0.49838599"},
    {"a tenth", 0.1, "0.1"},
    {"sum with binary noise is its own number", 0.1 + 0.2, "0.30000000000000004"},
    {"a third", 1.0 / 3.0, "0.3333333333333333"},
    {"largest fixed", 999999999999999.0, "999999999999999"},
    {"ten to the fifteen, whole, in digits", 1e15, "1000000000000000"},
    {"a long id past a double's digits", 12345678901234567.0, "12345678901234568"},
    {"whole below 1E+20", 1e19, "10000000000000000000"},
    {"1E+20 switches", 1e20, "1E+20"},
    {"a fraction past 1E+15", 1234567890123456.5, "1.2345678901234565E+15"},
    {"smallest fixed", 0.0001, "0.0001"},
    {"below 1E-04 switches", 0.00001, "1E-05"},
    {"small with digits", 1.2345e-7, "1.2345E-07"},
    {"negative", -2.5, "-2.5"},
};

// Labels leave fixed form at different points. A whole number stays in digits below 1E+20, whereas
// a number with a fraction is already in exponent form past 1E+15.
TEST(NumberTextTest, NumberLabelText) {
  for (const DoubleTextRow& row : kNumberLabelRows) {
    SCOPED_TRACE(row.name);
    const std::string label = numberLabelText(row.value);
    EXPECT_EQ(label, row.expected);
    // Compared exactly, because an approximate match would let a label with too few digits pass.
    // Negative zero passes with the label "0", since 0.0 and -0.0 compare equal.
    EXPECT_EQ(std::stod(label), row.value);
  }
}

// The label read from a number's text: the value as written, in the form of numberLabelText, so
// that it agrees with the double's label wherever the double holds the digits.
TEST(NumberTextTest, NumberLabelOfText) {
  // The mark is the decimal sign, so "-3,260" with a comma is -3.26. Digits are kept as written
  // and not passed through a double: 1234567890123456789 and its neighbour ending in 788 round to
  // the same double, yet get two labels. A text that is no number gives an empty label.
  const struct {
    const char* name;
    const char* text;
    char mark;
    const char* expected;
  } rows[] = {
      {"trailing zeros", "1.50", '.', "1.5"},
      {"leading zeros", "01.5", '.', "1.5"},
      {"a sign and blanks", " +2 ", '.', "2"},
      {"negative zero", "-0.000", '.', "0"},
      {"a fraction alone", ".5", '.', "0.5"},
      {"a point at the end", "5.", '.', "5"},
      {"smallest fixed", "0.0001", '.', "0.0001"},
      {"below 1E-04", "0.00001", '.', "1E-05"},
      {"an exponent", "1.2345e-7", '.', "1.2345E-07"},
      {"an exponent making it whole", "12.5E2", '.', "1250"},
      {"largest fixed", "999999999999999", '.', "999999999999999"},
      {"ten to the fifteen", "1000000000000000", '.', "1000000000000000"},
      {"a 17-digit id as written", "12345678901234567", '.', "12345678901234567"},
      {"past a double's digits", "1234567890123456789", '.', "1234567890123456789"},
      {"its neighbour", "1234567890123456788", '.', "1234567890123456788"},
      {"whole in exponent form", "1.2345678901234567E+16", '.', "12345678901234567"},
      {"21 digits", "100000000000000000001", '.', "1.00000000000000000001E+20"},
      {"a fraction past 1E+15", "1234567890123456.5", '.', "1.2345678901234565E+15"},
      {"eighteen digits after the point", "0.123456789012345678", '.', "0.123456789012345678"},
      {"a decimal comma", "-3,260", ',', "-3.26"},
      {"far below a double", "1e-400", '.', "1E-400"},
      {"no number", "12abc", '.', ""},
      {"no digits", "-.", '.', ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(numberLabelOfText(row.text, row.mark), row.expected);
  }
  // Wherever the double holds the digits written, both labels are one text.
  for (const DoubleTextRow& row : kNumberLabelRows) {
    SCOPED_TRACE(row.name);
    // The mark is left to its default here, which therefore has to accept the point that
    // numberLabelText writes.
    EXPECT_EQ(numberLabelOfText(numberLabelText(row.value)), numberLabelText(row.value));
  }
}

TEST(NumberTextTest, NeighbouringDoublesGetLabelsOfTheirOwn) {
  for (const double v : {100000001.0, 0.49838599, 1.5, 1e-300, 1e300}) {
    SCOPED_TRACE(v);
    // nextafter steps to the adjacent double, first below and then above. The target 2 * v lies
    // above v because the values are positive, and it is still finite for 1e300.
    EXPECT_NE(numberLabelText(v), numberLabelText(std::nextafter(v, 0.0)));
    EXPECT_NE(numberLabelText(v), numberLabelText(std::nextafter(v, 2 * v)));
  }
}

// Zero and positive numbers get a blank where a minus would stand. The digits follow the
// argument's type: the float 12345678 is cut to seven digits, as singleToText does.
TEST(NumberTextTest, StrLeavesRoomForTheSign) {
  EXPECT_EQ(vbStr(5.0f), " 5");
  EXPECT_EQ(vbStr(-5.0f), "-5");
  EXPECT_EQ(vbStr(0.0), " 0");
  EXPECT_EQ(vbStr(12345678.0f), " 1.234568E+07");
  EXPECT_EQ(vbStr(42), " 42");
}

}  // namespace
