/*
 * Checks the conversions between UTF-8 and Windows-1252 bytes, and the step that spells out
 * characters the byte set lacks. Tables of literal byte strings drive the cases, and each failure
 * carries its row's name. The first and last tests go both ways, the second only towards ANSI
 * because a question mark cannot be turned back, and the third sends coded text through both
 * conversions.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/ansi.h"

namespace {

struct AnsiCase {
  const char* name;
  std::string utf8;
  std::string ansi;
};

TEST(Ansi, ConvertsBothWays) {
  const AnsiCase cases[] = {
      {"ascii", "Weather Data", "Weather Data"},
      {"latin-1 letters", "Z\xC3\xBCrich caf\xC3\xA9", "Z\xFC" "rich caf\xE9"},
      {"euro sign 0x80", "\xE2\x82\xAC", "\x80"},
      {"S caron 0x8A", "\xC5\xA0", "\x8A"},
      {"left quote 0x91", "\xE2\x80\x98", "\x91"},
      {"trade mark 0x99", "\xE2\x84\xA2", "\x99"},
      {"Y diaeresis 0x9F", "\xC5\xB8", "\x9F"},
      {"undefined 0x81 as its control", "\xC2\x81", "\x81"},
      {"no-break space 0xA0 and y diaeresis 0xFF", "\xC2\xA0\xC3\xBF", "\xA0\xFF"},
  };
  for (const AnsiCase& c : cases) {
    EXPECT_EQ(ansiFromUtf8(c.utf8), c.ansi) << c.name;
    EXPECT_EQ(utf8FromAnsi(c.ansi), c.utf8) << c.name;
  }
}

TEST(Ansi, CharacterWithoutByteBecomesOneQuestionMark) {
  // A valid character costs one question mark whatever its length, so six bytes of CJK give two;
  // malformed input costs one per byte, so the three-byte surrogate gives three.
  const AnsiCase cases[] = {
      {"arrow", "a\xE2\x86\x92" "b", "a?b"},
      {"two CJK characters", "\xE6\x97\xA5\xE6\x9C\xAC", "??"},
      {"emoji outside the BMP", "\xF0\x9F\x98\x80", "?"},
      {"C1 control without a byte", "\xC2\x80", "?"},
      {"cut multi-byte sequence", "x\xE2\x82", "x??"},
      {"stray continuation byte", "\x80" "a", "?a"},
      {"overlong slash", "\xC0\xAF", "??"},
      {"encoded surrogate", "\xED\xA0\x80", "???"},
  };
  for (const AnsiCase& c : cases) EXPECT_EQ(ansiFromUtf8(c.utf8), c.ansi) << c.name;
}

// Texts that differ stay apart once coded, and each code names its character; what Windows-1252
// holds is left as it is, and a coded text is one that a Windows-1252 field holds unchanged.
TEST(Ansi, CharactersWithoutAByteAreKeptAsTheirCodes) {
  const struct {
    const char* name;
    const char* utf8;
    const char* coded;
    // True only when a code was written: a malformed byte turns into a question mark and leaves
    // this false.
    bool anyCoded;
  } cases[] = {
      {"Tokyo", "\xE6\x9D\xB1\xE4\xBA\xAC", "<U+6771><U+4EAC>", true},
      {"Osaka", "\xE5\xA4\xA7\xE9\x98\xAA", "<U+5927><U+962A>", true},
      {"Athens", "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1", "<U+0391><U+03B8><U+03AE><U+03BD><U+03B1>", true},
      {"beyond the BMP", "x\xF0\x9F\x98\x80", "x<U+1F600>", true},
      {"Latin letters and the euro stay", "Z\xC3\xBCrich \xE2\x82\xAC", "Z\xC3\xBCrich \xE2\x82\xAC", false},
      {"a question mark stays", "a?", "a?", false},
      {"the replacement character is no character", "A\xEF\xBF\xBD", "A?", false},
      {"a malformed byte", "A\x80", "A?", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool coded = false;
    const std::string text = utf8WithCodesAnsiLacks(c.utf8, coded);
    EXPECT_EQ(text, c.coded);
    EXPECT_EQ(coded, c.anyCoded);
    EXPECT_EQ(utf8FromAnsi(ansiFromUtf8(text)), text);
  }
  bool coded = false;
  EXPECT_NE(utf8WithCodesAnsiLacks(cases[0].utf8, coded), utf8WithCodesAnsiLacks(cases[1].utf8, coded));
}

TEST(Ansi, EveryByteRoundTrips) {
  std::string all;
  // Zero is left out; the other 255 values include those Windows-1252 leaves undefined, such as
  // 0x81.
  for (int b = 1; b < 256; ++b) all.push_back(char(b));
  EXPECT_EQ(ansiFromUtf8(utf8FromAnsi(all)), all);
}

}  // namespace
