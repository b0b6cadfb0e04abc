// Feeds arbitrary journals to the open's journal check and put-back: whatever stands under a
// file's journal name, the check must end at once (no loop or allocation its numbers can make
// large), never read or write outside its buffers, and change the file only by putting back bytes
// the journal holds: a file it leaves alone keeps every byte, and one it restores is no longer
// than the journal's own bytes can have described.
//
// The fuzzer's bytes are the journal without its last eight bytes, the checksum, which the target
// computes and appends as anybody crafting a journal can: a checksum that fails only says the
// journal was never finished, and the fuzzer would stop there. Zeros where a journal names the
// file it was written for stand for the fuzzer's own file (journal_fuzz_file.h). Half of the
// journals (those whose checksum is odd) stand instead under the private name that a kill during
// a journal's removal leaves (".fuzz.CUBE-journal.gone.Fuzz01"), and are settled as such a
// leftover: removed, put back or left alone and named, never changing the file otherwise.
//
// Build and run for a bounded time (clang, libFuzzer):
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DMORVANE_FUZZ=ON
//   cmake --build build-fuzz --target journal_fuzzer journal_fuzz_seeds
//   ./build-fuzz/tests/records/fuzz/journal_fuzz_seeds journal-corpus/
//   ./build-fuzz/tests/records/fuzz/journal_fuzzer -max_total_time=600 -rss_limit_mb=2048 journal-corpus/

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "journal_fuzz_file.h"
#include "records/record_file.h"

namespace {

void writeFile(const std::string& path, std::span<const uint8_t> bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string& folder() {
  static const std::string made = [] {
    const std::string f = fuzzFolder("journal-fuzz");
    std::filesystem::create_directories(f);
    std::atexit([] { std::filesystem::remove_all(fuzzFolder("journal-fuzz")); });
    return f;
  }();
  return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = folder() + "/" + kFuzzFileName;
  const std::string journalPath = journalPathOf(path);
  const std::vector<uint8_t> original = fuzzFileBytes();
  writeFile(path, original);
  std::vector<uint8_t> journal(data, data + size);
  nameFileInJournal(journal, path, true);
  const uint64_t digest = recordDigest(journal);
  for (int i = 0; i < 8; ++i) journal.push_back(uint8_t(digest >> (8 * i)));
  const bool leftover = (digest & 1) != 0;
  const std::string leftoverPath = folder() + "/." + kFuzzFileName + "-journal.gone.Fuzz01";
  writeFile(leftover ? leftoverPath : journalPath, journal);

  JournalOutcome outcome;
  std::vector<std::string> leftAlone;
  {
    RecordFile file = RecordFile::open(path, RecordFile::Access::ReadWrite);
    outcome = restoreFromJournal(file, journalPath, kFuzzFileName, true, &leftAlone);
  }
  const std::vector<uint8_t> after = readFile(path);
  if (outcome != JournalOutcome::Restored && after != original) {
    std::fprintf(stderr, "a journal that was not applied changed the file\n");
    std::abort();
  }
  // What a put-back adds to a file it finds shorter are old bytes the journal holds.
  if (outcome == JournalOutcome::Restored && after.size() > original.size() + journal.size()) {
    std::fprintf(stderr, "a put-back made the file longer than the journal can describe: %zu bytes\n", after.size());
    std::abort();
  }
  if (leftover) {
    // A leftover is settled and gone, or left alone, still there and named: never both or neither.
    const bool stays = std::filesystem::exists(leftoverPath);
    const bool named = leftAlone.size() == 1 && leftAlone.front() == leftoverPath;
    if (stays != named || leftAlone.size() > 1) {
      std::fprintf(stderr, "a leftover was %s and %s\n", stays ? "kept" : "removed", named ? "named" : "not named");
      std::abort();
    }
    if (outcome == JournalOutcome::Restored && stays) {
      std::fprintf(stderr, "a leftover put back was kept\n");
      std::abort();
    }
    std::filesystem::remove(leftoverPath);
    return 0;
  }
  const bool journalStays = std::filesystem::exists(journalPath);
  const bool removed = outcome == JournalOutcome::Restored || outcome == JournalOutcome::Finished ||
                       outcome == JournalOutcome::Discarded || outcome == JournalOutcome::FileReplaced;
  if (journalStays == removed) {
    std::fprintf(stderr, "the journal was %s where it should not be\n", journalStays ? "kept" : "removed");
    std::abort();
  }
  std::filesystem::remove(journalPath);
  return 0;
}
