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

TEST(Ansi, EveryByteRoundTrips) {
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(char(b));
  EXPECT_EQ(ansiFromUtf8(utf8FromAnsi(all)), all);
}

}  // namespace
