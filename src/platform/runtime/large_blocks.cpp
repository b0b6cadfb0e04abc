#include "platform/runtime/large_blocks.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {
constexpr size_t kHugePageBytes = size_t(2) << 20;
}  // namespace

void* allocateLargeBlock(size_t bytes) {
  const size_t rounded = (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
  void* block = std::aligned_alloc(kHugePageBytes, rounded);
  if (block == nullptr) throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
  // Only advice: a system without huge pages, or with none free, gives ordinary pages.
  madvise(block, rounded, MADV_HUGEPAGE);
#endif
  return block;
}

void releaseLargeBlock(void* block) noexcept { std::free(block); }
