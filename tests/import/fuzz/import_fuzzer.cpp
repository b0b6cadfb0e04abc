// Feeds arbitrary bytes to the text import as a delimited file: sample, delimiter guess, variable
// names and types, the default choice of dimensions and measures and the whole build. It must
// build a cube or refuse the file with a message, never crash, overrun or hang.
//
// Build and run for a bounded time (clang, libFuzzer):
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DMORVANE_FUZZ=ON
//   cmake --build build-fuzz --target import_fuzzer
//   mkdir -p corpus && cp tests/import/fuzz/seeds/* corpus/
//   ./build-fuzz/tests/import/fuzz/import_fuzzer -max_total_time=600 -max_len=4096 \
//       -dict=tests/import/fuzz/import.dict corpus/
// The seeds: values near the ends of the single's range, UTF-8 files with and without a byte-order
// mark (letters a cube can hold and letters it cannot), a Windows-1252 file, UTF-16 in both byte
// orders, day-first and two-digit-year dates, dates with times and UTC offsets, decimal commas and
// grouping marks, NA and its kin, infinities, numbers in notations not read, long ids and numbers
// too near zero for a single, and lines whose LF, CR and CR LF ends fall at and across the ends of
// blocks read side by side, each at its place in the file; numbers as the Swiss, French and Indian
// group them and Fortran writes them, "?" for missing numbers, columns of infinities, Chinese and
// Greek texts (kept as codes), Windows-1252 bytes that are no UTF-8, Windows-1252 letters whose
// bytes look like UTF-8 (NESTLÉ®) in the sample and after it, a UTF-8 file with one stray byte, a
// /* ... */ comment block
// over columns aligned by blanks and a header that a "," splits alone above them, a first line of
// numbers and NA with no header, UTF-8 letters first met after line 1,001, files that are no text
// (raw float32 samples, gzip, zip, .npz, unformatted Fortran records, UTF-16 cut at an odd byte),
// a tab in a line's 65,538th field (larger than -max_len: run it by its name, without that limit);
// a title line above a table split by "|", a "," header over tab-split lines whose first field
// holds a blank, one line of numbers apart by blanks, a "|" in a header name alone, a number beyond
// singles among decimal commas and texts that become one with the blanks at their ends cut;
// a line "sep=;" above the header (after a byte-order mark, naming a tab), quoted fields that hold
// line breaks (LF and CR LF, empty lines among them) and quotes that never close (inch marks);
// comment lines above the names ("# Data source: ...", below "sep=;" too, UCI's "|1x3" title above
// records), a one-word title over columns aligned by blanks, a "|" table whose header "|" does not
// split, first fields over two lines in files without names (";" and tab);
// a file ended by the DOS end mark 0x1A and one with it in its middle, lines ended by CR alone,
// and R's write.table quotes escaped as \" (one before a delimiter, one spanning lines);
// and tables as a US CSV, spreadsheets'
// US, European, Swiss and French saves (one in Windows-1252, one with CR line ends), R's
// write.csv, write.csv2 and write.table (its quotes escaped too) and Stata write them
// (round_trip_*, written by round_trip_test.cpp). The dictionary holds the tokens of those
// guesses.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "import/cube_construction.h"
#include "import/default_import.h"
#include "import/line_blocks.h"
#include "import/variable_types.h"
#include "platform/runtime/errors.h"
#include "workspaces/subsystem_install.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  installSubsystems();
  // Blocks of a few lines: every input is read and built across blocks and batches, where the
  // parts' counts, first lines and new labels are added up.
  setLineBlockBytes(64);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/morvane-import-fuzz-" + std::to_string(::getpid()) + ".csv";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  std::string message;
  try {
    buildCubeWithDefaults(path, message);
  } catch (const RuntimeError&) {
    // A refusal raised as an error is a clean refusal too: the windows report it.
  }
  // What W4 and W56 say of the file, as the windows and the make-cube tool put it in words: the
  // checks of every variable against its type, the notes of the build and a refusal's reasons.
  for (int16_t v = 1; v <= gVariableCount; ++v) {
    checkSampleNumeric(v);
    checkSampleDate(v);
    checkSampleCharacter(v);
  }
  // So too with each order the user may choose for a column's dates.
  for (int16_t v = 1; v <= gVariableCount; ++v)
    for (const DateOrderChoice choice : {DateOrderChoice::YearFirst, DateOrderChoice::DayFirst, DateOrderChoice::MonthFirst}) {
      gVariableDateOrders.set(v, choice);
      checkSampleDate(v);
    }
  importReadNoteLines(importReadNotes(), gVariableCount);
  importReadNotesSummary(importReadNotes());
  noMeasuresNoteLines();
  return 0;
}
