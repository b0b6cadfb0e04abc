/*
 * Runs tables of values through two number formatters and tables of texts through two functions
 * that cut a text to a width. Formatters and cutters change a string the caller passes in, so the
 * table loops fill it first and compare it afterwards. Between them stands a property test: a
 * collector takes a list of values, and the texts it returns must be at least as wide as the
 * formatted text of each value. Widths come from small arithmetic models in place of a real font,
 * which keeps the expected results exact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/text.h"
#include "shell/number_formatting.h"

namespace {

struct NumberTextCase {
  const char* name;
  float value;
  const char* text;
};

TEST(FormatNumber, TextsFollowTheMagnitude) {
  // The suffix is chosen before rounding: 999.7 is below 1000, so it gets no suffix and no
  // decimals and rounds to "1000", not "1.00K"; 999999 gives "1000K" in the same way. The exponent
  // form does carry: the mantissa of 0.0009996 is 9.996, which rounds to 10.00 and is written as
  // 1.00E-3.
  const NumberTextCase cases[] = {
      {"zero", 0.0f, "0"},
      {"negative zero", -0.0f, "0"},
      {"below a thousandth", 0.0009f, "9.00E-4"},
      {"a thousandth", 0.001f, "0.001"},
      {"hundredths", 0.0123f, "0.012"},
      {"half", 0.5f, "0.500"},
      {"one digit", 7.456f, "7.46"},
      {"three", 3.0f, "3.00"},
      {"tens", 25.0f, "25.0"},
      {"hundreds", 250.4f, "250"},
      {"just below a thousand", 999.7f, "1000"},
      {"thousands", 2500.0f, "2.50K"},
      {"negative thousands", -2500.0f, "-2.50K"},
      {"tens of thousands", 25000.0f, "25.0K"},
      {"negative tens of thousands", -25000.0f, "-25.0K"},
      {"tens of thousands rounded", 45678.0f, "45.7K"},
      {"hundreds of thousands", 250000.0f, "250K"},
      {"just below a million", 999999.0f, "1000K"},
      {"a million", 1000000.0f, "1.00M"},
      {"negative millions", -1200000.0f, "-1.20M"},
      {"hundreds of millions", 123456789.0f, "123M"},
      {"billions", 2.5e9f, "2.50G"},
      {"trillions", 5e12f, "5.00T"},
      {"hundreds of trillions", 2.5e14f, "250T"},
      {"ten to the fifteen", 1e15f, "1.00E+15"},
      {"beyond", 3.4e38f, "3.40E+38"},
      {"missing marker", -3.4e38f, "-3.40E+38"},
      {"not a number", std::nanf(""), "NaN"},
      {"infinity", INFINITY, "Infinity"},
      {"negative infinity", -INFINITY, "-Infinity"},
      {"just below a thousand thousands", 999600.0f, "1000K"},
      {"tiny rounds up a decade", 0.0009996f, "1.00E-3"},
  };
  for (const NumberTextCase& c : cases) {
    // Text left from before must be replaced, not appended to.
    std::string text = "old";
    m001FormatNumber(c.value, text);
    EXPECT_EQ(text, c.text) << c.name;
  }
}

// The few texts WidestNumberTexts keeps bound the texts of every value it saw: measured in a font
// model where digits differ in width (a column fits to the widest digit), none is wider, and in a
// model where digits share one width the widest kept text is exactly as wide as the widest text.
struct WidestTextsRow {
  const char* name;
  std::vector<float> values;
};

std::vector<float> widestTextsSeeded() {
  std::vector<float> values;
  uint32_t seed = 5;
  for (int i = 0; i < 20000; ++i) {
    // Unsigned arithmetic wraps at 32 bits, so the sequence is the same on each run and a failure
    // can be repeated.
    seed = seed * 1664525u + 1013904223u;
    const float mantissa = 1.0f + float(seed >> 12 & 0xFFFF) / 65536.0f * 9.0f;
    // Bits 12 to 27 gave a mantissa from 1 up to just below 10; the top five bits give the
    // exponent. A top value of 10 yields 10 * 5 % 48 - 24 = -22, and over all 32 values the
    // exponents run from -24 to 23.
    const float v = mantissa * std::pow(10.0f, float(int(seed >> 27) % 32 * 5 % 48 - 24));
    values.push_back(seed & 1 ? -v : v);
  }
  return values;
}

// Each row aims at a way in which the largest number is not the widest text. With differing digits
// 888 measures 27 and 911 only 13, so keeping just the smallest and largest value would give too
// narrow a bound.
const WidestTextsRow kWidestTextsRows[] = {
    {"ThousandthsBeatHundreds", {999, 0.123f, 500}},
    {"RoundingCarriesADigit", {9.996f, 1.5f, 99.96f, 999.6f, 12, 0.9996f}},
    {"SuffixCarriesADigit", {999600, 1200, 45678, 9996, 99960}},
    {"TinyExponentsGrowDownward", {0.0009f, 1e-20f, 5e-4f, 3e-38f, 1e-45f}},
    {"HugeExponentsGrowUpward", {1e15f, 3e30f, 9.999e37f}},
    {"WideDigitsBetweenTheExtremes", {1.11f, 8.88f, 9.11f, 111, 888, 911, 1.11e-11f, 8.88e-11f, 9.11e-11f}},
    {"SignsZeroesAndSpecials", {0, -0.0f, -7, 7, std::nanf(""), INFINITY, -INFINITY}},
    {"SeededMagnitudes", widestTextsSeeded()},
};

class WidestTexts : public testing::TestWithParam<WidestTextsRow> {};

TEST_P(WidestTexts, BoundEveryTextAndMeetTheWidest) {
  // Widths of a character in two font models: one where the digits share a width, one where
  // they differ and '8' is the widest.
  const auto width = [](std::string_view text, bool digitsDiffer) {
    int w = 0;
    for (const char c : text) {
      // Where digits differ, '1' takes 3, '8' takes 9, other even digits 6 and other odd ones 7:
      // "1.11" is 12 wide and "8.88" is 30, while both are 24 in the shared model. Suffix letters,
      // 'E' and '+' fall to the last branch.
      if (c >= '0' && c <= '9') w += digitsDiffer ? (c == '1' ? 3 : c == '8' ? 9 : 6 + (c - '0') % 2) : 7;
      else if (c == '.' || c == ',') w += 3;
      else if (c == '-') w += 4;
      else w += 8;
    }
    return w;
  };
  WidestNumberTexts widest;
  // The values are added once, before a font model is chosen; the same collector then answers for
  // both models.
  for (const float v : GetParam().values) widest.add(v);
  for (const bool digitsDiffer : {false, true}) {
    SCOPED_TRACE(digitsDiffer ? "digits differ" : "digits share a width");
    int widestText = 0;
    std::string text;
    for (const float v : GetParam().values) {
      m001FormatNumber(v, text);
      widestText = std::max(widestText, width(text, digitsDiffer));
    }
    int bound = 0;
    // The argument names the widest digit of the model; where digits share a width any digit would
    // do, and '0' is used.
    for (const std::string& t : widest.texts(digitsDiffer ? '8' : '0')) bound = std::max(bound, width(t, digitsDiffer));
    EXPECT_GE(bound, widestText);
    if (!digitsDiffer) {
      EXPECT_EQ(bound, widestText);
    }
  }
}

// The row names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Table, WidestTexts, testing::ValuesIn(kWidestTextsRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The second formatter groups with commas from 1000 to below a million and switches to an exponent
// with four significant digits from there on: 1234567 gives "1.235E+6".
TEST(FormatNumber2, GroupsThousandsInsteadOfSuffixes) {
  const NumberTextCase cases[] = {
      {"zero", 0.0f, "0"},
      {"negative zero", -0.0f, "0"},
      {"below a thousandth", 0.0005f, "5.000E-4"},
      {"a thousandth", 0.001f, "0.001"},
      {"one digit", 7.456f, "7.46"},
      {"tens", 25.0f, "25.0"},
      {"hundreds", 250.4f, "250"},
      {"a thousand", 1000.0f, "1,000"},
      {"grouped and rounded", 12345.6f, "12,346"},
      {"negative grouped", -12345.0f, "-12,345"},
      {"largest grouped", 999999.0f, "999,999"},
      {"a million", 1000000.0f, "1.000E+6"},
      {"millions", 1234567.0f, "1.235E+6"},
  };
  for (const NumberTextCase& c : cases) {
    std::string text = "old";
    m001FormatNumber2(c.value, text);
    EXPECT_EQ(text, c.text) << c.name;
  }
}

// 100 twips a character: a text of n characters is n x 100 wide.
float hundredTwipsACharacter(std::string_view text) { return 100.0f * float(Len(text)); }

// A text cut to a width of 100 twips a character, and what the cut leaves.
struct FitCase {
  const char* name;
  const char* text;
  float limit;
  const char* result;
};

// Both cutters share one signature, so a function pointer selects the one to test.
void expectFits(void (*fit)(const TextWidthInTwips&, std::string&, float), std::span<const FitCase> cases) {
  for (const FitCase& c : cases) {
    std::string text = c.text;
    fit(hundredTwipsACharacter, text, c.limit);
    EXPECT_EQ(text, c.result) << c.name;
  }
}

TEST(FitTextToWidth, KeepsTheLongestLeadingPartBelowTheLimit) {
  // The limit itself is excluded: six characters are 600 wide, so a limit of 600 leaves five. The
  // cut stops at two characters even if they are too wide. The literal is split after \x9C because
  // the 'b' that follows would be read as another hex digit.
  const FitCase cases[] = {
      {"fits already", "Height", 700.0f, "Height"},
      {"equal width does not fit", "Height", 600.0f, "Heigh"},
      {"cut to the width", "Temperature", 450.0f, "Temp"},
      {"never below two characters", "Temperature", 150.0f, "Te"},
      {"two characters too wide stay", "Te", 50.0f, "Te"},
      {"one character unchanged", "T", 10.0f, "T"},
      {"empty unchanged", "", 10.0f, ""},
      {"counts characters not bytes", "\xC3\x9C" "ber", 250.0f, "\xC3\x9C" "b"},
  };
  expectFits(&m001FitTextToWidth, cases);
}

TEST(FitTextToWidth, ShortTextIsNotMeasured) {
  int calls = 0;
  std::string text = "X";
  // With a limit of 0 a measured text would count as too wide, so the count of 0 shows that the
  // length is checked first.
  m001FitTextToWidth([&](std::string_view) { return float(++calls); }, text, 0.0f);
  EXPECT_EQ(calls, 0);
}

// A name in a title: whole where it fits, else its beginning and "…" within the limit (the mark
// is one character here, 100 twips), never less than one character before the mark.
TEST(FitNameToWidth, CutsWithAMarkOnlyWhatDoesNotFit) {
  // Unlike in the cutter above, a width equal to the limit fits here. The mark counts towards the
  // width: a limit of 500 leaves four characters and the mark.
  const FitCase cases[] = {
      {"fits", "Height", 700.0f, "Height"},
      {"exactly as wide as the limit", "Height", 600.0f, "Height"},
      {"cut with the mark inside the limit", "Temperature", 500.0f, "Temp\u2026"},
      {"one character at least", "Temperature", 50.0f, "T\u2026"},
      {"counts characters not bytes", "\xC3\x9C" "bertragung", 300.0f, "\xC3\x9C" "b\u2026"},
      {"one character unchanged", "T", 10.0f, "T"},
      {"empty unchanged", "", 0.0f, ""},
  };
  expectFits(&fitNameToWidth, cases);
}

}  // namespace
