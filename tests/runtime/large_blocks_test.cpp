#include "platform/runtime/large_blocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr size_t kTwoMegabytes = size_t(2) << 20;

uint64_t blocksFromSystem() { return largeBlockCounts().fromSystem; }

// Each test starts without spares, so that what it counts is its own doing.
class LargeBlocks : public ::testing::Test {
protected:
  void SetUp() override { releaseSpareLargeBlocks(); }
  void TearDown() override { releaseSpareLargeBlocks(); }
};

TEST_F(LargeBlocks, ABlockLetGoIsTakenAgainWithoutTheSystem) {
  const size_t bytes = kLargeBlockBytes + 12345;
  void* first = allocateLargeBlock(bytes);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(first) % kTwoMegabytes, 0u);
  std::memset(first, 0x5A, bytes);
  releaseLargeBlock(first, bytes);
  EXPECT_GE(largeBlockCounts().spareBytes, bytes);

  const uint64_t before = blocksFromSystem();
  void* again = allocateLargeBlock(bytes);
  EXPECT_EQ(blocksFromSystem(), before);
  EXPECT_EQ(again, first);
  std::memset(again, 0, bytes);
  releaseLargeBlock(again, bytes);
}

// A spare is cut to the size asked for, and the pieces join again when let go, so that a cube
// of other column sizes still finds its memory among the previous cube's blocks.
TEST_F(LargeBlocks, SparesAreCutToSizeAndJoinedAgain) {
  const size_t whole = 6 * kTwoMegabytes;
  void* big = allocateLargeBlock(whole);
  releaseLargeBlock(big, whole);

  const uint64_t before = blocksFromSystem();
  void* a = allocateLargeBlock(2 * kTwoMegabytes);
  void* b = allocateLargeBlock(3 * kTwoMegabytes + 1);  // rounds up to 4 x 2 MB: the rest exactly
  EXPECT_EQ(blocksFromSystem(), before);
  EXPECT_EQ(largeBlockCounts().spareBytes, 0u);
  std::memset(a, 1, 2 * kTwoMegabytes);
  std::memset(b, 2, 3 * kTwoMegabytes + 1);
  releaseLargeBlock(b, 3 * kTwoMegabytes + 1);
  releaseLargeBlock(a, 2 * kTwoMegabytes);

  void* joined = allocateLargeBlock(whole);
  EXPECT_EQ(blocksFromSystem(), before);
  EXPECT_EQ(joined, big);
  releaseLargeBlock(joined, whole);
}

TEST_F(LargeBlocks, ABlockLargerThanEverySpareComesFromTheSystem) {
  void* small = allocateLargeBlock(kLargeBlockBytes);
  releaseLargeBlock(small, kLargeBlockBytes);
  const uint64_t before = blocksFromSystem();
  const size_t bytes = 3 * kLargeBlockBytes;
  void* large = allocateLargeBlock(bytes);
  EXPECT_EQ(blocksFromSystem(), before + 1);
  std::memset(large, 3, bytes);
  releaseLargeBlock(large, bytes);
}

TEST_F(LargeBlocks, SparesHandedBackAreGone) {
  void* block = allocateLargeBlock(kLargeBlockBytes);
  releaseLargeBlock(block, kLargeBlockBytes);
  releaseSpareLargeBlocks();
  EXPECT_EQ(largeBlockCounts().spareBytes, 0u);
  const uint64_t before = blocksFromSystem();
  block = allocateLargeBlock(kLargeBlockBytes);
  EXPECT_EQ(blocksFromSystem(), before + 1);
  releaseLargeBlock(block, kLargeBlockBytes);
}

// What may stay: the smallest spares go first, and a spare larger than what may stay is cut from
// its end, so that the large blocks the next drawing asks for are still there.
TEST_F(LargeBlocks, SparesBeyondWhatMayStayAreHandedBackSmallestFirst) {
  void* small = allocateLargeBlock(2 * kTwoMegabytes);
  void* gap = allocateLargeBlock(kLargeBlockBytes);  // keeps the two spares apart
  void* large = allocateLargeBlock(6 * kTwoMegabytes);
  releaseLargeBlock(small, 2 * kTwoMegabytes);
  releaseLargeBlock(large, 6 * kTwoMegabytes);
  ASSERT_EQ(largeBlockCounts().spareBytes, 8 * kTwoMegabytes);

  releaseSpareLargeBlocksBeyond(7 * kTwoMegabytes);
  EXPECT_EQ(largeBlockCounts().spareBytes, 7 * kTwoMegabytes);  // one page off the small one
  releaseSpareLargeBlocksBeyond(6 * kTwoMegabytes + 1);
  EXPECT_EQ(largeBlockCounts().spareBytes, 6 * kTwoMegabytes);  // the small one gone, the large whole
  releaseSpareLargeBlocksBeyond(4 * kTwoMegabytes);
  EXPECT_EQ(largeBlockCounts().spareBytes, 4 * kTwoMegabytes);  // two pages off the large one's end

  const uint64_t before = blocksFromSystem();
  void* again = allocateLargeBlock(4 * kTwoMegabytes);
  EXPECT_EQ(blocksFromSystem(), before);
  EXPECT_EQ(again, large);  // the start of the large spare is still there
  std::memset(again, 7, 4 * kTwoMegabytes);
  releaseLargeBlock(again, 4 * kTwoMegabytes);
  releaseLargeBlock(gap, kLargeBlockBytes);
}

// In a child process, which the limit binds alone: a spare of 64 MB, a limit that leaves room
// for 70 MB more, then a block of 80 MB, which fits only once the spare is gone.
[[noreturn]] void takeABlockUnderALimitBesideASpare() {
  constexpr size_t kSpare = 32 * kTwoMegabytes;
  void* spare = allocateLargeBlock(kSpare);
  releaseLargeBlock(spare, kSpare);
  long mappedKb = 0;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmSize:", 0) == 0) mappedKb = std::atol(line.c_str() + 7);
  const rlim_t limit = rlim_t(mappedKb) * 1024 + 35 * kTwoMegabytes;
  rlimit r{};
  r.rlim_cur = limit;
  r.rlim_max = limit;
  if (::setrlimit(RLIMIT_AS, &r) != 0) ::_exit(2);
  void* block = allocateLargeBlock(40 * kTwoMegabytes);
  std::memset(block, 1, 40 * kTwoMegabytes);
  ::_exit(largeBlockCounts().spareBytes == 0 ? 0 : 3);
}

// Spares hold address space as well as memory. Under a limit on the address space the system may
// refuse a new block that the spares would leave room for: they are then handed back and the
// block taken.
TEST_F(LargeBlocks, SparesGoBackWhenTheSystemRefusesABlock) {
  EXPECT_EXIT(takeABlockUnderALimitBesideASpare(), testing::ExitedWithCode(0), "");
}

}  // namespace
