#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "cube/cube_record.h"
#include "platform/runtime/number_text.h"
#include "subsets/measure_in_set.h"

namespace {

// The record test the table replaces: each text stands for its run of singles, compared as
// singles, and missing or invalid values never match.
bool measureInByRuns(const std::vector<std::pair<float, float>>& runs, float v) {
  bool hit = false;
  for (const auto& run : runs) hit |= (run.first <= v) & (v <= run.second);
  return hit & isDataValue(v);
}

float singleOfBits(uint32_t bits) {
  float v = 0;
  std::memcpy(&v, &bits, sizeof(v));
  return v;
}

// Values of every size and sign, in their own text.
std::vector<std::string> spreadTexts(int count) {
  std::vector<std::string> texts;
  uint32_t x = 2463534242u;
  for (int i = 0; i < count; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    const float mantissa = float(x % 1000000u) / 1000.0f;
    const int exponent = int((x >> 20) % 24u) - 12;
    const float v = mantissa * std::pow(10.0f, float(exponent)) * ((x & 1u) ? -1.0f : 1.0f);
    texts.push_back(singleToText(v));
  }
  return texts;
}

// Around every run of the list: its edges, their neighbours outside and inside, and the
// values no ordinary number reaches.
std::vector<float> probesFor(const std::vector<std::string>& texts) {
  std::vector<float> probes = {0.0f,
                               -0.0f,
                               std::numeric_limits<float>::denorm_min(),
                               -std::numeric_limits<float>::denorm_min(),
                               std::numeric_limits<float>::max(),
                               -std::numeric_limits<float>::max(),
                               INFINITY,
                               -INFINITY,
                               std::numeric_limits<float>::quiet_NaN(),
                               -std::numeric_limits<float>::quiet_NaN(),
                               kMissingValue,
                               kInvalidValue,
                               std::nextafter(kMissingValue, 0.0f),
                               std::nextafter(kInvalidValue, 0.0f)};
  for (const std::string& text : texts) {
    const auto run = singlesWithText(text);
    if (!run) continue;
    for (float edge : {run->first, run->second}) {
      float below = edge;
      float above = edge;
      probes.push_back(edge);
      for (int i = 0; i < 3; ++i) {
        below = std::nextafter(below, -INFINITY);
        above = std::nextafter(above, INFINITY);
        probes.push_back(below);
        probes.push_back(above);
      }
    }
  }
  // Singles of every bit pattern, NaNs among them.
  uint32_t x = 88172645u;
  for (int i = 0; i < 20000; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    probes.push_back(singleOfBits(x));
  }
  return probes;
}

struct MeasureInCase {
  const char* name;
  std::vector<std::string> texts;
  int leastMembers;  // of the probes; keeps a case from passing by matching nothing
};

TEST(MeasureInSet, AgreesWithTheRunsOfEveryText) {
  const std::vector<MeasureInCase> cases = {
      {"one value", {"12.5"}, 1},
      {"neighbouring singles",
       {"1", "1.000001", "0.9999999", "0.9999998", "16777216", "16777218", "1.677722E+07"},
       3},
      {"zero", {"0"}, 2},
      {"negative zero text", {"-0"}, 0},
      {"smallest singles", {singleToText(std::numeric_limits<float>::denorm_min()),
                            singleToText(-std::numeric_limits<float>::denorm_min())}, 2},
      {"largest singles", {singleToText(std::numeric_limits<float>::max()),
                           singleToText(-std::numeric_limits<float>::max()), "1E+38"}, 3},
      {"missing and invalid values", {singleToText(kMissingValue), singleToText(kInvalidValue)}, 0},
      {"duplicates", {"12.5", "300", "12.5", "-3.25", "300", "12.5"}, 3},
      {"texts no single has", {"12.50", "", "abc", "1e400", "0.10"}, 0},
      {"negative values", {"-0.1", "-1.234568E-20", "-999.99"}, 3},
      {"300 values", spreadTexts(300), 300},
  };
  for (const MeasureInCase& c : cases) {
    const MeasureInSet set(c.texts);
    std::vector<std::pair<float, float>> runs;
    for (const std::string& text : c.texts)
      if (const auto run = singlesWithText(text)) runs.push_back(*run);
    int members = 0;
    for (float v : probesFor(c.texts)) {
      const bool expected = measureInByRuns(runs, v);
      uint32_t bits = 0;
      std::memcpy(&bits, &v, sizeof(bits));
      ASSERT_EQ(set.contains(v), expected) << c.name << ": " << singleToText(v) << " bits " << std::hex << bits;
      members += expected ? 1 : 0;
    }
    EXPECT_GE(members, c.leastMembers) << c.name;
  }
}

// Sets hand their top table on to the next one; two alive at once must not share it, and one
// made after them must not see their values.
TEST(MeasureInSet, SetsAliveTogetherAndAfterEachOtherKeepTheirOwnValues) {
  {
    const MeasureInSet first({"12.5"});
    const MeasureInSet second({"300"});
    EXPECT_TRUE(first.contains(12.5f));
    EXPECT_FALSE(first.contains(300.0f));
    EXPECT_TRUE(second.contains(300.0f));
    EXPECT_FALSE(second.contains(12.5f));
  }
  const MeasureInSet third({"-3.25"});
  EXPECT_FALSE(third.contains(12.5f));
  EXPECT_FALSE(third.contains(300.0f));
  EXPECT_TRUE(third.contains(-3.25f));
}

}  // namespace
