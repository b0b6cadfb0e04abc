/*
 * Checks the random generator behind Rnd and Randomize by stepping a 24-bit state beside it and
 * dividing by 2^24. The generator keeps its state between calls, so the fixture resets it around
 * each test; otherwise the expected values would depend on which tests ran before.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/runtime/random.h"

namespace {

// The generator's step, written out here so that the test states the rule, not a copied list.
uint32_t nextState(uint32_t state) {
  // A 24-bit state times the 31-bit multiplier needs up to 55 bits, hence the 64-bit product, of
  // which the low 24 bits remain.
  return static_cast<uint32_t>((uint64_t{state} * 1140671485u + 12820163u) % (1u << 24));
}

class RandomTest : public ::testing::Test {
protected:
  void SetUp() override { resetRandomGenerator(); }
  void TearDown() override { resetRandomGenerator(); }
};

TEST_F(RandomTest, FirstValuesFromTheStartSeed) {
  uint32_t state = 327680;
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    state = nextState(state);
    // Exact equality is possible because a state below 2^24 fits a float's significand and
    // dividing by a power of two loses nothing.
    EXPECT_EQ(Rnd(), static_cast<float>(state) / 16777216.0f);
  }
}

TEST_F(RandomTest, FirstValueOfAFreshProgram) {
  // (327680 * 1140671485 + 12820163) mod 2^24 = 11837123
  EXPECT_FLOAT_EQ(Rnd(), 11837123.0f / 16777216.0f);
  EXPECT_NEAR(11837123.0 / 16777216.0, 0.7055475, 1e-7);
}

TEST_F(RandomTest, ZeroRepeatsAndPositiveDraws) {
  const float first = Rnd();
  EXPECT_EQ(Rnd(0.0f), first);
  EXPECT_EQ(Rnd(0.0f), first);
  const float second = Rnd(1.0f);
  EXPECT_NE(second, first);
  EXPECT_EQ(Rnd(0.0f), second);
}

TEST_F(RandomTest, NegativeArgumentRestartsAFixedSequence) {
  const float a1 = Rnd(-1.0f);
  const float a2 = Rnd();
  Rnd();
  const float b1 = Rnd(-1.0f);
  const float b2 = Rnd();
  EXPECT_EQ(a1, b1);
  EXPECT_EQ(a2, b2);
  EXPECT_NE(Rnd(-2.0f), a1);
}

// Rnd(-1) first puts the generator in a known state; repetition is expected from the pair of
// calls, not from Randomize alone.
TEST_F(RandomTest, RandomizeWithANumberRepeatsAfterRndMinusOne) {
  Rnd(-1.0f);
  Randomize(42.0);
  const float a = Rnd();
  Rnd(-1.0f);
  Randomize(42.0);
  EXPECT_EQ(Rnd(), a);
}

TEST_F(RandomTest, ValuesStayInTheUnitInterval) {
  Randomize();
  for (int i = 0; i < 100000; ++i) {
    const float r = Rnd();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
  }
}

}  // namespace
