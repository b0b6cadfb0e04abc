/*
 * Pins two ways of reading a number from text. vbVal takes the number at the front and ignores
 * what follows, giving 0 when there is none, while isNumeric and parseNumber accept or refuse the
 * text as a whole and have to agree with each other. CSng and CDbl are then called on text, with
 * the numbers of the errors CSng raises. The table rows run under their names through
 * SCOPED_TRACE, and the cases share no state.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/runtime/file_errors.h"
#include "platform/runtime/number_parsing.h"

namespace {

struct ValRow {
  const char* name;
  const char* text;
  double expected;
};

// Blanks, tabs and line breaks are skipped even between digits, and an exponent mark without
// digits is dropped while the number before it stands. Hexadecimal is signed by width: &HFFFF is
// taken as 16 bits and gives -1, &H10000 needs more and gives 65536, and &HFFFFFFFF as 32 bits
// gives -1 again.
constexpr ValRow kValRows[] = {
    {"leading blanks", "  12", 12},
    {"blanks inside", "1 2 3", 123},
    {"tab and line break", "\t7\n1", 71},
    {"stops at a letter", "12abc", 12},
    {"no number", "abc", 0},
    {"empty", "", 0},
    {"negative decimal", "-3.5", -3.5},
    {"plus sign", "+4", 4},
    {"sign apart from the digits", "- 5", -5},
    {"exponent", "1e3", 1000},
    {"exponent with D", "1.5D2", 150},
    {"negative exponent", "25E-1", 2.5},
    {"exponent without digits", "1e", 1},
    {"exponent sign without digits", "1e+", 1},
    {"leading point", ".5", 0.5},
    {"second point stops", "1.2.3", 1.2},
    {"comma stops", "1,234", 1},
    {"double sign", "--1", 0},
    {"hexadecimal", "&HFF", 255},
    {"hexadecimal Integer", "&HFFFF", -1},
    {"hexadecimal Integer sign bit", "&H8000", -32768},
    {"hexadecimal Long", "&H10000", 65536},
    {"hexadecimal Long sign bit", "&HFFFFFFFF", -1},
    {"hexadecimal stops", "&H1G", 1},
    {"hexadecimal without digits", "&H", 0},
    {"octal", "&O17", 15},
    {"octal without letter", "&17", 15},
};

TEST(ValTest, ReadsTheLeadingNumber) {
  for (const ValRow& row : kValRows) {
    SCOPED_TRACE(row.name);
    EXPECT_DOUBLE_EQ(vbVal(row.text), row.expected);
  }
}

TEST(ValTest, OverflowRaisesError6) {
  // The first text is beyond a double's range, the second has nine hexadecimal digits where 32
  // bits hold eight.
  for (const char* text : {"1e400", "&H123456789"}) {
    SCOPED_TRACE(text);
    try {
      vbVal(text);
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number, 6);
    }
  }
  // At the small end there is no error: a value too near zero for a double reads as 0.
  EXPECT_EQ(vbVal("1e-400"), 0);
}

struct NumericRow {
  const char* name;
  const char* text;
  std::optional<double> expected;  // none: not numeric
};

// Here a comma groups digits, so "1,234" is 1234 where vbVal stops at 1, and "1e400" is merely not
// numeric where vbVal raises error 6. Parentheses or a trailing minus negate, but not together
// with a second sign.
const NumericRow kNumericRows[] = {
    {"whole number", "12", 12},
    {"surrounding blanks and tabs", " \t12 ", 12},
    {"grouped", "1,234", 1234},
    {"grouped with fraction", "1,234.5", 1234.5},
    {"negative", "-1.5", -1.5},
    {"trailing minus", "1.5-", -1.5},
    {"parentheses", "(2)", -2},
    {"plus", "+3", 3},
    {"exponent", "1e5", 100000},
    {"exponent with D", "1D2", 100},
    {"hexadecimal", "&H1F", 31},
    {"leading point", ".5", 0.5},
    {"trailing point", "5.", 5},
    {"standard date text is a number", "20240131", 20240131},
    {"empty", "", std::nullopt},
    {"blanks only", "  ", std::nullopt},
    {"word", "abc", std::nullopt},
    {"trailing letter", "1a", std::nullopt},
    {"blank inside", "1 2", std::nullopt},
    {"double sign", "--1", std::nullopt},
    {"two signs", "-1-", std::nullopt},
    {"sign alone", "-", std::nullopt},
    {"point alone", ".", std::nullopt},
    {"exponent without digits", "1e", std::nullopt},
    {"beyond a Double", "1e400", std::nullopt},
    {"leading comma", ",5", std::nullopt},
    {"trailing comma", "1,", std::nullopt},
    {"two points", "1.2.3", std::nullopt},
    {"comma in the fraction", "1.2,3", std::nullopt},
    {"hexadecimal without digits", "&H", std::nullopt},
    {"bad hexadecimal digit", "&HG", std::nullopt},
    {"sign inside parentheses", "(-2)", std::nullopt},
    {"not a number", "NaN", std::nullopt},
    {"infinity", "inf", std::nullopt},
    {"date", "12/05/2024", std::nullopt},
};

TEST(NumericTest, WholeTextAsNumber) {
  for (const NumericRow& row : kNumericRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(isNumeric(row.text), row.expected.has_value());
    const std::optional<double> value = parseNumber(row.text);
    // ASSERT leaves the test on a mismatch, so row.expected is not dereferenced below while it is
    // empty.
    ASSERT_EQ(value.has_value(), row.expected.has_value());
    if (value) {
      EXPECT_DOUBLE_EQ(*value, *row.expected);
    }
  }
}

TEST(NumericTest, ConversionErrors) {
  EXPECT_EQ(CSng("1.5"), 1.5f);
  EXPECT_EQ(CDbl(" 2,500 "), 2500);
  try {
    CSng("abc");
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number, 13);
    EXPECT_EQ(e.Description, "Type mismatch");
  }
  // 1e39 is a valid double but above the largest float, about 3.4e38, so the failure is error 6
  // and not the type mismatch of "abc".
  try {
    CSng("1e39");
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number, 6);
  }
}

}  // namespace
