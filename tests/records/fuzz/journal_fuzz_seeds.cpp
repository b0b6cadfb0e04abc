// Writes the journal fuzzer's seeds into the folder given: the journals of real in-place writes
// of the fuzzer's file (a few bytes, a longer end, a shorter end, several places), caught as the
// write makes them and stored without their checksum, as the fuzzer takes them.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "journal_fuzz_file.h"
#include "records/record_file.h"

namespace {

struct Seed {
  const char* name;
  std::vector<InPlaceWrite> writes;
  uint64_t newSize;
};

std::vector<uint8_t> filled(size_t n, uint8_t value) { return std::vector<uint8_t>(n, value); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: journal_fuzz_seeds <corpus folder>\n";
    return 2;
  }
  const std::filesystem::path corpus = argv[1];
  std::filesystem::create_directories(corpus);
  const std::string folder = fuzzFolder("journal-seeds");
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/" + kFuzzFileName;
  const Seed seeds[] = {
      {"a-few-bytes", {{10, filled(4, 0xAB)}}, kFuzzFileBytes},
      {"several-places", {{0, filled(8, 1)}, {200, filled(70, 2)}, {4000, filled(90, 3)}}, kFuzzFileBytes},
      {"a-longer-end", {{0, filled(4, 9)}, {3000, filled(1500, 4)}}, kFuzzFileBytes + 404},
      {"a-shorter-end", {{0, filled(4, 9)}, {3000, filled(200, 5)}}, 3200},
  };
  for (const Seed& seed : seeds) {
    const std::vector<uint8_t> original = fuzzFileBytes();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(original.data()), std::streamsize(original.size()));
    SaveOptions options;
    options.inPlaceStep = [&](SaveOptions::InPlaceStep step) {
      if (step != SaveOptions::InPlaceStep::JournalMade) return;
      std::ifstream in(journalPathOf(path), std::ios::binary);
      std::vector<uint8_t> journal{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      nameFileInJournal(journal, "", false);  // zeros: the fuzzer's own file
      std::ofstream(corpus / seed.name, std::ios::binary | std::ios::trunc)
          .write(reinterpret_cast<const char*>(journal.data()), std::streamsize(journal.size() - 8));
    };
    RecordFile file = RecordFile::open(path, RecordFile::Access::ReadWrite);
    file.rewriteInPlace(seed.writes, seed.newSize, options);
  }
  std::filesystem::remove_all(folder);
  return 0;
}
