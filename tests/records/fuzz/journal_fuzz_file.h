#pragma once
// The file the journal fuzzer puts journals beside, shared with the program that writes its seeds:
// a seed is a journal of an in-place write of this very file, so that the fuzzer starts from
// journals that fit it and reaches the put-back.

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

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

// A journal names the file it was written for by its device and inode number, in 16 bytes behind
// the name, which a seed made in another folder cannot know: the seeds hold zeros there, and the
// fuzzer puts the number of its own file in place of zeros, as a crafted journal can name any
// file. The offset of those bytes, or 0 where the bytes are not a journal of this release.
inline size_t journalIdentityOffset(const std::vector<uint8_t>& journal) {
  if (journal.size() < 16 || std::memcmp(journal.data(), "MVJRNL02", 8) != 0) return 0;
  uint64_t n = 0;
  for (int i = 0; i < 8; ++i) n |= uint64_t(journal[size_t(8 + i)]) << (8 * i);
  if (n > journal.size() - 16 || journal.size() - 16 - size_t(n) < 16) return 0;
  return 16 + size_t(n);
}

inline void nameFileInJournal(std::vector<uint8_t>& journal, const std::string& path, bool onlyInPlaceOfZeros) {
  const size_t at = journalIdentityOffset(journal);
  if (at == 0) return;
  bool zeros = true;
  for (size_t i = at; i < at + 16; ++i) zeros = zeros && journal[i] == 0;
  if (onlyInPlaceOfZeros && !zeros) return;
  uint64_t device = 0, inode = 0;
  struct stat st;
  if (!path.empty() && ::stat(path.c_str(), &st) == 0) {
    device = uint64_t(st.st_dev);
    inode = uint64_t(st.st_ino);
  }
  for (int i = 0; i < 8; ++i) {
    journal[at + size_t(i)] = uint8_t(device >> (8 * i));
    journal[at + 8 + size_t(i)] = uint8_t(inode >> (8 * i));
  }
}
