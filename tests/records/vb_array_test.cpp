#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/runtime/large_blocks.h"
#include "platform/runtime/vb_array.h"

namespace {

void expectSubscriptError(const std::function<void()>& action, const char* name) {
  try {
    action();
    ADD_FAILURE() << name << ": no error raised";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number, ErrorNumber::SubscriptOutOfRange) << name;
    EXPECT_EQ(e.Description, "Subscript out of range") << name;
  }
}

TEST(VbArray, KeepsItsLowerBoundAndZeroesNewElements) {
  VbArray<int32_t> a;
  EXPECT_FALSE(a.IsAllocated());
  a.ReDim(-2, 3);
  EXPECT_EQ(a.LBound(), -2);
  EXPECT_EQ(a.UBound(), 3);
  EXPECT_EQ(a.Count(), 6u);
  for (int32_t i = -2; i <= 3; ++i) EXPECT_EQ(a(i), 0);
  a(-2) = 10;
  a(3) = 60;
  EXPECT_EQ(a.data()[0], 10);
  EXPECT_EQ(a.data()[5], 60);
}

TEST(VbArray, ReDimPreserveKeepsElementsAtTheirIndexes) {
  VbArray<std::string> a(1, 2);
  a(1) = "one";
  a(2) = "two";
  a.ReDimPreserve(1, 4);
  EXPECT_EQ(a(1), "one");
  EXPECT_EQ(a(2), "two");
  EXPECT_EQ(a(4), "");
  a.ReDimPreserve(1, 1);
  EXPECT_EQ(a.Count(), 1u);
  EXPECT_EQ(a(1), "one");

  VbArray<float> f(5, 6);
  f(6) = 2.5f;
  f.ReDimPreserve(5, 9);
  EXPECT_EQ(f(6), 2.5f);
  EXPECT_EQ(f(9), 0.0f);
}

TEST(VbArray, EmptyDimensionIsAllocatedWithoutElements) {
  VbArray<int16_t> a(1, 0);
  EXPECT_TRUE(a.IsAllocated());
  EXPECT_EQ(a.Count(), 0u);
  EXPECT_EQ(a.LBound(), 1);
  EXPECT_EQ(a.UBound(), 0);
  EXPECT_FALSE(a.inRange(1));
}

TEST(VbArray2, FirstIndexVariesFastest) {
  VbArray2<int32_t> a(0, 2, 5, 6);  // 3 by 2
  for (int32_t j = 5; j <= 6; ++j)
    for (int32_t i = 0; i <= 2; ++i) a(i, j) = 10 * j + i;
  const int32_t expected[] = {50, 51, 52, 60, 61, 62};
  for (size_t k = 0; k < 6; ++k) EXPECT_EQ(a.data()[k], expected[k]) << "element " << k;
  EXPECT_EQ(a.column(6)[1], 61);
  EXPECT_EQ(a.Count(1), 3u);
  EXPECT_EQ(a.Count(2), 2u);
  EXPECT_EQ(a.LBound(2), 5);
  EXPECT_EQ(a.UBound(2), 6);
}

TEST(VbArray2, ReDimPreserveGrowsTheLastDimension) {
  VbArray2<float> a(1, 2, 1, 1);
  a(1, 1) = 1.0f;
  a(2, 1) = 2.0f;
  a.ReDimPreserve(1, 2, 1, 3);
  EXPECT_EQ(a(1, 1), 1.0f);
  EXPECT_EQ(a(2, 1), 2.0f);
  EXPECT_EQ(a(2, 3), 0.0f);
  EXPECT_EQ(a.UBound(2), 3);
}

