#pragma once
// The file the journal fuzzer puts journals beside, shared with the program that writes its seeds:
// a seed is a journal of an in-place write of this very file, so that the fuzzer starts from
// journals that fit it and reaches the put-back.

#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kFuzzFileBytes = 4096;
inline const std::string kFuzzFileName = "fuzz.CUBE";

inline std::vector<uint8_t> fuzzFileBytes() {
  std::vector<uint8_t> bytes(kFuzzFileBytes);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 131 + 7);
  return bytes;
}

// A folder of the process's own in memory where the system has one (no write there waits for a
// disk), else in the temporary folder.
inline std::string fuzzFolder(const char* what) {
  const std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  return base + "/" + what + "-" + std::to_string(getpid());
}
