#pragma once
// Journals laid out by hand, for the tests that feed the journal check what a crafted file can
// hold: any numbers, with a checksum that adds up, as anybody can compute it.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "records/record_file.h"

struct CraftedPlace {
  uint64_t offset = 0;
  std::vector<uint8_t> old;  // what stood there
  uint64_t newLength = 0;
  std::vector<uint64_t> newDigests;  // one per 64-byte piece of the new bytes, as the writer cuts them
};

// The digests of `bytes` put at `offset`, cut where the writer cuts its pieces (multiples of 64).
inline std::vector<uint64_t> pieceDigests(uint64_t offset, std::span<const uint8_t> bytes) {
  std::vector<uint64_t> out;
  for (uint64_t at = offset, end = offset + bytes.size(); at < end;) {
    const uint64_t next = std::min(end, (at / 64 + 1) * 64);
    out.push_back(recordDigest(bytes.subspan(size_t(at - offset), size_t(next - at))));
    at = next;
  }
  return out;
}

// A journal of the file `name`: the mark, the name, the two lengths, `count` (the places' own
// count unless given), the places, and the checksum of it all.
inline std::vector<uint8_t> craftedJournal(const std::string& name, uint64_t oldSize, uint64_t newSize,
                                           const std::vector<CraftedPlace>& places, int64_t count = -1) {
  std::vector<uint8_t> out = {'M', 'V', 'J', 'R', 'N', 'L', '0', '1'};
  auto put = [&](uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(uint8_t(v >> (8 * i)));
  };
  put(name.size());
  out.insert(out.end(), name.begin(), name.end());
  put(oldSize);
  put(newSize);
  put(count < 0 ? places.size() : uint64_t(count));
  for (const CraftedPlace& p : places) {
    put(p.offset);
    put(p.old.size());
    out.insert(out.end(), p.old.begin(), p.old.end());
    put(p.newLength);
    for (uint64_t d : p.newDigests) put(d);
  }
  put(recordDigest(out));
  return out;
}
