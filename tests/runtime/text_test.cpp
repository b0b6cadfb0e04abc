/*
 * Checks the text functions on UTF-8 strings, where positions start at 1 and count characters
 * instead of bytes, and a byte outside a valid sequence counts as one character. Comparison is
 * binary unless CompareMode::Text is passed. The table tests call the functions while the table is
 * being built and compare the results afterwards. The last test feeds typed texts to storedText,
 * which gives back either the cleaned text or the reason for refusing it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/file_errors.h"
#include "platform/runtime/stored_text.h"
#include "platform/runtime/text.h"

namespace {

// actual already holds the function's result, so the row's name is shown for a wrong value, but
// not for a call that throws while the table is being built.
struct TextRow {
  const char* name;
  std::string actual;
  std::string expected;
};

TEST(TextTest, PositionsCountCharacters) {
  const std::string german = "Größe";
  const std::string japanese = "日本語テキスト";
  const std::string emoji = "a😀b";
  // The literal is split because a hexadecimal escape takes in all hex digits that follow, and b
  // is one of them.
  const std::string broken = "a\xFF" "b";
  // Lengths and starts past the end are clipped, not refused: Mid("abc", 2, 10) gives "bc" and
  // Mid("abc", 5) gives "". Mid(german, 3, 2) takes four bytes from byte offset 2, since ö and ß
  // have two bytes each.
  const TextRow rows[] = {
      {"Left of two-byte text", Left(german, 3), "Grö"},
      {"Right of two-byte text", Right(german, 2), "ße"},
      {"Mid with length", Mid(german, 3, 2), "öß"},
      {"Mid to the end", Mid(german, 3), "öße"},
      {"Mid beyond the end", Mid("abc", 5), ""},
      {"Mid longer than the rest", Mid("abc", 2, 10), "bc"},
      {"Left of nothing", Left("abc", 0), ""},
      {"Left longer than text", Left("abc", 10), "abc"},
      {"Right longer than text", Right(german, 9), german},
      {"Mid of three-byte text", Mid(japanese, 3, 2), "語テ"},
      {"Mid of four-byte character", Mid(emoji, 2, 1), "😀"},
      {"broken byte is one character", Mid(broken, 2, 1), "\xFF"},
  };
  for (const TextRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.actual, row.expected);
  }
  EXPECT_EQ(Len(german), 5);
  EXPECT_EQ(Len(japanese), 7);
  // The emoji counts as one character although it has four bytes in UTF-8 and two units in UTF-16.
  EXPECT_EQ(Len(emoji), 3);
  EXPECT_EQ(Len(broken), 3);
  EXPECT_EQ(Len(""), 0);
}

TEST(TextTest, BadStartOrLengthRaisesError5) {
  // The call comes in as a lambda so that it runs inside the try block; returning normally is
  // reported as a failure.
  const auto expectError5 = [](auto call) {
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number, 5);
    }
  };
  expectError5([] { Mid("abc", 0); });
  expectError5([] { Mid("abc", 1, -1); });
  expectError5([] { Left("abc", -1); });
  expectError5([] { InStr(0, "abc", "a"); });
  // A start of 0 is refused here, while -1 is accepted and searches from the end, as a row of the
  // next test shows.
  expectError5([] { InStrRev("abc", "a", 0); });
  expectError5([] { String(-1, "a"); });
  expectError5([] { String(3, ""); });
}

struct PositionRow {
  const char* name;
  int32_t actual;
  int32_t expected;
};

TEST(TextTest, InStrAndInStrRev) {
  const std::string twice = "Größe Größe";
  // A forward start is the first position where a match may begin; a reverse start is the last
  // position a match may reach. So "abc" in "abcabc" from 5 is found at 1, because the second
  // match ends at 6. Matching goes by whole characters: in the stray byte row the A9 inside é is
  // passed over and the lone one at position 2 is found.
  const PositionRow rows[] = {
      {"first match", InStr(twice, "ße"), 4},
      {"from a start", InStr(5, twice, "ße"), 10},
      {"absent", InStr(twice, "x"), 0},
      {"text compare folds accents' case", InStr("GRÖSSE", "ö", CompareMode::Text), 3},
      {"binary compare keeps case", InStr("GRÖSSE", "ö"), 0},
      {"empty find gives start", InStr(2, "abc", ""), 2},
      {"start beyond the text", InStr(4, "abc", ""), 0},
      {"empty text", InStr("", "a"), 0},
      {"after two-byte characters", InStr("ääxä", "x"), 3},
      {"stray byte is not part of a character", InStr("\xC3\xA9\xA9", "\xA9"), 2},
      {"last match", InStrRev("a,b,c", ","), 4},
      {"last match up to start", InStrRev("a,b,c", ",", 3), 2},
      {"match must end by start", InStrRev("abcabc", "abc", 5), 1},
      {"reverse text compare", InStrRev("ÄöÄö", "ä", -1, CompareMode::Text), 3},
      {"reverse start beyond the text", InStrRev("abc", "a", 4), 0},
      {"reverse absent", InStrRev("abc", "x"), 0},
  };
  for (const PositionRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.actual, row.expected);
  }
}

TEST(TextTest, TrimCaseAndRepeats) {
  // Trimming takes blanks alone, so a tab stays. Case changes go character by character: ß has no
  // single upper-case partner here and stays, while σ and the final ς both become Σ.
  const TextRow rows[] = {
      {"Trim blanks", Trim("  a b  "), "a b"},
      {"Trim keeps tabs", Trim("\ta "), "\ta"},
      {"LTrim", LTrim("  a "), "a "},
      {"RTrim", RTrim("  a "), "  a"},
      {"Trim of blanks only", Trim("   "), ""},
      {"UCase Latin", UCase("straße äöü ÿ"), "STRAßE ÄÖÜ Ÿ"},
      {"LCase Latin and Windows-1252 extras", LCase("ÀÉÎ ŠŽŒ Ÿ"), "àéî šžœ ÿ"},
      {"UCase Greek final sigma", UCase("λόγος"), "ΛΌΓΟΣ"},
      {"LCase Cyrillic", LCase("ЖЁЛТЫЙ"), "жёлтый"},
      {"UCase keeps other characters", UCase("日本 1-2"), "日本 1-2"},
      {"Space", Space(3), "   "},
      {"String of a two-byte character", String(3, "é"), "ééé"},
      {"String takes the first character", String(2, "ab"), "aa"},
      {"String of a code", String(2, U'€'), "€€"},
  };
  for (const TextRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.actual, row.expected);
  }
}

TEST(TextTest, Replace) {
  // The result begins at the start position, so Replace("aaa", "a", "b", 2) gives "bb" and not
  // "abb". A count of -1 sets no limit, and an empty find text leaves the input as it is.
  const TextRow rows[] = {
      {"text compare", Replace("Größe, größe", "GRÖ", "Kl", 1, -1, CompareMode::Text),
       "Klße, Klße"},
      {"binary compare", Replace("Größe, größe", "grö", "Kl"), "Größe, Klße"},
      {"start drops the beginning", Replace("aaa", "a", "b", 2), "bb"},
      {"count limits", Replace("aaa", "a", "b", 1, 2), "bba"},
      {"empty find", Replace("abc", "", "x"), "abc"},
      {"longer replacement", Replace("a.b", ".", "::"), "a::b"},
      {"start beyond the text", Replace("abc", "a", "b", 5), ""},
      {"start counts characters", Replace("äxäbä", "ä", "a", 2), "xaba"},
      {"stray byte replaced alone", Replace("\xC3\xA9\xA9", "\xA9", "!"), "\xC3\xA9!"},
  };
  for (const TextRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.actual, row.expected);
  }
}

struct SplitRow {
  const char* name;
  std::vector<std::string> actual;
  std::vector<std::string> expected;
};

TEST(TextTest, Split) {
  // The limit counts parts, not cuts: with 2, the second part keeps its comma as "b,c". A
  // delimiter at the end leaves an empty last part, but an empty text gives no parts at all.
  const SplitRow rows[] = {
      {"empty parts kept", Split("a,b,,c", ","), {"a", "b", "", "c"}},
      {"empty text has no part", Split("", ","), {}},
      {"blank by default", Split("a b"), {"a", "b"}},
      {"limit keeps the rest", Split("a,b,c", ",", 2), {"a", "b,c"}},
      {"text compare", Split("xAyaz", "a", -1, CompareMode::Text), {"x", "y", "z"}},
      {"non-ASCII parts", Split("é;ü;", ";"), {"é", "ü", ""}},
      {"empty delimiter", Split("a,b", ""), {"a,b"}},
      {"longer delimiter", Split("a::b", "::"), {"a", "b"}},
  };
  for (const SplitRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.actual, row.expected);
  }
}

TEST(TextTest, StrComp) {
  // Results are exactly -1, 0 or 1. The last row tells 16-bit order from byte order: U+FFFD begins
  // with EF in UTF-8 and 😀 with F0, which would give -1, but in UTF-16 the emoji begins with D83D,
  // below FFFD.
  const PositionRow rows[] = {
      {"binary: lower case after upper", StrComp("a", "B"), 1},
      {"text: case ignored", StrComp("a", "B", CompareMode::Text), -1},
      {"text: equal", StrComp("Äbc", "äBC", CompareMode::Text), 0},
      {"prefix first", StrComp("ab", "abc"), -1},
      {"longer after", StrComp("abc", "ab"), 1},
      {"equal", StrComp("é", "é"), 0},
      {"accented after ASCII", StrComp("é", "f"), 1},
      // 16-bit order: U+FFFD comes after the surrogate pair of an emoji
      {"16-bit code order", StrComp("\uFFFD", "😀"), 1},
  };
  for (const PositionRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.actual, row.expected);
  }
}

// What a box stores of a typed text, or why it stores nothing: one rule for every box that
// writes a text into the cube.
TEST(TextTest, StoredTextKeepsWhatTheCubeHoldsAndSaysWhatItCannot) {
  // lines and trim keep their defaults here, under which a line break becomes a blank and outer
  // blanks are removed; notes turns both around.
  const StoredTextRule name{.maxCharacters = 24};
  const StoredTextRule notes{.maxCharacters = 24, .lines = true, .trim = false};
  const std::string sixty(60, 'n');
  struct Row {
    const char* name;
    std::string typed;
    StoredTextRule rule;
    std::string stored;   // when accepted
    std::string refusal;  // "" when accepted
  };
  // Tabs turn into blanks before trimming, so outer tabs vanish, and "\r\n" makes one blank, not
  // two. Characters are checked before the length, so a text failing both is refused for its
  // characters. A refusal names each foreign character once and no more than three, then an
  // ellipsis. Twelve x and twelve é are 24 characters in 36 bytes and still fit a limit of 24.
  const Row rows[] = {
      {"plain name, trimmed", "  Height ", name, "Height", ""},
      {"a tab is a blank", "Min\tMax", name, "Min Max", ""},
      {"an outer tab is trimmed away", "\tHeight\t", name, "Height", ""},
      {"a line break of a one-line text is a blank", "a\r\nb\nc", name, "a b c", ""},
      {"notes keep their lines, tabs are blanks", "a\r\n\tb ", notes, "a\r\n b ", ""},
      {"Western European letters are kept", "Größe é €", name, "Größe é €", ""},
      {"exactly the limit", std::string(24, 'x'), name, std::string(24, 'x'), ""},
      {"one over the limit", std::string(25, 'x'), name, "",
       " Too long: at most 24 characters"},
      {"a long name within a long limit", sixty, StoredTextRule{.maxCharacters = 156}, sixty, ""},
      {"the limit counts characters, not UTF-8 bytes", std::string(12, 'x') + "éééééééééééé", name,
       std::string(12, 'x') + "éééééééééééé", ""},
      {"Japanese is refused, each character named once", "日本 日本", name, "",
       " Not Western European: 日本"},
      {"an emoji is refused", "a😀", name, "", " Not Western European: 😀"},
      {"characters are named before the length", "日本" + std::string(30, 'x'), name, "",
       " Not Western European: 日本"},
      {"many characters: the first three and an ellipsis", "一二三四五六七八九十", name, "",
       " Not Western European: 一二三…"},
      {"a mark is no question mark", "Why?", name, "Why?", ""},
  };
  for (const Row& row : rows) {
    const StoredText got = storedText(row.typed, row.rule);
    EXPECT_EQ(got.refusal, row.refusal) << row.name;
    // The text is compared for accepted rows alone; what it holds after a refusal is left open.
    if (row.refusal.empty()) {
      EXPECT_EQ(got.text, row.stored) << row.name;
    }
  }
}

}  // namespace
