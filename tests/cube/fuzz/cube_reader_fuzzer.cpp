// Feeds arbitrary bytes to the cube reader: it must refuse them with a DamagedRecordError (or read
// them), never crash, overrun or allocate beyond what the bytes can fill.
//
// Build and run for a bounded time (clang, libFuzzer):
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DMORVANE_FUZZ=ON
//   cmake --build build-fuzz --target cube_reader_fuzzer
//   ./build-fuzz/tests/cube/fuzz/cube_reader_fuzzer -max_total_time=60 -rss_limit_mb=2048 corpus/
// A good seed corpus is a few small cubes written by the cube tests' fixtures.

#include <cstddef>
#include <cstdint>
#include <span>

#include "cube/cube_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RecordReader reader(std::span<const uint8_t>(data, size), "fuzz.CUBE");
  CubeRecord cube;
  try {
    readCubeRecord(reader, cube);
  } catch (const RuntimeError&) {
  }
  return 0;
}
