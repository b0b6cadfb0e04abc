#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/dates.h"
#include "platform/runtime/random.h"
#include "shell/random_index.h"
#include "shell/stamps.h"

namespace {

bool allDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

TEST(Stamps, FixedDigitsWithLeadingZeros) {
  const double earlyMorning = serialOfDate(2024, 1, 5) + (9 * 3600 + 3 * 60 + 5) / 86400.0;
  EXPECT_EQ(timeStampOf(earlyMorning), "090305");
  EXPECT_EQ(rawDateOf(earlyMorning), "01-05-2024");
  EXPECT_EQ(dateStampOfRawDate(rawDateOf(earlyMorning)), "20240105");
  const double evening = serialOfDate(1999, 12, 31) + (23 * 3600 + 59 * 60 + 58) / 86400.0;
  EXPECT_EQ(timeStampOf(evening), "235958");
  EXPECT_EQ(dateStampOfRawDate(rawDateOf(evening)), "19991231");
}

TEST(Stamps, NowGivesEightAndSixDigits) {
  std::string date, raw, time;
  m001DateStamp(date, raw);
  m001TimeStamp(time);
  EXPECT_EQ(date.size(), 8u);
  EXPECT_TRUE(allDigits(date)) << date;
  EXPECT_EQ(raw.size(), 10u);
  EXPECT_EQ(date, dateStampOfRawDate(raw));
  EXPECT_EQ(time.size(), 6u);
  EXPECT_TRUE(allDigits(time)) << time;
}

TEST(RandomIndex, OneRecordDrawsNothing) {
  resetRandomGenerator();
  int32_t index = -1;
  m001RandomIndex(1, index);
  EXPECT_EQ(index, 1);
  const float next = Rnd();
  resetRandomGenerator();
  EXPECT_EQ(next, Rnd());
}

TEST(RandomIndex, NoRecordsGivesZero) {
  int32_t index = -1;
  m001RandomIndex(0, index);
  EXPECT_EQ(index, 0);
}

TEST(RandomIndex, WholePartOfTheScaledDrawPlusOne) {
  for (int32_t n : {2, 10, 1000, 2000000, 16777216}) {
    resetRandomGenerator();
    float draws[50];
    for (float& r : draws) r = Rnd();
    resetRandomGenerator();
    for (float r : draws) {
      int32_t index = 0;
      m001RandomIndex(n, index);
      // r * n is exact in double for these n, so its whole part is the true one.
      const int64_t expected = int64_t(double(r) * n) + 1;
      EXPECT_EQ(index, expected) << "n = " << n;
    }
  }
}

// A single draw of the 24-bit generator has 2^24 outcomes; a larger cube must still reach
// every record, including odd ones and the highest ones, and never go past the last.
TEST(RandomIndex, ReachesEveryPartOfACubeAboveTwoToTheTwentyFour) {
  const int32_t n = 40000001;
  resetRandomGenerator();
  int32_t residues[4] = {0, 0, 0, 0};
  int32_t highest = 0;
  for (int i = 0; i < 200000; ++i) {
    int32_t index = 0;
    m001RandomIndex(n, index);
    ASSERT_GE(index, 1);
    ASSERT_LE(index, n);
    residues[index % 4] += 1;
    if (index > highest) highest = index;
  }
  for (int32_t r : residues) EXPECT_GT(r, 40000);
  EXPECT_GT(highest, n - 2000);
}

// Two draws make one 48-bit fraction, high part first.
TEST(RandomIndex, LargeCubeTakesTwoDrawsHighPartFirst) {
  const int32_t n = 2147483647;
  resetRandomGenerator();
  const double high = double(Rnd()) * 16777216.0;
  const double low = double(Rnd()) * 16777216.0;
  resetRandomGenerator();
  int32_t index = 0;
  m001RandomIndex(n, index);
  const unsigned __int128 fraction = (uint64_t(high) << 24) | uint64_t(low);
  EXPECT_EQ(index, int32_t((fraction * uint64_t(n)) >> 48) + 1);
}

}  // namespace
