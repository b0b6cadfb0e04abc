/*
 * Checks the conversions from a double to whole numbers and to a Single. CInt and CLng round an
 * exact half to the even neighbour and refuse a result out of range, vbFix and vbInt drop the
 * fraction in different directions, and CSng refuses what a float cannot hold. A row without an
 * expected value means that the call has to raise RuntimeError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/runtime/file_errors.h"
#include "platform/runtime/numbers.h"

namespace {

struct WholeRow {
  const char* name;
  double value;
  std::optional<int32_t> expected;  // none: error 6
};

// The range applies to the rounded value: 32767.4 becomes 32767 and passes, 32767.5 goes to the
// even 32768 and overflows, and -32768.5 goes to the even -32768, which still fits.
const WholeRow kIntegerRows[] = {
    {"half down to even", 2.5, 2},
    {"half up to even", 3.5, 4},
    {"negative half to even", -2.5, -2},
    {"negative half up to even", -3.5, -4},
    {"half of zero", 0.5, 0},
    {"negative half of zero", -0.5, 0},
    {"one and a half", 1.5, 2},
    {"below half", 2.4999, 2},
    {"above half", 2.5001, 3},
    {"largest", 32767.4, 32767},
    {"smallest, half to even", -32768.5, -32768},
    {"rounds past the largest", 32767.5, std::nullopt},
    {"below the smallest", -32768.6, std::nullopt},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
};

TEST(NumbersTest, CIntRoundsHalfToEvenAndChecksRange) {
  for (const WholeRow& row : kIntegerRows) {
    SCOPED_TRACE(row.name);
    if (row.expected) {
      EXPECT_EQ(CInt(row.value), *row.expected);
    } else {
      try {
        CInt(row.value);
        ADD_FAILURE() << "no overflow";
      } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number, 6);
        EXPECT_EQ(e.Description, "Overflow");
      }
    }
  }
}

// The smallest value is written as -2147483647 - 1 because the literal 2147483648 does not fit a
// 32-bit int.
const WholeRow kLongRows[] = {
    {"half to even", 2.5, 2},
    {"negative half to even", -1234567.5, -1234568},
    {"largest", 2147483647.0, 2147483647},
    {"half past the largest rounds to even, too big", 2147483647.5, std::nullopt},
    {"smallest, half to even", -2147483648.5, -2147483647 - 1},
    {"far too big", 1e10, std::nullopt},
    {"infinite", HUGE_VAL, std::nullopt},
};

TEST(NumbersTest, CLngRoundsHalfToEvenAndChecksRange) {
  for (const WholeRow& row : kLongRows) {
    SCOPED_TRACE(row.name);
    if (row.expected) {
      EXPECT_EQ(CLng(row.value), *row.expected);
    } else {
      EXPECT_THROW(CLng(row.value), RuntimeError);
    }
  }
}

TEST(NumbersTest, FixCutsTowardZeroAndIntGoesDown) {
  EXPECT_EQ(vbFix(2.7), 2);
  EXPECT_EQ(vbInt(2.7), 2);
  EXPECT_EQ(vbFix(-2.7), -2);
  // Below zero the two part: vbFix cuts -2.7 to -2, vbInt goes down to -3.
  EXPECT_EQ(vbInt(-2.7), -3);
  EXPECT_EQ(vbInt(-3.0), -3);
}

TEST(NumbersTest, CSngRoundsAndRefusesOverflow) {
  EXPECT_EQ(CSng(0.1), 0.1f);
  EXPECT_EQ(CSng(3.4e38), 3.4e38f);
  EXPECT_THROW(CSng(1e39), RuntimeError);
  EXPECT_THROW(CSng(-1e39), RuntimeError);
}

}  // namespace
