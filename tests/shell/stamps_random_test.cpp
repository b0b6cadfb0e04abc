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
  for (int32_t n : {2, 10, 1000, 2000000, 2147483647}) {
    resetRandomGenerator();
    float draws[50];
    for (float& r : draws) r = Rnd();
    resetRandomGenerator();
    for (float r : draws) {
      int32_t index = 0;
      m001RandomIndex(n, index);
      const int64_t expected = int64_t(float(double(r) * n)) + 1;
      EXPECT_EQ(index, expected > n ? n : expected) << "n = " << n;
      EXPECT_GE(index, 1);
      EXPECT_LE(index, n);
    }
  }
}

}  // namespace
