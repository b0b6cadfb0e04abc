#include "platform/runtime/large_blocks.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <mutex>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

constexpr size_t kHugePageBytes = size_t(2) << 20;

size_t roundedToHugePages(size_t bytes) {
  return (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
}

#if defined(__linux__)

// Spares by address, so that neighbours join again into the block they were cut from. Every
// spare is whole 2 MB pages of our own anonymous mappings: any run of them can be cut, joined or
// unmapped as one.
struct LargeBlockSpares {
  std::mutex lock;
  std::map<char*, size_t> spares;
  size_t spareBytes = 0;
  size_t maxSpareBytes = 0;
  LargeBlockCounts counts;
};

LargeBlockSpares& largeBlockSpares() {
  static LargeBlockSpares* spares = new LargeBlockSpares;  // outlives every static array
  return *spares;
}

// A quarter of the memory: room for the previous cube while the next one is read, and never
// enough to starve the rest of the system, which may take spares back besides.
size_t maxSpareBytesOfThisSystem() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageBytes = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageBytes <= 0) return size_t(1) << 30;
  return size_t(pages) / 4 * size_t(pageBytes);
}

char* mapAligned(size_t rounded) {
  // Mapped with room to spare, then the ends trimmed to a 2 MB boundary.
  const size_t span = rounded + kHugePageBytes;
  void* raw = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  char* start = static_cast<char*>(raw);
  const uintptr_t misalign = reinterpret_cast<uintptr_t>(start) % kHugePageBytes;
  const size_t head = misalign == 0 ? 0 : kHugePageBytes - misalign;
  if (head > 0) ::munmap(start, head);
  const size_t tail = span - head - rounded;
  if (tail > 0) ::munmap(start + head + rounded, tail);
  char* block = start + head;
  // Only advice: a system without huge pages, or with none free, gives ordinary pages.
  ::madvise(block, rounded, MADV_HUGEPAGE);
  return block;
}

// The smallest spare that holds `rounded` bytes, cut to size; null when none does.
char* takeSpare(LargeBlockSpares& s, size_t rounded) {
  auto best = s.spares.end();
  for (auto it = s.spares.begin(); it != s.spares.end(); ++it) {
    if (it->second >= rounded && (best == s.spares.end() || it->second < best->second)) best = it;
  }
  if (best == s.spares.end()) return nullptr;
  char* block = best->first;
  const size_t rest = best->second - rounded;
  s.spares.erase(best);
  if (rest > 0) s.spares.emplace(block + rounded, rest);
  s.spareBytes -= rounded;
  return block;
}

void keepSpare(LargeBlockSpares& s, char* block, size_t rounded) {
  auto next = s.spares.lower_bound(block);
  if (next != s.spares.begin()) {
    auto previous = std::prev(next);
    if (previous->first + previous->second == block) {
      block = previous->first;
      rounded += previous->second;
      s.spareBytes -= previous->second;
      s.spares.erase(previous);
    }
  }
  if (next != s.spares.end() && block + rounded == next->first) {
    rounded += next->second;
    s.spareBytes -= next->second;
    s.spares.erase(next);
  }
  s.spares.emplace(block, rounded);
  s.spareBytes += rounded;
}

#endif

}  // namespace

#if defined(__linux__)

void* allocateLargeBlock(size_t bytes) {
  const size_t rounded = roundedToHugePages(bytes == 0 ? 1 : bytes);
  LargeBlockSpares& s = largeBlockSpares();
  const std::lock_guard<std::mutex> guard(s.lock);
  if (char* block = takeSpare(s, rounded)) {
    ++s.counts.fromSpares;
    return block;
  }
  char* block = nullptr;
  try {
    block = mapAligned(rounded);
  } catch (const std::bad_alloc&) {
    // The spares hold address space too: under a limit on it they may be what is missing.
    if (s.spares.empty()) throw;
    for (const auto& [spare, length] : s.spares) ::munmap(spare, length);
    s.spares.clear();
    s.spareBytes = 0;
    block = mapAligned(rounded);
  }
  ++s.counts.fromSystem;
  return block;
}

void releaseLargeBlock(void* block, size_t bytes) noexcept {
  if (block == nullptr) return;
  const size_t rounded = roundedToHugePages(bytes == 0 ? 1 : bytes);
  char* start = static_cast<char*>(block);
  LargeBlockSpares& s = largeBlockSpares();
  const std::lock_guard<std::mutex> guard(s.lock);
  if (s.maxSpareBytes == 0) s.maxSpareBytes = maxSpareBytesOfThisSystem();
  if (s.spareBytes + rounded > s.maxSpareBytes) {
    ::munmap(start, rounded);
    return;
  }
#if defined(MADV_FREE)
  // The contents are dead: the system may take the pages back under pressure instead of
  // swapping them, and leaves them in place otherwise.
  ::madvise(start, rounded, MADV_FREE);
#endif
  keepSpare(s, start, rounded);
}

LargeBlockCounts largeBlockCounts() {
  LargeBlockSpares& s = largeBlockSpares();
  const std::lock_guard<std::mutex> guard(s.lock);
  LargeBlockCounts counts = s.counts;
  counts.spareBytes = s.spareBytes;
  return counts;
}

void releaseSpareLargeBlocks() noexcept { releaseSpareLargeBlocksBeyond(0); }

void releaseSpareLargeBlocksBeyond(size_t keptBytes) noexcept {
  LargeBlockSpares& s = largeBlockSpares();
  const std::lock_guard<std::mutex> guard(s.lock);
  while (s.spareBytes > keptBytes) {
    auto smallest = s.spares.begin();
    for (auto it = s.spares.begin(); it != s.spares.end(); ++it)
      if (it->second < smallest->second) smallest = it;
    // Whole 2 MB pages off the end of the spare; all of it when it is not larger than the excess.
    const size_t cut = std::min(smallest->second, roundedToHugePages(s.spareBytes - keptBytes));
    ::munmap(smallest->first + (smallest->second - cut), cut);
    s.spareBytes -= cut;
    if (cut == smallest->second) s.spares.erase(smallest);
    else smallest->second -= cut;
  }
}

#else

// Elsewhere a large block is an ordinary aligned one, and nothing is kept.
namespace {
LargeBlockCounts gLargeBlockCounts;
}

void* allocateLargeBlock(size_t bytes) {
  void* block = std::aligned_alloc(kHugePageBytes, roundedToHugePages(bytes == 0 ? 1 : bytes));
  if (block == nullptr) throw std::bad_alloc();
  ++gLargeBlockCounts.fromSystem;
  return block;
}

void releaseLargeBlock(void* block, size_t) noexcept { std::free(block); }

LargeBlockCounts largeBlockCounts() { return gLargeBlockCounts; }

void releaseSpareLargeBlocks() noexcept {}

void releaseSpareLargeBlocksBeyond(size_t) noexcept {}

#endif
