// Feeds arbitrary bytes to the text import as a delimited file: sample, delimiter guess, variable
// names and types, the default choice of dimensions and measures and the whole build. It must
// build a cube or refuse the file with a message, never crash, overrun or hang.
//
// Build and run for a bounded time (clang, libFuzzer):
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DMORVANE_FUZZ=ON
//   cmake --build build-fuzz --target import_fuzzer
//   mkdir -p corpus && cp tests/import/fuzz/seeds/* corpus/
//   ./build-fuzz/tests/import/fuzz/import_fuzzer -max_total_time=600 -max_len=4096 corpus/
// The seeds: values near the ends of the single's range, UTF-8 files with and without a byte-order
// mark (letters a cube can hold and letters it cannot), and a Windows-1252 file.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "import/default_import.h"
#include "platform/runtime/errors.h"
#include "workspaces/subsystem_install.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  installSubsystems();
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
  return 0;
}
