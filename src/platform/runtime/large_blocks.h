#pragma once
// Memory for the big per-record arrays (a column of a cube, a record list, a plot's points).
//
// A cube of millions of records lives in a few blocks of tens of megabytes that are made, filled
// once and read in order. Taken in ordinary pages, the first touch of every 4 KB page costs a
// fault, and on a large import or a redraw those faults cost more than the work itself. A large
// block is therefore aligned to 2 MB and offered to the system for huge pages, where the system
// has them; elsewhere it is an ordinary block.

#include <cstddef>

// Blocks of at least this many bytes are large blocks.
inline constexpr size_t kLargeBlockBytes = size_t(4) << 20;

// Throws std::bad_alloc when the memory is not there.
void* allocateLargeBlock(size_t bytes);
void releaseLargeBlock(void* block) noexcept;
