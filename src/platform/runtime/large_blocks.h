#pragma once
// Memory for the big per-record arrays (a column of a cube, a record list, a plot's points).
//
// A cube of millions of records lives in a few blocks of tens of megabytes that are made, filled
// once and read in order. Taken in ordinary pages, the first touch of every 4 KB page costs a
// fault, and on a large import or a redraw those faults cost more than the work itself. A large
// block is therefore aligned to 2 MB and offered to the system for huge pages, where the system
// has them; elsewhere it is an ordinary block.
//
// Fresh pages cost more than their faults: the system clears every one before handing it out,
// and on a cube read that clearing took most of the time. So a block let go is kept as a spare
// rather than handed back: the next cube opened, the next redraw, the next import take the spares
// (cut to size, or neighbours joined) and find their pages already there. Spares are marked as
// free to take back where the system offers that, so that under memory pressure it reclaims them
// without asking; a spare reclaimed so costs its faults again, nothing more.

#include <cstddef>
#include <cstdint>

// Blocks of at least this many bytes are large blocks.
inline constexpr size_t kLargeBlockBytes = size_t(4) << 20;

// Throws std::bad_alloc when the memory is not there.
void* allocateLargeBlock(size_t bytes);
// `bytes` as it was asked for.
void releaseLargeBlock(void* block, size_t bytes) noexcept;

struct LargeBlockCounts {
  uint64_t fromSystem = 0;  // blocks that needed new memory from the system, since start
  uint64_t fromSpares = 0;  // blocks made of spares alone, since start
  size_t spareBytes = 0;    // bytes held as spares now
};
LargeBlockCounts largeBlockCounts();

// Hands every spare back to the system (a test's clean start, or memory wanted elsewhere).
void releaseSpareLargeBlocks() noexcept;
// Hands spares back until at most `keptBytes` remain, the smallest first: the blocks that the
// next drawing asks for again are the large ones. A spare larger than what may stay is cut.
void releaseSpareLargeBlocksBeyond(size_t keptBytes) noexcept;
