#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/text.h"
#include "shell/number_formatting.h"

namespace {

struct NumberTextCase {
  const char* name;
  float value;
  const char* text;
};

TEST(FormatNumber, TextsFollowTheMagnitude) {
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
  };
  for (const NumberTextCase& c : cases) {
    std::string text = "old";
    m001FormatNumber(c.value, text);
    EXPECT_EQ(text, c.text) << c.name;
  }
}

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

TEST(FitTextToWidth, KeepsTheLongestLeadingPartBelowTheLimit) {
  struct FitCase {
    const char* name;
    const char* text;
    float limit;
    const char* result;
  };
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
  for (const FitCase& c : cases) {
    std::string text = c.text;
    m001FitTextToWidth(hundredTwipsACharacter, text, c.limit);
    EXPECT_EQ(text, c.result) << c.name;
  }
}

TEST(FitTextToWidth, ShortTextIsNotMeasured) {
  int calls = 0;
  std::string text = "X";
  m001FitTextToWidth([&](std::string_view) { return float(++calls); }, text, 0.0f);
  EXPECT_EQ(calls, 0);
}

}  // namespace