TEST(VbArray, RefusesWhatTheOriginalRuntimeRefused) {
  struct Case {
    const char* name;
    void (*action)();
  };
  const Case cases[] = {
      {"LBound of an array without bounds", [] { VbArray<int32_t>().LBound(); }},
      {"UBound after Erase", [] { VbArray<int32_t> a(1, 3); a.Erase(); a.UBound(); }},
      {"dimension 2 of a 1-D array", [] { VbArray<int32_t>(1, 3).UBound(2); }},
      {"upper bound two below the lower", [] { VbArray<int32_t> a; a.ReDim(5, 3); }},
      {"at() below the lower bound", [] { VbArray<int32_t> a(1, 3); a.at(0); }},
      {"at() above the upper bound", [] { VbArray<int32_t> a(1, 3); a.at(4); }},
      {"at() on an array without bounds", [] { VbArray<int32_t> a; a.at(1); }},
      {"preserve changing the lower bound", [] { VbArray<int32_t> a(1, 3); a.ReDimPreserve(0, 3); }},
      {"2-D at() second index out", [] { VbArray2<int32_t> a(1, 2, 1, 2); a.at(1, 3); }},
      {"2-D preserve changing the first dimension",
       [] { VbArray2<int32_t> a(1, 2, 1, 2); a.ReDimPreserve(1, 3, 1, 2); }},
      {"2-D preserve changing the last lower bound",
       [] { VbArray2<int32_t> a(1, 2, 1, 2); a.ReDimPreserve(1, 2, 0, 2); }},
      {"2-D dimension 3", [] { VbArray2<int32_t>(1, 2, 1, 2).LBound(3); }},
  };
  for (const Case& c : cases) expectSubscriptError(c.action, c.name);
}

}  // namespace

// Record-sized blocks come from other memory than small ones; growing and shrinking across the
// boundary must keep the elements and hand every block back to the memory it came from.
TEST(VbArray, GrowingIntoALargeBlockAndBackKeepsTheElements) {
  const int32_t small = 1000;
  const int32_t large = int32_t(kLargeBlockBytes / sizeof(int32_t)) + 1000;
  VbArray<int32_t> a(1, small);
  for (int32_t i = 1; i <= small; ++i) a(i) = i;
  a.ReDimPreserve(1, large);
  EXPECT_EQ(a(small), small);
  EXPECT_EQ(a(large), 0);
  a(large) = 7;
  VbArray<int32_t> copy = a;
  EXPECT_EQ(copy(large), 7);
  a.ReDimPreserve(1, small);
  EXPECT_EQ(a(small), small);
  RecordVector<float> grown;
  for (int32_t i = 0; i < large; ++i) grown.push_back(float(i));
  EXPECT_EQ(grown[size_t(large - 1)], float(large - 1));
}

// Arrays sized anew for every redraw or cube read: the same size keeps its block (and ReDim still
// clears it), another size gets the memory let go just before, so that from the second time on
// nothing new is asked of the system.
TEST(VbArray, SizingAnewReusesTheLargeBlockItHeld) {
  const int32_t n = int32_t(kLargeBlockBytes / sizeof(float)) * 3;
  releaseSpareLargeBlocks();
  VbArray<float> a;
  a.ReDim(1, n);
  a(n) = 5;
  const float* block = a.data();
  const uint64_t before = largeBlockCounts().fromSystem;

  a.ReDim(1, n);
  EXPECT_EQ(a.data(), block);
  EXPECT_EQ(a(n), 0.0f);
  a(n) = 6;
  a.ReDimForOverwrite(1, n);
  EXPECT_EQ(a.data(), block);
  EXPECT_EQ(a(n), 6.0f);  // left for the caller to overwrite

  VbArray2<float> b;
  b.ReDim(1, n / 2, 1, 2);  // the one block asked of the system
  a.Erase();
  b.ReDim(1, n / 2, 1, 2);
  b.ReDimForOverwrite(1, n / 4, 1, 3);
  a.ReDim(1, n / 2);  // the rest of b's old block and a's old one
  EXPECT_EQ(a(n / 2), 0.0f);
  EXPECT_EQ(largeBlockCounts().fromSystem, before + 1);
}

// Erase is how an SV left hands back its arrays of millions of points: the block must go back to
// the memory (as a spare here), not stay behind an array that merely reads as erased.
TEST(VbArray, EraseHandsTheLargeBlockBack) {
  const int32_t n = int32_t(kLargeBlockBytes / sizeof(float)) * 2;
  releaseSpareLargeBlocks();
  VbArray<float> a(1, n);
  VbArray2<float> b(1, n / 2, 1, 2);
  a.Erase();
  EXPECT_GE(largeBlockCounts().spareBytes, size_t(n) * sizeof(float));
  b.Erase();
  EXPECT_GE(largeBlockCounts().spareBytes, 2 * size_t(n) * sizeof(float));
  EXPECT_FALSE(a.IsAllocated());
  EXPECT_FALSE(b.IsAllocated());
  releaseSpareLargeBlocks();
}
